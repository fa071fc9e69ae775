/*
 * Runs the editor binary as a child process with each set of arguments and checks its exit code,
 * standard output and standard error. The anonymous-namespace helpers do all the work: run()
 * starts the binary without a display and collects an Outcome, and write() puts exact bytes into
 * temporary files that the options then read. The tests cover --check, --format, --problems,
 * --bundle, --help and --version, the toolkit's own options, and wrong arguments, which end with
 * 2. Files outside EXAMPLES_DIR and TEST_DATA_DIR are made in QTemporaryDir folders, which are
 * removed when each test ends.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>

namespace {

// What one run left behind: the exit code and everything it printed, kept as byte strings so that
// the tests can compare the Korean messages exactly.
struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

// Blocks until the child ends; with a fresh QProcess per call, runs never share state, and a test
// may call run() several times in one expression.
Outcome run(const QStringList& arguments) {
  QProcess process;
  // No display: the command line must never need one.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  // Also dropped so that a platform chosen by the test environment, such as offscreen, cannot
  // stand in for the missing display.
  env.remove("QT_QPA_PLATFORM");
  process.setProcessEnvironment(env);
  // CONTENTS_EDITOR_BINARY is a path that the build defines; the arguments are passed as they are,
  // with no shell between, so names with line breaks reach the editor whole.
  process.start(CONTENTS_EDITOR_BINARY, arguments);
  // EXPECT rather than ASSERT: a run that hangs is reported, and its partial output still comes
  // back for the checks that follow.
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

void write(const QString& path, const std::string& text) {
  // Binary mode writes the bytes as given, with no newline translation, so the byte-order mark and
  // the raw JSON reach the editor unchanged.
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

  // One unreadable file makes the exit code 1, but every file still gets its own line: the good
  // file, the bad one and the missing one.
  Outcome mixed = run({"--check", good, bad, dir.filePath("missing.txt")});
  EXPECT_EQ(mixed.exitCode, 1);
  EXPECT_NE(mixed.out.find(bad.toStdString() + ": Exception: unknown type\n"), std::string::npos);
  EXPECT_NE(mixed.out.find("missing.txt: 파일을 읽을 수 없습니다: "), std::string::npos)
      << mixed.out;

  // A name with a line break would print as two lines.
  const QString odd = dir.filePath("a\nb.txt");
  write(odd, "{}");
  // The line break in the name is printed as the two characters backslash and n, so each file
  // stays on one output line.
  EXPECT_EQ(run({"--check", odd}).out, dir.filePath("a\\nb.txt").toStdString() + ": ok\n");
}

// What is no regular file is refused at once, never waited on or read without end.
TEST(CommandLine, CheckRefusesWhatIsNoRegularFileAtOnce) {
  QTemporaryDir dir;
  const std::string fifo = dir.filePath("fifo").toStdString();
  // A FIFO would block any reader that opened it; the expected output below shows the editor
  // refusing it by its kind instead.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct Case {
    std::string path;
    const char* kind;
  } cases[] = {{fifo, "FIFO"}, {"/dev/zero", "장치 파일"}, {dir.path().toStdString(), "폴더"}};
  for (const Case& c : cases) {
    const Outcome checked = run({"--check", QString::fromStdString(c.path)});
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_EQ(checked.out,
              c.path + ": 일반 파일이 아니라서 읽지 않습니다: " + c.path + " (" + c.kind + ")\n");
  }
}

TEST(CommandLine, FormatPrintsWhatASaveWrites) {
  QTemporaryDir dir;
  const QString file = dir.filePath("a.txt");
  // The file starts with a UTF-8 byte-order mark and has an unknown key "extra". The expected
  // output drops both, fills in every default field, and ends without a newline.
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
  // Broken JSON leaves standard output empty, so a redirect of --format never gets half a
  // document; the reason goes to standard error.
  EXPECT_NE(failed.err.find("Invalid JSON at line 1"), std::string::npos) << failed.err;
}

TEST(CommandLine, ProblemsAreListedWithTheirPlaces) {
  const QString example = EXAMPLES_DIR "/problems/contents.txt";
  const QString museum = EXAMPLES_DIR "/museum/contents.txt";
  const Outcome found = run({"--problems", museum, example});
  EXPECT_EQ(found.exitCode, 1);
  EXPECT_EQ(found.err, "");
  std::vector<std::string> lines;
  for (const QString& line : QString::fromStdString(found.out).split('\n', Qt::SkipEmptyParts))
    lines.push_back(line.toStdString());
  // All 13 lines come from the problems example; museum adds none, as the check of every prefix
  // below confirms.
  ASSERT_EQ(lines.size(), 13u) << found.out;
  const std::string prefix = example.toStdString() + ": ";
  EXPECT_EQ(
      lines[2],
      prefix + "slot_list[0].accompany_contents.place_list[0].poi: 필수 항목이 비어 있습니다");
  for (const std::string& line : lines) EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;

  // Without any problem the exit code is 0 and nothing at all is printed.
  EXPECT_EQ(run({"--problems", museum}).exitCode, 0);
  EXPECT_EQ(run({"--problems", museum}).out, "");

  // A file that cannot be read: what --check says of it, and 2 even beside problems.
  QTemporaryDir dir;
  const QString bad = dir.filePath("bad.txt");
  write(bad, R"({"slot_list": [{"movie_contents": {}}]})");
  const Outcome failed = run({"--problems", example, bad});
  // An unreadable file outranks problems: 2 even though the example's problems give 1 and are
  // still listed on standard output.
  EXPECT_EQ(failed.exitCode, 2);
  EXPECT_EQ(failed.err, run({"--check", bad}).out);
  EXPECT_NE(failed.out.find("poi: 필수 항목이 비어 있습니다"), std::string::npos);
}

TEST(CommandLine, ProblemsShowControlCharactersEscapedAndNeverSplitALine) {
  QTemporaryDir dir;
  const QString file = dir.filePath("a\nb.txt");
  write(file, R"({"logo_image": "img/a\u0000b.png",
      "standby_contents": {"movie_list": ["movie/\u202egnp.mp4"]}})");
  // The folder part is printed as it is; only the control character in the file name is escaped.
  const std::string shown = dir.path().toStdString() + "/a\\nb.txt";
  const Outcome found = run({"--problems", file});
  EXPECT_EQ(found.exitCode, 1);
  EXPECT_EQ(found.out, shown + ": logo_image: 제어 문자가 들어 있습니다: img/a\\u0000b.png\n" +
                           shown + ": standby_contents.movie_list[0]: 파일이 없습니다: " +
                           dir.path().toStdString() + "/movie/<U+202E>gnp.mp4\n");

  write(file, "{");
  const Outcome failed = run({"--problems", file});
  EXPECT_EQ(failed.exitCode, 2);
  EXPECT_EQ(failed.err.rfind(shown + ": ", 0), 0u) << failed.err;
  // Even when parsing fails, the error takes exactly one line, starting with the escaped name.
  EXPECT_EQ(std::count(failed.err.begin(), failed.err.end(), '\n'), 1) << failed.err;
}

// Media that the device cannot show are named with their reason, good ones are not, and nothing
// else is printed: neither FFmpeg nor the image readers speak on standard error.
TEST(CommandLine, ProblemsNameTheMediaThatTheDeviceCannotShow) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("m");
  for (const char* name :
       {"good.mp4", "good.png", "truncated.mp4", "text.mp4", "empty.mp4", "truncated.png"})
    ASSERT_TRUE(QFile::copy(QString(TEST_DATA_DIR "/media/") + name, dir.filePath("m/") + name));
  const QString file = dir.filePath("contents.txt");
  write(file, R"({"logo_image": "m/good.png", "slot_list": [{"menu_info_contents": {"name": "m",
      "menu_info_list": [{"name": "a", "image_list": ["m/truncated.png"]}]}}],
      "standby_contents": {"movie_list": ["m/good.mp4", "m/truncated.mp4", "m/text.mp4",
      "m/empty.mp4"]}})");
  const Outcome found = run({"--problems", file});
  EXPECT_EQ(found.exitCode, 1);
  EXPECT_EQ(found.err, "");
  const std::string at = ": " + dir.path().toStdString() + "/m/";
  const std::string prefix = file.toStdString() + ": ";
  // good.png and good.mp4 are missing from the expected output, and the order follows the
  // document: the slot's image comes before the standby movies.
  EXPECT_EQ(found.out,
            prefix + "slot_list[0].menu_info_contents.menu_info_list[0].image_list[0]: 이미지 " +
                "파일이 중간에 잘렸습니다" + at + "truncated.png\n" + prefix +
                "standby_contents.movie_list[1]: 동영상 파일이 중간에 잘렸습니다 (7.4 kB 중 2.9 "
                "kB만 있습니다)" +
                at + "truncated.mp4\n" + prefix +
                "standby_contents.movie_list[2]: 확장자(.mp4)와 달리 내용은 텍스트입니다" + at +
                "text.mp4\n" + prefix + "standby_contents.movie_list[3]: 빈 파일입니다" + at +
                "empty.mp4\n");
}

TEST(CommandLine, BundleWritesTheFolderForTheDeviceAndTellsWhatItLeftOut) {
  QTemporaryDir out;
  const Outcome museum =
      run({"--bundle", EXAMPLES_DIR "/museum/contents.txt", out.filePath("museum")});
  EXPECT_EQ(museum.exitCode, 0) << museum.err;
  EXPECT_EQ(museum.out, out.filePath("museum").toStdString() +
                            ": 컨텐츠 파일 1개와 미디어 파일 21개를 내보냈습니다\n");
  EXPECT_TRUE(QFile::exists(out.filePath("museum/img/logo.png")));

  const Outcome problems =
      run({"--bundle", EXAMPLES_DIR "/problems/contents.txt", out.filePath("problems")});
  EXPECT_EQ(problems.exitCode, 1);
  EXPECT_NE(problems.out.find("복사하지 못함: img/desk.jpg: 파일이 없습니다\n"), std::string::npos)
      << problems.out;
  EXPECT_NE(problems.out.find("쓰이지 않는 파일: img/old-survey.png\n"), std::string::npos);
  EXPECT_NE(problems.out.find("읽을 수 없는 미디어: movie/broken.mp4: 동영상 파일이 중간에 "
                              "잘렸습니다 (3.6 kB 중 2.0 kB만 있습니다)\n"),
            std::string::npos)
      << problems.out;
  // A media file that the device cannot read is still copied; only missing files are left out.
  EXPECT_TRUE(QFile::exists(out.filePath("problems/movie/broken.mp4")));
  EXPECT_TRUE(QFile::exists(out.filePath("problems/contents.txt")));

  const Outcome refused =
      run({"--bundle", EXAMPLES_DIR "/museum/contents.txt", out.filePath("museum")});
  // A second bundle into the folder that now holds museum is refused with exit code 2, so nothing
  // is written over.
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("비어 있는 폴더에만 내보낼 수 있습니다"), std::string::npos);
}

// What QApplication takes for itself (a style, a platform, right to left) goes to the toolkit;
// only the rest is ours.
TEST(CommandLine, TheToolkitsOwnOptionsAreLeftToIt) {
  // Each toolkit option is given in a different form (a separate value, a value joined with "=",
  // and no value), all before our own option.
  const Outcome version =
      run({"-style", "Fusion", "--platform=offscreen", "-reverse", "--version"});
  EXPECT_EQ(version.exitCode, 0) << version.err;
  EXPECT_EQ(version.out, "contents-editor " CONTENTS_EDITOR_VERSION_FOR_TESTS "\n");
  const Outcome check =
      run({"--check", "-stylesheet", "x.qss", EXAMPLES_DIR "/museum/contents.txt"});
  EXPECT_EQ(check.exitCode, 0) << check.err;
  EXPECT_EQ(check.out, EXAMPLES_DIR "/museum/contents.txt: ok\n");
  // A word that the toolkit does not know is taken as one of ours, so a misspelling ends with the
  // usage error and is not passed to QApplication.
  EXPECT_EQ(run({"-stile", "Fusion", "--version"}).exitCode, 2) << "a misspelt one is refused";
}

// A link out of the content folder is not followed (1); names that a stick would take for one
// refuse the bundle (2); a file named in two ways counts once.
TEST(CommandLine, BundleFollowsNoLinkOutAndWritesNoCaseClash) {
  QTemporaryDir source;
  QTemporaryDir outside;
  QTemporaryDir out;
  const QString content = source.filePath("contents.txt");
  // Two folders that differ only in case: on a case-insensitive stick, img/a.png and Img/A.PNG
  // would become one file.
  ASSERT_TRUE(QDir(source.path()).mkpath("img") && QDir(source.path()).mkpath("Img"));
  for (const char* name : {"img/a.png", "Img/A.PNG"})
    ASSERT_TRUE(QFile::copy(TEST_DATA_DIR "/media/good.png", source.filePath(name)));
  write(outside.filePath("secret"), "secret");
  ASSERT_TRUE(QFile::link(outside.filePath("secret"), source.filePath("shadow.png")));

  write(content, R"({"logo_image": "img/a.png", "standby_contents": {"movie_list":
      ["img/./a.png", "shadow.png"]}})");
  const Outcome linked = run({"--bundle", content, out.filePath("linked")});
  EXPECT_EQ(linked.exitCode, 1) << linked.err;
  const std::string real = QFileInfo(outside.filePath("secret")).canonicalFilePath().toStdString();
  EXPECT_EQ(linked.out,
            "복사하지 못함: shadow.png: 링크를 따라 컨텐츠 폴더 밖을 가리킵니다: " + real +
                "\n쓰이지 않는 파일: Img/A.PNG\n" + out.filePath("linked").toStdString() +
                ": 컨텐츠 파일 1개와 미디어 파일 1개를 내보냈습니다\n");
  // The linked target is neither copied nor followed under the link's name.
  EXPECT_FALSE(QFile::exists(out.filePath("linked/shadow.png")));

  write(content, R"({"logo_image": "img/a.png", "standby_contents": {"movie_list":
      ["Img/A.PNG"]}})");
  const Outcome clash = run({"--bundle", content, out.filePath("clash")});
  EXPECT_EQ(clash.exitCode, 2);
  EXPECT_NE(clash.err.find("대소문자만 다른 이름이 서로 다른 파일을 가리킵니다"), std::string::npos)
      << clash.err;
  EXPECT_NE(clash.err.find(": img/a.png, Img/A.PNG\n"), std::string::npos) << clash.err;
  // The clash is found before any writing, so the output folder is not even created.
  EXPECT_FALSE(QFile::exists(out.filePath("clash")));
}

TEST(CommandLine, HelpAndVersion) {
  const std::string help = run({"--help"}).out;
  // Checked at the start of the text, so the usage line is printed first.
  EXPECT_TRUE(help.starts_with("Usage: contents-editor [options]")) << help;
  for (const char* option :
       {"--check", "--format", "--problems", "--bundle", "--help", "--version", "FILE", "DIR"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(run({"--version"}).out, "contents-editor " CONTENTS_EDITOR_VERSION_FOR_TESTS "\n");
}

// Decided without a display: a mistake never starts the window.
TEST(CommandLine, WrongArgumentsPrintTheUsageAndEndWith2) {
  QTemporaryDir dir;
  const QString file = dir.filePath("a.txt");
  write(file, "{}");
  const struct Case {
    QStringList arguments;
    const char* reason;
  } cases[] = {
      {{"--bogus", file}, "Unknown option 'bogus'"},
      {{"--problems"}, "Missing FILE"},
      {{"--bundle", file}, "--bundle takes FILE and DIR"},
      {{"--bundle", "--format", file, file}, "--format and --bundle do not go together"},
      {{"--check", "--problems", file}, "--check and --problems do not go together"},
      {{"-x"}, "Unknown option 'x'"},
      {{"--check"}, "Missing FILE"},
      {{"--format"}, "Missing FILE"},
      {{"--format", file, file}, "--format takes one FILE"},
      {{"--check", "--format", file}, "do not go together"},
      {{file, file}, "one FILE at a time"},
  };
  for (const Case& c : cases) {
    // Each case's arguments appear in any failure message, because the loop runs every case under
    // one test.
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Outcome outcome = run(c.arguments);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("Usage: contents-editor"), std::string::npos) << outcome.err;
  }
}
