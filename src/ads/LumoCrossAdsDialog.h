#pragma once

#include "scene/MenuItem.h"

#include <string>

namespace engine {
class Layer;
class Sprite;
} // namespace engine

// The exit card: a cross-promotion picture inside the menu's exit dialog, shown every other time.
class LumoCrossAdsDialog {
  public:
    static bool shouldShowExitAds; // the next exit dialog may be the card
    static bool isShowingExitAds;  // the card is on screen

    static bool isExitAdsLoaded();
    static void showExitAds(engine::Layer* layer, const std::string& dialogFile, const std::string& closeFile,
                            engine::MenuItem::Callback callback, int z);
    static void showExitAds(engine::Layer* layer, engine::Sprite* dialog, engine::MenuItemSprite* close,
                            engine::MenuItem::Callback callback, int z);
    static void hideExitAds(engine::Layer* layer);

    // "exit_ads_en" in English, else "exit_ads_id".
    static std::string unitName();

    static constexpr const char* LAYER_NAME = "LUMO_EXIT_ADS";
    static constexpr const char* USED_NAME = "LAYER_USED";
    static constexpr int DIMMER_TAG = 5;
};
