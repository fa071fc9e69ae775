#include "platform/files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "contents/utf8.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {

namespace {

Result failure(const char* verb, const QString& path, const QString& reason) {
  return {QStringLiteral("Cannot %1 '%2': %3")
              .arg(QString::fromLatin1(verb), path, reason)
              .toStdString()};
}

}  // namespace

Result readText(const std::string& path, std::string& text) {
  const QString name = QString::fromStdString(path);
  QFile file(name);
  // Unbuffered: the bytes go straight into the string that the reader gets, with no copy between.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    return failure("read", name, file.errorString());
  }
  // The size is only a first guess: some files do not know theirs, others grow while read. One
  // byte more than the size lets the read that finds the end need no second allocation.
  std::string bytes(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const qint64 got = file.read(bytes.data() + filled, static_cast<qint64>(bytes.size() - filled));
    if (got < 0) return failure("read", name, file.errorString());
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  if (!utf8::valid(bytes)) return failure("read", name, QStringLiteral("not valid UTF-8 text"));
  text = std::move(bytes);
  return {};
}

namespace {

// The new file takes the owner and group of the one it replaces, where this process may give
// them (root saving a user's file must not make it root's). Anything else keeps ours.
void keepOwner(const QString& target, int handle) {
#ifdef Q_OS_UNIX
  struct stat old {};
  if (::stat(QFile::encodeName(target).constData(), &old) != 0) return;
  [[maybe_unused]] const int ignored = ::fchown(handle, old.st_uid, old.st_gid);
#else
  Q_UNUSED(target);
  Q_UNUSED(handle);
#endif
}

// Why the written text has not all reached the disk; "" when it has. QSaveFile::commit() does
// not report a failure of its own final flush or sync, so a full disk would pass unnoticed for a
// text smaller than the buffer.
QString notOnDisk(QSaveFile& file) {
  if (!file.flush()) return file.errorString();
#ifdef Q_OS_UNIX
  if (::fsync(file.handle()) != 0) return QString::fromLocal8Bit(std::strerror(errno));
#endif
  return {};
}

}  // namespace

Result writeText(const std::string& path, const std::string& text) {
  const QString name = QString::fromStdString(path);
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) return failure("write", name, file.errorString());
  keepOwner(name, file.handle());
  const auto size = static_cast<qint64>(text.size());
  QString reason;
  if (file.write(text.data(), size) != size) {
    reason = file.errorString();
  } else {
    reason = notOnDisk(file);
  }
  if (!reason.isEmpty()) {
    file.cancelWriting();
    return failure("write", name, reason);
  }
  if (!file.commit()) return failure("write", name, file.errorString());
  return {};
}

namespace {
std::size_t hashOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }
}  // namespace

Stamp stampOf(const std::string& path, std::string_view bytes) {
  const QFileInfo info(QString::fromStdString(path));
  return {.known = true,
          .size = info.size(),
          .modified = info.lastModified().toMSecsSinceEpoch(),
          .hash = hashOf(bytes)};
}

Stamp stampNow(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return stampOf(path, std::string_view(bytes.constData(), bytes.size()));
}

bool changedSince(const std::string& path, const Stamp& stamp) {
  if (!stamp.known) return false;
  const QFileInfo info(QString::fromStdString(path));
  if (!info.exists()) return false;
  if (info.size() != stamp.size) return true;
  if (info.lastModified().toMSecsSinceEpoch() == stamp.modified) return false;
  QFile file(info.filePath());
  // Unreadable now: whatever it holds, writing over it would go unasked.
  if (!file.open(QIODevice::ReadOnly)) return true;
  const QByteArray bytes = file.readAll();
  return hashOf(std::string_view(bytes.constData(), bytes.size())) != stamp.hash;
}

}  // namespace files
