/*
 * Puts chosen file-system faults under the whole test program by defining fsync, open, rename,
 * unlink and their variants itself. Each entry point goes through a helper that consults the one
 * Guasti state: on a match it sets errno and returns -1 without doing the operation, otherwise it
 * makes the raw system call. FsyncFallito, SolaLettura and ScritturaNegata each set one kind of
 * fault and clear it when destroyed. Faults of the same kind do not stack: a second replaces the
 * first, and the end of either clears it.
 */
#include "tests/support/guasti.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

struct Guasti {
  std::function<bool(const fs::path&)> fsyncColpito;
  int fsyncErrore = 0;
  std::atomic<int> fsyncVolte{0};
  std::optional<fs::path> solaLettura;
  std::optional<fs::path> scritturaNegata;
};

Guasti& guasti() {
  static Guasti g;
  return g;
}

// The path a descriptor stands for, as the system names it.
std::optional<fs::path> percorsoDi(int fd) {
  char collegamento[64];
  std::snprintf(collegamento, sizeof collegamento, "/proc/self/fd/%d", fd);
  char destinazione[4096];
  const ssize_t n = ::readlink(collegamento, destinazione, sizeof destinazione - 1);
  if (n < 0) return std::nullopt;
  // readlink writes no terminating zero, so the length it returns bounds the string.
  return fs::path(std::string(destinazione, static_cast<std::size_t>(n)));
}

// A path as the call names it, from the folder of `dirfd` or the current one.
std::optional<fs::path> assoluto(int dirfd, const char* path) {
  fs::path p(path);
  if (p.is_relative()) {
    std::optional<fs::path> base;
    if (dirfd == AT_FDCWD) {
      std::error_code ec;
      base = fs::current_path(ec);
      if (ec) return std::nullopt;
    } else {
      base = percorsoDi(dirfd);
    }
    if (!base) return std::nullopt;
    p = *base / p;
  }
  // Works on the text alone: "../c" from /a/b gives /a/c, and symbolic links are not followed. The
  // file need not exist.
  return p.lexically_normal();
}

bool inSolaLettura(int dirfd, const char* path) {
  const std::optional<fs::path>& cartella = guasti().solaLettura;
  if (!cartella) return false;
  const std::optional<fs::path> p = assoluto(dirfd, path);
  if (!p) return false;
  auto c = cartella->begin();
  auto q = p->begin();
  // Compares whole components, so a folder /a/b covers itself and /a/b/c but not /a/bc.
  for (; c != cartella->end(); ++c, ++q)
    if (q == p->end() || *q != *c) return false;
  return true;
}

int rifiuta() {
  errno = EROFS;
  return -1;
}

bool scrittoNegato(int dirfd, const char* path, int flags) {
  const std::optional<fs::path>& file = guasti().scritturaNegata;
  // O_TRUNC counts as writing even with O_RDONLY; a plain read of the file passes.
  if (!file || ((flags & O_ACCMODE) == O_RDONLY && (flags & O_TRUNC) == 0)) return false;
  const std::optional<fs::path> p = assoluto(dirfd, path);
  return p && *p == *file;
}

int apri(int dirfd, const char* path, int flags, mode_t mode) {
  // Tested before the read-only folder, so a file under both faults fails with EACCES, not EROFS.
  if (scrittoNegato(dirfd, path, flags)) {
    errno = EACCES;
    return -1;
  }
  if (inSolaLettura(dirfd, path)) {
    const bool scrive = (flags & O_ACCMODE) != O_RDONLY || (flags & O_TRUNC) != 0;
    struct stat st {};
    // O_CREAT on a file that exists creates nothing, so a read-only open with it still passes;
    // only a missing file is refused.
    const bool crea = (flags & O_CREAT) != 0 && ::fstatat(dirfd, path, &st, 0) != 0;
    if (scrive || crea) return rifiuta();
  }
  // Calls the system directly, because open and openat are defined below and would lead back here.
  return static_cast<int>(::syscall(SYS_openat, dirfd, path, flags, mode));
}

mode_t modoDi(int flags, std::va_list argomenti) {
  // The caller passes a mode only with these flags, and reading an absent argument is undefined.
  // O_TMPFILE has several bits, one shared with O_DIRECTORY, so all of them must match.
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(argomenti, int)) : 0;
}

int sincronizza(int fd, long chiamata) {
  Guasti& g = guasti();
  if (g.fsyncColpito) {
    const std::optional<fs::path> p = percorsoDi(fd);
    // A descriptor whose path cannot be found is synced normally. Only refused calls are counted.
    if (p && g.fsyncColpito(*p)) {
      ++g.fsyncVolte;
      errno = g.fsyncErrore;
      return -1;
    }
  }
  return static_cast<int>(::syscall(chiamata, fd));
}

int rinomina(int da, const char* vecchio, int a, const char* nuovo) {
  // Either end inside the folder is enough, since a rename changes both directories.
  if (inSolaLettura(da, vecchio) || inSolaLettura(a, nuovo)) return rifiuta();
  return static_cast<int>(::syscall(SYS_renameat2, da, vecchio, a, nuovo, 0));
}

int rimuovi(int dirfd, const char* path, int flags) {
  if (inSolaLettura(dirfd, path)) return rifiuta();
  return static_cast<int>(::syscall(SYS_unlinkat, dirfd, path, flags));
}

}  // namespace

FsyncFallito::FsyncFallito(std::function<bool(const fs::path&)> colpito, int err) {
  guasti().fsyncErrore = err;
  guasti().fsyncVolte = 0;
  // Set last, as it is what switches the fault on: the error and the zeroed count are in place by
  // then.
  guasti().fsyncColpito = std::move(colpito);
}
FsyncFallito::~FsyncFallito() { guasti().fsyncColpito = nullptr; }
int FsyncFallito::volte() const { return guasti().fsyncVolte; }

SolaLettura::SolaLettura(const fs::path& cartella) {
  fs::path c = cartella.lexically_normal();
  // "/a/b/" ends in an empty component that paths below the folder would not match, so it is cut
  // to /a/b.
  if (!c.has_filename()) c = c.parent_path();  // a trailing separator
  guasti().solaLettura = c;
}
SolaLettura::~SolaLettura() { guasti().solaLettura.reset(); }

ScritturaNegata::ScritturaNegata(const fs::path& file) { guasti().scritturaNegata = file.lexically_normal(); }
ScritturaNegata::~ScritturaNegata() { guasti().scritturaNegata.reset(); }

}  // namespace testing_support

// The system's entry points, taken in place of the C library's for the whole
// test program; each goes to the system unless a fault above names it.
extern "C" {

// Both sync calls share one fault and one count; the number passed along selects the system call
// to make when no fault applies.
int fsync(int fd) { return testing_support::sincronizza(fd, SYS_fsync); }
int fdatasync(int fd) { return testing_support::sincronizza(fd, SYS_fdatasync); }

int open(const char* path, int flags, ...) {
  std::va_list argomenti;
  va_start(argomenti, flags);
  const mode_t modo = testing_support::modoDi(flags, argomenti);
  va_end(argomenti);
  return testing_support::apri(AT_FDCWD, path, flags, modo);
}
int open64(const char* path, int flags, ...) {
  std::va_list argomenti;
  va_start(argomenti, flags);
  const mode_t modo = testing_support::modoDi(flags, argomenti);
  va_end(argomenti);
  return testing_support::apri(AT_FDCWD, path, flags, modo);
}
int openat(int dirfd, const char* path, int flags, ...) {
  std::va_list argomenti;
  va_start(argomenti, flags);
  const mode_t modo = testing_support::modoDi(flags, argomenti);
  va_end(argomenti);
  return testing_support::apri(dirfd, path, flags, modo);
}
int openat64(int dirfd, const char* path, int flags, ...) {
  std::va_list argomenti;
  va_start(argomenti, flags);
  const mode_t modo = testing_support::modoDi(flags, argomenti);
  va_end(argomenti);
  return testing_support::apri(dirfd, path, flags, modo);
}

int rename(const char* vecchio, const char* nuovo) noexcept {
  return testing_support::rinomina(AT_FDCWD, vecchio, AT_FDCWD, nuovo);
}
int renameat(int da, const char* vecchio, int a, const char* nuovo) noexcept {
  return testing_support::rinomina(da, vecchio, a, nuovo);
}
int unlink(const char* path) noexcept { return testing_support::rimuovi(AT_FDCWD, path, 0); }
int unlinkat(int dirfd, const char* path, int flags) noexcept { return testing_support::rimuovi(dirfd, path, flags); }

}  // extern "C"
