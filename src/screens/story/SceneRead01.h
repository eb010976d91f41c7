#pragma once

#include "screens/story/StoryFrame.h"

#include "scene/Scene.h"

// Page one: summer, and the ant family gathers food; three ants at work and dew drops on the grass.
class SceneRead01 : public StoryFrame {
  public:
    static engine::RefPtr<engine::Scene> scene();

    enum Object { SEMUT1, SEMUT2, SEMUT3, EMBUN1, EMBUN2, EMBUN3, OBJECT_COUNT };

    const Values& values() const override;
    std::span<const ObjectRow> objects() const override;

    void playAnimSemut1();
    void playAnimSemut2();
    void playAnimSemut3();
    void playAnimEmbun1();
    void playAnimEmbun2();
    void playAnimEmbun3();
    void bSemut1Finish();
    void bSemut2Finish();
    void bSemut3Finish();
    void bEmbun1Finish();
    void bEmbun2Finish();
    void bEmbun3Finish();

    void sSemut1();
    void sTurun2();
    void sSemut2();
    void sLompat2();
    void sLompat();
    void sTurun();
    void sEmbun1();
    void sEmbun2();
    void sEmbun3();

    // Page sprites in declaration (and drawing) order.
    engine::Sprite* embunDaun = nullptr; // Embun04 on the leaf above (Embun1)
    engine::Sprite* semut1 = nullptr;
    engine::Sprite* semut2Keju = nullptr;
    engine::Sprite* semut2Anggur = nullptr;
    engine::Sprite* semut2 = nullptr;
    engine::Sprite* ceri5 = nullptr;
    engine::Sprite* ceri4 = nullptr;
    engine::Sprite* ceri3 = nullptr;
    engine::Sprite* ceri1 = nullptr;
    engine::Sprite* ceri2 = nullptr;
    engine::Sprite* semut3 = nullptr;
    engine::Sprite* foreground = nullptr;
    engine::Sprite* embunKanan = nullptr; // Embun04 on the right (Embun3)
    engine::Sprite* embun03 = nullptr;
    engine::Sprite* embun02 = nullptr;
    engine::Sprite* embun01 = nullptr;

    static_assert(OBJECT_COUNT <= MAX_OBJECTS);

  protected:
    void buildPictures() override;
};
