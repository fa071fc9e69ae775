#pragma once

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
  // The media names that were copied, each once, as the document names them.
  std::vector<std::string> copied;
  // "img/a.png: 파일이 없습니다": the media names that were not copied, and why.
  std::vector<std::string> notCopied;
  // Media files in the content file's folder (and below) that nothing in the document names,
  // relative to it.
  std::vector<std::string> unnamed;
};

// Every media name of `document`, each once, in the order of the document.
std::vector<std::string> namedMedia(const contents::Contents& document);

// Writes `document`, the content file at `contentPath`, and the media files it names, with their
// relative paths, into `folder`, which must be empty (it is made when missing) and must not lie
// in the content file's folder. Each copy is checked against its source, byte for byte. The
// content file comes last, under its own name, and only when every media file that exists was
// copied: a bundle cut short has no content file that names a missing one. Names that point
// outside the folder are reported, never followed. `progress` hears of each copied file and may
// stop the bundle by answering false.
BundleReport bundle(const contents::Contents& document, const std::string& contentPath,
                    const std::string& folder,
                    const std::function<bool(const std::string& name)>& progress = {});

}  // namespace tools
