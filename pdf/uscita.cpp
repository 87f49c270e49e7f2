#include "pdf/uscita.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/files.h"

namespace pdf {
namespace {

using platform::FileError;

// PoDoFo writes in pieces of a few bytes: gathered, they cost one system call
// per buffer.
constexpr size_t kBuffer = 64 * 1024;

}  // namespace

Uscita::Uscita(const std::filesystem::path& path) {
  descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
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
  if (errore_ == FileError::None) errno_ = err;
  // an errno of no known kind is still a failure
  const FileError e = platform::fileErrorFromErrno(err);
  fallisce(e == FileError::None ? FileError::DeviceIo : e);
}

void Uscita::scrivi(const char* data, size_t length) {
  if (descriptor_ < 0) {
    fallisce(FileError::NotOpen);
    return;
  }
  if (const int err = platform::writeAll(descriptor_, data, length); err != 0) fallisceErrno(err);
}

void Uscita::Write(const char* buffer, size_t length) {
  position_ += length;
  length_ = std::max(length_, position_);
  if (errore_ != FileError::None) return;
  if (buffer_.size() + length > kBuffer) Flush();
  if (length >= kBuffer) {
    scrivi(buffer, length);
  } else {
    buffer_.insert(buffer_.end(), buffer, buffer + length);
  }
}

void Uscita::Print(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  const int bytes = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  PrintV(format, bytes, args);
  va_end(args);
}

void Uscita::PrintV(const char* format, long bytes, va_list args) {
  if (bytes < 0) {
    fallisce(FileError::DeviceIo);
    return;
  }
  std::vector<char> text(static_cast<size_t>(bytes) + 1);
  const int written = std::vsnprintf(text.data(), text.size(), format, args);
  if (written < 0) {
    fallisce(FileError::DeviceIo);
    return;
  }
  Write(text.data(), std::min(static_cast<size_t>(written), static_cast<size_t>(bytes)));
}

void Uscita::Flush() {
  if (errore_ == FileError::None && !buffer_.empty()) scrivi(buffer_.data(), buffer_.size());
  buffer_.clear();
}

size_t Uscita::Read(char* buffer, size_t length) {
  Flush();
  if (errore_ != FileError::None || descriptor_ < 0) return 0;
  ssize_t n;
  do {
    n = ::read(descriptor_, buffer, length);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    fallisceErrno(errno);
    return 0;
  }
  position_ += static_cast<size_t>(n);
  return static_cast<size_t>(n);
}

void Uscita::Seek(size_t offset) {
  Flush();
  if (errore_ == FileError::None && descriptor_ >= 0 && ::lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) < 0)
    fallisceErrno(errno);
  position_ = offset;
}

FileError Uscita::chiudi() {
  Flush();
  if (descriptor_ < 0) {
    fallisce(FileError::NotOpen);
    return errore_;
  }
  if (errore_ == FileError::None) fallisce(platform::syncDescriptor(descriptor_));
  // not retried: on Linux the descriptor is gone whatever close returns
  if (::close(descriptor_) != 0) fallisceErrno(errno);
  descriptor_ = -1;
  return errore_;
}

}  // namespace pdf
