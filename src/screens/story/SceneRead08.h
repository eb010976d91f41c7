#pragma once

#include "screens/story/StoryFrame.h"

#include "scene/Scene.h"

// Page eight, the last: snow falls and the grasshopper shivers with his violin and trumpet beside a stave
// of notes; a snail hides under a mushroom. The grasshopper and his two instruments share one busy state.
class SceneRead08 : public StoryFrame {
  public:
    static engine::RefPtr<engine::Scene> scene();

    // Nada2 to Nada4 keep empty rectangles: only the ring (or a touch at exactly (0, 0)) starts them.
    enum Object { BELALANG, BIOLA, TEROMPET, NADA1, NADA2, NADA3, NADA4, SIPUT, OBJECT_COUNT };
    static constexpr int SNOWFLAKES = 10;

    const Values& values() const override;
    std::span<const ObjectRow> objects() const override;

    void playAnimBelalang();
    void playAnimBiola();
    void playAnimTerompet();
    void playAnimNada1();
    void playAnimNada2();
    void playAnimNada3();
    void playAnimNada4();
    void playAnimSiput();
    void bBelalangFinish();
    void bBiolaFinish();
    void bTerompetFinish();
    void bNada1Finish();
    void bNada2Finish();
    void bNada3Finish();
    void bNada4Finish();
    void bSiputFinish();

    void sBelalang();
    void sLompat2();
    void sBiola();
    void sTerompet();
    void sNada();
    void sSiput();

    // Page sprites in declaration (and drawing) order.
    engine::Sprite* siput = nullptr;
    engine::Sprite* jamur = nullptr;
    engine::Sprite* belalangDaun = nullptr;
    engine::Sprite* belalangBadan = nullptr;
    engine::Sprite* belalangBahu = nullptr;
    engine::Sprite* belalangJariTangan = nullptr;
    engine::Sprite* belalangKepala = nullptr;
    engine::Sprite* belalangTangan = nullptr;
    engine::Sprite* alatGesekBiola = nullptr;
    engine::Sprite* terumpet = nullptr;
    engine::Sprite* biola = nullptr;
    engine::Sprite* tanggaNada = nullptr;
    engine::Sprite* nada1 = nullptr;
    engine::Sprite* nada2 = nullptr;
    engine::Sprite* nada3 = nullptr;
    engine::Sprite* kunciG = nullptr;
    engine::Sprite* salju[SNOWFLAKES] = {};

    static_assert(OBJECT_COUNT <= MAX_OBJECTS);

  protected:
    void buildPictures() override;
    // The snow starts falling, and falls until the page is replaced.
    void addedOpeningSteps() override;

  private:
    void spin(engine::Sprite* note, void (SceneRead08::*finished)());
};
