#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contents/contents.h"
#include "tools/document_values.h"

// The problems list: what the device would trip over in a document.
namespace tools {

struct Problem {
  Spot spot;
  std::string description;  // plain Korean: "필수 항목이 비어 있습니다"
};

// Every problem of `document`, in the order of forEachValue: media files missing beside the
// content file `contentPath` (not looked for while it is "") or leading outside its folder through
// a link, media files there that the device cannot show (empty, another kind than their
// extension says, not decoding: media::inspect, whose cache makes a second look cheap), media
// names that mediaNameFault refuses, media names that clash in letter case, media of the wrong
// kind for their field, required texts left blank and stay times out of range.
std::vector<Problem> findProblems(const contents::Contents& document,
                                  const std::string& contentPath);

// Why a media name cannot be used as it stands, whatever is on disk: it points outside the
// content file's folder, uses "\", holds a control character, or a FAT or exFAT stick cannot hold
// it. "" when it can be used.
std::string mediaNameFault(std::string_view name);

// The groups of `names` that a FAT or exFAT stick takes for one name (they differ only in letter
// case) while they name different existing files beside the content file `contentPath`, each in
// the order of `names`. None while `contentPath` is "".
std::vector<std::vector<std::string>> caseClashes(const std::vector<std::string>& names,
                                                  const std::string& contentPath);

}  // namespace tools
