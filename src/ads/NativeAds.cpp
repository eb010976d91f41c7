/*
 * Loads one native ad at a time, refreshes it on a ticking timer, and answers the getters with
 * either that ad or an offline entry set by the app. An online load runs in steps, each started by
 * the one before: the answer as text, the same address as a file, the parsed record, then the
 * icon, whose arrival brings the ad into view. _onProgress is up for the whole of that path, and a
 * failure lowers it too, so that the next load can start. initWithAdspotID has to come first, as
 * it sets the address and starts the timer.
 */
#include "ads/NativeAds.h"

#include "base/Log.h"
#include "bridge/LumoAnalytics.h"
#include "common/BuildSettings.h"
#include "common/GlobalVar.h"
#include "platform/Downloader.h"
#include "platform/FileUtils.h"
#include "platform/HttpClient.h"
#include "platform/WorkerThreads.h"
#include "scene/MenuItem.h"
#include "scene/OutsidePicture.h"
#include "scene/Sprite.h"

#include <cstdint>

engine::WeakPtr<engine::MenuItemSprite> NativeAds::ribbonPointer;
int NativeAds::_timer = 0;
int NativeAds::_refreshTime = 0;
// Starts at 2 because downloadIcon removes the file numbered two lower.
int NativeAds::_refreshCounter = 2;
bool NativeAds::_offlineMode = true;
bool NativeAds::_timerEnabled = true;
bool NativeAds::_nativeLoaded = false;
bool NativeAds::_onProgress = false;
// A load has ended, in success or failure: after a failure the offline entry is what is ready.
bool NativeAds::_adsReady = false;
bool NativeAds::_hasRegistered = false;
bool NativeAds::_isShowingOnlineAds = false;
std::string NativeAds::_nativeURL;
std::string NativeAds::_jsonData;
std::string NativeAds::_parsedIconUrl;
std::string NativeAds::_parsedImpUrl;
std::string NativeAds::_parsedUrl;
std::string NativeAds::_parsedTitle;
std::string NativeAds::_parsedAdvertiserName;
// The click address of the ad whose title was last handed out; a later load replaces _parsedUrl
// but not this.
std::string NativeAds::_activeURL;
std::string NativeAds::_offlineTitle;
std::string NativeAds::_offlineText;
std::string NativeAds::_offlinePackage;
std::string NativeAds::_offlineIconPath;
std::string NativeAds::_location;
std::unique_ptr<engine::Downloader> NativeAds::_downloader;

namespace {
constexpr const char* TAG = "NativeAds";

NativeAds::TextFetcher textFetcher;
NativeAds::InternetCheck internetCheck;
engine::WorkerThreads::TickerId ticker = 0;
// Raised whenever the client starts over, so that a fetch still running for an older start is dropped.
uint64_t epoch = 0;

std::string writablePath(const std::string& name) {
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

std::string iconFile(int number) {
    return "adicon" + std::to_string(number) + ".png";
}

} // namespace

// As a failed icon download: the offline entry is served and nothing is counted.
void NativeAds::iconFailed() {
    _timer = 0;
    _offlineMode = true;
    _adsReady = true;
    _onProgress = false;
    _hasRegistered = true;
}

void NativeAds::initWithAdspotID(const std::string& placementId) {
    BuildSettings::applyTransferLimits();
    setRefreshRate(60);
    adsScheduler(&NativeAds::timer, 1000);
    _nativeURL = BuildSettings::get(BuildSettings::Key::NativeAdUrl) + "/ad?adspot_id=" + placementId +
                 "&ad_type=5&audience_id_type=3&os=android&number=1";
    // Makes the downloader that downloadLocation uses, so it has to come first.
    reset();
    downloadLocation();
}

void NativeAds::setOfflineData(const std::string& title, const std::string& text,
                               const std::string& packageName, const std::string& iconPath) {
    _offlineTitle = title;
    _offlineText = text;
    _offlinePackage = packageName;
    _offlineIconPath = iconPath;
}

void NativeAds::setRefreshRate(int seconds) {
    // The timer counts up before it compares, so with 60 the refresh comes on the 61st tick.
    _refreshTime = seconds + 1;
}

void NativeAds::setTimerEnabled(bool enabled, int refreshSeconds) {
    _timerEnabled = enabled;
    // With the timer off, a limit of 0 makes mayShowAd depend on _adsReady alone.
    _refreshTime = enabled ? refreshSeconds + 1 : 0;
}

bool NativeAds::isOfflineMode() {
    return _offlineMode;
}

bool NativeAds::isIndonesia() {
    return GlobalVar::jniGetCountry() == "Indonesia" || _location == "Indonesia";
}

void NativeAds::adsScheduler(std::function<void()> tick, int milliseconds) {
    auto& threads = engine::WorkerThreads::instance();
    threads.stopTicker(ticker);
    ticker = threads.startTicker(std::move(tick), milliseconds);
}

void NativeAds::timer() {
    if (!_timerEnabled) return;
    engine::log::printf(engine::LogPriority::Debug, TAG, "refresh %d", _timer);
    if (_onProgress) engine::log::write(engine::LogPriority::Debug, TAG, "is on progress");
    ++_timer;
    // Starts the first load on the seventh tick, unless one is already running. A failure sets
    // _timer back to 0, so it is tried again seven ticks later, until an ad file has once come
    // down.
    if (_timer == 7 && !_nativeLoaded) downloadAds();
    // A load under way holds the refresh back while _timer runs on past the limit; hence >= and
    // not ==.
    if (_timer >= _refreshTime && !_onProgress) {
        _timer = 0;
        _adsReady = false;
        // downloadAds clears the parsed texts, so the getters must be on the offline entry before
        // it runs.
        _offlineMode = true;
        downloadAds();
    }
}

void NativeAds::reset() {
    _parsedIconUrl.clear();
    _parsedImpUrl.clear();
    _parsedUrl.clear();
    _parsedTitle.clear();
    _parsedAdvertiserName.clear();
    _downloader = std::make_unique<engine::Downloader>();
}

void NativeAds::fetchTextThen(std::function<void(std::string)> done) {
    TextFetcher fetch = textFetcher ? textFetcher : &GlobalVar::jniGetStringFromURL;
    uint64_t startedIn = epoch;
    // The Java fetch blocks until the page has come, so never inside a frame; the engine's end does not
    // wait for it.
    engine::WorkerThreads::instance().runBlockingCall(
        [fetch, url = _nativeURL, startedIn, done = std::move(done)]() -> std::function<void()> {
            // The fetch runs while this function object is being built, inside the blocking call;
            // only its body, which touches the ad state, runs afterwards and checks the epoch.
            return [text = fetch(url), startedIn, done] {
                if (startedIn == epoch) done(text);
            };
        });
}

void NativeAds::downloadAds() {
    // Must come before reset, which would replace the downloader of the running load.
    if (_onProgress) return;
    reset();
    _onProgress = true;
    auto startFileTask = [] {
        _downloader->createDownloadFileTask(
            _nativeURL, writablePath("ad.json"), "ad.json",
            [](const engine::DownloadTask&) { onAdFileDownloaded(); },
            [](const engine::DownloadTask&, const std::string&) { downloadParseFailed(); },
            engine::DownloadLimit::WholeTransfer);
    };
    bool online = internetCheck ? internetCheck() : GlobalVar::jniHasInternet();
    if (!online) {
        startFileTask();
        return;
    }
    fetchTextThen([startFileTask](std::string text) {
        _jsonData = std::move(text);
        startFileTask();
    });
}

void NativeAds::onAdFileDownloaded() {
    _nativeLoaded = true;
    std::string fileText = engine::FileUtils::getInstance()->getStringFromFile(writablePath("ad.json"));
    // The file wins when it has 15 bytes or more; otherwise the text fetched earlier is used if it
    // has as many. A 14-byte file with a 200-byte text goes on with the text; 14 and 14 fail.
    if (fileText.size() > 14) {
        _jsonData = fileText;
    } else if (_jsonData.size() < 15) {
        engine::log::printf(engine::LogPriority::Info, TAG, "ad answer too short (%zu bytes)",
                            fileText.size());
        downloadParseFailed();
        return;
    }
    // What the record lacks is found and reported by downloadParseSuccess.
    downloadParseSuccess();
}

void NativeAds::downloadParseSuccess() {
    std::optional<AdRecord> record = readAdRecord(_jsonData);
    if (!record) {
        downloadParseFailed();
        return;
    }
    _offlineMode = true;
    _parsedIconUrl = record->iconUrl;
    _parsedImpUrl = record->impUrl;
    _parsedUrl = record->clickUrl;
    _parsedTitle = record->title;
    _parsedAdvertiserName = record->advertiserName;
    if (!record->missingKeys.empty()) {
        downloadParseFailed();
        // At 15 characters this passes for a known location, so downloadIcon asks for none again,
        // and it does not match the name isIndonesia looks for.
        _location = "IGNORE_LOCATION";
        LumoAnalytics::logAction("PERINGATAN", ("Native_Key invalid : " + record->missingKeys).c_str());
        return;
    }
    _hasRegistered = false;
    downloadIcon();
    fetchTextThen([](std::string text) { _jsonData = std::move(text); });
}

void NativeAds::downloadParseFailed() {
    _parsedIconUrl.clear();
    _parsedImpUrl.clear();
    _parsedUrl.clear();
    _parsedTitle.clear();
    _parsedAdvertiserName.clear();
    _timer = 0;
    _offlineMode = true;
    _adsReady = true;
    _onProgress = false;
    _hasRegistered = true;
}

void NativeAds::downloadIcon() {
    // Each load gets a new file name, and the two before it are kept. From 2, adicon0.png is
    // removed and adicon3.png loaded; next adicon1.png goes and adicon4.png comes. When
    // adicon6.png is loaded, adicon3.png goes while 4 and 5 stay.
    int number = _refreshCounter;
    engine::OutsidePicture::remove(writablePath(iconFile(number - 2)));
    _refreshCounter = number + 1;
    std::string name = iconFile(_refreshCounter);
    engine::OutsidePicture::download(
        *_downloader, _parsedIconUrl, writablePath(name), name,
        [](const engine::DownloadTask&) {
            _timer = 0;
            _adsReady = true;
            _onProgress = false;
            _offlineMode = false;
            // Shorter than 3 characters means not known yet, so each icon that arrives gives the
            // lookup another try.
            if (_location.size() < 3) downloadLocation();
        },
        [](const engine::DownloadTask&, const std::string&) { iconFailed(); });
}

void NativeAds::downloadLocation() {
    std::string url = BuildSettings::get(BuildSettings::Key::GeolocationUrl) + "/json/";
    _downloader->createDownloadFileTask(
        url, writablePath("location.json"), "location.json",
        [](const engine::DownloadTask& task) {
            _location = readLocation(engine::FileUtils::getInstance()->getStringFromFile(task.storagePath));
        },
        nullptr, engine::DownloadLimit::WholeTransfer);
}

void NativeAds::registerImpression() {
    if (_offlineMode) return;
    engine::HttpClient::getInstance()->get(_parsedImpUrl);
}

void NativeAds::registerImpressionOnce() {
    // Three getters call this for one ad, so the flag makes them count one view together.
    if (_hasRegistered || _offlineMode) return;
    registerImpression();
    _hasRegistered = true;
}

std::string NativeAds::getUrl() {
    return _parsedUrl;
}

std::string NativeAds::getAdvertiserName() {
    if (_offlineMode) {
        _isShowingOnlineAds = false;
        return _offlineTitle;
    }
    _isShowingOnlineAds = true;
    registerImpressionOnce();
    return _parsedAdvertiserName;
}

std::string NativeAds::getTitle() {
    if (_offlineMode) {
        _isShowingOnlineAds = false;
        return _offlineText;
    }
    _isShowingOnlineAds = true;
    _activeURL = getUrl();
    registerImpressionOnce();
    return _parsedTitle;
}

engine::RefPtr<engine::Sprite> NativeAds::getAdvertiserIcon() {
    if (!_offlineMode) {
        std::string icon = writablePath(iconFile(_refreshCounter));
        engine::RefPtr<engine::Sprite> sprite;
        if (engine::OutsidePicture::isCached(icon, TAG)) sprite = engine::OutsidePicture::sprite(icon);
        if (sprite) {
            _isShowingOnlineAds = true;
            registerImpressionOnce();
            return sprite;
        }
        engine::log::printf(engine::LogPriority::Info, TAG,
                            "icon %s has gone or is no picture; showing the offline entry", icon.c_str());
        // Drops the whole ad, so that a title or name read from now on comes from the offline
        // entry, like this icon.
        downloadParseFailed();
    }
    _isShowingOnlineAds = false;
    return engine::Sprite::create(_offlineIconPath);
}

bool NativeAds::mayShowAd() {
    // Goes false when a load drags on: a refresh sets _timer to 0 and _adsReady to false, and with
    // a limit of 61 the 61st tick after that turns the answer if the load has not ended by then.
    return _timer < _refreshTime || _adsReady;
}

void NativeAds::setTextFetcher(TextFetcher fetcher) {
    textFetcher = std::move(fetcher);
}

void NativeAds::setInternetCheck(InternetCheck check) {
    internetCheck = std::move(check);
}

void NativeAds::resetState() {
    engine::WorkerThreads::instance().stopTicker(ticker);
    ticker = 0;
    // Counted up and never set back, since a reused number would let an old fetch's answer through
    // in fetchTextThen.
    ++epoch;
    _downloader.reset();
    ribbonPointer.reset();
    _timer = 0;
    _refreshTime = 0;
    _refreshCounter = 2;
    _offlineMode = true;
    _timerEnabled = true;
    _nativeLoaded = false;
    _onProgress = false;
    _adsReady = false;
    _hasRegistered = false;
    _isShowingOnlineAds = false;
    for (std::string* text : {&_nativeURL, &_jsonData, &_parsedIconUrl, &_parsedImpUrl, &_parsedUrl,
                              &_parsedTitle, &_parsedAdvertiserName, &_activeURL, &_offlineTitle,
                              &_offlineText, &_offlinePackage, &_offlineIconPath, &_location})
        text->clear();
    textFetcher = nullptr;
    internetCheck = nullptr;
}

NativeAds::State NativeAds::state() {
    return {.timer = _timer,
            .refreshTime = _refreshTime,
            .refreshCounter = _refreshCounter,
            .offlineMode = _offlineMode,
            .nativeLoaded = _nativeLoaded,
            .onProgress = _onProgress,
            .adsReady = _adsReady,
            .hasRegistered = _hasRegistered,
            .isShowingOnlineAds = _isShowingOnlineAds,
            .nativeURL = _nativeURL,
            .jsonData = _jsonData,
            .parsedIconUrl = _parsedIconUrl,
            .parsedImpUrl = _parsedImpUrl,
            .parsedUrl = _parsedUrl,
            .parsedTitle = _parsedTitle,
            .parsedAdvertiserName = _parsedAdvertiserName,
            .activeURL = _activeURL,
            .offlineText = _offlineText,
            .location = _location};
}

// Sets no icon file: getAdvertiserIcon looks for the one numbered _refreshCounter and turns to the
// offline entry when it is missing.
void NativeAds::setLoadedAd(const AdRecord& ad) {
    _offlineMode = false;
    _adsReady = true;
    _hasRegistered = false;
    _parsedAdvertiserName = ad.advertiserName;
    _parsedTitle = ad.title;
    _parsedUrl = ad.clickUrl;
    _parsedImpUrl = ad.impUrl;
}

// With a limit of 61, setting 60 makes the next tick refresh, unless a load is under way.
void NativeAds::setTimer(int seconds) {
    _timer = seconds;
}

void NativeAds::setLoadUnderWay(bool underWay) {
    _onProgress = underWay;
}

void NativeAds::setAdsReady(bool ready) {
    _adsReady = ready;
}

void NativeAds::setOfflineMode(bool offline) {
    _offlineMode = offline;
}

// "Indonesia" makes isIndonesia true whatever the device's country; a text under 3 characters
// brings a new lookup after the next icon.
void NativeAds::setLocation(const std::string& location) {
    _location = location;
}
