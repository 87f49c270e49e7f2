// The ordinary certificate print: the load step of its window, the run's
// record filter, page order and range, the faults it no longer has, and a
// real print of the demo set.
#include "printcu/ordinaria.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "demo/installation.h"
#include "demo/templates.h"
#include "records/basew.h"
#include "records/text.h"
#include "tests/support/fake_pdf_writer.h"
#include "tests/support/installation.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/records_fixture.h"

using records::basew;
using testing_support::fullRecord;

namespace {

namespace fs = std::filesystem;

// Every test works on archives written under a host directory that stands for drive C. The usual
// path is to write FCU (the agent) and DCU (the employees), call caricaOrdinaria, then hand its
// dati and percorso to stampacuo. The load has to come first: it also sets disco and codcu in
// basew. Most runs draw into a recording, whose pages and call log are compared; two tests let the
// real writer produce a file.
class OrdinariaTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    writeFile(host("c/disco.ute"), "C:        ");
    // The 5 after the marker becomes codcu, which is why the archives here end in 5.019 and the
    // output is cuo2020-5.pdf.
    writeFile(host("c/morvane/dcu.dat"), "$5      ");
  }
  fs::path archivio(const std::string& prefisso) const {
    return host("c/morvane/mv770/2019/DATI/" + prefisso + "5.019");
  }
  // Three records follow each other in one file: agent, parameters, declaration. The parameters
  // are padded to 1200 so that the declaration starts where the load looks for it. In the default
  // text, after the $, 1 is the kind of certificate and the next four characters, "50  ", are
  // maxdip, the last record proposed.
  void scriviFcu(testing_support::FieldValues agente, const std::string& parametri = "$150  50  100 ") {
    writeFile(archivio("FCU"), fullRecord(archives::frontespiziocuLayout(), agente) + records::padTo(parametri, 1200) +
                                   fullRecord(archives::frontespizio770Layout(), {{"50", "C"}}));
  }
  static std::string dipendente(testing_support::FieldValues valori) {
    return fullRecord(archives::cudipLayout(), valori);
  }
  // Records have no separators: each takes 6000 bytes, so its position in the vector, counted from
  // 1, is its record number.
  void scriviDcu(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += records::padTo(r, 6000);
    writeFile(archivio("DCU"), bytes);
  }
  // The templates of the pages the run drew, in order.
  static std::vector<std::string> modelli(const testing_support::PdfRecording& r) {
    // Cuts the directory off the template path. A path without a backslash stays whole, since npos
    // + 1 wraps to 0.
    std::vector<std::string> out;
    for (const auto& p : r.pages()) out.push_back(p.templatePath.substr(p.templatePath.rfind('\\') + 1));
    return out;
  }
  // The pages expected for one employee: ten at least, one more for the CT page and one for each
  // heirs' module. Modules 2 and 3 both reuse cuo6.pdf, so this list alone can't tell which of the
  // two was drawn; the module number printed on the page does.
  static std::vector<std::string> certificato(bool ct, bool modulo2 = false, bool modulo3 = false) {
    std::vector<std::string> out;
    if (ct) out.push_back("cuo2.pdf");
    for (const char* m : {"cus1.pdf", "cuo4.pdf", "cuo5.pdf", "cuo6.pdf"}) out.push_back(m);
    if (modulo2) out.push_back("cuo6.pdf");
    if (modulo3) out.push_back("cuo6.pdf");
    for (int i = 7; i <= 12; ++i) out.push_back("cuo" + std::to_string(i) + ".pdf");
    return out;
  }
  // The text drawn at (x, y) on a page, or "(none)".
  static std::string testo(const testing_support::DrawnPage& p, double x, double y) {
    for (const auto& t : p.texts)
      if (std::abs(t.x - x) < 1e-9 && std::abs(t.y - y) < 1e-9) return t.text;
    return "(none)";
  }
};

TEST_F(OrdinariaTest, LoadStepFillsTheBoxesFromTheSetsArchive) {
  scriviFcu({{"cognomesost", "  ROSSI"}, {"nomesost", " MARIO"}, {"dataconsegna", "16032020"}});
  const printcu::CaricamentoOrdinaria c = printcu::caricaOrdinaria();
  auto& bw = basew();
  EXPECT_EQ(bw.disco, "C:");
  EXPECT_EQ(bw.codcu, "5");
  // Leading blanks are cut and trailing ones kept: "  ROSSI" fills a field of 24, so 22 characters
  // remain and the first name follows them directly.
  EXPECT_EQ(c.nome, records::padTo("ROSSI", 22) + records::padTo("MARIO", 23));
  EXPECT_EQ(c.dal, "1");
  EXPECT_EQ(c.al, "50");
  EXPECT_EQ(c.rilascio, "16032020");
  EXPECT_EQ(c.percorso, "cuo2020-5.pdf");
  EXPECT_EQ(c.dati.dichiarazione["tipodich"], "C");
  // Only the text for the box is trimmed; the record itself keeps its blanks.
  EXPECT_EQ(c.dati.sostituto["cognomesost"], records::padTo("  ROSSI", 24));
  // The load doesn't leave file number 2 open behind it.
  EXPECT_FALSE(bw.aperto(2));
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(OrdinariaTest, ASetOfSelfEmployedCertificatesIsWarnedOfAndLoadsAllTheSame) {
  // Kind 2, then " 12 " as maxdip, which is read as 12 despite the blank in front.
  scriviFcu({{"cognomesost", "ALFA"}}, "$2 12 50  100 ");
  const printcu::CaricamentoOrdinaria c = printcu::caricaOrdinaria();
  ASSERT_EQ(fake.dialogs->shown.size(), 1u);
  EXPECT_EQ(fake.dialogs->shown[0].text, "Certificazione incoerente : e' di lavoro autonomo");
  EXPECT_EQ(fake.dialogs->shown[0].title, "quelba2020");
  EXPECT_EQ(fake.dialogs->shown[0].icon, platform::Icon::None);
  EXPECT_EQ(c.al, "12");
  // An empty first name is all leading blanks, so it adds nothing to the 24 characters of the
  // surname.
  EXPECT_EQ(c.nome, records::padTo("ALFA", 24));
}

// The last record proposed is maxdip cut to a whole number, within the
// record numbers a print can reach.
TEST_F(OrdinariaTest, TheLastRecordProposedIsAWholeNumberOfTheRecordRange) {
  // 12.7 loses its fraction and an empty field counts as 0. -3 is kept, because the limits are
  // plus and minus 1000000000 and not the size of the archive. Beyond them the value is cut to the
  // limit: -9E9 is minus nine thousand million and becomes -1000000000. D works as an exponent
  // sign like E, so 1D10 is ten thousand million and is cut too.
  const struct {
    std::string maxdip, al;
  } casi[] = {{"50", "50"},           {"12.7", "12"},          {"-3", "-3"},          {"", "0"},
              {"9E99", "1000000000"}, {"-9E9", "-1000000000"}, {"1D10", "1000000000"}};
  for (const auto& caso : casi) {
    // Padding to four characters keeps the parameters after maxdip at their usual place.
    scriviFcu({}, "$1" + records::padTo(caso.maxdip, 4) + "50  100 ");
    EXPECT_EQ(printcu::caricaOrdinaria().al, caso.al) << caso.maxdip;
  }
}

TEST_F(OrdinariaTest, AMissingAgentArchiveIsNamedAndNotCreated) {
  const printcu::CaricamentoOrdinaria c = printcu::caricaOrdinaria();
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Archivio inesistente C:\\morvane\\mv770\\2019\\DATI\\FCU5.019"});
  // Opening the archive in a mode that creates it would leave an empty file, and the next load
  // would no longer report it as missing.
  EXPECT_FALSE(fs::exists(archivio("FCU")));
  EXPECT_EQ(c.al, "0");
  EXPECT_EQ(c.nome, "");
}

TEST_F(OrdinariaTest, TheRunPrintsTheRecordsInUseInOrderWithTheFrontPageOnce) {
  // A small x is enough to give every employee the CT page.
  scriviFcu({{"quadroct", "x"}, {"codfissost", "02847160161"}});
  // Of these six records only 3, 5 and 6 are printed. Record 5 has a third heirs' period without a
  // second one, record 6 has both, and so their certificates differ in length.
  scriviDcu({
      "$" + std::string(9, ' ') + "RSSMRA80A01H501U",  // codice fiscale beginning with nine blanks
      std::string(6000, ' '),                          // deleted
      dipendente({{"cfdip", "RSSMRA80A01H501U"}}),
      "#" + dipendente({{"cfdip", "VRDNNA85S42F205F"}}).substr(1),  // not in use
      dipendente({{"cfdip", "VRDNNA85S42F205F"}, {"ered3periodo", "5"}}),
      dipendente({{"cfdip", "CLMLCU92L23B157Z"}, {"ered2periodo", "2018"}, {"ered3periodo", "2017"}}),
  });
  testing_support::FakePdfWriters fakes;
  const auto c = printcu::caricaOrdinaria();
  // The last record asked for is 50 while the archive ends at 6; the run stops at the end of the
  // archive without a read error.
  EXPECT_TRUE(printcu::stampacuo(c.dati, "1", "50", c.percorso));
  std::vector<std::string> attesi = {"cuo1.pdf"};
  for (const auto& pagine : {certificato(true), certificato(true, false, true), certificato(true, true, true)})
    attesi.insert(attesi.end(), pagine.begin(), pagine.end());
  EXPECT_EQ(modelli(*fakes.recording), attesi);
  EXPECT_EQ(fakes.recording->writersCreated, 1);
  // Page 0 is the front page. The first certificate takes pages 1 to 11, so its personal data page
  // is 2; the second starts at 12, which puts its personal data page at 13 and its module 3 at 17.
  const auto pagine = fakes.recording->pages();
  // Catches a swap of the two coordinates.
  EXPECT_EQ(testo(pagine[2], 7.5, 5.1), "(none)");
  EXPECT_EQ(testo(pagine[2], 5.1, 7.5), "RSSMRA80A01H501U");
  EXPECT_EQ(testo(pagine[13], 5.1, 7.5), "VRDNNA85S42F205F");
  EXPECT_EQ(testo(pagine[17], 18.9, 1.1), "0 3");  // module 3 without module 2
  EXPECT_EQ(testo(pagine[2], 17.0, 2.7), "2019");
  // The document has to be ended before it is opened, or the viewer would get an unfinished file.
  const auto log = fakes.recording->log();
  EXPECT_EQ(log[1], R"(BeginDoc("cuo2020-5.pdf"))");
  EXPECT_EQ(log[log.size() - 2], "EndDoc()");
  EXPECT_EQ(log.back(), "OpenDoc()");
  EXPECT_TRUE(basew().aperto(1));  // the employee archive stays open
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(OrdinariaTest, TheRangeChoosesTheRecordsAndStaysWithinTheArchive) {
  scriviFcu({});
  std::vector<std::string> dcu;
  const char* codici[] = {"RSSMRA80A01H501U", "VRDNNA85S42F205F", "CLMLCU92L23B157Z"};
  for (const char* cf : codici) dcu.push_back(dipendente({{"cfdip", cf}}));
  scriviDcu(dcu);
  // The bounds are typed text. Blanks around a number are ignored and "2abc" counts as 2. A start
  // below 1 begins at record 1, and an end past the archive stops at record 3. Two empty boxes
  // give an end of 0, so nothing is printed, just as when the start lies after the end.
  const struct {
    std::string dal, al;
    std::vector<std::string> stampati;
  } casi[] = {
      {"1", "3", {codici[0], codici[1], codici[2]}},
      {" 2 ", "2", {codici[1]}},
      {"-4", "1", {codici[0]}},
      {"0", "9999", {codici[0], codici[1], codici[2]}},
      {"7", "3", {}},
      {"", "", {}},
      {"2abc", "3", {codici[1], codici[2]}},
      // beyond every integer
      {"1", "-9E99", {}},
      {"1", "9E99", {codici[0], codici[1], codici[2]}},
      {"-9E99", "2", {codici[0], codici[1]}},
      {"9E99", "3", {}},
  };
  // One load serves all the cases, so a run must not alter the data it is given.
  const auto c = printcu::caricaOrdinaria();
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.dal + "-" + caso.al);
    // A new recording for each case, so that its pages and its log hold this run only.
    testing_support::FakePdfWriters fakes;
    printcu::stampacuo(c.dati, caso.dal, caso.al, c.percorso);
    std::vector<std::string> stampati;
    // Each certificate has exactly one cus1.pdf page, so the codes on those pages give the printed
    // records in order.
    for (const auto& p : fakes.recording->pages())
      if (p.templatePath.ends_with("cus1.pdf")) stampati.push_back(testo(p, 5.1, 7.5));
    EXPECT_EQ(stampati, caso.stampati);
    // an empty document is still written and opened
    EXPECT_EQ(fakes.recording->log().back(), "OpenDoc()");
    // An empty range draws no page at all: the front page comes only with a record to print.
    EXPECT_EQ(modelli(*fakes.recording).empty(), caso.stampati.empty());
  }
  EXPECT_TRUE(fake.dialogs->shown.empty());  // no read errors for records out of range
}

TEST_F(OrdinariaTest, AMissingEmployeeArchiveIsNamedAndNothingIsWritten) {
  scriviFcu({});
  const auto c = printcu::caricaOrdinaria();
  // Output of an earlier run, used to show that a refused print leaves it as it was.
  writeFile(host("c/morvane/mv770/programma/cuo2020-5.pdf"), "earlier");
  testing_support::FakePdfWriters fakes;
  EXPECT_FALSE(printcu::stampacuo(c.dati, "1", "50", c.percorso));
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Archivio inesistente C:\\morvane\\mv770\\2019\\DATI\\DCU5.019"});
  EXPECT_FALSE(fs::exists(archivio("DCU")));
  // The archive is checked before the writer gets its first call.
  EXPECT_TRUE(fakes.recording->calls.empty());
  EXPECT_EQ(readFile(host("c/morvane/mv770/programma/cuo2020-5.pdf")), "earlier");
}

TEST_F(OrdinariaTest, AMissingTemplateIsReportedOnceAndTheEarlierFileStays) {
  scriviFcu({});
  // Both employees need cuo7.pdf, so a run that went on after the first failure would report it
  // twice.
  scriviDcu({dipendente({{"cfdip", "RSSMRA80A01H501U"}}), dipendente({{"cfdip", "VRDNNA85S42F205F"}})});
  // No recording is set up in this test: the real writer has to look for the template files on
  // disk.
  ASSERT_EQ(demo::writeTemplates(host("c/morvane/mv770/2019")), "");
  fs::remove(host("c/morvane/mv770/2019/cuo7.pdf"));
  fs::create_directories(host("c/morvane/mv770/programma"));
  writeFile(host("c/morvane/mv770/programma/cuo2020-5.pdf"), "earlier");
  const auto c = printcu::caricaOrdinaria();
  EXPECT_FALSE(printcu::stampacuo(c.dati, "1", "2", c.percorso));
  ASSERT_EQ(fake.dialogs->texts().size(), 1u);
  EXPECT_NE(fake.dialogs->texts()[0].find("C:\\morvane\\mv770\\2019\\cuo7.pdf"), std::string::npos);
  // A failed print isn't handed to the viewer either.
  EXPECT_TRUE(fake.launcher->viewed.empty());
  EXPECT_EQ(readFile(host("c/morvane/mv770/programma/cuo2020-5.pdf")), "earlier");
}

TEST_F(OrdinariaTest, ARealPrintOfTheDemoSetIsAValidDocumentWithItsTextsInPlace) {
  ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
  const auto c = printcu::caricaOrdinaria();
  // The demo installation replaces the number 5 written by SetUp, so the file name below ends in
  // 1.
  ASSERT_EQ(basew().codcu, "1");
  ASSERT_TRUE(printcu::stampacuo(c.dati, c.dal, c.al, c.percorso));
  const fs::path file = host("c/morvane/mv770/programma/cuo2020-1.pdf");
  ASSERT_EQ(fake.launcher->viewed, std::vector<fs::path>{file});
  const auto check = testing_support::run("qpdf --check " + testing_support::quoted(file));
  EXPECT_EQ(check.status, 0) << check.output;
  const auto pagine = testing_support::wordsByPage(file);
  ASSERT_EQ(pagine.size(), 1u + 4 * 10);  // the front page, then ten pages for each of the four employees
  // PDF points in a centimetre, about 28.35: the text at x = 4.9 cm starts near point 138.9.
  constexpr double kPunti = 72.0 / 2.54;
  // a word's left edge at x cm, its baseline a little below its box's top at y cm
  const auto a = [&](std::size_t pagina, const std::string& parola, double x, double y, int blanchi = 0) {
    SCOPED_TRACE(parola);
    const testing_support::Word* w = testing_support::find(pagine[pagina], parola);
    // In a lambda this returns from the lambda alone: a missing word fails the test, yet the words
    // after it are still checked.
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->xMin, x * kPunti + 6.0 * blanchi, 0.5);  // a Courier character is 0.6 of the size
    EXPECT_LT(w->yMin, y * kPunti);
    EXPECT_GT(w->yMax, y * kPunti - 1);
  };
  a(0, "LEGNOARTE", 4.9, 7.5);  // front page: the agent
  a(0, "BIANCHI", 4.9, 11.1);   // the representative
  a(0, "5", 5.4, 12.3, 1);      // five certificates, after the leading blank
  a(1, "ROSSI", 9.8, 7.5);      // personal data page of the first employee
  a(1, "2019", 17.0, 2.7);
  a(1, "16", 5.1, 15.9);          // the release date in pieces
  a(2, "28500.00", 5.3, 3.5);     // cuo4: income
  a(3, "1126.00", 13.2, 13.1);    // cuo5: deductions for work
  a(7, "4812345678", 5.5, 2.7);   // cuo9: INPS
  // Page index is ten times the employee, counted from 0, plus the page within the certificate: 10
  // + 8 is the eighth page of the second.
  a(10 + 8, "950.00", 5.3, 3.1);  // second employee's cuo10: severance pay
  // every page of an employee after the personal data page: its codice fiscale and the module number
  const char* codici[] = {"RSSMRA80D15A794D", "VRDNNA85S42F205F", "CLMLCU92L23B157Z", "GLLSRA98A50A794X"};
  for (std::size_t p = 2; p < pagine.size(); ++p) {
    // Pages 1, 11, 21 and 31 are the personal data pages, which have another layout.
    if (p % 10 == 1) continue;
    // Page 10 is the last of the first employee, (10 - 1) / 10 = 0; page 11 would already give 1.
    a(p, codici[(p - 1) / 10], 5.3, 1.1);
    // The module number is drawn as two digits with a blank between, so the 0 is a word by itself.
    a(p, "0", 18.9, 1.1);
  }
  // Setting this variable to a path keeps a copy of the printed document for a look by eye.
  if (const char* copia = std::getenv("CU2020_KEEP_PDF"))
    fs::copy_file(file, copia, fs::copy_options::overwrite_existing);
}

}  // namespace
