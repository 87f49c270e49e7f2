#pragma once
// Stable numbers of file failures, shown in the slot routines' messages.
// They follow the numbering users of the suite know from its messages.
#include <string>

namespace platform {

enum class FileError : int {
  None = 0,
  NotOpen = 52,  // no file open under that number
  FileNotFound = 53,
  DeviceIo = 57,  // the device reported an input/output error
  DiskFull = 61,
  BadRecordNumber = 63,  // record number below 1
  TooManyFiles = 67,
  PermissionDenied = 70,
  PathFileAccess = 75,  // the path names something that is not a file
  PathNotFound = 76,    // the folder of the path does not exist
};

inline int errorNumber(FileError e) { return static_cast<int>(e); }

// The file failure that a C library errno stands for.
FileError fileErrorFromErrno(int err);

// Why a file was not written, in words for a message: the system error's own
// (a file-size limit is not a full disk) when `err` is one the program tells
// apart, else the words of the kind `e`; then the stable number, as in
// "spazio su disco esaurito (errore 61)".
std::string failureReason(FileError e, int err = 0);

// For a file that took the place of the earlier one but whose folder could
// not be flushed: it was written, and the system could not confirm that it
// reached the disk (a crash may still bring back the earlier file). `file`
// as the user knows it (Windows-1252); `e` and `err` the flush's failure.
std::string writtenUnconfirmed(const std::string& file, FileError e, int err = 0);

}  // namespace platform
