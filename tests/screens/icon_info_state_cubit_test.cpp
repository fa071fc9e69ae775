/*
 * Tests RecordCubit on an icon info contents slot and on its entries, using a document loaded in
 * the fixture. SetUp answers the save-file dialog for clearContents, sets the document, publishes
 * the contents screen, and keeps the result as before, leaving one undo step. Each test checks
 * that an edit adds one step, that untouched parts keep their pointers, and that updates repeating
 * the stored values add nothing.
 */
#include <gtest/gtest.h>

#include "contents/icon_info_contents.h"
#include "cubit/main_cubit.h"
#include "screens/record_cubit.h"
#include "support/controller_test.h"

using namespace contents;

namespace {

// Slot 0 is the icon info contents; slot 1 stands off the edited path.
constexpr const char* kIconInfoDocument = R"({
  "slot_list": [
    {"icon_info_contents": {"name": "층별 안내", "icon": "", "icon_info_list": [
      {"name": "1층", "image": "f1.png", "contents_image": "f1.mp4"},
      {"name": "2층", "image": "f2.png", "contents_image": "f2.jpg"}]}},
    {"external_app_contents": {"name": "앱", "icon": "", "external_app_list": []}}]})";

class IconInfoCubitTest : public ControllerTest {
 protected:
  void SetUp() override {
    dialogs.saveFileAnswers.push_back("C:/kiosk/contents.txt");
    ASSERT_TRUE(mainCubit.clearContents());
    mainCubit.setContents(readContents(kIconInfoDocument));
    mainCubit.update(
        std::make_shared<EditState>(mainCubit.path(), Location{Screen::IconInfoContents, 0}), true);
    before = mainCubit.contents();
  }

  // This is static so that it can read the before snapshot as well as the current document; the
  // cast assumes slot 0 is icon info contents.
  static IconInfoContentsPtr slotOf(const ContentsPtr& contents) {
    return std::static_pointer_cast<const IconInfoContents>(contents->slotContentsList[0]);
  }
  IconInfoContentsPtr slot() const { return slotOf(mainCubit.contents()); }
  RecordCubit<contents::IconInfoContents> contentsCubit() {
    return {mainCubit,
            std::make_shared<EditState>(mainCubit.path(), Location{Screen::IconInfoContents, 0})};
  }
  RecordCubit<contents::IconInfo> iconInfoCubit(std::int64_t index) {
    return {mainCubit,
            std::make_shared<EditState>(mainCubit.path(), Location{Screen::IconInfo, 0, index})};
  }

  ContentsPtr before;
};

TEST_F(IconInfoCubitTest, SlotEditIsOneUndoStepAndSharesTheRest) {
  auto cubit = contentsCubit();
  EXPECT_EQ(cubit.record, (slot()).get());
  // Clearing the name from "층별 안내" to "" is a change, so it adds one step.
  cubit.update({.name = ""});
  EXPECT_EQ(steps(), 2u);
  EXPECT_EQ(slot()->name, "");
  EXPECT_EQ(slot()->iconInfoList, slotOf(before)->iconInfoList);
  EXPECT_EQ(mainCubit.contents()->slotContentsList[1], before->slotContentsList[1]);
  EXPECT_EQ(mainCubit.contents()->promoteContents, before->promoteContents);
  const auto state = this->shown(Screen::IconInfoContents);
  EXPECT_EQ(state->path, "C:/kiosk/contents.txt");
  EXPECT_EQ(state->at.slot, 0);

  // Both values already equal the stored ones (the icon was empty to begin with), so no step is
  // added.
  contentsCubit().update({.name = "", .icon = ""});
  EXPECT_EQ(steps(), 2u);
}

TEST_F(IconInfoCubitTest, IconInfoEditChangesOnlyThatEntry) {
  auto cubit = iconInfoCubit(0);
  EXPECT_EQ(cubit.record, (slot()->iconInfoList[0]).get());
  // Only the contents image changes; the entry's name and image are carried over from the stored
  // entry.
  cubit.update({.contentsImage = "media/1층.jpg"});
  EXPECT_EQ(steps(), 2u);
  const auto& entries = slot()->iconInfoList;
  EXPECT_EQ(entries[0]->name, "1층");
  EXPECT_EQ(entries[0]->image, "f1.png");
  EXPECT_EQ(entries[0]->contentsImage, "media/1층.jpg");
  // The untouched second entry keeps the same pointer as before.
  EXPECT_EQ(entries[1], slotOf(before)->iconInfoList[1]);
  EXPECT_EQ(mainCubit.contents()->slotContentsList[1], before->slotContentsList[1]);
  const auto state = this->shown(Screen::IconInfo);
  EXPECT_EQ(state->at.slot, 0);
  EXPECT_EQ(state->at.item, 0);

  // "f1.png" is already the stored image, so the count stays at 2.
  iconInfoCubit(0).update({.image = "f1.png"});
  EXPECT_EQ(steps(), 2u);
}

// openItem and goPrev publish the entry, contents and root screens in turn, while the step count
// stays at 1.
TEST_F(IconInfoCubitTest, NavigationPublishesWithoutSteps) {
  contentsCubit().openItem(1);
  const auto entry = this->shown(Screen::IconInfo);
  EXPECT_EQ(entry->path, "C:/kiosk/contents.txt");
  EXPECT_EQ(entry->at.slot, 0);
  EXPECT_EQ(entry->at.item, 1);

  iconInfoCubit(1).goPrev();
  EXPECT_EQ(shown(Screen::IconInfoContents)->at.slot, 0);

  contentsCubit().goPrev();
  EXPECT_EQ(shown(Screen::Root)->at, Location{});
  EXPECT_EQ(steps(), 1u);
}

}  // namespace
