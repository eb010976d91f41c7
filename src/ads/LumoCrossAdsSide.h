#pragma once

namespace engine {
class Layer;
class Ref;
} // namespace engine

// The cross-promotion strip along a screen's edge: the more-apps button with its cycling icon and, once
// the pictures of all four icon units are cached, four app icons. It lives in a child layer "SIDE_ADS".
class LumoCrossAdsSide {
  public:
    enum class Position { Left = 0, Top = 1, Bottom = 2 };

    static void add(engine::Layer* layer, Position position, int z);
    static void setVisible(engine::Layer* layer, bool visible);
    static bool isVisible(engine::Layer* layer);
    static void setZOrder(engine::Layer* layer, int z);
    static int getZOrder(engine::Layer* layer);

    static constexpr const char* LAYER_NAME = "SIDE_ADS";
    static constexpr const char* UNIT_NAMES[4] = {"icon_ads1", "icon_ads2", "icon_ads3", "icon_ads4"};

  private:
    static void moreAppsCallback(engine::Layer* layer);
    static void iconCallback(engine::Ref* sender);
};
