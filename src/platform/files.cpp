#include "platform/files.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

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

Result writeText(const std::string& path, const std::string& text) {
  const QString name = QString::fromStdString(path);
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) return failure("write", name, file.errorString());
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return failure("write", name, reason);
  }
  if (!file.commit()) return failure("write", name, file.errorString());
  return {};
}

}  // namespace files
