/*
 * Checks one rule for every record screen of a document loaded from full.txt: two edits to
 * different fields made through the same controller both survive, each records one undo step, and
 * leaving the screen records none. twice wraps the two edits and the exit into one callable, and
 * the test runs it once per screen after resetting the document. The presence of both marker
 * strings in the compact text of the result shows that the second edit did not start from the
 * record the controller looked up before the first.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>

#include "contents/contents.h"
#include "state/accompany_contents_state_cubit.h"
#include "state/dest_state_cubit.h"
#include "state/docent_contents_state_cubit.h"
#include "state/docent_state_cubit.h"
#include "state/external_app_contents_state_cubit.h"
#include "state/external_app_state_cubit.h"
#include "state/icon_info_contents_state_cubit.h"
#include "state/icon_info_state_cubit.h"
#include "state/menu_info_contents_state_cubit.h"
#include "state/menu_info_state_cubit.h"
#include "state/place_state_cubit.h"
#include "state/point_state_cubit.h"
#include "state/promote_state_cubit.h"
#include "state/root_state_cubit.h"
#include "state/stand_by_state_cubit.h"
#include "support/controller_test.h"

// Every record screen: two edits through one controller keep both (the second never starts from
// the record the controller looked up before the first), each edit is one undo step, and going
// back records nothing.

namespace {

using EditRule = ControllerTest;

// Makes two edits of different fields through one controller, then goes back.
template <class Cubit, class State>
std::function<void(MainCubit&, const StatePtr&)> twice(std::function<void(Cubit&)> first,
                                                       std::function<void(Cubit&)> second) {
  // The state is passed in each time the callable runs, so the same callable works with any
  // published state of the right type.
  return [first, second](MainCubit& mainCubit, const StatePtr& state) {
    // Casts the generic state to the screen's own state type, which must match Cubit.
    Cubit cubit(mainCubit, std::static_pointer_cast<const State>(state));
    first(cubit);
    second(cubit);
    // Controllers without goPrev leave through goStandBy instead; the choice is made at compile
    // time.
    if constexpr (requires { cubit.goPrev(); }) {
      cubit.goPrev();
    } else {
      cubit.goStandBy();
    }
  };
}

}  // namespace

TEST_F(EditRule, TwoEditsThroughOneControllerKeepBoth) {
  // Opening runs in the background, so the test waits for it before reading the document.
  mainCubit.openFile(TEST_DATA_DIR "/full.txt");
  // Fails the test if loading does not finish within qWaitFor's timeout.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !mainCubit.isBusy(); }));
  const std::string path = mainCubit.path();
  // The slot indexes below assume full.txt holds accompany, docent, external app, icon info and
  // menu info contents in slots 0 to 4.
  const auto contents = mainCubit.contents();

  using namespace contents;
  const struct Case {
    const char* screen;
    StatePtr state;
    std::function<void(MainCubit&, const StatePtr&)> edits;
  } cases[] = {
      {"root", std::make_shared<RootState>(path, contents),
       twice<RootStateCubit, RootState>([](auto& c) { c.updateLogoImage("첫째"); },
                                        [&](auto& c) {
                                          // Replaces the slot list with slot 0 followed by a new
                                          // menu-info slot named by the marker.
                                          c.updateSlotContentsList(
                                              {contents->slotContentsList[0],
                                               std::make_shared<MenuInfoContents>(
                                                   "둘째", "", std::vector<MenuInfoPtr>{})});
                                        })},
      {"promote", std::make_shared<PromoteState>(path, contents->promoteContents),
       twice<PromoteStateCubit, PromoteState>(
           [](auto& c) { c.updatePromoteContents({.poiList = {{"첫째"}}}); },
           [](auto& c) { c.updatePromoteContents({.movieList = {{"둘째"}}}); })},
      {"standby", std::make_shared<StandByState>(path, contents->standByContents),
       twice<StandByStateCubit, StandByState>([](auto& c) { c.updateStandByContents({"첫째"}); },
                                              [](auto& c) {
                                                // The second update replaces the whole list, so it
                                                // repeats the first marker to keep it.
                                                c.updateStandByContents({"첫째", "둘째"});
                                              })},
      {"accompany contents", std::make_shared<AccompanyContentsState>(path, 0),
       twice<AccompanyContentsStateCubit, AccompanyContentsState>(
           [](auto& c) { c.updateAccompanyContents({.name = "첫째"}); },
           [](auto& c) { c.updateAccompanyContents({.icon = "둘째"}); })},
      {"place", std::make_shared<PlaceState>(path, 0, 1),
       twice<PlaceStateCubit, PlaceState>([](auto& c) { c.updatePlace({.name = "첫째"}); },
                                          [](auto& c) { c.updatePlace({.poi = "둘째"}); })},
      {"dest", std::make_shared<DestState>(path, 0, 0),
       twice<DestStateCubit, DestState>([](auto& c) { c.updateDest({.title = "첫째"}); },
                                        [](auto& c) { c.updateDest({.desc = "둘째"}); })},
      {"docent contents", std::make_shared<DocentContentsState>(path, 1),
       twice<DocentContentsStateCubit, DocentContentsState>(
           [](auto& c) { c.updateDocentContents({.name = "첫째"}); },
           [](auto& c) { c.updateDocentContents({.icon = "둘째"}); })},
      {"docent", std::make_shared<DocentState>(1, 0),
       twice<DocentStateCubit, DocentState>(
           [](auto& c) { c.updateDocent({.name = "첫째"}); },
           [](auto& c) {
             // Replaces the docent's point list with a single new point that carries the marker in
             // its name.
             c.updateDocent(
                 {.pointList = std::vector<PointPtr>{Point{}.copyWith({.name = "둘째"})}});
           })},
      {"point", std::make_shared<PointState>(path, 1, 0, 0),
       twice<PointStateCubit, PointState>([](auto& c) { c.updatePoint({.name = "첫째"}); },
                                          [](auto& c) { c.updatePoint({.tts = "둘째"}); })},
      {"external app contents", std::make_shared<ExternalAppContentsState>(path, 2),
       twice<ExternalAppContentsStateCubit, ExternalAppContentsState>(
           [](auto& c) { c.updateExternalAppContents({.name = "첫째"}); },
           [](auto& c) { c.updateExternalAppContents({.icon = "둘째"}); })},
      {"external app", std::make_shared<ExternalAppState>(path, 2, 0),
       twice<ExternalAppStateCubit, ExternalAppState>(
           [](auto& c) { c.updateExternalApp({.name = "첫째"}); },
           [](auto& c) { c.updateExternalApp({.packageName = "둘째"}); })},
      {"icon info contents", std::make_shared<IconInfoContentsState>(path, 3),
       twice<IconInfoContentsStateCubit, IconInfoContentsState>(
           [](auto& c) { c.updateIconInfoContents({.name = "첫째"}); },
           [](auto& c) { c.updateIconInfoContents({.icon = "둘째"}); })},
      {"icon info", std::make_shared<IconInfoState>(path, 3, 0),
       twice<IconInfoStateCubit, IconInfoState>(
           [](auto& c) { c.updateIconInfo({.name = "첫째"}); },
           [](auto& c) { c.updateIconInfo({.image = "둘째"}); })},
      {"menu info contents", std::make_shared<MenuInfoContentsState>(path, 4),
       twice<MenuInfoContentsStateCubit, MenuInfoContentsState>(
           [](auto& c) { c.updateMenuInfoContents({.name = "첫째"}); },
           [](auto& c) { c.updateMenuInfoContents({.icon = "둘째"}); })},
      {"menu info", std::make_shared<MenuInfoState>(4, 1),
       twice<MenuInfoStateCubit, MenuInfoState>(
           [](auto& c) { c.updateMenuInfo({.name = "첫째"}); },
           [](auto& c) { c.updateMenuInfo({.tts = "둘째"}); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // Restores the loaded document before each case so the cases do not see one another's edits.
    mainCubit.restoreContents(path, contents);
    mainCubit.update(c.state);
    // Counts steps after the state is shown, so only the edits and the exit are measured.
    const auto before = steps();
    c.edits(mainCubit, c.state);
    // Serializes the whole document so that each marker can be found wherever its screen stored
    // it.
    const std::string text = contents::compactContents(*mainCubit.contents());
    EXPECT_NE(text.find("첫째"), std::string::npos) << "the first edit was undone by the second";
    EXPECT_NE(text.find("둘째"), std::string::npos);
    // Two edits give two steps, and the exit adds none.
    EXPECT_EQ(steps(), before + 2) << "one undo step per edit, none for going back";
  }
}
