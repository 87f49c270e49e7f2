#include "platform/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <regex>
#include <string>
#include <vector>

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
  EXPECT_EQ(a.path().string(), target.string() + a.suffix());
  EXPECT_TRUE(std::regex_match(a.suffix(), std::regex("\\.[0-9]+-[0-9a-f]+\\.tmp")));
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
