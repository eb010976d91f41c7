/*
 * Pins down two ways of treating received ad text: shown drops or replaces what must not reach the
 * screen, and printable turns such bytes into readable escapes, which also label failing cases.
 */
#include "ads/AdText.h"

#include <gtest/gtest.h>

namespace {

// Tabs and line breaks become a space, CR LF a single one, while an escape byte goes alone and
// leaves its "[31m" behind.
TEST(AdText, ShownTextsLoseControlAndDirectionCharacters) {
    struct Case {
        std::string received, shown;
    } cases[] = {
        {"Belajar huruf bersama Kiko", "Belajar huruf bersama Kiko"},
        {"Baris satu\nbaris dua", "Baris satu baris dua"},
        {"Tab\there\r\n", "Tab here "},
        {"bel\x07l\x1b[31m merah\x7f", "bell[31m merah"},
        {std::string("nul\0di tengah", 13), "nuldi tengah"},
        {"c1\xC2\x85 dan \xC2\x9F", "c1 dan "},
        {"arah\xE2\x80\xAEterbalik\xE2\x80\x8F \xE2\x81\xA6x\xE2\x81\xA9", "arahterbalik x"},
        {"é € 😀 \xE2\x80\x94", "é € 😀 \xE2\x80\x94"},
        // Bytes that are no UTF-8 would be boxes as well.
        {"bait\xFF\x80salah", "baitsalah"},
        {"lebih\xC0\xAF panjang\xE0\x80\x80", "lebih panjang"},
        {"c1 panjang\xC1\x85", "c1 panjang"},
        {"surogat\xED\xA0\x80 \xF4\x90\x80\x80jauh", "surogat jauh"},
        {"terpotong \xE2\x82", "terpotong "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdText::shown(c.received), c.shown) << AdText::printable(c.received);
}

TEST(AdText, PrintableEscapesWhatATerminalWouldTakeAsCommands) {
    // The length 12 keeps the text from ending at the embedded NUL.
    EXPECT_EQ(AdText::printable(std::string("a\0b\x1b[2J\\ \xE2\x80\xAE", 12)),
              "a\\x00b\\x1B[2J\\x5C \\xE2\\x80\\xAE");
}

} // namespace
