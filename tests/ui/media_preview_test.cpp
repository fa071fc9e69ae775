/*
 * Tests the missing-file marks and the hover preview for media named in the editor's file fields
 * and file lists. Each test starts a new document in the driver's content folder, then writes or
 * links files there. Names are set by typing, or by queueing input answers before a list's add
 * button. Marks are computed again by rebuilding the current state or by recheckMedia. The preview
 * from MediaPreview::of decodes images and movies in the background, so tests wait for it to
 * become visible; leaving the field or row hides it, and a movie decoded once shows at once when
 * hovered again.
 */
#include "ui/media_preview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QToolTip>

#include "support/editor_driver.h"
#include "support/yovo_list_driver.h"
#include "ui/yovo_list_view.h"
#include "ui/yovo_list_widget.h"
#include "ui/yovo_text.h"

namespace {

// Creates the parent folders first and fails the test if the file cannot be opened. The bytes are
// written as given, whatever the extension, which lets tests make files whose contents do not
// match their names.
void writeFile(const std::string& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Sends a tooltip help event at a fixed point inside the widget, as a pause of the pointer would,
// without moving the mouse.
void hover(QWidget* target) {
  const QPoint local(5, 5);
  QHelpEvent event(QEvent::ToolTip, local, target->mapToGlobal(local));
  QApplication::sendEvent(target, &event);
}

// The expected text names the file by its full path from editor.path.
QString missingText(const EditorDriver& editor, const std::string& name) {
  return "파일 없음: " + QString::fromStdString(editor.path(name));
}

// One mark per row label of the named list, in row order.
std::vector<bool> rowMarks(const EditorDriver& editor, const QString& listName) {
  std::vector<bool> marks;
  YovoListWidget* list = editor.list(listName);
  for (int row = 0; row < yovo_list::labels(list).size(); ++row)
    marks.push_back(yovo_list::markedMissing(list, row));
  return marks;
}

// Hands the state's refresh back to the cubit, so marks are worked out again after files changed
// on disk.
void rebuild(EditorDriver& editor) {
  MainCubit& cubit = editor.window->mainCubit();
  cubit.update(cubit.state()->refresh(cubit));
}

}  // namespace

TEST(MissingMedia, FileFieldIsMarkedUntilItsFileAppears) {
  EditorDriver editor;
  editor.newDocument();
  auto* logo = editor.find<YovoTextWidget>("logoField");
  auto* icon = logo->findChild<QLabel*>("missingIcon");
  EXPECT_TRUE(icon->isHidden()) << "an empty name is not a missing file";

  editor.typeInto("logoField", "img/로고.png");
  EXPECT_FALSE(icon->isHidden());
  // The icon's tooltip and a hover over the field itself both give the missing text.
  EXPECT_EQ(icon->toolTip(), missingText(editor, "img/로고.png"));
  hover(logo->findChild<QLineEdit*>("field"));
  EXPECT_EQ(QToolTip::text(), missingText(editor, "img/로고.png"));

  // Existence alone clears the mark: the contents need not be a real image.
  writeFile(editor.path("img/로고.png"), "not really an image");
  rebuild(editor);
  EXPECT_TRUE(icon->isHidden());

  // Gone again while the screen shows: coming back to the window looks again.
  QFile::remove(QString::fromStdString(editor.path("img/로고.png")));
  // recheckMedia alone, without a rebuild, brings the mark back.
  editor.window->recheckMedia();
  EXPECT_FALSE(icon->isHidden());
}

TEST(MissingMedia, RowsOfFileListsAreMarkedAndOtherListsAreNot) {
  EditorDriver editor;
  editor.newDocument();
  // Only b.mp4 exists; its 2048 bytes show in the caption as a size of 2.0.
  writeFile(editor.path("movie/b.mp4"), QByteArray(2048, 'x'));
  editor.click("standByCard");
  for (const char* name : {"movie/a.mp4", "movie/b.mp4"}) {
    editor.dialogs.inputAnswers.push_back(name);
    editor.listButton("movieList", "addLast");
  }
  // Row 0 names the missing a.mp4, row 1 the present b.mp4.
  EXPECT_EQ(rowMarks(editor, "movieList"), (std::vector<bool>{true, false}));

  // A movie that cannot be shown says why; the row's buttons keep their own tips.
  YovoListWidget* movies = editor.list("movieList");
  yovo_list::hover(movies, 1);
  MediaPreview* preview = MediaPreview::of(editor.window.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }));
  EXPECT_TRUE(preview->findChild<QLabel*>("previewCaption")->text().startsWith("b.mp4 · 2.0 "));
  // The fault compares the .mp4 extension with contents found to be text.
  EXPECT_EQ(preview->findChild<QLabel*>("previewFault")->text(),
            "확장자(.mp4)와 달리 내용은 텍스트입니다");
  yovo_list::hover(movies, 0);
  EXPECT_EQ(QToolTip::text(), missingText(editor, "movie/a.mp4"));
  // The missing text is also the row's accessible description, so it does not depend on hovering.
  EXPECT_EQ(movies->view()->model()->index(0, 0).data(Qt::AccessibleDescriptionRole).toString(),
            missingText(editor, "movie/a.mp4"));
  // Over the row's toggle, the tip is the toggle's own shortcuts rather than the missing text.
  yovo_list::hover(movies, 0, yovo_list::RowPart::Toggle);
  EXPECT_EQ(QToolTip::text(), "선택/해제 (Ctrl+Space)\n선택한 행 복사 (Ctrl+C), 잘라내기 (Ctrl+X)");
  // The missing file's name is drawn in red after a warning sign.
  const yovo_list::PaintedRow missing = yovo_list::painted(movies, 0);
  const yovo_list::PaintedRow present = yovo_list::painted(movies, 1);
  // A row paints its number and its name; the missing one paints the name in red and one extra
  // pixmap, the warning sign.
  EXPECT_EQ(missing.texts, (QStringList{"1", "movie/a.mp4"}));
  EXPECT_EQ(missing.colors.at(1), QColor("#c62828"));
  EXPECT_NE(present.colors.at(1), QColor("#c62828"));
  EXPECT_EQ(missing.pixmaps, present.pixmaps + 1);

  writeFile(editor.path("movie/a.mp4"), "x");
  rebuild(editor);
  // Once a.mp4 exists, a rebuild clears its mark.
  EXPECT_EQ(rowMarks(editor, "movieList"), (std::vector<bool>{false, false}));

  // POI names are no files.
  editor.back();
  editor.click("promoteCard");
  editor.dialogs.inputAnswers.push_back("no/such/file.png");
  editor.listButton("poiList", "addLast");
  // POI names are never looked up on disk, so even a path that does not exist stays unmarked.
  EXPECT_EQ(rowMarks(editor, "poiList"), (std::vector<bool>{false}));
}

TEST(MissingMedia, FilesThatLeadOutsideThroughALinkAreMarkedWithTheirRealPath) {
  EditorDriver editor;
  editor.newDocument();
  QTemporaryDir outside;
  // A real image and a movie file in a temporary folder outside the content folder.
  QImage(4, 4, QImage::Format_RGB32).save(outside.filePath("secret.png"));
  writeFile(outside.filePath("secret.mp4").toStdString(), "x");
  // The content folder's img is a link to that outside folder, so names through img point at files
  // that exist but are outside.
  ASSERT_TRUE(QFile::link(outside.path(), QString::fromStdString(editor.path("img"))));
  const auto because = [&](const char* file) {
    return "링크를 따라 컨텐츠 폴더 밖을 가리킵니다: " +
           QFileInfo(outside.filePath(file)).canonicalFilePath();
  };

  editor.typeInto("logoField", "img/secret.png");
  auto* icon = editor.find<YovoTextWidget>("logoField")->findChild<QLabel*>("missingIcon");
  EXPECT_FALSE(icon->isHidden());
  // The tip gives the link's real target by its canonical path.
  EXPECT_EQ(icon->toolTip(), because("secret.png"));
  hover(editor.find<YovoTextWidget>("logoField")->findChild<QLineEdit*>("field"));
  EXPECT_EQ(QToolTip::text(), because("secret.png")) << "no preview of a file outside";

  editor.click("standByCard");
  editor.dialogs.inputAnswers.push_back("img/secret.mp4");
  editor.listButton("movieList", "addLast");
  // A list row through the link is marked the same way.
  EXPECT_EQ(rowMarks(editor, "movieList"), (std::vector<bool>{true}));
  yovo_list::hover(editor.list("movieList"), 0);
  EXPECT_EQ(QToolTip::text(), because("secret.mp4"));
}

// A row draws a name with a line break or a direction mark escaped, and still finds its file.
TEST(MissingMedia, RowsShowNamesWithControlCharactersEscaped) {
  EditorDriver editor;
  editor.newDocument();
  // Only the name with the direction mark exists; the name with a line break does not.
  writeFile(editor.path("movie/\u202Ea.mp4"), "x");
  editor.click("standByCard");
  for (const char* name : {"movie/\u202Ea.mp4", "movie/a\nb.mp4"}) {
    editor.dialogs.inputAnswers.push_back(name);
    editor.listButton("movieList", "addLast");
  }
  YovoListWidget* movies = editor.list("movieList");
  // Drawn names show the direction mark as <U+202E> and the line break as \n. The lookup still
  // uses the raw name: the first row is found and the second is marked.
  EXPECT_EQ(yovo_list::painted(movies, 0).texts, (QStringList{"1", "movie/<U+202E>a.mp4"}));
  EXPECT_EQ(yovo_list::painted(movies, 1).texts, (QStringList{"2", "movie/a\\nb.mp4"}));
  EXPECT_EQ(rowMarks(editor, "movieList"), (std::vector<bool>{false, true}));
}

TEST(MediaPreview, AFileNameShowsItsDirectionMarksEscaped) {
  EditorDriver editor;
  editor.newDocument();
  writeFile(editor.path("movie/\u202Egnp.mp4"), "x");
  editor.click("standByCard");
  editor.dialogs.inputAnswers.push_back("movie/\u202Egnp.mp4");
  editor.listButton("movieList", "addLast");
  yovo_list::hover(editor.list("movieList"), 0);
  MediaPreview* preview = MediaPreview::of(editor.window.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }));
  const QString caption = preview->findChild<QLabel*>("previewCaption")->text();
  // The caption escapes the direction mark the same way as the rows.
  EXPECT_TRUE(caption.startsWith("<U+202E>gnp.mp4 · ")) << caption.toStdString();
}

TEST(MediaPreview, HoveredImageShowsAThumbnailAtMost256Wide) {
  EditorDriver editor;
  editor.newDocument();
  // 640×360 scaled to 256 wide with its ratio kept gives 256×144.
  QImage wide(640, 360, QImage::Format_RGB32);
  wide.fill(Qt::darkCyan);
  QDir(editor.dir.path()).mkdir("img");
  ASSERT_TRUE(wide.save(QString::fromStdString(editor.path("img/wide.png"))));
  editor.typeInto("logoField", "img/wide.png");

  QLineEdit* field = editor.find<YovoTextWidget>("logoField")->findChild<QLineEdit*>("field");
  hover(field);
  MediaPreview* preview = MediaPreview::of(editor.window.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }));
  const QPixmap shown = preview->findChild<QLabel*>("previewImage")->pixmap();
  EXPECT_EQ(shown.size(), QSize(256, 144));
  EXPECT_TRUE(preview->findChild<QLabel*>("previewCaption")->text().startsWith("wide.png · "));

  QEvent leave(QEvent::Leave);
  // A Leave event on the field hides the preview at once.
  QApplication::sendEvent(field, &leave);
  EXPECT_FALSE(preview->isVisible());

  // Left before the image was decoded: nothing shows up afterwards.
  ASSERT_TRUE(wide.save(QString::fromStdString(editor.path("img/other.png"))));
  editor.typeInto("logoField", "img/other.png");
  // Hover and leave follow at once, before the background decoding can end.
  hover(field);
  QApplication::sendEvent(field, &leave);
  // The decoding has ended and its result has arrived: still nothing shows.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_FALSE(preview->isVisible());
}

TEST(MediaPreview, AnImageRowShowsItsThumbnailUntilThePointerLeavesTheRow) {
  EditorDriver editor;
  editor.newDocument();
  // A 300×300 square is scaled down to 256×256.
  QImage image(300, 300, QImage::Format_RGB32);
  image.fill(Qt::darkRed);
  QDir(editor.dir.path()).mkdir("img");
  ASSERT_TRUE(image.save(QString::fromStdString(editor.path("img/square.png"))));
  editor.click("standByCard");
  // Two rows with the same image, so only the pointer's row tells them apart.
  for (const char* name : {"img/square.png", "img/square.png"}) {
    editor.dialogs.inputAnswers.push_back(name);
    editor.listButton("movieList", "addLast");
  }

  YovoListWidget* list = editor.list("movieList");
  yovo_list::hover(list, 0);
  MediaPreview* preview = MediaPreview::of(editor.window.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }));
  EXPECT_EQ(preview->findChild<QLabel*>("previewImage")->pixmap().size(), QSize(256, 256));

  // Along the same row the thumbnail stays; on the next row it goes.
  QWidget* viewport = list->view()->viewport();
  // 40 pixels further along the same row's label keeps the preview; the next row's label hides it.
  QTest::mouseMove(viewport, yovo_list::where(list, 0, yovo_list::RowPart::Label) + QPoint(40, 0));
  EXPECT_TRUE(preview->isVisible());
  QTest::mouseMove(viewport, yovo_list::where(list, 1, yovo_list::RowPart::Label));
  EXPECT_FALSE(preview->isVisible());
}

// A movie shows a frame from near its start and its facts, in a file field as in a list's rows;
// one that cannot be shown says why. Hovered again, it shows at once: it is decoded only once.
TEST(MediaPreview, AMovieShowsAFrameAndItsFacts) {
  EditorDriver editor;
  editor.newDocument();
  QDir(editor.dir.path()).mkdir("movie");
  for (const char* name : {"good.mp4", "truncated.mp4"}) {
    // good.mp4 and truncated.mp4 are copied from the test media into the content folder's movie
    // folder.
    ASSERT_TRUE(QFile::copy(QString(TEST_DATA_DIR "/media/") + name,
                            QString::fromStdString(editor.path("movie/") + name)));
  }
  editor.typeInto("logoField", "movie/good.mp4");
  QLineEdit* field = editor.find<YovoTextWidget>("logoField")->findChild<QLineEdit*>("field");
  hover(field);
  MediaPreview* preview = MediaPreview::of(editor.window.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }));
  const QPixmap frame = preview->findChild<QLabel*>("previewImage")->pixmap();
  // The 320×180 movie's frame is scaled to 256×144.
  EXPECT_EQ(frame.size(), QSize(256, 144));
  // A strongly red centre pixel shows that a real frame was decoded, not a blank image.
  const QColor centre = frame.toImage().pixelColor(128, 72);
  EXPECT_GT(centre.red(), 150) << centre.name().toStdString();
  EXPECT_LT(centre.green(), 100) << centre.name().toStdString();
  // The caption gives the name, then the duration, size in pixels, codecs and file size.
  EXPECT_EQ(preview->findChild<QLabel*>("previewCaption")->text(),
            "good.mp4\n0:02 · 320×180 · H.264 / AAC · 7.4 kB");
  EXPECT_FALSE(preview->findChild<QLabel*>("previewFault")->isVisibleTo(preview));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(field, &leave);
  EXPECT_FALSE(preview->isVisible());

  editor.click("standByCard");
  for (const char* name : {"movie/truncated.mp4", "movie/good.mp4"}) {
    editor.dialogs.inputAnswers.push_back(name);
    editor.listButton("movieList", "addLast");
  }
  YovoListWidget* movies = editor.list("movieList");
  yovo_list::hover(movies, 1);
  // good.mp4 was decoded for the field, so its row shows without waiting.
  EXPECT_TRUE(preview->isVisible()) << "looked into before: shown without waiting";
  EXPECT_EQ(preview->findChild<QLabel*>("previewImage")->pixmap().size(), QSize(256, 144));

  yovo_list::hover(movies, 0);
  // The truncated movie fails, so this waits until the fault line is shown as well.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return preview->isVisible() &&
           preview->findChild<QLabel*>("previewFault")->isVisibleTo(preview);
  }));
  EXPECT_EQ(preview->findChild<QLabel*>("previewFault")->text(),
            "동영상 파일이 중간에 잘렸습니다 (7.4 kB 중 2.9 kB만 있습니다)");
  // With nothing decoded, the image label shows text instead of a pixmap.
  EXPECT_EQ(preview->findChild<QLabel*>("previewImage")->text(), "미리보기 없음");
  EXPECT_TRUE(preview->findChild<QLabel*>("previewCaption")->text().startsWith("truncated.mp4 · "));
}
