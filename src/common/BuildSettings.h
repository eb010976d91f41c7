#pragma once

#include <string>

// Values fixed when the library is built (CMake cache variables of the same name in upper case, e.g.
// PUPILAND_SOCIAL_PAGE_URL): service addresses, the ad placement identifier, the sibling app's texts.
// A host or a test may set them before launch, for example to point the services at a local server.
namespace BuildSettings {

enum class Key {
    CrossPromotionUrl, // the maker's cross-promotion service
    NativeAdUrl,       // the native-ad network
    GeolocationUrl,    // the IP geolocation service
    MoreAppsUrl,       // the maker's more-apps pages
    WebStoreUrl,       // the maker's web store
    WebStoreDomain,    // the web store's site: addresses holding it stay inside the store page
    AppStoreUrl,       // the app store's address; its page paths are the callers'
    SocialPageUrl,     // the maker's social page
    StickerShopUrl,    // the sticker shop page
    NativeAdPlacementId,
    SiblingTitle, // the sibling app of the offline native ad
    SiblingDescription,
    PackageName,      // what the desktop's Java part reports as the app's package
    ConnectTimeoutMs, // every outside transfer: time to connect, and time for the whole transfer
    TransferTimeoutMs,
};

const std::string& get(Key key);
void set(Key key, const std::string& value);
// By the name used on the host's command line ("socialPageUrl"); false for an unknown name.
bool setByName(const std::string& name, const std::string& value);
const char* nameOf(Key key);
// The whole number a key holds, or the fallback (with a log line) when it holds none.
long getNumber(Key key, long fallback);
// Hands the two time-outs to the engine's HTTP client and downloader; the ad clients call it when they start.
void applyTransferLimits();
// Back to the values the library was built with.
void reset();

} // namespace BuildSettings
