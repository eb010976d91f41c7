/*
 * Checks the rules the games share for stars, clock labels, score labels and the lookup by game
 * number. Each test runs a table of inputs and expected results through one function, or two where
 * the stars also need the game's entry from of(). The tables concentrate on the values where a
 * result changes, so a boundary moved by one shows up as a failing row.
 */
#include "screens/games/GameValues.h"

#include <gtest/gtest.h>

using namespace GameValues;

// Rows stand on both sides of a threshold where it matters: in the count game 49 gives one star
// and 50 gives two. A score of 0 gives none, and scores far above the last threshold stay at five.
TEST(GameValuesTest, StarsByFinalScoreIncludingTheScoresTheTableLeavesOut) {
    struct Case {
        int game, score, stars;
    };
    const Case cases[] = {
        // count and quiz; 300 to 399 lie between four and five stars and keep four
        {HITUNG_BENDA, 0, 0},
        {HITUNG_BENDA, 1, 1},
        {HITUNG_BENDA, 49, 1},
        {HITUNG_BENDA, 50, 2},
        {HITUNG_BENDA, 119, 2},
        {HITUNG_BENDA, 120, 3},
        {HITUNG_BENDA, 199, 3},
        {HITUNG_BENDA, 200, 4},
        {HITUNG_BENDA, 299, 4},
        {HITUNG_BENDA, 300, 4},
        {HITUNG_BENDA, 399, 4},
        {HITUNG_BENDA, 400, 5},
        {TEPAT_CEPAT, 350, 4},
        {TEPAT_CEPAT, 120, 3},
        {TEPAT_CEPAT, 2000, 5},
        // crack
        {PECAHAN, 0, 0},
        {PECAHAN, 99, 1},
        {PECAHAN, 100, 2},
        {PECAHAN, 399, 2},
        {PECAHAN, 400, 3},
        {PECAHAN, 599, 3},
        {PECAHAN, 600, 4},
        {PECAHAN, 799, 4},
        {PECAHAN, 800, 5},
        // maze; 80 to 99 keep four
        {LABIRIN, 0, 0},
        {LABIRIN, 10, 1},
        {LABIRIN, 20, 2},
        {LABIRIN, 40, 3},
        {LABIRIN, 60, 4},
        {LABIRIN, 80, 4},
        {LABIRIN, 90, 4},
        {LABIRIN, 99, 4},
        {LABIRIN, 100, 5},
    };
    // The message names game and score, since the table's rows carry no label of their own.
    for (const Case& c : cases)
        EXPECT_EQ(starsFor(of(c.game), c.score), c.stars) << "game " << c.game << ", score " << c.score;
}

// Both formats pad minutes and seconds to two digits: 65 splits into 1 minute and 5 seconds and
// reads 01:05. A clock that has gone below 0 still reads 00:00, with no minus sign.
TEST(GameValuesTest, TimerLabels) {
    struct Case {
        TimerFormat format;
        int seconds;
        const char* text;
    };
    const Case cases[] = {
        {TimerFormat::SECONDS, 59, "00:59"},
        {TimerFormat::SECONDS, 10, "00:10"},
        {TimerFormat::SECONDS, 9, "00:09"},
        {TimerFormat::SECONDS, 0, "00:00"},
        {TimerFormat::SECONDS, -1, "00:00"},
        {TimerFormat::MINUTES_AND_SECONDS, 120, "02:00"},
        {TimerFormat::MINUTES_AND_SECONDS, 119, "01:59"},
        {TimerFormat::MINUTES_AND_SECONDS, 70, "01:10"},
        {TimerFormat::MINUTES_AND_SECONDS, 65, "01:05"},
        {TimerFormat::MINUTES_AND_SECONDS, 60, "01:00"},
        {TimerFormat::MINUTES_AND_SECONDS, 59, "00:59"},
        {TimerFormat::MINUTES_AND_SECONDS, 5, "00:05"},
        {TimerFormat::MINUTES_AND_SECONDS, -1, "00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timerText(c.format, c.seconds), c.text) << c.seconds;
}

// Four digits is a minimum width, not a limit: 8 is filled up to 0008, while 12345 keeps all five
// digits. PLAIN adds no zeros.
TEST(GameValuesTest, ScoreLabels) {
    struct Case {
        ScoreFormat format;
        int score;
        const char* text;
    };
    const Case cases[] = {
        {ScoreFormat::FOUR_DIGITS, 0, "0000"},
        {ScoreFormat::FOUR_DIGITS, 8, "0008"},
        {ScoreFormat::FOUR_DIGITS, 10, "0010"},
        {ScoreFormat::FOUR_DIGITS, 99, "0099"},
        {ScoreFormat::FOUR_DIGITS, 210, "0210"},
        {ScoreFormat::FOUR_DIGITS, 1000, "1000"},
        {ScoreFormat::FOUR_DIGITS, 12345, "12345"},
        {ScoreFormat::PLAIN, 0, "0"},
        {ScoreFormat::PLAIN, 10, "10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scoreText(c.format, c.score), c.text) << c.score;
}

// of() falls back to the count game instead of failing, here tried just below the valid range and
// with 7. The loop then shows that each number from 1 to GAME_COUNT finds its own entry and not
// the fallback.
TEST(GameValuesTest, AnUnknownGameNumberReadsAsTheCountGame) {
    EXPECT_EQ(of(7).number, HITUNG_BENDA);
    EXPECT_EQ(of(0).number, HITUNG_BENDA);
    for (int n = 1; n <= GAME_COUNT; ++n)
        EXPECT_EQ(of(n).number, n);
}
