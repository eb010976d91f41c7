/*
 * Declares the page as a set of small steps that action sequences call by member pointer. For an
 * object, a playAnim method starts the movement, s methods play sounds along the way and a
 * b...Finish method passes the turn to the next object. They work on sprite pointers that
 * buildPictures() fills in, so the pictures must exist before an animation starts.
 */
#pragma once

#include "screens/story/StoryFrame.h"

#include "scene/Scene.h"

// Page seven: winter night, and the ants feast on their stores around a fire; the sausage and the fire
// share one busy state.
class SceneRead07 : public StoryFrame {
  public:
    static engine::RefPtr<engine::Scene> scene();

    // The values index the idle flags and follow the order of the rows returned by objects().
    // OBJECT_COUNT has to stay last, since it serves as the number of objects.
    enum Object {
        SEMUT_KAYU,
        SEMUT_MINUM,
        SEMUT_MAKAN,
        SEMUT_GITAR,
        SEMUT_REBANA,
        ROTI,
        SOSIS,
        API,
        SUSU,
        KEJU,
        JAGUNG,
        CERI,
        OBJECT_COUNT
    };

    const Values& values() const override;
    std::span<const ObjectRow> objects() const override;

    // These take no arguments and return nothing because their addresses are stored in the object
    // table and passed on as successors.
    void playAnimSemutKayu();
    void playAnimSemutMinum();
    void playAnimSemutMakan();
    void playAnimSemutGitar();
    void playAnimSemutRebana();
    void playAnimRoti();
    void playAnimSosis();
    void playAnimApi();
    void playAnimSusu();
    void playAnimKeju();
    void playAnimJagung();
    void playAnimCeri();
    // Called as the last step of a sequence, and to be reached once for each start.
    void bSemutKayuFinish();
    void bSemutMinumFinish();
    void bSemutMakanFinish();
    void bSemutGitarFinish();
    void bSemutRebanaFinish();
    void bRotiFinish();
    void bSosisFinish();
    void bApiFinish();
    void bSusuFinish();
    void bKejuFinish();
    void bJagungFinish();
    void bCeriFinish();

    void sSemutKayu();
    void sTurun();
    void sSemutMinum();
    void sSemutMakan();
    void sSemutGitar();
    void sSemutRebana();
    void sRoti();
    void sRoti2();
    void sTurun2();
    void sPanggangan();
    void sApi();
    void sSusu();
    void sSusuTumpah();
    void sSusuTutup();
    void sKeju();
    void sKeju2();
    void sJagung();
    void sJagung2();
    void sCeri();

    // Page sprites in declaration order.
    engine::Sprite* ceri[10] = {}; // cherries 1 to 10
    // The pointers are null until buildPictures() passes their addresses to buildSprites(). The
    // animation methods use them without a check.
    engine::Sprite* keju = nullptr;
    engine::Sprite* jagung = nullptr;
    engine::Sprite* roti = nullptr;
    engine::Sprite* susuKemasan = nullptr;
    engine::Sprite* susuAirTumpah = nullptr;
    engine::Sprite* susuTutup = nullptr;
    engine::Sprite* semutGitarBadan = nullptr;
    engine::Sprite* semutGitarKepala = nullptr;
    engine::Sprite* semutGitarTanganKanan = nullptr;
    engine::Sprite* semutGitarTangankiri = nullptr;
    engine::Sprite* semutLemparKayuTangan = nullptr;
    engine::Sprite* semutLemparKayuBahu = nullptr;
    engine::Sprite* semutLemparKayuBadan = nullptr;
    engine::Sprite* semutLemparKayuKayu = nullptr;
    engine::Sprite* semutLemparKayuKepala = nullptr;
    engine::Sprite* semutMakanBadan = nullptr;
    engine::Sprite* semutMakanKepala = nullptr;
    engine::Sprite* semutMakanSikuKanan = nullptr;
    engine::Sprite* semutMakanSikuKiri = nullptr;
    engine::Sprite* semutMakanTanganKanan = nullptr;
    engine::Sprite* semutMakanTanganKiri = nullptr;
    engine::Sprite* semutMinumAntenaKanan = nullptr;
    engine::Sprite* semutMinumAntenaKiri = nullptr;
    engine::Sprite* semutMinumBahu = nullptr;
    engine::Sprite* semutMinumBadan = nullptr;
    engine::Sprite* semutMinumEmbun = nullptr;
    engine::Sprite* semutMinumKepala = nullptr;
    engine::Sprite* semutMinumMulut = nullptr;
    engine::Sprite* semutMinumTangan = nullptr;
    engine::Sprite* semutMinumTelapak = nullptr;
    engine::Sprite* semutRebananBadan = nullptr;
    engine::Sprite* semutRebananBahu = nullptr;
    engine::Sprite* semutRebananKepala = nullptr;
    engine::Sprite* semutRebananRebana = nullptr;
    engine::Sprite* semutRebananSiku = nullptr;
    engine::Sprite* semutRebananTelapakTangan = nullptr;
    engine::Sprite* sosisKayu = nullptr;
    engine::Sprite* sosis = nullptr;
    engine::Sprite* api = nullptr;

    static_assert(OBJECT_COUNT <= MAX_OBJECTS);

  protected:
    void buildPictures() override;
    // The spilt milk stays invisible until the carton is tapped.
    void addedOpeningSteps() override;

  private:
    // Runs the flames and then calls finished, or calls nothing if it is null, so that the
    // sausage's sequence can end the state they share.
    void burnFire(void (SceneRead07::*finished)());
};
