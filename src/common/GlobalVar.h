#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

#include <string>

namespace engine {
class Label;
class Layer;
class MenuItemSprite;
class Node;
class Sprite;
} // namespace engine

// Shared results, layout statics and small helpers used by every screen.
class GlobalVar {
  public:
    static int resultsGame; // 1 count, 2 instrument quiz, 3 crack, 4 maze
    static int resultsType; // 0 verdict picture, 1 score
    static int resultsScore;
    static int resultsStar;           // 0 to 5
    static int language;              // 1 English, anything else Indonesian
    static engine::Size winSize;      // window size in design units
    static engine::Size relativeSize; // offset of the centred 1024 x 768 area in the window

    // Changes the anchor without moving the node on screen.
    static void setAnchor(engine::Node* node, const engine::Vec2& anchor);
    // Adds the child so that its position counts from the parent's centre.
    static void addChildFromParent(const engine::RefPtr<engine::Node>& child, engine::Node* parent, int z);
    static void addChildFromParent(const engine::RefPtr<engine::Node>& child, engine::Node* parent, float dx,
                                   float dy);
    // Puts the node, and a copy each, into the normal, pressed and disabled images of the button.
    static void addChildNodeToButton(const engine::RefPtr<engine::Sprite>& sprite,
                                     engine::MenuItemSprite* button, bool keepPosition, float dx, float dy);
    static void addChildNodeToButton(const engine::RefPtr<engine::Label>& label,
                                     engine::MenuItemSprite* button, bool keepPosition, float dx, float dy);
    // Stops what moves on the layer and on its direct children.
    static void layerCleanup(engine::Layer* layer);
    // Adds the ad marker at a corner or edge midpoint; outside moves it half out of the node.
    static void addLabelAds(engine::Node* node, const engine::Vec2& anchor, bool outside);
    // Uniform whole number in [a, b] from the engine's shared random engine.
    static int getRandom(int a, int b);

    // Forwards to the app's Java part
    // A failed Java call gives false or empty text. jniGetStringFromURL blocks until the Java part has
    // fetched the page: call it on a worker thread only.
    static void jniShowRate();
    static void jniShowMore();
    static void jniShowMail();
    static bool jniIsTablet();
    static bool jniHasInternet();
    static std::string jniGetStringFromURL(const std::string& url);
    static std::string jniGetPackageName();
    static void jniOpenOtherApps(const std::string& packageName);
    // Opened outside the app by the application object; dropped, with a log line, when there is none.
    static void jniShowUrl(const std::string& url);
    static void jniShowFB();
    static std::string jniGetVersion();
    // Ends the audio engine, then the engine: the app closes.
    static void jniExitApp();
    // Nothing in the app calls these.
    static std::string jniGetUUID();
    static std::string jniGetCountry();
    static void jniDisplayToast(const std::string& message, int duration);
    // Copies a file of the writable folder out of the app.
    static void jniCopyScreenshot(const std::string& fileName);

  private:
    static void addToButtonImages(engine::Node* original, engine::Node* copy1, engine::Node* copy2,
                                  engine::MenuItemSprite* button, bool keepPosition, float dx, float dy);
};
