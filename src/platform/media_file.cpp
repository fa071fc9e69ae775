/*
 * Resolves a media name of the document to a file on disk and decides whether it can be used.
 * MediaFinder::find joins the name to the content file's folder, refuses names with control
 * characters and stats the file. Only for a file that exists does it follow links: the content
 * folder's canonical path is computed once, and each holding folder's canonical path is cached per
 * folder. A file whose real path lies outside the content folder's real path is marked outside,
 * and the text methods turn these flags into the messages shown.
 */
#include "platform/media_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "contents/utf8.h"
#include "platform/paths.h"

namespace {

QString shown(const QString& path) {
  return QString::fromStdString(utf8::shown(path.toStdString()));
}

// The slash is appended when missing, so that /a/bc does not count as lying within /a/b.
bool isWithin(const QString& path, const QString& folder) {
  return path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

}  // namespace

QString MediaFile::missingText() const { return "파일 없음: " + shown(fullPath); }

QString MediaFile::outsideText() const {
  // A name that climbs out with ".." leads outside without any link.
  const bool linked = QDir::cleanPath(fullPath) != realPath;
  // cleanPath resolves "." and ".." by text alone, so it differs from realPath when a link was
  // followed on the way.
  return QString(linked ? "링크를 따라 컨텐츠 폴더 밖을 가리킵니다: "
                        : "컨텐츠 폴더 밖을 가리킵니다: ") +
         shown(realPath);
}

QString MediaFile::faultText() const {
  return missing() ? missingText() : outside ? outsideText() : QString();
}

bool hasControlCharacter(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7f) return true;
    // U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F.
    if (c == 0xc2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xa0 &&
        static_cast<unsigned char>(name[i + 1]) >= 0x80)
      return true;
  }
  return false;
}

MediaFinder::MediaFinder(const std::string& contentPath) : contentPath_(contentPath) {}

QString MediaFinder::realPathOf(const QFileInfo& info) {
  if (info.isSymLink()) return info.canonicalFilePath();
  // Most files share a few folders: each folder's links are followed once.
  const QString folder = info.absolutePath();
  auto found = realFolders_.constFind(folder);
  if (found == realFolders_.constEnd())
    found = realFolders_.insert(folder, QFileInfo(folder).canonicalFilePath());
  return *found + (found->endsWith('/') ? "" : "/") + info.fileName();
}

MediaFile MediaFinder::find(const std::string& name) {
  if (contentPath_.empty() || name.empty()) return {};
  MediaFile file;
  file.fullPath = QString::fromStdString(paths::fullMediaPath(contentPath_, name));
  // Such a name is reported as missing: fullPath is set and exists stays false.
  if (hasControlCharacter(name)) return file;
  const QFileInfo info(file.fullPath);
  file.exists = info.isFile();
  if (!file.exists) return file;
  file.size = info.size();
  if (!realFolderFound_) {
    realFolder_ = QFileInfo(QFileInfo(QString::fromStdString(contentPath_)).absolutePath())
                      .canonicalFilePath();
    realFolderFound_ = true;
  }
  file.realPath = realPathOf(info);
  // An empty realFolder_, where the folder's canonical path could not be found, marks every file
  // as outside.
  file.outside = realFolder_.isEmpty() || !isWithin(file.realPath, realFolder_);
  return file;
}

MediaFile findMedia(const std::string& contentPath, const std::string& name) {
  return MediaFinder(contentPath).find(name);
}
