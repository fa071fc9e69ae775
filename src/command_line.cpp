#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <string>

#include "contents/contents.h"
#include "contents/utf8.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "tools/bundle.h"
#include "tools/problems.h"

namespace {

// Reads a file as "불러오기" does; the error dialog's text on failure.
contents::ContentsPtr readFile(const std::string& path, std::string& error) {
  std::string text;
  if (auto read = files::readText(path, text); !read.ok()) {
    error = read.error;
    return nullptr;
  }
  try {
    return contents::readContents(text);
  } catch (const contents::ReadError& e) {
    error = e.what();
    return nullptr;
  }
}

int check(const QStringList& paths) {
  int failures = 0;
  for (const QString& path : paths) {
    std::string error;
    const bool ok = readFile(path.toStdString(), error) != nullptr;
    if (!ok) ++failures;
    std::printf("%s: %s\n", utf8::shown(path.toStdString()).c_str(),
                ok ? "ok" : utf8::shown(error).c_str());
  }
  return failures == 0 ? 0 : 1;
}

// Reads each file and prints its problems, one a line; 2 when a file cannot be read, else 1 when
// any file has a problem.
int problems(const QStringList& paths) {
  bool unreadable = false;
  bool found = false;
  for (const QString& path : paths) {
    // A line break or a NUL in the file's name would split or cut its lines.
    const std::string name = utf8::shown(path.toStdString());
    std::string error;
    const auto contents = readFile(path.toStdString(), error);
    if (contents == nullptr) {
      std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
      unreadable = true;
      continue;
    }
    // Media are looked for where the editor looks, beside the file, whatever the working folder.
    const std::string contentPath = QFileInfo(path).absoluteFilePath().toStdString();
    for (const tools::Problem& problem : tools::findProblems(*contents, contentPath)) {
      found = true;
      std::printf("%s: %s: %s\n", name.c_str(), utf8::shown(tools::jsonPath(problem.spot)).c_str(),
                  problem.description.c_str());
    }
  }
  return unreadable ? 2 : found ? 1 : 0;
}

// Writes the bundle of `path` into `folder` and tells what it did: 0 when every named file is
// in it, 1 when some could not be copied, 2 when there is no bundle.
int bundle(const QString& path, const QString& folder) {
  std::string error;
  const auto contents = readFile(path.toStdString(), error);
  if (contents == nullptr) {
    std::fprintf(stderr, "%s: %s\n", utf8::shown(path.toStdString()).c_str(), error.c_str());
    return 2;
  }
  const tools::BundleReport report = tools::bundle(
      *contents, QFileInfo(path).absoluteFilePath().toStdString(), folder.toStdString());
  for (const std::string& line : report.notCopied) std::printf("복사하지 못함: %s\n", line.c_str());
  for (const std::string& name : report.unnamed)
    std::printf("쓰이지 않는 파일: %s\n", name.c_str());
  for (const std::string& line : report.unreadable)
    std::printf("읽을 수 없는 미디어: %s\n", line.c_str());
  if (!report.error.empty()) {
    std::fprintf(stderr, "%s\n", report.error.c_str());
    return 2;
  }
  std::printf("%s: 컨텐츠 파일 1개와 미디어 파일 %zu개를 내보냈습니다\n",
              utf8::shown(folder.toStdString()).c_str(), report.copied.size());
  return report.notCopied.empty() ? 0 : 1;
}

int format(const QString& path) {
  std::string error;
  const auto contents = readFile(path.toStdString(), error);
  if (contents == nullptr) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const std::string text = contents::writeContents(*contents);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

constexpr const char* kUsage =
    "Usage: contents-editor [FILE] | --check FILE... | --format FILE | --problems FILE... | "
    "--bundle FILE DIR | --help | --version";

// A one-line reason and the usage, on standard error: the arguments cannot be carried out.
int usageError(const QString& reason) {
  std::fprintf(stderr, "contents-editor: %s\n%s\n", reason.toLocal8Bit().constData(), kUsage);
  return 2;
}

// The arguments without the options that the toolkit takes for itself (`-style Fusion`,
// `-platform xcb`, `-reverse`, ...), which the window's QApplication reads and removes.
QStringList withoutToolkitOptions(const QStringList& arguments) {
  static const QStringList withValue{
      "platform", "platformpluginpath", "platformtheme", "plugin",      "qwindowgeometry",
      "geometry", "qwindowtitle",       "title",         "qwindowicon", "icon",
      "style",    "stylesheet",         "session",       "display",     "name"};
  static const QStringList alone{"reverse", "widgetcount", "nograb",
                                 "dograb",  "sync",        "testability"};
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (i == 0 || !argument.startsWith('-') || argument == "-" || argument == "--") {
      kept << argument;
      continue;
    }
    const QString name = argument.mid(argument.startsWith("--") ? 2 : 1).section('=', 0, 0);
    if (withValue.contains(name)) {
      if (!argument.contains('=')) ++i;
    } else if (!alone.contains(name) && !name.startsWith("qmljsdebugger")) {
      kept << argument;
    }
  }
  return kept;
}

}  // namespace

std::optional<int> runCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  arguments = withoutToolkitOptions(arguments);

  QCommandLineParser parser;
  parser.setApplicationDescription("Editor of the content file of a guidance device.");
  const QCommandLineOption helpOption({"h", "help"}, "Show this help and exit.");
  const QCommandLineOption versionOption({"v", "version"}, "Show the version and exit.");
  const QCommandLineOption checkOption(
      "check", "Read each FILE as the editor opens it and print 'FILE: ok' or the error.");
  const QCommandLineOption formatOption(
      "format", "Print exactly what saving FILE in the editor would write.");
  const QCommandLineOption problemsOption(
      "problems",
      "Print every problem of each FILE that the device would meet, one a line: "
      "'FILE: PLACE: description'. Exit 1 when there is any, 2 when a FILE cannot be read.");
  const QCommandLineOption bundleOption(
      "bundle",
      "Copy FILE and exactly the media files it names into the empty folder DIR, for the device; "
      "list what could not be copied, the media files beside FILE that nothing names and the "
      "copied media that the device cannot show. Exit 1 "
      "when a file could not be copied, 2 when no bundle was written.");
  for (const auto& option :
       {helpOption, versionOption, checkOption, formatOption, problemsOption, bundleOption}) {
    parser.addOption(option);
  }
  parser.addPositionalArgument(
      "FILE", "Content file: opened in the editor, or read by the options above.", "[FILE...]");
  parser.addPositionalArgument("DIR", "The folder of --bundle.", "[DIR]");
  // Decided before any window exists: a wrong option must never need a display.
  if (!parser.parse(arguments)) return usageError(parser.errorText());
  if (parser.isSet(helpOption)) {
    // Without an application object the parser cannot know the program's name.
    std::printf("%s", parser.helpText()
                          .replace("<executable_name>", "contents-editor")
                          .toLocal8Bit()
                          .constData());
    return 0;
  }
  if (parser.isSet(versionOption)) {
    std::printf("contents-editor %s\n", desktop::appVersion().c_str());
    return 0;
  }
  const QStringList files = parser.positionalArguments();
  QStringList commands;
  for (const auto* option : {&checkOption, &formatOption, &problemsOption, &bundleOption}) {
    if (parser.isSet(*option)) commands << "--" + option->names().front();
  }
  if (commands.isEmpty()) {
    if (files.size() > 1) return usageError("The editor opens one FILE at a time.");
    return std::nullopt;
  }
  if (commands.size() > 1) return usageError(commands.join(" and ") + " do not go together.");
  if (files.isEmpty()) return usageError("Missing FILE.");
  const QString command = commands.front();
  if (command == "--format" && files.size() != 1) return usageError("--format takes one FILE.");
  if (command == "--bundle" && files.size() != 2) return usageError("--bundle takes FILE and DIR.");

  QCoreApplication app(argc, argv);
  if (command == "--check") return check(files);
  if (command == "--problems") return problems(files);
  if (command == "--bundle") return bundle(files[0], files[1]);
  return format(files.front());
}
