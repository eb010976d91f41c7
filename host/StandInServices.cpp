/*
 * Runs two HTTP servers on loopback ports, one for the promotion, ad, location and page routes and
 * one for the web store. Starting goes in a fixed order: make the pictures, bind both ports, put
 * the resulting addresses into the build settings, install the routes, then start a thread for
 * each server. The handlers run on the servers' worker threads and read the pictures and addresses
 * without a lock, which relies on these being filled before the threads start and left alone while
 * they run.
 */
#include "StandInServices.h"

#include "DeadlineServer.h"
#include "StandInPages.h"
#include "StandInPictures.h"

#include "base/Log.h"
#include "common/BuildSettings.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <regex>
#include <utility>

using BuildSettings::Key;

namespace {
constexpr const char* TAG = "stand-in";
constexpr const char* HTML = "text/html; charset=utf-8";
// Package names in paths and queries: nothing else is answered, so nothing else reaches a page.
constexpr const char* PACKAGE = "([A-Za-z0-9._]+)";
// The stand-ins answer GETs only: no request of theirs carries a body, a few KB is room enough.
constexpr size_t MAX_REQUEST_BODY = 16u << 10;
// A loopback exchange takes milliseconds; a client that takes longer is let go.
constexpr std::chrono::seconds CONNECTION_DEADLINE{3};

// The whole text has to match, so "com.example.app" passes while an empty text or "a/b" does not.
// The pattern is compiled once, on the first call.
bool isPackageName(const std::string& text) {
    static const std::regex pattern(PACKAGE);
    return std::regex_match(text, pattern);
}

// Answered before the body is read: the library reads a body it refuses to its end, and keeps a chunked one
// whole whatever its length.
bool refusedBody(const httplib::Request& request) {
    // A body sent this way announces no length to check, so it is refused whatever its size.
    if (request.has_header("Transfer-Encoding")) return true;
    const std::string length = request.get_header_value("Content-Length");
    uint64_t bytes = 0;
    // Only plain digits up to the end count as a length: "12x" stops early and a number too large
    // for 64 bits gives an error, and both are refused. 16384 is accepted and 16385 is not.
    // Without the header the length is empty and the request goes on.
    auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    return !length.empty() &&
           (error != std::errc() || end != length.data() + length.size() || bytes > MAX_REQUEST_BODY);
}

void html(httplib::Response& response, const std::string& text) {
    response.set_content(text, HTML);
}

void notFound(httplib::Response& response) {
    response.status = 404;
    response.set_content("not here", "text/plain");
}
} // namespace

StandInServices::StandInServices() = default;

// The threads have to be joined before the members go, because destroying a thread that is still
// joinable ends the program.
StandInServices::~StandInServices() {
    stop();
}

// Prepares a server and binds it without serving yet. The port is then known before the routes are
// set and the thread is started.
bool StandInServices::listen(Listener& listener) {
    listener.server = std::make_unique<DeadlineServer>(CONNECTION_DEADLINE);
    // The server takes ownership of the pool this returns and deletes it when its loop ends.
    listener.server->new_task_queue = [] { return new httplib::ThreadPool(4); };
    listener.server->set_payload_max_length(MAX_REQUEST_BODY);
    // Runs before a route is chosen. Unhandled lets the request go on to the routes; Handled ends
    // it here with the 413.
    listener.server->set_pre_routing_handler(
        [](const httplib::Request& request, httplib::Response& response) {
            if (!refusedBody(request)) return httplib::Server::HandlerResponse::Unhandled;
            response.status = 413;
            return httplib::Server::HandlerResponse::Handled;
        });
    listener.port = listener.server->bind_to_any_port("127.0.0.1");
    if (listener.port <= 0) {
        engine::log::write(engine::LogPriority::Error, TAG, "cannot listen on a loopback port");
        // With the server gone, stopListener takes this listener as one that has nothing to stop.
        listener.server.reset();
        return false;
    }
    return true;
}

// The flag is cleared before the thread exists, so the thread's own true cannot be overwritten.
// The thread holds a reference to the listener, which must therefore stay in place until it is
// joined.
void StandInServices::run(Listener& listener) {
    listener.ended = false;
    listener.thread = std::thread([&listener] {
        listener.server->listen_after_bind();
        listener.ended = true;
    });
}

// Settings whose names are in kept are left as they are; the others are pointed at the two
// servers.
bool StandInServices::start(const std::set<std::string>& kept) {
    for (const StandInPages::Unit& unit : StandInPages::units())
        _pictures[unit.name] =
            placeholderPng(unit.width, unit.height, StandInPages::siblings()[unit.sibling].colour);
    // The ribbon shows an online icon at 0.275 of its size, the 80-pixel offline one at 0.75: the same
    // 60 units, clear of the ad's texts.
    _adIcon = placeholderPng(218, 218, StandInPages::siblings()[1].colour);
    // If the first bind fails the second is not tried. If the second fails, the first is bound but
    // has no thread yet, and stop() just releases its server.
    if (!listen(_services) || !listen(_webStore)) {
        stop();
        return false;
    }
    const std::string services = "http://127.0.0.1:" + std::to_string(_services.port);
    const std::string store = "http://127.0.0.1:" + std::to_string(_webStore.port);
    const std::pair<Key, std::string> pointed[] = {
        {Key::CrossPromotionUrl, services},
        {Key::NativeAdUrl, services},
        {Key::GeolocationUrl, services},
        {Key::MoreAppsUrl, services},
        {Key::AppStoreUrl, services},
        {Key::SocialPageUrl, services + "/pupiland"},
        {Key::StickerShopUrl, services + "/stickers"},
        {Key::WebStoreUrl, store},
        // With the slash, so that no other port whose number begins with the store's counts as its site.
        {Key::WebStoreDomain, "127.0.0.1:" + std::to_string(_webStore.port) + "/"},
    };
    for (const auto& [key, value] : pointed)
        if (!kept.count(BuildSettings::nameOf(key))) BuildSettings::set(key, value);
    // The app store and social addresses are read back from the settings, so a kept value also
    // turns up in the links on the pages. The first two are the servers' own addresses.
    _addresses = {services, store, BuildSettings::get(Key::AppStoreUrl),
                  BuildSettings::get(Key::SocialPageUrl)};
    // The routes go in before either server runs, so no request can arrive ahead of its handler.
    routeServices();
    routeWebStore();
    run(_services);
    run(_webStore);
    engine::log::printf(engine::LogPriority::Info, TAG, "services at %s, web store at %s", services.c_str(),
                        store.c_str());
    return true;
}

void StandInServices::routeServices() {
    httplib::Server& server = *_services.server;
    // PACKAGE brings its own capture group, so it takes a number in matches. It is the first group
    // here, but the second in the view and click routes, where the unit id comes first.
    server.Get(std::string("/cross/v2/ads_request/") + PACKAGE + "/android",
               [this](const httplib::Request&, httplib::Response& response) {
                   response.set_content(StandInPages::crossPromotionList(_addresses.services),
                                        "application/json");
               });
    server.Get(R"(/pictures/([a-z0-9_]+)\.png)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   // Looked up with find, since operator[] would insert an entry for an unknown
                   // name and change the map while other workers read it.
                   auto picture = _pictures.find(request.matches[1].str());
                   if (picture == _pictures.end()) return notFound(response);
                   response.set_content(picture->second, "image/png");
               });
    // Answers with an empty text for whatever unit id fits the pattern, listed or not.
    server.Get(
        std::string(R"(/cross/v2/ads_view/(-?\d+)/)") + PACKAGE + "/android",
        [](const httplib::Request&, httplib::Response& response) { response.set_content("", "text/plain"); });
    // A click is counted and sent on to the unit's store page, as the service does.
    server.Get(std::string(R"(/cross/v2/ads_click/(-?\d+)/)") + PACKAGE + "/android",
               [this](const httplib::Request& request, httplib::Response& response) {
                   // For example, id 105 is exit_ads_id, whose sibling index 0 leads to the first
                   // app's store page. An id that is not in the table gets a 404.
                   const StandInPages::Unit* unit =
                       StandInPages::unitById(std::atoi(request.matches[1].str().c_str()));
                   if (!unit) return notFound(response);
                   response.set_redirect(StandInPages::storeAddress(
                       _addresses, StandInPages::siblings()[unit->sibling].packageName));
               });
    server.Get("/ad", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string placement = request.get_param_value("adspot_id");
        // A missing parameter reads as an empty text. The check has to come first because the id
        // is put into the ad's addresses unencoded.
        if (placement.empty() || !isPackageName(placement)) {
            response.status = 400;
            return response.set_content("adspot_id missing", "text/plain");
        }
        response.set_content(StandInPages::nativeAd(_addresses.services, placement), "application/json");
    });
    server.Get("/native/icon.png", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(_adIcon, "image/png");
    });
    server.Get("/native/impression", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("", "text/plain");
    });
    // Index 1 is the sibling that nativeAd advertises; both places have to name the same one, or
    // the click would open another app's page.
    server.Get("/native/click", [this](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(
            StandInPages::storeAddress(_addresses, StandInPages::siblings()[1].packageName));
    });
    server.Get("/json/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(StandInPages::location(), "application/json");
    });
    // Both brand names give the same page. Without a lang parameter the value is empty, which
    // selects the Indonesian text.
    server.Get("/brand/(pupi|kivo)", [this](const httplib::Request& request, httplib::Response& response) {
        html(response, StandInPages::moreAppsPage(_addresses, request.get_param_value("lang")));
    });
    server.Get("/store/apps/details", [](const httplib::Request& request, httplib::Response& response) {
        const std::string id = request.get_param_value("id");
        if (!isPackageName(id)) return notFound(response);
        html(response, StandInPages::appStorePage(id));
    });
    server.Get("/pupiland", [](const httplib::Request&, httplib::Response& response) {
        html(response, StandInPages::plainPage("Lumo Studio", "The maker's social page: a stand-in."));
    });
    server.Get("/stickers", [](const httplib::Request&, httplib::Response& response) {
        html(response, StandInPages::plainPage("Stiker Pupi", "The sticker shop's page: a stand-in."));
    });
}

// The section group is optional: a path ending in "/android/books" passes "books", and one ending
// in "/android" leaves the group unmatched, which reads as an empty text and gives the front page.
void StandInServices::routeWebStore() {
    _webStore.server->Get(
        std::string("/") + PACKAGE + "/android(?:/(books|stickers))?",
        [this](const httplib::Request& request, httplib::Response& response) {
            html(response, StandInPages::webStorePage(_addresses, request.matches[1], request.matches[2]));
        });
}

void StandInServices::stopListener(Listener& listener) {
    // True for a listener that was never bound, failed to bind or has already been stopped.
    if (!listener.server) return;
    // The server ignores a stop that comes before it runs: asked again until its loop has ended.
    while (listener.thread.joinable() && !listener.ended) {
        listener.server->stop();
        // The short pause keeps this loop from spinning while the thread starts up or winds down.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A thread that has finished still needs joining. The server is released only afterwards,
    // because the thread uses it until its loop returns.
    if (listener.thread.joinable()) listener.thread.join();
    listener.server.reset();
}

// Can be called again, or after a start that failed halfway, since a listener without a server is
// skipped.
void StandInServices::stop() {
    stopListener(_services);
    stopListener(_webStore);
}
