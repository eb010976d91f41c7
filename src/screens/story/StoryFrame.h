#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "screens/story/StoryBook.h"

#include <cstdint>
#include <initializer_list>
#include <span>

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class MenuItemToggle;
class Sprite;
} // namespace engine

// The frame all story pages share: the text panel with its four lines, the narration, the voice and text
// toggles, home, previous and next with the Back key, leaving, the tap dispatch over the page's objects
// and the automatic ring. A page gives its values, its tables of sprites and objects, and the objects'
// action sequences.
class StoryFrame : public engine::Layer {
  public:
    // Where afterClosing leads.
    enum class Navigation { MENU, PREVIOUS, NEXT };
    struct Values {
        const char* className; // also the name reported to analytics
        int number; // 1 to 8: the place in the book; names the voices "sfx/vidNNa" ... "sfx/vidNNd"
        const char* lines[4];
        float delays[5];   // d0 to d4 of the narration
        const char* music; // looped page music, or null
    };

    // Layout of the panel, the lines and the toggles: shown, and hidden above the design area.
    static constexpr float PANEL_X = 558, PANEL_SHOWN_Y = 704, PANEL_HIDDEN_Y = 833;
    static constexpr float LINE_SHOWN_Y[4] = {747, 721, 695, 669};
    static constexpr float HIDDEN_SHIFT = 129;
    static constexpr float VOICE_X = 870, TEXT_X = 970, TOGGLE_SHOWN_Y = 590, TOGGLE_HIDDEN_Y = 710;

    // A sprite of the pack's picture, or one made from its sprite frame itself for frame animations
    // (the ending page makes its characters so too).
    static engine::RefPtr<engine::Sprite> picture(const char* name);
    static engine::RefPtr<engine::Sprite> frameSprite(const char* name);

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyPressed(engine::KeyCode code, engine::Event* event) override;

    void playOpening();
    void sVoice();
    void sVoice1() { speakLine(0); }
    void sVoice2() { speakLine(1); }
    void sVoice3() { speakLine(2); }
    void sVoice4() { speakLine(3); }
    void cekOtomatis();
    void defaultButtonCallback(engine::Ref* sender);
    void afterClosing();
    // An object's finishing step: idle again (with the objects that share its busy state), and in automatic
    // reading the ring's next object starts.
    template <class Page> void finish(std::initializer_list<int> objects, void (Page::*next)()) {
        if (markIdle(objects)) (static_cast<Page*>(this)->*next)();
    }
    template <class Page> void finish(int object, void (Page::*next)()) { finish<Page>({object}, next); }

    virtual const Values& values() const = 0;
    // One row per object, in dispatch order: where a tap starts it (a rectangle left at (0, 0, 0, 0) holds
    // only the point (0, 0)) and the page member that starts it.
    struct ObjectRow {
        engine::Rect hit;
        void (StoryFrame::*start)();
    };
    template <class Page> static ObjectRow object(engine::Rect hit, void (Page::*start)()) {
        return {hit, static_cast<void (StoryFrame::*)()>(start)};
    }
    virtual std::span<const ObjectRow> objects() const = 0;
    int objectCount() const { return static_cast<int>(objects().size()); }
    bool isObjectIdle(int index) const { return idle[index]; }
    engine::Rect objectRect(int index) const { return objects()[index].hit; }
    void startObject(int index);

    // Frame members, in the frame's order; all point into the page's own tree.
    engine::Menu* buttonMenu() const { return _buttonMenu; }
    engine::Sprite* textPanel() const { return _textPanel; }
    engine::Label* line(int index) const { return _lines[index]; }
    engine::MenuItemSprite* homeButton() const { return _homeButton; }
    engine::MenuItemSprite* nextButton() const { return _nextButton; }
    engine::MenuItemSprite* prevButton() const { return _prevButton; }
    engine::MenuItemToggle* voiceToggle() const { return _voiceToggle; }
    engine::MenuItemToggle* textToggle() const { return _textToggle; }
    // The sound of a narration line as last spoken.
    int32_t voiceId(int index) const { return _voiceIds[index]; }

    static constexpr int MAX_OBJECTS = 12;

  protected:
    // Per object, in dispatch order: idle (all are when the page opens).
    bool idle[MAX_OBJECTS] = {};
    engine::Sprite* background = nullptr;

    // A row's anchor: the centre; moved with the picture kept where it was placed; or moved with the
    // picture, so that the row's place is the anchor's.
    enum Anchor { CENTRE, KEEP, MOVE };
    // How a row's sprite is made: from the pack's picture, or from its sprite frame for frame animations.
    enum Made { PICTURE, FRAMES };
    // One page sprite: the member it fills, its picture and place, and its drawing order (rows of the same
    // order are drawn in table order).
    struct SpriteRow {
        engine::Sprite** member;
        const char* picture;
        engine::Vec2 at;
        int drawOrder = 0;
        Anchor anchor = CENTRE;
        engine::Vec2 anchorPoint = {0.5f, 0.5f};
        Made made = PICTURE;
    };
    // Makes and places every row's sprite, then adds them at z-order 0 in drawing order.
    void buildSprites(std::span<const SpriteRow> rows);
    // The background and the page sprites.
    virtual void buildPictures() = 0;
    // Steps a page adds to the opening, before the narration.
    virtual void addedOpeningSteps() {}

  private:
    engine::Menu* _buttonMenu = nullptr;
    engine::Sprite* _textPanel = nullptr;
    engine::Label* _lines[4] = {};
    engine::MenuItemSprite* _homeButton = nullptr;
    engine::MenuItemSprite* _nextButton = nullptr;
    engine::MenuItemSprite* _prevButton = nullptr;
    engine::MenuItemToggle* _voiceToggle = nullptr;
    engine::MenuItemToggle* _textToggle = nullptr;
    int32_t _voiceIds[4] = {};
    Navigation _navigationTarget = Navigation::MENU;
    // A leaving button's press feedback is running: the end of the narration leaves the leave to it.
    bool _leavePending = false;
    // afterClosing has replaced the scene; nothing leaves twice.
    bool _closed = false;

    // True in automatic reading.
    bool markIdle(std::initializer_list<int> objects);
    void buildTextPanel();
    void buildButtons();
    void placeTextPanel(bool shown, bool slide);
    void speakLine(int index);
    void toggleText();
    void toggleVoice();
    void leaveBy(engine::MenuItemSprite* button, Navigation target);
    void replaceBy(const StoryBook::Neighbour& neighbour, bool backwards);
};
