#pragma once

#include "base/Ref.h"
#include "scene/Sprite.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Downloader;
} // namespace engine

// The client of our cross-promotion service: fetches this app's list of ad units, caches each unit's
// picture under "internal/", and counts views and clicks with the service. Main thread only.
class LumoCrossAds {
  public:
    struct AdsStruct {
        int id = 0;
        std::string name;
        std::string imageUrl;
    };

    static void initWithPackageName(const std::string& packageName);
    // The unit's picture is cached: the file is there and is a picture to show. One that is not is dropped.
    static bool isLoaded(const std::string& name);
    // The cached picture as a new sprite (an empty one when none is loaded); counts one view.
    static engine::RefPtr<engine::Sprite> getSprite(const std::string& name);
    // Opens the unit's click address at the service, which counts the click.
    static void open(const std::string& name);
    // The id of the last unit of that name; 0 when none.
    static int getAdIdByName(const std::string& name);
    static void registerImpression(const std::string& name);

    // The client's own steps
    static void downloadAds();
    static void retryDownload();
    static void parseAds();
    static void downloadImage(const std::string& name, const std::string& address);
    static int getIdleDownloader();
    // Ticks `tick` on the main thread at once and then every `milliseconds`, until the engine ends.
    static void downloadFailScheduler(std::function<void()> tick, int milliseconds);

    // The units of a list text, read without touching any state; empty when it is no record with "ads".
    static std::optional<std::vector<AdsStruct>> readAdList(const std::string& text);

    // Where a unit's picture is cached (absolute path).
    static std::string imagePath(const std::string& name);
    // A unit name from the service becomes part of a file name: only plain names pass.
    static bool isSafeUnitName(const std::string& name);
    // Back to the state the library loads with; stops the retry tick and abandons transfers. For tests.
    static void resetState();

    static constexpr int POOL_SIZE = 25;

    // The state, read on the main thread only. Public so that tests can watch it.
    static std::vector<AdsStruct> adsVector;
    static std::array<std::unique_ptr<engine::Downloader>, POOL_SIZE> _downloader;
    static std::array<bool, POOL_SIZE> _isDownloading;
    static std::string _jsonData;
    static std::string _requestURL;
    static std::string _platform;
    static std::string _packageName;
    static bool _isFailedDownload;

  private:
    static int startSlot();
    static std::string baseUrl();
};
