#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
} // namespace engine

// The parents' page behind the gate: rate, more apps, contact, the maker's social page and the sticker
// shop, each leaving the app through the Java part or the platform; the version; close back to the menu.
// It stores nothing and changes no setting.
class SceneSetting : public engine::Layer {
  public:
    static engine::RefPtr<engine::Scene> scene();

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyPressed(engine::KeyCode code, engine::Event* event) override;

    virtual void ButtonCloseCallback(engine::Ref* sender);
    virtual void ButtonRateCallback(engine::Ref* sender);
    virtual void ButtonMoreCallback(engine::Ref* sender);
    virtual void ButtonMailCallback(engine::Ref* sender);
    virtual void ButtonFacebookCallback(engine::Ref* sender);
    virtual void ButtonGetStickerCallback(engine::Ref* sender);

    void rate();
    void more();
    void mail();
    void fb();
    void getsticker();

    void playOpening();
    void afterOpening() { busy = false; }
    void playClosing();
    void afterClosing();

    bool busy = false;

    // Nodes, owned by the tree.
    engine::Sprite* stickerPanel = nullptr;
    engine::Sprite* linkPanel = nullptr;
    engine::Sprite* stickerAd = nullptr;
    engine::Menu* menu = nullptr;
    engine::MenuItemSprite* buttonClose = nullptr;
    engine::MenuItemSprite* buttonRate = nullptr;
    engine::MenuItemSprite* buttonMore = nullptr;
    engine::MenuItemSprite* buttonMail = nullptr;
    engine::MenuItemSprite* buttonFacebook = nullptr;
    engine::MenuItemSprite* buttonSticker = nullptr;
    engine::Label* versionLabel = nullptr;

  private:
    void buildPictures();
    void buildButtons();
    void buildVersionLabel();
    // Sound, the analytics action, then the press feedback ending in the link; the page stays open.
    void followLink(engine::MenuItemSprite* button, const char* action, void (SceneSetting::*link)());
};
