#pragma once

#include <string>
#include <vector>

// What the stand-in services answer: sample content of their own, in the formats the app reads.
namespace StandInPages {

// One of the maker's other apps, as the stand-ins advertise it.
struct Sibling {
    const char* title;
    const char* packageName;
    unsigned colour; // of its placeholder picture
};
const std::vector<Sibling>& siblings();

// A cross-promotion unit: its name, its id at the service and the sibling it shows.
struct Unit {
    const char* name;
    int id;
    size_t sibling;
    int width, height;
};
const std::vector<Unit>& units();
const Unit* unitById(int id);
const Unit* unitByName(const std::string& name);

// The addresses the pages link to, as the settings hold them once the stand-ins have started.
struct Addresses {
    std::string services; // the cross-promotion, native-ad, location and more-apps base
    std::string webStore; // the web store's own base
    std::string appStore;
    std::string socialPage;
};

std::string crossPromotionList(const std::string& servicesBase);
std::string nativeAd(const std::string& servicesBase, const std::string& placementId);
std::string location();
// lang "id" or "en"; anything else gives the brand's page in Indonesian.
std::string moreAppsPage(const Addresses& at, const std::string& lang);
std::string appStorePage(const std::string& packageName);
// section "" is the store's front page; the others are "books" and "stickers".
std::string webStorePage(const Addresses& at, const std::string& packageName, const std::string& section);
std::string plainPage(const std::string& title, const std::string& text);
std::string storeAddress(const Addresses& at, const std::string& packageName);

} // namespace StandInPages
