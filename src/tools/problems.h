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
// content file `contentPath` (not looked for while it is ""), media names that point outside its
// folder or use "\", media of the wrong kind for their field, required texts left empty and stay
// times of 0 or less.
std::vector<Problem> findProblems(const contents::Contents& document,
                                  const std::string& contentPath);

// Why a media name cannot be used as it stands, whatever is on disk; "" when it can.
std::string mediaNameFault(std::string_view name);

}  // namespace tools
