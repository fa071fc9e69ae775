/*
 * Tests how record copies are built and compared. copyWith replaces only the members it is given,
 * and every member it is not given stays the very same shared object, which the tests check by
 * comparing pointers. sameJson is then checked against comparing compact texts, over a set of
 * documents that each differ from one base in a single place.
 */
#include <gtest/gtest.h>

#include "contents/accompany_contents.h"
#include "contents/contents.h"
#include "contents/docent_contents.h"
#include "contents/menu_info_contents.h"

using namespace contents;

TEST(Records, CopyWithReplacesOnlyWhatIsGivenAndSharesTheRest) {
  const auto place = Place::fromJson(Json::parse(R"({"name": "a", "page": {"title": "t"}})"), "p");
  const auto same = place->copyWith({});
  EXPECT_EQ(same->toJson(), place->toJson());
  // Comparing the shared pointers checks identity, so an empty copyWith keeps the same Dest object
  // rather than an equal one.
  EXPECT_EQ(same->dest, place->dest);

  const auto renamed = place->copyWith({.name = "b", .staySec = 4});
  EXPECT_EQ(renamed->name, "b");
  EXPECT_EQ(renamed->staySec, 4);
  // poi was not given, so it must come through as it was.
  EXPECT_EQ(renamed->poi, place->poi);

  // The page changes only with isDest: a page given without it is ignored, isDest alone removes it.
  const auto page = std::make_shared<const Dest>(Dest{.title = "new"});
  EXPECT_EQ(place->copyWith({.dest = page})->dest, place->dest);
  EXPECT_EQ(place->copyWith({.dest = page, .isDest = true})->dest, page);
  EXPECT_EQ(place->copyWith({.isDest = true})->dest, nullptr);
}

TEST(Records, ContentsCopyWithSharesUnchangedParts) {
  const auto contents = readContents(R"({"slot_list": [{"menu_info_contents": {"name": "m"}}]})");
  const auto copy = contents->copyWith({.logoImage = "logo.png"});
  // The untouched slot and the promotion record are compared as pointers: they are shared with the
  // original, not rebuilt.
  EXPECT_EQ(copy->slotContentsList[0], contents->slotContentsList[0]);
  EXPECT_EQ(copy->promoteContents, contents->promoteContents);
  EXPECT_EQ(copy->logoImage, "logo.png");
}

// sameJson must agree with comparing the compact texts, which is what it stands in for.
TEST(Records, SameJsonAgreesWithCompactText) {
  // The base has one slot each of three kinds, each with one nested item, so each variant below
  // can change a single nested member.
  const auto base = readContents(
      R"({"slot_list": [{"accompany_contents": {"name": "a", "place_list": [{"name": "p"}]}},
                        {"menu_info_contents": {"name": "a", "menu_info_list": [{"image_list": ["x"]}]}},
                        {"docent_contents": {"docent_list": [{"point_list": [{}]}]}}]})");
  const auto& accompany =
      std::static_pointer_cast<const AccompanyContents>(base->slotContentsList[0]);
  const auto& menu = std::static_pointer_cast<const MenuInfoContents>(base->slotContentsList[1]);
  const auto& docent = std::static_pointer_cast<const DocentContents>(base->slotContentsList[2]);
  // Copies base's slot list, swaps slot i and keeps every other slot shared with base.
  auto withSlot = [&](std::size_t i, SlotContentsPtr slot) {
    auto list = base->slotContentsList;
    list[i] = std::move(slot);
    return base->copyWith({.slotContentsList = list});
  };
  // Each entry after the first two differs from base in one member or one nested item. The second
  // reads the compact text back, so sameJson must answer true for it without any record being
  // shared.
  const std::vector<ContentsPtr> variants = {
      base,
      readContents(compactContents(*base)),  // equal text, no shared records
      base->copyWith({.logoImage = "x"}),
      base->copyWith({.slotContentsList = std::vector<SlotContentsPtr>{}}),
      withSlot(0, accompany->copyWith({.name = "b"})),
      withSlot(0, accompany->copyWith({.placeList = std::vector{accompany->placeList[0]->copyWith(
                                           {.staySec = 11})}})),
      withSlot(
          0, accompany->copyWith({.placeList = std::vector{accompany->placeList[0]->copyWith(
                                      {.dest = std::make_shared<const Dest>(), .isDest = true})}})),
      // Another kind with the same name, icon and an empty list.
      withSlot(0, std::make_shared<const MenuInfoContents>("a", "", std::vector<MenuInfoPtr>{})),
      withSlot(1, menu->copyWith({.menuInfoList = std::vector{menu->menuInfoList[0]->copyWith(
                                      {.imageList = std::vector<std::string>{"x", "x"}})}})),
      withSlot(2, docent->copyWith({.docentList = std::vector{docent->docentList[0]->copyWith(
                                        {.pointList = std::vector<PointPtr>{}})}})),
      base->copyWith({.promoteContents = base->promoteContents->copyWith({.staySec = 4})}),
      base->copyWith({.standByContents = base->standByContents->copyWith(
                          {.movieList = std::vector<std::string>{""}})}),
  };
  // Every ordered pair is checked, each variant against itself included, so both answers and both
  // argument orders are covered.
  for (std::size_t i = 0; i < variants.size(); ++i) {
    for (std::size_t j = 0; j < variants.size(); ++j) {
      EXPECT_EQ(variants[i]->sameJson(*variants[j]),
                compactContents(*variants[i]) == compactContents(*variants[j]))
          << i << " vs " << j;
    }
  }
}
