#pragma once
// The file a PDF is written to. Every write, the flush, the fsync and the
// close are checked and the first failure is kept (a full disk or a
// file-size limit must never leave a cut-off file that looks whole).
//
// A failure throws nothing: once one write fails, later writes are dropped;
// chiudi() tells.
#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/file_errors.h"

namespace pdf {

class Uscita final {
 public:
  // Creates the file at `path` (a host path), or empties it. A file that
  // cannot be opened leaves errore() set.
  explicit Uscita(const std::filesystem::path& path);
  // Takes over `descriptor`, open for writing and positioned at its start.
  explicit Uscita(int descriptor);
  // An open file is closed without being flushed to the disk: abandoned.
  ~Uscita();
  Uscita(const Uscita&) = delete;
  Uscita& operator=(const Uscita&) = delete;

  // The objects come in pieces of a few bytes: gathered, they cost one
  // system call a buffer.
  void accoda(const char* buffer, std::size_t length);
  // Bytes written so far (the place of the next one).
  std::size_t posizione() const { return position_; }
  // Hands what is buffered to the system.
  void svuota();

  // Flushes, syncs the file to the disk and closes it; the first failure of
  // the device's life, FileError::None when every byte reached the disk.
  platform::FileError chiudi();

  bool aperta() const { return descriptor_ >= 0; }
  platform::FileError errore() const { return errore_; }
  // The system's errno of that failure; 0 when it had none.
  int erroreSistema() const { return errno_; }

 private:
  void fallisce(platform::FileError e);
  void fallisceErrno(int err);
  // Writes `length` bytes to the descriptor however many calls it takes.
  void scrivi(const char* data, std::size_t length);

  int descriptor_ = -1;
  platform::FileError errore_ = platform::FileError::None;
  int errno_ = 0;
  std::vector<char> buffer_;  // not yet written
  std::size_t position_ = 0;
};

}  // namespace pdf
