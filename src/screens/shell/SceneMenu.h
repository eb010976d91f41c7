#pragma once

#include "base/Ref.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

namespace engine {
class Action;
class LayerColor;
class Menu;
class MenuItemSprite;
class MenuItemToggle;
class Sprite;
} // namespace engine

// The hub: the book and the games, the music switch, the parents' and store buttons, the exit dialog,
// the announcement, the title and the two characters. Split by concern over SceneMenu*.cpp.
class SceneMenu : public engine::Layer {
  public:
    static engine::RefPtr<engine::Scene> scene();

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyPressed(engine::KeyCode code, engine::Event* event) override;

    // Life steps.
    void playOpening();
    void afterOpening();
    void playClosing() {}
    void afterClosing();
    void playGames();
    void playStory();
    void showForParents();

    // Panels and pickers.
    // Which panel takes the touches, and where the exit dialog (or its card) stands. The numbers are
    // those the screen has always used, so what reads them elsewhere keeps working.
    enum Panel { MAIN_SCREEN = 1, GAME_PICKER = 2, PAGE_PICKER = 3, PLAIN_EXIT_DIALOG = 4 };
    enum ExitDialogState { EXIT_CLOSED = 0, EXIT_OPEN = 1, EXIT_MOVING = 99 };

    void changeBtnAktif(Panel panel);
    void changeStory(int index);
    void openGamePicker();
    void openPagePicker();
    void closeGamePicker();
    void closePagePicker(bool byBackKey);
    void ButtonMusikCallback(engine::Ref* sender);
    void storeButtonCallback(engine::Ref* sender);

    // Exit dialog and exit card.
    void showExitDialog(bool open);
    void ButtonCloseCb(engine::Ref* sender);
    void showRate();
    void showExit();

    // Announcement.
    void announcementToggle(engine::Ref* sender);
    void downloadButtonCallback(engine::Ref* sender);
    bool isAnnouncementShown() const;

    // Title and characters.
    void aniTitle();
    void bTitleEnd();
    void stopTitleEndStep();
    void playAnimCharaA();
    void playAnimCharaB();
    void bCharaAFinish() { charaAIdle = true; }
    void bCharaBFinish() { charaBIdle = true; }

    // State (read by tests too).
    Panel activePanel = MAIN_SCREEN;
    ExitDialogState exitDialogState = EXIT_CLOSED;
    bool inputLocked = true;
    bool buttonPressed = false;
    int leaveTarget = 0;
    int chosenGame = 0;
    int chosenPage = 0;
    bool pickerOpened = false;
    bool titleIdle = true;
    bool charaAIdle = true;
    bool charaBIdle = true;
    int burstPlace = 1;
    engine::Vec2 lastTouch;

    // Nodes, owned by the tree.
    engine::Sprite* background = nullptr;
    engine::Sprite* charaA = nullptr;
    engine::Sprite* charaB = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* buttonGames = nullptr;
    engine::Sprite* buttonStory = nullptr;
    engine::Sprite* buttonParents = nullptr;
    engine::Menu* menuButtons = nullptr;
    engine::MenuItemToggle* musicToggle = nullptr;
    engine::MenuItemSprite* storeButton = nullptr;
    engine::MenuItemSprite* announcementButton = nullptr;

    engine::Sprite* pageRoot = nullptr;
    engine::Sprite* pageHeading = nullptr;
    engine::Sprite* pageClose = nullptr;
    engine::Sprite* glow1 = nullptr;
    engine::Sprite* glow2 = nullptr;
    engine::Sprite* buttonOtomatis = nullptr;
    engine::Sprite* buttonBacaSendiri = nullptr;
    engine::Sprite* thumbnails[8] = {};

    engine::Sprite* gameRoot = nullptr;
    engine::Sprite* gameHeading = nullptr;
    engine::Sprite* gameButtons[4] = {};
    engine::Sprite* gameClose = nullptr;

    engine::Sprite* exitRoot = nullptr;
    engine::Sprite* exitButtonPanel = nullptr;
    engine::Sprite* exitClose = nullptr;
    engine::Sprite* reviewButton = nullptr;
    engine::Sprite* exitButton = nullptr;

    engine::LayerColor* announcementShade = nullptr;
    engine::Sprite* announcementPanel = nullptr;
    engine::Menu* announcementMenu = nullptr;

  private:
    void buildMainScreen();
    engine::RefPtr<engine::Sprite> buildPagePicker();
    engine::RefPtr<engine::Sprite> buildGamePicker();
    engine::RefPtr<engine::Sprite> buildExitDialog();
    // Whether the point (in the layer's space) falls in the node's box, wherever its parent moved it.
    static bool hits(engine::Node* node, const engine::Vec2& at);
    void buildStoreButton();
    void buildAnnouncement();
    void startCharactersLoop();
    bool touchBeganMain(const engine::Vec2& at);
    bool touchBeganGamePicker(const engine::Vec2& at);
    bool touchBeganPagePicker(const engine::Vec2& at);
    bool touchBeganExitDialog(const engine::Vec2& at);
    void touchEndedMain(const engine::Vec2& at);
    void touchEndedPagePicker(const engine::Vec2& at);
    void touchEndedExitDialog(const engine::Vec2& at);
    void chooseReadingMode(bool automatic);
    void openPlainExitDialog();
    void starBurst();

    // Kept so the Back key and the buttons can stop it without running it.
    engine::RefPtr<engine::Action> titleEndStep;
};
