/*
 * Holds the fixed table of per-game settings and the small rules that read it. A screen asks of
 * for its row once and keeps the reference, then passes that row or its formats back to starsFor,
 * timerText and scoreText. The table is constant and the functions keep no state, so calls may
 * come in any order. Both text functions add the leading zeros by hand, branch by branch.
 */
#include "screens/games/GameValues.h"

#include "base/Log.h"
#include "screens/games/SceneGameHitungBenda.h"
#include "screens/games/SceneGameLabirin.h"
#include "screens/games/SceneGamePecahan.h"
#include "screens/games/SceneGameTepatCepat.h"

#include <cstdio>

namespace GameValues {
namespace {
constexpr const char* MARKER_FELT = "fonts/MarkerFelt.ttf";
constexpr const char* ARIAL = "fonts/Arial.ttf";

// The rows must stand in the order of the game numbers, because of takes GAMES[number - 1] and
// does not look at .number. Designated initializers must follow the field order of Game, and a
// field left out silently becomes zero or null.
const Game GAMES[GAME_COUNT] = {
    {.number = HITUNG_BENDA,
     .scene = &SceneGameHitungBenda::scene,
     .analyticsName = "SceneGameBerhitung",
     .titleVoice = "sfx/title_menghitung_benda",
     .clockLength = 60,
     .busyAtOpening = true,
     .labelFont = MARKER_FELT,
     .timerPanel = {520, 720},
     .scorePanel = {854, 720},
     .panelZ = 0,
     .homeButton = {50, 718},
     .tickFrom = 8,
     .timeOut = TimeOut::AT_ZERO,
     .resultsAtTimeOut = false,
     .closeDelay = 0,
     .toResults = ResultsTransition::FADE_DOWN,
     .toResultsSeconds = 1,
     .fadeToMenu = true,
     .stopsActionsOnLeave = true,
     .timerFormat = TimerFormat::SECONDS,
     .scoreFormat = ScoreFormat::FOUR_DIGITS,
     .starFrom = {1, 50, 120, 200, 400}},
    {.number = TEPAT_CEPAT,
     .scene = &SceneGameTepatCepat::scene,
     .analyticsName = "SceneGameTepatCepat",
     .titleVoice = "sfx/title_menebak_alat_musik",
     .clockLength = 120,
     .busyAtOpening = true,
     .labelFont = MARKER_FELT,
     .timerPanel = {520, 712},
     .scorePanel = {854, 712},
     .panelZ = 0,
     .homeButton = {50, 718},
     .tickFrom = 8,
     .timeOut = TimeOut::BELOW_ZERO,
     .resultsAtTimeOut = true,
     .closeDelay = 0.5f,
     .toResults = ResultsTransition::FADE_BOTTOM_LEFT,
     .toResultsSeconds = 0.5f,
     .fadeToMenu = true,
     .stopsActionsOnLeave = true,
     .timerFormat = TimerFormat::MINUTES_AND_SECONDS,
     .scoreFormat = ScoreFormat::FOUR_DIGITS,
     .starFrom = {1, 50, 120, 200, 400}},
    {.number = PECAHAN,
     .scene = &SceneGamePecahan::scene,
     .analyticsName = "SceneGamePecahan",
     .titleVoice = "sfx/title_bermain_mengurai_jagung",
     .clockLength = 60,
     .busyAtOpening = false,
     .labelFont = ARIAL,
     .timerPanel = {520, 712},
     .scorePanel = {854, 712},
     .panelZ = 0,
     .homeButton = {50, 718},
     .tickFrom = 9,
     .timeOut = TimeOut::AT_ZERO,
     .resultsAtTimeOut = false,
     .closeDelay = 1,
     .toResults = ResultsTransition::FADE_UP,
     .toResultsSeconds = 1,
     .fadeToMenu = true,
     .stopsActionsOnLeave = true,
     .timerFormat = TimerFormat::SECONDS,
     .scoreFormat = ScoreFormat::FOUR_DIGITS,
     .starFrom = {1, 100, 400, 600, 800}},
    {.number = LABIRIN,
     .scene = &SceneGameLabirin::scene,
     .analyticsName = "SceneGameLabirin",
     .titleVoice = "sfx/title_bermain_labirin",
     .clockLength = 120,
     .busyAtOpening = false,
     .labelFont = MARKER_FELT,
     .timerPanel = {520, 712},
     .scorePanel = {854, 712},
     .panelZ = 2,
     .homeButton = {58, 710},
     .tickFrom = 9,
     .timeOut = TimeOut::AT_OR_BELOW_ZERO,
     .resultsAtTimeOut = false,
     .closeDelay = 0,
     .toResults = ResultsTransition::FADE_DOWN,
     .toResultsSeconds = 1,
     .fadeToMenu = false,
     .stopsActionsOnLeave = false,
     .timerFormat = TimerFormat::MINUTES_AND_SECONDS,
     .scoreFormat = ScoreFormat::PLAIN,
     .starFrom = {1, 20, 40, 60, 100}},

};
} // namespace

const Game& of(int number) {
    // Numbers start at 1, so number 4 reads GAMES[3]. The fallback below keeps the returned
    // reference valid for any number, and the row lives as long as the program.
    if (number >= 1 && number <= GAME_COUNT) return GAMES[number - 1];
    engine::log::printf(engine::LogPriority::Warn, "GameValues", "no game %d; using game 1", number);
    return GAMES[0];
}

int starsFor(const Game& game, int score) {
    int stars = 0;
    // Each threshold reached adds one star: 450 in the PECAHAN row passes 1, 100 and 400 and gives
    // three. Every row starts at 1, so a score of 0 gives no star.
    for (int from : game.starFrom)
        if (score >= from) ++stars;
    return stars;
}

std::string timerText(TimerFormat format, int seconds) {
    // A game that ends on BELOW_ZERO lets its clock reach -1, and the label must still read 00:00
    // then.
    int t = seconds < 0 ? 0 : seconds;
    char text[32];
    // The order of the tests matters, as each branch relies on the earlier ones having taken the
    // smaller values. 65 becomes 01:05 with minutes but 00:65 in the SECONDS format. The fixed
    // zero before the minutes suits clocks below ten minutes; the longest in the table, 120,
    // starts at 02:00.
    if (t <= 9)
        std::snprintf(text, sizeof text, "00:0%d", t);
    else if (t <= 59 || format == TimerFormat::SECONDS)
        std::snprintf(text, sizeof text, "00:%d", t);
    else if (t % 60 <= 9)
        std::snprintf(text, sizeof text, "0%d:0%d", t / 60, t % 60);
    else
        std::snprintf(text, sizeof text, "0%d:%d", t / 60, t % 60);
    return text;
}

std::string scoreText(ScoreFormat format, int score) {
    char text[32];
    // Four-digit padding stops mattering above 999, so those scores share the plain branch: 7
    // gives 0007, 120 gives 0120, 1250 stays 1250.
    if (format == ScoreFormat::PLAIN || score > 999)
        std::snprintf(text, sizeof text, "%d", score);
    else if (score > 99)
        std::snprintf(text, sizeof text, "0%d", score);
    else if (score > 9)
        std::snprintf(text, sizeof text, "00%d", score);
    else
        std::snprintf(text, sizeof text, "000%d", score);
    return text;
}

} // namespace GameValues
