// The print layer: a page table drawn through the writer with its sizes,
// conditions and gates; the run frame with its set-up, its end, the archive
// it never creates and the range it keeps within the archive.
#include "print/stampa.h"

#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "archives/archivi.h"
#include "archives/cudip.h"
#include "demo/templates.h"
#include "print/pagina.h"
#include "records/basew.h"
#include "records/numeri.h"
#include "tests/support/fake_pdf_writer.h"
#include "tests/support/installation.h"

namespace {

using namespace fields;
using print::kTesto;
using print::Voce;
using testing_support::PdfCall;

// Gate for the group in kVoci: it opens when nomedip holds at least one character, so an entry
// that was never set keeps it shut.
bool conNome(const Lettore& d) { return !d.testo(dipendente("nomedip")).empty(); }

// A gruppo entry governs the items after it up to the next gruppo, so gruppo(kSempre) is what
// frees the last date from the name's gate. The two X items test the same entry for 1 and for 2,
// so at most one of them is drawn.
constexpr Voce kVoci[] = {
    {5.3, 1.1, 10, dipendente("cfdip")},
    {18.9, 1.1, 10, costante("0 1")},
    {6.8, 5.0, 11, costante("X"), kTesto, vale(sostituto("1"), 1)},
    {12.6, 5.0, 11, costante("X"), kTesto, vale(sostituto("1"), 2)},
    print::gruppo(se(conNome)),
    {4.9, 6.3, 11, dipendente("nomedip"), print::spaziato(4)},
    {4.9, 7.5, 10, dipendente("datanascdip"), print::dataPezzi(1)},
    print::gruppo(kSempre),
    {1.0, 2.0, 10, dipendente("datanascdip"), print::dataPezzi(2)},
};
constexpr print::Pagina kPagina{"cuo4.pdf", 10, kVoci};

class PrintLayerTest : public testing_support::InstallationTest {
 protected:
  Lettore dati() {
    Lettore l;
    l.imposta(Archivio::sostituto, campifcu);
    l.imposta(Archivio::dipendente, campicu, campicu2);
    return l;
  }
  // The layout decides which of the two arrays and which index a name means. The value goes in as
  // given, without padding to the field's width.
  void poni(std::string_view nome, std::string valore) {
    const records::Field& f = archives::cudipLayout().at(nome);
    (f.array == records::FieldArray::campicu ? campicu : campicu2)[f.index] = std::move(valore);
  }
  records::Fields campifcu{}, campicu{}, campicu2{};
};

TEST_F(PrintLayerTest, APageIsItsTemplateAndTheItemsItsConditionsLetThrough) {
  poni("cfdip", "RSSMRA80A01H501U");
  poni("nomedip", "LUCA");
  poni("datanascdip", "01011980");
  // Entry 1 equal to 2 lets through the X at 12.6 and drops the one at 6.8.
  campifcu[1] = "2";
  testing_support::FakePdfWriter w;
  print::PaginaRisolta(kPagina).disegna(w, dati());
  // SetFont comes again only when the size changes: 11 from the X, kept for the name, then 10 from
  // the first date on. The same 01011980 has its wide gap before the year in form 1 and before the
  // month in form 2.
  const std::vector<std::string> atteso = {
      R"(BeginPage(0))",
      R"(ImportPage("C:\morvane\mv770\2019\cuo4.pdf", 1, 0, 0, 0, 0))",
      R"(SetFont("CourierNew", 10, 1, 0))",
      R"(SetColorText("Black"))",
      R"(DrawText(5.3, 1.1, "RSSMRA80A01H501U", 1))",
      R"(DrawText(18.9, 1.1, "0 1", 1))",
      R"(SetFont("CourierNew", 11, 1, 0))",
      R"(DrawText(12.6, 5, "X", 1))",
      R"(DrawText(4.9, 6.3, "L U C A ", 1))",
      R"(SetFont("CourierNew", 10, 1, 0))",
      R"(DrawText(4.9, 7.5, "01 01  1980", 1))",
      R"(DrawText(1, 2, "01  01 1980", 1))",
      R"(EndPage())",
  };
  EXPECT_EQ(w.recording->log(), atteso);
}

TEST_F(PrintLayerTest, AShutGateLeavesOutItsGroupOnly) {
  // Only the date is set, so the gate is shut and neither X passes. The code still counts as an
  // item though its entry is empty, as it has no condition.
  poni("datanascdip", "0101");
  const auto testi = print::PaginaRisolta(kPagina).testi(dati());
  ASSERT_EQ(testi.size(), 3u);  // code, module number, the date after the group
  EXPECT_EQ(testi[2], (print::Testo{1.0, 2.0, 10, "01  01 "}));
}

TEST_F(PrintLayerTest, ATableNamingAnUnknownFieldIsRefusedWhenResolved) {
  constexpr Voce voci[] = {{1, 1, 10, dipendente("nonesiste")}};
  // Names are looked up when the page is resolved, so a misspelt field fails before anything is
  // drawn.
  EXPECT_THROW(print::PaginaRisolta(print::Pagina{"cuo4.pdf", 10, voci}), std::out_of_range);
}

TEST_F(PrintLayerTest, TheRunSetsTheWriterUpAndOpensOnlyAWrittenDocument) {
  // The fake writers must be in place before the document gets its writer. No page is drawn, so
  // the log is the frame alone.
  testing_support::FakePdfWriters fakes;
  print::Documento doc;
  doc.inizia("cuo2020-1.pdf");
  EXPECT_TRUE(doc.concludi());
  const std::vector<std::string> atteso = {
      R"(SetPageView(0))", R"(BeginDoc("cuo2020-1.pdf"))", R"(SetFont("CourierNew", 8, 1, 0))",
      R"(SetScale(3, 1))", R"(SetPaperSize(0, 0, 0))",     R"(SetMargins(0, 0, 0, 0, -1))",
      R"(SetPageView(0))", R"(SetViewerPreferences(0))",   R"(EndDoc())",
      R"(OpenDoc())",
  };
  EXPECT_EQ(fakes.recording->log(), atteso);
}

TEST_F(PrintLayerTest, AMissingTemplateIsReportedOnceAndOpensNoViewer) {
  ASSERT_EQ(demo::writeTemplatePage(host("c/morvane/mv770/2019/cuo5.pdf"), "cuo5"), "");
  std::filesystem::create_directories(host("c/morvane/mv770/programma"));
  constexpr Voce voci[] = {{1, 1, 10, costante("A")}};
  // Only cuo5 was written, so this page's template does not exist. It is drawn three times below
  // and must still give one box.
  const print::PaginaRisolta manca(print::Pagina{"cuo4.pdf", 10, voci});
  const print::PaginaRisolta presente(print::Pagina{"cuo5.pdf", 10, voci});
  print::Documento doc;
  doc.inizia("cuo2020-1.pdf");
  for (int i = 0; i < 3; ++i) {
    doc.pagina(manca, dati());
    doc.pagina(presente, dati());
  }
  // A file already at the output path must not pass for this run's document: concludi still
  // returns false and no viewer opens.
  writeFile(host("c/morvane/mv770/programma/cuo2020-1.pdf"), "earlier");
  EXPECT_FALSE(doc.concludi());
  ASSERT_EQ(fake.dialogs->texts().size(), 1u);
  EXPECT_NE(fake.dialogs->texts()[0].find("C:\\morvane\\mv770\\2019\\cuo4.pdf"), std::string::npos);
  EXPECT_TRUE(fake.launcher->viewed.empty());
}

TEST_F(PrintLayerTest, AnArchiveThatDoesNotExistIsNamedAndNotCreated) {
  records::basew().codcu = "7";
  EXPECT_FALSE(archives::archivioEsistente(1, "DCU"));
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Archivio inesistente C:\\morvane\\mv770\\2019\\DATI\\DCU7.019"});
  EXPECT_FALSE(std::filesystem::exists(host("c/morvane/mv770/2019/DATI/DCU7.019")));
}

TEST_F(PrintLayerTest, TheRangeStartsAtOneAndEndsAtTheArchivesLastRecord) {
  records::basew().codcu = "7";
  // three records, the last one short
  writeFile(host("c/morvane/mv770/2019/DATI/DCU7.019"), std::string(2 * 6000 + 10, ' '));
  const auto archivio = archives::archivioEsistente(1, "DCU");
  ASSERT_TRUE(archivio);
  // The start is raised to 1 and the end lowered to 3, but never the reverse: 7 to 3 and 2 to -1
  // come back with the end before the start, a range without records. Converting a double that
  // long cannot hold is undefined in C++, so such input must give a limit: 9e99 as start becomes
  // kMassimoRecord, -9e99 as end the smallest long.
  struct Caso {
    double dal, al;
    long primo, ultimo;
  } casi[] = {{1, 3, 1, 3},
              {-4, 2, 1, 2},
              {0, 99, 1, 3},
              {7, 3, 7, 3},
              {2, 1e300, 2, 3},
              {2, -1, 2, -1},
              // numbers no integer holds ("9E99" typed into a box)
              {9e99, 3, records::kMassimoRecord, 3},
              {-9e99, 9e99, 1, 3},
              {1, -9e99, 1, std::numeric_limits<long>::min()}};
  for (const Caso& c : casi) {
    const auto r = print::intervallo(c.dal, c.al, *archivio);
    EXPECT_EQ(r.primo, c.primo) << c.dal;
    EXPECT_EQ(r.ultimo, c.ultimo) << c.al;
  }
}

}  // namespace
