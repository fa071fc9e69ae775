#include "main_widget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRawFont>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "contents/accompany_contents.h"
#include "cubit/recovery.h"
#include "my_app.h"
#include "screens/screen_widget.h"
#include "support/editor_driver.h"
#include "tools/document_values.h"
#include "ui/dialog_driver.h"
#include "ui/elided_label.h"
#include "ui/widget_dialogs.h"
#include "ui/yovo_list_view.h"
#include "ui/yovo_list_widget.h"
#include "ui/yovo_text.h"

namespace {

// Text and enabling of the 13 entries of the file commands, in menu order (the tools follow).
std::vector<std::pair<std::string, bool>> menuEntries(MainWidget& window) {
  QMenu* menu = window.menu();
  std::vector<std::pair<std::string, bool>> entries;
  for (QAction* action : menu->actions().mid(0, 13)) {
    entries.emplace_back(action->isSeparator() ? "-" : action->text().toStdString(),
                         action->isSeparator() || action->isEnabled());
  }
  return entries;
}

std::vector<std::pair<std::string, bool>> expectedMenu(bool saving, const std::string& undo,
                                                       bool canUndo, const std::string& redo,
                                                       bool canRedo, bool idle = true) {
  return {{"버전: " + std::string(CONTENTS_EDITOR_VERSION_FOR_TESTS), true},
          {"-", true},
          {"새로 만들기", idle},
          {"-", true},
          {"불러오기", idle},
          {"-", true},
          {"저장하기", saving && idle},
          {"다른이름으로 저장", saving && idle},
          {"-", true},
          {"되돌리기(" + undo + ")", canUndo && idle},
          {"다시실행(" + redo + ")", canRedo && idle},
          {"-", true},
          {"종료", true}};
}

// Keeps the window's recovery copies in `folder`, each written at once after an edit.
void recoverInto(EditorDriver& editor, const QTemporaryDir& folder) {
  editor.window->enableRecovery(folder.path());
  editor.window->recovery()->setDelayMs(0);
}

// Drags `urls` onto the window and drops them there; true when the window took the drag.
bool dropOn(MainWidget& window, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&window, &enter);
  QDropEvent dropped(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&window, &dropped);
  // The drop opens the file once the drag has ended, on a posted call.
  QCoreApplication::processEvents();
  return enter.isAccepted();
}

QStringList logged;
void collect(QtMsgType, const QMessageLogContext&, const QString& message) { logged << message; }

// A state that has no screen.
class StrangeState final : public MainState {
 public:
  const char* name() const override { return "StrangeState"; }
  StatePtr refresh(const MainCubit&) const override { return std::make_shared<StrangeState>(); }
};

}  // namespace

TEST(MainWindow, MenuFollowsTheDocumentAndItsHistory) {
  EditorDriver editor;
  MainWidget& window = *editor.window;
  EXPECT_EQ(menuEntries(window), expectedMenu(false, "-1", false, "0", false));

  editor.newDocument();
  EXPECT_EQ(menuEntries(window), expectedMenu(true, "0", false, "0", false));

  editor.typeInto("logoField", "a.png");
  editor.typeInto("logoField", "b.png");
  EXPECT_EQ(menuEntries(window), expectedMenu(true, "2", true, "0", false));

  ASSERT_TRUE(editor.menu("undoAction"));
  EXPECT_EQ(editor.fieldText("logoField"), "a.png");
  EXPECT_EQ(menuEntries(window), expectedMenu(true, "1", true, "1", true));
  ASSERT_TRUE(editor.menu("redoAction"));
  EXPECT_EQ(editor.fieldText("logoField"), "b.png");

  // While a status screen shows, only the version and exit entries work.
  window.mainCubit().setStatusDelayMs(60000);
  window.mainCubit().saveContents();
  EXPECT_EQ(editor.stateName(), "SavingState");
  EXPECT_EQ(menuEntries(window), expectedMenu(true, "2", true, "0", false, false));
}

TEST(MainWindow, LogsEveryShownStateAndKeepsAScreenOfTheSameClass) {
  logged.clear();
  const auto previous = qInstallMessageHandler(collect);
  {
    EditorDriver editor;
    editor.newDocument();
    ScreenWidget* root = editor.screen();
    editor.typeInto("logoField", "a.png");
    EXPECT_EQ(editor.screen(), root);
    // The saving screen lies over it; the same screen comes back after it.
    editor.window->mainCubit().setStatusDelayMs(20);
    editor.window->mainCubit().saveContents();
    EXPECT_EQ(editor.stateName(), "SavingState");
    EXPECT_NE(editor.screen(), root);
    EXPECT_FALSE(root->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.stateName() == "RootState"; }));
    EXPECT_EQ(editor.screen(), root);
    EXPECT_TRUE(root->isVisible());
    editor.click("standByCard");
    EXPECT_NE(editor.screen(), root);
    editor.window->mainCubit().update(std::make_shared<StrangeState>());
    EXPECT_EQ(editor.screen(), nullptr);
  }
  qInstallMessageHandler(previous);
  EXPECT_TRUE(logged.contains("mainState: InitState"));
  EXPECT_TRUE(logged.contains("mainState: RootState"));
  EXPECT_TRUE(logged.contains("mainState: StandByState"));
  EXPECT_TRUE(logged.contains("mainState: StrangeState"));
}

TEST(MainWindow, CloseButtonAsksAndSavesTypedText) {
  EditorDriver editor;
  editor.newDocument();
  // A clean document: "아니오" keeps the window, "예" closes it without a further question.
  editor.dialogs.messageAnswers = {1};
  EXPECT_FALSE(editor.window->close());
  EXPECT_EQ(editor.dialogs.messages.back().text, "정말로 종료할까요?");
  EXPECT_TRUE(editor.window->isVisible());

  // Typed text that was never handed back is saved by the close check.
  auto* edit = editor.find("logoField")->findChild<QLineEdit*>("field");
  QTest::mouseClick(edit, Qt::LeftButton);
  edit = editor.find("logoField")->findChild<QLineEdit*>("field");
  QTest::keyClicks(edit, "typed.png");
  editor.dialogs.messageAnswers = {0, 2};  // exit: "예"; save: "취소"
  EXPECT_FALSE(editor.window->close());
  EXPECT_EQ(editor.dialogs.messages.back().text, "컨텐츠가 이전과 다릅니다. 컨텐츠를 저장할까요?");
  EXPECT_EQ(editor.window->mainCubit().contents()->logoImage, "typed.png");

  editor.dialogs.messageAnswers = {0, 0};  // "예", "예"
  EXPECT_TRUE(editor.window->close());
  EXPECT_NE(editor.readFile("contents.txt").find("\"logo_image\": \"typed.png\""),
            std::string::npos);
}

TEST(MainWindow, TabFollowsTheScreenFromTopToBottom) {
  EditorDriver editor;
  editor.newDocument();
  editor.addAccompany("a");
  editor.clickRow("slotList", 0);
  ASSERT_EQ(editor.stateName(), "AccompanyContentsState");
  QWidget* back = editor.find("backButton");
  back->setFocus();
  std::vector<std::string> order;
  for (int i = 0; i < 7; ++i) {
    QWidget* next = back->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisibleTo(editor.window.get()) ||
           !next->isEnabled() || next->focusProxy() != nullptr) {
      next = next->nextInFocusChain();
    }
    // A list's buttons stand in its toolbar.
    QWidget* owner = next->parentWidget();
    if (owner != nullptr && owner->objectName() == "listToolbar") owner = owner->parentWidget();
    order.push_back((owner ? owner->objectName().toStdString() + "/" : "") +
                    next->objectName().toStdString());
    back = next;
  }
  // The name field's text and clear button, then the icon field's (its clear button is off for
  // an empty icon), then the place list.
  EXPECT_EQ(order,
            (std::vector<std::string>{"outline/field", "nameField/clearButton", "outline/field",
                                      "iconField/findButton", "iconField/openButton",
                                      "placeList/addLast", "placeList/addFirst"}));
}

// The name of a tab stop: its own, or its field's for the parts of a text field.
static QString stopName(const QWidget* w) {
  for (const QWidget* up = w; up != nullptr; up = up->parentWidget()) {
    if (qobject_cast<const YovoTextWidget*>(up)) return up->objectName() + "/" + w->objectName();
  }
  return w->objectName();
}

TEST(MainWindow, AScreenChangeFocusesItsFirstFieldAndTabGoesRoundBothWays) {
  EditorDriver editor;
  editor.newDocument();
  editor.addAccompany("a");
  editor.list("slotList")->view()->setFocus();
  QStringList focused;
  const auto follow =
      QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        if (now != nullptr) focused << stopName(now);
      });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_EQ(editor.stateName(), "AccompanyContentsState");
  QObject::disconnect(follow);
  EXPECT_EQ(focused, QStringList{"nameField/field"}) << "straight on the first field";

  // The stops from the focused one round to it again.
  const auto round = [](Qt::Key key) {
    QWidget* start = QApplication::focusWidget();
    QStringList stops;
    for (QWidget* at = start; stops.size() < 40;) {
      stops << stopName(at);
      QTest::keyClick(at, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      at = QApplication::focusWidget();
      if (at == start) break;
    }
    return stops;
  };
  const QStringList forward = round(Qt::Key_Tab);
  QStringList backward = round(Qt::Key_Backtab);
  std::reverse(backward.begin() + 1, backward.end());
  EXPECT_EQ(forward, backward);
  EXPECT_TRUE(forward.contains("menuButton")) << forward.join(", ").toStdString();
  EXPECT_TRUE(forward.contains("backButton")) << forward.join(", ").toStdString();
}

TEST(MainWindow, AFieldsOutlineShowsWhereTheKeyboardIs) {
  EditorDriver editor;
  editor.newDocument();
  editor.addAccompany("a");
  const auto outlinesAgree = [&] {
    for (auto* text : editor.screen()->findChildren<YovoTextWidget*>()) {
      const bool outlined = text->findChild<QWidget*>("outline")->property("focused").toBool();
      if (outlined != text->findChild<QLineEdit*>("field")->hasFocus()) {
        ADD_FAILURE() << text->objectName().toStdString() << (outlined ? " outlined" : " bare");
        return false;
      }
    }
    return true;
  };
  editor.clickRow("slotList", 0);
  EXPECT_TRUE(outlinesAgree()) << "on a new screen";
  auto* name = editor.find("nameField")->findChild<QLineEdit*>("field");
  QTest::keyClicks(name, "b");
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(editor.window->mainCubit().contents()->slotContentsList[0]->name, "ab");
  EXPECT_FALSE(name->hasFocus());
  EXPECT_TRUE(outlinesAgree()) << "after Enter";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(outlinesAgree()) << "after Tab";
}

// A double click whose first click opens a screen opens that one only.
TEST(MainWindow, ADoubleClickOpensOneScreen) {
  EditorDriver editor;
  editor.newDocument();
  const auto place = std::make_shared<const contents::Place>(
      contents::Place{{}, "안내데스크", "", "", "", "", 10, nullptr});
  for (int i = 0; i < 6; ++i) {
    editor.dialogs.newContentsAnswers.push_back(std::make_shared<const contents::AccompanyContents>(
        "a", "", std::vector<contents::PlacePtr>(6, place)));
    editor.listButton("slotList", "addLast");
  }
  MainWidget* window = editor.window.get();
  const auto doubleClick = [&](QPoint at) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    // The second press follows at once, after the first click's screen was laid out.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
  };
  const auto rowRect = [&](const QString& list, int row) {
    YovoListView* view = editor.list(list)->view();
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    return QRect(view->viewport()->mapTo(window, rect.topLeft()), rect.size());
  };

  // A slot's row whose place lies on a place's row of the slot's screen.
  editor.clickRow("slotList", 0);
  QList<QRect> placeRows;
  for (int row = 0; row < 6; ++row) placeRows << rowRect("placeList", row);
  editor.back();
  int slot = -1;
  for (int row = 0; row < 6 && slot < 0; ++row) {
    for (const QRect& place : placeRows) {
      if (window->rect().contains(place) && place.contains(rowRect("slotList", row).center()))
        slot = row;
    }
  }
  ASSERT_GE(slot, 0) << "no slot's row lies on a place's row";
  doubleClick(rowRect("slotList", slot).center());
  EXPECT_EQ(editor.stateName(), "AccompanyContentsState");
  EXPECT_EQ(QApplication::focusWidget(), editor.find("nameField")->findChild<QLineEdit*>("field"))
      << "the second click takes no focus either";

  // The back buttons of two screens stand on the same place.
  editor.clickRow("placeList", 0);
  ASSERT_EQ(editor.stateName(), "PlaceState");
  QWidget* back = editor.find("backButton");
  doubleClick(back->mapTo(window, back->rect().center()));
  EXPECT_EQ(editor.stateName(), "AccompanyContentsState");
}

TEST(MainWindow, ScreenReadersNameEachControlByWhatItServes) {
  EditorDriver editor;
  editor.newDocument();
  const auto name = [](QWidget* w) { return w->accessibleName(); };
  QWidget* logo = editor.find("logoField");
  EXPECT_EQ(name(logo->findChild<QWidget*>("clearButton")), "로고 지우기");
  EXPECT_EQ(name(logo->findChild<QWidget*>("findButton")), "로고 찾기");

  editor.click("promoteCard");
  ASSERT_EQ(editor.stateName(), "PromoteState");
  QStringList toolbars;
  for (const char* list : {"poiList", "movieList"}) {
    QAccessibleInterface* toolbar = QAccessible::queryAccessibleInterface(
        editor.list(list)->findChild<QWidget*>("listToolbar"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->role(), QAccessible::ToolBar);
    toolbars << toolbar->text(QAccessible::Name);
  }
  EXPECT_EQ(toolbars, (QStringList{"POI 목록 도구", "영상 목록 도구"}));

  QWidget* find = editor.window->findChild<QWidget*>("findField");
  const auto clear = find->findChildren<QToolButton*>();
  ASSERT_EQ(clear.size(), 1);
  EXPECT_EQ(name(clear.front()), "찾을 내용 지우기");
}

TEST(MainWindow, TitleNamesTheFileAndMarksUnsavedChanges) {
  EditorDriver editor;
  MainWidget& window = *editor.window;
  EXPECT_EQ(window.windowTitle(), "컨텐츠 편집기");
  editor.newDocument();
  EXPECT_TRUE(window.windowTitle().startsWith("contents.txt[*] ("));
  EXPECT_TRUE(window.windowTitle().endsWith(") - 컨텐츠 편집기"));
  EXPECT_FALSE(window.isWindowModified());
  editor.typeInto("logoField", "a.png");
  EXPECT_TRUE(window.isWindowModified());
  ASSERT_TRUE(editor.menu("undoAction"));
  EXPECT_FALSE(window.isWindowModified());
  ASSERT_TRUE(editor.menu("redoAction"));
  EXPECT_TRUE(window.isWindowModified());
  ASSERT_TRUE(editor.menu("saveAction"));
  EXPECT_FALSE(window.isWindowModified());

  // A name that would turn the title backwards or break it shows escaped.
  editor.dialogs.saveFileAnswers.push_back(editor.path("\u202Etxt.\nb.txt"));
  ASSERT_TRUE(editor.menu("newAction"));
  EXPECT_TRUE(window.windowTitle().startsWith("<U+202E>txt.\\nb.txt[*] ("))
      << window.windowTitle().toStdString();
}

// Undo goes where the undone change was made, so that the operator sees what went back; redo too.
TEST(MainWindow, UndoShowsTheScreenOfTheUndoneChange) {
  EditorDriver editor;
  editor.newDocument();
  editor.typeInto("logoField", "a.png");
  editor.click("standByCard");
  editor.dialogs.inputAnswers = {"movie/a.mp4"};
  editor.listButton("movieList", "addLast");
  editor.back();
  ASSERT_EQ(editor.stateName(), "RootState");

  ASSERT_TRUE(editor.menu("undoAction"));
  EXPECT_EQ(editor.stateName(), "StandByState");
  EXPECT_EQ(editor.rowLabels("movieList"), QStringList{}) << "the added movie is gone, in sight";
  ASSERT_TRUE(editor.menu("undoAction"));
  EXPECT_EQ(editor.stateName(), "RootState");
  EXPECT_EQ(editor.fieldText("logoField"), "");
  ASSERT_TRUE(editor.menu("redoAction"));
  EXPECT_EQ(editor.stateName(), "RootState");
  EXPECT_EQ(editor.fieldText("logoField"), "a.png");
  ASSERT_TRUE(editor.menu("redoAction"));
  EXPECT_EQ(editor.stateName(), "StandByState");
  EXPECT_EQ(editor.rowLabels("movieList").size(), 1);
}

// Qt's own dialogs (the file dialogs, standard buttons) speak Korean as the editor does.
TEST(MainWindow, TheToolkitsOwnTextsAreKorean) {
  const auto translator = koreanToolkitTexts();
  ASSERT_NE(translator, nullptr) << "qt6-translations-l10n missing";
  EXPECT_EQ(translator->translate("QPlatformTheme", "Cancel"), "취소");
  EXPECT_EQ(translator->translate("QFileDialog", "Look in:"), "다음에서 찾기:");
}

// A dark desktop palette would put its light texts on the editor's light bars, cards and rows.
TEST(MainWindow, TheLightSchemeHoldsUnderADarkDesktopPalette) {
  const QPalette before = QApplication::palette();
  QPalette dark(QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
  QApplication::setPalette(dark);
  useLightScheme();
  const QPalette shown = QApplication::palette();
  QApplication::setPalette(before);
  for (const auto ground : {QPalette::Window, QPalette::Base, QPalette::Button}) {
    EXPECT_GT(shown.color(ground).lightness(), 200) << ground;
  }
  for (const auto text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    EXPECT_LT(shown.color(text).lightness(), 60) << text;
  }
}

// A menu taller than the screen falls into two columns (a small screen at a large scale).
TEST(MainWindow, TheMenuFitsALowScreenInOneColumn) {
  EditorDriver editor;
  QMenu& menu = *editor.window->menu();
  const int roomy = menu.sizeHint().height();
  fitMenuToHeight(menu, roomy * 2 / 3);
  EXPECT_LE(menu.sizeHint().height(), roomy * 2 / 3);
  fitMenuToHeight(menu, roomy);
  EXPECT_EQ(menu.sizeHint().height(), roomy);
}

// Korean fonts draw `\` as ₩; a file name's backslash beside Korean letters must still read `\`.
TEST(MainWindow, ABackslashBesideKoreanLettersComesFromTheLatinFont) {
  const QFont before = QApplication::font();
  useDesktopFontForLatinText();
  const auto familyAt = [](const QString& text, int at) {
    QTextLayout layout(text, QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns(at, 1);
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
  };
  const QString latin = familyAt("a", 0);
  const QString backslash = familyAt("박물관\\a.png", 3);
  QApplication::setFont(before);
  EXPECT_FALSE(latin.isEmpty());
  EXPECT_EQ(backslash, latin);
}

TEST(MainWindow, ShortcutsFollowTheMenuAndLeaveFieldsTheirOwnUndo) {
  EditorDriver editor;
  MainWidget& window = *editor.window;
  // Before a document: saving is off, so its key does nothing.
  QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(editor.dialogs.saveFileRequests.empty());

  editor.newDocument();
  editor.typeInto("logoField", "a.png");
  // Typed but not handed back: the save key hands it back first and saves it.
  auto* edit = editor.find("logoField")->findChild<QLineEdit*>("field");
  QTest::mouseClick(edit, Qt::LeftButton);
  edit = editor.find("logoField")->findChild<QLineEdit*>("field");
  edit->selectAll();
  QTest::keyClicks(edit, "b.png");
  // In the field, the undo key undoes the field's typing, not the document.
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "a.png");
  edit->selectAll();
  QTest::keyClicks(edit, "c.png");
  QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
  EXPECT_NE(editor.readFile("contents.txt").find("\"logo_image\": \"c.png\""), std::string::npos);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.mainCubit().isBusy(); }));  // the saving screen

  // Outside a field the undo key steps the document back.
  window.setFocus();
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window.mainCubit().contents()->logoImage, "a.png");
}

TEST(MainWindow, UndoKeysReachTheDocumentFromAFieldWithoutTyping) {
  EditorDriver editor;
  MainCubit& cubit = editor.window->mainCubit();
  editor.newDocument();
  editor.addAccompany("a");
  editor.clickRow("slotList", 0);
  ASSERT_EQ(editor.stateName(), "AccompanyContentsState");
  const auto slotCount = [&] { return cubit.contents()->slotContentsList.size(); };
  struct Case {
    QKeyCombination key;
    std::size_t slotsAfter;
  };
  // Each key changes the screen, whose first field takes the focus for the next one.
  for (const auto& [key, slotsAfter] :
       {Case{Qt::CTRL | Qt::Key_Z, 0}, Case{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, 1},
        Case{Qt::CTRL | Qt::Key_Z, 0}, Case{Qt::CTRL | Qt::Key_Y, 1}}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr) << "a field has the focus after the screen change";
    QTest::keyClick(field, key.key(), key.keyboardModifiers());
    EXPECT_EQ(slotCount(), slotsAfter);
  }
  // The menu names the keys beside its entries.
  for (const char* name : {"undoAction", "redoAction"}) {
    EXPECT_FALSE(editor.window->findChild<QAction*>(name)->shortcuts().isEmpty());
  }
  EXPECT_TRUE(editor.window->findChild<QAction*>("redoAction")
                  ->shortcuts()
                  .contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
}

TEST(MainWindow, ExitAsksAndWritesTheFileBeforeEnding) {
  EditorDriver editor;
  editor.newDocument();
  editor.typeInto("logoField", "a.png");
  QSignalSpy exits(editor.window.get(), &MainWidget::exitApproved);
  editor.dialogs.messageAnswers = {0, 2};  // "예", then "취소": the program goes on
  ASSERT_TRUE(editor.menu("exitAction"));
  EXPECT_EQ(editor.readFile("contents.txt"), "");
  EXPECT_EQ(exits.count(), 0);
  editor.dialogs.messageAnswers = {0, 0};  // "예", "예"
  ASSERT_TRUE(editor.menu("exitAction"));
  EXPECT_EQ(exits.count(), 1);
  EXPECT_EQ(editor.dialogs.messages.back().text, "컨텐츠가 이전과 다릅니다. 컨텐츠를 저장할까요?");
  EXPECT_NE(editor.readFile("contents.txt").find("\"logo_image\": \"a.png\""), std::string::npos);
}

TEST(MainWindow, DroppedFileOpensAfterTheSaveQuestion) {
  EditorDriver editor;
  editor.newDocument();
  editor.typeInto("logoField", "a.png");
  auto writeText = [&](const std::string& name, const QByteArray& text) {
    QFile file(QString::fromStdString(editor.path(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  writeText("other.txt", "{\"logo_image\": \"other.png\"}");
  writeText("broken.txt", "{\"logo_image\": ");
  auto drop = [&](const QList<QUrl>& urls) { return dropOn(*editor.window, urls); };
  const auto url = [&](const std::string& name) {
    return QUrl::fromLocalFile(QString::fromStdString(editor.path(name)));
  };
  MainCubit& cubit = editor.window->mainCubit();

  // Only one local file is taken.
  EXPECT_FALSE(drop({url("other.txt"), url("broken.txt")}));
  EXPECT_FALSE(drop({QUrl("https://example.com/contents.txt")}));
  EXPECT_TRUE(editor.dialogs.messages.empty());

  // A file that cannot be read: the error, and the document stays.
  editor.dialogs.messageAnswers = {1, 0};  // save: "아니오"; error: "확인"
  EXPECT_TRUE(drop({url("broken.txt")}));
  ASSERT_EQ(editor.dialogs.messages.size(), 2u);
  EXPECT_EQ(editor.dialogs.messages[0].text, "컨텐츠가 이전과 다릅니다. 컨텐츠를 저장할까요?");
  EXPECT_EQ(cubit.contents()->logoImage, "a.png");

  editor.dialogs.messageAnswers = {2};  // "취소": nothing opens
  drop({url("other.txt")});
  EXPECT_EQ(cubit.path(), editor.path("contents.txt"));

  editor.dialogs.messageAnswers = {1};
  drop({url("other.txt")});
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor.stateName() == "RootState"; }));
  EXPECT_EQ(cubit.path(), editor.path("other.txt"));
  EXPECT_EQ(cubit.contents()->logoImage, "other.png");
  EXPECT_EQ(editor.readFile("contents.txt"), "") << "answered no: nothing saved";
}

TEST(MainWindow, UnsavedWorkSurvivesACrashInARecoveryCopy) {
  QTemporaryDir folder;  // outlives the windows that keep their copies in it
  EditorDriver editor;
  const auto copies = [&] { return QDir(folder.path()).entryList({"*.json"}, QDir::Files); };
  const auto enable = [&] { recoverInto(editor, folder); };
  enable();
  editor.newDocument();
  EXPECT_TRUE(copies().isEmpty()) << "nothing unsaved yet";
  editor.typeInto("logoField", "a.png");
  ASSERT_TRUE(QTest::qWaitFor([&] { return copies().size() == 1; }));
  ASSERT_TRUE(editor.menu("saveAction"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return copies().isEmpty(); }));
  editor.typeInto("logoField", "b.png");
  ASSERT_TRUE(QTest::qWaitFor([&] { return copies().size() == 1; }));

  // Another editor running beside this one leaves its copy alone.
  {
    ScriptedDialogs otherDialogs;
    MainWidget other(&otherDialogs);
    other.enableRecovery(folder.path());
    EXPECT_FALSE(other.offerRecovery());
    EXPECT_TRUE(otherDialogs.messages.empty());
  }

  // Declined: the copy goes and the new editor starts empty.
  editor.restart();
  enable();
  editor.dialogs.messageAnswers = {1};  // "삭제"
  EXPECT_FALSE(editor.window->offerRecovery());
  EXPECT_TRUE(copies().isEmpty());
  EXPECT_EQ(editor.window->mainCubit().path(), "");

  // Restored: the work is back as unsaved changes to its file, and saving ends the copy.
  editor.dialogs.saveFileAnswers.push_back(editor.path("contents.txt"));
  ASSERT_TRUE(editor.menu("newAction"));
  editor.typeInto("logoField", "c.png");
  ASSERT_TRUE(QTest::qWaitFor([&] { return copies().size() == 1; }));
  editor.restart();
  enable();
  editor.dialogs.messageAnswers = {0};  // "복구"
  EXPECT_TRUE(editor.window->offerRecovery());
  const auto& question = editor.dialogs.messages.back();
  EXPECT_EQ(question.buttons, (std::vector<std::string>{"복구", "삭제"}));
  EXPECT_NE(question.text.find("파일: " + editor.path("contents.txt")), std::string::npos);
  EXPECT_NE(question.text.find("복구할까요?"), std::string::npos);
  MainCubit& cubit = editor.window->mainCubit();
  EXPECT_EQ(cubit.path(), editor.path("contents.txt"));
  EXPECT_EQ(cubit.contents()->logoImage, "c.png");
  EXPECT_TRUE(cubit.isDirty());
  EXPECT_TRUE(editor.window->isWindowModified());
  EXPECT_EQ(editor.stateName(), "RootState");
  // The old copy is replaced by the new editor's own.
  EXPECT_EQ(copies(), QStringList{QFileInfo(editor.window->recovery()->copyFile()).fileName()});
  ASSERT_TRUE(editor.menu("saveAction"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return copies().isEmpty(); }));
  EXPECT_NE(editor.readFile("contents.txt").find("\"logo_image\": \"c.png\""), std::string::npos);
}

TEST(MainWindow, WorkDroppedAtTheCloseCheckIsNotOfferedBack) {
  QTemporaryDir folder;
  EditorDriver editor;
  recoverInto(editor, folder);
  editor.newDocument();
  editor.typeInto("logoField", "a.png");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return QFile::exists(editor.window->recovery()->copyFile()); }));
  editor.dialogs.messageAnswers = {0, 1};  // exit: "예"; save: "아니오"
  EXPECT_TRUE(editor.window->close());
  EXPECT_FALSE(QFile::exists(editor.window->recovery()->copyFile()));
}

TEST(MainWindow, DismissedSaveQuestionKeepsTheWork) {
  QTemporaryDir folder;
  EditorDriver editor;
  recoverInto(editor, folder);
  editor.newDocument();
  editor.typeInto("logoField", "a.png");
  const QString copy = editor.window->recovery()->copyFile();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(copy); }));
  QSignalSpy exits(editor.window.get(), &MainWidget::exitApproved);
  QFile other(QString::fromStdString(editor.path("other.txt")));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("{}");
  other.close();

  const auto drop = [&] { dropOn(*editor.window, {QUrl::fromLocalFile(other.fileName())}); };
  const struct Way {
    const char* name;
    std::vector<std::optional<int>> answers;  // a dismissed save question: nullopt
    std::function<void()> run;
  } ways[] = {
      {"close button", {0, std::nullopt}, [&] { EXPECT_FALSE(editor.window->close()); }},
      {"종료", {0, std::nullopt}, [&] { editor.menu("exitAction"); }},
      {"새로 만들기", {std::nullopt}, [&] { editor.menu("newAction"); }},
      {"불러오기", {std::nullopt}, [&] { editor.menu("openAction"); }},
      {"drop", {std::nullopt}, drop},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    editor.dialogs.messageAnswers.assign(way.answers.begin(), way.answers.end());
    way.run();
    EXPECT_TRUE(editor.dialogs.allUsed());
    EXPECT_EQ(editor.dialogs.messages.back().text,
              "컨텐츠가 이전과 다릅니다. 컨텐츠를 저장할까요?");
    EXPECT_EQ(editor.window->mainCubit().path(), editor.path("contents.txt"));
    EXPECT_EQ(editor.window->mainCubit().contents()->logoImage, "a.png");
    EXPECT_TRUE(editor.window->mainCubit().isDirty());
    EXPECT_EQ(exits.count(), 0);
    EXPECT_TRUE(QFile::exists(copy)) << "the recovery copy stays";
  }
  EXPECT_TRUE(editor.dialogs.openFileRequests.empty());
  EXPECT_TRUE(editor.dialogs.saveFileRequests.size() == 1) << "only the first new document";
}

namespace {
// The window becomes active again, as when the operator comes back from another program.
void activate(MainWidget& window) {
  QEvent event(QEvent::ActivationChange);
  QApplication::sendEvent(&window, &event);
  QCoreApplication::processEvents();
}
}  // namespace

TEST(MainWindow, AnotherProgramsChangeIsNeverOverwrittenUnasked) {
  EditorDriver editor;
  MainCubit& cubit = editor.window->mainCubit();
  const QString file = QString::fromStdString(editor.path("contents.txt"));
  const auto rewrite = [&](const QByteArray& text) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
  };
  const auto messageCount = [&] { return editor.dialogs.messages.size(); };
  rewrite("{}");
  editor.dialogs.openFileAnswers.push_back(file.toStdString());
  ASSERT_TRUE(editor.menu("openAction"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor.stateName() == "RootState"; }));

  // A clean document: coming back offers to read the file again; "무시" is not asked twice.
  rewrite(R"({"logo_image": "theirs.png"})");
  editor.dialogs.messageAnswers = {1};
  activate(*editor.window);
  ASSERT_EQ(messageCount(), 1u);
  EXPECT_EQ(editor.dialogs.messages[0].text,
            "다른 프로그램이 파일을 바꾸었습니다. 다시 불러올까요?");
  EXPECT_EQ(editor.dialogs.messages[0].buttons,
            (std::vector<std::string>{"다시 불러오기", "무시"}));
  activate(*editor.window);
  EXPECT_EQ(messageCount(), 1u);
  EXPECT_EQ(cubit.contents()->logoImage, "");

  // A save asks before writing over their change; "취소" keeps both their file and our work.
  editor.typeInto("logoField", "ours.png");
  editor.dialogs.messageAnswers = {1};
  ASSERT_TRUE(editor.menu("saveAction"));
  ASSERT_EQ(messageCount(), 2u);
  EXPECT_EQ(editor.dialogs.messages[1].text, "다른 프로그램이 파일을 바꾸었습니다. 덮어쓸까요?");
  EXPECT_EQ(editor.dialogs.messages[1].buttons, (std::vector<std::string>{"덮어쓰기", "취소"}));
  EXPECT_EQ(editor.readFile("contents.txt"), R"({"logo_image": "theirs.png"})");
  EXPECT_TRUE(cubit.isDirty());
  EXPECT_EQ(editor.stateName(), "RootState");
  editor.dialogs.messageAnswers = {0};  // "덮어쓰기"
  ASSERT_TRUE(editor.menu("saveAction"));
  EXPECT_NE(editor.readFile("contents.txt").find("ours.png"), std::string::npos);
  EXPECT_FALSE(cubit.isDirty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor.stateName() == "RootState"; }));

  // Unsaved work: coming back says nothing; the save will ask.
  editor.typeInto("logoField", "more.png");
  rewrite(R"({"logo_image": "theirs again.png"})");
  activate(*editor.window);
  EXPECT_EQ(messageCount(), 3u);
  ASSERT_TRUE(editor.menu("undoAction"));
  EXPECT_FALSE(cubit.isDirty());

  // Clean again: "다시 불러오기" reads their file.
  editor.dialogs.messageAnswers = {0};
  activate(*editor.window);
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor.stateName() == "RootState"; }));
  EXPECT_EQ(cubit.contents()->logoImage, "theirs again.png");
  EXPECT_FALSE(cubit.isDirty());

  // A deleted file is simply written again.
  QFile::remove(file);
  editor.typeInto("logoField", "back.png");
  const auto asked = messageCount();
  ASSERT_TRUE(editor.menu("saveAction"));
  EXPECT_EQ(messageCount(), asked);
  EXPECT_NE(editor.readFile("contents.txt").find("back.png"), std::string::npos);
}

TEST(MainWindow, AFailingRecoveryCopyIsToldOnceAndItsReturnToo) {
  QTemporaryDir folder;
  // A file where the folder should be: no copy can be written, not even by root.
  QFile blocker(folder.filePath("blocked"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EditorDriver editor;
  editor.window->enableRecovery(folder.filePath("blocked/recovery"));
  editor.window->recovery()->setDelayMs(0);
  auto* notice = editor.window->findChild<QLabel*>("notice");
  ASSERT_NE(notice, nullptr);
  editor.newDocument();
  editor.typeInto("logoField", "a.png");
  ASSERT_TRUE(QTest::qWaitFor([&] { return notice->isVisible(); }));
  EXPECT_TRUE(notice->text().startsWith("복구용 사본을 저장할 수 없습니다"))
      << notice->text().toStdString();
  QTest::mouseClick(notice, Qt::LeftButton);
  EXPECT_FALSE(notice->isVisible());

  // Failing again is not told again.
  editor.typeInto("logoField", "b.png");
  editor.window->keepWork();
  QCoreApplication::processEvents();
  EXPECT_FALSE(notice->isVisible());

  ASSERT_TRUE(QFile::remove(folder.filePath("blocked")));
  ASSERT_TRUE(QDir().mkpath(folder.filePath("blocked/recovery")));
  editor.typeInto("logoField", "c.png");
  editor.window->keepWork();
  ASSERT_TRUE(QTest::qWaitFor([&] { return notice->isVisible(); }));
  EXPECT_EQ(notice->text(), "복구용 사본을 다시 저장할 수 있습니다.");
  EXPECT_TRUE(QFile::exists(editor.window->recovery()->copyFile()));
}

TEST(MainWindow, FieldsHandBackOnlyChangesAndTheClearButtonAtOnce) {
  EditorDriver editor;
  MainCubit& cubit = editor.window->mainCubit();
  editor.newDocument();
  editor.typeInto("logoField", "a.png");
  ASSERT_TRUE(editor.menu("undoAction"));
  ASSERT_EQ(cubit.history().redoList().size(), 1u);

  // In and out of a field without a change: the redo history stays.
  auto* field = editor.find("logoField")->findChild<QLineEdit*>("field");
  QTest::mouseClick(field, Qt::LeftButton);
  ASSERT_TRUE(field->hasFocus());
  editor.window->setFocus();
  EXPECT_EQ(cubit.history().redoList().size(), 1u);
  ASSERT_TRUE(editor.menu("redoAction"));
  EXPECT_EQ(cubit.contents()->logoImage, "a.png");

  // The clear button of a field that never had the focus: one undo step, saved as empty.
  ASSERT_FALSE(field->hasFocus());
  const auto steps = cubit.history().undoList().size();
  QTest::mouseClick(editor.find("logoField")->findChild<QWidget*>("clearButton"), Qt::LeftButton);
  EXPECT_EQ(cubit.contents()->logoImage, "");
  EXPECT_EQ(cubit.history().undoList().size(), steps + 1);
  ASSERT_TRUE(editor.menu("saveAction"));
  EXPECT_NE(editor.readFile("contents.txt").find("\"logo_image\": \"\""), std::string::npos);
}

// The menu is read the same at every opening, and the window reads as a window.
TEST(MainWindow, ScreenReadersReadTheMenuAtEveryOpening) {
  EditorDriver editor;
  editor.newDocument();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(editor.window.get())->role(),
            QAccessible::Window);
  editor.typeInto("logoField", "start.png");
  for (int opening = 0; opening < 3; ++opening) {
    SCOPED_TRACE(opening);
    QMenu* menu = editor.window->menu();
    menu->popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(read, nullptr);
    std::vector<QString> names;
    for (int i = 0; i < read->childCount(); ++i) {
      const QString name = read->child(i)->text(QAccessible::Name);
      if (read->child(i)->role() != QAccessible::Separator) {
        EXPECT_FALSE(name.isEmpty()) << i;
        names.push_back(name);
      }
    }
    ASSERT_EQ(names.size(), 11u);
    // Read as the entries stand now.
    EXPECT_EQ(names[5], QString("되돌리기(%1)").arg(opening + 1));
    menu->hide();
    editor.typeInto("logoField", QString("%1.png").arg(opening));
  }
}

// Reorder, open, edit, delete, undo and save with the keyboard alone.
TEST(MainWindow, TheKeyboardAloneReachesEveryCommand) {
  EditorDriver editor;
  MainCubit& cubit = editor.window->mainCubit();
  editor.newDocument();
  for (const char* name : {"가", "나", "다"}) {
    editor.addAccompany(name);
  }
  const auto names = [&] {
    std::string all;
    for (const auto& slot : cubit.contents()->slotContentsList) all += slot->name;
    return all;
  };
  const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    QCoreApplication::processEvents();
  };
  auto* view = editor.find("slotList")->findChild<QWidget*>("listView");
  view->setFocus();
  key(Qt::Key_Home);
  const auto steps = cubit.history().undoList().size();
  key(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(names(), "나가다");
  EXPECT_EQ(cubit.history().undoList().size(), steps + 1);

  // Enter opens the focused slot; the focus lands on the screen's first field.
  key(Qt::Key_Return);
  ASSERT_EQ(editor.stateName(), "AccompanyContentsState");
  EXPECT_EQ(QApplication::focusWidget(), editor.find("nameField")->findChild<QLineEdit*>("field"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "Lobby");
  key(Qt::Key_Return);
  EXPECT_EQ(names(), "나Lobby다");
  editor.click("backButton");
  ASSERT_EQ(editor.stateName(), "RootState");
  // Back home, the focus is on the row that was open.
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "listView");
  EXPECT_EQ(static_cast<QAbstractItemView*>(QApplication::focusWidget())->currentIndex().row(), 1);

  editor.dialogs.messageAnswers = {0};  // "예"
  key(Qt::Key_Delete);
  EXPECT_EQ(names(), "나다");
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(names(), "나Lobby다");
  // Undo shows the screen where the undone delete was made, with the keyboard on its list.
  ASSERT_EQ(editor.stateName(), "RootState");
  QWidget* focused = QApplication::focusWidget();
  EXPECT_EQ(focused->objectName(), "listView");
  key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !cubit.isBusy(); }));
  EXPECT_EQ(editor.stateName(), "RootState");
  EXPECT_EQ(QApplication::focusWidget(), focused) << "the focus comes back after the save";
  EXPECT_NE(editor.readFile("contents.txt").find("Lobby"), std::string::npos);
}

TEST(MainWindow, AltLeftGoesBackWithTheTypedText) {
  EditorDriver editor;
  MainCubit& cubit = editor.window->mainCubit();
  editor.newDocument();
  editor.addAccompany();
  editor.clickRow("slotList", 0);
  ASSERT_EQ(editor.stateName(), "AccompanyContentsState");
  EXPECT_TRUE(editor.find("backButton")->toolTip().contains("Alt"));

  // Typed, not handed back: the key hands it back before it goes.
  auto* field = editor.find("nameField")->findChild<QLineEdit*>("field");
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClicks(field, "Lobby");
  const auto steps = cubit.history().undoList().size();
  QTest::keyClick(field, Qt::Key_Left, Qt::AltModifier);
  ASSERT_EQ(editor.stateName(), "RootState");
  EXPECT_EQ(cubit.contents()->slotContentsList[0]->name, "Lobby");
  EXPECT_EQ(cubit.history().undoList().size(), steps + 1)
      << "the text is one step, going back none";

  // Home has no way back: the key does nothing there.
  QTest::keyClick(editor.window.get(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(editor.stateName(), "RootState");
  EXPECT_EQ(cubit.history().undoList().size(), steps + 1);
}

namespace {

// The controls of `root` that are cut: outside the widget that holds them, or smaller than they
// need to be. Each is named with its size.
QStringList cutControls(QWidget* root) {
  QStringList cut;
  for (QWidget* control : root->findChildren<QWidget*>()) {
    if (!control->isVisible() || qobject_cast<ElidedLabel*>(control) != nullptr) continue;
    if (qobject_cast<QAbstractButton*>(control) == nullptr &&
        qobject_cast<QLabel*>(control) == nullptr && qobject_cast<QLineEdit*>(control) == nullptr) {
      continue;
    }
    const auto* label = qobject_cast<QLabel*>(control);
    const QSize need = label != nullptr && label->wordWrap()
                           ? QSize(0, label->heightForWidth(label->width()))
                           : control->minimumSizeHint();
    const bool squeezed = control->width() < need.width() || control->height() < need.height();
    // What lies in a scrolling area may go beyond it.
    const bool scrolls = control->parentWidget()->objectName() == "qt_scrollarea_viewport";
    const bool outside = !scrolls && !control->parentWidget()->rect().contains(control->geometry());
    if (squeezed || outside) {
      cut << QString("%1 %2 (%3x%4, needs %5x%6)")
                 .arg(control->metaObject()->className(), control->objectName())
                 .arg(control->width())
                 .arg(control->height())
                 .arg(need.width())
                 .arg(need.height());
    }
  }
  return cut;
}

// A place on each of the editing screens of `document`.
std::vector<tools::Spot> oneSpotPerScreen(const contents::Contents& document) {
  std::vector<tools::Spot> spots;
  tools::forEachValue(document, [&](const tools::Value& value) {
    if (std::none_of(spots.begin(), spots.end(),
                     [&](const tools::Spot& spot) { return spot.screen == value.spot.screen; })) {
      spots.push_back(value.spot);
    }
    return true;
  });
  return spots;
}

// The window at its least size, once the layout has taken in what was just shown.
void shrink(MainWidget& window) {
  QCoreApplication::processEvents();
  window.resize(window.minimumSize());
  QCoreApplication::processEvents();
}

QRect inWindow(const QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

}  // namespace

TEST(MainWindow, AtItsLeastSizeEveryScreenAndDialogKeepsItsControlsWhole) {
  EditorDriver editor;
  editor.open(EXAMPLES_DIR "/museum/contents.txt");
  MainWidget& window = *editor.window;
  const auto spots = oneSpotPerScreen(*window.mainCubit().contents());
  ASSERT_EQ(spots.size(), 15u);

  for (bool panel : {false, true}) {
    if (panel) {
      ASSERT_TRUE(editor.menu("problemsAction"));
    }
    shrink(window);
    // Whole on a 1024×600 screen, with room for the window manager's frame.
    EXPECT_LE(window.width(), 1024 - 40) << panel;
    EXPECT_LE(window.height(), 600 - 60) << panel;
    for (const tools::Spot& spot : spots) {
      ASSERT_TRUE(window.showSpot(spot));
      QCoreApplication::processEvents();
      SCOPED_TRACE(editor.stateName() + (panel ? " beside the problems list" : ""));
      EXPECT_EQ(cutControls(window.screen()), QStringList());
      EXPECT_GE(window.screen()->width(), MainWidget::kEditorMinimumWidth);
      auto* body = window.screen()->findChild<QScrollArea*>("bodyScroll");
      EXPECT_LE(body->widget()->width(), body->viewport()->width()) << "nothing to scroll to";
    }
  }

  // The question with the most buttons, and a report longer than the window, over the window at
  // its least size.
  ASSERT_TRUE(editor.menu("problemsAction"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  shrink(window);
  const std::string report = "내보냈습니다" + std::string(40, '\n') + "끝";
  for (const auto& [text, buttons] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"컨텐츠가 이전과 다릅니다. 컨텐츠를 저장할까요?", {"예", "아니오", "취소"}},
           {report, {"확인"}}}) {
    WidgetDialogs dialogs(&window);
    whenOpen([&] {
      auto* panel = dialogChild(&window, "dialogPanel");
      ASSERT_NE(panel, nullptr);
      EXPECT_TRUE(window.rect().contains(inWindow(panel)));
      EXPECT_EQ(cutControls(panel), QStringList());
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* button = dialogChild(&window, QString("dialogButton%1").arg(i).toUtf8().constData());
        EXPECT_TRUE(panel->rect().contains(QRect(button->mapTo(panel, QPoint()), button->size())));
      }
      clickDialogButton(&window, int(buttons.size()) - 1);
    });
    EXPECT_EQ(dialogs.message(text, buttons), int(buttons.size()) - 1);
  }
}

TEST(MainWindow, ThePanelsSitInASplitterAndTheScreenKeepsAUsableWidth) {
  EditorDriver editor;
  editor.open(EXAMPLES_DIR "/museum/contents.txt");
  MainWidget& window = *editor.window;
  window.resize(1024, 560);
  auto* splitter = window.findChild<QSplitter*>("panelSplitter");
  auto* screenSide = window.findChild<QWidget*>("editorPane");
  auto* panelSide = window.findChild<QWidget*>("panelPane");
  ASSERT_NE(splitter, nullptr);
  EXPECT_FALSE(panelSide->isVisible());

  ASSERT_TRUE(editor.menu("problemsAction"));
  ASSERT_TRUE(editor.menu("findAction"));
  QCoreApplication::processEvents();
  ASSERT_TRUE(panelSide->isVisible());
  EXPECT_EQ(panelSide->width(), 400);
  const auto drag = [&](int dx) {
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint from = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, from + QPoint(dx, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(dx, 0));
    QCoreApplication::processEvents();
  };
  // As far as it goes either way: the screen keeps its least width, the panels theirs.
  drag(-1000);
  EXPECT_EQ(screenSide->width(), MainWidget::kEditorMinimumWidth);
  EXPECT_GT(panelSide->width(), 400);
  EXPECT_EQ(cutControls(window.screen()), QStringList());
  drag(1000);
  EXPECT_EQ(panelSide->width(), panelSide->minimumSizeHint().width());
  EXPECT_GT(screenSide->width(), 700);
  EXPECT_EQ(cutControls(window.findChild<QWidget*>("findPanel")), QStringList());

  // Closed, they give the screen its room back.
  for (const char* panel : {"problemsPanel", "findPanel"}) {
    QTest::mouseClick(window.findChild<QWidget*>(panel)->findChild<QWidget*>("closePanel"),
                      Qt::LeftButton);
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(panelSide->isVisible());
  EXPECT_EQ(screenSide->width(), splitter->width());
}

TEST(MainWindow, ContentKeepsClearOfTheMenuButton) {
  EditorDriver editor;
  editor.open(EXAMPLES_DIR "/museum/contents.txt");
  MainWidget& window = *editor.window;
  const QWidget* button = window.findChild<QWidget*>("menuButton");
  const QWidget* content = window.findChild<QWidget*>("panelSplitter");
  for (bool panels : {false, true}) {
    if (panels) {
      ASSERT_TRUE(editor.menu("problemsAction"));
      ASSERT_TRUE(editor.menu("findAction"));
    }
    for (const QSize size : {QSize(1280, 800), QSize(1024, 560), QSize()}) {
      if (size.isValid())
        window.resize(size);
      else
        shrink(window);
      QCoreApplication::processEvents();
      SCOPED_TRACE(QString("%1x%2%3")
                       .arg(window.width())
                       .arg(window.height())
                       .arg(panels ? " with panels" : "")
                       .toStdString());
      EXPECT_TRUE(window.rect().contains(button->geometry()));
      // The screens and panels, with every card, row, result and scroll arrow, lie above it.
      EXPECT_LT(inWindow(content).bottom(), button->geometry().top());
    }
  }
}
