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

const Game GAMES[GAME_COUNT] = {
    {HITUNG_BENDA,
     &SceneGameHitungBenda::scene,
     "SceneGameBerhitung",
     "sfx/title_menghitung_benda",
     60,
     true,
     MARKER_FELT,
     {520, 720},
     {854, 720},
     0,
     {50, 718},
     8,
     TimeOut::AT_ZERO,
     false,
     0,
     ResultsTransition::FADE_DOWN,
     1,
     true,
     true,
     TimerFormat::SECONDS,
     ScoreFormat::FOUR_DIGITS,
     {1, 50, 120, 200, 400}},
    {TEPAT_CEPAT,
     &SceneGameTepatCepat::scene,
     "SceneGameTepatCepat",
     "sfx/title_menebak_alat_musik",
     120,
     true,
     MARKER_FELT,
     {520, 712},
     {854, 712},
     0,
     {50, 718},
     8,
     TimeOut::BELOW_ZERO,
     true,
     0.5f,
     ResultsTransition::FADE_BOTTOM_LEFT,
     0.5f,
     true,
     true,
     TimerFormat::MINUTES_AND_SECONDS,
     ScoreFormat::FOUR_DIGITS,
     {1, 50, 120, 200, 400}},
    {PECAHAN,
     &SceneGamePecahan::scene,
     "SceneGamePecahan",
     "sfx/title_bermain_mengurai_jagung",
     60,
     false,
     ARIAL,
     {520, 712},
     {854, 712},
     0,
     {50, 718},
     9,
     TimeOut::AT_ZERO,
     false,
     1,
     ResultsTransition::FADE_UP,
     1,
     true,
     true,
     TimerFormat::SECONDS,
     ScoreFormat::FOUR_DIGITS,
     {1, 100, 400, 600, 800}},
    {LABIRIN,
     &SceneGameLabirin::scene,
     "SceneGameLabirin",
     "sfx/title_bermain_labirin",
     120,
     false,
     MARKER_FELT,
     {520, 712},
     {854, 712},
     2,
     {58, 710},
     9,
     TimeOut::AT_OR_BELOW_ZERO,
     false,
     0,
     ResultsTransition::FADE_DOWN,
     1,
     false,
     false,
     TimerFormat::MINUTES_AND_SECONDS,
     ScoreFormat::PLAIN,
     {1, 20, 40, 60, 100}},
};
} // namespace

const Game& of(int number) {
    if (number >= 1 && number <= GAME_COUNT) return GAMES[number - 1];
    engine::log::printf(engine::LogPriority::Warn, "GameValues", "no game %d; using game 1", number);
    return GAMES[0];
}

int starsFor(const Game& game, int score) {
    int stars = 0;
    for (int from : game.starFrom)
        if (score >= from) ++stars;
    return stars;
}

std::string timerText(TimerFormat format, int seconds) {
    int t = seconds < 0 ? 0 : seconds;
    char text[32];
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
