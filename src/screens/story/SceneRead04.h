/*
 * Declares a story page of six objects, each with an enumerator, a method that starts its
 * animation and one that ends it and names the next. The page hands StoryFrame its values, its
 * object rows and its pictures through overrides. Sprite pointers start out null and are given to
 * buildSprites() by address when the pictures are built.
 */
#pragma once

#include "screens/story/StoryFrame.h"

#include "scene/Scene.h"

// Page four: the grasshopper plays the trumpet, proud of it, with no food gathered; an ant climbs, a boat
// passes, a hibiscus sways and two water lilies open.
class SceneRead04 : public StoryFrame {
  public:
    static engine::RefPtr<engine::Scene> scene();

    // These values index the idle flags and follow the order of the object table, so the two lists
    // have to change together. OBJECT_COUNT must stay last to give the right count.
    enum Object { BELALANG, SEMUT, KAPAL, BUNGA, BUNGA_TERATAI1, BUNGA_TERATAI2, OBJECT_COUNT };

    const Values& values() const override;
    std::span<const ObjectRow> objects() const override;

    // The animation methods are public because the object table, which lies outside the class,
    // takes their addresses.
    void playAnimBelalang();
    void playAnimSemut();
    void playAnimKapal();
    void playAnimBunga();
    void playAnimBungaTeratai1();
    void playAnimBungaTeratai2();
    void bBelalangFinish();
    void bSemutFinish();
    void bKapalFinish();
    void bBungaFinish();
    void bBungaTeratai1Finish();
    void bBungaTeratai2Finish();

    void sTerompet();
    void sBelalang();
    void sSemut();
    void sKapal();
    void sTurun();
    void sBungaSepatu();
    void sBungaAir();
    void sBungaAir2();

    // Page sprites in declaration order.
    engine::Sprite* background02 = nullptr;
    engine::Sprite* belalangDaun = nullptr;
    engine::Sprite* pahaKanan = nullptr;
    engine::Sprite* belalangBadan = nullptr;
    engine::Sprite* antenaKanan = nullptr;
    engine::Sprite* antenaKiri = nullptr;
    engine::Sprite* jari[3] = {};
    engine::Sprite* telapakKakiKanan = nullptr;
    engine::Sprite* kakiKanan = nullptr;
    engine::Sprite* pahaKiri = nullptr;
    engine::Sprite* telapakKakiKiri = nullptr;
    engine::Sprite* kakiKiri = nullptr;
    engine::Sprite* pipi = nullptr;
    engine::Sprite* bungaTangkai = nullptr;
    engine::Sprite* bungaKelopak = nullptr;
    engine::Sprite* teratai1 = nullptr;
    engine::Sprite* kapal = nullptr;
    engine::Sprite* ilalangPohon = nullptr;
    engine::Sprite* semut = nullptr;
    engine::Sprite* teratai2 = nullptr;

    static_assert(OBJECT_COUNT <= MAX_OBJECTS);

  protected:
    void buildPictures() override;

  private:
    // The two member pointers are the sound to play at once and the method to call when the flower
    // has closed.
    void openLily(engine::Sprite* lily, void (SceneRead04::*sound)(), void (SceneRead04::*finished)());
};
