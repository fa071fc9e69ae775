#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

namespace {

struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

Outcome run(const QStringList& arguments) {
  QProcess process;
  // No display: the command line must never need one.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  process.setProcessEnvironment(env);
  process.start(CONTENTS_EDITOR_BINARY, arguments);
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

void write(const QString& path, const std::string& text) {
  std::ofstream(path.toStdString(), std::ios::binary) << text;
}

}  // namespace

TEST(CommandLine, CheckReportsEveryFile) {
  QTemporaryDir dir;
  const QString good = dir.filePath("good.txt");
  const QString bad = dir.filePath("bad.txt");
  write(good, R"({"slot_list": []})");
  write(bad, R"({"slot_list": [{"movie_contents": {}}]})");

  Outcome ok = run({"--check", good});
  EXPECT_EQ(ok.exitCode, 0);
  EXPECT_EQ(ok.out, good.toStdString() + ": ok\n");

  Outcome mixed = run({"--check", good, bad, dir.filePath("missing.txt")});
  EXPECT_EQ(mixed.exitCode, 1);
  EXPECT_NE(mixed.out.find(bad.toStdString() + ": Exception: unknown type\n"), std::string::npos);
  EXPECT_NE(mixed.out.find("missing.txt: Cannot read"), std::string::npos) << mixed.out;
}

TEST(CommandLine, FormatPrintsWhatASaveWrites) {
  QTemporaryDir dir;
  const QString file = dir.filePath("a.txt");
  write(file, "\xEF\xBB\xBF{\"promote_contents\": {\"stay_sec\": 5}, \"extra\": 1}");
  Outcome formatted = run({"--format", file});
  EXPECT_EQ(formatted.exitCode, 0);
  EXPECT_EQ(formatted.out,
            "{\n  \"logo_image\": \"\",\n  \"slot_list\": [],\n  \"standby_contents\": {\n"
            "    \"movie_list\": []\n  },\n  \"promote_contents\": {\n    \"stay_sec\": 5,\n"
            "    \"poi_list\": [],\n    \"movie_list\": []\n  }\n}");

  write(file, "{");
  Outcome failed = run({"--format", file});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_NE(failed.err.find("Invalid JSON at line 1"), std::string::npos) << failed.err;
}

TEST(CommandLine, HelpAndVersion) {
  EXPECT_NE(run({"--help"}).out.find("--check"), std::string::npos);
  EXPECT_NE(run({"--version"}).out.find("contents-editor"), std::string::npos);
}
