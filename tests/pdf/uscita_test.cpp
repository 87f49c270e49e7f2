// The checked output device: what PoDoFo writes through it reaches the file
// exactly, and a write the system refuses is kept as the device's error.
#include "pdf/uscita.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <podofo/podofo.h>

#include <cerrno>
#include <cstdio>

#include "tests/support/installation.h"

namespace {

namespace fs = std::filesystem;
using platform::FileError;

class UscitaTest : public testing_support::InstallationTest {};

// A small document of one page with a text, as the writer makes them.
void componi(PoDoFo::PdfMemDocument& doc) {
  PoDoFo::PdfError::EnableLogging(false);
  PoDoFo::PdfPage* page = doc.CreatePage(PoDoFo::PdfRect(0, 0, 596, 842));
  PoDoFo::PdfPainter painter;
  painter.SetPage(page);
  painter.SetFont(doc.CreateFont("Courier-Bold", false, false, false,
                                 PoDoFo::PdfEncodingFactory::GlobalWinAnsiEncodingInstance(),
                                 PoDoFo::PdfFontCache::eFontCreationFlags_AutoSelectBase14, false));
  painter.DrawText(150, 700, "RSSMRA80A01H501U");
  painter.FinishPage();
}

TEST_F(UscitaTest, WritesWhatPoDoFoWouldWriteItself) {
  PoDoFo::PdfMemDocument doc;
  componi(doc);
  const fs::path propria = root / "podofo.pdf", nostra = root / "uscita.pdf";
  doc.Write(propria.c_str());
  pdf::Uscita uscita(nostra);
  ASSERT_TRUE(uscita.aperta());
  doc.Write(&uscita);
  EXPECT_EQ(uscita.GetLength(), fs::file_size(propria));
  EXPECT_EQ(uscita.chiudi(), FileError::None);
  EXPECT_EQ(readFile(nostra), readFile(propria));
}

TEST_F(UscitaTest, SeeksReadsAndPrintsPastItsBuffer) {
  const fs::path file = root / "prova";
  pdf::Uscita u(file);
  const std::string grande(200 * 1024, 'x');  // larger than the buffer
  u.Write("%PDF-1.3\n", 9);
  u.Print("%d 0 obj %s\n", 12, "<<>>");
  u.Write(grande.data(), grande.size());
  const size_t fine = u.Tell();
  EXPECT_EQ(fine, 9 + 14 + grande.size());
  u.Seek(5);
  u.Write("1.4", 3);
  EXPECT_EQ(u.Tell(), 8u);
  char letto[6] = {};
  EXPECT_EQ(u.Read(letto, 5), 5u);  // what follows the overwritten version
  EXPECT_EQ(std::string(letto), "\n12 0");
  EXPECT_EQ(u.GetLength(), fine);
  EXPECT_EQ(u.chiudi(), FileError::None);
  EXPECT_EQ(readFile(file), "%PDF-1.4\n12 0 obj <<>>\n" + grande);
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
      u.Print("%s\n", "%%EOF");
      const bool contato = u.GetLength() == 300 * 1000 + 6;
      const FileError e = u.chiudi();
      if (e != c.errore) std::fprintf(stderr, "error %d\n", platform::errorNumber(e));
      return contato && e == c.errore && u.errore() == c.errore && u.erroreSistema() == c.sistema && !u.aperta();
    }));
  }
  // the limited file was cut at its limit: a file PoDoFo alone would have put in place
  EXPECT_EQ(fs::file_size(root / "limitato.pdf"), 100000u);
  EXPECT_EQ(pdf::Uscita(-1).errore(), FileError::NotOpen);
}

}  // namespace
