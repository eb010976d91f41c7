/*
 * Reads manifest text line by line into a Manifest and a list of errors. Each line is cut into
 * fields at white space, and LineParser picks a handler by the first one. The handler checks the
 * fields, claims the name and its output files, and only then adds the entry, so a bad line leaves
 * an error and no entry. State carries over between lines: frames join the current pack, and
 * earlier claims reveal duplicates. The generator also uses isSafeRelativePath() when it reads
 * back its stamp.
 */
#include "ManifestParser.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace assetgen {
namespace {

// Blank and comment-only lines give an empty list. A carriage return counts as white space, so
// files with Windows line ends read the same.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    std::string token;
    while (stream >> token) {
        // A lone "#" starts a comment anywhere; at the line start any "#..." does. A "#rrggbb" after
        // the keyword is a colour, so a comment after fields needs its space ("# note").
        if (token == "#" || (fields.empty() && token[0] == '#')) break;
        fields.push_back(token);
    }
    return fields;
}

// The whole text has to be used up: "12px" stops at "p" and is refused, as is a number too large
// for int.
bool parseWholeNumber(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

bool parseDecimal(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars() also accepts "inf" and "nan", which range checks may let through: comparisons
    // with a NaN are false.
    return error == std::errc() && ptr == end && std::isfinite(value);
}

// -1 marks a character that is not a hex digit; parseColour() tests for it before combining
// digits.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes exactly "#" and six digits, in either case. For "#1a2B3c" the first pair is 1 and 10, so
// red is 1 * 16 + 10 = 26. The colour is set only when all three pairs are good.
bool parseColour(const std::string& text, Colour& colour) {
    if (text.size() != 7 || text[0] != '#') return false;
    uint8_t channels[3];
    for (int i = 0; i < 3; ++i) {
        int high = hexDigit(text[1 + 2 * i]);
        int low = hexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<uint8_t>(high * 16 + low);
    }
    colour = {channels[0], channels[1], channels[2]};
    return true;
}

// One instance reads one whole manifest, with lines passed in file order, since "first at line"
// messages and the current pack depend on it.
class LineParser {
  public:
    explicit LineParser(const std::string& path) { _result.manifest.path = path; }

    // Expects at least one field; parseManifest() skips empty lines. The line number is stored
    // first because fail() and the new entries take it from _line.
    void parse(int line, const std::vector<std::string>& fields) {
        _line = line;
        const std::string& keyword = fields[0];
        if (keyword == "pack") return parsePack(fields);
        if (keyword == "frame") return parsePicture(fields, true);
        if (keyword == "file") return parsePicture(fields, false);
        if (keyword == "sound") return parseSound(fields, SoundKind::Effect);
        if (keyword == "music") return parseSound(fields, SoundKind::Music);
        if (keyword == "voice") return parseSound(fields, SoundKind::Voice);
        if (keyword == "font") return parseFont(fields);
        fail("unknown keyword \"" + keyword + "\" (expected pack, frame, file, sound, music, voice or font)");
    }

    // Moves the result out, so it is called once, after the last line.
    ParseResult take() { return std::move(_result); }

  private:
    void fail(const std::string& message) {
        _result.errors.push_back(_result.manifest.path + ":" + std::to_string(_line) + ": " + message);
    }

    bool checkFieldCount(const std::vector<std::string>& fields, size_t least, size_t most,
                         const char* usage) {
        // The keyword does not count: "pack ui" has one field.
        size_t count = fields.size() - 1;
        if (count >= least && count <= most) return true;
        fail("\"" + fields[0] + "\" takes " + usage + ", got " + std::to_string(count) + " field(s)");
        return false;
    }

    // One name per kind, and one writer per output file whatever the kinds.
    bool claim(std::map<std::string, int>& names, const std::string& kind, const std::string& name,
               const std::vector<std::string>& outputs) {
        // emplace() leaves an existing entry as it is, so the message names the line that claimed
        // the name first.
        auto [found, inserted] = names.emplace(name, _line);
        if (!inserted) {
            fail("duplicate " + kind + " \"" + name + "\" (first at line " + std::to_string(found->second) +
                 ")");
            return false;
        }
        for (const std::string& output : outputs) {
            // Catches clashes between kinds: "pack ui" claims tpack/ui.png, so a later "file
            // tpack/ui.png 10 10" is refused.
            auto [other, fresh] = _outputs.emplace(output, _line);
            if (!fresh && other->second == 0) {
                fail(kind + " \"" + name + "\" would overwrite the stamp file \"" + output + "\"");
                return false;
            }
            if (!fresh) {
                fail(kind + " \"" + name + "\" writes \"" + output + "\", as line " +
                     std::to_string(other->second) + " does");
                return false;
            }
        }
        return true;
    }

    bool checkPath(const std::string& kind, const std::string& path) {
        if (isSafeRelativePath(path)) return true;
        fail(kind + " \"" + path + "\" is not a relative path inside the output folder");
        return false;
    }

    bool parseSide(const char* what, const std::string& text, int& value) {
        if (!parseWholeNumber(text, value) || value <= 0) {
            fail(std::string(what) + " must be a positive whole number, got \"" + text + "\"");
            return false;
        }
        if (value > kMaxPictureSide) {
            fail(std::string(what) + " " + text + " is larger than " + std::to_string(kMaxPictureSide));
            return false;
        }
        return true;
    }

    void parsePack(const std::vector<std::string>& fields) {
        // Later frames go to this pack even when the line is bad, so they are not blamed on a wrong one.
        _currentPack = -1;
        if (!checkFieldCount(fields, 1, 1, "a name")) return;
        const std::string& name = fields[1];
        // The name is placed directly under tpack/, so even a slash that is fine in other paths is
        // refused here.
        if (name.find('/') != std::string::npos || !isSafeRelativePath(name)) {
            fail("pack name \"" + name + "\" must be a plain file name");
            return;
        }
        // A pack named again continues: the manifest comes in several files, one per part of the app.
        for (size_t i = 0; i < _result.manifest.packs.size(); ++i)
            if (_result.manifest.packs[i].name == name) {
                // Returns before claim(), which would report the pack as a duplicate.
                _currentPack = static_cast<int>(i);
                return;
            }
        if (!claim(_packNames, "pack", name, {"tpack/" + name + ".png", "tpack/" + name + ".plist"})) return;
        _result.manifest.packs.push_back({name, {}, _line});
        _currentPack = static_cast<int>(_result.manifest.packs.size()) - 1;
    }

    void parsePicture(const std::vector<std::string>& fields, bool isFrame) {
        constexpr const char* usage = "a name, a width, a height, an optional #rrggbb colour, and optionally "
                                      "\"name\" and a width and \"shown\" and a scale";
        // At most 8: name, width, height, colour, and two options of two fields each.
        if (!checkFieldCount(fields, 3, 8, usage)) return;
        PictureEntry entry{fields[1], 0, 0, std::nullopt, _line, std::nullopt, 1.0};
        if (!parseSide("width", fields[2], entry.width) || !parseSide("height", fields[3], entry.height))
            return;
        size_t next = 4;
        // A colour is recognised only right after the height, by its "#"; without one, the options
        // start here.
        if (next < fields.size() && fields[next][0] == '#') {
            Colour colour;
            if (!parseColour(fields[next], colour)) {
                fail("colour must be #rrggbb, got \"" + fields[next] + "\"");
                return;
            }
            entry.colour = colour;
            ++next;
        }
        // Options come in pairs of word and value, in either order.
        for (; next < fields.size(); next += 2) {
            const std::string& option = fields[next];
            // Anything else after the sides and the colour is a field too many.
            if ((option != "name" && option != "shown") || next + 1 == fields.size()) {
                // Always reports, since the upper limit is set to the fields accepted so far. For
                // "frame a 10 10 foo", next is 4, so the limit is 3 while the line has 4.
                checkFieldCount(fields, 3, next - 1, usage);
                return;
            }
            const std::string& value = fields[next + 1];
            if (option == "name") {
                int width = 0;
                if (!parseSide("name width", value, width)) return;
                entry.nameWidth = width;
            } else if (!parseDecimal(value, entry.shownScale) || entry.shownScale <= 0.0 ||
                       entry.shownScale > 1.0) {
                fail("the scale a picture is shown at must be above 0 and at most 1, got \"" + value + "\"");
                return;
            }
        }
        if (isFrame) {
            if (_currentPack < 0) {
                fail("frame \"" + entry.name + "\" comes before any (valid) pack line");
                return;
            }
            // Claimed only after the pack check, so a frame refused for want of a pack does not
            // take the name. A frame has no output file of its own; its pack claims those.
            if (!claim(_frameNames, "frame", entry.name, {})) return;
            _result.manifest.packs[_currentPack].frames.push_back(entry);
            return;
        }
        // The path check comes first, so an unusable path claims nothing. The other kinds with
        // output paths keep this order too.
        if (!checkPath("file", entry.name) || !claim(_fileNames, "file", entry.name, {entry.name})) return;
        _result.manifest.files.push_back(entry);
    }

    void parseSound(const std::vector<std::string>& fields, SoundKind kind) {
        bool voice = kind == SoundKind::Voice;
        // A voice needs at least one word after the slot; effects and music take no text.
        if (voice ? !checkFieldCount(fields, 3, 1000,
                                     "a name without extension, a slot in seconds and the line")
                  : !checkFieldCount(fields, 2, 2, "a name without extension and a length in seconds"))
            return;
        SoundEntry entry{fields[1], 0.0, _line, kind, {}};
        if (!parseDecimal(fields[2], entry.seconds) || entry.seconds <= 0.0 ||
            entry.seconds > kMaxSoundSeconds) {
            fail(std::string(voice ? "voice slot" : "sound length") +
                 " must be a number of seconds above 0 and at most " +
                 std::to_string(static_cast<int>(kMaxSoundSeconds)) + ", got \"" + fields[2] + "\"");
            return;
        }
        // The line's words, one space apart: the manifest's spacing is not part of the text.
        for (size_t i = 3; i < fields.size(); ++i)
            entry.text += (i > 3 ? " " : "") + fields[i];
        if (!checkPath("sound", entry.name) ||
            !claim(_soundNames, "sound", entry.name, {entry.name + ".ogg"}))
            return;
        _result.manifest.sounds.push_back(entry);
    }

    // Both paths are checked: the source is read inside the font folder, the name is written
    // inside the output folder.
    void parseFont(const std::vector<std::string>& fields) {
        if (!checkFieldCount(fields, 2, 2, "an output name and a path in the font folder")) return;
        FontEntry entry{fields[1], fields[2], _line};
        if (!isSafeRelativePath(entry.source)) {
            fail("font source \"" + entry.source + "\" must be a relative path inside the font folder");
            return;
        }
        if (!checkPath("font", entry.name) || !claim(_fontNames, "font", entry.name, {entry.name})) return;
        _result.manifest.fonts.push_back(entry);
    }

    ParseResult _result;
    int _line = 0;
    // An index rather than a pointer, because adding a pack may move the vector's elements; -1
    // means no pack is open.
    int _currentPack = -1;
    std::map<std::string, int> _packNames;
    std::map<std::string, int> _frameNames; // one sprite-frame cache holds every pack's frames
    std::map<std::string, int> _fileNames;
    // Shared by effects, music and voices, so a sound and a voice cannot have the same name.
    std::map<std::string, int> _soundNames;
    std::map<std::string, int> _fontNames;
    // Output path to the line that claimed it. The stamp is entered beforehand, so no entry can
    // write over it.
    std::map<std::string, int> _outputs{{".generated", 0}};
};

} // namespace

bool isSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::istringstream parts(path);
    std::string part;
    int count = 0;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
        ++count;
    }
    // getline() yields no empty part after a final slash: "a/" gives just "a", so the trailing
    // slash needs its own test.
    return count > 0 && path.back() != '/';
}

ParseResult parseManifest(std::istream& input, const std::string& path) {
    LineParser parser(path);
    std::string text;
    int line = 0;
    while (std::getline(input, text)) {
        // Counts blank and comment lines too, so that messages match the line numbers of an
        // editor.
        ++line;
        // A UTF-8 byte order mark would otherwise stick to the first keyword and make it unknown.
        if (line == 1 && text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        std::vector<std::string> fields = splitFields(text);
        if (!fields.empty()) parser.parse(line, fields);
    }
    return parser.take();
}

} // namespace assetgen
