#include "cubit/recovery.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "contents/utf8.h"
#include "cubit/main_cubit.h"
#include "platform/files.h"

namespace {

struct LeftCopy {
  QString file;
  std::unique_ptr<QLockFile> lock;  // held while asking, so that no other editor offers it too
  QDateTime time;
};

QString lockFileOf(const QString& copyFile) {
  return copyFile.chopped(QStringLiteral(".json").size()) + ".lock";
}

// Locks that name a process that has ended are free; time alone never frees one.
std::unique_ptr<QLockFile> tryLock(const QString& lockFile) {
  auto lock = std::make_unique<QLockFile>(lockFile);
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

// The stamp's hash as text: JSON numbers are doubles to many readers, and a hash needs all 64 bits.
QJsonObject stampToJson(const files::Stamp& stamp) {
  return {{"size", qint64(stamp.size)},
          {"modified", qint64(stamp.modified)},
          {"hash", QString::number(quint64(stamp.hash), 16)}};
}

std::optional<files::Stamp> stampFromJson(const QJsonValue& value) {
  const QJsonObject object = value.toObject();
  bool ok = false;
  const quint64 hash = object.value("hash").toString().toULongLong(&ok, 16);
  if (!ok || !object.value("size").isDouble() || !object.value("modified").isDouble()) {
    return std::nullopt;
  }
  return files::Stamp{.known = true,
                      .size = object.value("size").toInteger(),
                      .modified = object.value("modified").toInteger(),
                      .hash = static_cast<std::size_t>(hash)};
}

// What a left copy holds.
struct Work {
  std::string path;
  contents::ContentsPtr document;
  std::optional<files::Stamp> base;  // nothing in copies of older versions
};

// Reads a left copy; nothing, and `why`, when it cannot be read or names no file. Only a regular
// file of a content file's size is read: a copy is no reason to read a device or a huge file.
std::optional<Work> readCopy(const QString& file, std::string& why) {
  std::string bytes;
  if (const auto read = files::readText(file.toStdString(), bytes); !read.ok()) {
    why = read.error;
    return std::nullopt;
  }
  const std::size_t lineEnd = bytes.find('\n');
  QJsonObject header =
      QJsonDocument::fromJson(QByteArray::fromStdString(bytes.substr(0, lineEnd))).object();
  std::string text = lineEnd == std::string::npos ? std::string() : bytes.substr(lineEnd + 1);
  if (!header.contains("path") || header.contains("text")) {
    // A copy of an earlier version: one object with the text inside.
    header = QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).object();
    text = header.value("text").toString().toStdString();
  }
  Work work{header.value("path").toString().toStdString(), nullptr,
            stampFromJson(header.value("base"))};
  if (work.path.empty()) {
    why = "어느 파일의 작업인지 적혀 있지 않습니다";
    return std::nullopt;
  }
  try {
    work.document = contents::readContents(text);
  } catch (const std::exception& error) {
    why = error.what();
    return std::nullopt;
  }
  return work;
}

// What the question says of the file that the work belongs to, as it is now: "" when nothing
// stands in the way of saving the work into it.
std::string fileNow(const Work& work) {
  const std::string ask = "저장하기 전에 덮어쓸지 묻습니다.\n";
  std::string text;
  if (!QFileInfo::exists(QString::fromStdString(work.path))) return {};
  std::string reason;
  if (const auto read = files::readText(work.path, text); !read.ok()) {
    reason = read.error;
  } else {
    try {
      contents::readContents(text);
    } catch (const std::exception& error) {
      reason = error.what();
    }
  }
  if (!reason.empty()) {
    return "이 파일은 지금 컨텐츠 파일로 읽을 수 없습니다: " + utf8::shown(reason) + "\n" + ask;
  }
  if (!work.base) return "이 작업 뒤에 파일이 바뀌었는지 알 수 없습니다.\n" + ask;
  if (files::changedSince(work.path, *work.base)) {
    return "이 작업 뒤에 다른 프로그램이 파일을 바꾸었습니다.\n" + ask;
  }
  return {};
}

}  // namespace

Recovery::Recovery(MainCubit& mainCubit, const QString& folder, QObject* parent)
    : QObject(parent), mainCubit_(mainCubit), folder_(folder) {
  QDir().mkpath(folder_);
  copyFile_ = QDir(folder_).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".json");
  lock_ = tryLock(lockFileOf(copyFile_));
  writer_.setMaxThreadCount(1);
  delay_.setSingleShot(true);
  connect(&delay_, &QTimer::timeout, this, &Recovery::write);
  // A save changes the unsaved mark alone; an edit, an undo or another document change both.
  connect(&mainCubit_, &MainCubit::documentChanged, this, &Recovery::documentChanged);
  connect(&mainCubit_, &MainCubit::historyChanged, this, &Recovery::documentChanged);
}

Recovery::~Recovery() { writer_.waitForDone(); }

void Recovery::documentChanged() {
  if (!mainCubit_.isDirty()) {
    // Saved, undone to the saved text, or replaced by another document.
    delay_.stop();
    remove();
  } else {
    schedule();
  }
}

void Recovery::typed() { schedule(); }

void Recovery::schedule() {
  if (!delay_.isActive()) delay_.start(delayMs_);
}

void Recovery::write() {
  const contents::ContentsPtr document = pending_ ? pending_() : mainCubit_.contents();
  if (!mainCubit_.isUnsaved(document)) {
    // Typed text taken back before it was handed over.
    remove();
    return;
  }
  const std::string& path = mainCubit_.path();
  if (copied_ && path == copiedPath_ && contents::sameJson(document, copiedDocument_)) return;
  copied_ = true;
  copiedPath_ = path;
  copiedDocument_ = document;
  // The document is immutable: the writer encodes it while the editing goes on. The first line
  // names the content file and the version of it that the work started from (none for a new
  // document); the rest is exactly what saving would write.
  writer_.start([this, file = copyFile_, path, document, base = mainCubit_.onDisk()] {
    QJsonObject fields{{"path", QString::fromStdString(path)}};
    if (base.known) fields.insert("base", stampToJson(base));
    const QByteArray header = QJsonDocument(fields).toJson(QJsonDocument::Compact);
    const auto written = files::writeText(
        file.toStdString(), header.toStdString() + "\n" + contents::writeContents(*document));
    QMetaObject::invokeMethod(
        this, [this, ok = written.ok(), reason = QString::fromStdString(written.error)] {
          reportWrite(ok, reason);
        });
  });
}

void Recovery::reportWrite(bool ok, const QString& reason) {
  if (ok == !failing_) return;
  failing_ = !ok;
  if (ok) {
    emit copyWorks();
  } else {
    qWarning("recovery copy not written: %s", qUtf8Printable(reason));
    emit copyFailed(reason);
  }
}

void Recovery::remove() {
  copiedDocument_ = nullptr;
  if (!std::exchange(copied_, false)) return;
  writer_.start([file = copyFile_] { QFile::remove(file); });
}

void Recovery::discard() {
  delay_.stop();
  remove();
  writer_.waitForDone();
}

void Recovery::writeNow() {
  delay_.stop();
  write();
  writer_.waitForDone();
}

bool Recovery::offer() {
  std::vector<LeftCopy> copies;
  for (const QFileInfo& info : QDir(folder_).entryInfoList({"*.json"}, QDir::Files)) {
    const QString file = info.absoluteFilePath();
    if (file == QFileInfo(copyFile_).absoluteFilePath()) continue;
    // A running editor holds the lock of its copy.
    if (auto lock = tryLock(lockFileOf(file))) {
      copies.push_back({file, std::move(lock), info.lastModified()});
    }
  }
  // Locks of editors that ended with nothing unsaved; taking one removes it.
  for (const QFileInfo& info : QDir(folder_).entryInfoList({"*.lock"}, QDir::Files)) {
    const QString copy = info.absoluteFilePath().chopped(QStringLiteral(".lock").size()) + ".json";
    if (!QFile::exists(copy)) tryLock(info.absoluteFilePath());
  }
  std::sort(copies.begin(), copies.end(),
            [](const LeftCopy& a, const LeftCopy& b) { return a.time > b.time; });

  for (const LeftCopy& copy : copies) {
    std::string why;
    const std::optional<Work> work = readCopy(copy.file, why);
    if (!work) {
      // Nothing to offer; kept for a look by hand, but not read again.
      qWarning("recovery copy set aside: %s: %s", qUtf8Printable(copy.file),
               utf8::shown(why).c_str());
      QFile::rename(copy.file, copy.file + ".unreadable");
      continue;
    }
    const auto answer = mainCubit_.dialogs().message(
        "저장하지 않은 작업이 남아 있습니다.\n파일: " + utf8::shown(work->path) +
            "\n시각: " + copy.time.toString("yyyy-MM-dd HH:mm:ss").toStdString() + "\n" +
            fileNow(*work) + "복구할까요?",
        {"복구", "삭제"});
    if (!answer) return false;  // no answer: the copies wait for the next start
    if (*answer == 1) {
      QFile::remove(copy.file);
      continue;
    }
    mainCubit_.restoreContents(work->path, work->document, work->base);
    // The work is safe in this editor's own copy before the old one goes.
    writeNow();
    QFile::remove(copy.file);
    return true;
  }
  return false;
}
