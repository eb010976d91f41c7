#pragma once

#include "AtlasLayout.h"
#include "JobPool.h"
#include "Manifest.h"
#include "PictureRenderer.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr const char* kStampName = ".generated";

struct GeneratorOptions {
    std::filesystem::path outputDir;
    std::filesystem::path fontDir; // Debian's font folder; font sources are paths inside it
    unsigned threads = 1;
    std::string speechProgram = "espeak-ng"; // speaks the narration; silence where it is missing
};

// Turns a parsed manifest into the placeholder asset folder. The stamp lists every file written, so the
// next run can remove files whose entries are gone without touching anything it did not write.
class Generator {
  public:
    Generator(const Manifest& manifest, GeneratorOptions options);

    // Prints every problem to standard error; false when anything failed (then no stamp is written).
    bool run();

  private:
    bool plan();
    std::vector<Job> makeJobs();
    bool prepareFolders();
    void writePack(const PackEntry& pack, const AtlasLayout& layout);
    void writeFile(const PictureEntry& file);
    void writeSound(const SoundEntry& sound);
    void writeVoice(const SoundEntry& voice);
    void writeFont(const FontEntry& font);
    bool savePng(SDL_Surface* surface, const std::filesystem::path& path);
    void removeStaleFiles(const std::vector<std::string>& previous);
    bool writeStamp();
    void fail(const std::string& message);
    std::string at(int line) const;

    const Manifest& _manifest;
    GeneratorOptions _options;
    std::vector<AtlasLayout> _layouts; // one per pack
    std::set<std::string> _outputs;    // relative paths this run writes
    PictureRenderer _renderer;
    std::mutex _errorMutex;
    std::vector<std::string> _errors;
    std::once_flag _speechMissingNote;
};

} // namespace assetgen
