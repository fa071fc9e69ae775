#pragma once

#include <string>

#include "contents/contents.h"
#include "main_state.h"
#include "tools/document_values.h"

namespace tools {

// The state of the screen that shows `spot` of `document`, the content file at `path`.
StatePtr stateOf(const Spot& spot, const std::string& path, const contents::ContentsPtr& document);

}  // namespace tools
