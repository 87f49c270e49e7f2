/*
 * Folds the many errno values into the few failure numbers shown to users, so different causes
 * share one: ENOSPC, EDQUOT and EFBIG all give DiskFull, 61.
 */
#include "platform/file_errors.h"

#include <cerrno>

namespace platform {

FileError fileErrorFromErrno(int err) {
  switch (err) {
    case 0:
      return FileError::None;
    case ENOENT:
    case ENOTDIR:
      return FileError::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return FileError::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileError::DiskFull;
    case EMFILE:
    case ENFILE:
      return FileError::TooManyFiles;
    case EBADF:
      return FileError::NotOpen;
    case EINVAL:
      return FileError::BadRecordNumber;
    case EIO:
      return FileError::DeviceIo;
    // Zero alone gives None; an errno not listed above still counts as a failure.
    default:
      return FileError::PathFileAccess;  // EISDIR, ENAMETOOLONG, ELOOP, ...
  }
}

}  // namespace platform
