/*
 * Tests RecordCubit on an external app contents slot and on one of its apps, using a small JSON
 * document loaded in the fixture. SetUp answers the save-file dialog that clearContents asks for,
 * sets the parsed document, publishes the contents screen, and keeps the resulting document as
 * before. SetUp leaves the history at one undo step, so one accepted edit gives two. Unchanged
 * parts of the document are checked by pointer against before to show they are shared rather than
 * rebuilt.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "contents/external_app_contents.h"
#include "cubit/main_cubit.h"
#include "screens/record_cubit.h"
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
    // The path that clearContents takes from this answer is the one later published states are
    // expected to carry.
    dialogs.saveFileAnswers.push_back("C:/kiosk/contents.txt");
    ASSERT_TRUE(mainCubit.clearContents());
    // Slot indexes used throughout the tests come from the order of slot_list in this document.
    mainCubit.setContents(readContents(kExternalAppDocument));
    mainCubit.update(
        std::make_shared<EditState>(mainCubit.path(), Location{Screen::ExternalAppContents, 1}),
        true);
    // This holds the document as it was before any test edit, so equal pointers later show which
    // parts were reused.
    before = mainCubit.contents();
  }

  // The cast is unchecked; it relies on slot 1 being the external app contents in the document
  // above.
  ExternalAppContentsPtr slot() const {
    return std::static_pointer_cast<const ExternalAppContents>(
        mainCubit.contents()->slotContentsList[1]);
  }
  // Each call builds a new cubit, which looks up its record in the document as it stands at that
  // moment.
  RecordCubit<contents::ExternalAppContents> contentsCubit() {
    return {mainCubit, std::make_shared<EditState>(mainCubit.path(),
                                                   Location{Screen::ExternalAppContents, 1})};
  }
  RecordCubit<contents::ExternalApp> appCubit(std::int64_t index) {
    return {mainCubit,
            std::make_shared<EditState>(mainCubit.path(), Location{Screen::ExternalApp, 1, index})};
  }

  ContentsPtr before;
};

// A cubit looks up its record when it is built and keeps that pointer. After an update, the
// pointer still shows the old name "앱".
TEST_F(ExternalAppCubitTest, LooksUpItsRecordsOnce) {
  auto cubit = contentsCubit();
  EXPECT_EQ(cubit.record, (slot()).get());
  EXPECT_EQ(appCubit(1).record, slot()->externalAppList[1].get());
  cubit.update({.name = "새 이름"});
  EXPECT_EQ(cubit.record->name, "앱");
}

TEST_F(ExternalAppCubitTest, SlotEditIsOneUndoStepAndSharesTheRest) {
  contentsCubit().update({.icon = "img/apps.jpg"});
  // Two steps means the one from SetUp plus this edit.
  EXPECT_EQ(steps(), 2u);
  EXPECT_EQ(slot()->icon, "img/apps.jpg");
  EXPECT_EQ(slot()->name, "앱");
  // Comparing vectors of shared pointers compares the pointers themselves, so equality means the
  // app list was reused, not copied.
  EXPECT_EQ(slot()->externalAppList,
            std::static_pointer_cast<const ExternalAppContents>(before->slotContentsList[1])
                ->externalAppList);
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  EXPECT_EQ(mainCubit.contents()->standByContents, before->standByContents);
  const auto state = this->shown(Screen::ExternalAppContents);
  EXPECT_EQ(state->path, "C:/kiosk/contents.txt");
  EXPECT_EQ(state->at.slot, 1);

  // The same value again publishes the screen again without a step.
  contentsCubit().update({.icon = "img/apps.jpg"});
  EXPECT_EQ(steps(), 2u);
  // A new state object is published even though no step is added.
  EXPECT_NE(shown(Screen::ExternalAppContents), state);
}

TEST_F(ExternalAppCubitTest, AppEditChangesOnlyThatApp) {
  // Clearing the package name is a real change, so it adds a step.
  appCubit(1).update({.packageName = ""});
  EXPECT_EQ(steps(), 2u);
  const auto& apps = slot()->externalAppList;
  const auto& old =
      std::static_pointer_cast<const ExternalAppContents>(before->slotContentsList[1]);
  EXPECT_EQ(apps[0], old->externalAppList[0]);
  EXPECT_EQ(apps[1]->name, "버스");
  EXPECT_EQ(apps[1]->image, "bus.png");
  EXPECT_EQ(apps[1]->packageName, "");
  EXPECT_EQ(slot()->icon, "apps.png");
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  const auto state = this->shown(Screen::ExternalApp);
  EXPECT_EQ(state->path, "C:/kiosk/contents.txt");
  EXPECT_EQ(state->at.slot, 1);
  EXPECT_EQ(state->at.item, 1);

  // Setting the name to its current value adds no step.
  appCubit(1).update({.name = "버스"});
  EXPECT_EQ(steps(), 2u);
  // Three fields changed in one update still make a single step, taking the count from 2 to 3.
  appCubit(0).update({.name = "지하철", .image = "x.jpg", .packageName = "com.sub"});
  EXPECT_EQ(steps(), 3u);
  const auto& first = *slot()->externalAppList[0];
  EXPECT_EQ(std::tie(first.name, first.image, first.packageName),
            (std::tuple<std::string, std::string, std::string>{"지하철", "x.jpg", "com.sub"}));
}

// Opening an item and going back only publish states: the step count stays at the 1 left by SetUp.
TEST_F(ExternalAppCubitTest, NavigationPublishesWithoutSteps) {
  contentsCubit().openItem(1);
  auto app = this->shown(Screen::ExternalApp);
  EXPECT_EQ(app->path, "C:/kiosk/contents.txt");
  EXPECT_EQ(app->at.slot, 1);
  EXPECT_EQ(app->at.item, 1);

  appCubit(1).goPrev();
  EXPECT_EQ(shown(Screen::ExternalAppContents)->at.slot, 1);

  contentsCubit().goPrev();
  const auto root = this->shown(Screen::Root);
  EXPECT_EQ(root->path, "C:/kiosk/contents.txt");
  EXPECT_EQ(root->at, Location{});
  EXPECT_EQ(steps(), 1u);
}

}  // namespace
