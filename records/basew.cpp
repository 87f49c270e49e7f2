/*
 * Moves fixed-length records between files and the per-slot buffers. apricanale or apricanaleSu
 * gives the current slot a descriptor; from then on each transfer takes canale and numrec from the
 * shared state, has posizione turn them into a byte offset, and passes the bytes to trasferisci.
 * nomearc and lunrec must be set beforehand, since they supply the path, the offsets and the size
 * limit. A failed open or transfer shows a box and returns false.
 */
#include "records/basew.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "records/numeri.h"
#include "records/text.h"

namespace records {

using platform::FileError;

Basew::~Basew() { chiuditutti(); }

void Basew::erroreRecord(FileError e) const {
  const std::string path = slotValido() ? nomearc[canale] : std::string();
  platform::msgBox("Errore di lettura tipo " + numberText(platform::errorNumber(e)) + " nel file binario " + path +
                   " al record " + numberText(static_cast<double>(numrec)));
}

bool Basew::aperto(int slot) const { return slot >= 0 && slot < kSlots && fd_[slot] >= 0; }

long long Basew::lunghezzaFile(int slot) const {
  struct stat st {};
  if (!aperto(slot) || ::fstat(fd_[slot], &st) != 0) return 0;
  return static_cast<long long>(st.st_size);
}

// A slot that is already closed counts as success. The descriptor and flags are reset even when
// the flush fails, so a second call returns true and the error is reported once.
bool Basew::chiudicanale(int slot) {
  if (!aperto(slot)) return true;
  // what was written reaches the disk before anyone is told it is stored
  const FileError e = scritto_[slot] ? platform::syncDescriptor(fd_[slot]) : FileError::None;
  ::close(fd_[slot]);
  fd_[slot] = -1;
  scritto_[slot] = false;
  solaLettura_[slot] = 0;
  if (e == FileError::None) return true;
  platform::msgBox("Errore di scrittura tipo " + numberText(platform::errorNumber(e)) + " nel file binario " +
                   nomearc[slot]);
  return false;
}

bool Basew::chiuditutti() {
  bool ok = true;
  // chiudicanale stands before ok in the expression, so that one failed flush does not keep the
  // later slots from being closed.
  for (int slot = 0; slot < kSlots; ++slot) ok = chiudicanale(slot) && ok;
  return ok;
}

int Basew::apri(int flags, FileError& e) {
  // Closing first also clears solaLettura_; otherwise the former file's reason would refuse writes
  // to the new one.
  chiudicanale(canale);
  const std::filesystem::path path = platform::hostPath(nomearc[canale]);
  int fd = ::open(path.c_str(), flags | O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // Copied before another call can change errno; if the read-only attempt fails too, this first
  // error is the one reported.
  const int err = errno;
  // a read-only share or a CD: what is there can still be read (an empty
  // file is never made in its place)
  if (fd < 0 && err == EROFS && (flags & O_TRUNC) == 0) {
    fd = ::open(path.c_str(), flags | O_RDONLY | O_CLOEXEC);
    if (fd >= 0) solaLettura_[canale] = err;
  }
  e = fd < 0 ? platform::fileErrorFromErrno(err) : FileError::None;
  return fd;
}

namespace {

void erroreApertura(FileError e, const std::string& path) {
  platform::msgBox("Errore tipo " + numberText(platform::errorNumber(e)) + " nell'apertura del  file binario" + path);
}

}  // namespace

bool Basew::apricanale() {
  if (!slotValido()) {
    erroreApertura(FileError::NotOpen, {});
    return false;
  }
  FileError e{};
  const int fd = apri(0, e);
  if (fd < 0) {
    erroreApertura(e, nomearc[canale]);
    return false;
  }
  fd_[canale] = fd;
  // Counted on success only: records::Canale compares this number with the one it noted to know
  // whether the opening is still its own.
  ++aperture_[canale];
  return true;
}

bool Basew::apricanaleSu(int descriptor) {
  if (!slotValido()) {
    erroreApertura(FileError::NotOpen, {});
    return false;
  }
  chiudicanale(canale);
  // The duplicate can be closed without closing the caller's descriptor. That descriptor must not
  // be the slot's own, which chiudicanale has just closed.
  const int fd = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) {
    erroreApertura(platform::fileErrorFromErrno(errno), nomearc[canale]);
    return false;
  }
  fd_[canale] = fd;
  ++aperture_[canale];
  return true;
}

void Basew::erroreCreazione(FileError e) {
  platform::msgBox("Errore tipo " + numberText(platform::errorNumber(e)) + " nella creazione del file ");
}

bool Basew::creafile() {
  const auto failure = [](FileError e) {
    erroreCreazione(e);
    return false;
  };
  if (!slotValido()) return failure(FileError::NotOpen);
  FileError e{};
  // O_TRUNC also rules out the read-only attempt in apri, so creation fails on a read-only disk.
  // fd_ is not set here: the slot needs apricanale before any transfer.
  const int fd = apri(O_TRUNC, e);
  if (fd < 0) return failure(e);
  ::close(fd);
  return true;
}

std::optional<long long> Basew::posizione() const {
  if (!aperto(canale)) {
    // the placing step and the read or write step both fail
    erroreRecord(FileError::NotOpen);
    erroreRecord(FileError::NotOpen);
    return std::nullopt;
  }
  if (numrec < 1) {
    erroreRecord(FileError::BadRecordNumber);
    return std::nullopt;
  }
  const long long length = lunrec[canale] > 0 ? lunrec[canale] : 0;
  // With records of 200 bytes, record 1 starts at byte 0 and record 3 at byte 400.
  return static_cast<long long>(numrec - 1) * length;
}

// The slot must be open, which posizione has checked for the callers. Each call passes its own
// offset, so a partial transfer resumes at position + done without relying on the descriptor's
// file position.
bool Basew::trasferisci(char* data, std::size_t size, long long position, bool scrittura, std::size_t* fatti) {
  const int fd = fd_[canale];
  std::size_t done = 0;
  while (done < size) {
    const auto at = static_cast<off_t>(position + static_cast<long long>(done));
    const ssize_t n =
        scrittura ? ::pwrite(fd, data + done, size - done, at) : ::pread(fd, data + done, size - done, at);
    if (n < 0 && errno == EINTR) continue;
    if (n > 0 && scrittura) scritto_[canale] = true;
    if (n < 0 || (n == 0 && scrittura)) {
      // over several records, the box names the one the failure reached
      if (lunrec[canale] > 0) numrec += static_cast<long>(done / static_cast<std::size_t>(lunrec[canale]));
      // With records of 100 bytes, a batch begun at record 5 that fails after 250 bytes is
      // reported at record 7, and numrec stays there.
      erroreRecord(n < 0 ? platform::fileErrorFromErrno(errno) : FileError::DiskFull);
      return false;
    }
    if (n == 0) break;  // read past the end: the tail stays as it was
    done += static_cast<std::size_t>(n);
  }
  if (fatti != nullptr) *fatti = done;
  return true;
}

bool Basew::leggirec() {
  const auto position = posizione();
  if (!position) return false;
  // in the slot's own spare storage: a file read record after record allocates nothing
  std::string& record = letto_[static_cast<std::size_t>(canale)];
  record.resize(static_cast<std::size_t>(lunrec[canale] > 0 ? lunrec[canale] : 0));
  // Falls short of the record length when the file ends first: in a 130-byte file of 100-byte
  // records, record 2 gets 30 bytes and 70 blanks. A record wholly past the end is all blanks and
  // still succeeds.
  std::size_t letti = 0;
  if (!trasferisci(record.data(), record.size(), *position, false, &letti)) return false;
  std::fill(record.begin() + static_cast<std::ptrdiff_t>(letti), record.end(), ' ');  // past the end: blanks
  recin[static_cast<std::size_t>(canale)].swap(record);
  return true;
}

void Basew::recordTroppoLungo() const {
  platform::msgBox("Errore di scrittura: record troppo lungo " + nomearc[canale] + " al record " +
                   numberText(static_cast<double>(numrec)));
}

bool Basew::scrivibile() const {
  const int err = solaLettura_[canale];
  if (err == 0) return true;
  const FileError e = platform::fileErrorFromErrno(err);
  erroreRecord(e);
  platform::msgBox("Il file " + nomearc[canale] + " non si puo' scrivere: " + platform::failureReason(e, err));
  return false;
}

bool Basew::scrivirec() {
  const auto position = posizione();
  if (!position || !scrivibile()) return false;
  std::string& image = recout[canale];
  // A shorter image passes and is written unpadded: the rest of the record keeps what the file
  // held there.
  if (lunrec[canale] < 0 || image.size() > static_cast<std::size_t>(lunrec[canale])) {
    // it would run into the next record
    recordTroppoLungo();
    return false;
  }
  return trasferisci(image.data(), image.size(), *position, true);
}

bool Basew::scriviSeguiti(std::string_view righe) {
  const auto position = posizione();
  if (!position || !scrivibile()) return false;
  if (lunrec[canale] <= 0 || righe.size() % static_cast<std::size_t>(lunrec[canale]) != 0) {
    recordTroppoLungo();
    return false;
  }
  // a write only reads the bytes
  if (!trasferisci(const_cast<char*>(righe.data()), righe.size(), *position, true)) return false;
  // the disk takes the batch while the next one is made
  platform::startWriteback(fd_[canale], *position, static_cast<long long>(righe.size()));
  return true;
}

void Basew::impostaEstensione() {
  estensione.assign(1, '.');
  estensione += mid(anno, 2, 3);
}

void Basew::reset() {
  chiuditutti();
  // Only the BasewState part is replaced. aperture_ keeps counting, so a handle made before the
  // reset cannot mistake a later opening for its own.
  static_cast<BasewState&>(*this) = BasewState{};
}

}  // namespace records
