/*
 * Tests MainCubit, which holds the open path, the document, the shown state and an undo/redo
 * History, through ScriptedDialogs. ScriptedDialogs records each question and dialog request and
 * answers from queued replies. The fixture collects the name of every published state in `shown`
 * and zeroes the status delay. TearDown checks that every queued answer was used, so a missing
 * dialog fails the test, and an unexpected one fails it too. Documents differ only in their logo
 * image, built by doc(). Status screens (clearing, loading, saving) are waited out with settle();
 * while one is shown, file and history commands change nothing.
 */
#include "cubit/main_cubit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "platform/files.h"
#include "support/scripted_dialogs.h"

namespace {

using contents::ContentsPtr;

const std::string kSaveQuestion = "컨텐츠가 이전과 다릅니다. 컨텐츠를 저장할까요?";
const std::string kCloseQuestion = "정말로 종료할까요?";
// Button indexes of the two questions.
constexpr int kYes = 0;
constexpr int kNo = 1;
constexpr int kCancel = 2;

// A new document that differs from the empty one in its logo only ("" gives an equal copy).
ContentsPtr doc(const std::string& logo) {
  contents::Contents::Changes changes;
  changes.logoImage = logo;
  return contents::defaultContents()->copyWith(changes);
}

// nullopt when the file cannot be opened, so tests can tell an absent file from an empty one.
std::optional<std::string> fileText(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

using Entry = std::pair<StatePtr, ContentsPtr>;
// Flattens History entries into (state, contents) pairs so whole lists compare with EXPECT_EQ by
// pointer identity.
std::vector<Entry> entries(const std::vector<History::Entry>& list) {
  std::vector<Entry> result;
  for (const auto& action : list) result.emplace_back(action.state, action.contents);
  return result;
}

class MainCubitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    cubit.setStatusDelayMs(0);
    // Connected before any test step, so `shown` holds every publication in order, including
    // short-lived status screens.
    QObject::connect(&cubit, &MainCubit::stateChanged,
                     [this](const StatePtr& state) { shown.push_back(state->name()); });
  }
  // A leftover answer means a dialog the test expected never appeared.
  void TearDown() override { EXPECT_TRUE(dialogs.allUsed()) << "scripted answers left over"; }

  std::string at(const char* name) const { return dir.filePath(name).toStdString(); }
  // "새로 만들기" without a document open: nothing is written yet.
  void newDocument(const std::string& path) {
    dialogs.saveFileAnswers.push_back(path);
    ASSERT_TRUE(cubit.clearContents());
  }
  // Contents first, then the state: the update records the new state paired with the new document,
  // as the history tests expect.
  void edit(ContentsPtr contents, StatePtr state) {
    cubit.setContents(std::move(contents));
    cubit.update(std::move(state));
  }
  // Lets the status screen's delay pass.
  bool settle() {
    // Runs the event loop for up to 5 seconds until the status screen's timer has handed control
    // back to an edit screen.
    return QTest::qWaitFor([this] { return !cubit.isBusy(); }, 5000);
  }
  std::vector<std::string> asked() const {
    std::vector<std::string> texts;
    for (const auto& message : dialogs.messages) texts.push_back(message.text);
    return texts;
  }

  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  MainCubit cubit{dialogs};
  std::vector<std::string> shown;
};

TEST_F(MainCubitTest, StartsWithoutDocument) {
  EXPECT_STREQ(cubit.state()->name(), "InitState");
  EXPECT_EQ(cubit.path(), "");
  EXPECT_EQ(cubit.contents(), contents::defaultContents());
  EXPECT_TRUE(cubit.history().undoList().empty());
  EXPECT_EQ(cubit.history().saved(), nullptr);
  EXPECT_FALSE(cubit.isDirty());
}

TEST_F(MainCubitTest, HistoryFollowsEditsUndoAndRedo) {
  newDocument(at("doc.txt"));
  // j0 to j2 are documents and s0 to s2 the states they were shown with; each edit appends its
  // pair, and undo moves the last pair to the redo list.
  const ContentsPtr j0 = cubit.contents();
  const ContentsPtr j1 = doc("1");
  const ContentsPtr j2 = doc("2");
  const StatePtr s0 = cubit.state();
  const StatePtr s1 = std::make_shared<EditState>(cubit.path(), Location{});
  const StatePtr s2 =
      std::make_shared<EditState>(cubit.path(), Location{Screen::AccompanyContents, 0});
  EXPECT_EQ(entries(cubit.history().undoList()), (std::vector<Entry>{{s0, j0}}));
  EXPECT_TRUE(cubit.history().redoList().empty());

  edit(j1, s1);
  EXPECT_EQ(entries(cubit.history().undoList()), (std::vector<Entry>{{s0, j0}, {s1, j1}}));
  edit(j2, s2);
  EXPECT_EQ(entries(cubit.history().undoList()),
            (std::vector<Entry>{{s0, j0}, {s1, j1}, {s2, j2}}));
  EXPECT_EQ(cubit.state(), s2);

  // Undo shows the screen where the undone change was made, built for the restored document.
  cubit.undo();
  EXPECT_EQ(entries(cubit.history().undoList()), (std::vector<Entry>{{s0, j0}, {s1, j1}}));
  EXPECT_EQ(entries(cubit.history().redoList()), (std::vector<Entry>{{s2, j2}}));
  EXPECT_EQ(cubit.contents(), j1);
  // The location of s2 (AccompanyContents, slot 0) is shown as a new state object of that screen's
  // type, so the name is checked rather than the pointer.
  EXPECT_EQ(std::string(cubit.state()->name()), "AccompanyContentsState");
  EXPECT_EQ(static_cast<const EditState&>(*cubit.state()).at.slot, 0);

  cubit.undo();
  EXPECT_EQ(entries(cubit.history().undoList()), (std::vector<Entry>{{s0, j0}}));
  EXPECT_EQ(entries(cubit.history().redoList()), (std::vector<Entry>{{s2, j2}, {s1, j1}}));
  EXPECT_EQ(cubit.contents(), j0);
  EXPECT_EQ(std::string(cubit.state()->name()), "RootState");
  EXPECT_EQ(static_cast<const EditState&>(*cubit.state()).at, Location{});

  const auto shownBefore = shown.size();
  // Only the starting entry is left; it cannot be undone, so neither lists nor screen change.
  cubit.undo();
  EXPECT_EQ(cubit.history().undoList().size(), 1u);
  EXPECT_EQ(cubit.history().redoList().size(), 2u);
  EXPECT_EQ(shown.size(), shownBefore) << "a further undo publishes nothing";

  // Redo makes the recorded pointer s1 current again, unlike undo, which builds a new screen.
  cubit.redo();
  EXPECT_EQ(entries(cubit.history().undoList()), (std::vector<Entry>{{s0, j0}, {s1, j1}}));
  EXPECT_EQ(entries(cubit.history().redoList()), (std::vector<Entry>{{s2, j2}}));
  EXPECT_EQ(cubit.contents(), j1);
  EXPECT_EQ(cubit.state(), s1);

  const StatePtr place = std::make_shared<EditState>(cubit.path(), Location{Screen::Place, 0, 0});
  // A plain move records no step, but after an undo it still drops the redo list.
  cubit.update(place);
  EXPECT_EQ(entries(cubit.history().undoList()), (std::vector<Entry>{{s0, j0}, {s1, j1}}));
  EXPECT_TRUE(cubit.history().redoList().empty());
  EXPECT_EQ(cubit.state(), place);
}

TEST_F(MainCubitTest, UnchangedEditRecordsNothingButClearsRedo) {
  newDocument(at("doc.txt"));
  const StatePtr s0 = cubit.state();
  edit(doc("1"), std::make_shared<EditState>(cubit.path(), Location{}));
  cubit.undo();
  ASSERT_EQ(cubit.history().redoList().size(), 1u);

  // An equal document built anew, as a field that hands back its unchanged text does.
  const ContentsPtr same = doc("");
  // A distinct pointer with equal content, so the history's check is by content, not identity.
  ASSERT_NE(same, cubit.contents());
  edit(same, std::make_shared<EditState>(cubit.path(), Location{}));
  ASSERT_EQ(cubit.history().undoList().size(), 1u);
  EXPECT_EQ(cubit.history().undoList().back().state, s0)
      << "the entry keeps the state it was recorded with";
  // The redo list still ends, because something was published after the undo.
  EXPECT_TRUE(cubit.history().redoList().empty());

  // Only the last entry is compared: a change and its opposite are two steps.
  edit(doc("1"), std::make_shared<EditState>(cubit.path(), Location{}));
  edit(same, std::make_shared<EditState>(cubit.path(), Location{}));
  // doc("1") differs from the last entry and doc("") differs from doc("1"), so both are recorded:
  // 1 + 2 = 3 entries.
  EXPECT_EQ(cubit.history().undoList().size(), 3u);
}

// Each listener follows only what it needs: a move between screens changes the screen alone, a
// save the unsaved mark alone.
TEST_F(MainCubitTest, PublicationsSayWhetherTheDocumentTheHistoryOrOnlyTheScreenChanged) {
  std::vector<std::string> said;
  QObject::connect(&cubit, &MainCubit::documentChanged, [&] { said.push_back("document"); });
  QObject::connect(&cubit, &MainCubit::historyChanged, [&] { said.push_back("history"); });
  QObject::connect(&cubit, &MainCubit::stateChanged, [&] { said.push_back("screen"); });
  // Runs one step and returns the signals it raised, in the order they were raised.
  const auto after = [&](const std::function<void()>& step) {
    said.clear();
    step();
    return said;
  };
  using Said = std::vector<std::string>;
  // "ClearingState", then the home screen of the new document.
  EXPECT_EQ(after([&] { newDocument(at("doc.txt")); }), (Said{"screen", "document", "screen"}));
  EXPECT_EQ(after([&] {
              cubit.update(std::make_shared<EditState>(cubit.path(),
                                                       Location{Screen::AccompanyContents, 0}));
            }),
            (Said{"screen"}));
  EXPECT_EQ(after([&] { edit(doc("1"), std::make_shared<EditState>(cubit.path(), Location{})); }),
            (Said{"document", "history", "screen"}));
  EXPECT_EQ(after([&] {
              EXPECT_TRUE(cubit.saveContents());
              ASSERT_TRUE(settle());
            }),
            (Said{"history", "screen", "screen"}));  // "SavingState", then the screen again
  EXPECT_EQ(after([&] { cubit.undo(); }), (Said{"document", "history", "screen"}));
  // A move after an undo ends the redo list: the history changed, the document did not.
  EXPECT_EQ(after([&] {
              cubit.update(std::make_shared<EditState>(cubit.path(),
                                                       Location{Screen::AccompanyContents, 0}));
            }),
            (Said{"history", "screen"}));
}

TEST_F(MainCubitTest, UndoPastTheSaveMakesDirtyAndRedoMakesClean) {
  newDocument(at("doc.txt"));
  edit(doc("1"), std::make_shared<EditState>(cubit.path(), Location{}));
  EXPECT_TRUE(cubit.saveContents());
  ASSERT_TRUE(settle());
  EXPECT_FALSE(cubit.isDirty());
  // The saved version is compared by JSON content, so a freshly built doc("1") matches it.
  EXPECT_TRUE(contents::sameJson(cubit.history().saved(), doc("1")));
  EXPECT_EQ(cubit.history().undoList().size(), 2u) << "a save leaves the history";

  cubit.undo();
  EXPECT_TRUE(cubit.isDirty());
  // kYes to the close question leads to the save question, which is asked only because undo made
  // the document dirty; kNo then closes without writing.
  dialogs.messageAnswers = {kYes, kNo};
  EXPECT_TRUE(cubit.closeContents());
  EXPECT_EQ(asked(), (std::vector<std::string>{kCloseQuestion, kSaveQuestion}));

  // Redo brings back the saved content, so the document is clean and closing asks only the close
  // question.
  cubit.redo();
  EXPECT_FALSE(cubit.isDirty());
  dialogs.messageAnswers = {kYes};
  EXPECT_TRUE(cubit.closeContents());
  EXPECT_EQ(asked(), (std::vector<std::string>{kCloseQuestion, kSaveQuestion, kCloseQuestion}));
}

TEST(MainCubitCloseCheck, AnswersForEveryButton) {
  QTemporaryDir dir;
  enum Document { None, Clean, Dirty };
  // Each row gives the open document, the answers in order (close question first, then save
  // question), whether closing is allowed and whether the case's file was written.
  const struct Case {
    Document document;
    // std::nullopt stands for a dialog closed without choosing a button.
    std::vector<std::optional<int>> answers;
    bool mayClose;
    bool written;
  } cases[] = {
      {None, {kYes}, true, false},
      {None, {kNo}, false, false},
      {None, {std::nullopt}, false, false},
      {Clean, {kYes}, true, false},
      {Clean, {kNo}, false, false},
      {Clean, {std::nullopt}, false, false},
      {Dirty, {kNo}, false, false},
      {Dirty, {std::nullopt}, false, false},
      {Dirty, {kYes, kYes}, true, true},
      {Dirty, {kYes, kNo}, true, false},
      {Dirty, {kYes, kCancel}, false, false},
      // A dismissed save question decides nothing: the work stays.
      {Dirty, {kYes, std::nullopt}, false, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    ScriptedDialogs dialogs;
    MainCubit cubit(dialogs);
    // Each case gets its own file name, so the final directory count shows which cases wrote.
    const std::string path = dir.filePath(QString("case%1.txt").arg(i)).toStdString();
    if (c.document != None) {
      dialogs.saveFileAnswers.push_back(path);
      ASSERT_TRUE(cubit.clearContents());
    }
    if (c.document == Dirty) {
      cubit.setContents(doc("1"));
      // doc("1") differs from the default that the new document started with, which makes it
      // dirty.
      cubit.update(std::make_shared<EditState>(path, Location{}));
    }
    dialogs.messageAnswers.assign(c.answers.begin(), c.answers.end());

    EXPECT_EQ(cubit.closeContents(), c.mayClose);

    EXPECT_TRUE(dialogs.allUsed());
    for (std::size_t m = 0; m < dialogs.messages.size(); ++m) {
      EXPECT_EQ(dialogs.messages[m].text, m == 0 ? kCloseQuestion : kSaveQuestion);
    }
    // The file is complete when the check answers.
    EXPECT_EQ(fileText(path),
              c.written ? std::optional(contents::writeContents(*doc("1"))) : std::nullopt);
    // The document stays dirty only where it was dirty and no save was written.
    EXPECT_EQ(cubit.isDirty(), c.document == Dirty && !c.written);
  }
  // Only the {Dirty, kYes, kYes} row writes, so exactly one file exists.
  ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "only the saved case wrote";
}

TEST_F(MainCubitTest, CloseCheckKeepsTheProgramWhenTheSaveFails) {
  const std::string folder = at("folder");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
  // A folder used as the document path makes the save attempted by the close check fail.
  newDocument(folder);
  edit(doc("1"), std::make_shared<EditState>(folder, Location{}));
  const StatePtr before = cubit.state();
  // Close question, save question, then the single button of the error message.
  dialogs.messageAnswers = {kYes, kYes, kYes};

  EXPECT_FALSE(cubit.closeContents());

  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.messages[2].buttons, (std::vector<std::string>{"확인"}));
  EXPECT_NE(dialogs.messages[2].text, "");
  EXPECT_TRUE(cubit.isDirty());
  EXPECT_EQ(cubit.state(), before);
  EXPECT_FALSE(cubit.isBusy());
}

TEST_F(MainCubitTest, NewAsksForTheFileAndStartsAFreshHistory) {
  // A cancelled file dialog leaves the controller in InitState with no path.
  dialogs.saveFileAnswers = {std::nullopt};
  EXPECT_FALSE(cubit.clearContents());
  EXPECT_STREQ(cubit.state()->name(), "InitState");
  EXPECT_EQ(cubit.path(), "");

  newDocument(at("new.txt"));
  EXPECT_EQ(shown, (std::vector<std::string>{"ClearingState", "RootState"}));
  EXPECT_EQ(cubit.path(), at("new.txt"));
  EXPECT_EQ(cubit.contents(), contents::defaultContents());
  EXPECT_TRUE(contents::sameJson(cubit.history().saved(), contents::defaultContents()));
  EXPECT_EQ(cubit.history().undoList().size(), 1u);
  EXPECT_FALSE(fileText(at("new.txt"))) << "a new document is written only by a save";

  // Two requests: the cancelled one and the one from newDocument; the first shows the defaults
  // used when no file is open.
  ASSERT_EQ(dialogs.saveFileRequests.size(), 2u);
  const auto& request = dialogs.saveFileRequests[0];
  EXPECT_EQ(request.title, "새로 만들기");
  EXPECT_EQ(request.fileName, "제목없음.txt");
  EXPECT_EQ(request.initialLocation, "");
  EXPECT_EQ(request.extensions, (std::vector<std::string>{"txt"}));
}

TEST_F(MainCubitTest, NewWithUnsavedChangesAsksTheSaveQuestionFirst) {
  newDocument(at("old.txt"));
  edit(doc("1"), std::make_shared<EditState>(at("old.txt"), Location{Screen::Place, 0, 0}));
  const StatePtr before = cubit.state();
  const ContentsPtr document = cubit.contents();
  const auto undoBefore = entries(cubit.history().undoList());
  const auto expectUnchanged = [&] {
    EXPECT_EQ(cubit.path(), at("old.txt"));
    EXPECT_EQ(cubit.contents(), document);
    EXPECT_EQ(entries(cubit.history().undoList()), undoBefore);
    EXPECT_EQ(cubit.state(), before);
    EXPECT_TRUE(cubit.isDirty());
  };

  // kCancel on the save question stops before any file dialog.
  dialogs.messageAnswers = {kCancel};
  EXPECT_FALSE(cubit.clearContents());
  EXPECT_EQ(dialogs.saveFileRequests.size(), 1u) << "no save dialog after 취소";
  expectUnchanged();

  // kNo skips saving, but a dismissed file dialog still cancels; that dialog is preset with the
  // old file's name and location.
  dialogs.messageAnswers = {kNo};
  dialogs.saveFileAnswers = {std::nullopt};
  EXPECT_FALSE(cubit.clearContents());
  EXPECT_EQ(dialogs.saveFileRequests.back().fileName, "old.txt");
  EXPECT_EQ(dialogs.saveFileRequests.back().initialLocation, at("old.txt"));
  expectUnchanged();

  // kYes writes old.txt first, then switches to the chosen new file.
  dialogs.messageAnswers = {kYes};
  dialogs.saveFileAnswers = {at("new.txt")};
  EXPECT_TRUE(cubit.clearContents());
  EXPECT_EQ(fileText(at("old.txt")), contents::writeContents(*doc("1")));
  EXPECT_EQ(asked(), (std::vector<std::string>{kSaveQuestion, kSaveQuestion, kSaveQuestion}));
  EXPECT_EQ(cubit.path(), at("new.txt"));
  EXPECT_EQ(cubit.history().undoList().size(), 1u);
  EXPECT_FALSE(cubit.isDirty());

  // The screen of the old document, due after its save, must not come back.
  ASSERT_TRUE(settle());
  EXPECT_STREQ(cubit.state()->name(), "RootState");
  EXPECT_EQ(shown.back(), "RootState");
}

TEST_F(MainCubitTest, OpenFailuresShowTheReasonAndChangeNothing) {
  const std::string folder = at("folder");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
  const struct {
    const char* name;
    std::optional<std::string> bytes;  // nothing: the file does not exist
    std::string error;                 // "" for the reader's own text
  } cases[] = {
      {"syntax.txt", std::string("{\"logo_image\": "), ""},
      {"array.txt", std::string("[]"), ""},
      {"unknown.txt", std::string(R"({"slot_list": [{"weather_contents": {}}]})"),
       "Exception: unknown type"},
      {"missing.txt", std::nullopt, ""},
      {"latin1.txt", std::string("{\"logo_image\": \"caf\xe9\"}"), ""},
      {"folder", std::nullopt, ""},
  };

  newDocument(at("prev.txt"));
  edit(doc("1"), std::make_shared<EditState>(at("prev.txt"), Location{}));
  const StatePtr before = cubit.state();
  const ContentsPtr document = cubit.contents();

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = at(c.name);
    if (c.bytes) {
      ASSERT_TRUE(files::writeText(path, *c.bytes).ok());
    }
    dialogs.messages.clear();
    // A dirty document is open, so each load asks the save question first; kNo skips saving and
    // kYes acknowledges the error.
    dialogs.messageAnswers = {kNo, kYes};
    dialogs.openFileAnswers = {path};

    cubit.loadContents();

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, kSaveQuestion);
    const auto& error = dialogs.messages[1];
    EXPECT_EQ(error.buttons, (std::vector<std::string>{"확인"}));
    if (c.error.empty()) {
      EXPECT_NE(error.text, "");
    } else {
      EXPECT_EQ(error.text, c.error);
    }
    EXPECT_EQ(cubit.path(), at("prev.txt"));
    EXPECT_EQ(cubit.contents(), document);
    // The starting entry and the doc("1") edit are both still there.
    EXPECT_EQ(cubit.history().undoList().size(), 2u);
    EXPECT_EQ(cubit.state(), before);
    EXPECT_TRUE(cubit.isDirty());
    EXPECT_FALSE(cubit.isBusy());
  }

  // After all the failed loads, the kept path still saves the kept document.
  EXPECT_TRUE(cubit.saveContents());
  EXPECT_EQ(fileText(at("prev.txt")), contents::writeContents(*doc("1")));
}

TEST_F(MainCubitTest, OpenShowsLoadingThenTheRootOfTheNewDocument) {
  const std::string path = at("guide.txt");
  const std::string text = R"({"logo_image": "logo.png", "extra": 1})";
  ASSERT_TRUE(files::writeText(path, text).ok());
  newDocument(at("prev.txt"));
  edit(doc("1"), std::make_shared<EditState>(at("prev.txt"), Location{}));
  // Two edits and one undo leave a redo entry and a dirty document, so the load must ask the save
  // question.
  edit(doc("2"), std::make_shared<EditState>(at("prev.txt"), Location{}));
  cubit.undo();
  shown.clear();
  dialogs.messageAnswers = {kNo};
  dialogs.openFileAnswers = {path};

  cubit.loadContents();

  ASSERT_EQ(dialogs.openFileRequests.size(), 1u);
  // The open dialog starts at the current file.
  EXPECT_EQ(dialogs.openFileRequests[0].initialLocation, at("prev.txt"));
  EXPECT_EQ(dialogs.openFileRequests[0].extensions, (std::vector<std::string>{"txt"}));
  EXPECT_EQ(shown, (std::vector<std::string>{"LoadingState"}));
  EXPECT_EQ(dynamic_cast<const LoadingState&>(*cubit.state()).path, path);
  EXPECT_EQ(cubit.path(), path);
  // The new path and saved version are set as soon as loading starts, while LoadingState is still
  // shown.
  EXPECT_TRUE(contents::sameJson(cubit.history().saved(), contents::readContents(text)));
  EXPECT_FALSE(cubit.isDirty());

  // While the status screen is shown, history and file commands are ignored (an unexpected dialog
  // would fail the test).
  EXPECT_TRUE(cubit.isBusy());
  const ContentsPtr opened = cubit.contents();
  cubit.undo();
  cubit.redo();
  cubit.loadContents();
  EXPECT_FALSE(cubit.clearContents());
  EXPECT_FALSE(cubit.saveContents());
  cubit.saveAsContents();
  EXPECT_EQ(shown, (std::vector<std::string>{"LoadingState"}));
  EXPECT_EQ(cubit.contents(), opened);

  ASSERT_TRUE(settle());
  EXPECT_EQ(shown, (std::vector<std::string>{"LoadingState", "RootState"}));
  const auto& root = dynamic_cast<const EditState&>(*cubit.state());
  EXPECT_EQ(root.path, path);
  EXPECT_EQ(root.at, Location{});
  EXPECT_EQ(opened->logoImage, "logo.png");
  // The fresh history holds one entry: the root state shown after loading, paired with the opened
  // document.
  EXPECT_EQ(entries(cubit.history().undoList()), (std::vector<Entry>{{cubit.state(), opened}}));
  EXPECT_TRUE(cubit.history().redoList().empty());
}

TEST_F(MainCubitTest, OpenFileWithoutDialogForTheCommandLine) {
  const std::string path = at("start.txt");
  ASSERT_TRUE(files::writeText(path, "{}").ok());
  // openFile takes the path directly, without a dialog, and goes through the same loading screen.
  EXPECT_TRUE(cubit.openFile(path));
  ASSERT_TRUE(settle());
  EXPECT_EQ(shown, (std::vector<std::string>{"LoadingState", "RootState"}));
  EXPECT_TRUE(cubit.contents()->sameJson(*contents::defaultContents()));
}

TEST_F(MainCubitTest, SaveWritesTheFileAndBringsBackTheRefreshedScreen) {
  newDocument(at("a.txt"));
  edit(doc("1"), std::make_shared<EditState>(at("a.txt"), Location{Screen::Place, 1, 2}));
  const auto undoBefore = entries(cubit.history().undoList());
  dialogs.saveFileAnswers = {at("b.txt")};
  shown.clear();

  cubit.saveAsContents();

  // The save-as dialog is preset with the current file's name and location.
  const auto& request = dialogs.saveFileRequests.back();
  EXPECT_EQ(request.title, "다른이름으로 저장");
  EXPECT_EQ(request.fileName, "a.txt");
  EXPECT_EQ(request.initialLocation, at("a.txt"));
  EXPECT_EQ(request.extensions, (std::vector<std::string>{"txt"}));
  EXPECT_EQ(fileText(at("b.txt")), contents::writeContents(*doc("1")));
  // a.txt was never saved, so only b.txt exists.
  EXPECT_FALSE(fileText(at("a.txt")));
  // Path and clean mark change at once; the saving screen names the new path.
  EXPECT_EQ(dynamic_cast<const SavingState&>(*cubit.state()).path, at("b.txt"));
  EXPECT_EQ(cubit.path(), at("b.txt"));
  EXPECT_FALSE(cubit.isDirty());

  ASSERT_TRUE(settle());
  // After the delay, the screen at location (Place, 1, 2) comes back, built for the new path.
  EXPECT_EQ(shown, (std::vector<std::string>{"SavingState", "PlaceState"}));
  const auto& place = dynamic_cast<const EditState&>(*cubit.state());
  EXPECT_EQ(place.path, at("b.txt"));
  EXPECT_EQ(place.at.slot, 1);
  EXPECT_EQ(place.at.item, 2);
  EXPECT_EQ(entries(cubit.history().undoList()), undoBefore)
      << "the refreshed state is not recorded";

  // A state with an empty path: the screen refreshed after saving takes its location (MenuInfo, 3,
  // 4) but is a new object.
  const StatePtr menuInfo = std::make_shared<EditState>("", Location{Screen::MenuInfo, 3, 4});
  edit(doc("2"), menuInfo);
  EXPECT_TRUE(cubit.saveContents());
  EXPECT_EQ(fileText(at("b.txt")), contents::writeContents(*doc("2")));
  ASSERT_TRUE(settle());
  const auto& refreshed = dynamic_cast<const EditState&>(*cubit.state());
  EXPECT_NE(cubit.state(), menuInfo);
  EXPECT_EQ(refreshed.at.slot, 3);
  EXPECT_EQ(refreshed.at.item, 4);

  // A cancelled save-as keeps the current path.
  dialogs.saveFileAnswers = {std::nullopt};
  cubit.saveAsContents();
  EXPECT_EQ(cubit.path(), at("b.txt"));
}

TEST_F(MainCubitTest, FailedSaveShowsTheReasonAndKeepsTheDocumentDirty) {
  const std::string folder = at("folder");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
  newDocument(at("a.txt"));
  edit(doc("1"), std::make_shared<EditState>(at("a.txt"), Location{}));
  const StatePtr before = cubit.state();
  shown.clear();
  // Choosing a folder as the target makes the write fail.
  dialogs.saveFileAnswers = {folder};
  dialogs.messageAnswers = {kYes};

  cubit.saveAsContents();

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].buttons, (std::vector<std::string>{"확인"}));
  EXPECT_NE(dialogs.messages[0].text, "");
  EXPECT_EQ(cubit.path(), at("a.txt"));
  EXPECT_TRUE(cubit.isDirty());
  EXPECT_EQ(cubit.state(), before);
  // No saving screen was published, so `shown` stays empty.
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(cubit.isBusy());
}

}  // namespace
