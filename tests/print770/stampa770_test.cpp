// The 770 print: its load step, the frontispiece pages, the quadro SX page,
// the sections chosen, and a real print over the demo installation.
#include "print770/stampa770.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <gtest/gtest.h>

#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "archives/paramarchivi.h"
#include "archives/quadrosx.h"
#include "archives/rigaritenuta.h"
#include "demo/installation.h"
#include "records/basew.h"
#include "records/numeri.h"
#include "records/text.h"
#include "tests/support/fake_pdf_writer.h"
#include "tests/support/golden.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

namespace {

using testing_support::DrawnPage;
using testing_support::DrawnText;
using testing_support::FieldValues;
using testing_support::fullRecord;

// Returns the raw status of std::system, so 0 means the command succeeded. The redirection hides
// the tool's output, but in a pipeline it would bind to the last command alone.
int sh(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// Drives the load step and the print together over set 7, whose archives are plain files written
// by each test in fixed-length records, so that offsets into them can be computed.
class Stampa770Test : public testing_support::InstallationTest {
 protected:
  // The digit in dcu.dat picks the set: with "$7" the load step opens FCU7.019, and a test that
  // rewrites it to "$8" makes the same call look for FCU8.019.
  void SetUp() override {
    InstallationTest::SetUp();
    writeFile(host("c/disco.ute"), "C:        ");
    writeFile(host("c/morvane/dcu.dat"), "$7");
  }
  std::filesystem::path fcu() const { return host("c/morvane/mv770/2019/DATI/FCU7.019"); }

  // Writes the archive as four records of 1200 characters in the order the load step expects:
  // agent, parameters, frontispiece, quadro SX. The order is the record number, so a swapped line
  // would feed one layout with another's data. maxritenute is the fourth parameter and sets how
  // many RCU rows are read.
  void scriviFcu(FieldValues agente, FieldValues dich, FieldValues sx = {}, const std::string& maxritenute = "0") {
    writeFile(fcu(), fullRecord(archives::frontespiziocuLayout(), agente) +
                         records::padTo(archives::immagineParamarchivi({"3", "5", "5", maxritenute}), 1200) +
                         fullRecord(archives::frontespizio770Layout(), dich) +
                         fullRecord(archives::quadrosxLayout(), sx));
  }

  // Loads from disk again at every call, so a test can rewrite the archives between two prints.
  // The recording writers must exist before stampa770 runs and are gone when the function returns,
  // which is why the log is copied out and the pages are returned by value.
  std::vector<DrawnPage> stampa(const print770::Sezioni770& sezioni) {
    testing_support::FakePdfWriters writers;
    print770::Dati770 dati;
    print770::carica770(dati);
    print770::stampa770(dati, sezioni);
    log = writers.recording->log();
    return writers.recording->pages();
  }

  // Matches place, text, size and the last member together with exact equality, so a text shifted
  // by 0.1 or padded to another width counts as not drawn.
  static bool disegnato(const DrawnPage& p, const DrawnText& t) {
    return std::find(p.texts.begin(), p.texts.end(), t) != p.texts.end();
  }
  // Gives the x positions in drawing order, so comparing the whole vector proves both that the
  // expected marks are there and that no further one stands on that line.
  static std::vector<double> xDelle(const DrawnPage& p, const std::string& testo, double y) {
    std::vector<double> xs;
    for (const DrawnText& t : p.texts)
      if (t.text == testo && t.y == y) xs.push_back(t.x);
    return xs;
  }

  // The calls of the latest stampa; a second print overwrites them, so a test must look at the log
  // before printing again.
  std::vector<std::string> log;
};

// Every field of the three FCU records and of forty rows of their own, some
// amounts plain, some not, one too long: the whole print, its box and the
// rows rewritten, kept as an expected output.
TEST_F(Stampa770Test, TheWholePrintOfAFullSetDrawsAsKept) {
  records::Fields sost{}, dich{}, sx{};
  testing_support::distinctValues(archives::frontespiziocuLayout(), sost);
  testing_support::distinctValues(archives::frontespizio770Layout(), dich);
  testing_support::distinctValues(archives::quadrosxLayout(), sx);
  const char* importi[] = {"1234.5", "0.004", "-5.5", "12abc", "123456789012", "7", "99.999"};
  int i = 0;
  // Only the fields 12 wide take amounts, in turn from the seven: the first gets "1234.5", the
  // fourth "12abc", the eighth "1234.5" again. The other fields keep their distinct values.
  for (const records::Field& f : archives::quadrosxLayout().fields())
    if (f.width == 12) sx[f.index] = records::padTo(importi[i++ % 7], 12);
  // The fourth parameter, "40", must match the number of rows written below, since the rows read
  // stop at that count.
  writeFile(fcu(), archives::immagineFrontespizio(sost) +
                       records::padTo(archives::immagineParamarchivi({"3", "5", "5", "40"}), 1200) +
                       records::padTo(records::image(archives::frontespizio770Layout(), dich), 1200) +
                       records::padTo(records::image(archives::quadrosxLayout(), sx), 1200));
  std::string rcu;
  for (int n = 1; n <= 40; ++n) {
    records::Fields r{};
    testing_support::distinctValues(archives::rigaritenutaLayout(), r);
    const auto& riga = archives::rigaritenutaLayout();
    // The four amounts start one step apart, so they differ within a row: row 1 holds "0.004",
    // "-5.5", "12abc" and "123456789012", row 2 starts from "-5.5".
    r[riga.at("rit3").index] = importi[n % 7];
    r[riga.at("rit7").index] = importi[(n + 1) % 7];
    r[riga.at("rit8").index] = importi[(n + 2) % 7];
    r[riga.at("rit9").index] = importi[(n + 3) % 7];
    // Row 1 is of type 2, row 2 of type 1, row 3 of type 3 and row 4 of type 1, so type 1 makes up
    // half of the forty rows.
    r[riga.at("tiporiga").index] = std::string(1, "1213"[n % 4]);
    // Rows 5, 10 and so on up to 40 come in already marked, so the kept output also covers rows
    // that carry the mark before the print.
    r[riga.at("stampato").index] = n % 5 == 0 ? "X" : " ";
    std::string immagine = records::image(riga, r);
    // Rows 9, 18, 27 and 36 lose their first character, the in-use mark, while the rest of their
    // data stays in place.
    if (n % 9 == 0) immagine[0] = ' ';
    rcu += records::padTo(immagine, 300);
  }
  writeFile(host("c/morvane/mv770/2019/DATI/RCU7.019"), rcu);
  stampa({true, true, true});
  std::vector<std::string> righe = log;
  for (const std::string& t : fake.dialogs->texts()) righe.push_back("box: " + t);
  // Read back after the print, because the print itself rewrites the rows.
  const std::string dopo = readFile(host("c/morvane/mv770/2019/DATI/RCU7.019"));
  // Rows are 300 characters long and the printed mark sits at offset 126, so the first 127
  // characters hold everything up to and including it.
  for (std::size_t n = 0; n < dopo.size(); n += 300) righe.push_back("rcu: " + dopo.substr(n, 127));
  EXPECT_TRUE(testing_support::comeAtteso("print770", "stampa770.txt", righe));
}

TEST_F(Stampa770Test, TheLoadStepReadsTheSetAndAMissingArchiveIsNotCreated) {
  scriviFcu({{"codfissost", "02847160161"}, {"cognomesost", "LEGNOARTE"}}, {{"tipodich", "c"}}, {}, "42");
  print770::Dati770 dati;
  print770::carica770(dati);
  EXPECT_EQ(dati.filepdf, "C:\\morvane\\mv770\\2019\\770out.pdf");
  EXPECT_TRUE(dati.letto);
  EXPECT_EQ(dati.maxritenute, 42);
  // Values come back padded to the width of their field, 24 here, so comparing with the bare name
  // would fail.
  EXPECT_EQ(dati.sostituto.sostituto["cognomesost"], records::padTo("LEGNOARTE", 24));
  EXPECT_EQ(dati.sostituto.dichiarazione["tipodich"], "c");
  EXPECT_EQ(dati.sostituto.dichiarazione["statosoc"], "1");  // a company's default
  // The load step closes the archive again, which lets the test, and later steps, rewrite the
  // file.
  EXPECT_FALSE(records::basew().aperto(1));
  EXPECT_TRUE(fake.dialogs->shown.empty());

  // Moves the installation to set 8, which has no FCU file, to follow the failure path of the same
  // load step.
  writeFile(host("c/morvane/dcu.dat"), "$8");
  print770::Dati770 vuoto;
  print770::carica770(vuoto);
  EXPECT_FALSE(std::filesystem::exists(host("c/morvane/mv770/2019/DATI/FCU8.019")));
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Archivio inesistente C:\\morvane\\mv770\\2019\\DATI\\FCU8.019"});
  // After a failed load the data are still usable: letto is false, the row count is 0 and the
  // fields are blanks at full width, not empty strings.
  EXPECT_FALSE(vuoto.letto);
  EXPECT_EQ(vuoto.maxritenute, 0);
  EXPECT_EQ(vuoto.sostituto.sostituto["codfissost"], std::string(16, ' '));
  EXPECT_EQ(vuoto.sostituto.dichiarazione["dataimpegno770"], std::string(8, ' '));
}

TEST_F(Stampa770Test, FrontispiecePagesInTheirOrderWithTheirMarks) {
  scriviFcu({{"codfissost", "RSSMRA80A01H501U"}, {"codfisinter", "BNCLRA70B41F205D"}, {"nomerapp", "LUCIA"}},
            {{"tipodich", "i"},
             {"datanascsost", "01011980"},
             {"sessosost", "M"},
             {"sessorapp", "f"},
             {"dich58", "00000000"},
             {"dich87", "01"},
             {"tipoimpegno770", "1"},
             {"dich85", "X"},
             {"dataimpegno770", "31122019"}});
  const auto pagine = stampa({true, false, false});
  ASSERT_EQ(pagine.size(), 3u);
  EXPECT_EQ(pagine[0].templatePath, "C:\\morvane\\mv770\\2019\\770_1.pdf");
  EXPECT_EQ(pagine[0].texts, (std::vector<DrawnText>{{1.1, 4.2, "Originale", 10, 1}}));

  const DrawnPage& p2 = pagine[1];
  EXPECT_EQ(p2.templatePath, "C:\\morvane\\mv770\\2019\\770_2.pdf");
  EXPECT_EQ(p2.texts.front(), (DrawnText{4.2, 0.4, "RSSMRA80A01H501U", 10, 1}));
  EXPECT_EQ(xDelle(p2, "X", 1.5), (std::vector<double>{8.2, 19.5}));  // "i" and dich87
  // The date "01011980" is cut into day, month and year, each drawn at its own x; the first two
  // pieces are equal here, so only their places tell them apart.
  EXPECT_TRUE(disegnato(p2, {14.3, 4.1, "01", 10, 1}));
  EXPECT_TRUE(disegnato(p2, {15.4, 4.1, "01", 10, 1}));
  EXPECT_TRUE(disegnato(p2, {16.5, 4.1, "1980", 10, 1}));
  EXPECT_EQ(xDelle(p2, "X", 4.1), std::vector<double>{18.6});
  EXPECT_EQ(xDelle(p2, "X", 10.9), std::vector<double>{19.7});  // "f" upper-cased
  EXPECT_TRUE(disegnato(p2, {12.8, 10.9, records::padTo("LUCIA", 24), 10, 1}));
  // a zero date prints none of its pieces; a person's company fields are blanked
  EXPECT_TRUE(xDelle(p2, "00", 9.6).empty());
  EXPECT_TRUE(disegnato(p2, {5.3, 8.3, " ", 10, 1}));
  EXPECT_TRUE(disegnato(p2, {5.8, 23.2, std::string(16, ' '), 10, 1}));
  // A full page has 62 texts. Each date is three pieces, so three undrawn dates remove 9, and the
  // three marks remove 3, which leaves 50. A mark drawn twice or a blank date printed would change
  // the count even where no single check looks.
  EXPECT_EQ(p2.texts.size(), 62u - 3 - 9);  // three marks and three dates not drawn

  // Comparing the whole vector fixes the drawing order as well as the places; "31122019" becomes
  // "31", "12" and "2019".
  EXPECT_EQ(pagine[2].texts, (std::vector<DrawnText>{{4.4, 0.4, "RSSMRA80A01H501U", 10, 1},
                                                     {14.0, 1.6, "BNCLRA70B41F205D", 10, 1},
                                                     {19.5, 2.3, "1", 10, 1},
                                                     {19.5, 3.1, "X", 10, 1},
                                                     {6.6, 4.1, "31", 10, 1},
                                                     {7.4, 4.1, "12", 10, 1},
                                                     {8.1, 4.1, "2019", 10, 1}}));
}

TEST_F(Stampa770Test, TheMarksOfTheReturnTypeAndOfTheSexes) {
  // xTipo lists all the marks at y 1.5, where the return type and dich87 share the line. That is
  // why the last case, with a blank type, still expects 19.5: it comes from dich87 "1", while
  // "00", blanks and "AB" give no mark. The type is accepted in either case, but a small "m" for
  // the sex is not, and "M" without a date, blank or zero, is not marked either.
  struct Case {
    std::string tipodich, sessosost, datanascsost, dich87;
    std::vector<double> xTipo, xSesso;
  } const cases[] = {
      {"C", "F", "15041980", "00", {5.7}, {19.7}},
      {"c", "m", "15041980", "  ", {5.7}, {}},
      {"X", "M", "        ", "AB", {}, {}},
      {" ", "M", "00000000", "1", {19.5}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tipodich + c.sessosost + c.datanascsost + c.dich87);
    scriviFcu(
        {{"codfissost", "RSSMRA80A01H501U"}},
        {{"tipodich", c.tipodich}, {"sessosost", c.sessosost}, {"datanascsost", c.datanascsost}, {"dich87", c.dich87}});
    const auto pagine = stampa({true, false, false});
    ASSERT_EQ(pagine.size(), 3u);
    EXPECT_EQ(xDelle(pagine[1], "X", 1.5), c.xTipo);
    EXPECT_EQ(xDelle(pagine[1], "X", 4.1), c.xSesso);
    // The year can be fixed at 1980 because both cases that have a date use the same one; a blank
    // or zero date has the value 0 and must print no year.
    EXPECT_EQ(disegnato(pagine[1], {16.5, 4.1, "1980", 10, 1}), records::textValue(c.datanascsost) > 0);
  }
}

TEST_F(Stampa770Test, QuadroSxPageAmountsShortFormsAndHeader) {
  scriviFcu({{"codfissost", "02847160161"}}, {},
            {{"sx1", "1234.5"},
             {"sx15", "1500.00"},
             {"sx2", "5.996"},
             {"sx3", "0.004"},
             {"sx4", "-12"},
             {"sx18", "01"},
             {"sx23", " 1234.56"},
             {"sx24", "1234"},
             {"sx25", "NEVER"},
             {"sx63", "99.00"},
             {"sx62", "7"}});
  const auto pagine = stampa({false, false, true});
  // A failed ASSERT leaves the test at once, which keeps the indexing below from reaching into an
  // empty vector.
  ASSERT_EQ(pagine.size(), 1u);
  const DrawnPage& p = pagine[0];
  EXPECT_EQ(p.templatePath, "C:\\morvane\\mv770\\2019\\770_9.pdf");
  ASSERT_EQ(p.texts.size(), 46u);
  // The codice fiscale is spaced out, one blank after each character, and the unused end of its 16
  // positions is spaced in the same way.
  EXPECT_EQ(p.texts[0], (DrawnText{9.3, 1.5, "0 2 8 4 7 1 6 0 1 6 1           ", 12, 1}));
  EXPECT_EQ(p.texts[1], (DrawnText{17.1, 3.3, "1", 10, 1}));
  // Amounts are brought to two decimals and right-aligned in 12 characters: "1234.5" becomes
  // "1234.50" after five blanks. An empty field, as at index 3, stays blank and does not turn into
  // 0.00.
  EXPECT_EQ(p.texts[2], (DrawnText{5.8, 5.4, "     1234.50", 10, 1}));
  EXPECT_EQ(p.texts[3], (DrawnText{8.6, 5.4, std::string(12, ' '), 10, 1}));
  EXPECT_EQ(p.texts[5], (DrawnText{14.2, 5.4, "     1500.00", 10, 1}));
  // 5.996 is rounded, not cut, to two decimals.
  EXPECT_EQ(p.texts[7], (DrawnText{5.8, 6.7, "        6.00", 10, 1}));
  // Only sx15 holds 1500.00, yet it is expected at index 5 and again here, at another height of
  // the page.
  EXPECT_EQ(p.texts[12], (DrawnText{14.2, 7.9, "     1500.00", 10, 1}));
  EXPECT_EQ(p.texts[14], (DrawnText{5.6, 9.2, "      -12.00", 10, 1}));
  EXPECT_EQ(p.texts[38], (DrawnText{14.9, 25.7, "        7.00", 10, 1}));
  EXPECT_EQ(p.texts[40], (DrawnText{7.8, 26.6, "01", 10, 1}));
  // The last two texts are whole numbers in nine characters, without the decimals that the amounts
  // have.
  EXPECT_EQ(p.texts[44], (DrawnText{17.2, 26.6, "     1234", 10, 1}));
  EXPECT_EQ(p.texts[45], (DrawnText{17.2, 27.4, "        1", 10, 1}));
  for (const DrawnText& t : p.texts) EXPECT_EQ(t.text.find("NEVER"), std::string::npos);
  // the record is only read
  EXPECT_EQ(readFile(fcu()).size(), 4u * 1200);
}

TEST_F(Stampa770Test, AQuadroSxRecordMissingOrNotInUse) {
  // the archive ends before record 4, as a set's archive is created (records 1
  // and 2): the header and the page number only
  writeFile(fcu(), fullRecord(archives::frontespiziocuLayout(), {{"codfissost", "02847160161"}}) +
                       records::padTo(archives::immagineParamarchivi({"3", "5", "5", "0"}), 1200));
  auto pagine = stampa({false, false, true});
  ASSERT_EQ(pagine.size(), 1u);
  // Starts at 2 because texts 0 and 1 are the header and the page number, which do not depend on
  // record 4.
  for (std::size_t i = 2; i < pagine[0].texts.size(); ++i)
    EXPECT_EQ(records::trimBlanks(pagine[0].texts[i].text), "") << i;
  // a record whose first character is not "$" prints what it holds
  scriviFcu({{"codfissost", "02847160161"}}, {}, {});
  std::string file = readFile(fcu());
  // Record 4 starts at 3 * 1200. The 13 characters are one blank over the "$" and twelve for the
  // first amount, so the length of the file is unchanged and sx1 reads 100.
  file.replace(3 * 1200, 13, " 100         ");
  writeFile(fcu(), file);
  pagine = stampa({false, false, true});
  ASSERT_EQ(pagine.size(), 1u);
  EXPECT_EQ(pagine[0].texts[2].text, "      100.00");
}

TEST_F(Stampa770Test, TheTickedSectionsDecideThePages) {
  scriviFcu({{"codfissost", "02847160161"}}, {}, {});
  writeFile(host("c/morvane/mv770/2019/DATI/RCU7.019"), "");
  // With no section ticked there are no pages, but the log shows that the document is still begun,
  // ended and opened.
  EXPECT_TRUE(stampa({false, false, false}).empty());
  EXPECT_EQ(log,
            (std::vector<std::string>{R"(SetPageView(0))", R"(BeginDoc("C:\morvane\mv770\2019\770out.pdf"))",
                                      R"(SetFont("CourierNew", 8, 1, 0))", R"(SetScale(3, 1))",
                                      R"(SetPaperSize(0, 0, 0))", R"(SetMargins(0, 0, 0, 0, -1))", R"(SetPageView(0))",
                                      R"(SetViewerPreferences(0))", R"(EndDoc())", R"(OpenDoc())"}));
  std::vector<std::string> modelli;
  // The folder "C:\morvane\mv770\2019\" is 22 characters long, so what remains is the file name of
  // the template.
  for (const auto& p : stampa({true, true, true})) modelli.push_back(p.templatePath.substr(22));
  EXPECT_EQ(modelli, (std::vector<std::string>{"770_1.pdf", "770_2.pdf", "770_3.pdf", "770_4.pdf", "770_5.pdf",
                                               "770_8.pdf", "770_9.pdf"}));
  // only the rows: the first page carries the spaced codice fiscale
  const auto righe = stampa({false, true, false});
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[0].texts.front().text, "0 2 8 4 7 1 6 0 1 6 1           ");
}

// maxritenute is cut to a whole number; one beyond every integer reads every
// row that RCU holds, and none goes missing from the print.
TEST_F(Stampa770Test, TheRowCountOfAnyNumberReadsTheRowsUpToIt) {
  // "2.9" is cut to 2, "1D10" is read with D as the exponent sign, "9E99" stops at the largest
  // long, and a negative or empty text gives 0. Rows printed stop at the three in the file.
  const struct {
    std::string maxritenute;
    long conteggio;
    int stampate;
  } casi[] = {
      {"2", 2, 2},    {"2.9", 2, 2}, {"9E99", std::numeric_limits<long>::max(), 3}, {"1D10", 10000000000, 3},
      {"-9E9", 0, 0}, {"", 0, 0},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.maxritenute);
    scriviFcu({{"codfissost", "02847160161"}}, {}, {}, caso.maxritenute);
    const std::string riga = fullRecord(archives::rigaritenutaLayout(), {{"tiporiga", "1"}, {"rit3", "10"}});
    writeFile(host("c/morvane/mv770/2019/DATI/RCU7.019"), riga + riga + riga);
    print770::Dati770 dati;
    print770::carica770(dati);
    EXPECT_EQ(dati.maxritenute, caso.conteggio);
    testing_support::FakePdfWriters writers;
    EXPECT_TRUE(print770::stampa770(dati, {false, true, false}));
    const std::string rcu = readFile(host("c/morvane/mv770/2019/DATI/RCU7.019"));
    int marcate = 0;
    // Counts the rows that came back marked. The loop bound leaves out an incomplete last row, so
    // offset 126 stays within the text.
    for (std::size_t i = 0; i + 300 <= rcu.size(); i += 300) marcate += rcu[i + 126] == 'X';
    EXPECT_EQ(marcate, caso.stampate);
  }
  // Counts far beyond the end of the archive must not raise a read error box.
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(Stampa770Test, TooLongAmountsAreReportedOnceForTheRun) {
  // With two decimals these no longer fit 12 characters: 99999999999 needs 14, and the row's
  // -999999999.5 becomes -999999999.50, which is 13.
  scriviFcu({{"codfissost", "02847160161"}}, {}, {{"sx1", "123456789012"}, {"sx2", "99999999999"}}, "1");
  writeFile(host("c/morvane/mv770/2019/DATI/RCU7.019"),
            fullRecord(archives::rigaritenutaLayout(), {{"rit7", "-999999999.5"}, {"tiporiga", "2"}}));
  stampa({true, true, true});
  // One box gathers all of them, rows first and quadro SX after, with the values as stored and the
  // row number counted from 1.
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Importi troppo lunghi per la stampa, stampati e lasciati come memorizzati:\n"
                                     "RCU record 1 rit7 (-999999999.5)\n"
                                     "quadro SX sx1 (123456789012)\n"
                                     "quadro SX sx2 (99999999999)"});
}

// No recording writers are set up here, so the real writer produces a file that outside tools can
// read; qpdf and pdfinfo must be installed.
TEST_F(Stampa770Test, ARealPrintOverTheDemoSet) {
  ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
  const auto pdf = host("c/morvane/mv770/2019/770out.pdf");
  print770::Dati770 dati;
  print770::carica770(dati);
  EXPECT_EQ(dati.maxritenute, 100);
  // The empty braces leave the sections at their defaults.
  EXPECT_TRUE(print770::stampa770(dati, {}));
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list of boxes.
  EXPECT_TRUE(fake.dialogs->shown.empty()) << fake.dialogs->texts().front();
  EXPECT_EQ(fake.launcher->viewed, std::vector<std::filesystem::path>{pdf});
  ASSERT_EQ(sh("qpdf --check '" + pdf.string() + "'"), 0);
  const std::string info = "pdfinfo '" + pdf.string() + "' | grep -q '^Pages: *8$'";
  // The status of a pipeline is that of its last command, so 0 here means grep found a page count
  // of exactly 8.
  EXPECT_EQ(std::system(info.c_str()), 0);
  // every row of types 1 to 3 marked, the type-4 row not
  const std::string rcu = readFile(host("c/morvane/mv770/2019/DATI/RCU1.019"));
  int marcati = 0;
  for (std::size_t i = 0; i + 300 <= rcu.size(); i += 300) marcati += rcu[i + 126] == 'X';
  EXPECT_EQ(marcati, 18);
  // Row 11, at index 10, is the row of type 4.
  EXPECT_EQ(rcu[10 * 300 + 126], ' ');
}

}  // namespace
