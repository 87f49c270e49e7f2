// The withholding rows of quadri ST and SV: the amount print form, the pages
// and rows drawn, and the RCU archive after the run, byte for byte.
#include "print770/ritenute.h"

#include <unistd.h>

#include <map>

#include <gtest/gtest.h>

#include "archives/paramarchivi.h"
#include "archives/rigaritenuta.h"
#include "pdf/pdf_writer.h"
#include "print/formati.h"
#include "print770/stampa770.h"
#include "records/basew.h"
#include "records/text.h"
#include "tests/support/fake_pdf_writer.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

namespace {

using testing_support::DrawnText;
using testing_support::FieldValues;

// Ties together the three views of an amount: the text printed, the text stored by a rewrite, and
// the flag for one too long for its box. A rewrite may change the layout of an amount but never
// its value.
TEST(Importo770Test, PrintFormAndWhatARewriteStores) {
  // "0.5" is exact with two decimals, so it is stored again in the 12-character form. "5.996"
  // would become 6.00, so it prints rounded but stays as it was. "9999999999.5" would need 13
  // characters with its second decimal, so it is drawn as stored and flagged, while "999999999.99"
  // fits exactly. "1E3" has an exact value but is kept because it is not written as a plain
  // number.
  struct Case {
    std::string stored, printed, rewritten;
    bool lungo;
  } const cases[] = {
      {"1234.5      ", "     1234.50", "     1234.50", false},
      {"0.5", "        0.50", "        0.50", false},
      {"   12", "       12.00", "       12.00", false},
      {"     1234.50", "     1234.50", "     1234.50", false},  // a rewritten row prints unchanged
      {"999999999.99", "999999999.99", "999999999.99", false},
      {"0", std::string(12, ' '), std::string(12, ' '), false},
      {std::string(12, ' '), std::string(12, ' '), std::string(12, ' '), false},
      // rounding would change the value: printed rounded, kept as stored
      {"5.996", "        6.00", "5.996", false},
      {"0.004", std::string(12, ' '), "0.004", false},
      // a negative amount prints with its sign and its own value
      {"-5.5", "       -5.50", "-5.5", false},
      // not a plain number
      {"12abc", "       12.00", "12abc", false},
      {"1E3", "     1000.00", "1E3", false},
      {"abc", std::string(12, ' '), "abc", false},
      {".", std::string(12, ' '), ".", false},
      {"-0", std::string(12, ' '), "-0", false},
      // too long for the 12 characters: drawn whole and kept as stored
      {"123456789012", "123456789012", "123456789012", true},
      {"9999999999.5", "9999999999.5", "9999999999.5", true},
      {"-999999999.5", "-999999999.5", "-999999999.5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(print::importoStampato(c.stored), c.printed);
    EXPECT_EQ(print770::importoDaRiscrivere(c.stored), c.rewritten);
    EXPECT_EQ(print::importoLungo(c.stored), c.lungo);
  }
}

const records::Layout& riga() { return archives::rigaritenutaLayout(); }

// A row in use as the companion program stores it (blank tail).
std::string rigaArchivio(FieldValues values, char marker = '$') {
  // The marker is the first character of the record. "$" means in use; tests pass another one to
  // get a record that must be ignored.
  return testing_support::fullRecord(riga(), values, marker);
}
// The same row as the print rewrites it.
std::string rigaRiscritta(FieldValues values) {
  // Expected archive contents must be built with this and not with rigaArchivio: the filler of a
  // rewritten record is code 0 instead of blanks, and the archives are compared byte for byte.
  return archives::immagineRiga(testing_support::fieldArrays(riga(), values).campicu);
}

std::string id(int n) {
  // The longest result is "REC-2147483648", 14 characters plus the terminator.
  char b[16];  // room for any int
  std::snprintf(b, sizeof b, "REC%03d", n);
  return b;
}

// Fixture for the rows alone: it sets the shared set code and the header fields in memory, so most
// tests need no file other than the RCU archive.
class RitenuteTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    bw().codcu = "7";
    campifcu.sostituto["codfissost"] = "02847160161     ";
    campifcu.dichiarazione["dich90"] = "BNCLRA70B41F205D";
    campifcu.dichiarazione["dich91"] = "01";
  }
  static records::Basew& bw() { return records::basew(); }
  std::filesystem::path rcu() const { return host("c/morvane/mv770/2019/DATI/RCU7.019"); }

  // Writes records 1 to ultimo at fixed places. A number absent from the map becomes a blank
  // record, so later rows keep their position in the file.
  void scriviArchivio(const std::map<int, std::string>& righe, int ultimo) {
    std::string file;
    for (int n = 1; n <= ultimo; ++n) {
      const auto it = righe.find(n);
      file += it == righe.end() ? std::string(archives::kLunghezzaRiga, ' ') : it->second;
    }
    writeFile(rcu(), file);
  }

  // Runs the two steps in the order they require: preparaRitenute first, and stampaRitenute only
  // if it succeeded. The results are copied to the fixture because the run data and the writer end
  // with this function, while the recording is shared and survives.
  std::vector<testing_support::DrawnPage> stampa(long maxritenute) {
    testing_support::FakePdfWriter w(recording);
    print770::Corsa770 corsa{w, campifcu, maxritenute, {}, {}, {}, {}};
    preparato = print770::preparaRitenute(corsa);
    if (preparato) {
      EXPECT_TRUE(print770::stampaRitenute(corsa));
    }
    lunghi = corsa.importiLunghi;
    return recording->pages();
  }

  // The rit13 of each row a page shows, in order.
  static std::vector<std::string> righeDi(const testing_support::DrawnPage& p) {
    // Rows are recognised by the REC prefix that id() puts in rit13. The text is drawn padded to
    // its field, so it is trimmed before it can equal id(n).
    std::vector<std::string> out;
    for (const DrawnText& t : p.texts)
      if (t.text.starts_with("REC")) out.push_back(records::trimBlanks(t.text));
    return out;
  }

  print::DatiSostituto campifcu;
  std::shared_ptr<testing_support::PdfRecording> recording = std::make_shared<testing_support::PdfRecording>();
  std::vector<std::string> lunghi;
  bool preparato = false;
};

// Follows a mixed archive through the whole run. Type 1 goes to 770_4, type 2 to 770_5 and type 3
// to 770_8, each type on its own pages whatever the order of the records.
TEST_F(RitenuteTest, PagesHeadersAndRowsOfTheThreeTypes) {
  std::map<int, std::string> righe;
  // Fourteen rows of type 1, with a gap at 5 and another before 18: twelve fill the first page and
  // records 14 and 18 go on to the second.
  std::vector<int> tipo1;
  for (int n : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18}) tipo1.push_back(n);
  for (int n : tipo1)
    righe[n] = rigaArchivio({{"rit1", "03"}, {"rit2", "2019"}, {"rit3", "100"}, {"tiporiga", "1"}, {"rit13", id(n)}});
  // Replaces the entry made just above with one already marked by a small "x". The row must print
  // all the same, and the mark must come back as "X".
  righe[18] = rigaArchivio({{"tiporiga", "1"}, {"rit13", id(18)}, {"stampato", "x"}});
  for (int n : {5, 40, 90})
    righe[n] = rigaArchivio({{"tiporiga", "2"}, {"rit12", "AB"}, {"rit13", id(n)}, {"rit16", "15032019"}});
  // A row in use whose type has no page: it is not drawn, yet it is rewritten with the others.
  righe[15] = rigaArchivio({{"tiporiga", "4"}, {"rit13", id(15)}});
  // The "#" marker makes this record not in use, so it must be neither drawn nor touched, although
  // its type is 1.
  righe[17] = rigaArchivio({{"tiporiga", "1"}, {"rit13", id(17)}}, '#');
  scriviArchivio(righe, 95);

  // The limit of 100 goes past the 95 records in the file, so the run has to stop at the end of
  // the archive without a message.
  const auto pagine = stampa(100);
  // Two pages for type 1, one for type 2, and one for type 3, which has no rows but still gets its
  // page with the headers.
  ASSERT_EQ(pagine.size(), 4u);
  const std::string modelli = "C:\\morvane\\mv770\\2019\\";
  EXPECT_EQ(pagine[0].templatePath, modelli + "770_4.pdf");
  EXPECT_EQ(pagine[1].templatePath, modelli + "770_4.pdf");
  EXPECT_EQ(pagine[2].templatePath, modelli + "770_5.pdf");
  EXPECT_EQ(pagine[3].templatePath, modelli + "770_8.pdf");

  std::vector<std::string> prima;
  for (std::size_t i = 0; i < 12; ++i) prima.push_back(id(tipo1[i]));
  EXPECT_EQ(righeDi(pagine[0]), prima);
  EXPECT_EQ(righeDi(pagine[1]), (std::vector<std::string>{id(14), id(18)}));
  EXPECT_EQ(righeDi(pagine[2]), (std::vector<std::string>{id(5), id(40), id(90)}));
  EXPECT_TRUE(righeDi(pagine[3]).empty());

  // headers: the first four texts of every page
  const std::string cf = "0 2 8 4 7 1 6 0 1 6 1           ";  // codfissost spaced, 16 characters
  const auto testata = [](const testing_support::DrawnPage& p, std::size_t n) {
    return std::vector<DrawnText>(p.texts.begin(), p.texts.begin() + static_cast<long>(n));
  };
  // The page number restarts for each form: the type 3 page is "1" again after pages "1" and "2"
  // of type 1.
  const auto stsv = [&](const std::string& pagina) {
    return std::vector<DrawnText>{{9.3, 1.5, cf, 12, 1},
                                  {17.1, 3.1, pagina, 12, 1},
                                  {11.1, 4.5, "BNCLRA70B41F205D", 10, 1},
                                  {19.3, 4.5, "01", 10, 1}};
  };
  EXPECT_EQ(testata(pagine[0], 4), stsv("1"));
  EXPECT_EQ(testata(pagine[1], 4), stsv("2"));
  // This form has two header texts instead of four, and its tax code is drawn as stored, without
  // the spacing between characters.
  EXPECT_EQ(testata(pagine[2], 2),
            (std::vector<DrawnText>{{12.4, 0.3, "1", 10, 1}, {4.2, 0.3, "02847160161     ", 10, 1}}));
  EXPECT_EQ(pagine[3].texts, stsv("1"));

  // row 1 of the first page, every item in order
  const std::string blanks12(12, ' ');
  const std::vector<DrawnText> riga1 = {
      {4.9, 5.8, "03", 10, 1},      {6.1, 5.8, "2019", 10, 1},       {7.8, 5.8, "      100.00", 10, 1},
      {10.9, 5.8, blanks12, 10, 1}, {13.8, 5.8, blanks12, 10, 1},    {4.8, 7.0, blanks12, 10, 1},
      {7.9, 7.0, " ", 10, 1},       {8.8, 7.0, "REC001    ", 10, 1}, {12.1, 7.0, "    ", 10, 1},
      {13.9, 7.0, "  ", 10, 1},     {14.7, 7.0, "  ", 10, 1},        {15.5, 7.0, "    ", 10, 1},
  };
  EXPECT_EQ(std::vector<DrawnText>(pagine[0].texts.begin() + 4, pagine[0].texts.begin() + 16), riga1);
  // row 12 lies at 4.5 + 1.7 x 12 and 5.3 + 1.7 x 12, rit8 at 13.9 from row 2 on
  const DrawnText& r12 = pagine[0].texts[4 + 11 * 12 + 4];
  // The index skips 4 headers and 11 rows of 12 items, then takes item 4 of row 12. The formula
  // gives 4.5 + 20.4 = 24.9. It would put row 1 at 6.2, but that row has its own places, starting
  // at 5.8, so it is checked apart.
  EXPECT_NEAR(r12.y, 24.9, 1e-9);
  EXPECT_EQ(r12.x, 13.9);
  EXPECT_NEAR(pagine[0].texts[4 + 11 * 12 + 5].y, 25.7, 1e-9);
  // the second page starts again at the first-row places
  EXPECT_EQ(pagine[1].texts[4].y, 5.8);

  // 770_5: three rows, rit12 on each, the date in three pieces
  const auto& p5 = pagine[2].texts;
  ASSERT_EQ(p5.size(), 2u + 3 * 13);
  // The upper and lower line of each of the three rows. The steps are uneven (3.16 to 4.9, then to
  // 6.6), so they are listed rather than computed.
  const double linee[3][2] = {{2.0, 3.16}, {4.1, 4.9}, {5.8, 6.6}};
  for (std::size_t r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    const DrawnText* t = &p5[2 + r * 13];
    EXPECT_NEAR(t[0].y, linee[r][0], 1e-9);
    EXPECT_NEAR(t[5].y, linee[r][1], 1e-9);
    EXPECT_EQ(t[9], (DrawnText{13.9, t[5].y, "AB", 10, 1}));
    EXPECT_EQ(t[10], (DrawnText{15.5, t[5].y, "15", 10, 1}));
    EXPECT_EQ(t[11], (DrawnText{16.3, t[5].y, "03", 10, 1}));
    EXPECT_EQ(t[12], (DrawnText{17.1, t[5].y, "2019", 10, 1}));
  }

  // the archive: rows in use rewritten, marked, filler of code 0; the rest untouched
  std::map<int, std::string> dopo = righe;
  // Amounts take the printed form in the archive too: "100" comes back as "      100.00".
  for (int n : tipo1)
    dopo[n] = rigaRiscritta({{"rit1", "03"},
                             {"rit2", "2019"},
                             {"rit3", "      100.00"},
                             {"tiporiga", "1"},
                             {"rit13", id(n)},
                             {"stampato", "X"}});
  dopo[18] = rigaRiscritta({{"tiporiga", "1"}, {"rit13", id(18)}, {"stampato", "X"}});
  for (int n : {5, 40, 90})
    dopo[n] =
        rigaRiscritta({{"tiporiga", "2"}, {"rit12", "AB"}, {"rit13", id(n)}, {"rit16", "15032019"}, {"stampato", "X"}});
  // The row without a page ends with a blank mark: "X" is kept for rows that were drawn.
  dopo[15] = rigaRiscritta({{"tiporiga", "4"}, {"rit13", id(15)}, {"stampato", " "}});
  std::string atteso;
  // Record 17 is still the copy made from righe, so this comparison also proves that the record
  // not in use kept its blank tail.
  for (int n = 1; n <= 95; ++n) atteso += dopo.contains(n) ? dopo[n] : std::string(archives::kLunghezzaRiga, ' ');
  EXPECT_EQ(readFile(rcu()), atteso);
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(RitenuteTest, AmountsPrintInTheirFormAndAreKeptWhenTheFormWouldChangeThem) {
  scriviArchivio({{1, rigaArchivio({{"rit3", "1234.5"},
                                    {"rit7", "5.996"},
                                    {"rit8", "-5.5"},
                                    {"rit9", "0.004"},
                                    {"tiporiga", "3"},
                                    {"stampato", "X"}})},
                  {2, rigaArchivio({{"rit3", "123456789012"}, {"tiporiga", "3"}})}},
                 2);
  // Both rows are type 3, so they land on the third page, after the empty pages of types 1 and 2.
  const auto pagine = stampa(2);
  ASSERT_EQ(pagine.size(), 3u);
  const auto& t = pagine[2].texts;
  ASSERT_EQ(t.size(), 4u + 2 * 12);
  // Items 2 to 5 of a row are rit3, rit7, rit8 and rit9; the 4 headers put rit3 of the first row
  // at index 6.
  EXPECT_EQ(t[6].text, "     1234.50");
  EXPECT_EQ(t[7].text, "        6.00");
  EXPECT_EQ(t[8].text, "       -5.50");
  EXPECT_EQ(t[9].text, std::string(12, ' '));
  EXPECT_EQ(t[4 + 12 + 2].text, "123456789012");
  // Only the amount that cannot fit is reported, with its record number, field and value. "5.996"
  // is printed rounded but gives no entry.
  EXPECT_EQ(lunghi, (std::vector<std::string>{"RCU record 2 rit3 (123456789012)"}));

  const std::string atteso = rigaRiscritta({{"rit3", "     1234.50"},
                                            {"rit7", "5.996"},
                                            {"rit8", "-5.5"},
                                            {"rit9", "0.004"},
                                            {"tiporiga", "3"},
                                            {"stampato", "X"}}) +
                             rigaRiscritta({{"rit3", "123456789012"}, {"tiporiga", "3"}, {"stampato", "X"}});
  EXPECT_EQ(readFile(rcu()), atteso);
}

// An empty archive and a missing one are different cases. The first is a valid set without rows
// and gives the three pages with headers; the second stops at preparaRitenute with a message,
// before any call to the writer.
TEST_F(RitenuteTest, NoRowsGiveThreePagesWithTheirHeadersAndNoArchiveIsCreated) {
  for (const bool esiste : {true, false}) {
    SCOPED_TRACE(esiste);
    recording->clear();
    fake.dialogs->clear();
    // Clears what an earlier pass left; remove() simply returns false when there is no file.
    std::filesystem::remove(rcu());
    if (esiste) writeFile(rcu(), "");
    const auto pagine = stampa(esiste ? 0 : 50);
    EXPECT_EQ(preparato, esiste);
    EXPECT_EQ(std::filesystem::exists(rcu()), esiste);
    if (esiste) {
      // One page per type, with 4, 2 and 4 header texts and nothing else.
      ASSERT_EQ(pagine.size(), 3u);
      EXPECT_EQ(pagine[0].texts.size(), 4u);
      EXPECT_EQ(pagine[1].texts.size(), 2u);
      EXPECT_EQ(pagine[2].texts.size(), 4u);
      EXPECT_EQ(readFile(rcu()), "");
      EXPECT_TRUE(fake.dialogs->shown.empty());
    } else {
      // nothing to print the rows from: not a page
      EXPECT_TRUE(recording->calls.empty());
      EXPECT_EQ(fake.dialogs->texts(),
                std::vector<std::string>{"Archivio inesistente C:\\morvane\\mv770\\2019\\DATI\\RCU7.019"});
    }
  }
}

TEST_F(RitenuteTest, ExactlyTwelveRowsFillOnePage) {
  std::map<int, std::string> righe;
  for (int n = 1; n <= 12; ++n) righe[n] = rigaArchivio({{"tiporiga", "1"}, {"rit13", id(n)}});
  scriviArchivio(righe, 12);
  const auto pagine = stampa(12);
  // A full page must not open another until a thirteenth row arrives: one page here, plus the two
  // without rows for the other types.
  ASSERT_EQ(pagine.size(), 3u);
  EXPECT_EQ(righeDi(pagine[0]).size(), 12u);
}

TEST_F(RitenuteTest, ARecordNotInUseIsNoRowAndARowKeepsItsAmountsInTheRewriteForm) {
  // A blank marker makes leggiriga return no row, even though the other fields are filled.
  EXPECT_FALSE(print770::leggiriga(rigaArchivio({{"tiporiga", "1"}, {"rit13", id(99)}}, ' ')));
  const auto riga = print770::leggiriga(rigaArchivio({{"rit3", "1.5"}, {"tiporiga", "1"}, {"rit13", id(99)}}));
  ASSERT_TRUE(riga);
  // The amount changes form while it is read, so what is drawn and what is written back start from
  // the same text.
  EXPECT_EQ((*riga)["rit3"], "        1.50");
  EXPECT_EQ((*riga)["rit13"], "REC099    ");
  // scriviriga gives the full record with its marker and code 0 filler, and leaves the printed
  // mark alone because nothing was drawn.
  EXPECT_EQ(print770::scriviriga(*riga),
            rigaRiscritta({{"rit3", "        1.50"}, {"tiporiga", "1"}, {"rit13", id(99)}}));
}

// A writer that ends the process in the middle of the rows, as a crash or a
// kill would, after `n` texts.
class WriterInterrotto : public pdf::PdfWriter {
 public:
  explicit WriterInterrotto(int n) : n_(n) {}
  void DrawText(double x, double y, std::string_view text, int align) override {
    // Counts rows, not texts, and ends before drawing the n-th: with 15, fourteen rows are
    // complete. _exit runs no destructors and no exit handlers, so nothing gets the chance to
    // finish or tidy the files.
    if (text.starts_with("REC") && --n_ == 0) ::_exit(3);
    PdfWriter::DrawText(x, y, text, align);
  }

 private:
  int n_;
};

// Rows are rewritten while the print goes on, so a sudden end must leave each record in one whole
// state, never a mixture, and must not touch the PDF of the previous print.
TEST_F(RitenuteTest, ARunKilledAmidTheRowsLeavesEachRecordWholeAndTheEarlierPdf) {
  // forked, so that the child works on this test's installation
  GTEST_FLAG_SET(death_test_style, "fast");
  std::map<int, std::string> righe;
  for (int n = 1; n <= 30; ++n)
    righe[n] = rigaArchivio({{"rit3", "17.5"}, {"tiporiga", n % 3 == 0 ? "3" : "1"}, {"rit13", id(n)}});
  scriviArchivio(righe, 30);
  const std::string prima = readFile(rcu());
  const auto pdf = host("c/morvane/mv770/2019/770out.pdf");
  writeFile(pdf, "%PDF-1.3 the print before");
  // This test goes through carica770, which reads the installation from disk, so the files that
  // the other tests of the fixture do without are needed here.
  writeFile(host("c/disco.ute"), "C:        ");
  writeFile(host("c/morvane/dcu.dat"), "$7");
  // A minimal set: an agent record with just its marker, and parameters whose last value matches
  // the thirty rows of the archive.
  writeFile(host("c/morvane/mv770/2019/DATI/FCU7.019"),
            records::padTo("$", 1200) + archives::immagineParamarchivi({"3", "0", "0", "30"}));

  // The block runs in a child process, so the writer factory it installs does not reach the other
  // tests. Code 3 is the one WriterInterrotto exits with; if the print ran to its end, the check
  // would fail.
  EXPECT_EXIT(
      {
        pdf::setWriterFactory([] { return std::make_unique<WriterInterrotto>(15); });
        print770::Dati770 dati;
        print770::carica770(dati);
        print770::stampa770(dati, {false, true, false});
      },
      ::testing::ExitedWithCode(3), "");

  EXPECT_EQ(readFile(pdf), "%PDF-1.3 the print before");
  const std::string dopo = readFile(rcu());
  ASSERT_EQ(dopo.size(), prima.size());
  int marcati = 0;
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    const std::string record = dopo.substr(static_cast<std::size_t>(n - 1) * 300, 300);
    const std::string tipo = n % 3 == 0 ? "3" : "1";
    // A record may be found as it was, rewritten with a blank mark, or rewritten with "X". The
    // second state belongs to rows in use that have not been drawn.
    const std::string azzerato =
        rigaRiscritta({{"rit3", "       17.50"}, {"tiporiga", tipo}, {"rit13", id(n)}, {"stampato", " "}});
    const std::string marcato =
        rigaRiscritta({{"rit3", "       17.50"}, {"tiporiga", tipo}, {"rit13", id(n)}, {"stampato", "X"}});
    const std::string originale = prima.substr(static_cast<std::size_t>(n - 1) * 300, 300);
    // Comparing all 300 characters rules out a record that is half old and half new.
    EXPECT_TRUE(record == originale || record == azzerato || record == marcato) << record;
    marcati += record == marcato;
  }
  // the rows printed before the end: fourteen of type "1"
  EXPECT_EQ(marcati, 14);
}

}  // namespace
