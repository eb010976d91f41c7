#pragma once

#include "screens/story/StoryFrame.h"

#include "scene/Scene.h"

// Page two: the grasshopper plays the violin among floating notes; an ant climbs, a frog waits for a fly.
class SceneRead02 : public StoryFrame {
  public:
    static engine::RefPtr<engine::Scene> scene();

    enum Object { BELALANG, SEMUT, KATAK, LALAT, OBJECT_COUNT };

    const Values& values() const override;
    std::span<const ObjectRow> objects() const override;

    void playAnimBelalang();
    void playAnimSemut();
    void playAnimKatak();
    void playAnimLalat();
    void bBelalangFinish();
    void bSemutFinish();
    void bKatakFinish();
    void bLalatFinish();

    void sBelalang1();
    void sLompat();
    void sSemut();
    void sKatak();
    void sTurun();
    void sLalat();

    // Page sprites in declaration order (the foreground, last here, is drawn over the music sprites only).
    engine::Sprite* tanggaNada = nullptr;
    engine::Sprite* kunciG = nullptr;
    engine::Sprite* nada01 = nullptr;
    engine::Sprite* nada02 = nullptr;
    engine::Sprite* nada03 = nullptr;
    engine::Sprite* daunPutik = nullptr;
    engine::Sprite* daunDaun = nullptr;
    engine::Sprite* belalangBadan = nullptr;
    engine::Sprite* belalangKaki = nullptr;
    engine::Sprite* belalangKepala = nullptr;
    engine::Sprite* belalangTangan = nullptr;
    engine::Sprite* kodok = nullptr;
    engine::Sprite* lalat = nullptr;
    engine::Sprite* semut = nullptr;
    engine::Sprite* foreground = nullptr;

    static_assert(OBJECT_COUNT <= MAX_OBJECTS);

  protected:
    void buildPictures() override;
    // The music sprites stay invisible until the grasshopper first plays.
    void addedOpeningSteps() override;
};
