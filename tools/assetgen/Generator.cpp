/*
 * Turns a manifest into files in the output folder in a fixed sequence: plan, make folders, run
 * the jobs, remove stale files, write the stamp. Planning fills the atlas layouts and the set of
 * output paths, and the folder, clean-up and stamp steps work from that set. Each job writes what
 * one manifest entry asks for and may run on another thread, so jobs share only read-only data,
 * the renderer, the error list and the once-flag. Failures are collected as messages, which run()
 * prints at the end.
 */
#include "Generator.h"

#include "ManifestParser.h"
#include "PlistWriter.h"
#include "SoundSynth.h"
#include "SoundWriter.h"
#include "Speech.h"

#include <SDL_image.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace assetgen {
namespace {

// Bold: its strokes are two pixels wide, so that a name drawn smaller, where a renderer drops whole rows and
// columns, keeps every one of them.
constexpr const char* kLabelFont = "truetype/dejavu/DejaVuSans-Bold.ttf";
// A spoken line ends this long before its slot does, so the next line never starts over it.
constexpr double kVoiceMargin = 0.2;
// Without speech, a silent line as long as a spoken one would about be.
constexpr double kSilentVoiceShortfall = 0.5;

// A missing stamp reads as an empty list, so a first run finds nothing stale. Lines starting with
// "#" are the header from writeStamp().
std::vector<std::string> readStamp(const fs::path& path) {
    std::vector<std::string> files;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') files.push_back(line);
    return files;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Null when SDL cannot make the surface, so callers check before drawing. The renderer sets alpha
// on whole 32-bit pixels, so the format has to keep four bytes a pixel and an alpha channel.
SurfacePtr newPicture(int width, int height) {
    // Zeroed pixels: the padding between atlas frames is transparent.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

} // namespace

// Only a reference to the manifest is kept: it has to outlive the generator.
Generator::Generator(const Manifest& manifest, GeneratorOptions options)
    : _manifest(manifest), _options(std::move(options)) {}

std::string Generator::at(int line) const {
    return _manifest.path + ":" + std::to_string(line) + ": ";
}

// Jobs call this from several threads at once, hence the lock.
void Generator::fail(const std::string& message) {
    std::lock_guard<std::mutex> lock(_errorMutex);
    _errors.push_back(message);
}

bool Generator::run() {
    // plan() comes first because prepareFolders() walks the output paths it collects.
    bool ok = plan() && prepareFolders();
    if (ok) {
        fs::path stamp = _options.outputDir / kStampName;
        // Read before the stamp is removed below; afterwards the list of old files exists only
        // here.
        std::vector<std::string> previous = readStamp(stamp);
        std::error_code ignored;
        fs::remove(stamp, ignored); // a run that fails half-way must not look finished
        // runJobs() joins its threads before it returns, so _errors can be read without the lock
        // from here on.
        runJobs(makeJobs(), _options.threads);
        ok = _errors.empty();
        if (ok) {
            removeStaleFiles(previous);
            ok = writeStamp();
        }
    }
    for (const std::string& error : _errors)
        std::cerr << error << "\n";
    return ok && _errors.empty();
}

// Goes on after a problem, so that one run reports all that planning can find. When it returns
// false, run() stops before it touches the output folder.
bool Generator::plan() {
    std::string error;
    if (!_renderer.open((_options.fontDir / kLabelFont).string(), error)) fail(error);
    for (const FontEntry& font : _manifest.fonts)
        if (!fs::is_regular_file(_options.fontDir / font.source))
            fail(at(font.line) + "font source " + (_options.fontDir / font.source).string() +
                 " does not exist");

    for (const PackEntry& pack : _manifest.packs) {
        std::vector<PictureSize> sizes;
        // Wider than int: a full 4096 x 4096 frame is 16777216 pixels, and 128 of them already
        // pass the largest 32-bit int.
        long long area = 0;
        for (const PictureEntry& frame : pack.frames) {
            sizes.push_back({frame.width, frame.height});
            area += static_cast<long long>(frame.width) * frame.height;
        }
        std::optional<AtlasLayout> layout = layoutAtlas(sizes, kMaxPictureSide);
        if (!layout) {
            fail(at(pack.line) + "pack \"" + pack.name + "\" does not fit on one " +
                 std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide) + " page (" +
                 std::to_string(pack.frames.size()) + " frames, " + std::to_string(area) +
                 " pixels): split it into more packs");
            // An empty layout holds the place, so that _layouts[i] still belongs to packs[i].
            layout = AtlasLayout{};
        }
        _layouts.push_back(std::move(*layout));
        _outputs.insert("tpack/" + pack.name + ".png");
        _outputs.insert("tpack/" + pack.name + ".plist");
    }
    for (const PictureEntry& file : _manifest.files)
        _outputs.insert(file.name);
    for (const SoundEntry& sound : _manifest.sounds)
        _outputs.insert(sound.name + ".ogg");
    for (const FontEntry& font : _manifest.fonts)
        _outputs.insert(font.name);
    return _errors.empty();
}

// Folders are made up front, on one thread, so that jobs never race to create the same one.
bool Generator::prepareFolders() {
    std::error_code error;
    // Made on its own account too: with no outputs the loop below makes nothing, yet the stamp
    // still needs this folder.
    fs::create_directories(_options.outputDir, error);
    for (const std::string& output : _outputs) {
        fs::path folder = (_options.outputDir / output).parent_path();
        fs::create_directories(folder, error);
        // Tests the folder itself, because create_directories() also returns false for a folder
        // that was already there.
        if (!fs::is_directory(folder)) {
            fail("cannot create the folder " + folder.string() + ": " + error.message());
            return false;
        }
    }
    return true;
}

// The jobs hold references to manifest entries and to elements of _layouts, so neither may change
// until runJobs() has returned. Costs are pixels for pictures and samples for sounds, comparable
// only roughly, which is enough to order them.
std::vector<Job> Generator::makeJobs() {
    std::vector<Job> jobs;
    for (size_t i = 0; i < _manifest.packs.size(); ++i) {
        const PackEntry& pack = _manifest.packs[i];
        const AtlasLayout& layout = _layouts[i];
        double cost = static_cast<double>(layout.width) * layout.height;
        jobs.push_back({cost, [this, &pack, &layout] { writePack(pack, layout); }});
    }
    for (const PictureEntry& file : _manifest.files)
        jobs.push_back({static_cast<double>(file.width) * file.height, [this, &file] { writeFile(file); }});
    for (const SoundEntry& sound : _manifest.sounds)
        jobs.push_back({sound.seconds * kSoundRate, [this, &sound] { writeSound(sound); }});
    // Copying a font is cheap; cost 0 puts these jobs last.
    for (const FontEntry& font : _manifest.fonts)
        jobs.push_back({0.0, [this, &font] { writeFont(font); }});
    return jobs;
}

bool Generator::savePng(SDL_Surface* surface, const fs::path& path) {
    if (IMG_SavePNG(surface, path.c_str()) == 0) return true;
    fail("cannot write " + path.string() + ": " + IMG_GetError());
    return false;
}

// Image and plist come from the same layout, where rects[i] is the place of frames[i]. When the
// image cannot be saved, the plist is not written either.
void Generator::writePack(const PackEntry& pack, const AtlasLayout& layout) {
    SurfacePtr page = newPicture(layout.width, layout.height);
    if (!page)
        return fail(at(pack.line) + "cannot make the page of pack \"" + pack.name + "\": " + SDL_GetError());
    for (size_t i = 0; i < pack.frames.size(); ++i) {
        const AtlasRect& place = layout.rects[i];
        _renderer.draw(page.get(), SDL_Rect{place.x, place.y, place.width, place.height}, pack.frames[i]);
    }
    fs::path folder = _options.outputDir / "tpack";
    if (!savePng(page.get(), folder / (pack.name + ".png"))) return;
    fs::path plistPath = folder / (pack.name + ".plist");
    std::ofstream plist(plistPath, std::ios::binary | std::ios::trunc);
    plist << atlasPlist(pack.name + ".png", layout, pack.frames);
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in the test below.
    plist.close();
    if (!plist) fail("cannot write " + plistPath.string());
}

void Generator::writeFile(const PictureEntry& file) {
    SurfacePtr picture = newPicture(file.width, file.height);
    if (!picture)
        return fail(at(file.line) + "cannot make the picture \"" + file.name + "\": " + SDL_GetError());
    _renderer.draw(picture.get(), SDL_Rect{0, 0, file.width, file.height}, file);
    // PNG content whatever the extension: the engine's loader goes by the content.
    savePng(picture.get(), _options.outputDir / file.name);
}

void Generator::writeSound(const SoundEntry& sound) {
    if (sound.kind == SoundKind::Voice) return writeVoice(sound);
    std::vector<float> samples = sound.kind == SoundKind::Music ? synthesiseMusic(sound.name, sound.seconds)
                                                                : synthesiseEffect(sound.name, sound.seconds);
    std::string error;
    // The line number is a stream serial that is unique in the manifest and the same in every run.
    if (!writeOgg(_options.outputDir / (sound.name + ".ogg"), samples, sound.line, error))
        fail(at(sound.line) + error);
}

// Three outcomes: a spoken line is written as it is, a missing speech program gives silence, and
// any other result is an error for this voice.
void Generator::writeVoice(const SoundEntry& voice) {
    fs::path path = _options.outputDir / (voice.name + ".ogg");
    // A 3 second slot leaves 2.8 seconds for speech. A slot of 0.2 seconds or less leaves nothing,
    // so it counts as too long without starting the speech program.
    double longest = voice.seconds - kVoiceMargin;
    std::vector<float> samples;
    std::string error;
    SpeechResult spoken = longest > 0
                              ? speakToFit(_options.speechProgram, voice.text, longest, samples, error)
                              : SpeechResult::TooLong;
    if (spoken == SpeechResult::Spoken) {
        if (!writeOgg(path, samples, voice.line, error)) fail(at(voice.line) + error);
        return;
    }
    if (spoken != SpeechResult::Missing)
        return fail(at(voice.line) + "voice \"" + voice.name + "\": " + error);
    // Voices may run on several threads; the flag lets the first one print the note and keeps the
    // others quiet.
    std::call_once(_speechMissingNote, [&] {
        std::cout << "assetgen: " << error << "; narration voices are silent placeholders\n";
    });
    // A 3 second slot gets 2.5 seconds of silence. For a 0.4 second slot the subtraction gives
    // -0.1, so the floor of 0.1 applies; it still fits, since slots of 0.2 seconds or less never
    // get here.
    double seconds = std::max(0.1, voice.seconds - kSilentVoiceShortfall);
    if (!writeSilentOgg(path, seconds, voice.line, error)) fail(at(voice.line) + error);
}

void Generator::writeFont(const FontEntry& font) {
    std::error_code error;
    // Without overwrite_existing, the copy left by an earlier run would make this one fail.
    fs::copy_file(_options.fontDir / font.source, _options.outputDir / font.name,
                  fs::copy_options::overwrite_existing, error);
    if (error) fail(at(font.line) + "cannot copy the font to " + font.name + ": " + error.message());
}

// Runs after the jobs have succeeded. If a/b/old.png was the last file under a, then a/b goes,
// then a, and the climb ends at the output folder.
void Generator::removeStaleFiles(const std::vector<std::string>& previous) {
    for (const std::string& name : previous) {
        // The stamp is only trusted for paths this program could have written.
        if (!isSafeRelativePath(name) || _outputs.count(name) != 0) continue;
        fs::path path = _options.outputDir / name;
        std::error_code error;
        // symlink_status() does not follow links, so a link or a folder now standing at a listed
        // path is left alone.
        if (!fs::is_regular_file(fs::symlink_status(path, error))) continue;
        fs::remove(path, error);
        // Drop folders that only held stale files; remove() leaves non-empty ones alone.
        for (fs::path folder = path.parent_path(); folder != _options.outputDir && !folder.empty();
             folder = folder.parent_path())
            if (!fs::remove(folder, error)) break;
    }
}

// The last step of a run, so a stamp stands for a complete set of files. The set is sorted, so the
// same outputs are listed in the same order each time.
bool Generator::writeStamp() {
    fs::path path = _options.outputDir / kStampName;
    std::ofstream stamp(path, std::ios::binary | std::ios::trunc);
    stamp << "# Written by assetgen from " << _manifest.path << "; files of the last run, one a line.\n";
    for (const std::string& output : _outputs)
        stamp << output << "\n";
    stamp.close();
    if (stamp) return true;
    fail("cannot write " + path.string());
    return false;
}

} // namespace assetgen
