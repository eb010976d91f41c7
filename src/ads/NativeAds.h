#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "scene/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Downloader;
class Layer;
class MenuItemSprite;
} // namespace engine

// The native-ad client: one ad at a time from the ad network, with a sibling app of ours as the offline
// entry whenever no online ad is complete. A one-second tick drives the loading; all state lives on the main
// thread. The ribbon that shows the ad is built by createTextAds (NativeAdsRibbon.cpp).
class NativeAds {
  public:
    // Start-up
    static void initWithAdspotID(const std::string& placementId);
    static void setOfflineData(const std::string& title, const std::string& text,
                               const std::string& packageName, const std::string& iconPath);

    // What the ribbon shows, asked in this order: name, icon, title.
    static std::string getAdvertiserName();
    static engine::RefPtr<engine::Sprite> getAdvertiserIcon();
    static std::string getTitle();
    static std::string getUrl();
    static void registerImpression();
    // Starts a load unless one is under way.
    static void downloadAds();

    // The ribbon along the bottom of a screen
    static void createTextAds(engine::Layer* layer, const engine::Vec2& position, const char* fontFile,
                              float fontSize, const engine::Color3B& textColour,
                              const engine::Color3B& ribbonColour, int z);
    static void removeAds();
    static engine::RefPtr<engine::MenuItemSprite>
    createButton(const engine::Color3B& colour, const engine::RefPtr<engine::Sprite>& normal,
                 const engine::RefPtr<engine::Sprite>& selected);
    static void TextAdsClickCallback(engine::Ref* sender);
    // Icon-only variant; nothing in the app shows it.
    static void createIconAds(engine::Layer* layer, const engine::Vec2& position, int z);
    // The pressed tint of a ribbon colour.
    static engine::Color3B pressedColour(const engine::Color3B& colour);

    // Nothing in the app calls these.
    static void setTimerEnabled(bool enabled, int refreshSeconds);
    static bool isOfflineMode();
    static bool isIndonesia();

    // The client's own steps
    static void timer();
    static void reset();
    static void downloadParseSuccess();
    static void downloadParseFailed();
    static void downloadIcon();
    static void downloadLocation();
    // Ticks `tick` on the main thread at once and then every `milliseconds`, until the engine ends.
    static void adsScheduler(std::function<void()> tick, int milliseconds);
    static void setRefreshRate(int seconds);

    // The answers of the two services, read without touching any state.
    struct AdRecord {
        std::string iconUrl, impUrl, clickUrl, title, advertiserName;
        // "imp_url. title. " for the keys that element 0 lacks (or holds as something other than text).
        std::string missingKeys;
    };
    // Empty when the text is no record with a non-empty "items" list.
    static std::optional<AdRecord> readAdRecord(const std::string& text);
    // The location to keep: the country, the whole text when it names none, empty when it does not parse.
    static std::string readLocation(const std::string& text);

    // The blocking text fetch runs through this (GlobalVar::jniGetStringFromURL unless a test replaces it);
    // an empty function puts the default back.
    using TextFetcher = std::function<std::string(const std::string& url)>;
    using InternetCheck = std::function<bool()>;
    static void setTextFetcher(TextFetcher fetcher);
    static void setInternetCheck(InternetCheck check);
    // Back to the state the library loads with; stops the tick and abandons transfers. For tests.
    static void resetState();

    // The ribbon button last built; clears itself when its screen goes.
    static engine::WeakPtr<engine::MenuItemSprite> ribbonPointer;

    // What tests watch of the state machine, as it stands.
    struct State {
        int timer, refreshTime, refreshCounter;
        bool offlineMode, nativeLoaded, onProgress, adsReady, hasRegistered, isShowingOnlineAds;
        std::string nativeURL, jsonData, parsedIconUrl, parsedImpUrl, parsedUrl, parsedTitle,
            parsedAdvertiserName, activeURL, offlineText, location;
    };
    static State state();
    // For tests: an online ad in place as a finished load leaves it, and single steps of the machine.
    static void setLoadedAd(const AdRecord& ad);
    static void setTimer(int seconds);
    static void setLoadUnderWay(bool underWay);
    static void setAdsReady(bool ready);
    static void setOfflineMode(bool offline);
    static void setLocation(const std::string& location);

  private:
    // The state, on the main thread only.
    static int _timer;
    static int _refreshTime;
    static int _refreshCounter;
    static bool _offlineMode;
    static bool _timerEnabled;
    static bool _nativeLoaded;
    static bool _onProgress;
    static bool _adsReady;
    static bool _hasRegistered;
    static bool _isShowingOnlineAds;
    static std::string _nativeURL;
    static std::string _jsonData;
    static std::string _parsedIconUrl;
    static std::string _parsedImpUrl;
    static std::string _parsedUrl;
    static std::string _parsedTitle;
    static std::string _parsedAdvertiserName;
    static std::string _activeURL;
    static std::string _offlineTitle;
    static std::string _offlineText;
    static std::string _offlinePackage;
    static std::string _offlineIconPath;
    static std::string _location;
    static std::unique_ptr<engine::Downloader> _downloader;

    static void onAdFileDownloaded();
    static void iconFailed();
    static void fetchTextThen(std::function<void(std::string)> done);
    static void registerImpressionOnce();
    static bool mayShowAd();
};
