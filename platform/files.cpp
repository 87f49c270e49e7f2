/*
 * Makes file changes durable by pairing writes and renames with fsync. A replacement runs in a
 * fixed order: flush the temporary file, rename it, flush the folder.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/paths.h"

namespace platform {
namespace {

FileError syncPath(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return fileErrorFromErrno(errno);
  const FileError e = syncDescriptor(fd);
  ::close(fd);
  return e;
}

}  // namespace

FileError syncDescriptor(int fd) {
  // A signal can interrupt fsync, which is then simply repeated.
  while (::fsync(fd) != 0)
    if (errno != EINTR) return fileErrorFromErrno(errno);
  return FileError::None;
}

void startWriteback(int fd, long long offset, long long length) {
  ::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
}

FileError replaceFile(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  // Renaming first could leave the target's name on a file whose contents never reached the disk.
  if (const FileError e = syncPath(temporary, O_RDONLY); e != FileError::None) return e;
  if (std::rename(temporary.c_str(), target.c_str()) != 0) return fileErrorFromErrno(errno);
  std::filesystem::path folder = target.parent_path();
  // A bare file name has no parent part; its folder is the current one. An error from this last
  // flush is returned with the new file already in place.
  if (folder.empty()) folder = ".";
  // the new file is in place, but until the folder is flushed a crash may bring back the old one
  return syncPath(folder, O_RDONLY | O_DIRECTORY);
}

bool putInPlace(std::string_view windowsTemporary, std::string_view windowsTarget) {
  return replaceFile(hostPath(windowsTemporary), hostPath(windowsTarget)) == FileError::None;
}

}  // namespace platform
