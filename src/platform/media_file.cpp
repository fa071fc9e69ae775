#include "platform/media_file.h"

#include <QFileInfo>
#include <QStringList>

#include "platform/paths.h"

bool MediaFile::isImage() const {
  static const QStringList suffixes{"png", "jpg", "jpeg", "bmp", "gif"};
  return suffixes.contains(QFileInfo(fullPath).suffix().toLower());
}

QString MediaFile::missingText() const { return "파일 없음: " + fullPath; }

MediaFile findMedia(const std::string& contentPath, const std::string& name) {
  if (contentPath.empty() || name.empty()) return {};
  MediaFile file;
  file.fullPath = QString::fromStdString(paths::fullMediaPath(contentPath, name));
  const QFileInfo info(file.fullPath);
  file.exists = info.isFile();
  file.size = file.exists ? info.size() : 0;
  return file;
}
