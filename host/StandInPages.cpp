/*
 * Builds the JSON and HTML texts that the local servers answer with. Two fixed tables, the sibling
 * apps and the promotion units, feed most of them, and units refer to siblings by index, so the
 * tables have to be changed together. The functions keep no state beyond these tables: base
 * addresses, package names and languages come in as arguments, and the result is a new string or a
 * reference or pointer into a table.
 */
#include "StandInPages.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace StandInPages {
namespace {
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void member(Writer& json, const char* key, const std::string& value) {
    json.Key(key);
    json.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

// The title is used twice, as the document title and as the heading. Both arguments go in as they
// stand: the body is finished markup, and the title must be plain text without markup characters.
std::string page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
           "</title><style>body{font-family:sans-serif;font-size:28px;margin:24px;background:#fff8e8;"
           "color:#402010}a{color:#c04000}li{margin:12px 0}img{width:96px;height:96px;"
           "vertical-align:middle;margin-right:16px;border-radius:16px}</style></head>\n<body><h1>" +
           title + "</h1>\n" + body + "</body></html>\n";
}

// Neither part is escaped, so the address must already be fit for a quoted attribute.
std::string link(const std::string& address, const std::string& text) {
    return "<a href=\"" + address + "\">" + text + "</a>";
}
} // namespace

// The order is part of the contract: units name their sibling by position, and the native ad takes
// the one at index 1. The list is built on the first call and lives to the end of the program, so
// references into it stay valid.
const std::vector<Sibling>& siblings() {
    static const std::vector<Sibling> list = {
        {"Kivo World", "com.lumostudio.kivoworld", 0x3a8fd8},
        {"Pupi Quest", "com.lumostudio.pupiquest", 0x58b84a},
        {"Pupi Warna", "com.lumostudio.pupiwarna", 0xe8a030},
        {"Pupi Musik", "com.lumostudio.pupimusik", 0xb060c8},
    };
    return list;
}

// The third value is an index into siblings(): icon_ads3 has 2 and so shows the third app. It must
// stay below the number of siblings. The first four units follow the siblings' order, which
// moreAppsPage relies on. Each name is also the file name of a picture, so it has to keep to the
// small letters, digits and underscores that the picture route accepts.
const std::vector<Unit>& units() {
    // The side panel's four icons and the exit and full-screen card in both languages.
    static const std::vector<Unit> list = {
        {"icon_ads1", 101, 0, 100, 100}, {"icon_ads2", 102, 1, 100, 100},   {"icon_ads3", 103, 2, 100, 100},
        {"icon_ads4", 104, 3, 100, 100}, {"exit_ads_id", 105, 0, 640, 480}, {"exit_ads_en", 106, 1, 640, 480},
    };
    return list;
}

// The pointer leads into the static table, so the caller does not own it and it does not expire;
// null means no unit has this id.
const Unit* unitById(int id) {
    for (const Unit& unit : units())
        if (unit.id == id) return &unit;
    return nullptr;
}

const Unit* unitByName(const std::string& name) {
    for (const Unit& unit : units())
        if (name == unit.name) return &unit;
    return nullptr;
}

// Each picture address is made from the unit's name, so icon_ads1 becomes
// "/pictures/icon_ads1.png" after the base. The route that serves pictures looks them up by that
// same name.
std::string crossPromotionList(const std::string& servicesBase) {
    rapidjson::StringBuffer text;
    Writer json(text);
    json.StartObject();
    json.Key("ads");
    json.StartArray();
    for (const Unit& unit : units()) {
        json.StartObject();
        json.Key("id_unit");
        json.Int(unit.id);
        member(json, "name_unit", unit.name);
        member(json, "url_image", servicesBase + "/pictures/" + unit.name + ".png");
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return text.GetString();
}

// The placement id goes into both query strings without percent encoding, so it must hold only
// characters that are valid there; the ad route checks this before it calls.
std::string nativeAd(const std::string& servicesBase, const std::string& placementId) {
    const Sibling& advertised = siblings()[1];
    rapidjson::StringBuffer text;
    Writer json(text);
    json.StartObject();
    json.Key("items");
    json.StartArray();
    json.StartObject();
    member(json, "creative_url", servicesBase + "/native/icon.png");
    member(json, "imp_url", servicesBase + "/native/impression?adspot_id=" + placementId);
    member(json, "click_url", servicesBase + "/native/click?adspot_id=" + placementId);
    member(json, "title", std::string("Main dan belajar bersama ") + advertised.title + "!");
    member(json, "displayed_advertiser", advertised.title);
    json.EndObject();
    json.EndArray();
    json.EndObject();
    return text.GetString();
}

std::string location() {
    return R"({"country": "Indonesia"})";
}

// The path and the id parameter have to match the store route of the services, which answers this
// address when the app store setting points there.
std::string storeAddress(const Addresses& at, const std::string& packageName) {
    return at.appStore + "/store/apps/details?id=" + packageName;
}

std::string moreAppsPage(const Addresses& at, const std::string& lang) {
    const bool english = lang == "en";
    std::string list = "<ul style=\"list-style:none;padding:0\">\n";
    // The same index picks an app and its icon, so there must be at least as many units as
    // siblings (now six and four), and unit i has to show sibling i.
    for (size_t i = 0; i < siblings().size(); ++i) {
        const Sibling& app = siblings()[i];
        list += "<li><img src=\"" + at.services + "/pictures/" + units()[i].name + ".png\" alt=\"\">" +
                link(storeAddress(at, app.packageName), app.title) + "</li>\n";
    }
    list += "</ul>\n<p>" + link("hostapp:exit", english ? "Back to the book" : "Kembali ke buku") + "</p>\n";
    return page(english ? "More apps from Lumo Studio" : "Aplikasi lain dari Lumo Studio", list);
}

// A listed package is shown by its title and an unlisted one by its package name, so an answer
// comes back either way.
std::string appStorePage(const std::string& packageName) {
    for (const Sibling& app : siblings())
        if (packageName == app.packageName)
            return plainPage(app.title, "The app store's page of " + std::string(app.title) + " (" +
                                            packageName + "): a stand-in, nothing to install here.");
    return plainPage(packageName, "The app store's page of " + packageName + ": a stand-in.");
}

std::string webStorePage(const Addresses& at, const std::string& packageName, const std::string& section) {
    // The store's sections by their address, with the heading its pages give them.
    struct Section {
        // Serves both as the last part of the link and as the value the requested section is
        // compared with.
        const char* path;
        const char* heading;
        const char* text;
    };
    static const Section sections[] = {
        {"books", "Buku", "Buku cerita bergambar untuk anak-anak."},
        {"stickers", "Stiker", "Stiker Pupi untuk ditempel di mana saja."},
    };
    const std::string home = at.webStore + "/" + packageName + "/android";
    std::string nav = "<p>" + link(home, "Toko");
    for (const Section& s : sections)
        nav += std::string(" &middot; ") + link(home + "/" + s.path, s.heading);
    nav += "</p>\n";
    // An empty or unknown section matches no row and falls through to the front page below.
    for (const Section& s : sections)
        if (section == s.path)
            return page(std::string("Toko Lumo: ") + s.heading, nav + "<p>" + s.text + "</p>\n");
    return page("Toko Lumo", nav + "<p>Selamat datang di Toko Lumo.</p>\n<p>" +
                                 link(at.socialPage, "Lumo Studio di media sosial") + "</p>\n");
}

std::string plainPage(const std::string& title, const std::string& text) {
    return page(title, "<p>" + text + "</p>\n");
}

} // namespace StandInPages
