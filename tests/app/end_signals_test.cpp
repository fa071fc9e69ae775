#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>

#include "cubit/recovery.h"
#include "support/editor_driver.h"

// Runs only in the child process that the test below starts: an editor with an edit handed back
// and more text typed but not handed back, waiting for a signal to end it.
TEST(EndSignalsChild, DISABLED_EditorWaitingForASignal) {
  EditorDriver editor;
  editor.window->enableRecovery(qEnvironmentVariable("RECOVERY_DIR"));
  // Only the signal may write the copy.
  editor.window->recovery()->setDelayMs(24 * 3600 * 1000);
  editor.window->endOnSignals();
  editor.newDocument();
  editor.typeInto("logoField", "handed.png");
  auto* field = editor.find("logoField")->findChild<QLineEdit*>("field");
  QTest::mouseClick(field, Qt::LeftButton);
  field->selectAll();
  QTest::keyClicks(field, "typed.png");
  std::cout << "editor-ready" << std::endl;
  const int exitCode = QCoreApplication::exec();
  std::cout.flush();
  _exit(exitCode);
}

TEST(EndSignals, TermIntAndHupKeepTypedWorkAndEnd) {
  for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signalNumber);
    QTemporaryDir folder;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("RECOVERY_DIR", folder.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The child runs its one test whatever shard of the suite this process is.
    env.remove("GTEST_TOTAL_SHARDS");
    env.remove("GTEST_SHARD_INDEX");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=EndSignalsChild.DISABLED_EditorWaitingForASignal",
                 "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray out;
    while (!out.contains("editor-ready") && child.waitForReadyRead(60000)) {
      out += child.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("editor-ready")) << out.toStdString();
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.json"}, QDir::Files).isEmpty());

    ::kill(static_cast<pid_t>(child.processId()), signalNumber);
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 128 + signalNumber);

    const QStringList copies = QDir(folder.path()).entryList({"*.json"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    QFile copy(folder.filePath(copies[0]));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const QByteArray text = copy.readAll();
    EXPECT_TRUE(text.contains("\"logo_image\": \"typed.png\"")) << text.toStdString();
  }
}
