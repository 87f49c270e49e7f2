#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <random>
#include <utility>

namespace platform {
namespace {

// 0, or the errno of the opening or the flush that failed.
int syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int err = 0;
  syncDescriptor(fd, &err);
  ::close(fd);
  return err;
}

}  // namespace

FileError syncDescriptor(int fd, int* systemError) {
  int err = 0;
  while (::fsync(fd) != 0 && (err = errno) == EINTR) err = 0;
  if (systemError != nullptr) *systemError = err;
  return fileErrorFromErrno(err);
}

int writeAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;  // it would never end
    data += n;
    length -= static_cast<std::size_t>(n);
  }
  return 0;
}

void startWriteback(int fd, long long offset, long long length) {
  ::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
}

namespace {

constexpr int kAttempts = 100;
// "." <pid> "-" <16 hex digits> ".tmp", with the most digits a pid can have
constexpr std::size_t kLongestSuffix = 1 + 10 + 1 + 16 + 4;
constexpr std::size_t kLongestStem = NAME_MAX - kLongestSuffix;
constexpr std::size_t kHash = 1 + 16;  // "~" <16 hex digits>

bool isDigits(std::string_view s, bool hex) {
  if (s.empty()) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (hex && c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string hex16(std::uint64_t value) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(value));
  return hex;
}

// What a temporary's name takes from its target's name: all of it, or, when
// the temporary's would pass NAME_MAX, its first bytes, cut between two
// characters, and a hash of the whole name (FNV-1a), so that the temporaries
// of two long names alike in their first bytes are still told apart.
std::string stemOf(std::string_view target) {
  if (target.size() <= kLongestStem) return std::string(target);
  std::uint64_t hash = 0xcbf29ce484222325;
  for (char c : target) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  std::size_t cut = kLongestStem - kHash;
  while (cut > 0 && (static_cast<unsigned char>(target[cut]) & 0xC0) == 0x80) --cut;
  return std::string(target.substr(0, cut)) + "~" + hex16(hash);
}

// Whether `name` is that of a temporary whose name takes `target` (a stem)
// from its target's.
bool isTemporaryOf(std::string_view name, std::string_view target) {
  constexpr std::string_view kEnd = ".tmp";
  if (name.size() <= target.size() + 1 + kEnd.size() || name.substr(0, target.size()) != target ||
      name[target.size()] != '.' || name.substr(name.size() - kEnd.size()) != kEnd)
    return false;
  const std::string_view middle = name.substr(target.size() + 1, name.size() - target.size() - 1 - kEnd.size());
  const std::size_t dash = middle.find('-');
  return dash != std::string_view::npos && isDigits(middle.substr(0, dash), false) &&
         isDigits(middle.substr(dash + 1), true);
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::string randomSuffix() {
  static std::mt19937_64 generator = [] {
    std::random_device device;
    return std::mt19937_64((static_cast<std::uint64_t>(device()) << 32) ^ device() ^
                           static_cast<std::uint64_t>(::getpid()));
  }();
  return "." + std::to_string(::getpid()) + "-" + hex16(generator()) + ".tmp";
}

}  // namespace

void removeStaleTemporaries(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  const std::string stem = stemOf(target.filename().string());
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const int folderFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTemporaryOf(entry->d_name, stem)) continue;
    struct stat named {};
    // only a regular file can be a run's temporary: a FIFO, a device or a
    // link under such a name is not opened at all
    if (::fstatat(folderFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) continue;
    const int fd = ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    // a lock nobody holds: the run that wrote it is gone. The name must still
    // be this file's (not one removed and made again since it was opened).
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        ::fstatat(folderFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(held, named))
      ::unlinkat(folderFd, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

TemporaryFile::TemporaryFile(std::filesystem::path target) : target_(std::move(target)) {
  removeStaleTemporaries(target_);
  const std::string stem = stemOf(target_.filename().string());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    path_ = target_.parent_path() / (stem + randomSuffix());
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      fail(errno);
      break;
    }
    // Another run's sweep may have taken the file between its creation and
    // the lock: then the name is gone, and a new one is made.
    struct stat held {};
    struct stat named {};
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    if (::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::stat(path_.c_str(), &named) == 0 && sameFile(held, named)) {
      descriptor_ = fd;
      return;
    }
    ::close(fd);
  }
  if (error_ == FileError::None) fail(EEXIST);
  path_.clear();
}

TemporaryFile::~TemporaryFile() {
  if (descriptor_ < 0) return;
  // removed while still locked: no sweep can take a newer file of that name
  if (!placed_) ::unlink(path_.c_str());
  ::close(descriptor_);
}

void TemporaryFile::fail(int err) {
  errno_ = err;
  error_ = fileErrorFromErrno(err);
  if (error_ == FileError::None) error_ = FileError::DeviceIo;
}

FileError TemporaryFile::replaceTarget() {
  if (descriptor_ < 0) return error_ == FileError::None ? FileError::NotOpen : error_;
  if (placed_) return error_;
  int err = 0;
  if (syncDescriptor(descriptor_, &err) != FileError::None) {
    fail(err);
    return error_;
  }
  if (std::rename(path_.c_str(), target_.c_str()) != 0) {
    fail(errno);
    return error_;
  }
  // in place once renamed, whether or not the folder's flush succeeds
  placed_ = true;
  std::filesystem::path folder = target_.parent_path();
  if (folder.empty()) folder = ".";
  // until the folder is flushed a crash may bring back the old file
  if (const int e = syncFolder(folder); e != 0) fail(e);
  return error_;
}

int removeFileDurably(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
  if (S_ISDIR(st.st_mode)) return 0;
  if (::unlink(path.c_str()) != 0) return errno == ENOENT ? 0 : errno;
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  return syncFolder(folder);
}

ExclusiveLock::ExclusiveLock(const std::filesystem::path& file) {
  // some systems lock only a file open for writing; a read-only disk takes
  // the lock on one open for reading
  int fd = ::open(file.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  int result = 0;
  while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result == 0) {
    descriptor_ = fd;
    return;
  }
  busy_ = errno == EWOULDBLOCK;
  ::close(fd);
}

ExclusiveLock::~ExclusiveLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace platform
