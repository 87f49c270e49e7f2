#pragma once
// The file a PDF is written to, as a PoDoFo output device. PoDoFo's own file
// device ignores every write error (a full disk or a file-size limit leaves an
// empty or cut-off file and no sign of it), so this one checks every write,
// the flush, the fsync and the close, and keeps the first failure.
//
// A failure throws nothing: PoDoFo writes from places where an exception
// would do harm (destructors, the end of a page of a streamed document).
// Once one write fails, later writes are dropped; chiudi() tells.
#include <podofo/base/PdfOutputDevice.h>

#include <cstdarg>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/file_errors.h"

namespace pdf {

class Uscita final : public PoDoFo::PdfOutputDevice {
 public:
  // Creates the file at `path` (a host path), or empties it, for writing and
  // reading back. A file that cannot be opened leaves errore() set.
  explicit Uscita(const std::filesystem::path& path);
  // Takes over `descriptor`, open for writing (and for reading, if Read is
  // to work) and positioned at its start.
  explicit Uscita(int descriptor);
  // An open file is closed without being flushed to the disk: abandoned.
  ~Uscita() override;
  Uscita(const Uscita&) = delete;
  Uscita& operator=(const Uscita&) = delete;

  void Write(const char* buffer, size_t length) override;
  void Print(const char* format, ...) override;
  void PrintV(const char* format, long bytes, va_list args) override;
  size_t Read(char* buffer, size_t length) override;
  void Seek(size_t offset) override;
  size_t Tell() const override { return position_; }
  size_t GetLength() const override { return length_; }
  // Hands what is buffered to the system.
  void Flush() override;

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
  void scrivi(const char* data, size_t length);

  int descriptor_ = -1;
  platform::FileError errore_ = platform::FileError::None;
  int errno_ = 0;
  std::vector<char> buffer_;  // not yet written: the file's offset is position_ less its size
  size_t position_ = 0;
  size_t length_ = 0;
};

}  // namespace pdf
