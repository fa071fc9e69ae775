#pragma once

#include <QString>
#include <QtGlobal>
#include <string>

// What a media name of the document refers to on disk, found with one stat and no reading.
struct MediaFile {
  QString fullPath;  // "" when nothing is named
  bool exists = false;
  qint64 size = 0;

  bool missing() const { return !fullPath.isEmpty() && !exists; }
  bool isImage() const;
  // "파일 없음: " + the full path looked for.
  QString missingText() const;
};

// The file that `name` (relative, "/" separators) names beside the content file `contentPath`;
// nothing when either is empty. This is where the device looks for it.
MediaFile findMedia(const std::string& contentPath, const std::string& name);
