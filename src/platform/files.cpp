#include "platform/files.h"

#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <functional>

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

bool isUtf8(const QByteArray& bytes) {
  // Stateless, so that a sequence cut off at the end counts as an error, not as pending input.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  [[maybe_unused]] const QString decoded = decoder.decode(bytes);
  return !decoder.hasError();
}

}  // namespace

Result readText(const std::string& path, std::string& text) {
  const QString name = QString::fromStdString(path);
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return failure("read", name, file.errorString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return failure("read", name, file.errorString());
  if (!isUtf8(bytes)) return failure("read", name, QStringLiteral("not valid UTF-8 text"));
  text = bytes.toStdString();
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
