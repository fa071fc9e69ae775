#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>
#include <string>

#include "support/editor_driver.h"
#include "support/test_data.h"
#include "ui/yovo_list_view.h"
#include "ui/yovo_list_widget.h"

// Named, not anonymous: the files of a test binary are compiled together in batches.
namespace clipboard_windows_test {

// Rows between two editor windows of one desktop: one clipboard, two documents.

// The text of slot list element `index` in a content file's text, as its writer put it there.
std::string slotElementText(const std::string& file, int index) {
  std::size_t start = file.find("\n  \"slot_list\": [");
  for (int i = 0; i <= index && start != std::string::npos; ++i)
    start = file.find("\n    {\n", start + 1);
  if (start == std::string::npos) return {};
  const std::size_t end = file.find("\n    }", start + 1);
  return end == std::string::npos ? std::string() : file.substr(start, end + 6 - start);
}

void keyOnRow(EditorDriver& editor, int row, Qt::Key key) {
  YovoListWidget* list = editor.list("slotList");
  ASSERT_NE(list, nullptr);
  list->showRow(row);
  QTest::keyClick(list->view(), key, Qt::ControlModifier);
  QApplication::processEvents();
}

TEST(ClipboardWindows, ASlotContentsGoesFromOneWindowIntoTheOthersFileByteForByte) {
  QGuiApplication::clipboard()->clear();
  EditorDriver source;
  const std::string sourceText = readTestData("full.txt");
  {
    QFile file(QString::fromStdString(source.path("source.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sourceText.data(), static_cast<qint64>(sourceText.size()));
  }
  source.open(source.path("source.txt"));
  EditorDriver target;
  target.newDocument("target.txt");
  target.addAccompany("먼저");
  const auto sourceSteps = source.undoSteps();
  const auto targetSteps = target.undoSteps();

  // The docent contents, second in the source's home list, after the target's only row.
  keyOnRow(source, 1, Qt::Key_C);
  keyOnRow(target, 0, Qt::Key_V);
  EXPECT_EQ(target.rowLabels("slotList"),
            (QStringList{"[동행안내]  '먼저'  ", "[전시안내]  '전시'  "}));
  EXPECT_EQ(target.undoSteps(), targetSteps + 1);
  EXPECT_EQ(source.undoSteps(), sourceSteps) << "a copy changes nothing";

  ASSERT_TRUE(target.menu("saveAction"));
  const std::string saved = target.readFile("target.txt");
  const std::string element = slotElementText(sourceText, 1);
  ASSERT_NE(element.find("\"docent_contents\""), std::string::npos) << element;
  EXPECT_EQ(slotElementText(saved, 1), element) << saved;

  // A cut takes the row out of the source in one step, without a question; the target takes it
  // as it was, and one undo in the source brings it back.
  keyOnRow(source, 0, Qt::Key_X);
  EXPECT_EQ(source.undoSteps(), sourceSteps + 1);
  EXPECT_EQ(source.rowLabels("slotList").size(), 4);
  keyOnRow(target, 1, Qt::Key_V);
  ASSERT_TRUE(target.menu("saveAction"));
  const std::string first = slotElementText(sourceText, 0);
  ASSERT_NE(first.find("\"accompany_contents\""), std::string::npos) << first;
  EXPECT_EQ(slotElementText(target.readFile("target.txt"), 2), first);
  ASSERT_TRUE(source.menu("undoAction"));
  EXPECT_EQ(source.rowLabels("slotList").size(), 5);
  EXPECT_TRUE(source.dialogs.messages.empty());
}

}  // namespace clipboard_windows_test
