#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <limits>
#include <vector>

#include "contents/utf8.h"

namespace files {

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;
constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();
constexpr std::string_view kTemporaryPrefix = "contents-editor-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryRandom = 6;

std::atomic<std::int64_t> freeSpace{-1};

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// "WHAT: PATH (REASON)": the path as it may be shown, the system's reason after it.
Result failure(const char* what, const QString& path, const QString& reason) {
  std::string text =
      std::string(what) + ": " + utf8::shown(QDir::toNativeSeparators(path).toStdString());
  if (!reason.isEmpty()) text += " (" + reason.toStdString() + ")";
  return {std::move(text)};
}

Result readFailure(const QString& path, int error) {
  return failure("파일을 읽을 수 없습니다", path, qt_error_string(error));
}

Result writeFailure(const QString& path, int error) {
  const bool full = error == ENOSPC || error == EDQUOT;
  return failure(full ? "저장 공간이 가득 차서 파일을 쓸 수 없습니다" : "파일을 쓸 수 없습니다",
                 path, qt_error_string(error));
}

Result folderFailure(const QString& path, int error) {
  return failure("폴더를 만들 수 없습니다", path, qt_error_string(error));
}

QString kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "폴더";
  if (S_ISFIFO(mode)) return "FIFO";
  if (S_ISSOCK(mode)) return "소켓";
  return "장치 파일";
}

// Why a file with this status is not read: not a regular file, or more than `limit` bytes.
Result refusal(const QString& path, const struct stat& info, std::int64_t limit) {
  if (!S_ISREG(info.st_mode))
    return failure("일반 파일이 아니라서 읽지 않습니다", path, kindOf(info.st_mode));
  if (info.st_size <= limit) return {};
  const auto megabytes = [](std::int64_t bytes) { return (bytes + (1 << 20) - 1) >> 20; };
  return failure("파일이 너무 커서 읽지 않습니다", path,
                 QString("%1 MB, 최대 %2 MB").arg(megabytes(info.st_size)).arg(limit >> 20));
}

// Closes its file descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes it now: the error number of a failed close (a file system may report a failed write
  // only here), or 0.
  int close() {
    const int closed = ::close(fd_);
    fd_ = -1;
    return closed == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Opens the regular file at `path` for reading. It is looked at first, since opening a device
// may do something of its own, and opened without waiting, so a FIFO swapped in after the look
// opens at once and is refused then.
Result openRegular(const QString& path, Descriptor& file, struct stat& info, std::int64_t limit) {
  if (::stat(encoded(path), &info) != 0) return readFailure(path, errno);
  if (auto refused = refusal(path, info, limit); !refused.ok()) return refused;
  file.reset(::open(encoded(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return readFailure(path, errno);
  if (::fstat(file.get(), &info) != 0) return readFailure(path, errno);
  return refusal(path, info, limit);
}

// Reads up to `size` bytes, fewer only at the end of the file; -1 and errno on failure.
ssize_t readFull(int fd, char* data, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t got = ::read(fd, data + filled, size - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(filled);
}

// Writes all `size` bytes: the error number when that fails, or 0.
int writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const std::int64_t free = freeSpace.load();
    if (free == 0) return ENOSPC;
    const std::size_t length = free > 0 ? std::min(size, static_cast<std::size_t>(free)) : size;
    const ssize_t written = ::write(fd, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (free > 0) freeSpace -= written;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

// Makes the names written into `folder` durable: the error number, or 0. Some file systems
// cannot sync a folder at all (EINVAL); nothing more can be done there.
int syncFolder(const QString& folder) {
  const Descriptor handle(::open(encoded(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.get() < 0) return errno;
  if (::fsync(handle.get()) != 0 && errno != EINVAL) return errno;
  return 0;
}

// A new file in `folder`, with a name that isTemporaryName knows, open for writing; its path goes
// to `path`. -1 and errno when none can be made. The random part keeps writers apart.
int createTemporary(const QString& folder, mode_t mode, QByteArray& path) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    QByteArray name(kTemporaryPrefix.data(), kTemporaryPrefix.size());
    for (std::size_t i = 0; i < kTemporaryRandom; ++i)
      name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    name.append(kTemporarySuffix.data(), kTemporarySuffix.size());
    path = encoded(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The one writer of every file: `fill` writes into a temporary file beside `path`, which is synced
// and only then renamed over `path`; then the folder is synced. Every step is checked, and on
// any failure the temporary file goes and the target stays as it was.
Result writeThrough(const QString& path, const std::function<Result(int fd)>& fill) {
  // A link stays a link: the file that it leads to is replaced, also where it does not exist yet.
  QString real = path;
  for (int depth = 0; depth < 40 && QFileInfo(real).isSymLink(); ++depth)
    real = QFileInfo(real).symLinkTarget();
  const QByteArray target = encoded(real);
  const QString folder = QFileInfo(real).absolutePath();
  struct stat old {};
  const bool replaces = ::stat(target, &old) == 0;
  if (replaces && !S_ISREG(old.st_mode))
    return failure("일반 파일이 아니라서 덮어쓰지 않습니다", path, kindOf(old.st_mode));
  QByteArray temporary;
  // What replaces a file is private until it has the old one's mode.
  Descriptor file(createTemporary(folder, replaces ? 0600 : 0666, temporary));
  if (file.get() < 0) return writeFailure(path, errno);
  if (replaces) {
    // The old owner where this process may give it (root saving a user's file must not make it
    // root's); then the mode, which a change of owner may have cut.
    [[maybe_unused]] const int owned = ::fchown(file.get(), old.st_uid, old.st_gid);
    [[maybe_unused]] const int moded = ::fchmod(file.get(), old.st_mode & 07777);
  }
  Result result = fill(file.get());
  if (result.ok() && ::fsync(file.get()) != 0) result = writeFailure(path, errno);
  if (const int closed = file.close(); result.ok() && closed != 0)
    result = writeFailure(path, closed);
  if (result.ok() && ::rename(temporary.constData(), target.constData()) != 0)
    result = writeFailure(path, errno);
  if (!result.ok()) {
    ::unlink(temporary.constData());
    return result;
  }
  if (const int synced = syncFolder(folder); synced != 0) return writeFailure(path, synced);
  return {};
}

// Compares the file at `path`, read from the disk, with `size` bytes that `next` hands out a
// piece of the asked length at a time.
Result compareOnDisk(
    const QString& path, std::int64_t size,
    const std::function<Result(std::size_t length, std::string_view& piece)>& next) {
  Descriptor file;
  struct stat info {};
  if (auto opened = openRegular(path, file, info, kNoLimit); !opened.ok()) return opened;
  const auto differs = [&](const QString& why) {
    return failure("디스크에 쓰인 파일이 원본과 다릅니다", path, why);
  };
  if (info.st_size != size)
    return differs(QString("%1바이트, 원본 %2바이트").arg(info.st_size).arg(size));
  // The file was synced, so its pages are clean and can be dropped: what is read next comes from
  // the disk, not from what the cache kept of the write.
  ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_DONTNEED);
  std::vector<char> buffer(kChunk);
  for (std::int64_t done = 0; done < size;) {
    const auto length = static_cast<std::size_t>(std::min<std::int64_t>(kChunk, size - done));
    const ssize_t got = readFull(file.get(), buffer.data(), length);
    if (got < 0) return readFailure(path, errno);
    std::string_view piece;
    if (auto expected = next(length, piece); !expected.ok()) return expected;
    const std::string_view read(buffer.data(), static_cast<std::size_t>(got));
    if (read != piece) {
      const auto at = std::mismatch(read.begin(), read.end(), piece.begin(), piece.end()).first;
      return differs(QString("%1바이트째부터").arg(done + (at - read.begin())));
    }
    done += static_cast<std::int64_t>(length);
  }
  return {};
}

// Reads the whole regular file at `path`, up to kMaxTextSize bytes.
Result readBytes(const QString& path, std::string& bytes) {
  Descriptor file;
  struct stat info {};
  if (auto opened = openRegular(path, file, info, kMaxTextSize); !opened.ok()) return opened;
  // The size is only a first guess: files under /proc tell 0, others grow while read. One byte
  // more lets the read that finds the end need no second allocation; one byte past the limit
  // shows a file that grew too large.
  constexpr auto kCap = static_cast<std::size_t>(kMaxTextSize) + 1;
  std::string read(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == read.size()) {
      if (filled >= kCap) {
        info.st_size = static_cast<off_t>(filled);
        return refusal(path, info, kMaxTextSize);
      }
      read.resize(std::min(read.size() * 2, kCap));
    }
    const ssize_t got = ::read(file.get(), read.data() + filled, read.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return readFailure(path, errno);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  read.resize(filled);
  bytes = std::move(read);
  return {};
}

}  // namespace

Result checkReadable(const std::string& path) {
  const QString name = QString::fromStdString(path);
  struct stat info {};
  if (::stat(encoded(name), &info) != 0) return readFailure(name, errno);
  return refusal(name, info, kMaxTextSize);
}

Result readText(const std::string& path, std::string& text) {
  const QString name = QString::fromStdString(path);
  std::string bytes;
  if (auto read = readBytes(name, bytes); !read.ok()) return read;
  if (!utf8::valid(bytes)) return failure("UTF-8 텍스트가 아닙니다", name, {});
  text = std::move(bytes);
  return {};
}

Result writeText(const std::string& path, const std::string& text) {
  const QString name = QString::fromStdString(path);
  return writeThrough(name, [&](int fd) {
    const int error = writeAll(fd, text.data(), text.size());
    return error == 0 ? Result{} : writeFailure(name, error);
  });
}

Result copyFile(const std::string& from, const std::string& to) {
  const QString source = QString::fromStdString(from);
  const QString target = QString::fromStdString(to);
  Descriptor in;
  struct stat info {};
  if (auto opened = openRegular(source, in, info, kNoLimit); !opened.ok()) return opened;
  return writeThrough(target, [&](int out) {
    std::vector<char> buffer(kChunk);
    for (off_t done = 0;;) {
      const ssize_t got = readFull(in.get(), buffer.data(), buffer.size());
      if (got < 0) return readFailure(source, errno);
      if (got == 0) return Result{};
      if (const int error = writeAll(out, buffer.data(), static_cast<std::size_t>(got)); error != 0)
        return writeFailure(target, error);
      // The disk starts on each piece while the next one is copied, so that the sync before the
      // rename has little left to wait for. Only a hint: the sync checks.
      ::sync_file_range(out, done, got, SYNC_FILE_RANGE_WRITE);
      done += got;
    }
  });
}

Result sameOnDisk(const std::string& path, const std::string& original) {
  const QString source = QString::fromStdString(original);
  Descriptor in;
  struct stat info {};
  if (auto opened = openRegular(source, in, info, kNoLimit); !opened.ok()) return opened;
  std::vector<char> buffer(kChunk);
  return compareOnDisk(QString::fromStdString(path), info.st_size,
                       [&](std::size_t length, std::string_view& piece) {
                         const ssize_t got = readFull(in.get(), buffer.data(), length);
                         if (got < 0) return readFailure(source, errno);
                         piece = std::string_view(buffer.data(), static_cast<std::size_t>(got));
                         return Result{};
                       });
}

Result holdsOnDisk(const std::string& path, std::string_view bytes) {
  std::size_t done = 0;
  return compareOnDisk(QString::fromStdString(path), static_cast<std::int64_t>(bytes.size()),
                       [&](std::size_t length, std::string_view& piece) {
                         piece = bytes.substr(done, length);
                         done += length;
                         return Result{};
                       });
}

Result makeFolders(const std::string& path) {
  const QString folder = QDir::cleanPath(QDir(QString::fromStdString(path)).absolutePath());
  struct stat info {};
  if (::stat(encoded(folder), &info) == 0)
    return S_ISDIR(info.st_mode) ? Result{} : folderFailure(folder, ENOTDIR);
  const QString parent = QFileInfo(folder).path();
  if (parent == folder) return folderFailure(folder, errno);
  if (auto made = makeFolders(parent.toStdString()); !made.ok()) return made;
  if (::mkdir(encoded(folder), 0777) != 0 && errno != EEXIST) return folderFailure(folder, errno);
  if (const int synced = syncFolder(parent); synced != 0) return folderFailure(folder, synced);
  return {};
}

Result checkWritable(const std::string& folder) {
  const QString name = QString::fromStdString(folder);
  QByteArray probe;
  const Descriptor file(createTemporary(name, 0600, probe));
  if (file.get() < 0) return failure("폴더에 쓸 수 없습니다", name, qt_error_string(errno));
  ::unlink(probe.constData());
  return {};
}

bool isTemporaryName(std::string_view fileName) {
  if (fileName.size() != kTemporaryPrefix.size() + kTemporaryRandom + kTemporarySuffix.size() ||
      !fileName.starts_with(kTemporaryPrefix) || !fileName.ends_with(kTemporarySuffix))
    return false;
  const std::string_view random = fileName.substr(kTemporaryPrefix.size(), kTemporaryRandom);
  return std::all_of(random.begin(), random.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

namespace {
std::size_t hashOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }
}  // namespace

Stamp stampOf(const std::string& path, std::string_view bytes) {
  const QFileInfo info(QString::fromStdString(path));
  return {.known = true,
          .size = info.size(),
          .modified = info.lastModified().toMSecsSinceEpoch(),
          .hash = hashOf(bytes)};
}

Stamp stampNow(const std::string& path) {
  std::string bytes;
  if (!readBytes(QString::fromStdString(path), bytes).ok()) return {};
  return stampOf(path, bytes);
}

bool changedSince(const std::string& path, const Stamp& stamp) {
  if (!stamp.known) return false;
  const QFileInfo info(QString::fromStdString(path));
  if (!info.exists()) return false;
  if (!info.isFile() || info.size() != stamp.size) return true;
  if (info.lastModified().toMSecsSinceEpoch() == stamp.modified) return false;
  std::string bytes;
  // Unreadable now: whatever it holds, writing over it would go unasked.
  if (!readBytes(info.filePath(), bytes).ok()) return true;
  return hashOf(bytes) != stamp.hash;
}

void testing::setFreeSpace(std::int64_t bytes) { freeSpace = bytes; }

}  // namespace files
