/*
 * Sets the game up at launch and quiets it while it is off the screen. Launch makes the view,
 * settles the design resolution, starts the ad clients and the sound, and runs the splash scene
 * last, so that scene finds the sizes in GlobalVar already set. The background and foreground
 * steps are a pair that share one flag, which remembers whether music has to come back.
 */
#include "app/StoryApp.h"

#include "ads/LumoCrossAds.h"
#include "ads/NativeAds.h"
#include "common/BuildSettings.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "screens/shell/SceneSplash.h"

using namespace engine;

namespace {
const Size DESIGN_SIZE(1024, 768);
int live = 0;
} // namespace

StoryApp::StoryApp() {
    // The start hook makes the new object before it deletes the old one, so the count is briefly
    // two during a replacement.
    ++live;
}
StoryApp::~StoryApp() {
    --live;
}
int StoryApp::liveCount() {
    return live;
}

void StoryApp::initGLContextAttrs() {
    GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    GLView::setGLContextAttrs(attrs);
}

bool StoryApp::applicationDidFinishLaunching() {
    _musicWasPlaying = false;
    auto* director = Director::getInstance();
    // A view that is already set is kept, and only a missing one is created.
    if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("Pupiland"));
    GLView* view = director->getOpenGLView();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);

    view->setDesignResolutionSize(DESIGN_SIZE.width, DESIGN_SIZE.height, ResolutionPolicy::FIXED_HEIGHT);
    // A window wider than the design switches to SHOW_ALL. The check reads the size that
    // FIXED_HEIGHT has just produced, so it can't move above that call.
    if (director->getWinSize().width > DESIGN_SIZE.width)
        view->setDesignResolutionSize(DESIGN_SIZE.width, DESIGN_SIZE.height, ResolutionPolicy::SHOW_ALL);

    NativeAds::initWithAdspotID(BuildSettings::get(BuildSettings::Key::NativeAdPlacementId));
    NativeAds::setOfflineData(BuildSettings::get(BuildSettings::Key::SiblingTitle),
                              BuildSettings::get(BuildSettings::Key::SiblingDescription),
                              "com.lumostudio.pupiquest", "native_data/icon.png");

    // Read only after the policy is final. A width of 960 gives a relative width of (960 - 1024) *
    // 0.5 = -32; a width of 1024 gives 0.
    GlobalVar::winSize = director->getWinSize();
    GlobalVar::relativeSize = Size((director->getWinSize().width - DESIGN_SIZE.width) * 0.5f,
                                   (director->getWinSize().height - DESIGN_SIZE.height) * 0.5f);

    LumoCrossAds::initWithPackageName(GlobalVar::jniGetPackageName());
    LumoAudio::setMaxStream(15);
    director->runWithScene(SceneSplash::scene());
    return true;
}

void StoryApp::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    LumoAudio::pauseAllEffects();
    // The flag is only raised here, never lowered, so a second call that finds the music silent
    // keeps the earlier answer.
    if (LumoAudio::isBackgroundMusicPlaying()) {
        _musicWasPlaying = true;
        LumoAudio::pauseBackgroundMusic();
    }
}

void StoryApp::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    LumoAudio::resumeAllEffects();
    if (_musicWasPlaying) {
        // Cleared first, so another foreground call without a pause between them leaves the music
        // alone.
        _musicWasPlaying = false;
        LumoAudio::resumeBackgroundMusic();
    }
}
