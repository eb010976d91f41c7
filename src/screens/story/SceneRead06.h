#pragma once

#include "screens/story/StoryFrame.h"

#include "scene/Scene.h"

// Page six: the grasshopper asks the ants for food and admits he only practised music; an ant hops off,
// a bee leaves its can and four flowers swell.
class SceneRead06 : public StoryFrame {
  public:
    static engine::RefPtr<engine::Scene> scene();

    // Bunga1 to Bunga3 keep empty rectangles: only the ring (or a touch at exactly (0, 0)) starts them.
    enum Object { BELALANG, SEMUT, KALENG, BUNGA1, BUNGA2, BUNGA3, BUNGA4, OBJECT_COUNT };

    const Values& values() const override;
    std::span<const ObjectRow> objects() const override;

    void playAnimBelalang();
    void playAnimSemut();
    void playAnimKaleng();
    void playAnimBunga1();
    void playAnimBunga2();
    void playAnimBunga3();
    void playAnimBunga4();
    void bBelalangFinish();
    void bSemutFinish();
    void bKalengFinish();
    void bBunga1Finish();
    void bBunga2Finish();
    void bBunga3Finish();
    void bBunga4Finish();

    void sBelalang();
    void sSemut();
    void sKaleng();
    void sLebah();
    void sBunga();
    void sTurun();

    // Page sprites in declaration order.
    engine::Sprite* semutMasukLubang = nullptr;
    engine::Sprite* background2 = nullptr;
    engine::Sprite* lubangTanah = nullptr;
    engine::Sprite* kalengBelakang = nullptr;
    engine::Sprite* lebah = nullptr;
    engine::Sprite* kalengDepan = nullptr;
    engine::Sprite* kalengTutup = nullptr;
    engine::Sprite* belalangAntenaKanan = nullptr;
    engine::Sprite* belalangAntenaKiri = nullptr;
    engine::Sprite* belalangBadan = nullptr;
    engine::Sprite* belalangBahu = nullptr;
    engine::Sprite* belalangKepala = nullptr;
    engine::Sprite* belalangSayapKiri = nullptr;
    engine::Sprite* belalangSayapKanan = nullptr;
    engine::Sprite* belalangTanganKanan = nullptr;
    engine::Sprite* belalangTanganKiri = nullptr;
    engine::Sprite* bunga[4] = {}; // flowers 1 to 4

    static_assert(OBJECT_COUNT <= MAX_OBJECTS);

  protected:
    void buildPictures() override;

  private:
    // Rises, swings down along an arc that bows downwards and hops back; dx 1 or -1 mirrors it.
    void flowerFigure(engine::Sprite* flower, float dx, bool sounds, void (SceneRead06::*finished)());
};
