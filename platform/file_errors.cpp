/*
 * Translates system errno values into the program's FileError kinds and into Italian messages. A
 * single table serves both: fileErrorFromErrno reads the kind from it and failureReason the words,
 * which writtenUnconfirmed then puts into a longer sentence.
 */
#include "platform/file_errors.h"

#include <cerrno>
#include <iterator>

namespace platform {
namespace {

struct SystemError {
  int err;
  FileError kind;
  const char* words;  // Windows-1252
};

// One row for every system error the program tells apart; the first row of a
// kind gives its words when the system's reason is not known or is none of
// these (a row of errno 0 is only that).
constexpr SystemError kSystemErrors[] = {
    {ENOSPC, FileError::DiskFull, "spazio su disco esaurito"},
    {EDQUOT, FileError::DiskFull, "superata la quota di spazio su disco concessa all'utente"},
    {EFBIG, FileError::DiskFull, "il file supera la dimensione massima consentita"},
    {EIO, FileError::DeviceIo, "errore di lettura o scrittura del dispositivo"},
    {EACCES, FileError::PermissionDenied, "accesso negato: mancano i permessi"},
    {EPERM, FileError::PermissionDenied, "accesso negato: mancano i permessi"},
    {EROFS, FileError::PermissionDenied, "il disco e' in sola lettura"},
    {ETXTBSY, FileError::PermissionDenied, "il file e' in uso da un altro programma"},
    {0, FileError::PathFileAccess, "non si riesce ad accedere al file"},
    {EISDIR, FileError::PathFileAccess, "al suo posto c'e' una cartella"},
    {ENAMETOOLONG, FileError::PathFileAccess, "il nome del file e' troppo lungo"},
    {ELOOP, FileError::PathFileAccess, "il percorso ha troppi collegamenti simbolici"},
    {ENOENT, FileError::PathNotFound, "la cartella non esiste"},
    {ENOTDIR, FileError::PathNotFound, "la cartella non esiste"},
    {EMFILE, FileError::TooManyFiles, "troppi file aperti"},
    {ENFILE, FileError::TooManyFiles, "troppi file aperti"},
    {EBADF, FileError::NotOpen, "il file non e' aperto"},
    {EINVAL, FileError::BadRecordNumber, "operazione non valida sul file"},
};

}  // namespace

FileError fileErrorFromErrno(int err) {
  // Tested before the table, whose row of errno 0 would otherwise turn success into
  // PathFileAccess.
  if (err == 0) return FileError::None;
  for (const SystemError& row : kSystemErrors)
    if (row.err == err) return row.kind;
  // EXDEV, EBUSY, ...
  return FileError::PathFileAccess;
}

std::string failureReason(FileError e, int err) {
  const SystemError* found = nullptr;
  // The exact errno is tried first, then the first row of the kind: DiskFull with EDQUOT speaks of
  // the quota, DiskFull with 0 of a full disk. The err != 0 test keeps the row of errno 0 from
  // answering for every kind.
  for (const SystemError& row : kSystemErrors)
    if (found == nullptr && err != 0 && row.err == err) found = &row;
  for (const SystemError& row : kSystemErrors)
    if (found == nullptr && row.kind == e) found = &row;
  // The number comes from the kind, not from errno, so all rows of a kind show the same one.
  const std::string number = "(errore " + std::to_string(errorNumber(e)) + ")";
  // Reached for a kind without a row, such as None, when the errno is not in the table either.
  if (found == nullptr) return "errore nella scrittura sul disco " + number;
  return std::string(found->words) + " " + number;
}

std::string writtenUnconfirmed(const std::string& file, FileError e, int err) {
  return "Il file " + file + " e' stato scritto, ma il sistema non ha potuto confermare che sia arrivato sul disco: " +
         failureReason(e, err);
}

}  // namespace platform
