#pragma once

#include "scene/Node.h"

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
    int outlineSize = 0;
};

// Text in a TrueType font, laid out into lines with the font's real metrics. Without dimensions the
// content size fits the text; a dimension width wraps the words at it, a dimension height fixes the box.
// The node colour tints the label as any node; the text colour is the glyphs' own (white by default).
class Label : public Node {
  public:
    // A laid-out line. Positions are from the top left of the content box, in points, and place the text
    // itself: an outline reaches outlineSize further on every side.
    struct Line {
        std::string text;
        float x = 0, y = 0;
        float width = 0;
    };
    // What becomes of lines that fall below a fixed box: drawn past it (NONE), or never laid out (CLAMP),
    // so that a text of any length costs what its box shows.
    enum class Overflow { NONE, CLAMP };

    static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static RefPtr<Label> createWithTTF(const TTFConfig& config, const std::string& text,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       int maxLineWidth = 0);
    Label();

    const char* typeName() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // A font that cannot be found gives an empty label of zero size and one missing-asset line.
    void setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _config; }

    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    // outlineSize -1 keeps the configured size (1 when none was set).
    void enableOutline(const Color4B& color, int outlineSize = -1);
    void disableEffect();
    const Color4B& getOutlineColor() const { return _outlineColor; }
    int getOutlineSize() const { return _config.outlineSize; }

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    // Wraps at this width without fixing the content width (0: no wrap); a dimension width wins.
    void setMaxLineWidth(float width);
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return _overflow; }

    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    void setVerticalAlignment(TextVAlignment v);
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    const std::vector<Line>& getLines() const { return _lines; }
    // The font's line skip; 0 without a font.
    float getLineHeight() const { return _lineHeight; }
    // From the top of the content box down to the top of the text block (with its outline).
    float getTextBlockOffsetY() const { return _blockOffsetY; }
    // Resolved font file, empty when the font is missing (for a renderer).
    const std::string& getFontFullPath() const { return _fontPath; }
    int getFontPointSize() const;

  private:
    TTF_Font* font() const;
    void layout();
    // At most `maxLines` lines of the paragraph broken at `wrapWidth` pixels.
    std::vector<std::string> wrapParagraph(TTF_Font* font, const std::string& paragraph, int wrapWidth,
                                           size_t maxLines) const;
    size_t maxLines(float outline) const;

    std::string _text;
    TTFConfig _config;
    std::string _fontPath;
    Color4B _textColor = Color4B::WHITE;
    Color4B _outlineColor = Color4B::BLACK;
    Size _dimensions;
    float _maxLineWidth = 0;
    Overflow _overflow = Overflow::NONE;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    std::vector<Line> _lines;
    float _lineHeight = 0;
    float _blockOffsetY = 0;
};

} // namespace engine
