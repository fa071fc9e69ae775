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
  } else if (!delay_.isActive()) {
    delay_.start(delayMs_);
  }
}

void Recovery::write() {
  if (!mainCubit_.isDirty()) return;
  copied_ = true;
  // The document is immutable: the writer encodes it while the editing goes on.
  writer_.start([file = copyFile_, path = mainCubit_.path(), document = mainCubit_.contents()] {
    const QJsonObject copy{{"path", QString::fromStdString(path)},
                           {"text", QString::fromStdString(contents::writeContents(*document))}};
    const auto written = files::writeText(file.toStdString(), QJsonDocument(copy).toJson().toStdString());
    // Nobody to ask in the middle of editing; the log says why there is no copy.
    if (!written.ok()) qWarning("recovery copy not written: %s", written.error.c_str());
  });
}

void Recovery::remove() {
  if (!std::exchange(copied_, false)) return;
  writer_.start([file = copyFile_] { QFile::remove(file); });
}

void Recovery::discard() {
  delay_.stop();
  remove();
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
    const bool opened = in.open(QIODevice::ReadOnly);
    const QJsonObject saved = QJsonDocument::fromJson(opened ? in.readAll() : QByteArray()).object();
    in.close();
    const std::string path = saved.value("path").toString().toStdString();
    const std::string text = saved.value("text").toString().toStdString();

    const auto answer = mainCubit_.dialogs().message(
        "저장하지 않은 작업이 남아 있습니다.\n파일: " + path + "\n시각: " +
            copy.time.toString("yyyy-MM-dd HH:mm:ss").toStdString() + "\n복구할까요?",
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
      mainCubit_.dialogs().message(
          "복구 파일을 읽을 수 없습니다: " + std::string(error.what()) + "\n" +
              copy.file.toStdString(),
          {"확인"});
      // Kept for a look by hand, but not asked about again.
      QFile::rename(copy.file, copy.file + ".unreadable");
      continue;
    }
    mainCubit_.restoreContents(path, restored);
    // The work is safe in this editor's own copy before the old one goes.
    delay_.stop();
    write();
    writer_.waitForDone();
    QFile::remove(copy.file);
    return true;
  }
  return false;
}
