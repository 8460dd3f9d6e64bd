#include "exercise/codes.h"
#include "modes/pagerules.h"
#include "modes/registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ModeRegistry, EachModeHasItsOwnPageNumberAndName) {
    std::set<Page> pages;
    std::set<std::string> names;
    int expectedNumber = 1;
    for (const modes::Mode* mode : modes::kModes) {
        // The button column, the Alt+digit keys and a worksheet's modes count from 1 in this order.
        EXPECT_EQ(mode->number(), expectedNumber++);
        EXPECT_EQ(pageOfMode(mode->number()), mode->page());
        EXPECT_EQ(&modes::of(mode->page()), mode);
        pages.insert(mode->page());
        const std::string name = mode->name();
        EXPECT_FALSE(name.empty());
        names.insert(name);
    }
    EXPECT_EQ(pages.size(), modes::kModes.size());
    EXPECT_EQ(names.size(), modes::kModes.size());
}

TEST(ModeRegistry, PagesWithoutAModeAreNoExercisePages) {
    for (Page page :
         {Page::MainMenu, Page::ResourceError, Page::Hints, Page::Info, Page::Evaluation}) {
        EXPECT_EQ(modes::find(page), nullptr);
        EXPECT_FALSE(isExercisePage(page));
        EXPECT_FALSE(hasFormBox(page));
        EXPECT_EQ(pageKeysOn(page), PageKeys::Nothing);
    }
}

// The engine's modes come first, so the pages of its replays and skills are a prefix of the
// button column.
TEST(ModeRegistry, EnginePagesLeadTheExercisePages) {
    for (std::size_t k = 0; k < kEnginePages.size(); ++k) {
        EXPECT_EQ(kEnginePages[k], kExercisePages[k]);
        EXPECT_TRUE(modes::of(kEnginePages[k]).fromEngine());
    }
    for (std::size_t k = kEnginePages.size(); k < kExercisePages.size(); ++k) {
        EXPECT_FALSE(modes::of(kExercisePages[k]).fromEngine());
    }
}

} // namespace
