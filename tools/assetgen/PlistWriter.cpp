/*
 * Builds the property-list XML for a texture atlas in memory and returns it as one string.
 * atlasPlist writes the header, hands each frame with its rectangle to writeFrame, then adds the
 * page's metadata. Names go through escapeXml on the way, while sizes and rectangles are formatted
 * from integers as brace strings. Nothing is kept between calls.
 */
#include "PlistWriter.h"

#include <sstream>

namespace assetgen {
namespace {

std::string sizeText(int width, int height) {
    return "{" + std::to_string(width) + "," + std::to_string(height) + "}";
}

// Nests the size text inside the outer braces: x 10, y 20, width 64 and height 32 give
// {{10,20},{64,32}}.
std::string rectText(int x, int y, int width, int height) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "}," + sizeText(width, height) + "}";
}

// The zero offset, the false rotation and a colour rectangle as large as the source go together:
// they say the picture was packed whole and upright. Trimming or turning pictures would mean
// changing all of them.
void writeFrame(std::ostringstream& out, const PictureEntry& frame, const AtlasRect& rect) {
    out << "            <key>" << escapeXml(frame.name) << "</key>\n"
        << "            <dict>\n"
        << "                <key>frame</key>\n"
        << "                <string>" << rectText(rect.x, rect.y, rect.width, rect.height) << "</string>\n"
        << "                <key>offset</key>\n"
        << "                <string>{0,0}</string>\n"
        << "                <key>rotated</key>\n"
        << "                <false/>\n"
        << "                <key>sourceColorRect</key>\n"
        << "                <string>" << rectText(0, 0, rect.width, rect.height) << "</string>\n"
        << "                <key>sourceSize</key>\n"
        << "                <string>" << sizeText(rect.width, rect.height) << "</string>\n"
        << "            </dict>\n";
}

} // namespace

// Looks at each input character once, so an ampersand it has just written is not escaped again.
// Other bytes, including those of UTF-8 text, pass through unchanged.
std::string escapeXml(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string atlasPlist(const std::string& textureFileName, const AtlasLayout& layout,
                       const std::vector<PictureEntry>& frames) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n"
        << "    <dict>\n"
        << "        <key>frames</key>\n"
        << "        <dict>\n";
    // Indexes the rectangles without a check, so the layout must hold at least as many as there
    // are frames. No frames give an empty dictionary.
    for (size_t i = 0; i < frames.size(); ++i)
        writeFrame(out, frames[i], layout.rects[i]);
    std::string texture = escapeXml(textureFileName);
    out << "        </dict>\n"
        << "        <key>metadata</key>\n"
        << "        <dict>\n"
        << "            <key>format</key>\n"
        << "            <integer>2</integer>\n"
        << "            <key>realTextureFileName</key>\n"
        << "            <string>" << texture << "</string>\n"
        << "            <key>size</key>\n"
        << "            <string>" << sizeText(layout.width, layout.height) << "</string>\n"
        << "            <key>textureFileName</key>\n"
        << "            <string>" << texture << "</string>\n"
        << "        </dict>\n"
        << "    </dict>\n"
        << "</plist>\n";
    return out.str();
}

} // namespace assetgen
