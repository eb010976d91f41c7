#include "ads/SceneTokoLumo.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SoftwareCanvas.h"
#include "director/Director.h"
#include "web/WebPageFixture.h"

using namespace engine;

using StorePagePixelTest = webtest::WebPageFixture;

namespace {
bool near(SDL_Color c, uint32_t rgb) {
    auto off = [](int a, int b) { return a - b > 3 || b - a > 3; };
    return !off(c.r, (rgb >> 16) & 255) && !off(c.g, (rgb >> 8) & 255) && !off(c.b, rgb & 255);
}
} // namespace

// What the child sees once the store page has loaded: the page in the web view's rectangle, the header and
// the buttons drawn over it.
TEST_F(StorePagePixelTest, TheStorePageShowsTheServedPageUnderItsHeaderAndButtons) {
    BuildSettings::set(BuildSettings::Key::WebStoreUrl, server.base());
    BuildSettings::set(BuildSettings::Key::WebStoreDomain, server.base().substr(7));
    server.page("/" + GlobalVar::jniGetPackageName() + "/android", linkPage(0x10a040, "/"));
    h.run(SceneTokoLumo::scene());
    ASSERT_TRUE(waitFor([&] { return showsPage(0x10a040); }));

    SoftwareCanvas canvas(1024, 768);
    ASSERT_TRUE(canvas.valid());
    SdlRenderer renderer(canvas.renderer());
    renderer.drawFrame(h.runningScene(), *Director::getInstance()->getOpenGLView());
    // Design points, y up; the canvas counts rows from the top.
    auto at = [&](float x, float y) { return canvas.pixel(static_cast<int>(x), static_cast<int>(768 - y)); };
    const uint32_t page = 0x10a040, header = 0x3366cc, reload = 0xcc44aa;
    for (Vec2 p : {Vec2(512, 320), Vec2(3, 3), Vec2(1020, 3), Vec2(3, 620), Vec2(1020, 620)})
        EXPECT_TRUE(near(at(p.x, p.y), page)) << "page at " << p.x << ", " << p.y;
    EXPECT_TRUE(near(at(150, 750), header));
    EXPECT_TRUE(near(at(150, 636), header))
        << "the header overlaps the top of the web view and stays above it";
    EXPECT_TRUE(near(at(980, 751), reload));
    EXPECT_FALSE(near(at(44, 740), page)) << "the close button";
}
