#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// What a file held when this program last read or wrote it, to notice another program's change.
struct Stamp {
  bool known = false;  // false: nothing was read or written, so nothing can have changed
  std::int64_t size = 0;
  std::int64_t modified = 0;  // milliseconds since the epoch
  std::size_t hash = 0;       // of the bytes
};

// The stamp of `bytes`, just read from or written to `path`.
Stamp stampOf(const std::string& path, std::string_view bytes);

// The stamp of what the file at `path` holds now; not known when it cannot be read.
Stamp stampNow(const std::string& path);

// True when the file at `path` exists and holds other bytes than `stamp` says. A file that is
// gone has not changed in this sense: saving simply writes it again. Reads the file only when
// its size or time differ, so that a mere touch is no change.
bool changedSince(const std::string& path, const Stamp& stamp);

}  // namespace files
