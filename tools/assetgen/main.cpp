// assetgen: builds the placeholder asset folder (texture packs, pictures, sounds, spoken narration, fonts)
// from the asset manifest. Exit code 0 on success, 1 on any bad manifest line or failed write.

#include "Generator.h"
#include "ManifestParser.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: assetgen MANIFEST OUTPUT_DIR [--font-dir DIR] [--jobs N] [--speech PROGRAM]\n";
constexpr const char* kDefaultFontDir = "/usr/share/fonts";

// The initial values are the defaults for options that are not given.
struct CommandLine {
    std::string manifest;
    std::filesystem::path outputDir;
    std::filesystem::path fontDir = kDefaultFontDir;
    // hardware_concurrency may return 0 when the number is unknown, and there must be at least one
    // job.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::string speechProgram = "espeak-ng";
};

// Options and the two paths may come in any order. On false the line may be partly filled, so the
// caller must not use it.
bool parseCommandLine(int argc, char** argv, CommandLine& line) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option in last place has no value, so it fails this test and is refused by the branch
        // for unknown options.
        if ((arg == "--font-dir" || arg == "--jobs" || arg == "--speech") && i + 1 < argc) {
            std::string value = argv[++i];
            if (arg == "--font-dir") {
                line.fontDir = value;
            } else if (arg == "--speech") {
                line.speechProgram = value;
            } else {
                char* end = nullptr;
                unsigned long jobs = std::strtoul(value.c_str(), &end, 10);
                // Text such as 8x leaves end on the x and is refused. Empty text and words convert
                // to 0, which is refused as well.
                if (*end != '\0' || jobs == 0 || jobs > 256) return false;
                line.jobs = static_cast<unsigned>(jobs);
            }
        } else if (arg.starts_with("--")) {
            return false;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) return false;
    line.manifest = positional[0];
    // Without a trailing separator, so that walking up from an output file stops at this folder.
    line.outputDir = std::filesystem::path(positional[1]).lexically_normal();
    // A normalised path such as out/ has no file name, and its parent path is plain out.
    if (!line.outputDir.has_filename() && line.outputDir.has_parent_path())
        line.outputDir = line.outputDir.parent_path();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Taken before anything else, so the reported time includes reading the manifest. The steady
    // clock is not moved by changes to the system time.
    auto start = std::chrono::steady_clock::now();
    CommandLine line;
    if (!parseCommandLine(argc, argv, line)) {
        std::cerr << kUsage;
        return 1;
    }
    std::ifstream input(line.manifest);
    if (!input) {
        std::cerr << "assetgen: cannot read the manifest " << line.manifest << "\n";
        return 1;
    }
    assetgen::ParseResult parsed = assetgen::parseManifest(input, line.manifest);
    // Every parse error is printed before giving up, so several bad lines can be corrected in one
    // go. No output is started from a manifest with errors.
    if (!parsed.errors.empty()) {
        for (const std::string& error : parsed.errors)
            std::cerr << error << "\n";
        std::cerr << "assetgen: " << parsed.errors.size() << " bad manifest line(s), nothing generated\n";
        return 1;
    }

    // A speech program that ends early must not end the generator with it.
    std::signal(SIGPIPE, SIG_IGN);
    // Loads libpng's side of SDL_image once, before worker threads save pictures.
    IMG_Init(IMG_INIT_PNG);
    bool ok = false;
    {
        // The inner scope destroys the generator before IMG_Quit runs, so nothing it owns outlives
        // SDL_image's setup. Only the result leaves the scope.
        assetgen::Generator generator(parsed.manifest,
                                      {line.outputDir, line.fontDir, line.jobs, line.speechProgram});
        ok = generator.run();
    }
    IMG_Quit();
    if (!ok) {
        std::cerr << "assetgen: generation failed\n";
        return 1;
    }

    // The counts come from the manifest and not from the files written, which is why the summary
    // is printed only after a successful run. It goes to standard output, while errors go to
    // standard error.
    const assetgen::Manifest& manifest = parsed.manifest;
    size_t frames = 0;
    for (const assetgen::PackEntry& pack : manifest.packs)
        frames += pack.frames.size();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "assetgen: %zu packs (%zu frames), %zu files, %zu sounds, %zu fonts in %.3f s on %u threads\n",
        manifest.packs.size(), frames, manifest.files.size(), manifest.sounds.size(), manifest.fonts.size(),
        seconds, line.jobs);
    return 0;
}
