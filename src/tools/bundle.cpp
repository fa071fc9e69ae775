#include "tools/bundle.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <set>

#include "contents/media_ext.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tools/document_values.h"
#include "tools/problems.h"

namespace tools {

namespace {

constexpr qint64 kChunk = 1 << 20;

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

// True when both files hold the same bytes.
bool sameBytes(const QString& a, const QString& b) {
  QFile first(a);
  QFile second(b);
  if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly)) return false;
  if (first.size() != second.size()) return false;
  while (!first.atEnd()) {
    if (first.read(kChunk) != second.read(kChunk)) return false;
  }
  return second.atEnd();
}

// Copies `from` to `to` through a temporary file beside it, so that no half file ever stands
// under the name, and compares the copy with its source. "" when the copy is whole.
QString copyChecked(const QString& from, const QString& to) {
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) return source.errorString();
  QSaveFile target(to);
  if (!target.open(QIODevice::WriteOnly)) return target.errorString();
  while (!source.atEnd()) {
    const QByteArray chunk = source.read(kChunk);
    if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
      const QString reason = chunk.isEmpty() ? source.errorString() : target.errorString();
      target.cancelWriting();
      return reason;
    }
  }
  if (!target.commit()) return target.errorString();
  // The check reads the copy back: a disk that filled up during the write shows here.
  if (!sameBytes(from, to)) return "복사본이 원본과 다릅니다";
  return {};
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
    unnamed.push_back(relative.toStdString());
  }
  std::sort(unnamed.begin(), unnamed.end());
  return unnamed;
}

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
                    const std::function<bool(const std::string& name)>& progress) {
  BundleReport report;
  const QFileInfo contentFile(QString::fromStdString(contentPath));
  const QString source = QDir::cleanPath(contentFile.absolutePath());
  const QString target = QDir::cleanPath(QDir(QString::fromStdString(folder)).absolutePath());
  const auto refuse = [&](const QString& why) {
    report.error = (why + ": " + QDir::toNativeSeparators(target)).toStdString();
    return report;
  };
  if (isWithin(resolved(target), resolved(source)))
    return refuse("컨텐츠 파일의 폴더 안에는 내보낼 수 없습니다");
  if (!QDir().mkpath(target)) return refuse("폴더를 만들 수 없습니다");
  if (!QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
    return refuse("비어 있는 폴더에만 내보낼 수 있습니다");

  std::set<QString> named;
  bool incomplete = false;
  for (const std::string& name : namedMedia(document)) {
    const auto notCopied = [&](const std::string& why) {
      report.notCopied.push_back(name + ": " + why);
    };
    // A name that points outside the folder would write outside the bundle too.
    if (const std::string fault = mediaNameFault(name); !fault.empty()) {
      notCopied(fault);
      continue;
    }
    const QString relative = QDir::cleanPath(QString::fromStdString(name));
    named.insert(relative);
    const QString from = QString::fromStdString(paths::fullMediaPath(contentPath, name));
    if (!QFileInfo(from).isFile()) {
      notCopied("파일이 없습니다");
      continue;
    }
    const QString to = target + '/' + relative;
    QString reason =
        QDir().mkpath(QFileInfo(to).absolutePath()) ? QString() : "폴더를 만들 수 없습니다";
    if (reason.isEmpty()) reason = copyChecked(from, to);
    if (!reason.isEmpty()) {
      notCopied("복사하지 못했습니다: " + reason.toStdString());
      incomplete = true;
      continue;
    }
    report.copied.push_back(name);
    if (progress && !progress(name)) {
      report.error = "내보내기를 멈추었습니다";
      return report;
    }
  }
  report.unnamed = unnamedIn(source, contentFile.absoluteFilePath(), named);
  if (incomplete) {
    report.error = "복사하지 못한 파일이 있어 컨텐츠 파일은 쓰지 않았습니다";
    return report;
  }
  const QString written = target + '/' + contentFile.fileName();
  const std::string text = contents::writeContents(document);
  if (const auto result = files::writeText(written.toStdString(), text); !result.ok()) {
    report.error = result.error;
    return report;
  }
  std::string back;
  if (!files::readText(written.toStdString(), back).ok() || back != text) {
    QFile::remove(written);
    report.error = "컨텐츠 파일이 제대로 쓰이지 않았습니다";
  }
  return report;
}

}  // namespace tools
