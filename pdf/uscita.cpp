/*
 * Gathers small pieces in a 64 KiB buffer and passes them to a file descriptor, remembering the
 * first failure. accoda fills the buffer, svuota empties it through scrivi, and chiudi flushes,
 * syncs and closes before it reports.
 */
#include "pdf/uscita.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace pdf {
namespace {

using platform::FileError;

constexpr std::size_t kBuffer = 64 * 1024;

}  // namespace

Uscita::Uscita(const std::filesystem::path& path) {
  // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor.
  descriptor_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor_ < 0) fallisceErrno(errno);
  buffer_.reserve(kBuffer);
}

Uscita::Uscita(int descriptor) : descriptor_(descriptor) {
  if (descriptor_ < 0) fallisce(FileError::NotOpen);
  buffer_.reserve(kBuffer);
}

Uscita::~Uscita() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

void Uscita::fallisce(FileError e) {
  if (errore_ == FileError::None) errore_ = e;
}

void Uscita::fallisceErrno(int err) {
  // Must precede fallisce, which sets errore_: errno_ then belongs to the same failure.
  if (errore_ == FileError::None) errno_ = err;
  // an errno of no known kind is still a failure
  const FileError e = platform::fileErrorFromErrno(err);
  fallisce(e == FileError::None ? FileError::DeviceIo : e);
}

void Uscita::scrivi(const char* data, std::size_t length) {
  if (descriptor_ < 0) {
    fallisce(FileError::NotOpen);
    return;
  }
  if (const int err = platform::writeAll(descriptor_, data, length); err != 0) fallisceErrno(err);
}

void Uscita::accoda(const char* buffer, std::size_t length) {
  // Counted even after a failure, so posizione() keeps advancing for dropped bytes.
  position_ += length;
  if (errore_ != FileError::None) return;
  // With 65000 bytes held, 1000 more would pass 65536, so the 65000 go out first.
  if (buffer_.size() + length > kBuffer) svuota();
  if (length >= kBuffer) {
    // Earlier bytes have already been handed over, so the order holds.
    scrivi(buffer, length);
  } else {
    buffer_.insert(buffer_.end(), buffer, buffer + length);
  }
}

void Uscita::svuota() {
  if (errore_ == FileError::None && !buffer_.empty()) scrivi(buffer_.data(), buffer_.size());
  buffer_.clear();
}

FileError Uscita::chiudi() {
  svuota();
  if (descriptor_ < 0) {
    fallisce(FileError::NotOpen);
    return errore_;
  }
  // the flush's own reason (a quota is not a full disk) reaches the message
  if (int err = 0; errore_ == FileError::None && platform::syncDescriptor(descriptor_, &err) != FileError::None)
    fallisceErrno(err);
  // not retried: on Linux the descriptor is gone whatever close returns
  if (::close(descriptor_) != 0) fallisceErrno(errno);
  // Keeps the destructor from closing the descriptor again.
  descriptor_ = -1;
  return errore_;
}

}  // namespace pdf
