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
#include <utility>
#include <vector>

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

}  // namespace

Recovery::Recovery(MainCubit& mainCubit, const QString& folder, QObject* parent)
    : QObject(parent), mainCubit_(mainCubit), folder_(folder) {
  QDir().mkpath(folder_);
  copyFile_ = QDir(folder_).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".json");
  lock_ = tryLock(lockFileOf(copyFile_));
  writer_.setMaxThreadCount(1);
  delay_.setSingleShot(true);
  connect(&delay_, &QTimer::timeout, this, &Recovery::write);
  connect(&mainCubit_, &MainCubit::stateChanged, this, &Recovery::documentChanged);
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
  // names the content file; the rest is exactly what saving would write.
  writer_.start([this, file = copyFile_, path, document] {
    const QByteArray header = QJsonDocument(QJsonObject{{"path", QString::fromStdString(path)}})
                                  .toJson(QJsonDocument::Compact);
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
    QFile in(copy.file);
    const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    in.close();
    const qsizetype lineEnd = bytes.indexOf('\n');
    QJsonObject header = QJsonDocument::fromJson(bytes.left(lineEnd)).object();
    std::string text = lineEnd < 0 ? std::string() : bytes.mid(lineEnd + 1).toStdString();
    if (!header.contains("path")) {
      // A copy of an earlier version: one object with the text inside.
      header = QJsonDocument::fromJson(bytes).object();
      text = header.value("text").toString().toStdString();
    }
    const std::string path = header.value("path").toString().toStdString();

    const auto answer = mainCubit_.dialogs().message(
        "저장하지 않은 작업이 남아 있습니다.\n파일: " + path +
            "\n시각: " + copy.time.toString("yyyy-MM-dd HH:mm:ss").toStdString() + "\n복구할까요?",
        {"복구", "삭제"});
    if (!answer) return false;  // no answer: the copies wait for the next start
    if (*answer == 1) {
      QFile::remove(copy.file);
      continue;
    }
    contents::ContentsPtr restored;
    try {
      restored = contents::readContents(text);
    } catch (const std::exception& error) {
      mainCubit_.dialogs().message("복구 파일을 읽을 수 없습니다: " + std::string(error.what()) +
                                       "\n" + copy.file.toStdString(),
                                   {"확인"});
      // Kept for a look by hand, but not asked about again.
      QFile::rename(copy.file, copy.file + ".unreadable");
      continue;
    }
    mainCubit_.restoreContents(path, restored);
    // The work is safe in this editor's own copy before the old one goes.
    writeNow();
    QFile::remove(copy.file);
    return true;
  }
  return false;
}
