/*
 * Builds the store's page directly, without a server, and looks for its title, heading and books
 * link.
 */
#include "StandInPages.h"

#include <gtest/gtest.h>

// The stand-in web store speaks Indonesian throughout, its headings included; its addresses stay English.
TEST(StandInStorePageTest, EachSectionIsHeadedInIndonesian) {
    // Four different ports, so a link built from the wrong address shows.
    const StandInPages::Addresses at{"http://127.0.0.1:1", "http://127.0.0.1:2", "http://127.0.0.1:3",
                                     "http://127.0.0.1:4"};
    struct Case {
        const char* section;
        const char* heading;
    };
    // The empty section is the front page, headed without a suffix.
    const Case cases[] = {{"", "Toko Lumo"}, {"books", "Toko Lumo: Buku"}, {"stickers", "Toko Lumo: Stiker"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        const std::string page = StandInPages::webStorePage(at, "com.example.app", c.section);
        EXPECT_NE(page.find(std::string("<title>") + c.heading + "</title>"), std::string::npos) << page;
        EXPECT_NE(page.find(std::string("<h1>") + c.heading + "</h1>"), std::string::npos) << page;
        // Looked for in each section's page: the path says "books", the text "Buku".
        EXPECT_NE(page.find("href=\"http://127.0.0.1:2/com.example.app/android/books\">Buku<"),
                  std::string::npos)
            << page;
    }
}
