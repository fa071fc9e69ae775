#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "contents/contents.h"
#include "platform/desktop.h"
#include "platform/files.h"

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
    std::printf("%s: %s\n", path.toLocal8Bit().constData(), ok ? "ok" : error.c_str());
  }
  return failures == 0 ? 0 : 1;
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

bool asksForCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check" || arg == "--format" || arg == "--help" || arg == "-h" ||
        arg == "--version" || arg == "-v" || arg == "--help-all") {
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<int> runCommandLine(int argc, char** argv) {
  if (!asksForCommandLine(argc, argv)) return std::nullopt;
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("contents-editor");
  QCoreApplication::setApplicationVersion(QString::fromStdString(desktop::appVersion()));

  QCommandLineParser parser;
  parser.setApplicationDescription("Editor of the content file of a guidance device.");
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption checkOption(
      "check", "Read each FILE as the editor opens it and print 'FILE: ok' or the error.");
  const QCommandLineOption formatOption(
      "format", "Print exactly what saving FILE in the editor would write.");
  parser.addOption(checkOption);
  parser.addOption(formatOption);
  parser.addPositionalArgument("FILE", "Content file(s).", "[FILE...]");
  parser.process(app);  // --help and --version exit here

  const QStringList files = parser.positionalArguments();
  if (parser.isSet(checkOption) == parser.isSet(formatOption) || files.isEmpty() ||
      (parser.isSet(formatOption) && files.size() != 1)) {
    std::fprintf(stderr, "Usage: contents-editor --check FILE... | --format FILE\n");
    return 2;
  }
  return parser.isSet(checkOption) ? check(files) : format(files.front());
}
