#pragma once

#include <optional>
#include <string>

// What a list's rows are on the clipboard: the rows' JSON under the editor's own type, and the
// same rows as plain text for every other program (for a list of texts, one text a line).
struct ClipboardText {
  // The editor's own type; on a paste, nullopt when the clipboard has none.
  std::optional<std::string> rows;
  std::string text;
};

// The clipboard type of the rows' JSON.
inline constexpr char kRowsMimeType[] = "application/x-contents-editor-rows";
