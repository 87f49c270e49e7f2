#include "platform/files.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/guasti.h"
#include "tests/support/installation.h"

namespace {

namespace fs = std::filesystem;
using platform::FileError;

class FilesTest : public testing_support::InstallationTest {};

TEST_F(FilesTest, EachRunWritesATemporaryOfItsOwnAndPutsItInPlaceWhole) {
  const fs::path target = host("c/out.txt");
  writeFile(target, "earlier");
  platform::TemporaryFile a(target), b(target);
  ASSERT_TRUE(a.creato());
  ASSERT_TRUE(b.creato());
  EXPECT_NE(a.path(), b.path());
  EXPECT_EQ(a.path().parent_path(), target.parent_path());
  EXPECT_TRUE(std::regex_match(a.path().filename().string(), std::regex("out\\.txt\\.[0-9]+-[0-9a-f]{16}\\.tmp")));
  ASSERT_EQ(::write(a.descriptor(), "first", 5), 5);
  ASSERT_EQ(::write(b.descriptor(), "second", 6), 6);
  EXPECT_EQ(b.replaceTarget(), FileError::None);
  EXPECT_EQ(readFile(target), "second");
  EXPECT_EQ(a.replaceTarget(), FileError::None);
  EXPECT_EQ(readFile(target), "first");
  EXPECT_TRUE(testing_support::temporariesOf(target).empty());
  {
    platform::TemporaryFile dropped(target);
    ASSERT_EQ(::write(dropped.descriptor(), "dropped", 7), 7);
  }
  // one not put in place goes with its run
  EXPECT_EQ(readFile(target), "first");
  EXPECT_TRUE(testing_support::temporariesOf(target).empty());
}

TEST_F(FilesTest, ATemporaryThatNoRunHoldsIsRemovedByTheNextRun) {
  const fs::path target = host("c/out.txt");
  // what a killed run leaves: the file, no lock
  const fs::path stale = host("c/out.txt.4242-0123456789abcdef.tmp");
  writeFile(stale, "half");
  // names that only look alike, and another file's temporary, stay
  const std::vector<std::string> others = {"out.txt.tmp", "out.txt.copia.tmp", "out.txt.12-xyz.tmp",
                                           "out.txt2.4242-0123456789abcdef.tmp"};
  for (const std::string& n : others) writeFile(host("c/" + n), "other");
  platform::TemporaryFile held(target);
  ASSERT_TRUE(held.creato());
  platform::TemporaryFile next(target);
  ASSERT_TRUE(next.creato());
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(held.path()));  // its run is still writing
  for (const std::string& n : others) EXPECT_EQ(readFile(host("c/" + n)), "other") << n;
}

// What a killed run leaves of its temporary for `target`: the names that
// came beside it.
std::vector<std::string> lasciatoDaUnaCorsaUccisa(const fs::path& target) {
  const auto nomi = [&] {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(target.parent_path())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::string> prima = nomi();
  std::fflush(nullptr);
  const pid_t figlio = ::fork();
  if (figlio == 0) {
    platform::TemporaryFile t(target);
    ::_exit(t.creato() && ::write(t.descriptor(), "half", 4) == 4 ? 0 : 1);  // no destructor runs
  }
  int status = 0;
  EXPECT_EQ(::waitpid(figlio, &status, 0), figlio);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::vector<std::string> nuovi;
  const std::vector<std::string> dopo = nomi();
  std::set_difference(dopo.begin(), dopo.end(), prima.begin(), prima.end(), std::back_inserter(nuovi));
  return nuovi;
}

// Every name the file system takes can be written whole: the temporary's
// name stays within NAME_MAX however long the target's is, and the sweep
// still tells a killed run's temporaries of that target from those of
// another whose name begins alike.
TEST_F(FilesTest, ANameAsLongAsTheFileSystemTakesIsWrittenWhole) {
  std::string lettere;  // è, two bytes each
  while (lettere.size() < 250) lettere += "\xC3\xA8";
  const std::string nomi[] = {std::string(219, 'n') + ".pdf",  // the longest kept whole in the temporary's name
                              std::string(220, 'n') + ".pdf", std::string(224, 'n') + ".pdf",
                              std::string(246, 'n') + ".pdf", std::string(251, 'n') + ".pdf",
                              // cut between two characters, never inside one
                              lettere, "x" + lettere.substr(0, 248)};
  for (const std::string& nome : nomi) {
    SCOPED_TRACE(std::to_string(nome.size()) + " bytes");
    ASSERT_LE(nome.size(), std::size_t{NAME_MAX});
    const fs::path target = host("c/" + nome);
    // the same name but for its last character
    const bool ascii = (static_cast<unsigned char>(nome.back()) & 0x80) == 0;
    const fs::path altroTarget = host("c/" + nome.substr(0, nome.size() - (ascii ? 1 : 2)) + (ascii ? "z" : "zz"));
    const std::vector<std::string> morto = lasciatoDaUnaCorsaUccisa(target);
    const std::vector<std::string> altroMorto = lasciatoDaUnaCorsaUccisa(altroTarget);
    ASSERT_EQ(morto.size(), 1u);
    ASSERT_EQ(altroMorto.size(), 1u);
    EXPECT_NE(morto[0], altroMorto[0]);

    platform::TemporaryFile t(target);
    ASSERT_TRUE(t.creato()) << t.systemError();
    const std::string temporaneo = t.path().filename().string();
    EXPECT_LE(temporaneo.size(), std::size_t{NAME_MAX});
    EXPECT_EQ(platform::utf8ToCp1252(temporaneo).find('?'), std::string::npos) << temporaneo;  // whole characters
    EXPECT_FALSE(fs::exists(host("c/" + morto[0])));      // the killed run's, swept
    EXPECT_TRUE(fs::exists(host("c/" + altroMorto[0])));  // another target's, left
    ASSERT_EQ(::write(t.descriptor(), "whole", 5), 5);
    EXPECT_EQ(t.replaceTarget(), FileError::None);
    EXPECT_EQ(readFile(target), "whole");
    fs::remove(host("c/" + altroMorto[0]));
  }
}

// Under a temporary's name there may be what no run of this program made:
// the sweep opens none of it (a FIFO opened would release a writer blocked
// on it, which then gets EPIPE) and leaves it.
TEST_F(FilesTest, TheSweepOpensNothingButRegularFiles) {
  const fs::path target = host("c/out.txt");
  const fs::path fifo = host("c/out.txt.4242-0123456789abcdef.tmp");
  const fs::path collegamento = host("c/out.txt.4343-0123456789abcdef.tmp");
  const fs::path altraFifo = host("c/altra");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  ASSERT_EQ(::mkfifo(altraFifo.c_str(), 0666), 0);
  fs::create_symlink(altraFifo, collegamento);
  const int avvisi = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (avvisi < 0) GTEST_SKIP() << "no inotify to see the openings";
  ASSERT_GE(::inotify_add_watch(avvisi, fifo.c_str(), IN_OPEN), 0);
  ASSERT_GE(::inotify_add_watch(avvisi, altraFifo.c_str(), IN_OPEN), 0);

  platform::removeStaleTemporaries(target);
  {
    platform::TemporaryFile next(target);  // sweeps too
    ASSERT_TRUE(next.creato());
  }
  char evento[4096];
  EXPECT_EQ(::read(avvisi, evento, sizeof evento), -1) << "a FIFO was opened";
  EXPECT_EQ(errno, EAGAIN);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(collegamento)));
  ::close(avvisi);
}

// Each step of putting a file in place keeps its own reason; a failure
// before the rename keeps the earlier file, the folder's flush after it
// leaves the new one in place, and the run knows which.
TEST_F(FilesTest, EachStepOfReplacingTheTargetTellsItsOwnFailure) {
  const fs::path target = host("c/out.txt");
  const struct {
    const char* nome;
    bool cartella;  // the folder's flush fails, else the file's
    int err;
    FileError errore;
    std::string reason;
  } casi[] = {
      {"the file's flush, quota", false, EDQUOT, FileError::DiskFull,
       "superata la quota di spazio su disco concessa all'utente (errore 61)"},
      {"the file's flush, device", false, EIO, FileError::DeviceIo,
       "errore di lettura o scrittura del dispositivo (errore 57)"},
      {"the folder's flush", true, EIO, FileError::DeviceIo,
       "errore di lettura o scrittura del dispositivo (errore 57)"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    writeFile(target, "earlier");
    platform::TemporaryFile t(target);
    ASSERT_TRUE(t.creato());
    ASSERT_EQ(::write(t.descriptor(), "new", 3), 3);
    const fs::path colpito = c.cartella ? fs::canonical(target.parent_path()) : fs::canonical(t.path());
    const testing_support::FsyncFallito guasto([&](const fs::path& p) { return p == colpito; }, c.err);
    EXPECT_EQ(t.replaceTarget(), c.errore);
    EXPECT_EQ(guasto.volte(), 1);
    EXPECT_EQ(t.error(), c.errore);
    EXPECT_EQ(t.systemError(), c.err);
    EXPECT_EQ(platform::failureReason(t.error(), t.systemError()), c.reason);
    EXPECT_EQ(t.placed(), c.cartella);
    EXPECT_EQ(readFile(target), c.cartella ? "new" : "earlier");
  }
  EXPECT_TRUE(testing_support::temporariesOf(target).empty());
  EXPECT_EQ(platform::writtenUnconfirmed("C:\\out.txt", FileError::DeviceIo, EIO),
            "Il file C:\\out.txt e' stato scritto, ma il sistema non ha potuto confermare che sia arrivato sul disco: "
            "errore di lettura o scrittura del dispositivo (errore 57)");
}

// One run at a time holds the lock of a file; a killed one holds it no more.
TEST_F(FilesTest, AnExclusiveLockIsHeldByOneRunUntilItEnds) {
  const fs::path file = host("c/FCU1.019");
  writeFile(file, "archive");
  {
    platform::ExclusiveLock primo(file);
    EXPECT_TRUE(primo.held());
    platform::ExclusiveLock secondo(file);  // another opening, as another program's
    EXPECT_FALSE(secondo.held());
    EXPECT_TRUE(secondo.busy());
  }
  platform::ExclusiveLock dopo(file);
  EXPECT_TRUE(dopo.held());
  platform::ExclusiveLock mancante(host("c/manca"));
  EXPECT_FALSE(mancante.held());
  EXPECT_FALSE(mancante.busy());
  EXPECT_FALSE(fs::exists(host("c/manca")));
  EXPECT_EQ(readFile(file), "archive");
}

TEST_F(FilesTest, ATemporaryThatCannotBeMadeOrPutInPlaceSaysWhy) {
  platform::TemporaryFile missing(host("c/manca/out.txt"));
  EXPECT_FALSE(missing.creato());
  EXPECT_EQ(missing.error(), FileError::PathNotFound);
  EXPECT_EQ(missing.systemError(), ENOENT);
  EXPECT_NE(missing.replaceTarget(), FileError::None);

  // a folder in place of the target
  fs::create_directories(host("c/cartella/dentro"));
  platform::TemporaryFile blocked(host("c/cartella"));
  ASSERT_TRUE(blocked.creato());
  EXPECT_EQ(blocked.replaceTarget(), FileError::PathFileAccess);
  EXPECT_EQ(blocked.systemError(), EISDIR);
  EXPECT_EQ(platform::failureReason(blocked.error(), blocked.systemError()),
            "al suo posto c'e' una cartella (errore 75)");
  EXPECT_TRUE(fs::is_directory(host("c/cartella/dentro")));
}

// Each system error has its own words, and keeps the number the slot
// routines have always shown for it.
TEST(FailureReason, EachSystemErrorHasItsOwnWords) {
  struct Case {
    int err;
    FileError kind;
    std::string text;
  };
  const Case cases[] = {
      {ENOSPC, FileError::DiskFull, "spazio su disco esaurito (errore 61)"},
      {EDQUOT, FileError::DiskFull, "superata la quota di spazio su disco concessa all'utente (errore 61)"},
      {EFBIG, FileError::DiskFull, "il file supera la dimensione massima consentita (errore 61)"},
      {EROFS, FileError::PermissionDenied, "il disco e' in sola lettura (errore 70)"},
      {EACCES, FileError::PermissionDenied, "accesso negato: mancano i permessi (errore 70)"},
      {EPERM, FileError::PermissionDenied, "accesso negato: mancano i permessi (errore 70)"},
      {EISDIR, FileError::PathFileAccess, "al suo posto c'e' una cartella (errore 75)"},
      {ENOENT, FileError::PathNotFound, "la cartella non esiste (errore 76)"},
      {ENOTDIR, FileError::PathNotFound, "la cartella non esiste (errore 76)"},
      {EIO, FileError::DeviceIo, "errore di lettura o scrittura del dispositivo (errore 57)"},
      {EMFILE, FileError::TooManyFiles, "troppi file aperti (errore 67)"},
      {EBADF, FileError::NotOpen, "il file non e' aperto (errore 52)"},
      {EINVAL, FileError::BadRecordNumber, "operazione non valida sul file (errore 63)"},
      // one the program does not tell apart keeps the number it always had
      {EXDEV, FileError::PathFileAccess, "non si riesce ad accedere al file (errore 75)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::fileErrorFromErrno(c.err), c.kind);
    EXPECT_EQ(platform::failureReason(c.kind, c.err), c.text);
  }
  EXPECT_EQ(platform::fileErrorFromErrno(0), FileError::None);
  // without the system's reason, the words of the kind
  EXPECT_EQ(platform::failureReason(FileError::DiskFull), "spazio su disco esaurito (errore 61)");
  EXPECT_EQ(platform::failureReason(FileError::DeviceIo), "errore di lettura o scrittura del dispositivo (errore 57)");
}

}  // namespace
