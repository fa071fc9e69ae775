#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <string>
#include <string_view>

class QFileInfo;

// What a media name of the document refers to on disk, found without reading it: a stat, and for
// a file that is there, a look at the links on its way.
struct MediaFile {
  QString fullPath;  // "" when nothing is named
  bool exists = false;
  // It exists, but its real path (links followed) lies outside the content file's folder: the
  // device's copy would not have it, and the bundle never follows it.
  bool outside = false;
  QString realPath;  // of a file that exists, links followed
  qint64 size = 0;

  // Nothing there (or a name that cannot be looked for, such as one with a control character).
  bool missing() const { return !fullPath.isEmpty() && !exists; }
  // Missing or outside: what the red mark shows.
  bool unusable() const { return missing() || outside; }
  // "파일 없음: " + the full path looked for.
  QString missingText() const;
  // Why an outside file is not used, with its real path.
  QString outsideText() const;
  // missingText() or outsideText() of an unusable file; "" for a usable one.
  QString faultText() const;
};

// True when `name` holds a control character (C0, DEL or C1): no file name holds a NUL, and a
// FAT or exFAT stick holds none of them.
bool hasControlCharacter(std::string_view name);

// Looks up the media names of one content file: its folder's real path is found once, and the
// real path of each folder that holds a file once.
class MediaFinder {
 public:
  explicit MediaFinder(const std::string& contentPath);
  // The file that `name` (relative, "/" separators) names beside the content file; nothing when
  // either is empty. This is where the device looks for it.
  MediaFile find(const std::string& name);

 private:
  QString realPathOf(const QFileInfo& info);

  std::string contentPath_;
  QString realFolder_;  // found when first needed
  bool realFolderFound_ = false;
  QHash<QString, QString> realFolders_;
};

// MediaFinder(contentPath).find(name), for a single name.
MediaFile findMedia(const std::string& contentPath, const std::string& name);
