/*
 * Drives RecordCubit edits and navigation for accompany contents, its places and their pages,
 * against a MainCubit loaded from a fixed document. Each test builds a controller from an
 * EditState whose Location names the screen, slot and item, calls update or a navigation method,
 * and then checks the current document, the shown state and the number of history steps. Pointer
 * equality on the shared_ptr fields shows which parts of the document were replaced and which are
 * still shared with the document from before the edit.
 */
#include <gtest/gtest.h>

#include "contents/accompany_contents.h"
#include "contents/contents.h"
#include "cubit/main_cubit.h"
#include "screens/record_cubit.h"
#include "support/controller_test.h"

using namespace contents;

namespace {

// Slot 0 is another kind, so that the accompany contents sits at slot 1.
constexpr const char* kAccompanyDocument = R"({
  "logo_image": "logo.png",
  "slot_list": [
    {"menu_info_contents": {"name": "메뉴", "icon": "", "menu_info_list": []}},
    {"accompany_contents": {"name": "1층", "icon": "a.png", "place_list": [
      {"name": "데스크", "poi": "p1", "tts_name": "", "dest_image": "", "dest_tts": "",
       "stay_sec": 10, "page": {"title": "안내", "desc": "상세", "image": "d.jpg", "tts": "말"}},
      {"name": "화장실", "poi": "p2", "tts_name": "", "dest_image": "", "dest_tts": "",
       "stay_sec": 5, "page": null}
    ]}}
  ],
  "standby_contents": {"movie_list": []},
  "promote_contents": {"stay_sec": 3, "poi_list": [], "movie_list": []}
})";

class AccompanyCubitTest : public ControllerTest {
 protected:
  void SetUp() override {
    mainCubit.setContents(readContents(kAccompanyDocument));
    // After this call the history holds a single entry, so one later edit brings steps() to 2.
    mainCubit.update(std::make_shared<EditState>("", Location{}), true);
    before = mainCubit.contents();
  }
  // Every answer queued on the dialog stub must have been taken by the end of each test.
  void TearDown() override { EXPECT_TRUE(dialogs.allUsed()); }

  AccompanyContentsPtr accompany() const { return slotOf(mainCubit.contents()); }
  static AccompanyContentsPtr slotOf(const ContentsPtr& document) {
    // static_pointer_cast does no type check, so this relies on the document above putting the
    // accompany contents at slot 1.
    return std::static_pointer_cast<const AccompanyContents>(document->slotContentsList[1]);
  }

  ContentsPtr before;
};

TEST_F(AccompanyCubitTest, AccompanyContentsEditsRecordOneStepAndShareTheRest) {
  RecordCubit<contents::AccompanyContents> cubit(
      mainCubit, std::make_shared<EditState>("", Location{Screen::AccompanyContents, 1}));
  EXPECT_EQ(cubit.record, (slotOf(before)).get());

  // Only the designated field is given, so icon and placeList keep their values and stay shared
  // with the old document.
  cubit.update({.name = "2층"});
  EXPECT_EQ(steps(), 2u);
  EXPECT_EQ(accompany()->name, "2층");
  EXPECT_EQ(accompany()->icon, "a.png");
  EXPECT_EQ(accompany()->placeList, slotOf(before)->placeList);
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  EXPECT_EQ(mainCubit.contents()->promoteContents, before->promoteContents);
  const auto* shown = this->shown(Screen::AccompanyContents).get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->at.slot, 1);

  // The old controller still edits the current document, not the one it was built with.
  cubit.update({.placeList = std::vector<PlacePtr>{}});
  EXPECT_EQ(accompany()->name, "2층");
  EXPECT_TRUE(accompany()->placeList.empty());
  EXPECT_EQ(steps(), 3u);

  cubit.update({.icon = "a.png"});
  EXPECT_EQ(steps(), 3u) << "an unchanged value records nothing";
}

TEST_F(AccompanyCubitTest, NavigationRecordsNothing) {
  RecordCubit<contents::AccompanyContents> accompanyCubit(
      mainCubit, std::make_shared<EditState>("", Location{Screen::AccompanyContents, 1}));
  accompanyCubit.openItem(1);
  const auto* place = this->shown(Screen::Place).get();
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->at.slot, 1);
  EXPECT_EQ(place->at.item, 1);

  // The place controller is built from whatever state openItem just published, so it edits place 1
  // of slot 1.
  RecordCubit<contents::Place> placeCubit(
      mainCubit, std::static_pointer_cast<const EditState>(mainCubit.state()));
  placeCubit.open(Screen::Dest);
  const auto* dest = this->shown(Screen::Dest).get();
  ASSERT_NE(dest, nullptr);
  EXPECT_EQ(dest->at.slot, 1);
  EXPECT_EQ(dest->at.item, 1);

  // Each goPrev climbs one level: from the place to the accompany contents, then to the root,
  // whose Location is empty.
  placeCubit.goPrev();
  EXPECT_STREQ(mainCubit.state()->name(), "AccompanyContentsState");
  accompanyCubit.goPrev();
  const auto* root = this->shown(Screen::Root).get();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->at, Location{});

  RecordCubit<contents::Dest> destCubit(
      mainCubit, std::make_shared<EditState>("", Location{Screen::Dest, 1, 0}));
  // A page controller's goPrev lands on its own place, item 0, even though that place was never
  // opened here.
  destCubit.goPrev();
  EXPECT_EQ(shown(Screen::Place).get()->at.item, 0);
  // None of these moves reached the history or replaced the document.
  EXPECT_EQ(steps(), 1u);
  EXPECT_EQ(mainCubit.contents(), before);
}

TEST_F(AccompanyCubitTest, PlaceEditsKeepThePageUnlessAsked) {
  RecordCubit<contents::Place> cubit(
      mainCubit, std::make_shared<EditState>("", Location{Screen::Place, 1, 0}));
  const PlacePtr desk = slotOf(before)->placeList[0];
  EXPECT_EQ(cubit.record, (desk).get());

  cubit.update({.poi = "p9", .staySec = 0});
  const PlacePtr changed = accompany()->placeList[0];
  EXPECT_EQ(changed->poi, "p9");
  EXPECT_EQ(changed->staySec, 0);
  EXPECT_EQ(changed->name, "데스크");
  EXPECT_EQ(changed->dest, desk->dest);
  EXPECT_EQ(accompany()->placeList[1], slotOf(before)->placeList[1]);
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  EXPECT_EQ(steps(), 2u);
  const auto* shown = this->shown(Screen::Place).get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->at.slot, 1);
  EXPECT_EQ(shown->at.item, 0);

  // Passing isDest with no page clears the place's page and keeps the poi set just before; undo
  // then puts back the very page object from before.
  RecordCubit<contents::Place>(mainCubit,
                               std::make_shared<EditState>("", Location{Screen::Place, 1, 0}))
      .update({.isDest = true});
  EXPECT_EQ(accompany()->placeList[0]->dest, nullptr);
  EXPECT_EQ(accompany()->placeList[0]->poi, "p9");
  EXPECT_EQ(steps(), 3u);
  mainCubit.undo();
  EXPECT_EQ(accompany()->placeList[0]->dest, desk->dest);
}

TEST_F(AccompanyCubitTest, PageEditsGoIntoThePlaceOfTheCurrentDocument) {
  RecordCubit<contents::Dest> destCubit(
      mainCubit, std::make_shared<EditState>("", Location{Screen::Dest, 1, 0}));
  EXPECT_EQ(destCubit.record, (slotOf(before)->placeList[0]->dest).get());
  // An edit of the place made after the page screen's controller was built.
  RecordCubit<contents::Place>(mainCubit,
                               std::make_shared<EditState>("", Location{Screen::Place, 1, 0}))
      .update({.name = "정문"});

  // The title edit is applied to the place as the document now holds it, so the rename survives,
  // and the other page fields are copied over. Steps are 3: the first entry, the rename and the
  // title.
  destCubit.update({.title = "새 제목"});
  const PlacePtr place = accompany()->placeList[0];
  EXPECT_EQ(place->name, "정문");
  ASSERT_NE(place->dest, nullptr);
  EXPECT_EQ(place->dest->title, "새 제목");
  EXPECT_EQ(place->dest->desc, "상세");
  EXPECT_EQ(place->dest->image, "d.jpg");
  EXPECT_EQ(place->dest->tts, "말");
  EXPECT_EQ(accompany()->placeList[1], slotOf(before)->placeList[1]);
  EXPECT_EQ(steps(), 3u);
  const auto* shown = this->shown(Screen::Dest).get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->at.item, 0);

  RecordCubit<contents::Dest>(mainCubit,
                              std::make_shared<EditState>("", Location{Screen::Dest, 1, 0}))
      .update({.tts = "말"});
  EXPECT_EQ(steps(), 3u) << "an unchanged value records nothing";
}

}  // namespace
