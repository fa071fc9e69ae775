/*
 * Runs the 내보내기 menu command through EditorDriver, whose dialogs object takes queued answers and
 * records each request and message. The command asks for an empty folder, writes the shown
 * document and the media it names there, and reports in one message what it copied, left out,
 * could not show and found unused.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "support/editor_driver.h"

namespace {

// "내보내기" with the folder dialog answering `folder`; the report that it shows.
std::string bundleInto(EditorDriver& editor, const QString& folder) {
  // Answers are queued before the menu fires: the folder for the folder dialog and 0 for the
  // closing message. qWaitFor keeps events running until a message beyond the earlier count
  // arrives, for up to 20 seconds.
  editor.dialogs.openFolderAnswers.push_back(folder.toStdString());
  editor.dialogs.messageAnswers.push_back(0);
  const auto asked = editor.dialogs.messages.size();
  EXPECT_TRUE(editor.menu("bundleAction"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return editor.dialogs.messages.size() > asked; }, 20000));
  return editor.dialogs.messages.empty() ? "" : editor.dialogs.messages.back().text;
}

}  // namespace

TEST(BundleCommand, WritesTheShownDocumentAndItsMediaAndReportsWhatItLeftOut) {
  EditorDriver editor;
  MainWidget& window = *editor.window;
  const QList<QAction*> entries = window.menu()->actions();
  ASSERT_GT(entries.size(), 16);
  // The command sits at a fixed place in the menu and stays disabled until a document is open.
  EXPECT_EQ(entries[16]->objectName(), "bundleAction");
  EXPECT_EQ(entries[16]->text(), "내보내기");
  EXPECT_FALSE(entries[16]->isEnabled()) << "no document yet";

  editor.open(EXAMPLES_DIR "/problems/contents.txt");
  // Typed and not handed back yet: the bundle has it.
  editor.typeInto("logoField", "img/logo.png");
  QTemporaryDir out;
  const std::string report = bundleInto(editor, out.filePath("device"));
  ASSERT_EQ(editor.dialogs.openFolderRequests.size(), 1u);
  EXPECT_EQ(editor.dialogs.openFolderRequests[0].title, "내보낼 빈 폴더 선택");
  // The files left out are the example's missing, outside and absolute names. Broken media are
  // still copied, and an unused file is only listed.
  EXPECT_EQ(report,
            "내보냈습니다: " + out.filePath("device").toStdString() +
                "\n컨텐츠 파일 1개와 미디어 파일 6개"
                "\n\n복사하지 못한 파일 3개:"
                "\n  img/desk.jpg: 파일이 없습니다"
                "\n  ../shared/floor-map.jpg: 컨텐츠 파일의 폴더 밖을 가리킵니다"
                "\n  /media/usb/nursing.png: 컨텐츠 파일의 폴더를 기준으로 한 경로가 아닙니다"
                "\n\n기기에서 보여줄 수 없는 미디어 파일 2개 (복사했습니다):"
                "\n  img/broken.png: 이미지 파일이 중간에 잘렸습니다"
                "\n  movie/broken.mp4: 동영상 파일이 중간에 잘렸습니다 (3.6 kB 중 2.0 kB만 "
                "있습니다)"
                "\n\n컨텐츠 폴더에 있지만 쓰이지 않는 파일 1개 (지우지 않았습니다):"
                "\n  img/old-survey.png");
  QFile written(out.filePath("device/contents.txt"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // The typed logo name reaches the written file, and its image is copied beside it.
  EXPECT_TRUE(written.readAll().contains("\"logo_image\": \"img/logo.png\""));
  EXPECT_TRUE(QFile::exists(out.filePath("device/img/logo.png")));
  EXPECT_FALSE(window.findChild<QLabel*>("notice")->isVisible());
  EXPECT_TRUE(window.mainCubit().isDirty()) << "the bundle is no save";
}

TEST(BundleCommand, RefusesAFolderInsideTheContentFolder) {
  EditorDriver editor;
  editor.newDocument();
  // A target inside the content folder is refused, and nothing is created there.
  const std::string report = bundleInto(editor, QString::fromStdString(editor.path("device")));
  EXPECT_EQ(report, "내보내지 못했습니다: 컨텐츠 파일의 폴더 안에는 내보낼 수 없습니다: " +
                        editor.path("device"));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(editor.path("device"))));
}
