// The checked output device: what is written through it reaches the file
// exactly, and a write the system refuses is kept as the device's error.
#include "pdf/uscita.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pdf/pdf_writer.h"
#include "tests/support/guasti.h"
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
    u.accoda(pezzo.data(), pezzo.size());
    atteso += pezzo;
    EXPECT_EQ(u.posizione(), atteso.size());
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
      for (int i = 0; i < 300; ++i) u.accoda(pezzo.data(), pezzo.size());
      u.accoda("%%EOF\n", 6);
      const bool contato = u.posizione() == 300 * 1000 + 6;
      const FileError e = u.chiudi();
      if (e != c.errore) std::fprintf(stderr, "error %d\n", platform::errorNumber(e));
      return contato && e == c.errore && u.errore() == c.errore && u.erroreSistema() == c.sistema && !u.aperta();
    }));
  }
  // the limited file was cut at its limit: a file that looks whole would have been put in place
  EXPECT_EQ(fs::file_size(root / "limitato.pdf"), 100000u);
  EXPECT_EQ(pdf::Uscita(-1).errore(), FileError::NotOpen);
}

// What the device and the rename say reaches the print's box: the reason of
// the very last step too (a quota is not a full disk), and a file that took
// the earlier one's place is told as written, though its folder's flush
// could not confirm it.
TEST_F(UscitaTest, TheLastStepsOwnFailureReachesThePrintsBox) {
  const fs::path folder = host("c/morvane/mv770/2019");
  fs::create_directories(folder);
  const fs::path file = folder / "770out.pdf";
  const std::string percorso = "C:\\morvane\\mv770\\2019\\770out.pdf";
  const struct {
    const char* nome;
    bool cartella;  // the folder's flush fails, else the document's own
    int err;
    bool scritto;
    std::string messaggio;
  } casi[] = {
      {"the document's flush", false, EDQUOT, false,
       "Il file " + percorso +
           " non e' stato scritto: superata la quota di spazio su disco concessa all'utente (errore 61)"},
      {"the folder's flush", true, EIO, true,
       "Il file " + percorso +
           " e' stato scritto, ma il sistema non ha potuto confermare che sia arrivato sul disco: errore di lettura "
           "o scrittura del dispositivo (errore 57)"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    writeFile(file, "%PDF-1.3 an older print");
    fake.dialogs->clear();
    fake.launcher->viewed.clear();
    const fs::path cartella = fs::canonical(folder);
    const testing_support::FsyncFallito guasto(
        [&](const fs::path& p) {
          return c.cartella ? p == cartella : p.filename().string().rfind("770out.pdf.", 0) == 0;
        },
        c.err);
    pdf::PdfWriter w;
    w.BeginDoc(percorso);
    w.BeginPage(0);
    w.DrawText(5.3, 1.1, "RSSMRA80A01H501U", 1);
    EXPECT_EQ(w.EndDoc(), c.scritto);
    w.OpenDoc();
    EXPECT_EQ(guasto.volte(), 1);
    EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{c.messaggio});
    EXPECT_EQ(fake.launcher->viewed.size(), c.scritto ? 1u : 0u);
    EXPECT_EQ(readFile(file).rfind("%PDF-1.3\n", 0) == 0, c.scritto);
    EXPECT_TRUE(testing_support::temporariesOf(file).empty());
  }
  // the device alone keeps the flush's errno
  const fs::path quota = root / "quota.pdf";
  const testing_support::FsyncFallito guasto([&](const fs::path& p) { return p.filename() == "quota.pdf"; }, EDQUOT);
  pdf::Uscita u(quota);
  u.accoda("%PDF", 4);
  EXPECT_EQ(u.chiudi(), FileError::DiskFull);
  EXPECT_EQ(u.erroreSistema(), EDQUOT);
}

}  // namespace
