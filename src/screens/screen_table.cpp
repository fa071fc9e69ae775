/*
 * Returns a screen's info from an array filled once from the screen table.
 */
#include "screens/screen_table.h"

#include <array>

const ScreenInfo& screenInfo(Screen screen) {
  // Each row stores its info at its own screen's enum value, so the lookup takes one step.
  static const auto infos = [] {
    std::array<ScreenInfo, std::tuple_size_v<ScreenRows>> all{};
    forEachScreenRow(
        [&](const auto& row) { all[static_cast<std::size_t>(row.info.screen)] = row.info; });
    return all;
  }();
  return infos[static_cast<std::size_t>(screen)];
}
