#include "records/basew.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/paths.h"
#include "platform/ui.h"
#include "records/text.h"

namespace records {

using platform::FileError;

Basew& basew() {
  static Basew instance;
  return instance;
}

Basew::~Basew() { chiuditutti(); }

void Basew::erroreRecord(FileError e) const {
  const std::string path = slotValido() ? nomearc[canale] : std::string();
  platform::msgbox("Errore di lettura tipo " + numberText(platform::errorNumber(e)) +
                   " nel file binario " + path + " al record " +
                   numberText(static_cast<double>(numrec)));
}

bool Basew::aperto(int slot) const { return slot >= 0 && slot < kSlots && fd_[slot] >= 0; }

long long Basew::lunghezzafile(int slot) const {
  struct stat st {};
  if (!aperto(slot) || ::fstat(fd_[slot], &st) != 0) return 0;
  return static_cast<long long>(st.st_size);
}

void Basew::chiudicanale(int slot) {
  if (!aperto(slot)) return;
  ::close(fd_[slot]);
  fd_[slot] = -1;
}

void Basew::chiuditutti() {
  for (int slot = 0; slot < kSlots; ++slot) chiudicanale(slot);
}

bool Basew::apricanale() {
  if (!slotValido()) {
    platform::msgbox("Errore tipo " + numberText(platform::errorNumber(FileError::NotOpen)) +
                                       " nell'apertura del  file binario");
    return false;
  }
  chiudicanale(canale);
  const auto host = platform::hostPath(nomearc[canale]);
  const int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    const FileError e = platform::fileErrorFromErrno(errno);
    platform::msgbox("Errore tipo " + numberText(platform::errorNumber(e)) +
                      " nell'apertura del  file binario" + nomearc[canale]);
    return false;
  }
  fd_[canale] = fd;
  return true;
}

bool Basew::creafile() {
  const auto failure = [this](FileError e) {
    platform::msgbox("Errore tipo " + numberText(platform::errorNumber(e)) + " nella creazione del file ");
  };
  if (!slotValido()) {
    failure(FileError::NotOpen);
    return false;
  }
  chiudicanale(canale);
  const auto host = platform::hostPath(nomearc[canale]);
  const int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    const FileError e = platform::fileErrorFromErrno(errno);
    failure(e);
    if (e != FileError::PathNotFound) chiudicanale(canale);
    return false;
  }
  ::close(fd);
  chiudicanale(canale);
  return true;
}

bool Basew::leggirec() {
  const bool open = aperto(canale);
  // placing step
  if (!open) {
    erroreRecord(FileError::NotOpen);
  } else if (numrec < 1) {
    erroreRecord(FileError::BadRecordNumber);
    return false;
  }
  // read step
  if (!open) {
    erroreRecord(FileError::NotOpen);
    return false;
  }
  const long long length = lunrec[canale] > 0 ? lunrec[canale] : 0;
  const long long position = static_cast<long long>(numrec) * length - length;
  std::string record(static_cast<std::size_t>(length), ' ');
  std::size_t got = 0;
  while (got < record.size()) {
    const ssize_t n = ::pread(fd_[canale], record.data() + got, record.size() - got,
                              static_cast<off_t>(position + static_cast<long long>(got)));
    if (n < 0) {
      if (errno == EINTR) continue;
      erroreRecord(platform::fileErrorFromErrno(errno));
      return false;
    }
    if (n == 0) break;  // past the end: the tail stays blank
    got += static_cast<std::size_t>(n);
  }
  recin[canale] = std::move(record);
  return true;
}

bool Basew::scrivirec() {
  const bool open = aperto(canale);
  if (!open) {
    erroreRecord(FileError::NotOpen);
  } else if (numrec < 1) {
    erroreRecord(FileError::BadRecordNumber);
    return false;
  }
  if (!open) {
    erroreRecord(FileError::NotOpen);
    return false;
  }
  const long long length = lunrec[canale];
  const long long position = static_cast<long long>(numrec) * length - length;
  const std::string& image = recout[canale];
  std::size_t done = 0;
  while (done < image.size()) {
    const ssize_t n = ::pwrite(fd_[canale], image.data() + done, image.size() - done,
                               static_cast<off_t>(position + static_cast<long long>(done)));
    if (n < 0) {
      if (errno == EINTR) continue;
      erroreRecord(platform::fileErrorFromErrno(errno));
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void Basew::confcanc() {
  risposta = platform::askYesNo("Conferma ", "Cancella dati") ? 6 : 7;
}

void Basew::confmod() {
  risposta = platform::askYesNo("Conferma ", "Modifica dei dati") ? 6 : 7;
}

std::string Basew::radice() const { return disco + "\\morvane\\"; }
std::string Basew::cartellaanno() const { return disco + "\\morvane\\mv770\\2019\\"; }
std::string Basew::cartelladati() const { return disco + "\\morvane\\mv770\\" + anno + "\\DATI"; }
std::string Basew::archivio(const std::string& prefisso) const {
  return cartelladati() + "\\" + prefisso + codcu + estensione;
}
std::string Basew::archivio(const std::string& prefisso, int codice) const {
  return cartelladati() + "\\" + prefisso + std::to_string(codice) + estensione;
}
std::string Basew::filedcu() const { return disco + "\\morvane\\dcu.dat"; }
std::string Basew::tabcom(const std::string& nome) const { return disco + "\\morvane\\tabcom\\" + nome; }

void Basew::impostaestensione() { estensione = "." + mid(anno, 2, 3); }

void Basew::reset() {
  chiuditutti();
  static_cast<BasewState&>(*this) = BasewState{};
}

}  // namespace records
