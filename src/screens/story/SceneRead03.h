/*
 * Declares a story page with six animated objects on top of StoryFrame. The page fills in three
 * overrides: its fixed values, its object rows and the building of its pictures. Each object has
 * an enumerator and a pair of methods, one playAnim and one Finish. The sound methods and the
 * sprite pointers belong to the page as a whole, so several animations can share them.
 */
#pragma once

#include "screens/story/StoryFrame.h"

#include "scene/Scene.h"

// Page three: autumn, and three ants dry rice, corn and coffee in the hot sun; the sun, a can of dried fish
// and a falling petal move too.
class SceneRead03 : public StoryFrame {
  public:
    static engine::RefPtr<engine::Scene> scene();

    // The values count up from 0, so OBJECT_COUNT equals the number of objects, here 6, as long as
    // it stays last.
    enum Object { SEMUT_JAGUNG, SEMUT_BERAS, SEMUT_KOPI, MATAHARI, KALENG_IKAN, BUNGA, OBJECT_COUNT };

    const Values& values() const override;
    // A span owns nothing: the rows behind it must outlive the call.
    std::span<const ObjectRow> objects() const override;

    void playAnimSemutJagung();
    void playAnimSemutBeras();
    void playAnimSemutKopi();
    void playAnimMatahari();
    void playAnimKalengIkan();
    void playAnimBunga();
    void bSemutJagungFinish();
    void bSemutBerasFinish();
    void bSemutKopiFinish();
    void bMatahariFinish();
    void bKalengIkanFinish();
    void bBungaFinish();

    void sSemut1();
    void sSemut2();
    void sSemut3();
    void sJagung();
    void sBeras();
    void sDuku();
    void sMatahari1();
    void sMatahari2();
    void sKotak();
    void sGereh();
    void sBunga();
    void sTurun();

    // Page sprites in declaration order.
    engine::Sprite* akarPohon = nullptr;
    engine::Sprite* rumput = nullptr;
    engine::Sprite* gerechKaleng = nullptr;
    engine::Sprite* gerech = nullptr;
    engine::Sprite* ilalang = nullptr;
    engine::Sprite* tanah = nullptr;
    engine::Sprite* matahariGlow = nullptr;
    engine::Sprite* matahariWajah = nullptr;
    engine::Sprite* semut01Badan = nullptr;
    engine::Sprite* semut01BahuKanan = nullptr;
    engine::Sprite* semut01BahuKiri = nullptr;
    engine::Sprite* semut01Kepala = nullptr;
    engine::Sprite* semut01TanganKanan = nullptr;
    engine::Sprite* semut01TanganKiri = nullptr;
    engine::Sprite* berasCompiled = nullptr;
    // The empty braces set all five pointers to null; without them the elements could hold garbage
    // until sprites are assigned.
    engine::Sprite* beras[5] = {};
    engine::Sprite* semut02Badan = nullptr;
    engine::Sprite* semut02Kepala = nullptr;
    engine::Sprite* keringat01 = nullptr;
    engine::Sprite* keringat02[2] = {};
    engine::Sprite* semut02TanganKiri = nullptr;
    engine::Sprite* jagungBiji[5] = {};
    engine::Sprite* antenaKanan = nullptr;
    engine::Sprite* antenaKiri = nullptr;
    engine::Sprite* semut03BahuKanan = nullptr;
    engine::Sprite* semut03Badan = nullptr;
    engine::Sprite* semut03Bibir = nullptr;
    engine::Sprite* semut03TanganKanan = nullptr;
    engine::Sprite* bijiKopi2 = nullptr;
    engine::Sprite* bijiKopi1 = nullptr;
    engine::Sprite* foreground = nullptr;
    engine::Sprite* kelopakBunga = nullptr;

    // Stops the build when an added object takes the count above the limit.
    static_assert(OBJECT_COUNT <= MAX_OBJECTS);

  protected:
    void buildPictures() override;
};
