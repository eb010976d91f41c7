/*
 * Runs what the story pages share: text panel, buttons, narration, touchable objects and the way
 * out. A page supplies its values, object table and pictures; init builds them in a fixed order
 * and playOpening starts music and narration. The narration is one timed sequence on the page
 * node, ending in cekOtomatis, which turns the page in automatic reading. Buttons, back key and
 * that automatic turn set a navigation target and meet in afterClosing, which leaves once. Reading
 * settings live in CustomVar and so carry over from page to page.
 */
#include "screens/story/StoryFrame.h"

#include "actions/Actions.h"
#include "ads/NativeAds.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "scene/Label.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"
#include "screens/shell/SceneMenu.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

using namespace engine;

namespace {
// Hit rectangles count their edges, so a page's rectangle that was never set, (0, 0, 0, 0), still holds
// the one point (0, 0): the pages' objects without a place of their own answer only a touch exactly there.
bool holds(const Rect& rect, Vec2 at) {
    return at.x >= rect.getMinX() && at.x <= rect.getMaxX() && at.y >= rect.getMinY() &&
           at.y <= rect.getMaxY();
}
constexpr Color4B BLACK_TEXT{0, 0, 0, 255};
constexpr Color4B RED_TEXT{255, 0, 0, 255};
constexpr const char* FONT = "fonts/Arial.ttf";
constexpr float LINE_FONT_SIZE = 20;
constexpr float SLIDE_SECONDS = 1;
constexpr float TURN_SECONDS = 1;

// Normal and selected images are two sprites of the same picture; no disabled image.
RefPtr<MenuItemSprite> spriteButton(const char* picture, MenuItem::Callback callback) {
    return MenuItemSprite::create(LumoRes::createSprite(picture), LumoRes::createSprite(picture), nullptr,
                                  std::move(callback));
}
} // namespace

RefPtr<Sprite> StoryFrame::picture(const char* name) {
    return LumoRes::createSprite(name);
}

RefPtr<Sprite> StoryFrame::frameSprite(const char* name) {
    RefPtr<Sprite> source = LumoRes::createSprite(name);
    // The second sprite is made from the frame the first one holds, so without a frame there is
    // nothing to build it from.
    if (!source->getSpriteFrame()) return source; // already logged; the empty sprite keeps the page safe
    return Sprite::createWithSpriteFrame(source->getSpriteFrame());
}

bool StoryFrame::init() {
    const Values& page = values();
    if (!ScreenFrame::setUpHead(this, {.analyticsName = page.className, .usesLatch = true})) return false;
    // The flags are set before buildPictures and playOpening, since an object may start as soon as
    // the page opens.
    for (bool& flag : idle)
        flag = true;
    buildPictures();
    buildTextPanel();
    buildButtons();
    _navigationTarget = Navigation::MENU;
    playOpening();
    return true;
}

void StoryFrame::buildTextPanel() {
    const Values& page = values();
    RefPtr<Sprite> panel = picture("PanelStory.png");
    _textPanel = panel.get();
    addChild(panel, 0);
    for (int i = 0; i < 4; ++i) {
        auto label = Label::createWithTTF(page.lines[i], FONT, LINE_FONT_SIZE, Size::ZERO,
                                          TextHAlignment::LEFT, TextVAlignment::TOP);
        label->setTextColor(BLACK_TEXT);
        _lines[i] = label.get();
        addChild(label, 0);
    }
    // The toggles don't exist yet, so this call places only panel and lines, without sliding;
    // buildButtons sets the toggles' own places.
    placeTextPanel(CustomVar::showNaration, false);
}

void StoryFrame::buildButtons() {
    // All five controls share this callback, which tells them apart by the sender. The pictures
    // inside the toggles have no callback of their own.
    auto callback = [this](Ref* sender) { defaultButtonCallback(sender); };
    auto home = spriteButton("ButtonHome.png", callback);
    auto previous = spriteButton("ButtonPrev.png", callback);
    auto next = spriteButton("ButtonNext.png", callback);
    auto voice =
        MenuItemToggle::createWithCallback(callback, {spriteButton("ButtonVoice1.png", nullptr).get(),
                                                      spriteButton("ButtonVoice2.png", nullptr).get()});
    auto text =
        MenuItemToggle::createWithCallback(callback, {spriteButton("ButtonNaration1.png", nullptr).get(),
                                                      spriteButton("ButtonNaration2.png", nullptr).get()});
    _homeButton = home.get();
    _prevButton = previous.get();
    _nextButton = next.get();
    _voiceToggle = voice.get();
    _textToggle = text.get();
    home->setPosition(47, 710);
    previous->setPosition(50, 45);
    next->setPosition(974, 45);
    bool shown = CustomVar::showNaration;
    float toggleY = shown ? TOGGLE_SHOWN_Y : TOGGLE_HIDDEN_Y;
    voice->setPosition(VOICE_X, toggleY);
    text->setPosition(TEXT_X, toggleY);
    // The two toggles count in opposite senses: index 1 of the text toggle means the text is
    // shown, while index 0 of the voice toggle means the voice is on.
    text->setSelectedIndex(shown ? 1 : 0);

    auto menu = Menu::create(home, previous, next, voice, text);
    menu->setPosition(0, 0);
    _buttonMenu = menu.get();
    // The sprites lie at z order 0, so order 1 keeps the buttons above them.
    addChild(menu, 1);
}

void StoryFrame::placeTextPanel(bool shown, bool slide) {
    // Panel and lines move by the same shift and so keep their distances; the toggles have two
    // heights of their own.
    float shift = shown ? 0 : HIDDEN_SHIFT;
    float toggleY = shown ? TOGGLE_SHOWN_Y : TOGGLE_HIDDEN_Y;
    auto put = [slide](Node* node, float x, float y) {
        if (!node) return;
        if (slide)
            node->runAction(MoveTo::create(SLIDE_SECONDS, Vec2(x, y)));
        else
            node->setPosition(x, y);
    };
    put(_textPanel, PANEL_X, PANEL_SHOWN_Y + shift);
    for (int i = 0; i < 4; ++i)
        put(_lines[i], PANEL_X, LINE_SHOWN_Y[i] + shift);
    if (slide) {
        put(_voiceToggle, VOICE_X, toggleY);
        put(_textToggle, TEXT_X, toggleY);
    }
}

void StoryFrame::playOpening() {
    const Values& page = values();
    NativeAds::createTextAds(this, Vec2(512, 50), FONT, 35, Color3B{0, 0, 0}, Color3B{100, 100, 255}, 10);
    if (page.music && LumoAudio::isMusicEnabled()) LumoAudio::playBackgroundMusic(page.music, true);
    addedOpeningSteps();
    if (CustomVar::playVoice)
        sVoice();
    else
        _voiceToggle->setSelectedIndex(1);
    if (CustomVar::autoPlay) {
        // In automatic reading the voice can't be switched, and object 0 starts by itself because
        // onTouchBegan turns touches away.
        _voiceToggle->setVisible(false);
        if (objectCount() > 0) startObject(0);
    }
}

void StoryFrame::sVoice() {
    const float* d = values().delays;
    auto call = [this](void (StoryFrame::*member)()) {
        return CallFunc::create([this, member] { (this->*member)(); });
    };
    // Each delay counts from the step before it, not from the start: delays of 1, 3, 3, 3 and 4 s
    // speak the lines at 1, 4, 7 and 10 s and end at 14 s. Nothing waits for a recording to
    // finish, so the delays must cover their lengths.
    runAction(Sequence::create(DelayTime::create(d[0]), call(&StoryFrame::sVoice1), DelayTime::create(d[1]),
                               call(&StoryFrame::sVoice2), DelayTime::create(d[2]),
                               call(&StoryFrame::sVoice3), DelayTime::create(d[3]),
                               call(&StoryFrame::sVoice4), DelayTime::create(d[4]),
                               call(&StoryFrame::cekOtomatis)));
}

void StoryFrame::speakLine(int index) {
    // Switching the voice off doesn't stop the sequence; its remaining steps arrive here and do
    // nothing.
    if (!CustomVar::playVoice) return;
    for (int i = 0; i < 4; ++i)
        _lines[i]->setTextColor(i == index ? RED_TEXT : BLACK_TEXT);
    char voice[16];
    // Page 8 with index 0 gives "sfx/vid08a", 10 characters and the terminator, which fits the 16
    // bytes.
    std::snprintf(voice, sizeof voice, "sfx/vid%02d%c", values().number, 'a' + index);
    _voiceIds[index] = static_cast<int32_t>(LumoAudio::playEffect(voice, false));
}

void StoryFrame::cekOtomatis() {
    // A leaving press that is already bouncing keeps its target: the child chose it.
    if (CustomVar::autoPlay && !_leavePending) {
        _navigationTarget = Navigation::NEXT;
        afterClosing();
    }
    // The toggle shows "off" but CustomVar::playVoice is unchanged, so the next page still reads
    // aloud, and a press here reads this page again.
    _voiceToggle->setSelectedIndex(1);
    _lines[3]->setTextColor(BLACK_TEXT);
}

void StoryFrame::defaultButtonCallback(Ref* sender) {
    LumoAudio::playEffect("sfx/touch", false);
    if (sender == _homeButton)
        leaveBy(_homeButton, Navigation::MENU);
    else if (sender == _prevButton)
        leaveBy(_prevButton, Navigation::PREVIOUS);
    else if (sender == _nextButton)
        leaveBy(_nextButton, Navigation::NEXT);
    else if (sender == _textToggle)
        toggleText();
    else if (sender == _voiceToggle)
        toggleVoice();
}

void StoryFrame::leaveBy(MenuItemSprite* button, Navigation target) {
    // _closed is tested first, so a page already left doesn't take the latch.
    if (_closed || !ScreenFrame::takeLeaveLatch()) return;
    _navigationTarget = target;
    _leavePending = true;
    // The bounce runs on the button, not on the page, so toggleVoice stopping the page's actions
    // can't cancel a leave under way.
    button->runAction(ScreenFrame::bounce([this] { afterClosing(); }, false));
}

void StoryFrame::toggleText() {
    Node* sliding[] = {_textPanel, _lines[0], _lines[1], _lines[2], _lines[3], _voiceToggle, _textToggle};
    // A slide still running would pull against the new one. The new slide starts from wherever the
    // node is and, having a fixed target, still ends exactly in place.
    for (Node* node : sliding)
        node->stopAllActions();
    unsigned index = _textToggle->getSelectedIndex();
    // The toggle has already flipped when the callback runs, so its index is the wanted state.
    // Nothing moves if the setting agrees with it already.
    if (index == 1 && !CustomVar::showNaration) {
        placeTextPanel(true, true);
        CustomVar::showNaration = true;
    } else if (index == 0 && CustomVar::showNaration) {
        placeTextPanel(false, true);
        CustomVar::showNaration = false;
    }
}

void StoryFrame::toggleVoice() {
    if (_voiceToggle->getSelectedIndex() == 0) {
        // A sequence from before may still be counting; left running, it would speak lines in
        // between the new ones. The reading starts over from the first line.
        stopAllActions();
        CustomVar::playVoice = true;
        sVoice();
        return;
    }
    CustomVar::playVoice = false;
    for (int32_t id : _voiceIds)
        LumoAudio::stop(static_cast<unsigned>(id));
}

void StoryFrame::onKeyPressed(KeyCode code, Event*) {
    // The back key takes the home button's path, with the same sound, latch and bounce.
    if (ScreenFrame::isBackKey(code)) defaultButtonCallback(_homeButton);
}

bool StoryFrame::onTouchBegan(Touch* touch, Event*) {
    if (CustomVar::autoPlay) return false;
    Vec2 at = touch->getLocation();
    for (int i = 0; i < objectCount(); ++i) {
        // The first idle object in table order wins, and one touch starts at most one. A busy
        // object is passed over, so an idle one beneath it can answer.
        if (isObjectIdle(i) && holds(objectRect(i), at)) {
            startObject(i);
            break;
        }
    }
    return true;
}

void StoryFrame::afterClosing() {
    // The automatic turn doesn't take the latch, so it and a press can both arrive here; the first
    // one leaves.
    if (_closed) return;
    _closed = true;
    NativeAds::removeAds();
    LumoAudio::stopAllEffects();
    LumoAudio::stopBackgroundMusic();
    stopAllActions();
    // Automatic reading turns the page at the end of sVoice, which playOpening runs only with
    // playVoice on. With it off, the next page would stand still.
    if (CustomVar::autoPlay) CustomVar::playVoice = true;
    const Values& page = values();
    switch (_navigationTarget) {
    case Navigation::PREVIOUS:
        replaceBy(StoryBook::previousOf(page.number), true);
        break;
    case Navigation::NEXT:
        replaceBy(StoryBook::nextOf(page.number), false);
        break;
    case Navigation::MENU:
        replaceBy({.scene = &SceneMenu::scene, .pageTurn = false}, false);
        break;
    }
}

void StoryFrame::replaceBy(const StoryBook::Neighbour& neighbour, bool backwards) {
    RefPtr<Scene> scene = neighbour.scene();
    if (!scene) return; // its set-up failed and said so
    auto* director = Director::getInstance();
    // The page turn folds the scene in depth and needs the depth test. Setting it both ways also
    // switches it off for a fade that follows a page turn.
    director->setDepthTest(neighbour.pageTurn);
    if (neighbour.pageTurn)
        director->replaceScene(TransitionPageTurn::create(TURN_SECONDS, scene, backwards));
    else
        director->replaceScene(TransitionFade::create(TURN_SECONDS, scene));
}

void StoryFrame::buildSprites(std::span<const SpriteRow> rows) {
    std::vector<std::pair<int, RefPtr<Sprite>>> drawn;
    for (const SpriteRow& row : rows) {
        RefPtr<Sprite> sprite = row.made == FRAMES ? frameSprite(row.picture) : picture(row.picture);
        sprite->setPosition(row.at);
        // MOVE leaves the position alone, so the picture shifts until its anchor point lies at
        // row.at.
        if (row.anchor == KEEP)
            GlobalVar::setAnchor(sprite.get(), row.anchorPoint);
        else if (row.anchor == MOVE)
            sprite->setAnchorPoint(row.anchorPoint);
        *row.member = sprite.get();
        // The page's raw pointer is taken before this move, which empties the local reference; the
        // list then keeps the sprite alive until addChild.
        drawn.emplace_back(row.drawOrder, std::move(sprite));
    }
    // Rows with draw orders 2, 1, 1 are added as second, third, first: equal orders keep their
    // table order, which a plain sort would not promise.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, sprite] : drawn)
        addChild(sprite, 0);
}

void StoryFrame::startObject(int index) {
    // An index outside the table is ignored. The table holds member pointers, called here on this
    // page.
    if (index >= 0 && index < objectCount()) (this->*objects()[index].start)();
}

// Several objects can be freed together, as when they share one busy state. The result tells the
// caller whether the book is being read automatically.
bool StoryFrame::markIdle(std::initializer_list<int> objects) {
    for (int object : objects)
        idle[object] = true;
    return CustomVar::autoPlay;
}
