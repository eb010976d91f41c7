/*
 * Fetches the list of cross-promotion ads for one package, stores the units' pictures in a cache
 * folder, and later hands out sprites and reports views and clicks. initWithPackageName comes
 * first, since it sets the address and package name the rest builds on. From there the finished
 * list download leads to parseAds, which fills adsVector and starts the picture downloads, while a
 * ticker repeats a list download that failed. All state is static, and list and pictures share one
 * pool of downloaders with a busy flag per slot. resetState clears it all.
 */
#include "ads/LumoCrossAds.h"

#include "ads/AdText.h"

#include "base/Log.h"
#include "common/BuildSettings.h"
#include "platform/Application.h"
#include "platform/Downloader.h"
#include "platform/FileUtils.h"
#include "platform/HttpClient.h"
#include "platform/JsonReader.h"
#include "platform/WorkerThreads.h"
#include "scene/OutsidePicture.h"
#include "scene/Sprite.h"

#include <rapidjson/document.h>

#include <cstdio>

std::vector<LumoCrossAds::AdsStruct> LumoCrossAds::adsVector;
std::array<std::unique_ptr<engine::Downloader>, LumoCrossAds::POOL_SIZE> LumoCrossAds::_downloader;
std::array<bool, LumoCrossAds::POOL_SIZE> LumoCrossAds::_isDownloading{};
std::string LumoCrossAds::_jsonData;
std::string LumoCrossAds::_requestURL;
std::string LumoCrossAds::_platform;
std::string LumoCrossAds::_packageName;
bool LumoCrossAds::_isFailedDownload = false;

namespace {
constexpr const char* TAG = "LumoCrossAds";
// Kept so that a later start can stop the ticker before it; 0 stands for none.
engine::WorkerThreads::TickerId ticker = 0;

std::string cacheFolder() {
    return engine::FileUtils::getInstance()->getWritablePath() + "internal/";
}

// A member of the wrong type is logged and left at the record's default. The whole text, a NUL in it too:
// "icon_ads1\u0000x" must not pass for "icon_ads1".
std::optional<std::string> stringMember(const rapidjson::Value& unit, const char* key) {
    // An absent member gives no value too, but without a log line.
    if (!unit.HasMember(key)) return std::nullopt;
    const rapidjson::Value& value = unit[key];
    if (!value.IsString()) {
        engine::log::printf(engine::LogPriority::Info, TAG, "ad unit member %s is not a text", key);
        return std::nullopt;
    }
    return std::string(value.GetString(), value.GetStringLength());
}

// Kind "ads_view", id 7 and package "a.b" give "/cross/v2/ads_view/7/a.b/android".
std::string servicePath(const char* kind, int id, const std::string& packageName) {
    return "/cross/v2/" + std::string(kind) + "/" + std::to_string(id) + "/" + packageName + "/android";
}
} // namespace

std::string LumoCrossAds::baseUrl() {
    return BuildSettings::get(BuildSettings::Key::CrossPromotionUrl);
}

void LumoCrossAds::initWithPackageName(const std::string& packageName) {
    BuildSettings::applyTransferLimits();
    _packageName = packageName;
    _platform = "android";
    _requestURL = baseUrl() + "/cross/v2/ads_request/" + _packageName + "/" + _platform;
    // The ticker, set to 25 seconds, runs on after a success too; retryDownload then returns at
    // once, as no failure is noted.
    downloadFailScheduler(&LumoCrossAds::retryDownload, 25000);
    downloadAds();
}

void LumoCrossAds::downloadFailScheduler(std::function<void()> tick, int milliseconds) {
    auto& threads = engine::WorkerThreads::instance();
    // Without this a second initialisation would leave two tickers running.
    threads.stopTicker(ticker);
    ticker = threads.startTicker(std::move(tick), milliseconds);
}

// With every slot busy the answer is 0 as well, so startSlot then gives up the transfer in slot 0
// for the new one.
int LumoCrossAds::getIdleDownloader() {
    for (int i = 0; i < POOL_SIZE; ++i)
        if (!_isDownloading[i]) return i;
    return 0;
}

int LumoCrossAds::startSlot() {
    int slot = getIdleDownloader();
    // Replacing the slot's downloader abandons whatever it still had running.
    _downloader[slot] = std::make_unique<engine::Downloader>();
    // Stays set until one of the transfer's callbacks, or resetState, clears it.
    _isDownloading[slot] = true;
    return slot;
}

void LumoCrossAds::downloadAds() {
    engine::FileUtils::getInstance()->createDirectory(cacheFolder());
    int slot = startSlot();
    _downloader[slot]->createDownloadFileTask(
        _requestURL, cacheFolder() + "LUMAds.json", "LUMAds.json",
        [slot](const engine::DownloadTask& task) {
            _isDownloading[slot] = false;
            _jsonData = engine::FileUtils::getInstance()->getStringFromFile(task.storagePath);
            parseAds();
        },
        [slot](const engine::DownloadTask&, const std::string&) {
            _isDownloading[slot] = false;
            // Only noted here; the next tick starts the new attempt. Failed pictures do not set
            // this flag, so they are not retried by the ticker.
            _isFailedDownload = true;
        },
        engine::DownloadLimit::WholeTransfer);
}

void LumoCrossAds::retryDownload() {
    if (!_isFailedDownload) return;
    // Cleared before the new attempt, so that its own failure can set the flag again.
    _isFailedDownload = false;
    downloadAds();
}

// No value means the text as a whole cannot be used; an empty "ads" list is a valid, empty result.
// Faults inside the list cost only the unit or member concerned:
// {"ads":[5,{"id_unit":7,"name_unit":"a"}]} gives one record with id 7, name "a" and the default
// picture address.
std::optional<std::vector<LumoCrossAds::AdsStruct>> LumoCrossAds::readAdList(const std::string& text) {
    rapidjson::Document document;
    if (std::string error = engine::readJson(document, text); !error.empty()) {
        engine::log::printf(engine::LogPriority::Info, TAG, "ad list is not JSON: %s", error.c_str());
        return std::nullopt;
    }
    if (!document.IsObject() || !document.HasMember("ads")) {
        engine::log::write(engine::LogPriority::Info, TAG, "ad list is not a record with ads");
        return std::nullopt;
    }
    const rapidjson::Value& ads = document["ads"];
    if (!ads.IsArray()) {
        engine::log::write(engine::LogPriority::Info, TAG, "ad list member ads is not a list");
        return std::nullopt;
    }
    std::vector<AdsStruct> units;
    for (const rapidjson::Value& unit : ads.GetArray()) {
        if (!unit.IsObject()) {
            engine::log::write(engine::LogPriority::Info, TAG, "ad unit is not a record");
            continue;
        }
        AdsStruct& record = units.emplace_back();
        if (unit.HasMember("id_unit")) {
            // Takes only whole numbers that fit an int: 7.0, "7" and 3000000000 are logged and
            // leave the default id.
            if (unit["id_unit"].IsInt())
                record.id = unit["id_unit"].GetInt();
            else
                engine::log::write(engine::LogPriority::Info, TAG,
                                   "ad unit member id_unit is not a whole number");
        }
        if (auto name = stringMember(unit, "name_unit")) record.name = std::move(*name);
        if (auto image = stringMember(unit, "url_image")) record.imageUrl = std::move(*image);
    }
    return units;
}

// Units are added behind those already in adsVector, which is not emptied here. A text that cannot
// be read leaves it as it was.
void LumoCrossAds::parseAds() {
    auto units = readAdList(_jsonData);
    if (!units) return;
    for (const AdsStruct& unit : *units) {
        // A unit without a picture address is still recorded, so that its id is found for views
        // and clicks.
        if (!unit.imageUrl.empty()) downloadImage(unit.name, unit.imageUrl);
        adsVector.push_back(unit);
    }
}

// Unit names come from the service and become part of a path. A slash is refused, so a name cannot
// lead out of the cache folder.
bool LumoCrossAds::isSafeUnitName(const std::string& name) {
    return AdText::isPlainName(name);
}

// "icon_ads1" becomes "unit_icon_ads1_ads.png" in the cache folder. downloadImage builds the same
// name itself, so the two must change together or isLoaded will not find the pictures.
std::string LumoCrossAds::imagePath(const std::string& name) {
    return cacheFolder() + "unit_" + name + "_ads.png";
}

void LumoCrossAds::downloadImage(const std::string& name, const std::string& address) {
    if (!isSafeUnitName(name)) {
        // The refused name may hold line breaks or control bytes, hence printable.
        engine::log::printf(engine::LogPriority::Warn, TAG,
                            "unit name \"%s\" cannot name a file; not downloaded",
                            AdText::printable(name).c_str());
        return;
    }
    engine::FileUtils::getInstance()->createDirectory(cacheFolder());
    int slot = startSlot();
    std::string file = "unit_" + name + "_ads.png";
    // A picture that fails, or is no picture to show, leaves the one cached before.
    engine::OutsidePicture::download(
        *_downloader[slot], address, cacheFolder() + file, file,
        [slot](const engine::DownloadTask&) { _isDownloading[slot] = false; },
        [slot](const engine::DownloadTask&, const std::string&) { _isDownloading[slot] = false; });
}

bool LumoCrossAds::isLoaded(const std::string& name) {
    // The name is tested before a path is made of it; getSprite relies on this and gives a refused
    // name the plain sprite.
    if (!isSafeUnitName(name)) return false;
    return engine::OutsidePicture::isCached(imagePath(name), TAG);
}

engine::RefPtr<engine::Sprite> LumoCrossAds::getSprite(const std::string& name) {
    engine::RefPtr<engine::Sprite> sprite;
    // A picture downloaded again is the texture cache's new picture for the path from its arrival on.
    if (isLoaded(name)) sprite = engine::OutsidePicture::sprite(imagePath(name));
    // Reached when no picture is cached or the cached one gives no sprite.
    if (!sprite) sprite = engine::Sprite::create();
    // Each call reports a view, also when the plain sprite is returned.
    registerImpression(name);
    return sprite;
}

// The search runs to the end, so the last record of a name wins: ids 3 and 9 under one name give
// 9. An unknown name gives 0, and that 0 goes into the view and click addresses.
int LumoCrossAds::getAdIdByName(const std::string& name) {
    int id = 0;
    for (const AdsStruct& record : adsVector)
        if (record.name == name) id = record.id;
    return id;
}

// Nothing here waits for the answer or looks at it.
void LumoCrossAds::registerImpression(const std::string& name) {
    engine::HttpClient::getInstance()->get(baseUrl() +
                                           servicePath("ads_view", getAdIdByName(name), _packageName));
}

// The click is reported by opening the service's own address for it, not one from the ad list.
void LumoCrossAds::open(const std::string& name) {
    std::string url = baseUrl() + servicePath("ads_click", getAdIdByName(name), _packageName);
    if (auto* app = engine::Application::getInstance())
        app->openURL(url);
    else
        engine::log::printf(engine::LogPriority::Warn, TAG, "no application to open %s", url.c_str());
}

void LumoCrossAds::resetState() {
    // Stopped first, so that no later tick works with the cleared address.
    engine::WorkerThreads::instance().stopTicker(ticker);
    ticker = 0;
    adsVector.clear();
    for (auto& downloader : _downloader)
        downloader.reset();
    // The downloaders are gone by now, so no slot has a transfer left to wait for.
    _isDownloading.fill(false);
    _jsonData.clear();
    _requestURL.clear();
    _platform.clear();
    _packageName.clear();
    _isFailedDownload = false;
}
