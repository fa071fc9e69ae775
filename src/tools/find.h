#pragma once

#include <QString>
#include <functional>

#include "contents/contents.h"
#include "tools/document_values.h"

// Find: every occurrence of a text in the texts of a document.
namespace tools {

struct Match {
  Spot spot;
  int start = 0;  // in the value's text, in UTF-16 units, as a text field counts
  int length = 0;
};

// Calls `found` for every occurrence of `query` in the texts of `document` (names, POIs, titles,
// descriptions, TTS, package names, file names), without regard to case, in the order of the
// document. A false answer stops the search. False when stopped; an empty query finds nothing.
bool findText(const contents::Contents& document, const QString& query,
              const std::function<bool(const Match&)>& found);

}  // namespace tools
