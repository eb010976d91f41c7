/*
 * Keeps the build's settings as text that can be changed while the program runs. A constant table
 * links each key to its public name and built-in value, and a separate array holds the current
 * values, so reset can always return to the table. Numbers are parsed from the text when they are
 * asked for, not when they are set.
 */
#include "common/BuildSettings.h"

#include "BuildSettingsDefaults.h"

#include "base/Log.h"
#include "platform/HttpClient.h"

#include <array>
#include <charconv>

namespace BuildSettings {
namespace {
struct Entry {
    Key key;
    const char* name;
    const char* builtIn;
};

// The rows must stand in the order of the Key enum, because get, set and nameOf use the key's
// value as an index. A row out of place would silently swap settings.
constexpr Entry entries[] = {
    {Key::CrossPromotionUrl, "crossPromotionUrl", PUPILAND_CROSS_PROMOTION_URL},
    {Key::NativeAdUrl, "nativeAdUrl", PUPILAND_NATIVE_AD_URL},
    {Key::GeolocationUrl, "geolocationUrl", PUPILAND_GEOLOCATION_URL},
    {Key::MoreAppsUrl, "moreAppsUrl", PUPILAND_MORE_APPS_URL},
    {Key::WebStoreUrl, "webStoreUrl", PUPILAND_WEB_STORE_URL},
    {Key::WebStoreDomain, "webStoreDomain", PUPILAND_WEB_STORE_DOMAIN},
    {Key::AppStoreUrl, "appStoreUrl", PUPILAND_APP_STORE_URL},
    {Key::SocialPageUrl, "socialPageUrl", PUPILAND_SOCIAL_PAGE_URL},
    {Key::StickerShopUrl, "stickerShopUrl", PUPILAND_STICKER_SHOP_URL},
    {Key::NativeAdPlacementId, "nativeAdPlacementId", PUPILAND_NATIVE_AD_PLACEMENT_ID},
    {Key::SiblingTitle, "siblingTitle", PUPILAND_SIBLING_TITLE},
    {Key::SiblingDescription, "siblingDescription", PUPILAND_SIBLING_DESCRIPTION},
    {Key::PackageName, "packageName", PUPILAND_PACKAGE_NAME},
    {Key::ConnectTimeoutMs, "connectTimeoutMs", PUPILAND_CONNECT_TIMEOUT_MS},
    {Key::TransferTimeoutMs, "transferTimeoutMs", PUPILAND_TRANSFER_TIMEOUT_MS},
};
constexpr size_t COUNT = std::size(entries);

std::array<std::string, COUNT>& values() {
    // Filled on first use, so code that runs during static initialisation can already read
    // settings.
    static std::array<std::string, COUNT> current = [] {
        std::array<std::string, COUNT> v;
        for (size_t i = 0; i < COUNT; ++i)
            v[i] = entries[i].builtIn;
        return v;
    }();
    return current;
}
} // namespace

const std::string& get(Key key) {
    // The reference is to the live entry: a later set or reset changes the text behind it. Copy it
    // to keep the old value.
    return values()[static_cast<size_t>(key)];
}

void set(Key key, const std::string& value) {
    values()[static_cast<size_t>(key)] = value;
}

bool setByName(const std::string& name, const std::string& value) {
    // The match is exact and case-sensitive; an unknown name changes nothing.
    for (const Entry& e : entries)
        if (name == e.name) {
            set(e.key, value);
            return true;
        }
    return false;
}

const char* nameOf(Key key) {
    return entries[static_cast<size_t>(key)].name;
}

long getNumber(Key key, long fallback) {
    const std::string& text = get(key);
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one positive number. "3000" passes; "3000ms" stops at the m, " 5"
    // fails on the space, "-5" parses but isn't positive, and a number too large for long reports
    // an error.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        engine::log::printf(engine::LogPriority::Warn, "settings",
                            "%s is \"%s\", not a positive number; using %ld", nameOf(key), text.c_str(),
                            fallback);
        return fallback;
    }
    return value;
}

void applyTransferLimits() {
    // Starts from the client's current limits, so any others it holds survive the update.
    engine::TransferLimits limits = engine::HttpClient::limits();
    limits.connectTimeoutMs = getNumber(Key::ConnectTimeoutMs, 3000);
    limits.totalTimeoutMs = getNumber(Key::TransferTimeoutMs, 8000);
    engine::HttpClient::setLimits(limits);
}

void reset() {
    for (size_t i = 0; i < COUNT; ++i)
        values()[i] = entries[i].builtIn;
}

} // namespace BuildSettings
