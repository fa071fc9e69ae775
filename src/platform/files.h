#pragma once

#include <optional>
#include <string>

namespace files {

// Outcome of a file operation: an error text (for the error dialog) or nothing.
struct Result {
  std::string error;
  bool ok() const { return error.empty(); }
};

// Reads a whole file as UTF-8 text. On failure (missing, unreadable, not UTF-8) `error` tells why
// and `text` stays as it was. A leading byte order mark is kept.
Result readText(const std::string& path, std::string& text);

// Writes the whole text atomically: a temporary file beside the target, renamed over it only
// when completely written. The target is either the old file or the new one, never half.
Result writeText(const std::string& path, const std::string& text);

}  // namespace files
