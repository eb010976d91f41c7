/*
 * Turns a label's text, font and box settings into positioned lines and a content size. The
 * setters that affect geometry store their value and call layout(), which rebuilds everything from
 * the fields, so no partial update exists. layout() splits the text at newlines, wraps each
 * paragraph if a width is set, and places the lines once the widest is known. Fonts come from
 * FontCache at each use and are not held by the label.
 */
#include "scene/Label.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "scene/FontCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// Width in pixels. Text that cannot be measured counts as 0 wide, and therefore as fitting any
// line.
float measure(TTF_Font* font, const std::string& text) {
    if (text.empty()) return 0;
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return static_cast<float>(width);
}

// Bytes of the UTF-8 character starting at text[at]; a stray byte counts as one so bad input still ends.
size_t characterLength(const std::string& text, size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    // The high bits of the first byte give the length: 0xC3 & 0xE0 is 0xC0, so 2 bytes.
    size_t length = lead < 0x80             ? 1
                    : (lead & 0xE0) == 0xC0 ? 2
                    : (lead & 0xF0) == 0xE0 ? 3
                    : (lead & 0xF8) == 0xF0 ? 4
                                            : 1;
    // A character cut off at the end of the text takes only the bytes that are left, so offsets
    // never pass the end.
    return std::min(length, text.size() - at);
}

// Byte offsets where the characters of `word` start, and its end.
std::vector<size_t> characterStarts(const std::string& word) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < word.size(); at += characterLength(word, at))
        starts.push_back(at);
    // With the end as an extra entry, character i spans starts[i] to starts[i + 1], and the count
    // of characters is size() - 1. A one-byte, a two-byte and a one-byte character give 0, 1, 3,
    // 4.
    starts.push_back(word.size());
    return starts;
}

// How many characters of `word` from character `first` on fit in `limit`; at least one. The probes double
// and then halve back, so a piece costs a few measures of its own length, not of all that follows it.
size_t fittingCharacters(TTF_Font* font, const std::string& word, const std::vector<size_t>& starts,
                         size_t first, float limit) {
    const size_t left = starts.size() - 1 - first;
    auto fits = [&](size_t count) {
        return measure(font, word.substr(starts[first], starts[first + count] - starts[first])) <= limit;
    };
    // `good` fits, or is the 1 that is granted unmeasured; `tooWide` does not fit, and 0 means no
    // such count was met. With 7 characters left of which 5 fit, the probes 2 and 4 fit and 7 does
    // not; halving then tries 5, which fits, and 6, which does not, and gives 5.
    size_t good = 1, tooWide = 0;
    for (size_t probe = 2; good < left; probe *= 2) {
        size_t count = std::min(probe, left);
        if (!fits(count)) {
            tooWide = count;
            break;
        }
        good = count;
    }
    if (tooWide == 0) return good;
    while (tooWide - good > 1) {
        size_t middle = good + (tooWide - good) / 2;
        (fits(middle) ? good : tooWide) = middle;
    }
    return good;
}

// Gives at least one part, and keeps empty ones: a blank line between two others stays a part of
// its own, and empty text is one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Where a run of text starts when `space` is left over beside it.
float alignedStart(TextHAlignment alignment, float space) {
    // The space is negative when the text is wider than its box: at -10, centred text starts at -5
    // and sticks out equally on both sides.
    switch (alignment) {
    case TextHAlignment::LEFT:
        return 0;
    case TextHAlignment::CENTER:
        return space / 2;
    case TextHAlignment::RIGHT:
        return space;
    }
    return 0;
}

// The same for the text block in its box: a block 60 high in a box of 100 starts at 0, 20 or 40.
float alignedStart(TextVAlignment alignment, float space) {
    switch (alignment) {
    case TextVAlignment::TOP:
        return 0;
    case TextVAlignment::CENTER:
        return space / 2;
    case TextVAlignment::BOTTOM:
        return space;
    }
    return 0;
}
} // namespace

RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    auto label = makeRef<Label>();
    label->_text = text;
    // A negative size becomes 0, which means that side is not fixed.
    label->_dimensions = Size(std::max(0.f, dimensions.width), std::max(0.f, dimensions.height));
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    TTFConfig config;
    config.fontFilePath = fontFile;
    config.fontSize = fontSize;
    // Comes last because it runs the layout, which reads the fields set above.
    label->setTTFConfig(config);
    return label;
}

RefPtr<Label> Label::createWithTTF(const TTFConfig& config, const std::string& text,
                                   TextHAlignment hAlignment, int maxLineWidth) {
    auto label = makeRef<Label>();
    label->_text = text;
    label->_hAlignment = hAlignment;
    label->_maxLineWidth = static_cast<float>(std::max(0, maxLineWidth));
    label->setTTFConfig(config);
    return label;
}

// Labels are placed by their centre, as in every common 2D engine.
Label::Label() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    layout();
}

void Label::setTTFConfig(const TTFConfig& config) {
    _config = config;
    _config.outlineSize = std::max(0, _config.outlineSize);
    _fontPath = FileUtils::getInstance()->fullPathForFilename(config.fontFilePath);
    // A file that exists but does not open as a font is treated like a missing one. With the path
    // cleared, font() returns null without asking the cache.
    if (_fontPath.empty() || !font()) {
        _fontPath.clear();
        logMissingAsset("font", config.fontFilePath);
    }
    // Needed without a font too, to drop the lines and size of the previous one.
    layout();
}

int Label::getFontPointSize() const {
    // Rounds to whole points, at least 1: 12.5 becomes 13 and 0.3 becomes 1.
    return std::max(1, static_cast<int>(std::lround(_config.fontSize)));
}

TTF_Font* Label::font() const {
    return _fontPath.empty() ? nullptr : FontCache::getInstance()->getFont(_fontPath, getFontPointSize());
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
    _outlineColor = color;
    // 0 is a valid size and means no outline; a negative one leaves the choice to the configured
    // size.
    if (outlineSize >= 0)
        _config.outlineSize = outlineSize;
    else if (_config.outlineSize == 0)
        _config.outlineSize = 1;
    layout();
}

void Label::disableEffect() {
    // The earlier size is forgotten, so enableOutline() without a size then gives 1.
    _config.outlineSize = 0;
    layout();
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(std::max(0.f, width), std::max(0.f, height));
    layout();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = std::max(0.f, width);
    layout();
}

void Label::setOverflow(Overflow overflow) {
    _overflow = overflow;
    layout();
}

void Label::setAlignment(TextHAlignment h) {
    setHorizontalAlignment(h);
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _hAlignment = h;
    _vAlignment = v;
    layout();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    _hAlignment = h;
    layout();
}

void Label::setVerticalAlignment(TextVAlignment v) {
    _vAlignment = v;
    layout();
}

// Fills each line with as many words as fit. `current` is the line still open, and joins `lines`
// when the next word does not fit or the paragraph ends.
std::vector<std::string> Label::wrapParagraph(TTF_Font* font, const std::string& paragraph, int wrapWidth,
                                              size_t maxLines) const {
    const auto limit = static_cast<float>(wrapWidth);
    std::vector<std::string> lines;
    std::string current;
    for (const std::string& word : split(paragraph, ' ')) {
        if (lines.size() >= maxLines) return lines;
        // Runs of spaces give empty words, so wrapped text keeps a single space between words and
        // none at its ends.
        if (word.empty()) continue;
        std::string candidate = current.empty() ? word : current + " " + word;
        if (measure(font, candidate) <= limit) {
            current = std::move(candidate);
            continue;
        }
        if (!current.empty()) lines.push_back(std::move(current));
        current.clear();
        // A word wider than the line is broken between characters; each piece holds at least one.
        const std::vector<size_t> starts = characterStarts(word);
        const size_t characters = starts.size() - 1;
        size_t first = 0;
        // Also takes a word that fits a line by itself, in one turn. The last piece stays open in
        // `current`, so the next word can follow it on the same line. If the line just closed was
        // the last one allowed, the word is dropped.
        while (lines.size() < maxLines) {
            size_t fit = fittingCharacters(font, word, starts, first, limit);
            std::string piece = word.substr(starts[first], starts[first + fit] - starts[first]);
            first += fit;
            if (first == characters) {
                current = std::move(piece);
                break;
            }
            lines.push_back(std::move(piece));
        }
    }
    // A paragraph without words still gives one empty line, which keeps blank lines visible in the
    // layout.
    if ((!current.empty() || lines.empty()) && lines.size() < maxLines) lines.push_back(std::move(current));
    return lines;
}

size_t Label::maxLines(float outline) const {
    // Without clamping, a fixed height or a line height there is no limit. layout() must have set
    // _lineHeight before this is called.
    if (_overflow != Overflow::CLAMP || _dimensions.height <= 0 || _lineHeight <= 0)
        return std::numeric_limits<size_t>::max();
    // The first line shows even in a box lower than it, as it does unclamped.
    float fit = std::floor((_dimensions.height - 2 * outline) / _lineHeight);
    // A box 50 high with an outline of 2 and lines of 20 has room for 46 / 20, so 2 lines.
    return fit < 1 ? 1 : static_cast<size_t>(fit);
}

void Label::layout() {
    // Reset before the font is checked, so a label without one keeps nothing from an earlier
    // layout.
    _lines.clear();
    _lineHeight = 0;
    _blockOffsetY = 0;
    TTF_Font* face = font();
    if (!face) {
        setContentSize(Size::ZERO);
        return;
    }
    const auto outline = static_cast<float>(_config.outlineSize);
    _lineHeight = static_cast<float>(TTF_FontLineSkip(face));
    float wrapAt = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
    // 0 stands for no wrapping, so a box narrower than its outline must still give 1: width 3 with
    // outline 2 would otherwise come to -1.
    int wrapWidth = wrapAt > 0 ? std::max(1, static_cast<int>(wrapAt - 2 * outline)) : 0;

    const size_t most = maxLines(outline);
    float widest = 0;
    for (std::string paragraph : split(_text, '\n')) {
        // Also keeps the remaining line count passed to wrapParagraph() above zero.
        if (_lines.size() >= most) break;
        // Text with \r\n line ends would otherwise carry the \r into the measured and drawn line.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        std::vector<std::string> pieces =
            wrapWidth > 0 ? wrapParagraph(face, paragraph, wrapWidth, most - _lines.size())
                          : std::vector<std::string>{paragraph};
        for (std::string& piece : pieces) {
            float width = measure(face, piece);
            widest = std::max(widest, width);
            // x and y wait for the second loop, since alignment depends on the final size.
            _lines.push_back({std::move(piece), 0, 0, width});
        }
    }

    float blockHeight = static_cast<float>(_lines.size()) * _lineHeight + 2 * outline;
    // An unfixed width fits the widest line plus the outline on both sides, so 80 with outline 2
    // gives 84. If no line has any width it is 0, while the height still counts the empty lines.
    Size size(_dimensions.width > 0 ? _dimensions.width : (widest > 0 ? widest + 2 * outline : 0),
              _dimensions.height > 0 ? _dimensions.height : blockHeight);
    // Negative when the block is taller than a fixed box and not aligned to the top: the text then
    // starts above the box.
    _blockOffsetY = alignedStart(_vAlignment, size.height - blockHeight);
    float innerWidth = size.width - 2 * outline;
    for (size_t i = 0; i < _lines.size(); ++i) {
        Line& line = _lines[i];
        // In a box 100 wide with outline 2, a centred line of 60 has 36 to spare inside and starts
        // at 2 + 18 = 20.
        line.x = outline + alignedStart(_hAlignment, innerWidth - line.width);
        line.y = _blockOffsetY + outline + static_cast<float>(i) * _lineHeight;
    }
    setContentSize(size);
}

} // namespace engine
