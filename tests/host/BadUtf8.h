#pragma once

#include <ostream>
#include <string>
#include <vector>

// Texts that are not UTF-8, each with what a reader gets instead: every byte of a bad sequence as U+FFFD.
struct BadUtf8Case {
    const char* name;
    std::string received, valid;
};

inline void PrintTo(const BadUtf8Case& c, std::ostream* out) {
    *out << c.name;
}

inline const std::vector<BadUtf8Case>& badUtf8Cases() {
    static const std::string R = "\xEF\xBF\xBD";
    static const std::vector<BadUtf8Case> cases = {
        {"StrayBytes", "caf\xC3 \xFF\x01\n", "caf" + R + " " + R + "\x01\n"},
        {"CutShort", "ab\xE2\x82", "ab" + R + R},
        {"Overlong", "\xC0\xAF \xE0\x80\xAF \xC1\x85", R + R + " " + R + R + R + " " + R + R},
        {"Surrogate", "\xED\xA0\x80x", R + R + R + "x"},
        {"PastUnicode", "\xF4\x90\x80\x80", R + R + R + R},
        {"Good", "é € 😀 \xE2\x80\x94", "é € 😀 \xE2\x80\x94"},
    };
    return cases;
}
