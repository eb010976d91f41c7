/*
 * Maps page numbers to scene factories and decides what lies on either side of a page, with the
 * menu and the ending as the outer neighbours.
 */
#include "screens/story/StoryBook.h"

#include "screens/shell/SceneMenu.h"
#include "screens/story/SceneRead01.h"
#include "screens/story/SceneRead02.h"
#include "screens/story/SceneRead03.h"
#include "screens/story/SceneRead04.h"
#include "screens/story/SceneRead05.h"
#include "screens/story/SceneRead06.h"
#include "screens/story/SceneRead07.h"
#include "screens/story/SceneRead08.h"
#include "screens/story/SceneTamat.h"

namespace StoryBook {
namespace {
// Page n stands at index n - 1. An entry too many fails to compile, but one too few would leave a
// null factory at the end.
constexpr Factory PAGES[PAGE_COUNT] = {&SceneRead01::scene, &SceneRead02::scene, &SceneRead03::scene,
                                       &SceneRead04::scene, &SceneRead05::scene, &SceneRead06::scene,
                                       &SceneRead07::scene, &SceneRead08::scene};
} // namespace

Factory page(int number) {
    return number >= 1 && number <= PAGE_COUNT ? PAGES[number - 1] : nullptr;
}

Neighbour previousOf(int number) {
    if (number <= 1) return {.scene = &SceneMenu::scene, .pageTurn = false};
    return {.scene = page(number - 1), .pageTurn = true};
}

Neighbour nextOf(int number) {
    // nextOf(7) is page 8 by page turn; nextOf(8) is the ending by fade.
    if (number >= PAGE_COUNT) return {.scene = &SceneTamat::scene, .pageTurn = false};
    return {.scene = page(number + 1), .pageTurn = true};
}

} // namespace StoryBook
