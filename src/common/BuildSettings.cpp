#include "common/BuildSettings.h"

#include "BuildSettingsDefaults.h"

#include <array>

namespace BuildSettings {
namespace {
struct Entry {
    Key key;
    const char* name;
    const char* builtIn;
};

constexpr Entry entries[] = {
    {Key::CrossPromotionUrl, "crossPromotionUrl", PUPILAND_CROSS_PROMOTION_URL},
    {Key::NativeAdUrl, "nativeAdUrl", PUPILAND_NATIVE_AD_URL},
    {Key::GeolocationUrl, "geolocationUrl", PUPILAND_GEOLOCATION_URL},
    {Key::MoreAppsUrl, "moreAppsUrl", PUPILAND_MORE_APPS_URL},
    {Key::WebStoreUrl, "webStoreUrl", PUPILAND_WEB_STORE_URL},
    {Key::AppStoreUrl, "appStoreUrl", PUPILAND_APP_STORE_URL},
    {Key::SocialPageUrl, "socialPageUrl", PUPILAND_SOCIAL_PAGE_URL},
    {Key::StickerShopUrl, "stickerShopUrl", PUPILAND_STICKER_SHOP_URL},
    {Key::NativeAdPlacementId, "nativeAdPlacementId", PUPILAND_NATIVE_AD_PLACEMENT_ID},
    {Key::SiblingTitle, "siblingTitle", PUPILAND_SIBLING_TITLE},
    {Key::SiblingDescription, "siblingDescription", PUPILAND_SIBLING_DESCRIPTION},
    {Key::PackageName, "packageName", PUPILAND_PACKAGE_NAME},
};
constexpr size_t COUNT = std::size(entries);

std::array<std::string, COUNT>& values() {
    static std::array<std::string, COUNT> current = [] {
        std::array<std::string, COUNT> v;
        for (size_t i = 0; i < COUNT; ++i) v[i] = entries[i].builtIn;
        return v;
    }();
    return current;
}
} // namespace

const std::string& get(Key key) { return values()[static_cast<size_t>(key)]; }

void set(Key key, const std::string& value) { values()[static_cast<size_t>(key)] = value; }

bool setByName(const std::string& name, const std::string& value) {
    for (const Entry& e : entries)
        if (name == e.name) {
            set(e.key, value);
            return true;
        }
    return false;
}

const char* nameOf(Key key) { return entries[static_cast<size_t>(key)].name; }

void reset() {
    for (size_t i = 0; i < COUNT; ++i) values()[i] = entries[i].builtIn;
}

} // namespace BuildSettings
