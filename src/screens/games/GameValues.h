#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "scene/Scene.h"

#include <string>

// What tells the four games apart, as data: the frame reads its clock, labels, roads and stars from here.
namespace GameValues {

// Game numbers as the results hand-over knows them.
constexpr int HITUNG_BENDA = 1, TEPAT_CEPAT = 2, PECAHAN = 3, LABIRIN = 4;
constexpr int GAME_COUNT = 4;

// When the clock's new value ends the game.
enum class TimeOut { AT_ZERO, BELOW_ZERO, AT_OR_BELOW_ZERO };
enum class TimerFormat { SECONDS, MINUTES_AND_SECONDS };
enum class ScoreFormat { FOUR_DIGITS, PLAIN };
enum class ResultsTransition { FADE_DOWN, FADE_UP, FADE_BOTTOM_LEFT };

struct Game {
    int number;
    engine::RefPtr<engine::Scene> (*scene)(); // the screen the menu and the replay open
    const char* analyticsName;                // what the screen reports on creation
    const char* titleVoice;
    int clockLength; // seconds
    bool busyAtOpening;
    const char* labelFont;
    engine::Vec2 timerPanel, scorePanel;
    int panelZ;
    engine::Vec2 homeButton;
    int tickFrom; // the tick sounds on the new values tickFrom down to 0
    TimeOut timeOut;
    // At the time-out: the clock stops, and the results are written (with input locked) before the delay.
    bool resultsAtTimeOut;
    float closeDelay; // from the time-out to the leave
    ResultsTransition toResults;
    float toResultsSeconds;
    bool fadeToMenu; // else the menu replaces the game without a transition
    bool stopsActionsOnLeave;
    TimerFormat timerFormat;
    ScoreFormat scoreFormat;
    int starFrom[5]; // the lowest score of one, two, ... five stars
};

// The row of a game number 1 to 4; any other number gives the count game's row, with a log line.
const Game& of(int number);

// Stars for a final score: how many of the game's thresholds the score reaches. Scores the thresholds
// leave between four and five stars (count and quiz 300-399, maze 80-99) keep four.
int starsFor(const Game& game, int score);

// The timer label of a clock value (below 0 reads as 0).
std::string timerText(TimerFormat format, int seconds);
std::string scoreText(ScoreFormat format, int score);

} // namespace GameValues
