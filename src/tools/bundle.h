#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "contents/contents.h"

// The bundle for the device ("내보내기"): the content file and exactly the media that it names,
// in a folder of their own, ready to be copied to the device.
namespace tools {

struct BundleReport {
  // Why nothing or not all was written; "" when the content file is in the folder.
  std::string error;
  // The media files copied into the folder, each once, by their path there ("img/./a.png" and
  // "img/a.png" are one file).
  std::vector<std::string> copied;
  // "img/a.png: 파일이 없습니다": the media names that were not copied, and why. Names are shown
  // as utf8::shown shows them.
  std::vector<std::string> notCopied;
  // Media files in the content file's folder (and below) that nothing in the document names,
  // relative to it, shown as utf8::shown shows them.
  std::vector<std::string> unnamed;
  // "movie/a.mp4: 빈 파일입니다": media files that were copied although the device cannot show
  // them (what the problems list says of them), shown as utf8::shown shows them.
  std::vector<std::string> unreadable;
};

// How far a bundle has come: `done` of `total` media files copied, or read back and compared
// once the last one is written (`checking`).
struct BundleProgress {
  std::size_t done = 0;
  std::size_t total = 0;
  bool checking = false;
};

// Every media name of `document`, each once, in the order of the document.
std::vector<std::string> namedMedia(const contents::Contents& document);

// Writes `document`, the content file at `contentPath`, and the media files it names, with their
// relative paths, into `folder`, which must be empty (it is made when missing; the temporary
// files of an interrupted write are removed) and must not lie in the content file's folder.
// Nothing is written when the folder cannot be written, or when names that differ only in letter
// case name different files (a FAT or exFAT stick would keep one of them). Names that point
// outside the content file's folder, also through links, or that such a stick cannot hold are
// reported, never copied. After the last copy each one is read back from the disk and compared
// with its source, and looked into as the problems list looks (media::inspect): files that the
// device cannot show are copied and reported. The content file comes last, under its own name, and
// only when every media file that exists was copied: a bundle cut short has no content file that
// names a missing one. `progress` hears of each copied and each checked file and may stop the
// bundle by answering false.
BundleReport bundle(const contents::Contents& document, const std::string& contentPath,
                    const std::string& folder,
                    const std::function<bool(const BundleProgress&)>& progress = {});

}  // namespace tools
