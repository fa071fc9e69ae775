/*
 * Drives the promotion and standby screens of a new document through EditorDriver: typing, list
 * buttons with queued input answers, row clicks and drags, back, undo, redo and save. Each
 * scenario checks the dialogs asked, the undo list size and the saved file; the undo list starts
 * at 1 for a new document. promoteFile builds the expected saved text of the promotion scenario,
 * in which only the POI list varies between the two saves.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "cubit/main_cubit.h"
#include "support/editor_driver.h"
#include "support/test_data.h"

namespace {

// The saved file of a new document whose promotion part was edited by the scenario below.
std::string promoteFile(const std::string& poiList) {
  // The caller passes the POI list already laid out, with its own line breaks and indentation.
  return "{\n"
         "  \"logo_image\": \"\",\n"
         "  \"slot_list\": [],\n"
         "  \"standby_contents\": {\n"
         "    \"movie_list\": []\n"
         "  },\n"
         "  \"promote_contents\": {\n"
         "    \"stay_sec\": 7,\n"
         "    \"poi_list\": " +
         poiList +
         ",\n"
         "    \"movie_list\": [\n"
         "      \"b.mp4\",\n"
         "      \"movie/a.mp4\"\n"
         "    ]\n"
         "  }\n"
         "}";
}

// Holds the title and prefilled text of one expected input request.
struct Asked {
  std::string title;
  std::string text;
};

// The input dialogs asked for, with the hint, file picking and extensions of their list.
void expectAsked(const EditorDriver& editor, std::size_t from, const std::vector<Asked>& expected,
                 bool movies) {
  const auto& requests = editor.dialogs.inputRequests;
  // from is the index of the first request to check; the size check also rules out any request
  // beyond the expected ones.
  ASSERT_EQ(requests.size(), from + expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].title);
    const auto& request = requests[from + i];
    EXPECT_EQ(request.title, expected[i].title);
    EXPECT_EQ(request.text, expected[i].text);
    EXPECT_EQ(request.hint, movies ? "영상 파일명 입력" : "POI 이름 입력");
    // Only movie lists pass the content file's path and the mp4 extension; POI lists pass neither.
    EXPECT_EQ(request.path, movies ? std::optional(editor.path("contents.txt")) : std::nullopt);
    EXPECT_EQ(request.fileExtensionList,
              movies ? std::vector<std::string>{"mp4"} : std::vector<std::string>{});
  }
}

}  // namespace

TEST(PromoteScreen, EditsStayTimePoisAndMoviesThenSaves) {
  EditorDriver editor;
  editor.newDocument();
  const MainCubit& cubit = editor.window->mainCubit();
  editor.click("promoteCard");
  ASSERT_EQ(editor.stateName(), "PromoteState");
  EXPECT_EQ(editor.find<QLabel>("title")->text(), "홍보 컨텐츠");
  EXPECT_EQ(editor.find<QPushButton>("backButton")->text(), "이전 (홈)");
  EXPECT_EQ(editor.fieldText("staySecField"), "3");

  editor.typeInto("staySecField", " 7 ");
  // The field shows the stored number, so the spaces are gone.
  EXPECT_EQ(editor.fieldText("staySecField"), "7");

  // The answers are taken in order: "" by addLast, "정문" by addFirst, and "정문 앞" by the edit of row
  // 0, which asked with "정문".
  editor.dialogs.inputAnswers = {"", "정문", "정문 앞"};
  editor.listButton("poiList", "addLast");  // an empty name is an entry too
  editor.listButton("poiList", "addFirst");
  editor.clickRow("poiList", 0);
  EXPECT_EQ(editor.rowLabels("poiList"), (QStringList{"정문 앞", ""}));
  expectAsked(editor, 0, {{"POI 새로 추가", ""}, {"POI 새로 추가", ""}, {"POI 수정", "정문"}},
              false);

  // The two adds take the movie names, and the edit of row 0 takes the cancel.
  editor.dialogs.inputAnswers = {"movie/a.mp4", "b.mp4", std::nullopt};
  editor.listButton("movieList", "addLast");
  editor.listButton("movieList", "addLast");
  editor.clickRow("movieList", 0);  // cancelled: nothing changes
  editor.dragRow("movieList", 1, 0);
  EXPECT_EQ(editor.rowLabels("movieList"), (QStringList{"b.mp4", "movie/a.mp4"}));
  expectAsked(editor, 3,
              {{"영상 새로 추가", ""}, {"영상 새로 추가", ""}, {"영상 수정", "movie/a.mp4"}}, true);
  // The count is 8: 1 initial entry, the stay time, three POI changes, two movie adds and the
  // drag; the cancel adds none.
  EXPECT_EQ(cubit.history().undoList().size(), 8u);

  // Back home leaves the document as it is; undo and redo come back to this screen.
  const auto before = cubit.contents();
  editor.back();
  EXPECT_EQ(editor.stateName(), "RootState");
  EXPECT_EQ(cubit.contents(), before);
  EXPECT_EQ(cubit.history().undoList().size(), 8u);
  // Undo takes back only the drag and shows the screen where it was made.
  ASSERT_TRUE(editor.menu("undoAction"));
  EXPECT_EQ(editor.stateName(), "PromoteState");
  EXPECT_EQ(editor.rowLabels("movieList"), (QStringList{"movie/a.mp4", "b.mp4"}));
  ASSERT_TRUE(editor.menu("redoAction"));
  EXPECT_EQ(editor.rowLabels("movieList"), (QStringList{"b.mp4", "movie/a.mp4"}));
  EXPECT_EQ(editor.rowLabels("poiList"), (QStringList{"정문 앞", ""}));
  EXPECT_EQ(editor.fieldText("staySecField"), "7");

  ASSERT_TRUE(editor.menu("saveAction"));
  EXPECT_EQ(editor.readFile("contents.txt"),
            promoteFile("[\n      \"정문 앞\",\n      \"\"\n    ]"));

  // After the confirmation every POI is deleted, and the second save differs from the first only
  // in the POI list.
  editor.listButton("poiList", "selectAll");
  editor.dialogs.messageAnswers.push_back(0);  // "예"
  editor.listButton("poiList", "delete");
  EXPECT_TRUE(editor.rowLabels("poiList").isEmpty());
  ASSERT_TRUE(editor.menu("saveAction"));
  EXPECT_EQ(editor.readFile("contents.txt"), promoteFile("[]"));
}

TEST(PromoteScreen, StayTimeTakesWholeNumbersOnly) {
  EditorDriver editor;
  editor.newDocument();
  const MainCubit& cubit = editor.window->mainCubit();
  editor.click("promoteCard");

  struct Case {
    QString typed;
    std::int64_t stored;
  };
  // Each case starts from the value the one before left; text that is no whole number keeps it.
  const Case cases[] = {{" 7 ", 7},    {"-5", -5},  {"0x1A", 26}, {"7.5", 26},
                        {"", 26},      {"abc", 26}, {"0x", 26},   {"99999999999999999999", 26},
                        {"+0X1f", 31}, {"0", 0},    {"- 3", 0}};
  // A new document starts with one undo entry and a stay time of 3.
  std::size_t steps = 1;
  std::int64_t last = 3;
  // Traced: " 7 " gives 7, "-5" gives -5 and "0x1A" reads as hex 26. Then "7.5", "", "abc", "0x"
  // and a number beyond the 64-bit range all keep 26. "+0X1f" gives 31, "0" gives 0 and "- 3"
  // keeps 0, for six entries in the end.
  for (const auto& [typed, stored] : cases) {
    SCOPED_TRACE(typed.toStdString());
    if (typed.isEmpty()) {
      // Typing nothing cannot replace a selection: erase the text instead.
      auto* edit = editor.find("staySecField")->findChild<QLineEdit*>("field");
      QTest::mouseClick(edit, Qt::LeftButton);
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Backspace);
      ASSERT_TRUE(edit->text().isEmpty());
      QTest::keyClick(edit, Qt::Key_Return);
    } else {
      editor.typeInto("staySecField", typed);
    }
    // A step is expected only when the stored value changes.
    if (stored != last) ++steps;
    last = stored;
    EXPECT_EQ(cubit.contents()->promoteContents->staySec, stored);
    // The field shows the kept value again, for example 26 after "7.5".
    EXPECT_EQ(editor.fieldText("staySecField"), QString::number(stored));
    EXPECT_EQ(cubit.history().undoList().size(), steps);
  }
}

TEST(StandByScreen, EditsMoviesAndSkipsUnchangedTexts) {
  EditorDriver editor;
  editor.newDocument();
  const MainCubit& cubit = editor.window->mainCubit();
  editor.click("standByCard");
  ASSERT_EQ(editor.stateName(), "StandByState");
  EXPECT_EQ(editor.find<QLabel>("title")->text(), "대기 컨텐츠");
  EXPECT_EQ(editor.find<QPushButton>("backButton")->text(), "이전 (홈)");

  // The answers go in order to the add, the edit of row 0 with the same text, addAfter, and the
  // cancelled addFirst.
  editor.dialogs.inputAnswers = {"wait/a.mp4", "wait/a.mp4", "대기.mp4", std::nullopt};
  editor.listButton("movieList", "addLast");
  // Two is the initial entry plus the add; the edit with the same text adds no step.
  EXPECT_EQ(cubit.history().undoList().size(), 2u);
  editor.clickRow("movieList", 0);  // the only movie, replaced by the same text
  EXPECT_EQ(cubit.history().undoList().size(), 2u);
  editor.rowButton("movieList", 0, "addAfter");
  editor.listButton("movieList", "addFirst");  // cancelled
  EXPECT_EQ(editor.rowLabels("movieList"), (QStringList{"wait/a.mp4", "대기.mp4"}));
  // Only the addAfter added a step.
  EXPECT_EQ(cubit.history().undoList().size(), 3u);
  expectAsked(editor, 0,
              {{"영상 새로 추가", ""},
               {"영상 수정", "wait/a.mp4"},
               {"영상 새로 추가", ""},
               {"영상 새로 추가", ""}},
              true);

  const auto before = cubit.contents();
  editor.back();
  EXPECT_EQ(editor.stateName(), "RootState");
  EXPECT_EQ(cubit.contents(), before);
  // Undo removes "대기.mp4" and shows the standby screen; redo puts it back before saving.
  ASSERT_TRUE(editor.menu("undoAction"));
  EXPECT_EQ(editor.stateName(), "StandByState");
  EXPECT_EQ(editor.rowLabels("movieList"), (QStringList{"wait/a.mp4"}));
  ASSERT_TRUE(editor.menu("redoAction"));

  ASSERT_TRUE(editor.menu("saveAction"));
  EXPECT_EQ(editor.readFile("contents.txt"),
            readTestData("saved/promote_EditsMoviesAndSkipsUnchangedTexts.txt"));
}
