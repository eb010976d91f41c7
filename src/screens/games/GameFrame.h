#pragma once

#include "base/Ref.h"
#include "scene/Layer.h"
#include "screens/games/GameValues.h"

#include <functional>

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
} // namespace engine

// What the four games share: the clock on the timer panel, the score on the score panel, the home button
// with the Back key, the opening (text ad, music, title voice), and the two roads out: home to the menu, or
// the time-out to the results screen with the results handed over in GlobalVar. A game gives its number
// (its row of GameValues) and builds its own nodes and rules.
class GameFrame : public engine::Layer {
  public:
    enum CloseTarget { CLOSE_HOME = 0, CLOSE_TIME_OUT = 1 };

    explicit GameFrame(int gameNumber) : game(GameValues::of(gameNumber)) {}

    bool init() override;
    void onKeyPressed(engine::KeyCode code, engine::Event* event) override;

    // Text ad, music, title voice, score and clock at their start, then the game's start sequence.
    void playOpening();
    void afterOpening() {}
    void playClosing() {}
    // Leaves by the close target; once only, whatever calls it again before the scene is gone.
    void afterClosing();

    // Schedules clockTick on the layer every second.
    void startClock();
    void stopClock();
    bool isClockRunning() const;
    // One second of the clock: the tick sound, the new value stored and shown. True when that value is the
    // game's time-out.
    bool countDown();
    // The clock of the count, quiz and crack games: countDown, then the time-out road.
    void updateTimer(float dt);
    // The time-out road of the count, quiz and crack games.
    void timeOut();

    // The home road of the count, quiz and crack games: "sfx/touch" on every call, and only the home button
    // with the latch free leaves.
    void defaultButtonCallback(engine::Ref* sender);
    // Close target home, the press bounce on the home button, then afterClosing (the latch already taken).
    void leaveHome();

    // Never below 0; the score label follows.
    void addScore(int points);
    // The bookkeeping of a question's answer in the count and quiz games; each game animates its own
    // pictures. Right: a cheer, +10, the next question after 1.5 s. Wrong: the buzzer, -2, touches again
    // after 0.6 s.
    void answeredRight(std::function<void()> nextQuestion);
    void answeredWrong(std::function<void()> unfreeze);
    // The touch of the count and quiz games on their three targets: none is claimed while busy; a target
    // (1 to 3) whose box holds the finger is answered with.
    bool answerTouchOnTargets(const engine::Touch* touch, engine::Sprite* const (&targets)[3],
                              const std::function<void(int)>& answerWith);
    // One sprite of a target in the answer animation of the count and quiz games: the chosen target
    // bounces and comes to rest at restScale; the others shrink away after a right answer, or shrink and
    // come back to restScale after a wrong one.
    static void animateAnswerTarget(engine::Sprite* sprite, bool chosen, bool right, float restScale);
    void updateScoreLabel();
    void writeResults() const;

    const GameValues::Game& game;
    int timeLeft = 0; // seconds
    int score = 0;
    bool busy = false; // no touch is claimed while set
    int closeTarget = CLOSE_HOME;
    bool closed = false;

    engine::Sprite* timerPanel = nullptr;
    engine::Sprite* scorePanel = nullptr;
    engine::Label* timerLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Menu* homeMenu = nullptr;
    engine::MenuItemSprite* homeButton = nullptr;

  protected:
    // The game's nodes below the panels, in drawing order.
    virtual void buildGameNodes() = 0;
    // The game's nodes above the panels (a question label).
    virtual void buildTopNodes() {}
    // The game's own opening steps after the frame's, ending with its start sequence on the layer.
    virtual void runStartSequence() = 0;
    // What the clock schedule runs each second (a game with a clock member of another name overrides it).
    virtual void clockTick(float dt) { updateTimer(dt); }
    // What the home button and the Back key run.
    virtual void homeButtonPressed(engine::Ref* sender) { defaultButtonCallback(sender); }

  private:
    void buildPanels();
    void buildHomeButton();
};
