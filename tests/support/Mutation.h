#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

// Seeded mutation of a reader's input: bytes flipped, tokens of the format inserted, runs deleted, repeated
// or cut. The seed is fixed, so a failure repeats; the failing input is in the trace.
namespace test {

inline std::string mutate(std::string text, std::mt19937& random, const std::vector<std::string>& snippets) {
    auto pick = [&](size_t n) {
        return n == 0 ? size_t(0) : std::uniform_int_distribution<size_t>(0, n - 1)(random);
    };
    int steps = 1 + int(pick(4));
    for (int i = 0; i < steps; ++i) {
        size_t at = pick(text.size() + 1);
        switch (pick(6)) {
        case 0: // flip a byte
            if (!text.empty()) text[pick(text.size())] ^= char(1 << pick(8));
            break;
        case 1: // insert a token of the format
            text.insert(at, snippets[pick(snippets.size())]);
            break;
        case 2: // delete a run
            text.erase(at, pick(8));
            break;
        case 3: // repeat a run, which nests and lengthens
            if (at < text.size()) text.insert(at, text.substr(at, pick(16)));
            break;
        case 4: // cut the tail
            text.resize(at);
            break;
        default: // a random byte
            text.insert(at, 1, char(pick(256)));
        }
    }
    return text;
}

inline void mutateAndRead(const std::vector<std::string>& seeds, const std::vector<std::string>& snippets,
                          const std::function<void(const std::string&)>& read, unsigned seed, int rounds) {
    std::mt19937 random(seed);
    for (int i = 0; i < rounds; ++i) {
        std::string input = seeds[size_t(i) % seeds.size()];
        // Mutations build on each other now and then, to reach deeper damage.
        for (int depth = 0; depth <= int(random() % 3); ++depth)
            input = mutate(input, random, snippets);
        SCOPED_TRACE(testing::PrintToString(input.substr(0, 400)));
        read(input);
        if (::testing::Test::HasFailure()) return;
    }
}

} // namespace test
