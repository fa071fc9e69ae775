#include "tools/bundle.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <set>

#include "contents/media_ext.h"
#include "contents/utf8.h"
#include "media/media_check.h"
#include "platform/files.h"
#include "platform/media_file.h"
#include "tools/document_values.h"
#include "tools/problems.h"

namespace tools {

namespace {

std::string shown(const QString& text) { return utf8::shown(text.toStdString()); }

// True when `path` is `folder` or lies below it; both absolute and clean.
bool isWithin(const QString& path, const QString& folder) {
  return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

// `path` (absolute, clean) with the links on the way resolved, as far as it exists.
QString resolved(const QString& path) {
  QString existing = path;
  QString rest;
  while (!QFileInfo::exists(existing) && existing != QFileInfo(existing).path()) {
    rest = '/' + QFileInfo(existing).fileName() + rest;
    existing = QFileInfo(existing).path();
  }
  const QString real = QFileInfo(existing).canonicalFilePath();
  return QDir::cleanPath((real.isEmpty() ? existing : real) + rest);
}

// Empties `folder` of what an interrupted bundle or save left in it: the writer's temporary files
// and folders that hold nothing else. False, with nothing removed, when it holds anything else.
bool clearLeftovers(const QString& folder) {
  QStringList leftovers;
  QStringList folders;
  QDirIterator entries(folder,
                       QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
  while (entries.hasNext()) {
    entries.next();
    const QFileInfo entry = entries.fileInfo();
    if (entry.isSymLink()) return false;
    if (entry.isDir()) {
      folders << entry.filePath();
    } else if (entry.isFile() && files::isTemporaryName(entry.fileName().toStdString())) {
      leftovers << entry.filePath();
    } else {
      return false;
    }
  }
  for (const QString& file : leftovers) QFile::remove(file);
  // The deepest first: each is empty when its turn comes.
  std::sort(folders.begin(), folders.end(),
            [](const QString& a, const QString& b) { return a.size() > b.size(); });
  for (const QString& inner : folders) QDir().rmdir(inner);
  return QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                              QDir::System);
}

bool isMediaFile(const QString& path) {
  const std::string suffix = QFileInfo(path).suffix().toLower().toStdString();
  return std::find(mediaExt.begin(), mediaExt.end(), suffix) != mediaExt.end();
}

// Media files in `folder` and below, relative to it, that no name of `named` stands for.
std::vector<std::string> unnamedIn(const QString& folder, const QString& contentFile,
                                   const std::set<QString>& named) {
  std::vector<std::string> unnamed;
  QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
  const QDir base(folder);
  while (files.hasNext()) {
    const QString path = files.next();
    const QString relative = base.relativeFilePath(path);
    if (path == contentFile || !isMediaFile(path) || named.contains(relative)) continue;
    unnamed.push_back(shown(relative));
  }
  std::sort(unnamed.begin(), unnamed.end());
  return unnamed;
}

// "img/a.png, Img/A.PNG / b.png, B.png"
std::string listed(const std::vector<std::vector<std::string>>& groups) {
  std::string text;
  for (const auto& group : groups) {
    if (!text.empty()) text += " / ";
    for (std::size_t i = 0; i < group.size(); ++i)
      text += (i == 0 ? "" : ", ") + utf8::shown(group[i]);
  }
  return text;
}

// A media file to copy: the first name that names it, its real path, its path in the bundle and
// where the device looks for it (whose extension says what it should hold).
struct Copy {
  std::string name;
  QString from;
  QString relative;
  QString named;
};

}  // namespace

std::vector<std::string> namedMedia(const contents::Contents& document) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  forEachValue(document, [&](const Value& value) {
    if (value.spot.field->kind == ValueKind::Media && !value.text->empty() &&
        seen.insert(*value.text).second) {
      names.push_back(*value.text);
    }
    return true;
  });
  return names;
}

BundleReport bundle(const contents::Contents& document, const std::string& contentPath,
                    const std::string& folder,
                    const std::function<bool(const BundleProgress&)>& progress) {
  BundleReport report;
  const QFileInfo contentFile(QString::fromStdString(contentPath));
  const QString source = QDir::cleanPath(contentFile.absolutePath());
  const QString target = QDir::cleanPath(QDir(QString::fromStdString(folder)).absolutePath());
  const auto refuse = [&](const std::string& why) {
    report.error = why + ": " + shown(QDir::toNativeSeparators(target));
    return report;
  };
  const auto failed = [&](const files::Result& result) {
    report.error = result.error;
    return report;
  };
  if (isWithin(resolved(target), resolved(source)))
    return refuse("컨텐츠 파일의 폴더 안에는 내보낼 수 없습니다");
  const std::vector<std::string> names = namedMedia(document);
  // Either copy would be wrong on the device: refused before anything is written.
  if (const auto clashes = caseClashes(names, contentPath); !clashes.empty()) {
    report.error =
        "대소문자만 다른 이름이 서로 다른 파일을 가리킵니다. USB 메모리(FAT, exFAT)에서는 한 "
        "파일이 되므로 내보내지 않았습니다: " +
        listed(clashes);
    return report;
  }
  if (auto made = files::makeFolders(target.toStdString()); !made.ok()) return failed(made);
  if (!clearLeftovers(target)) return refuse("비어 있는 폴더에만 내보낼 수 있습니다");
  if (auto writable = files::checkWritable(target.toStdString()); !writable.ok())
    return failed(writable);

  const auto notCopied = [&](const std::string& name, const std::string& why) {
    report.notCopied.push_back(utf8::shown(name) + ": " + why);
  };
  std::set<QString> named;
  std::vector<Copy> copies;
  MediaFinder finder(contentPath);
  for (const std::string& name : names) {
    const QString relative = QDir::cleanPath(QString::fromStdString(name));
    // A file named in a way that cannot be used is named all the same: not one to tidy away.
    const bool first = named.insert(relative).second;
    // A name that points outside the folder would write outside the bundle too.
    if (const std::string fault = mediaNameFault(name); !fault.empty()) {
      notCopied(name, fault);
      continue;
    }
    if (!first) continue;
    const MediaFile media = finder.find(name);
    if (!media.exists) {
      notCopied(name, "파일이 없습니다");
    } else if (media.outside) {
      notCopied(name, media.outsideText().toStdString());
    } else {
      copies.push_back({name, media.realPath, relative, media.fullPath});
    }
  }

  const auto stopped = [&](std::size_t done, bool checking) {
    if (!progress || progress({done, copies.size(), checking})) return false;
    report.error = "내보내기를 멈추었습니다";
    return true;
  };
  const auto notWritten = [&](const Copy& copy, const std::string& why) {
    notCopied(copy.name, "복사하지 못했습니다: " + why);
  };
  std::vector<const Copy*> written;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const QString to = target + '/' + copies[i].relative;
    files::Result result = files::makeFolders(QFileInfo(to).absolutePath().toStdString());
    if (result.ok()) result = files::copyFile(copies[i].from.toStdString(), to.toStdString());
    if (result.ok()) {
      written.push_back(&copies[i]);
    } else {
      notWritten(copies[i], result.error);
    }
    if (stopped(i + 1, false)) return report;
  }
  // Only now is each copy read back, from the disk: a stick can lose a copy to a later one (a
  // name that it takes for the other's), or hold other bytes than it was given.
  for (std::size_t i = 0; i < written.size(); ++i) {
    const QString to = target + '/' + written[i]->relative;
    if (const auto same = files::sameOnDisk(to.toStdString(), written[i]->from.toStdString());
        same.ok()) {
      report.copied.push_back(written[i]->relative.toStdString());
      // As the problems list looks at it, and found in the same cache.
      if (const std::string fault = media::inspect(written[i]->named).fault; !fault.empty())
        report.unreadable.push_back(shown(written[i]->relative) + ": " + fault);
    } else {
      QFile::remove(to);
      notWritten(*written[i], same.error);
    }
    if (stopped(i + 1, true)) return report;
  }
  report.unnamed = unnamedIn(source, contentFile.absoluteFilePath(), named);
  if (report.copied.size() != copies.size()) {
    report.error = "복사하지 못한 파일이 있어 컨텐츠 파일은 쓰지 않았습니다";
    return report;
  }
  const std::string path = (target + '/' + contentFile.fileName()).toStdString();
  const std::string text = contents::writeContents(document);
  files::Result result = files::writeText(path, text);
  if (result.ok()) result = files::holdsOnDisk(path, text);
  if (!result.ok()) {
    QFile::remove(QString::fromStdString(path));
    return failed(result);
  }
  return report;
}

}  // namespace tools
