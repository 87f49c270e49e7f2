// The checked output device: what is written through it reaches the file
// exactly, and a write the system refuses is kept as the device's error.
#include "pdf/uscita.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "tests/support/installation.h"

namespace {

namespace fs = std::filesystem;
using platform::FileError;

class UscitaTest : public testing_support::InstallationTest {};

TEST_F(UscitaTest, WritesEveryPieceInOrderPastItsBuffer) {
  const fs::path file = root / "prova";
  pdf::Uscita u(file);
  ASSERT_TRUE(u.aperta());
  const std::string grande(200 * 1024, 'x');  // larger than the buffer
  std::string atteso;
  for (const std::string& pezzo : {std::string("%PDF-1.3\n"), std::string("12 0 obj <<>>\n"), grande,
                                   std::string("endobj\n"), grande.substr(0, 70 * 1024), std::string("%%EOF")}) {
    u.Write(pezzo.data(), pezzo.size());
    atteso += pezzo;
    EXPECT_EQ(u.Tell(), atteso.size());
  }
  EXPECT_EQ(u.chiudi(), FileError::None);
  EXPECT_FALSE(u.aperta());
  EXPECT_EQ(readFile(file), atteso);
}

TEST_F(UscitaTest, KeepsTheFirstFailureOfAFileThatRefusesWrites) {
  struct Caso {
    std::string nome;
    long limite;  // bytes a file may grow to in the child
    fs::path file;
    FileError errore;
    int sistema;  // the system's reason, kept for the message
  };
  const Caso casi[] = {
      {"disk full", 1L << 30, "/dev/full", FileError::DiskFull, ENOSPC},
      {"file-size limit", 100000, root / "limitato.pdf", FileError::DiskFull, EFBIG},
      {"missing folder", 1L << 30, root / "manca" / "x.pdf", FileError::PathNotFound, ENOENT},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_TRUE(testing_support::underFileSizeLimit(c.limite, [&] {
      pdf::Uscita u(c.file);
      const std::string pezzo(1000, 'x');
      for (int i = 0; i < 300; ++i) u.Write(pezzo.data(), pezzo.size());
      u.Write("%%EOF\n", 6);
      const bool contato = u.Tell() == 300 * 1000 + 6;
      const FileError e = u.chiudi();
      if (e != c.errore) std::fprintf(stderr, "error %d\n", platform::errorNumber(e));
      return contato && e == c.errore && u.errore() == c.errore && u.erroreSistema() == c.sistema && !u.aperta();
    }));
  }
  // the limited file was cut at its limit: a file that looks whole would have been put in place
  EXPECT_EQ(fs::file_size(root / "limitato.pdf"), 100000u);
  EXPECT_EQ(pdf::Uscita(-1).errore(), FileError::NotOpen);
}

}  // namespace
