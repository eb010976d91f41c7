// Runs the real assetgen binary on small manifests in a temporary folder and reads its outputs back the
// way the engine does: PNG through SDL_image, plists through pugixml, sounds through libvorbisfile.

#include "DecodedSound.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;
using assetgentest::decode;
using assetgentest::DecodedSound;

namespace {

// A pixel rectangle with its origin at the top left. The right and bottom edges are exclusive: x 2
// with w 100 covers columns 2 to 101.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct PlistFrame {
    Rect frame;
    std::string offset, sourceColorRect, sourceSize;
    // Starts as the value the tests reject, so a frame that was not filled in from a plist cannot
    // pass as unrotated.
    bool rotated = true;
};

struct Plist {
    std::map<std::string, PlistFrame> frames;
    int format = 0;
    std::string size, textureFileName, realTextureFileName;
};

// A file that cannot be opened reads as an empty string and raises no failure, so two absent files
// compare equal. Callers that compare contents must establish that the files exist.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Rect parseRect(const std::string& text) {
    Rect rect;
    // sscanf returns the number of converted fields, so "{{2,2},{100,50}}" gives 4. On malformed
    // text the failure is recorded, the test goes on, and the fields that were not reached stay 0.
    EXPECT_EQ(std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &rect.x, &rect.y, &rect.w, &rect.h), 4) << text;
    return rect;
}

// A plist dict is a run of <key> elements, each followed by its value element.
std::map<std::string, pugi::xml_node> dictEntries(pugi::xml_node dict) {
    // The nodes are handles into the loaded document, which must outlive this map. A null dict
    // gives an empty map, and a repeated key keeps its last value.
    std::map<std::string, pugi::xml_node> entries;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        entries[key.text().as_string()] = key.next_sibling();
    return entries;
}

// Copies everything into strings and numbers before the document goes away. If the file does not
// load, the failure is recorded and the null nodes read as empty text, so the caller gets a Plist
// with no frames and format 0.
Plist readPlist(const fs::path& path) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(path.c_str())) << path;
    Plist plist;
    auto root = dictEntries(document.child("plist").child("dict"));
    // A missing "frames" key makes operator[] insert a null node, and the loop then runs zero
    // times.
    for (auto& [name, node] : dictEntries(root["frames"])) {
        auto entry = dictEntries(node);
        // The values follow the field order of PlistFrame, so reordering its fields breaks this
        // line. A plist boolean is an empty <true/> or <false/> element, which is why rotated is
        // taken from the element's name and not from its text.
        plist.frames[name] = {parseRect(entry["frame"].text().as_string()),
                              entry["offset"].text().as_string(), entry["sourceColorRect"].text().as_string(),
                              entry["sourceSize"].text().as_string(),
                              std::string(entry["rotated"].name()) == "true"};
    }
    auto metadata = dictEntries(root["metadata"]);
    plist.format = metadata["format"].text().as_int();
    plist.size = metadata["size"].text().as_string();
    plist.textureFileName = metadata["textureFileName"].text().as_string();
    plist.realTextureFileName = metadata["realTextureFileName"].text().as_string();
    return plist;
}

// Owns one surface in a fixed pixel layout. The surface stays null when loading or converting
// fails, so tests assert that it is set before they read pixels.
struct Image {
    SDL_Surface* surface = nullptr;
    explicit Image(const fs::path& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        // RGBA32 means the bytes lie in the order R, G, B, A on any endianness, which lets at()
        // index them directly. The conversion makes a new surface, so the loaded one is freed
        // here; freeing null does nothing.
        if (loaded) surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Image() { SDL_FreeSurface(surface); }
    // A copy would hold the same pointer, and the two destructors would free the surface twice.
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // No bounds are checked, so x and y must lie inside the picture. Rows are stepped by pitch, in
    // bytes, because a row may be padded beyond w * 4.
    SDL_Color at(int x, int y) const {
        const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels within a few steps of a colour: the written name, where the fill is far from it.
    int pixelsNear(const Rect& r, SDL_Color colour) const {
        int count = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                SDL_Color c = at(x, y);
                // The three channel differences are summed and alpha is ignored. White against a
                // pure red fill differs by 0 + 255 + 255 = 510 and is not counted, while an
                // antialiased pixel at (230, 230, 230) differs by 75 and is.
                if (std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) < 90)
                    ++count;
            }
        return count;
    }
};

::testing::AssertionResult hasColour(const Image& image, int x, int y, SDL_Color expected) {
    SDL_Color c = image.at(x, y);
    if (c.r == expected.r && c.g == expected.g && c.b == expected.b && c.a == expected.a)
        return ::testing::AssertionSuccess();
    // The channels are cast to int because a stream would print an 8-bit value as a character.
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << int(c.r) << ","
                                         << int(c.g) << "," << int(c.b) << "," << int(c.a);
}

// Gives each test a temporary folder of its own. generate() writes the manifest there, runs the
// tool and returns its exit code and console text; the test then reads the produced files below
// out().
class AssetgenTest : public ::testing::Test {
  protected:
    struct Run {
        int exitCode = -1;
        std::string output;
    };

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "assetgen-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so it needs the string's
        // own writable buffer, and pattern holds the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    void TearDown() override { fs::remove_all(_dir); }

    fs::path out() const { return _dir / "out"; }

    // An empty output path means out(). Calling this twice in one test replaces the manifest but
    // keeps the earlier output, which the rerun test relies on.
    Run generate(const std::string& manifest, const std::string& options = "", const fs::path& output = {}) {
        // The temporary stream is destroyed at the end of this statement, so the manifest is
        // flushed and closed before the tool starts.
        std::ofstream(_dir / "manifest.txt") << manifest;
        fs::path log = _dir / "log.txt";
        // The shell receives these parts unquoted, so the paths must hold no spaces or shell
        // characters, and options may carry several arguments. The log redirection comes before
        // 2>&1 so that error output lands in the same file.
        std::string command = std::string(ASSETGEN_PATH) + " " + (_dir / "manifest.txt").string() + " " +
                              (output.empty() ? out() : output).string() + " --font-dir " +
                              ASSETGEN_FONT_DIR + " --jobs 4 " + options + " > " + log.string() + " 2>&1";
        int status = std::system(command.c_str());
        // A command that did not exit normally gives -1, which matches neither the 0 nor the 1
        // that tests expect. The log is read after the command has ended.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(log)};
    }

    fs::path _dir;
};

TEST_F(AssetgenTest, PackPlistDescribesWhereEachFrameIsDrawn) {
    // The text after "# " must be dropped, while "#ff0000" just before it must be kept as a
    // colour. The sizes mix wide, tall and tiny frames, and the last pack has no frames at all.
    Run run = generate("pack Mixed   # comment after a pack\n"
                       "frame Test/Red.png 100 50 #ff0000 # comment after a colour\n"
                       "frame Wide.jpg 300 20 #00ff00\n"
                       "frame Test/Blue.png 40 40 #0000ff\n"
                       "frame Tall.png 30 200 #ffff00\n"
                       "frame Tiny.png 3 3 #808080\n"
                       "frame Named.png 120 60\n"
                       "pack Empty\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    Plist plist = readPlist(out() / "tpack/Mixed.plist");
    Image atlas(out() / "tpack/Mixed.png");
    ASSERT_NE(atlas.surface, nullptr);
    EXPECT_EQ(plist.format, 2);
    EXPECT_EQ(plist.textureFileName, "Mixed.png");
    EXPECT_EQ(plist.realTextureFileName, "Mixed.png");
    EXPECT_EQ(plist.size,
              "{" + std::to_string(atlas.surface->w) + "," + std::to_string(atlas.surface->h) + "}");

    const std::map<std::string, std::pair<int, int>> sizes = {
        {"Test/Red.png", {100, 50}}, {"Wide.jpg", {300, 20}}, {"Test/Blue.png", {40, 40}},
        {"Tall.png", {30, 200}},     {"Tiny.png", {3, 3}},    {"Named.png", {120, 60}}};
    // Equal counts, together with finding every expected name below, also prove that the plist
    // holds no extra frames.
    ASSERT_EQ(plist.frames.size(), sizes.size());
    for (const auto& [name, size] : sizes) {
        SCOPED_TRACE(name);
        // Must come before the lookup below, because operator[] would insert a default frame for a
        // missing name.
        ASSERT_EQ(plist.frames.count(name), 1u);
        const PlistFrame& frame = plist.frames[name];
        // For Test/Red.png this is "{100,50}", so the source rectangle must read
        // "{{0,0},{100,50}}": the frame is neither trimmed nor shifted.
        std::string wh = "{" + std::to_string(size.first) + "," + std::to_string(size.second) + "}";
        EXPECT_EQ(frame.frame.w, size.first);
        EXPECT_EQ(frame.frame.h, size.second);
        EXPECT_EQ(frame.sourceSize, wh);
        EXPECT_EQ(frame.sourceColorRect, "{{0,0}," + wh + "}");
        EXPECT_EQ(frame.offset, "{0,0}");
        EXPECT_FALSE(frame.rotated);
        // Two pixels stay free between a frame and each edge of the atlas.
        EXPECT_GE(frame.frame.x, 2);
        EXPECT_GE(frame.frame.y, 2);
        EXPECT_LE(frame.frame.x + frame.frame.w + 2, atlas.surface->w);
        EXPECT_LE(frame.frame.y + frame.frame.h + 2, atlas.surface->h);
        for (const auto& [otherName, other] : plist.frames) {
            if (otherName == name) continue;
            const Rect& a = frame.frame;
            const Rect& b = other.frame;
            // Two frames are apart when at least two pixels separate them on one axis. A frame at
            // x 2 with width 100 ends at 102, so a neighbour in the same rows may start at x 104
            // but not at 103.
            bool apart =
                a.x + a.w + 2 <= b.x || b.x + b.w + 2 <= a.x || a.y + a.h + 2 <= b.y || b.y + b.h + 2 <= a.y;
            EXPECT_TRUE(apart) << "too close to " << otherName;
        }
    }

    // Colours at the plist's rectangles (y from the top): border darker, fill as given, padding clear.
    struct Expected {
        const char* name;
        SDL_Color fill, border;
    };
    // The border is the fill at 0.6 of its brightness: 255 becomes 153 and 0 stays 0.
    for (const Expected& e : {Expected{"Test/Red.png", {255, 0, 0, 255}, {153, 0, 0, 255}},
                              Expected{"Wide.jpg", {0, 255, 0, 255}, {0, 153, 0, 255}},
                              Expected{"Tall.png", {255, 255, 0, 255}, {153, 153, 0, 255}}}) {
        SCOPED_TRACE(e.name);
        const Rect& r = plist.frames[e.name].frame;
        EXPECT_TRUE(hasColour(atlas, r.x, r.y, e.border));
        EXPECT_TRUE(hasColour(atlas, r.x + r.w - 1, r.y + r.h - 1, e.border));
        // Two pixels in from a corner is already fill, so the border may be at most two pixels
        // thick, and the name must leave this pixel alone.
        EXPECT_TRUE(hasColour(atlas, r.x + 2, r.y + 2, e.fill));
        EXPECT_TRUE(hasColour(atlas, r.x + r.w - 3, r.y + r.h - 3, e.fill));
        EXPECT_EQ(atlas.at(r.x - 1, r.y).a, 0);
        // Opaque all over, under the written name too, as the pictures they stand for.
        int seeThrough = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                seeThrough += atlas.at(x, y).a != 255;
        EXPECT_EQ(seeThrough, 0);
    }
    // The name is small in the top-left corner, white on a dark fill and black on a light one, so that
    // the middle stays free for what screens draw over it.
    struct Name {
        const char* frame;
        SDL_Color text;
    };
    for (const Name& n : {Name{"Test/Red.png", {255, 255, 255, 255}}, Name{"Named.png", {0, 0, 0, 255}}}) {
        SCOPED_TRACE(n.frame);
        const Rect& r = plist.frames[n.frame].frame;
        // Looks at the left half of the top 20 rows, which is 50 by 20 pixels for Test/Red.png.
        // More than 30 matching pixels are needed, so a few stray ones do not pass for a name.
        EXPECT_GT(atlas.pixelsNear({r.x, r.y, r.w / 2, 20}, n.text), 30) << "no name in the corner";
        // This area takes in the side and bottom borders, so the border colour has to stay clearly
        // different from the text colour too.
        EXPECT_EQ(atlas.pixelsNear({r.x, r.y + 20, r.w, r.h - 20}, n.text), 0) << "name below the corner";
    }
    // A 3 by 3 frame is too small to show any fill inside its border, so all nine pixels have the
    // border colour: 128 * 0.6 = 76.8, stored as 76.
    const Rect& tiny = plist.frames["Tiny.png"].frame;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_TRUE(hasColour(atlas, tiny.x + x, tiny.y + y, {76, 76, 76, 255}));
    // Without a colour: light enough for black text.
    SDL_Color named = atlas.at(plist.frames["Named.png"].frame.x + 3, plist.frames["Named.png"].frame.y + 3);
    // The usual luma weights turn the colour into a brightness from 0 to 255. The sample is taken
    // three pixels in from the corner, past the border.
    EXPECT_GT(0.299 * named.r + 0.587 * named.g + 0.114 * named.b, 150.0);

    // A pack without frames still produces a plist and a loadable picture, and their sizes must
    // agree.
    Plist empty = readPlist(out() / "tpack/Empty.plist");
    Image emptyAtlas(out() / "tpack/Empty.png");
    EXPECT_TRUE(empty.frames.empty());
    ASSERT_NE(emptyAtlas.surface, nullptr);
    EXPECT_EQ(empty.size, "{" + std::to_string(emptyAtlas.surface->w) + "," +
                              std::to_string(emptyAtlas.surface->h) + "}");
    // The stamp marks a successful run; the tests of failing manifests check that it is absent.
    EXPECT_TRUE(fs::exists(out() / ".generated"));
}

TEST_F(AssetgenTest, APackNamedAgainContinuesSoManifestsCanBeSplitByArea) {
    Run run = generate("pack Shared\nframe A.png 10 10\npack Other\nframe B.png 10 10\n"
                       "pack Shared\nframe C.png 10 10\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Plist shared = readPlist(out() / "tpack/Shared.plist");
    EXPECT_EQ(shared.frames.size(), 2u);
    EXPECT_EQ(shared.frames.count("C.png"), 1u);
    EXPECT_EQ(readPlist(out() / "tpack/Other.plist").frames.size(), 1u);
}

TEST_F(AssetgenTest, FilesArePngAtTheirPathAndFontsAreCopies) {
    Run run = generate("file photos/Holiday.jpg 64 32 #00ff00\n"
                       "file internal/AddColor.png 12 6\n"
                       "font fonts/Arial.ttf truetype/dejavu/DejaVuSans.ttf\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // These eight bytes are the PNG signature. The output keeps its .jpg name although its content
    // is PNG.
    EXPECT_EQ(readFile(out() / "photos/Holiday.jpg").substr(0, 8), "\x89PNG\r\n\x1a\n");
    Image photo(out() / "photos/Holiday.jpg");
    ASSERT_NE(photo.surface, nullptr);
    EXPECT_EQ(photo.surface->w, 64);
    EXPECT_EQ(photo.surface->h, 32);
    // Row 31 is the last of 32, so this is the bottom-left corner and has the border colour.
    EXPECT_TRUE(hasColour(photo, 0, 31, {0, 153, 0, 255}));
    EXPECT_TRUE(hasColour(photo, 2, 2, {0, 255, 0, 255}));
    Image marker(out() / "internal/AddColor.png");
    ASSERT_NE(marker.surface, nullptr);
    EXPECT_EQ(marker.surface->w, 12);

    std::string font = readFile(out() / "fonts/Arial.ttf");
    // Without this check, two unreadable files would both read as empty and pass the comparison
    // below.
    EXPECT_FALSE(font.empty());
    EXPECT_EQ(font, readFile(fs::path(ASSETGEN_FONT_DIR) / "truetype/dejavu/DejaVuSans.ttf"));
}

TEST_F(AssetgenTest, ANameTooLongForANarrowButtonIsWrittenOnTwoLines) {
    // At the smallest readable size this name is wider than the button; split where "OrangTua" starts.
    Run run = generate("file internal/ButtonKhususOrangTua.png 96 70 #ffffff\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Image button(out() / "internal/ButtonKhususOrangTua.png");
    ASSERT_NE(button.surface, nullptr);
    const SDL_Color black{0, 0, 0, 255};
    // The two strips cover rows 4 to 17 and 20 to 33, one for each line of the name. They start 4
    // pixels in and are 96 - 2 * 4 = 88 wide, which keeps the border out of the count.
    int firstLine = button.pixelsNear({4, 4, 88, 14}, black);
    int secondLine = button.pixelsNear({4, 20, 88, 14}, black);
    EXPECT_GT(firstLine, 30);
    EXPECT_GT(secondLine, 30);
    EXPECT_EQ(button.pixelsNear({4, 40, 88, 26}, black), 0) << "a third line or a name in the middle";
}

// A panel that a screen writes digits on from x 75 keeps its name on the left, beside them.
TEST_F(AssetgenTest, ANameGivenAWidthStaysWithinIt) {
    Run run = generate("file PanelTimer.png 250 48 #ffffff name 72\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Image panel(out() / "PanelTimer.png");
    ASSERT_NE(panel.surface, nullptr);
    const SDL_Color black{0, 0, 0, 255};
    // Covers columns 2 to 71, inside the 72 granted to the name. The check after it covers columns
    // 72 to 247 and leaves out the two border columns on the right.
    EXPECT_GT(panel.pixelsNear({2, 2, 70, 44}, black), 30);
    EXPECT_EQ(panel.pixelsNear({72, 2, 176, 44}, black), 0);
}

// A picture that a screen draws at a half has its name written larger, so that it reads there about
// as the name of a picture drawn at its size does.
TEST_F(AssetgenTest, ANameIsWrittenLargerOnAPictureShownSmaller) {
    // Both pictures have the same base name, size and colour, so the difference in text height
    // comes from "shown 0.5".
    Run run = generate("file atSize/TebakGitar.png 180 300 #ffffff\n"
                       "file halved/TebakGitar.png 180 300 #ffffff shown 0.5\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The rows from the first to the last that hold a dark pixel.
    auto inkHeight = [](const Image& image) {
        int top = -1, bottom = -1;
        for (int y = 0; y < image.surface->h; ++y)
            for (int x = 0; x < image.surface->w; ++x) {
                SDL_Color c = image.at(x, y);
                // The border of a white picture is (153, 153, 153), a sum of 459, so it is skipped
                // along with the fill and does not count as ink.
                if (c.r + c.g + c.b >= 200) continue;
                if (top < 0) top = y;
                bottom = y;
            }
        // Both rows are included: ink from row 5 to row 14 is 10 rows high. A picture without ink
        // gives 0.
        return top < 0 ? 0 : bottom - top + 1;
    };
    Image atSize(out() / "atSize/TebakGitar.png"), halved(out() / "halved/TebakGitar.png");
    ASSERT_TRUE(atSize.surface && halved.surface);
    const int plain = inkHeight(atSize), larger = inkHeight(halved);
    // Rules out a blank picture, since two heights of 0 would satisfy the next check.
    EXPECT_GT(plain, 8);
    // With a plain height of 12 rows, the larger name must be at least 12 * 0.6 / 0.5 = 14.4, so
    // 15 rows.
    EXPECT_GE(larger * 0.5, plain * 0.6) << larger << " rows against " << plain;
}

// Names are drawn at a reduced scale too (the splash's maker name at 0.9, thumbnails at a half), where a
// software renderer drops whole rows and columns: no stroke of the name may vanish with them.
TEST_F(AssetgenTest, ANameKeepsEveryStrokeDrawnAtAReducedScale) {
    Run run = generate("file TextLumoStudio.png 300 48 #ffffff\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Image name(out() / "TextLumoStudio.png");
    ASSERT_NE(name.surface, nullptr);
    const int w = name.surface->w, h = name.surface->h;
    // A stroke's core in the picture, and any ink at all where it is looked for again.
    auto dark = [](const uint8_t* p) { return p[0] + p[1] + p[2] < 150; };
    // The limit lies just below the border's 3 * 153 = 459, so a border pixel nearby cannot stand
    // in for a lost stroke.
    auto inked = [](const uint8_t* p) { return p[0] + p[1] + p[2] < 450; };
    for (double scale : {0.9, 0.75, 0.5}) {
        SCOPED_TRACE(scale);
        // Drawn smaller and looked at again at the picture's size, nearest texel each way as SDL does.
        const int sw = static_cast<int>(w * scale), sh = static_cast<int>(h * scale);
        // The size is cut to whole pixels: 300 by 48 at 0.9 becomes 270 by 43, so some rows and
        // columns must drop out.
        SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // Blending is switched off so that the blits copy pixels as they are, instead of mixing
        // them with the empty target.
        SDL_SetSurfaceBlendMode(name.surface, SDL_BLENDMODE_NONE);
        SDL_SetSurfaceBlendMode(small, SDL_BLENDMODE_NONE);
        ASSERT_EQ(SDL_BlitScaled(name.surface, nullptr, small, nullptr), 0);
        // Scaling back to the full size lets a pixel be compared at the same coordinates in both
        // pictures.
        ASSERT_EQ(SDL_BlitScaled(small, nullptr, back, nullptr), 0);
        auto pixel = [](SDL_Surface* s, int x, int y) {
            return static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        };
        int ink = 0, lost = 0;
        // The outermost pixels are skipped so that the 3 by 3 search below stays inside the
        // picture.
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x) {
                if (!dark(pixel(name.surface, x, y))) continue;
                ++ink;
                bool kept = false;
                // Sampling can move a stroke by a pixel, so ink in any of the eight neighbours
                // counts as kept too. A pixel is lost when the whole neighbourhood is light.
                for (int dy = -1; dy <= 1 && !kept; ++dy)
                    for (int dx = -1; dx <= 1 && !kept; ++dx)
                        kept = inked(pixel(back, x + dx, y + dy));
                if (!kept) ++lost;
            }
        // Without ink nothing could be lost, and the check below would pass on a blank picture.
        EXPECT_GT(ink, 100) << "the name is written";
        EXPECT_EQ(lost, 0) << "of " << ink << " dark pixels";
        SDL_FreeSurface(small);
        SDL_FreeSurface(back);
    }
}

TEST_F(AssetgenTest, EffectsAndMusicAreAudibleMonoOfTheExactLength) {
    struct Case {
        const char* keyword;
        double seconds;
    };
    // The position in this list becomes the file name, so sfx/s4 is the 30-second effect that is
    // decoded again at the end. Inserting a case before it would change which sound that check
    // reads.
    const std::vector<Case> cases = {{"sound", 0.1},   {"sound", 0.2},  {"sound", 1.0},
                                     {"sound", 2.5},   {"sound", 30.0}, {"sound", 0.0457},
                                     {"sound", 0.001}, {"music", 30.0}, {"music", 0.5}};
    std::string manifest;
    for (size_t i = 0; i < cases.size(); ++i)
        manifest += std::string(cases[i].keyword) + " sfx/s" + std::to_string(i) + " " +
                    std::to_string(cases[i].seconds) + "\n";
    Run run = generate(manifest);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].keyword) + " " + std::to_string(cases[i].seconds));
        DecodedSound sound = decode(out() / ("sfx/s" + std::to_string(i) + ".ogg"));
        EXPECT_EQ(sound.channels, 1);
        EXPECT_EQ(sound.rate, 22050);
        // The length is rounded to the nearest sample: 0.0457 s * 22050 = 1007.685 gives 1008
        // samples, and 0.001 s gives 22.
        EXPECT_EQ(static_cast<long long>(sound.samples.size()), std::llround(cases[i].seconds * 22050));
        EXPECT_GT(sound.loudest, 0.0f);
        // Quiet enough to sit under the narration, which peaks at 0.8.
        EXPECT_LT(sound.loudest, 0.4f);
    }
    // Long sounds are audible all along, not only in their first moment.
    EXPECT_GT(decode(out() / "sfx/s4.ogg").loudest, 0.05f);
}

TEST_F(AssetgenTest, TwoEffectsWithOtherNamesSoundDifferent) {
    // Keyword and length are the same, so the name is all that tells the two entries apart.
    ASSERT_EQ(generate("sound sfx/a 0.3\nsound sfx/b 0.3\n").exitCode, 0);
    EXPECT_NE(readFile(out() / "sfx/a.ogg"), readFile(out() / "sfx/b.ogg"));
}

TEST_F(AssetgenTest, WithoutTheSpeechProgramVoicesAreSilentAndSaidOnce) {
    Run run = generate("voice sfx/v1 3 Saat musim panas tiba.\nvoice sfx/v2 4.2 Mereka bergotong royong.\n",
                       "--speech /nonexistent/espeak-ng");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string note = "narration voices are silent placeholders";
    size_t first = run.output.find(note);
    ASSERT_NE(first, std::string::npos) << run.output;
    // Searching on from just past the first match proves that two voices share one note.
    EXPECT_EQ(run.output.find(note, first + 1), std::string::npos) << run.output;
    DecodedSound v1 = decode(out() / "sfx/v1.ogg"), v2 = decode(out() / "sfx/v2.ogg");
    EXPECT_EQ(v1.loudest, 0.0f);
    // A silent voice lasts half a second less than its slot: 3 becomes 2.5 and 4.2 becomes 3.7.
    EXPECT_NEAR(v1.seconds(), 2.5, 1e-4);
    EXPECT_NEAR(v2.seconds(), 3.7, 1e-4);
}

TEST_F(AssetgenTest, ALongLineIsSpokenFasterUntilItEndsBeforeItsSlot) {
    // At the usual rate this line lasts about 6.4 s.
    const std::string line =
        "Musim gugur telah tiba. Waktunya bagi para semut untuk menjemur makanan mereka.";
    Run run = generate("voice sfx/long 4 " + line + "\nvoice sfx/short 6 Musim gugur.\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Without the speech program the voice would be a silent 3.5 s, which fits both length limits
    // below, so the test stops here and names the real cause.
    ASSERT_EQ(run.output.find("silent placeholders"), std::string::npos) << "espeak-ng is not installed";
    DecodedSound spoken = decode(out() / "sfx/long.ogg");
    EXPECT_LE(spoken.seconds(), 3.8);
    EXPECT_GT(spoken.seconds(), 2.5) << "sped up only as far as needed";
    EXPECT_GT(spoken.loudest, 0.5f);
    EXPECT_LT(decode(out() / "sfx/short.ogg").seconds(), 2.0) << "a short line is not stretched";
}

TEST_F(AssetgenTest, ALineThatCannotFitItsSlotFailsNamingIt) {
    // The text is far too long for half a second at any usable speed, so the tool must refuse it
    // rather than cut it off.
    Run run = generate("voice sfx/v 0.5 Waktunya bagi para semut untuk menjemur makanan mereka.\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("manifest.txt:1: "), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(out() / ".generated"));
}

TEST_F(AssetgenTest, TheSameManifestGivesTheSameBytes) {
    // One entry each of pack, sound, music and voice covers these generators. The two runs write
    // to separate folders, so the second cannot reuse files from the first.
    const std::string manifest = "pack P\nframe A.png 20 10\nsound sfx/e 0.4\nmusic sfx/m 3\n"
                                 "voice sfx/v 3 Semuanya berkerja dengan riang gembira.\n";
    ASSERT_EQ(generate(manifest, "", _dir / "first").exitCode, 0);
    ASSERT_EQ(generate(manifest, "", _dir / "second").exitCode, 0);
    for (const char* file : {"tpack/P.png", "tpack/P.plist", "sfx/e.ogg", "sfx/m.ogg", "sfx/v.ogg"})
        EXPECT_EQ(readFile(_dir / "first" / file), readFile(_dir / "second" / file)) << file;
}

// One manifest that must be refused. The label becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct BadManifest {
    const char* label;
    // Holds a pointer and no copy, so the text must live until the tests have run.
    const char* text;
    // Counted from 1, with comment and blank lines included.
    int line;
    const char* message;
};

// GoogleTest finds this through the namespace of BadManifest, so it has to stay beside the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BadManifest& bad, std::ostream* out) {
    *out << bad.label;
}

class AssetgenBadManifestTest : public AssetgenTest, public ::testing::WithParamInterface<BadManifest> {};

TEST_P(AssetgenBadManifestTest, FailsNamingTheLineAndWritesNoStamp) {
    const BadManifest& bad = GetParam();
    Run run = generate(bad.text);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("manifest.txt:" + std::to_string(bad.line) + ": "), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(bad.message), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(out() / ".generated"));
}

// On a 4096 by 4096 page, four frames of 1024 would fill a row exactly, but the gaps leave room
// for three. Five rows of 768 fit, which makes 15 places for 16 frames.
std::string manyBackgrounds() {
    std::string text = "# backgrounds\npack Big\n";
    for (int i = 0; i < 16; ++i)
        text += "frame B" + std::to_string(i) + ".jpg 1024 768\n";
    return text;
}
// A BadManifest keeps the c_str() of this string, so it lives at namespace scope and must not be
// modified.
const std::string kManyBackgrounds = manyBackgrounds();

// Field counts leave out the keyword, so "frame A.png 10" has 2 fields. A refused pack line opens
// no pack, which is why the frame after "pack ../P" is reported as well. A pack that does not fit
// is reported at its own pack line, not at one of its frames.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetgenBadManifestTest,
    ::testing::Values(
        BadManifest{"UnknownKeyword", "pack P\nfrmae A.png 10 10\n", 2, "unknown keyword \"frmae\""},
        BadManifest{"TooFewFields", "pack P\nframe A.png 10\n", 2, "got 2 field(s)"},
        BadManifest{"TooManyFields", "sound sfx/a 1.0 2.0\n", 1, "got 3 field(s)"},
        BadManifest{"CommentWithoutSpaceIsAField", "file a.png 10 10 #aabbcc #note\n", 1, "got 5 field(s)"},
        BadManifest{"ShownLargerThanItsSize", "file a.png 10 10 shown 1.5\n", 1, "at most 1"},
        BadManifest{"FrameBeforePack", "# header\n\nframe A.png 10 10\n", 3, "before any"},
        BadManifest{"FrameAfterBadPack", "pack ../P\nframe A.png 10 10\n", 2, "before any"},
        BadManifest{"ZeroWidth", "pack P\nframe A.png 0 10\n", 2, "positive"},
        BadManifest{"NegativeHeight", "file a.png 10 -5\n", 1, "positive"},
        BadManifest{"WordForSize", "file a.png 10 ten\n", 1, "positive"},
        BadManifest{"TooLarge", "file a.png 5000 10\n", 1, "larger than 4096"},
        BadManifest{"BadColour", "file a.png 10 10 #12345g\n", 1, "#rrggbb"},
        BadManifest{"ZeroLengthSound", "sound sfx/a 0\n", 1, "sound length"},
        BadManifest{"EndlessSound", "sound sfx/a inf\n", 1, "sound length"},
        BadManifest{"VoiceWithoutLine", "voice sfx/v 3\n", 1, "got 2 field(s)"},
        BadManifest{"VoiceWithoutSlot", "voice sfx/v Saat musim\n", 1, "voice slot"},
        BadManifest{"MusicAndEffectOneName", "music sfx/a 3\nsound sfx/a 1\n", 2, "duplicate sound"},
        BadManifest{"DuplicateFrameAcrossPacks", "pack A\nframe X.png 1 1\npack B\nframe X.png 1 1\n", 4,
                    "duplicate frame \"X.png\" (first at line 2)"},
        BadManifest{"DuplicateSound", "sound sfx/a 1\nsound sfx/a 2\n", 2, "duplicate sound"},
        BadManifest{"PathLeavesOutputFolder", "file ../x.png 1 1\n", 1, "relative path"},
        BadManifest{"AbsolutePath", "sound /tmp/x 1\n", 1, "relative path"},
        BadManifest{"TwoKindsOneFile", "pack P\nfile tpack/P.png 10 10\n", 2, "writes \"tpack/P.png\""},
        BadManifest{"OverwritesStamp", "file .generated 10 10\n", 1, "stamp"},
        BadManifest{"MissingFontSource", "font fonts/a.ttf NoSuchFont.ttf\n", 1, "does not exist"},
        BadManifest{"PackTooBigForOnePage", kManyBackgrounds.c_str(), 2, "pack \"Big\" does not fit"},
        BadManifest{"FrameWiderThanPage", "pack W\nframe A.png 4096 10\n", 1, "pack \"W\" does not fit"}),
    [](const ::testing::TestParamInfo<BadManifest>& info) { return std::string(info.param.label); });

TEST_F(AssetgenTest, ReportsEveryBadLineInOneRun) {
    Run run = generate("pack P\nframe A.png 0 1\nframe B.png 1 1\nbogus\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("manifest.txt:2: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("manifest.txt:4: "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("manifest.txt:3: "), std::string::npos) << run.output;
}

TEST_F(AssetgenTest, RerunRemovesOnlyTheFilesOfDroppedEntries) {
    ASSERT_EQ(generate("file keep/a.png 8 8\nfile gone/b.png 8 8\nsound sfx/old/s 0.1\npack Old\n").exitCode,
              0);
    // Files the tool did not write must survive, both in a folder that is still in use and in one
    // whose entry is dropped.
    std::ofstream(out() / "keep/notes.txt") << "not ours";
    std::ofstream(out() / "gone/extra.txt") << "not ours";

    // Runs into the same output folder, where everything but keep/a.png has now left the manifest.
    Run run = generate("file keep/a.png 8 8\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(out() / "keep/a.png"));
    EXPECT_TRUE(fs::exists(out() / "keep/notes.txt"));
    EXPECT_TRUE(fs::exists(out() / "gone/extra.txt"));
    EXPECT_FALSE(fs::exists(out() / "gone/b.png"));
    // Dropping sfx/old/s empties two nested folders, and both must go. The folder "gone" stays
    // because extra.txt is still in it.
    EXPECT_FALSE(fs::exists(out() / "sfx")) << "emptied folders are removed";
    EXPECT_FALSE(fs::exists(out() / "tpack/Old.png"));
    EXPECT_FALSE(fs::exists(out() / "tpack/Old.plist"));
}

} // namespace
