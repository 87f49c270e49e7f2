#pragma once
// Getting written data onto the disk before the program says it is there.
#include <filesystem>
#include <string_view>

#include "platform/file_errors.h"

namespace platform {

// Flushes what was written through the descriptor to the disk (fsync).
FileError syncDescriptor(int fd);
// Starts writing `length` bytes from `offset` to the disk and returns at once:
// for a large file written a batch at a time, so that its last flush has
// little left to wait for. Nothing is reported; the flush reports.
void startWriteback(int fd, long long offset, long long length);

// Puts `temporary` in place of `target` (host paths in the same folder): the
// temporary file is flushed, renamed over the target, and the folder flushed
// so that the new name survives a crash. A failure before the rename leaves
// the target untouched.
FileError replaceFile(const std::filesystem::path& temporary, const std::filesystem::path& target);
// The same for two Windows paths; true when the file is in place.
bool putInPlace(std::string_view windowsTemporary, std::string_view windowsTarget);

}  // namespace platform
