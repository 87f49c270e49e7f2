#pragma once
// Getting written data onto the disk before the program says it is there,
// and writing a whole file so that no other run and no failure can leave a
// mixture in its place.
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/file_errors.h"

namespace platform {

// Flushes what was written through the descriptor to the disk (fsync); the
// errno of a failure goes to `systemError` when given (0 on success).
FileError syncDescriptor(int fd, int* systemError = nullptr);
// Starts writing `length` bytes from `offset` to the disk and returns at once:
// for a large file written a batch at a time, so that its last flush has
// little left to wait for. Nothing is reported; the flush reports.
void startWriteback(int fd, long long offset, long long length);
// Writes `length` bytes however many calls it takes (a short write, as under
// a file-size limit or on a disk filling up, goes on with the rest): 0, or
// the errno of the write that failed (EIO for one that took nothing and gave
// no reason).
int writeAll(int fd, const char* data, std::size_t length);

// A file of this run's own beside a target, for writing the target whole.
// Several programs may write one output at once on a shared installation:
// each writes its own file, created exclusively under a name no other run
// has (<target name>.<pid>-<random>.tmp), and the rename puts one whole file
// in place. The file is locked (flock) while it lives, so that a later run of
// the same target can tell the temporaries of a killed run, which nobody
// holds, and removes them before making its own. A target's name so long
// that its temporary's would pass NAME_MAX gives only its first bytes and a
// hash of the whole name to the temporary's.
class TemporaryFile {
 public:
  // Creates the file beside `target` (a host path). On failure creato() is
  // false and error()/systemError() say why.
  explicit TemporaryFile(std::filesystem::path target);
  // Removes the file unless it was put in place.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool creato() const { return descriptor_ >= 0; }
  // Open for reading and writing while the file lives; the lock is on it, so
  // a writer that wants a descriptor of its own takes a dup().
  int descriptor() const { return descriptor_; }
  const std::filesystem::path& path() const { return path_; }
  const std::filesystem::path& target() const { return target_; }

  // Flushes the file, renames it over the target and flushes the folder. On
  // a failure before the rename the target stays as it was and the file is
  // still removed at the end; a failure of the folder's flush comes after
  // the rename, with the new file in place (placed()).
  FileError replaceTarget();
  // Whether the file took the target's place, though the folder's flush may
  // then have failed: until it succeeds, the system has not confirmed that
  // the new name reached the disk.
  bool placed() const { return placed_; }

  // The failure of the creation or of replaceTarget, and its errno (0 when
  // it had none).
  FileError error() const { return error_; }
  int systemError() const { return errno_; }

 private:
  void fail(int err);

  std::filesystem::path target_, path_;
  int descriptor_ = -1;
  bool placed_ = false;
  FileError error_ = FileError::None;
  int errno_ = 0;
};

// Removes the temporaries of `target` (host path) that no running program
// holds: what runs that were killed left behind. TemporaryFile does it before
// it creates its own. Only regular files are looked into: nothing else that
// has a temporary's name is opened (a FIFO opened would release a writer
// blocked on it).
void removeStaleTemporaries(const std::filesystem::path& target);

// Removes the file at `path` (a host path) and flushes its folder, so that no
// crash brings it back: 0 when no file is left there (none was there, or a
// folder is in its place, which stays), else the errno of the failure.
int removeFileDurably(const std::filesystem::path& path);

// An advisory lock (flock) on an existing file, taken without waiting and
// held while the object lives: for work that two runs must not do at once
// on a shared installation. The system drops it when the run ends, killed
// too.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::filesystem::path& file);
  ~ExclusiveLock();
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

  // Another run holds it.
  bool busy() const { return busy_; }
  // This run holds it; neither this nor busy() when the file could not be
  // opened or its system takes no locks.
  bool held() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
  bool busy_ = false;
};

}  // namespace platform
