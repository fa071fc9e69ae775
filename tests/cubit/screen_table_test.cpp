#include "screens/screen_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The table of screens holds together: each screen once, under its own name, each way back ending
// at home, and each list's entries opening a screen of that list.
TEST(ScreenTable, EveryScreenOnceAndEveryWayBackEndsAtHome) {
  std::set<std::string> names;
  std::set<Screen> screens;
  forEachScreenRow([&](const auto& row) {
    const ScreenInfo& info = row.info;
    SCOPED_TRACE(info.name);
    EXPECT_TRUE(names.insert(info.name).second);
    EXPECT_TRUE(screens.insert(info.screen).second);
    EXPECT_STREQ(screenInfo(info.screen).name, info.name);
    Screen at = info.screen;
    for (int steps = 0; at != Screen::Root; ++steps) {
      ASSERT_LT(steps, 5) << "a way back that never reaches home";
      at = screenInfo(at).up;
    }
    using Row = std::remove_cvref_t<decltype(row)>;
    if constexpr (Row::kHasItemList) {
      bool opened = false;
      forEachScreenRow([&](const auto& child) {
        opened = opened || (child.info.up == info.screen && child.path.index != nullptr);
      });
      EXPECT_TRUE(opened) << "a list whose entries open no screen";
    }
  });
  // The screens are numbered from 0 without a gap: screenInfo() looks them up by number.
  EXPECT_EQ(static_cast<std::size_t>(*screens.rbegin()) + 1, screens.size());
}
