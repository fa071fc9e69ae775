#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every file that the program reads or writes goes through here. Reading refuses what is not a
// regular file or is too large before it reads a byte; writing goes through one writer that
// checks every step and syncs before it renames.
namespace files {

// Outcome of a file operation: an error text (for the error dialog) or nothing.
struct Result {
  std::string error;
  bool ok() const { return error.empty(); }
};

// The largest file that is read as text: far above any real content file (the benchmarks' largest
// documents have 50 MB), far below what would flood the memory.
inline constexpr std::int64_t kMaxTextSize = std::int64_t{256} << 20;

// Why `path` cannot be read as text: it is missing, not a regular file (a folder, a FIFO, a
// device) or larger than kMaxTextSize. Looks at it without opening it, so it never waits.
Result checkReadable(const std::string& path);

// Reads a whole file as UTF-8 text. On failure (what checkReadable refuses, also when the file was
// swapped for another kind meanwhile; unreadable; not UTF-8) `error` tells why and `text` stays as
// it was. A leading byte order mark is kept.
Result readText(const std::string& path, std::string& text);

// Writes the whole text atomically: a temporary file beside the target, written, flushed and
// synced, each step checked, then renamed over the target, and the folder synced. The target is
// either the old file or the new one, never half; the new one keeps the old one's owner, group
// and mode.
Result writeText(const std::string& path, const std::string& text);

// Copies the regular file `from` to `to` the way writeText writes.
Result copyFile(const std::string& from, const std::string& to);

// Compares what the disk holds at `path`, a synced file, with the file `original`, size and
// bytes. The cached pages of `path` are dropped first, so the bytes come from the disk itself
// where the system allows it.
Result sameOnDisk(const std::string& path, const std::string& original);

// As sameOnDisk, against `bytes`.
Result holdsOnDisk(const std::string& path, std::string_view bytes);

// Makes the folder `path` and the missing ones above it, each synced into its parent.
Result makeFolders(const std::string& path);

// Why nothing can be written into the folder `path`: tries a temporary file there.
Result checkWritable(const std::string& folder);

// True for the name of the writer's temporary files ("contents-editor-a1B2c3.tmp"), which a write
// that was cut short leaves behind. The name is valid on FAT and exFAT.
bool isTemporaryName(std::string_view fileName);

// What a file held when this program last read or wrote it, to notice another program's change.
struct Stamp {
  bool known = false;  // false: nothing was read or written, so nothing can have changed
  std::int64_t size = 0;
  std::int64_t modified = 0;  // milliseconds since the epoch
  std::size_t hash = 0;       // of the bytes
};

// The stamp of `bytes`, just read from or written to `path`.
Stamp stampOf(const std::string& path, std::string_view bytes);

// The stamp of what the file at `path` holds now; not known when readText would refuse it.
Stamp stampNow(const std::string& path);

// True when the file at `path` exists and holds other bytes than `stamp` says. A file that is
// gone has not changed in this sense: saving simply writes it again. Reads the file only when
// its size or time differ, so that a mere touch is no change; something that is no longer a
// regular file, or too large, has changed without being read.
bool changedSince(const std::string& path, const Stamp& stamp);

namespace testing {
// From now on the writer finds only `bytes` free on every disk and fails as on a full disk when
// they are used up; a negative number lifts the limit.
void setFreeSpace(std::int64_t bytes);
}  // namespace testing

}  // namespace files
