/*
 * Tests ExternalAppContentsStateCubit and ExternalAppStateCubit against a document whose slot 1
 * holds two external apps. The fixture publishes the slot's screen with a fresh history, and the
 * helpers build a new controller from a new state on each call. The checks cover when a controller
 * looks up its record, which records an edit replaces and which it shares, that unchanged values
 * add no step, and that navigation adds none.
 */
#include "state/external_app_state_cubit.h"

#include <gtest/gtest.h>

#include <tuple>

#include "contents/external_app_contents.h"
#include "cubit/main_cubit.h"
#include "state/external_app_contents_state_cubit.h"
#include "support/controller_test.h"

using namespace contents;

namespace {

// Slot 1 is the external app contents; slot 0 stands off the edited path.
constexpr const char* kExternalAppDocument = R"({
  "slot_list": [
    {"icon_info_contents": {"name": "안내", "icon": "", "icon_info_list": []}},
    {"external_app_contents": {"name": "앱", "icon": "apps.png", "external_app_list": [
      {"name": "지도", "image": "map.png", "package_name": "com.map"},
      {"name": "버스", "image": "bus.png", "package_name": "com.bus"}]}}]})";

class ExternalAppCubitTest : public ControllerTest {
 protected:
  void SetUp() override {
    // The save dialog answer becomes the document path, which later checks compare against.
    dialogs.saveFileAnswers.push_back("C:/kiosk/contents.txt");
    ASSERT_TRUE(mainCubit.clearContents());
    mainCubit.setContents(readContents(kExternalAppDocument));
    // The true argument starts a fresh history, so steps() is 1 before any edit.
    mainCubit.update(std::make_shared<ExternalAppContentsState>(mainCubit.path(), 1), true);
    before = mainCubit.contents();
  }

  // Casts without checking, relying on slot 1 being external app contents.
  ExternalAppContentsPtr slot() const {
    return std::static_pointer_cast<const ExternalAppContents>(
        mainCubit.contents()->slotContentsList[1]);
  }
  ExternalAppContentsStateCubit contentsCubit() {
    return {mainCubit, std::make_shared<ExternalAppContentsState>(mainCubit.path(), 1)};
  }
  ExternalAppStateCubit appCubit(std::int64_t index) {
    return {mainCubit, std::make_shared<ExternalAppState>(mainCubit.path(), 1, index)};
  }

  ContentsPtr before;
};

TEST_F(ExternalAppCubitTest, LooksUpItsRecordsOnce) {
  auto cubit = contentsCubit();
  // A new controller holds the current slot record and app record.
  EXPECT_EQ(cubit.externalAppContents, slot());
  EXPECT_EQ(appCubit(1).externalApp, slot()->externalAppList[1]);
  cubit.updateExternalAppContents({.name = "새 이름"});
  // The controller's record is not refreshed by its own edit and still carries the old name.
  EXPECT_EQ(cubit.externalAppContents->name, "앱");
}

TEST_F(ExternalAppCubitTest, SlotEditIsOneUndoStepAndSharesTheRest) {
  contentsCubit().updateExternalAppContents({.icon = "img/apps.jpg"});
  // One edit adds one entry to the starting one.
  EXPECT_EQ(steps(), 2u);
  EXPECT_EQ(slot()->icon, "img/apps.jpg");
  EXPECT_EQ(slot()->name, "앱");
  // Changing the icon keeps the app list shared with the earlier document.
  EXPECT_EQ(slot()->externalAppList,
            std::static_pointer_cast<const ExternalAppContents>(before->slotContentsList[1])
                ->externalAppList);
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  EXPECT_EQ(mainCubit.contents()->standByContents, before->standByContents);
  const auto state = shown<ExternalAppContentsState>();
  EXPECT_EQ(state->path, "C:/kiosk/contents.txt");
  EXPECT_EQ(state->slotIndex, 1);

  // The same value again publishes the screen again without a step.
  contentsCubit().updateExternalAppContents({.icon = "img/apps.jpg"});
  EXPECT_EQ(steps(), 2u);
  EXPECT_NE(shown<ExternalAppContentsState>(), state);
}

TEST_F(ExternalAppCubitTest, AppEditChangesOnlyThatApp) {
  // Clearing the package name is a change, so it records a step.
  appCubit(1).updateExternalApp({.packageName = ""});
  EXPECT_EQ(steps(), 2u);
  const auto& apps = slot()->externalAppList;
  const auto& old =
      std::static_pointer_cast<const ExternalAppContents>(before->slotContentsList[1]);
  // The untouched app is the same object as before.
  EXPECT_EQ(apps[0], old->externalAppList[0]);
  EXPECT_EQ(apps[1]->name, "버스");
  EXPECT_EQ(apps[1]->image, "bus.png");
  EXPECT_EQ(apps[1]->packageName, "");
  EXPECT_EQ(slot()->icon, "apps.png");
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  const auto state = shown<ExternalAppState>();
  EXPECT_EQ(state->path, "C:/kiosk/contents.txt");
  EXPECT_EQ(state->slotIndex, 1);
  EXPECT_EQ(state->appIndex, 1);

  // The stored name given again adds no step.
  appCubit(1).updateExternalApp({.name = "버스"});
  EXPECT_EQ(steps(), 2u);
  // One update that changes three fields records a single step.
  appCubit(0).updateExternalApp({.name = "지하철", .image = "x.jpg", .packageName = "com.sub"});
  EXPECT_EQ(steps(), 3u);
  const auto& first = *slot()->externalAppList[0];
  EXPECT_EQ(std::tie(first.name, first.image, first.packageName),
            (std::tuple<std::string, std::string, std::string>{"지하철", "x.jpg", "com.sub"}));
}

TEST_F(ExternalAppCubitTest, NavigationPublishesWithoutSteps) {
  // Opening app 1 publishes its screen with the document path and both indexes.
  contentsCubit().goExternalApp(1);
  auto app = shown<ExternalAppState>();
  EXPECT_EQ(app->path, "C:/kiosk/contents.txt");
  EXPECT_EQ(app->slotIndex, 1);
  EXPECT_EQ(app->appIndex, 1);

  appCubit(1).goPrev();
  EXPECT_EQ(shown<ExternalAppContentsState>()->slotIndex, 1);

  // Going back from the slot opens the root screen, which carries the current document.
  contentsCubit().goPrev();
  const auto root = shown<RootState>();
  EXPECT_EQ(root->path, "C:/kiosk/contents.txt");
  EXPECT_EQ(root->contents, mainCubit.contents());
  // Still only the starting entry, so no navigation recorded a step.
  EXPECT_EQ(steps(), 1u);
}

}  // namespace
