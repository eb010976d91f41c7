/*
 * Declares a story page with three animated objects, each with a starting and a finishing method
 * that links it to the next. StoryFrame gets the page's values, object rows and pictures through
 * the overrides, and the sprite members are shared between building the pictures and animating
 * them.
 */
#pragma once

#include "screens/story/StoryFrame.h"

#include "scene/Scene.h"

// Page five: winter is near and the ants carry their food home; the grasshopper comes, sad and hungry.
class SceneRead05 : public StoryFrame {
  public:
    static engine::RefPtr<engine::Scene> scene();

    // Used as indexes into the idle flags, in the order of the object table. Add new objects
    // before OBJECT_COUNT, or the count will be too low.
    enum Object { BELALANG, SEMUT_KENARI, SEMUT_COKLAT, OBJECT_COUNT };

    const Values& values() const override;
    std::span<const ObjectRow> objects() const override;

    void playAnimBelalang();
    void playAnimSemutKenari();
    void playAnimSemutCoklat();
    void bBelalangFinish();
    void bSemutKenariFinish();
    void bSemutCoklatFinish();

    void sBelalang();
    void sSemutPinus();
    void sPinus();
    void sTurun();
    void sSemutCoklat();

    // Page sprites in declaration order.
    engine::Sprite* semut02 = nullptr;
    engine::Sprite* tanahDepan = nullptr;
    engine::Sprite* gundukanTanah = nullptr;
    engine::Sprite* belalangAntenaKanan = nullptr;
    engine::Sprite* belalangAntenaKiri = nullptr;
    engine::Sprite* belalangBadan = nullptr;
    engine::Sprite* belalangBahuKiri = nullptr;
    engine::Sprite* belalangKepala = nullptr;
    engine::Sprite* belalangKeringat = nullptr;
    engine::Sprite* belalangTanganKanan = nullptr;
    engine::Sprite* belalangTanganKiri = nullptr;
    engine::Sprite* semut01AntenaKanan = nullptr;
    engine::Sprite* semut01AntenaKiri = nullptr;
    engine::Sprite* semut01Badan = nullptr;
    engine::Sprite* pinus = nullptr;
    engine::Sprite* kacang = nullptr;
    engine::Sprite* semut01Bahu = nullptr;
    engine::Sprite* semut01Kepala = nullptr;
    engine::Sprite* kelopakMataAtas = nullptr;
    engine::Sprite* kelopakMataBawah = nullptr;
    engine::Sprite* semut01Tangan = nullptr;

    static_assert(OBJECT_COUNT <= MAX_OBJECTS);

  protected:
    // Sets the sprite pointers above, which are null until then; the animations need them.
    void buildPictures() override;
};
