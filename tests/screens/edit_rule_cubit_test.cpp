/*
 * Runs the same two-edit sequence on each kind of record screen through RecordCubit, restoring the
 * same loaded document before every case. The twice helper returns a closure that builds one cubit
 * from the main cubit and the case's EditState, applies the two edits, and then leaves the screen.
 * After each case, the document is turned into text with compactContents, checked for both marker
 * strings, and the undo step count is checked to have grown by exactly two.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>

#include "contents/contents.h"
#include "screens/record_cubit.h"
#include "support/controller_test.h"

// Every record screen: two edits through one controller keep both (the second never starts from
// the record the controller looked up before the first), each edit is one undo step, and going
// back records nothing.

namespace {

using EditRule = ControllerTest;

// Makes two edits of different fields through one controller, then goes back.
template <class Cubit>
std::function<void(MainCubit&, const StatePtr&)> twice(std::function<void(Cubit&)> first,
                                                       std::function<void(Cubit&)> second) {
  // The closure builds the cubit itself, so both edits go through the same instance, and that
  // shared instance is the situation under test.
  return [first, second](MainCubit& mainCubit, const StatePtr& state) {
    Cubit cubit(mainCubit, std::static_pointer_cast<const EditState>(state));
    first(cubit);
    second(cubit);
    // The requires expression is checked at compile time: cubit types that have goPrev use it, and
    // the others leave by opening the StandBy screen.
    if constexpr (requires { cubit.goPrev(); }) {
      cubit.goPrev();
    } else {
      cubit.open(Screen::StandBy);
    }
  };
}

}  // namespace

TEST_F(EditRule, TwoEditsThroughOneControllerKeepBoth) {
  mainCubit.openFile(TEST_DATA_DIR "/full.txt");
  // openFile finishes in the background, so the test waits for isBusy to turn false. If it is
  // still busy when qWaitFor's default timeout runs out, the test stops.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !mainCubit.isBusy(); }));
  const std::string path = mainCubit.path();
  // The loaded path and contents are kept so that every case can start again from this same
  // document.
  const auto contents = mainCubit.contents();

  using namespace contents;
  const struct Case {
    const char* screen;
    StatePtr state;
    std::function<void(MainCubit&, const StatePtr&)> edits;
  } cases[] = {
      {"root", std::make_shared<EditState>(path, Location{}),
       twice<RecordCubit<contents::Contents>>(
           [](auto& c) { c.update({.logoImage = "첫째"}); },
           [&](auto& c) {
             // The second edit replaces the slot list with the original slot 0 plus a new menu
             // info contents named by the marker, so the marker can only appear through the new
             // list.
             c.update(
                 {.slotContentsList = std::vector<SlotContentsPtr>{
                      contents->slotContentsList[0],
                      std::make_shared<MenuInfoContents>("둘째", "", std::vector<MenuInfoPtr>{})}});
           })},
      {"promote", std::make_shared<EditState>(path, Location{Screen::Promote}),
       twice<RecordCubit<contents::PromoteContents>>(
           [](auto& c) { c.update({.poiList = {{"첫째"}}}); },
           [](auto& c) { c.update({.movieList = {{"둘째"}}}); })},
      {"standby", std::make_shared<EditState>(path, Location{Screen::StandBy}),
       twice<RecordCubit<contents::StandByContents>>(
           [](auto& c) { c.update({.movieList = std::vector<std::string>{"첫째"}}); },
           [](auto& c) {
             c.update({.movieList = std::vector<std::string>{"첫째", "둘째"}});
           })},
      {"accompany contents",
       std::make_shared<EditState>(path, Location{Screen::AccompanyContents, 0}),
       twice<RecordCubit<contents::AccompanyContents>>(
           [](auto& c) { c.update({.name = "첫째"}); },
           [](auto& c) { c.update({.icon = "둘째"}); })},
      {"place", std::make_shared<EditState>(path, Location{Screen::Place, 0, 1}),
       twice<RecordCubit<contents::Place>>([](auto& c) { c.update({.name = "첫째"}); },
                                           [](auto& c) { c.update({.poi = "둘째"}); })},
      {"dest", std::make_shared<EditState>(path, Location{Screen::Dest, 0, 0}),
       twice<RecordCubit<contents::Dest>>([](auto& c) { c.update({.title = "첫째"}); },
                                          [](auto& c) { c.update({.desc = "둘째"}); })},
      {"docent contents", std::make_shared<EditState>(path, Location{Screen::DocentContents, 1}),
       twice<RecordCubit<contents::DocentContents>>([](auto& c) { c.update({.name = "첫째"}); },
                                                    [](auto& c) { c.update({.icon = "둘째"}); })},
      {"docent", std::make_shared<EditState>("", Location{Screen::Docent, 1, 0}),
       twice<RecordCubit<contents::Docent>>(
           [](auto& c) { c.update({.name = "첫째"}); },
           [](auto& c) {
             // Replaces the point list with a single default Point renamed through copyWith.
             c.update({.pointList = std::vector<PointPtr>{Point{}.copyWith({.name = "둘째"})}});
           })},
      {"point", std::make_shared<EditState>(path, Location{Screen::Point, 1, 0, 0}),
       twice<RecordCubit<contents::Point>>([](auto& c) { c.update({.name = "첫째"}); },
                                           [](auto& c) { c.update({.tts = "둘째"}); })},
      {"external app contents",
       std::make_shared<EditState>(path, Location{Screen::ExternalAppContents, 2}),
       twice<RecordCubit<contents::ExternalAppContents>>(
           [](auto& c) { c.update({.name = "첫째"}); },
           [](auto& c) { c.update({.icon = "둘째"}); })},
      {"external app", std::make_shared<EditState>(path, Location{Screen::ExternalApp, 2, 0}),
       twice<RecordCubit<contents::ExternalApp>>(
           [](auto& c) { c.update({.name = "첫째"}); },
           [](auto& c) { c.update({.packageName = "둘째"}); })},
      {"icon info contents",
       std::make_shared<EditState>(path, Location{Screen::IconInfoContents, 3}),
       twice<RecordCubit<contents::IconInfoContents>>([](auto& c) { c.update({.name = "첫째"}); },
                                                      [](auto& c) { c.update({.icon = "둘째"}); })},
      {"icon info", std::make_shared<EditState>(path, Location{Screen::IconInfo, 3, 0}),
       twice<RecordCubit<contents::IconInfo>>([](auto& c) { c.update({.name = "첫째"}); },
                                              [](auto& c) { c.update({.image = "둘째"}); })},
      {"menu info contents",
       std::make_shared<EditState>(path, Location{Screen::MenuInfoContents, 4}),
       twice<RecordCubit<contents::MenuInfoContents>>([](auto& c) { c.update({.name = "첫째"}); },
                                                      [](auto& c) { c.update({.icon = "둘째"}); })},
      {"menu info", std::make_shared<EditState>("", Location{Screen::MenuInfo, 4, 1}),
       twice<RecordCubit<contents::MenuInfo>>([](auto& c) { c.update({.name = "첫째"}); },
                                              [](auto& c) { c.update({.tts = "둘째"}); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // Resetting before each case keeps an earlier case's edits and steps from affecting the next
    // one.
    mainCubit.restoreContents(path, contents);
    // Publishing the case's state first makes it the screen the cubit works on.
    mainCubit.update(c.state);
    const auto before = steps();
    c.edits(mainCubit, c.state);
    // Searching the compact text for both markers shows whether the second edit kept the first
    // edit or overwrote it.
    const std::string text = contents::compactContents(*mainCubit.contents());
    EXPECT_NE(text.find("첫째"), std::string::npos) << "the first edit was undone by the second";
    EXPECT_NE(text.find("둘째"), std::string::npos);
    EXPECT_EQ(steps(), before + 2) << "one undo step per edit, none for going back";
  }
}
