#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cubit/main_cubit.h"
#include "platform/files.h"
#include "support/fifo.h"
#include "support/scripted_dialogs.h"

// Every way into a document (the open dialog, a drop, the command line's argument) ends in
// openFile: a path that is no regular file, or too large, is refused at once with the error
// dialog, and the document stays.
TEST(OpenSpecialFiles, RefusedAtOnceWithAMessage) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("fifo");
  ASSERT_TRUE(makeFifo(fifo));
  QFile huge(dir.filePath("huge.txt"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(files::kMaxTextSize + 1));
  const std::string opened = dir.filePath("opened.txt").toStdString();
  ASSERT_TRUE(files::writeText(opened, "{}").ok());

  ScriptedDialogs dialogs;
  MainCubit cubit(dialogs);
  cubit.setStatusDelayMs(0);
  ASSERT_TRUE(cubit.openFile(opened));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !cubit.isBusy(); }, 5000));
  const auto document = cubit.contents();
  const struct Way {
    const char* what;
    std::function<void(const std::string&)> open;
  } ways[] = {
      {"dialog",
       [&](const std::string& path) {
         dialogs.openFileAnswers.push_back(path);
         cubit.loadContents();
       }},
      {"drop", [&](const std::string& path) { cubit.loadFile(path); }},
      {"argument", [&](const std::string& path) { EXPECT_FALSE(cubit.openFile(path)); }},
  };
  for (const std::string& path :
       {fifo.toStdString(), std::string("/dev/zero"), huge.fileName().toStdString()}) {
    for (const Way& way : ways) {
      SCOPED_TRACE(path + " " + way.what);
      dialogs.messages.clear();
      dialogs.messageAnswers = {0};
      withoutWaitingOn(fifo, [&] { way.open(path); });
      ASSERT_EQ(dialogs.messages.size(), 1u);
      EXPECT_EQ(dialogs.messages[0].text, files::checkReadable(path).error);
      EXPECT_EQ(dialogs.messages[0].buttons, std::vector<std::string>{"확인"});
      EXPECT_EQ(cubit.contents(), document);
      EXPECT_EQ(cubit.path(), opened);
    }
  }
  EXPECT_TRUE(dialogs.allUsed());
}
