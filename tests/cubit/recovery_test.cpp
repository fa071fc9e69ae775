#include "cubit/recovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "cubit/main_cubit.h"
#include "platform/files.h"
#include "support/scripted_dialogs.h"

// Named: the test files are compiled together, eight to a batch.
namespace recovery_cases {

const std::string kOverwrite = "다른 프로그램이 파일을 바꾸었습니다. 덮어쓸까요?";
const std::string kSaveQuestion = "컨텐츠가 이전과 다릅니다. 컨텐츠를 저장할까요?";

contents::ContentsPtr withLogo(const std::string& logo) {
  contents::Contents::Changes changes;
  changes.logoImage = logo;
  return contents::defaultContents()->copyWith(changes);
}

void writeFile(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// An editor that starts with the recovery folder: it is offered what ended editors left there.
struct Editor {
  explicit Editor(const QString& folder) : recovery(cubit, folder) {
    cubit.setStatusDelayMs(0);
    recovery.setDelayMs(0);
  }
  ScriptedDialogs dialogs;
  MainCubit cubit{dialogs};
  Recovery recovery;
};

class RecoveryTest : public ::testing::Test {
 protected:
  QString file(const char* name) const { return dir.filePath(name); }
  QStringList left() const {
    return QDir(copies.path()).entryList(QDir::Files | QDir::System, QDir::Name);
  }

  // An editor works on `path` (opened when it exists, else made new there), changes the logo
  // and ends without closing its document, as in a crash: its copy stays behind.
  void crashWhileEditing(const QString& path) {
    Editor editor(copies.path());
    if (QFile::exists(path)) {
      ASSERT_TRUE(editor.cubit.openFile(path.toStdString()));
    } else {
      editor.dialogs.saveFileAnswers.push_back(path.toStdString());
      ASSERT_TRUE(editor.cubit.clearContents());
    }
    editor.cubit.apply(
        [](const contents::ContentsPtr&) { return withLogo("restored.png"); },
        [&] { return std::make_shared<EditState>(editor.cubit.path(), Location{}); });
    editor.recovery.writeNow();
  }

  QTemporaryDir dir;     // the content files
  QTemporaryDir copies;  // the recovery folder
};

// After "복구", a save replaces the file unasked only when it is still the version the work
// started from.
TEST_F(RecoveryTest, RestoredWorkAsksBeforeReplacingAFileThatChangedMeanwhile) {
  const std::string original = "{\"logo_image\": \"original.png\"}";
  const std::string theirs = "{\"logo_image\": \"another program's.png\"}";
  const struct Case {
    const char* name;
    std::function<void(const QString& path)> before;  // made before the editor's work
    std::function<void(const QString& path)> after;   // done by another program after the crash
    bool asks;
  } cases[] = {
      {"unchanged", [&](const QString& p) { writeFile(p, original); }, {}, false},
      {"changed", [&](const QString& p) { writeFile(p, original); },
       [&](const QString& p) { writeFile(p, theirs); }, true},
      {"new document, still no file", {}, {}, false},
      {"new document, a file made meanwhile",
       {},
       [&](const QString& p) { writeFile(p, theirs); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::optional<int> answer : {std::optional<int>(1), std::optional<int>(), {0}}) {
      const QString path = file("contents.txt");
      QFile::remove(path);
      if (c.before) c.before(path);
      crashWhileEditing(path);
      if (c.after) c.after(path);
      const std::string onDisk = readFile(path);

      Editor editor(copies.path());
      editor.dialogs.messageAnswers = {0};  // "복구"
      ASSERT_TRUE(editor.recovery.offer());
      EXPECT_EQ(editor.cubit.contents()->logoImage, "restored.png");
      // The question tells what the save will ask.
      EXPECT_EQ(editor.dialogs.messages.back().text.find("덮어쓸지 묻습니다") != std::string::npos,
                c.asks);
      if (c.asks) editor.dialogs.messageAnswers = {answer};
      editor.cubit.saveContents();
      EXPECT_TRUE(editor.dialogs.allUsed());
      EXPECT_EQ(editor.dialogs.messages.back().text == kOverwrite, c.asks);
      const bool written = !c.asks || answer == 0;
      EXPECT_EQ(readFile(path).find("restored.png") != std::string::npos, written);
      if (!written) {
        EXPECT_EQ(readFile(path), onDisk) << "취소 and a dismissed question keep their file";
        EXPECT_TRUE(editor.cubit.isDirty());
        // Declined here, the work is still asked about at the end.
        editor.dialogs.messageAnswers = {0, 1};  // exit: "예"; save: "아니오"
        EXPECT_TRUE(editor.cubit.closeContents());
        EXPECT_EQ(editor.dialogs.messages.back().text, kSaveQuestion);
      }
      editor.recovery.discard();
      if (!c.asks) break;
    }
  }
}

// A copy that an earlier version wrote, or a hand-made one, does not say what the work started
// from: a save asks before replacing whatever file it names.
TEST_F(RecoveryTest, ACopyWithoutItsBaseCountsAsChanged) {
  const QString path = file("contents.txt");
  writeFile(path, "{}");
  const std::string document = contents::writeContents(*withLogo("restored.png"));
  const QJsonObject oldForm{{"path", path}, {"text", QString::fromStdString(document)}};
  const struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"one object", QJsonDocument(oldForm).toJson().toStdString()},
      {"one object on one line",
       QJsonDocument(oldForm).toJson(QJsonDocument::Compact).toStdString()},
      {"a path line and the text", "{\"path\":\"" + path.toStdString() + "\"}\n" + document},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(copies.filePath("old.json"), c.bytes);
    Editor editor(copies.path());
    editor.dialogs.messageAnswers = {0, 1};  // "복구"; then "취소" at the save
    ASSERT_TRUE(editor.recovery.offer());
    EXPECT_EQ(editor.cubit.contents()->logoImage, "restored.png");
    editor.cubit.saveContents();
    EXPECT_EQ(editor.dialogs.messages.back().text, kOverwrite);
    EXPECT_EQ(readFile(path), "{}");
    editor.recovery.discard();
  }
}

// A copy may name a file that is no content file (a copy of /etc/passwd): the question says so,
// and a save asks before replacing it.
TEST_F(RecoveryTest, AFileThatIsNoContentFileIsNamedInTheQuestionAndAskedAbout) {
  const QString path = file("contents.txt");
  crashWhileEditing(path);
  const std::string passwd = "root:x:0:0:root:/root:/bin/bash\n";
  writeFile(path, passwd);

  Editor editor(copies.path());
  editor.dialogs.messageAnswers = {0, 1};  // "복구"; then "취소" at the save
  ASSERT_TRUE(editor.recovery.offer());
  const std::string question = editor.dialogs.messages.front().text;
  EXPECT_NE(question.find("컨텐츠 파일로 읽을 수 없습니다"), std::string::npos) << question;
  editor.cubit.saveContents();
  EXPECT_EQ(editor.dialogs.messages.back().text, kOverwrite);
  EXPECT_EQ(readFile(path), passwd);
}

// Copies that cannot be read, name no file, or are no files at all are set aside without a
// question and without being read whole; the work in a good copy beside them is still offered.
TEST_F(RecoveryTest, BrokenAndHostileCopiesAreSetAsideUnasked) {
  writeFile(copies.filePath("empty.json"), "");
  writeFile(copies.filePath("no path.json"),
            "{\"base\":null}\n" + contents::writeContents(*withLogo("x.png")));
  writeFile(copies.filePath("blank path.json"),
            "{\"path\":\"\"}\n" + contents::writeContents(*withLogo("x.png")));
  writeFile(copies.filePath("not json.json"), "{\"path\":\"/tmp/a.txt\"}\n{\"slot_list\": [");
  writeFile(copies.filePath("not utf-8.json"), "{\"path\":\"/tmp/a.txt\"}\n\xff\xfe");
  ASSERT_TRUE(QFile::link("/dev/zero", copies.filePath("zero.json")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(copies.filePath("fifo.json")).constData(), 0600), 0);
  {
    // Far above any content file, and mostly holes: it costs no disk.
    QFile huge(copies.filePath("huge.json"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("{\"path\":\"/tmp/a.txt\"}\n{");
    ASSERT_TRUE(huge.resize(qint64(1) << 32));
  }

  Editor editor(copies.path());
  EXPECT_FALSE(editor.recovery.offer());
  EXPECT_TRUE(editor.dialogs.messages.empty());
  for (const char* name :
       {"empty", "no path", "blank path", "not json", "not utf-8", "huge", "zero"}) {
    EXPECT_TRUE(left().contains(QString(name) + ".json.unreadable")) << name;
  }
  EXPECT_TRUE(left().contains("fifo.json")) << "not touched";

  // Set aside, they are not looked at again; a good copy is.
  crashWhileEditing(file("contents.txt"));
  Editor next(copies.path());
  next.dialogs.messageAnswers = {0};
  EXPECT_TRUE(next.recovery.offer());
  EXPECT_EQ(next.dialogs.messages.size(), 1u);
  EXPECT_EQ(next.cubit.contents()->logoImage, "restored.png");
}

// A path is shown with its control and direction characters escaped, so that it cannot turn or
// split the question's lines.
TEST_F(RecoveryTest, TheQuestionShowsThePathEscaped) {
  const QString path = file("a\u202Etxt.\nb.txt");
  crashWhileEditing(path);
  Editor editor(copies.path());
  editor.dialogs.messageAnswers = {1};  // "삭제"
  EXPECT_FALSE(editor.recovery.offer());
  const std::string question = editor.dialogs.messages.front().text;
  const std::string shown = dir.path().toStdString() + "/a<U+202E>txt.\\nb.txt\n";
  EXPECT_NE(question.find("파일: " + shown), std::string::npos) << question;
  EXPECT_EQ(question.find("\u202E"), std::string::npos);
}

}  // namespace recovery_cases
