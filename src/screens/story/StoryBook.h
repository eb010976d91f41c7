#pragma once

#include "base/Ref.h"
#include "scene/Scene.h"

// The order of the book's pages, kept here alone: the menu opens a page by its number, and each page's
// previous and next buttons lead to its neighbours here.
namespace StoryBook {

constexpr int PAGE_COUNT = 8;

using Factory = engine::RefPtr<engine::Scene> (*)();

// Where a neighbour button leads: that screen's factory, by page turn or by a fade of 1 s.
struct Neighbour {
    Factory scene;
    bool pageTurn;
};

// The page of that number, 1 to PAGE_COUNT; null for any other number.
Factory page(int number);
// Before page one is the menu, after the last page the ending page; both by a fade.
Neighbour previousOf(int number);
Neighbour nextOf(int number);

} // namespace StoryBook
