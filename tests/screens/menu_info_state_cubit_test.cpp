/*
 * Tests the record controllers of a menu info contents slot and of one of its menu infos, on a
 * document written to a temporary directory and opened from there. The helpers show the wanted
 * state through mainCubit.update and then build the controller on that same state. slot() reads
 * slot 1 of the current document on each call, so it sees records made by later edits. Pointer
 * compares tell which records an edit rebuilt and which stay shared. The undo list size counts
 * steps, and shown() gives the state each edit or navigation published.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "contents/menu_info_contents.h"
#include "cubit/main_cubit.h"
#include "screens/record_cubit.h"
#include "support/controller_test.h"

using namespace contents;

namespace {

// A slot of another kind first, so that the menu info contents stand at slot index 1.
constexpr const char* kMenuInfoDocument = R"({
  "logo_image": "",
  "slot_list": [
    {"icon_info_contents": {"name": "아이콘", "icon": "", "icon_info_list": []}},
    {"menu_info_contents": {"name": "메뉴", "icon": "m.png", "menu_info_list": [
      {"name": "음료", "tts": "음료입니다", "image_list": ["a.jpg", "b.png"]},
      {"name": "빈", "tts": "", "image_list": []}
    ]}}
  ],
  "standby_contents": {"movie_list": []},
  "promote_contents": {"stay_sec": 3, "poi_list": [], "movie_list": []}
})";

class MenuInfoCubitTest : public ControllerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Opened from a file so that the states carry a real path.
    QFile file(dir.filePath("menu.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kMenuInfoDocument);
    file.close();
    ASSERT_TRUE(mainCubit.openFile(dir.filePath("menu.txt").toStdString()));
    // qWaitFor processes events for up to 5000 ms until the controller is no longer busy.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !mainCubit.isBusy(); }, 5000));
    ASSERT_STREQ(mainCubit.state()->name(), "RootState");
  }
  void TearDown() override { EXPECT_TRUE(dialogs.allUsed()); }

  RecordCubit<contents::MenuInfoContents> contentsCubit() {
    auto state =
        std::make_shared<EditState>(mainCubit.path(), Location{Screen::MenuInfoContents, 1});
    mainCubit.update(state);
    return RecordCubit<contents::MenuInfoContents>(mainCubit, state);
  }
  RecordCubit<contents::MenuInfo> menuInfoCubit(std::int64_t index) {
    // The menu info state is built with an empty path plus the slot and item indexes, where the
    // contents state carries the document's path.
    auto state = std::make_shared<EditState>("", Location{Screen::MenuInfo, 1, index});
    mainCubit.update(state);
    return RecordCubit<contents::MenuInfo>(mainCubit, state);
  }
  MenuInfoContentsPtr slot() const { return slotAt(1); }
  // The cast does not check the kind, so the index must name a menu info contents slot; in this
  // document only 1 does.
  MenuInfoContentsPtr slotAt(std::int64_t index) const {
    return std::static_pointer_cast<const MenuInfoContents>(
        mainCubit.contents()->slotContentsList[index]);
  }

  // The directory is removed with its files when the fixture is destroyed.
  QTemporaryDir dir;
};

TEST_F(MenuInfoCubitTest, LooksUpItsRecordsOnce) {
  const auto before = mainCubit.contents();
  auto cubit = contentsCubit();
  // before holds the old document, which keeps the old records alive, so the raw pointer compares
  // stay meaningful after the edit.
  EXPECT_EQ(cubit.record, (before->slotContentsList[1]).get());
  EXPECT_EQ(menuInfoCubit(1).record, slot()->menuInfoList[1].get());
  // An edit makes new records; the controller keeps the one it was built with.
  cubit.update({.name = "새 이름"});
  EXPECT_EQ(cubit.record, (before->slotContentsList[1]).get());
}

TEST_F(MenuInfoCubitTest, ContentsEditsRebuildOnlyTheSlotAndMakeOneUndoStep) {
  const auto before = mainCubit.contents();
  const auto oldSlot = slot();
  auto cubit = contentsCubit();
  const auto steps = mainCubit.history().undoList().size();

  cubit.update({.icon = "img/메뉴.png"});
  EXPECT_EQ(mainCubit.history().undoList().size(), steps + 1);
  EXPECT_EQ(slot()->icon, "img/메뉴.png");
  EXPECT_EQ(slot()->name, "메뉴");
  // Comparing the vectors of pointers shows that the entries were shared into the new slot, not
  // copied.
  EXPECT_EQ(slot()->menuInfoList, oldSlot->menuInfoList);
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  EXPECT_EQ(mainCubit.contents()->standByContents, before->standByContents);
  const auto* shown = this->shown(Screen::MenuInfoContents).get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->path, mainCubit.path());
  EXPECT_EQ(shown->at.slot, 1);

  // The same value again: published, but no step.
  cubit.update({.icon = "img/메뉴.png"});
  EXPECT_EQ(mainCubit.history().undoList().size(), steps + 1);

  // Swapping the two entries changes the list itself, so it is one more step, two in all.
  const std::vector<MenuInfoPtr> reversed{oldSlot->menuInfoList[1], oldSlot->menuInfoList[0]};
  cubit.update({.menuInfoList = reversed});
  EXPECT_EQ(mainCubit.history().undoList().size(), steps + 2);
  EXPECT_EQ(slot()->menuInfoList, reversed);
}

TEST_F(MenuInfoCubitTest, MenuInfoEditsKeepTheOtherEntries) {
  const auto before = mainCubit.contents();
  const auto oldSlot = slot();
  auto cubit = menuInfoCubit(0);
  const auto steps = mainCubit.history().undoList().size();

  // A duplicate image name is kept as given; together with the emptied tts these are two steps.
  cubit.update({.imageList = std::vector<std::string>{"a.jpg", "b.png", "a.jpg"}});
  cubit.update({.tts = ""});
  EXPECT_EQ(mainCubit.history().undoList().size(), steps + 2);
  const auto& changed = *slot()->menuInfoList[0];
  EXPECT_EQ(changed.name, "음료");
  EXPECT_EQ(changed.tts, "");
  EXPECT_EQ(changed.imageList, (std::vector<std::string>{"a.jpg", "b.png", "a.jpg"}));
  EXPECT_EQ(slot()->menuInfoList[1], oldSlot->menuInfoList[1]);
  EXPECT_EQ(slot()->name, "메뉴");
  EXPECT_EQ(slot()->icon, "m.png");
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  const auto* shown = this->shown(Screen::MenuInfo).get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->at.slot, 1);
  EXPECT_EQ(shown->at.item, 0);

  cubit.update({.name = "음료"});
  EXPECT_EQ(mainCubit.history().undoList().size(), steps + 2) << "unchanged name";
}

TEST_F(MenuInfoCubitTest, NavigationPublishesTheNeighboursWithoutUndoSteps) {
  auto cubit = contentsCubit();
  const auto steps = mainCubit.history().undoList().size();

  cubit.openItem(1);
  const auto* item = this->shown(Screen::MenuInfo).get();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->at.slot, 1);
  EXPECT_EQ(item->at.item, 1);

  // This controller is built on the state that openItem showed, so its goPrev starts from menu
  // info 1.
  RecordCubit<contents::MenuInfo>(mainCubit,
                                  std::static_pointer_cast<const EditState>(mainCubit.state()))
      .goPrev();
  const auto* parent = this->shown(Screen::MenuInfoContents).get();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->path, mainCubit.path());
  EXPECT_EQ(parent->at.slot, 1);

  cubit.goPrev();
  const auto* root = this->shown(Screen::Root).get();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->path, mainCubit.path());
  EXPECT_EQ(root->at, Location{});
  EXPECT_EQ(mainCubit.history().undoList().size(), steps);
}

TEST_F(MenuInfoCubitTest, NavigationEmptiesTheRedoHistory) {
  auto cubit = menuInfoCubit(0);
  cubit.update({.name = "주스"});
  mainCubit.undo();
  ASSERT_EQ(mainCubit.history().redoList().size(), 1u);
  // Navigating away empties the redo list, while the undone rename stays undone.
  cubit.goPrev();
  EXPECT_TRUE(mainCubit.history().redoList().empty());
  EXPECT_EQ(slot()->menuInfoList[0]->name, "음료");
}

}  // namespace
