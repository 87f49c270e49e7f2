// The summary certificate print (stampacus) and the self-employed
// certificate print (stampacuaut) over a set whose fields hold distinct
// values: the pages, their templates and every text with its place and size.
#include "printcu/certificati.h"

#include <sstream>

#include <gtest/gtest.h>

#include "archives/frontespizio.h"
#include "print/formati.h"
#include "printcu/annotazioni.h"
#include "tests/printcu/certificati_fixture.h"

namespace testing_support {
// Stands in the namespace of DrawnText because gtest finds PrintTo through the argument's
// namespace; elsewhere a failed comparison would show the raw bytes of the object.
void PrintTo(const DrawnText& t, std::ostream* os) {
  *os << "(" << t.x << ", " << t.y << ", \"" << t.text << "\", " << t.size << " pt)";
}
}  // namespace testing_support

// the cases are laid out as tables
// clang-format off
namespace {

using namespace printcu_testing;
using testing_support::DrawnPage;
using testing_support::DrawnText;

// A page as the tables of the form give it: "x y KEY" items separated by
// ";", KEY a field (A22, B101, F3, W22) or a 'literal'; every item at `size`
// unless "@n" follows it.
struct Atteso {
  // The file name alone; confronta puts the folder in front of it.
  std::string modello;
  double size;
  std::string voci;
};

// Turns a table into the texts a page should hold, in order. For "12.6 5.0 'X' @11" in a table of
// size 10 it gives x 12.6, y 5.0, text X and size 11. Keys are looked up with the values that were
// written to the archives, so the tables need no copy of the data.
std::vector<DrawnText> testi(const Atteso& a, const Valori& sostituto, const Valori& lavoratore) {
  std::vector<DrawnText> out;
  std::stringstream in(a.voci);
  std::string voce;
  // Items are cut at every ";", even inside quotes, so a literal can't contain one. The table
  // lines are joined by the language into one string, so a line that does not end in ";" would run
  // into the next item.
  while (std::getline(in, voce, ';')) {
    std::stringstream v(voce);
    double x, y;
    // Skips the blanks before the key, while those inside a literal are kept because the rest is
    // read as a whole line.
    v >> x >> y >> std::ws;
    std::string resto;
    std::getline(v, resto);
    double size = a.size;
    // An item that ends in a quote has no size after it, so an "@" inside a literal is not
    // mistaken for one.
    if (const auto at = resto.rfind('@'); at != std::string::npos && resto.back() != '\'') {
      size = std::stod(resto.substr(at + 1));
      resto = resto.substr(0, at);
      // Drops the blanks between the key and the "@"; left there, they would spoil the field
      // lookup or the removal of the closing quote.
      resto.erase(resto.find_last_not_of(' ') + 1);
    }
    // A literal stands exactly as written, so its trailing blanks count, while a key gives the
    // value padded to the width of its field.
    const std::string testo = resto.front() == '\'' ? resto.substr(1, resto.size() - 2)
                                                    : valore(resto, sostituto, lavoratore);
    out.push_back({x, y, testo, size, 1});
  }
  return out;
}

const std::string kModelli = "C:\\morvane\\mv770\\2019\\";

// Checks template, number, order, place and size of the texts. The agent's values come from
// agente(), the same ones scriviSostituto writes, so only the worker's values are passed in.
void confronta(const DrawnPage& pagina, const Atteso& a, const Valori& lavoratore) {
  SCOPED_TRACE(a.modello);
  EXPECT_EQ(pagina.templatePath, kModelli + a.modello);
  const auto attesi = testi(a, agente(), lavoratore);
  // A wrong count stops this function before the loop can index past the end, but the calling test
  // goes on to its next page.
  ASSERT_EQ(pagina.texts.size(), attesi.size());
  for (std::size_t i = 0; i < attesi.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pagina.texts[i], attesi[i]);
  }
}

const std::string kPrimaData = "'15 04  1980'";

// A and B keys are looked up in the employee's record and F keys in the agent's. Dates are
// literals because the page spaces them out: "15041980" is expected as "15 04  1980", with two
// blanks before the year. The item at index 12 is A1, the codice fiscale, which other tests read
// by that index.
const Atteso kCus1{"cus1.pdf", 10,
                   "17.0 2.7 '2019'; 5.1 5.1 F3; 9.8 5.1 F5; 15.5 5.1 F6;"
                   "5.1 5.9 F28; 11.5 5.9 F29; 12.5 5.9 F30; 14.0 5.9 F31;"
                   "5.1 6.7 F7; 9.8 6.7 F8; 16.5 6.7 F27; 18.2 6.7 F32;"
                   "5.1 7.5 A1; 9.8 7.5 A2; 15.5 7.5 A3;"
                   "5.1 8.7 A4; 5.8 8.7 '15 04  1980'; 8.6 8.7 A6; 12.9 8.7 A7; 15.7 8.7 A8; 17.1 8.7 A9;"
                   "18.5 8.7 A10; 5.1 9.9 A11; 15.4 9.9 A12; 16.5 9.9 A13;"
                   "5.1 11.1 A14; 15.5 11.1 A15; 16.5 11.1 A16; 5.1 12.3 F9;"
                   "5.1 13.5 A17; 9.8 13.5 A18; 5.1 14.7 A19; 16.5 14.7 A20; 18.2 14.7 A21;"
                   "5.1 15.9 '16 03  2020'"};
// The header shared by pages cus2 to cus5. It is a macro because only string literals can be
// joined with the ones that follow; a constant object could not.
#define TESTATA "5.3 1.1 A1; 18.9 1.1 '0 1';"
// The dates are spaced differently here, with two blanks after the day and one before the year.
// The single letters at y 8.7 are the third, first and second characters of the text that
// dipendente gives to indicatori.
const Atteso kCus2{
    "cus2.pdf", 10,
    TESTATA "5.3 3.5 A22; 8.9 3.5 A23; 12.6 3.5 A24; 16.2 3.5 A25;"
            "5.3 5.0 A26; 8.9 5.0 A27; 10.4 5.0 A28; 12.0 5.0 '01  02 2019'; 14.9 5.0 '30  11 2019'; 18.0 5.0 A31;"
            "19.0 5.0 A32;"
            "5.3 6.3 A33; 8.2 6.3 A34; 11.2 6.3 A38; 14.2 6.3 A39; 17.2 6.3 A41;"
            "5.3 7.5 A42; 8.2 7.5 A43; 14.2 7.5 A45; 17.2 7.5 A46;"
            "5.3 8.7 'C'; 6.7 8.7 'A'; 8.1 8.7 'B'; 9.3 8.7 A57; 12.0 8.7 A61; 14.6 8.7 A66; 17.4 8.7 A71;"
            "5.3 9.9 A58; 7.9 9.9 A62; 10.5 9.9 A67; 13.2 9.9 A72;"
            "5.3 11.1 A79; 7.9 11.1 A80; 10.5 11.1 A82; 13.3 11.1 A84; 15.9 11.1 A85;"
            "5.3 11.8 A87; 7.9 11.8 A88; 10.5 11.8 A89;"
            "5.3 13.1 A105; 8.1 13.1 A109; 11.0 13.1 A114; 13.9 13.1 A119;"
            "5.3 14.3 A106; 8.1 14.3 A110; 11.0 14.3 A115; 13.9 14.3 A120;"
            "5.3 15.5 A127; 9.2 15.5 A128; 13.1 15.5 A130; 17.0 15.5 A132;"
            "5.3 16.3 A133; 9.2 16.3 A135; 13.1 16.3 A136; 17.0 16.3 A137;"
            "5.3 17.1 A138; 6.8 17.1 A139; 8.8 17.1 A140; 10.5 17.1 A141;"
            "5.3 18.7 A150; 9.1 18.7 A151; 12.9 18.7 A152; 16.7 18.7 A153;"
            "5.3 19.5 A154; 9.1 19.5 A155; 12.9 19.5 A156; 16.7 19.5 A157;"
            "5.3 20.3 A158; 9.1 20.3 A159; 12.9 20.3 A160; 16.7 20.3 A161;"
            "5.3 21.1 A162; 9.1 21.1 A163; 12.9 21.1 A164; 16.7 21.1 A165;"
            "5.3 21.9 A166; 9.1 21.9 A167; 5.1 24.2 A168; 6.6 24.2 A169; 9.6 24.2 A170"};
// The date comes from dataiscrfondo, "01012005". The fixture also gives db001412 a number, because
// otherwise the loader would blank one of the fields.
const Atteso kCus3{
    "cus3.pdf", 10,
    TESTATA "5.0 2.7 A176; 6.5 2.7 A177; 10.1 2.7 A178; 17.1 2.7 '01  01 2005';"
            "5.3 6.7 A193; 8.7 6.7 A194; 10.13 6.7 A195;"
            "5.3 7.9 A202; 8.7 7.9 A203; 12.1 7.9 A204; 15.4 7.9 A206;"
            "5.3 10.7 A226; 8.7 10.7 A228; 12.1 10.7 A229; 13.6 10.7 A230; 15.3 10.7 A231;"
            "5.3 11.9 A232; 9.1 11.9 A233; 13.2 11.9 A234;"
            "5.3 13.1 A245; 9.1 13.1 A246; 13.1 13.1 A247; 16.6 13.1 A248; 5.3 13.9 A249; 9.1 13.9 A250;"
            "5.3 15.2 A251; 9.1 15.2 A252; 13.1 15.2 A253; 16.5 15.2 A254;"
            "5.3 17.9 A263; 8.4 17.9 A264; 11.4 17.9 A265; 14.3 17.9 A266; 17.3 17.9 A267;"
            "5.3 18.7 A268; 14.3 18.7 A270; 17.3 18.7 A271;"
            "5.3 19.5 A272; 8.4 19.5 A273; 11.4 19.5 A274; 14.3 19.5 A275;"
            "5.3 20.3 A276; 8.4 20.3 A277; 11.4 20.3 A278;"
            "5.3 21.5 A287; 9.0 21.5 A288; 12.8 21.5 A289; 16.6 21.5 A290;"
            "5.3 22.6 A211; 7.3 22.6 A212; 9.9 22.6 A213; 17.9 22.6 A214"};
// The block from y 3.1 to 5.1 is a grid with rows 0.4 apart and up to eight fields in each; the
// first row has seven, with nothing at x 6.8.
const Atteso kCus4{
    "cus4.pdf", 10,
    TESTATA "5.5 2.7 A295; 9.0 2.7 A296; 15.1 2.7 A297;"
            "5.5 3.1 A298; 8.0 3.1 A299; 9.0 3.1 A300; 15.1 3.1 A301; 16.3 3.1 A302; 17.5 3.1 A303; 18.7 3.1 A304;"
            "5.5 3.5 A305; 6.8 3.5 A306; 8.1 3.5 A307; 9.0 3.5 A308; 15.1 3.5 A309; 16.3 3.5 A310; 17.5 3.5 A311;"
            "18.7 3.5 A312;"
            "5.5 3.9 A313; 6.8 3.9 A314; 8.1 3.9 A315; 9.0 3.9 A316; 15.1 3.9 A317; 16.3 3.9 A318; 17.5 3.9 A319;"
            "18.7 3.9 A320;"
            "5.5 4.3 A321; 6.8 4.3 A322; 8.1 4.3 A323; 9.0 4.3 A324; 15.1 4.3 A325; 16.3 4.3 A326; 17.5 4.3 A327;"
            "18.7 4.3 A328;"
            "5.5 4.7 A329; 6.8 4.7 A330; 8.1 4.7 A331; 9.0 4.7 A332; 15.1 4.7 A333; 16.3 4.7 A334; 17.5 4.7 A335;"
            "18.7 4.7 A336;"
            "5.5 5.1 A337; 6.8 5.1 A338; 8.1 5.1 A339; 9.0 5.1 A340; 15.1 5.1 A341; 16.3 5.1 A342; 17.5 5.1 A343;"
            "18.7 5.1 A344;"
            "13.8 6.2 A361"};
// '42 43' is two fields in one text: a field two characters wide keeps only the end of its label,
// so A442 holds "42". The item before it is the eleven digits of inailpat spaced in groups of
// three, with a blank after the last digit that must be kept.
const Atteso kCus5{
    "cus5.pdf", 10,
    TESTATA "5.5 2.7 A362; 8.5 2.7 A363; 10.1 2.7 A364; 11.4 2.7 A365; 14.9 2.7 A366; 17.9 2.7 A367;"
            "13.2 3.9 A368; 14.0 3.9 A369; 14.4 3.9 A370; 14.8 3.9 A371; 15.4 3.9 A372; 15.8 3.9 A373;"
            "16.2 3.9 A374; 16.8 3.9 A375; 17.3 3.9 A376; 17.8 3.9 A377; 18.2 3.9 A378; 18.7 3.9 A379;"
            "19.2 3.9 A380;"
            "5.5 14.0 A381; 9.3 14.0 A382; 13.2 14.0 A383; 17.0 14.0 A384;"
            "5.1 15.0 A385; 5.8 15.0 A386; 6.3 15.0 A387; 6.8 15.0 A388; 7.3 15.0 A389; 7.8 15.0 A390;"
            "8.3 15.0 A391; 8.6 15.0 A392; 9.1 15.0 A393; 9.6 15.0 A394; 10.1 15.0 A395; 10.6 15.0 A396;"
            "11.1 15.0 A397; 12.1 15.0 B101; 14.1 15.0 B102;"
            "5.1 19.5 A440; 6.3 19.5 '1 2 3  4 5 6  7 8 9 0 1 '; 12.1 19.5 '42 43'; 14.5 19.5 '44 45';"
            "17.1 19.5 A446; 19.1 19.5 A447;"
            "5.3 21.5 A448; 8.3 21.5 A449; 11.3 21.5 A450; 14.1 21.5 A451; 17.0 21.5 A452;"
            "5.3 22.3 A453; 8.3 22.3 A454; 11.3 22.3 A455; 14.1 22.3 A456; 17.0 22.3 A457;"
            "5.3 23.0 A458; 8.3 23.0 A459; 11.3 23.0 A460; 14.1 23.0 B103"};
// Printed at 14, and with the birth date spaced "15  04 1980", unlike the same field on cus1.
const Atteso kCus9{"cus9.pdf", 14,
                   "4.6 5.5 F3; 4.6 8.0 A1; 4.6 9.7 A2; 11.8 9.7 A3; 18.5 9.7 A4;"
                   "4.6 11.2 '15  04 1980'; 8.6 11.2 A6; 18.6 11.2 A7"};
// Mixes two sizes, so the items at 11 carry their own "@11". The two codes are spaced out: the
// 16-character one ends in a run of blanks, the eleven-digit one in a single blank.
const Atteso kCuo1{"cuo1.pdf", 10,
                   "12.0 3.8 '0 2 8 4 7 1 6 0 1 6 1           ' @11; 12.6 5.0 'X' @11;"
                   "4.9 6.3 F3; 4.9 7.5 F5; 12.8 7.5 F6; 4.9 8.7 F7; 9.1 8.7 F8; 4.9 9.9 F9; 12.0 9.9 F10;"
                   "14.5 9.9 '1 2 3 4 5 6 7 8 9 0 1 ' @11; 4.9 11.1 F12; 12.8 11.1 F13; 5.4 12.3 ' 7';"
                   "9.4 12.3 F16; 13.2 12.3 F17; 8.4 13.5 F20; 18.9 14.2 F21; 6.7 15.0 '15 02  2020'; 13.2 15.0 F23"};
// The same template as for employees, filled from the W fields. Nothing is expected at the places
// that A8, A9, A10 and A20 take on the employee's page. W1 is again at index 12.
const Atteso kCus1Autonomo{"cus1.pdf", 10,
                           "17.0 2.7 '2019'; 5.1 5.1 F3; 9.8 5.1 F5; 15.5 5.1 F6;"
                           "5.1 5.9 F28; 11.5 5.9 F29; 12.5 5.9 F30; 14.0 5.9 F31;"
                           "5.1 6.7 F7; 9.8 6.7 F8; 16.5 6.7 F27; 18.2 6.7 F32;"
                           "5.1 7.5 W1; 9.8 7.5 W2; 15.5 7.5 W3; 5.1 8.7 W4; 5.8 8.7 '08 06  1975'; 8.6 8.7 W6;"
                           "12.9 8.7 W7; 5.1 9.9 W11; 15.4 9.9 W12; 16.5 9.9 W13; 5.1 11.1 W14; 15.5 11.1 W15;"
                           "16.5 11.1 W16; 5.1 12.3 F9; 5.1 13.5 W17; 9.8 13.5 W18; 5.1 14.7 W19; 18.2 14.7 W21;"
                           "5.1 15.9 '16 03  2020'"};
// Its header is written out because it holds W1 in place of A1 and is printed at 11. W22 is at
// index 5, which the test of blank fields relies on.
const Atteso kCus7{"cus7.pdf", 11,
                   "5.3 1.1 W1; 18.9 1.1 '0 1'; 5.1 3.8 W52;"
                   "6.4 5.1 W53; 8.3 5.1 W54; 11.4 5.1 W22; 16.4 5.1 W23;"
                   "5.3 6.3 W55; 6.4 6.3 W24; 11.4 6.3 W25; 16.4 6.3 W26;"
                   "6.4 7.5 W28; 11.4 7.5 W29; 16.4 7.5 W30; 6.4 8.7 W31; 11.4 8.7 W32; 16.4 8.7 W33;"
                   "6.4 9.9 W34; 11.4 9.9 W35; 16.4 9.9 W36; 6.4 11.1 W37; 11.4 11.1 W38; 16.4 11.1 W39;"
                   "6.4 12.3 W40; 11.4 12.3 W41; 6.4 13.5 W42; 11.4 13.5 W43;"
                   "6.4 14.7 W44; 11.4 14.7 W45; 16.4 14.7 W46; 6.4 15.9 W47; 11.4 15.9 W48; 16.4 15.9 W49"};
// A page with the header alone, so any further text on it fails the count.
const Atteso kCus8{"cus8.pdf", 11, "5.3 1.1 W1; 18.9 1.1 '0 1'"};
#undef TESTATA

// Page cus6: the header at 10 pt, then the lines at 6 pt from y 2.5.
void confrontaAnnotazioni(const DrawnPage& pagina, const Valori& lavoratore) {
  // The number of lines is not fixed, so this page is checked by rule and not by a table.
  EXPECT_EQ(pagina.templatePath, kModelli + "cus6.pdf");
  // Two header texts and at least 13 lines; it also guards the fixed indexes below.
  ASSERT_GE(pagina.texts.size(), 2u + 13u);
  EXPECT_EQ(pagina.texts[0], (DrawnText{5.3, 1.1, valore("A1", agente(), lavoratore), 10, 1}));
  EXPECT_EQ(pagina.texts[1], (DrawnText{18.9, 1.1, "0 1", 10, 1}));
  for (std::size_t i = 2; i < pagina.texts.size(); ++i) {
    EXPECT_DOUBLE_EQ(pagina.texts[i].x, 5.1);
    // The first line has index 2 and falls at 2 + 0.5 * 1 = 2.5, the next at 3.0.
    EXPECT_DOUBLE_EQ(pagina.texts[i].y, 2 + 0.5 * static_cast<double>(i - 1));
    EXPECT_EQ(pagina.texts[i].size, 6);
  }
  EXPECT_TRUE(pagina.texts[2].text.starts_with("AI Informazioni"));
}

class StampacusTest : public CertificatiTest {
 protected:
  // Loads the set and prints it in one step. The recording belongs to the fixture and keeps
  // growing, so a test that prints more than once must clear it before each call or it would count
  // the earlier pages too.
  std::vector<DrawnPage> stampa(const printcu::Scelte& scelte) {
    const printcu::Insieme insieme = printcu::caricaInsieme();
    EXPECT_TRUE(insieme.trovato);
    EXPECT_TRUE(printcu::stampacus(insieme.dati, scelte));
    return writers.recording->pages();
  }
};

TEST_F(StampacusTest, EveryEmployeeInUseGetsSixPagesWithItsFields) {
  scriviSostituto();
  const Valori primo = dipendente("RSSMRA80D15A794D"), secondo = dipendente("VRDNNA85S42F205F");
  // Four records of equal length. The second is all blanks; the third has the "$" but blanks in
  // the nine characters after it, so it shows that the mark alone does not make a record count as
  // in use.
  scriviDipendenti({record(archives::cudipLayout(), primo), std::string(6000, ' '),
                    "$" + std::string(9, ' ') + record(archives::cudipLayout(), secondo).substr(10),
                    record(archives::cudipLayout(), secondo)});
  // The end of the range, 9, lies beyond the four records, and the print stops at the last one.
  const auto pagine = stampa({"1", "9", "N"});
  ASSERT_EQ(pagine.size(), 12u);  // records 2 and 3 are not printed
  for (int impiegato = 0; impiegato < 2; ++impiegato) {
    const Valori& v = impiegato == 0 ? primo : secondo;
    const std::size_t base = impiegato * 6u;
    confronta(pagine[base], kCus1, v);
    confronta(pagine[base + 1], kCus2, v);
    confronta(pagine[base + 2], kCus3, v);
    confronta(pagine[base + 3], kCus4, v);
    confronta(pagine[base + 4], kCus5, v);
    confrontaAnnotazioni(pagine[base + 5], v);
  }
  // Both employees go into one document, not one each.
  EXPECT_EQ(writers.recording->writersCreated, 1);
  const auto log = writers.recording->log();
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 8),
            (std::vector<std::string>{R"(SetPageView(0))", R"(BeginDoc("cus2020-7.pdf"))",
                                      R"(SetFont("CourierNew", 8, 1, 0))", R"(SetScale(3, 1))",
                                      R"(SetPaperSize(0, 0, 0))", R"(SetMargins(0, 0, 0, 0, -1))",
                                      R"(SetPageView(0))", R"(SetViewerPreferences(0))"}));
  // The document is opened only after it has been ended.
  EXPECT_EQ(log[log.size() - 2], "EndDoc()");
  EXPECT_EQ(log.back(), "OpenDoc()");
}

TEST_F(StampacusTest, TheExtraPagesFollowTheAnnotationsWhenAskedFor) {
  scriviSostituto();
  const Valori v = dipendente("RSSMRA80D15A794D");
  scriviDipendenti({record(archives::cudipLayout(), v)});
  // Both the capital and the small letter ask for the extra pages, which bring the six to eight.
  for (const char* scelta : {"S", "s"}) {
    SCOPED_TRACE(scelta);
    writers.recording->clear();
    const auto pagine = stampa({"1", "1", scelta});
    ASSERT_EQ(pagine.size(), 8u);
    confrontaAnnotazioni(pagine[5], v);
    confronta(pagine[6], kCus9, v);
    EXPECT_EQ(pagine[7].templatePath, kModelli + "cus10.pdf");
    EXPECT_TRUE(pagine[7].texts.empty());
  }
  // cus10 is the template alone: no font, no colour
  const auto log = writers.recording->log();
  const auto cus10 = std::find(log.begin(), log.end(), R"(ImportPage("C:\morvane\mv770\2019\cus10.pdf", 1, 0, 0, 0, 0))");
  // Must stop the test when nothing is found, because the lines below read the calls on either
  // side of the iterator.
  ASSERT_NE(cus10, log.end());
  EXPECT_EQ(*(cus10 - 1), "BeginPage(0)");
  EXPECT_EQ(*(cus10 + 1), "EndPage()");
  // The choice is the single letter: "S " with a blank or "SI" is not accepted and leaves the six
  // pages.
  for (const char* scelta : {"N", "S ", "SI", ""}) {
    SCOPED_TRACE(scelta);
    writers.recording->clear();
    EXPECT_EQ(stampa({"1", "1", scelta}).size(), 6u);
  }
}

TEST_F(StampacusTest, TheRangeStaysWithinTheArchive) {
  scriviSostituto();
  std::vector<std::string> righe;
  for (const char* cf : {"AAAAAA80A01A001A", "BBBBBB80A01A001B", "CCCCCC80A01A001C"})
    righe.push_back(record(archives::cudipLayout(), dipendente(cf)));
  scriviDipendenti(righe);
  // Both ends are brought within records 1 to 3: "0", "-5" and empty text start at 1, and "9999"
  // ends at 3. An end of "0" does not mean the last record: 2 to 0 prints nothing, as do 3 to 2
  // and a start at 4. An empty range still counts as a successful print.
  const struct {
    const char *dal, *al;
    std::vector<std::string> codici;
  } casi[] = {
      {"0", "2", {"AAAAAA80A01A001A", "BBBBBB80A01A001B"}},
      {"", "9999", {"AAAAAA80A01A001A", "BBBBBB80A01A001B", "CCCCCC80A01A001C"}},
      {"-5", "1", {"AAAAAA80A01A001A"}},
      {"3", "2", {}},
      {"2", "0", {}},
      {"4", "9", {}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.dal) + ".." + c.al);
    writers.recording->clear();
    const auto pagine = stampa({c.dal, c.al, "N"});
    ASSERT_EQ(pagine.size(), 6 * c.codici.size());
    // Each employee takes six pages, so page 6 * i is the first of employee i, and text 12 on it
    // is the codice fiscale.
    for (std::size_t i = 0; i < c.codici.size(); ++i) EXPECT_EQ(pagine[6 * i].texts[12].text, c.codici[i]);
    EXPECT_TRUE(fake.dialogs->shown.empty());  // no read past the archive, no read of record 0
  }
}

TEST_F(StampacusTest, ASetWithoutItsArchivesIsReportedAndNothingIsCreated) {
  {
    const printcu::Insieme insieme = printcu::caricaInsieme();
    EXPECT_FALSE(insieme.trovato);
    // Boxes add up over the test, so one is expected here and two further down; the ASSERT also
    // guards the index that follows.
    ASSERT_EQ(fake.dialogs->shown.size(), 1u);
    EXPECT_EQ(fake.dialogs->shown[0].text, "Archivio inesistente C:\\morvane\\mv770\\2019\\DATI\\FCU7.019");
    EXPECT_FALSE(std::filesystem::exists(dati("FCU7.019")));
  }
  // Now the set exists but its employee archive does not, so the load succeeds and the print is
  // what fails.
  scriviSostituto();
  const printcu::Insieme insieme = printcu::caricaInsieme();
  EXPECT_FALSE(printcu::stampacus(insieme.dati, {"1", "9", "N"}));
  ASSERT_EQ(fake.dialogs->shown.size(), 2u);
  EXPECT_EQ(fake.dialogs->shown[1].text, "Archivio inesistente C:\\morvane\\mv770\\2019\\DATI\\DCU7.019");
  EXPECT_FALSE(std::filesystem::exists(dati("DCU7.019")));
  // The archive is looked for before any writer is created, so a failed print leaves no document
  // begun.
  EXPECT_EQ(writers.recording->writersCreated, 0);
}

TEST_F(StampacusTest, TheLoadStepFillsWhatTheDialogShows) {
  // The leading blanks are deliberate: the number must reach the dialog as "50", and an empty text
  // as "0".
  scriviSostituto("3", "  50");
  const printcu::Insieme insieme = printcu::caricaInsieme();
  EXPECT_EQ(records::basew().codcu, "7");
  EXPECT_EQ(printcu::numeroSenzaSpazio(insieme.parametri.maxdip), "50");
  EXPECT_EQ(printcu::numeroSenzaSpazio(""), "0");
  EXPECT_EQ(insieme.dati.sostituto["dataconsegna"], "16032020");
  EXPECT_FALSE(records::basew().aperto(2));
  // Both names are stored in 24 characters with leading blanks. The joined name moves each to the
  // left and gives it 22 and 23 positions, 45 in all.
  print::DatiSostituto c;
  c.sostituto["cognomesost"] = records::padTo("  ROSSI", 24);
  c.sostituto["nomesost"] = records::padTo(" ANNA", 24);
  EXPECT_EQ(archives::nomeAllineato(c.sostituto.campi()), records::padTo("ROSSI", 22) + records::padTo("ANNA", 23));
  EXPECT_EQ(printcu::uscitaSintetica(), "cus2020-7.pdf");
  EXPECT_EQ(printcu::uscitaAutonomi(), "cuo2020-7.pdf");
}

class StampacuautTest : public CertificatiTest {
 protected:
  // The third choice has another meaning here than in the summary print: it is a number that
  // decides about the front page, not a yes or no letter.
  std::vector<DrawnPage> stampa(const printcu::Scelte& scelte) {
    const printcu::Insieme insieme = printcu::caricaInsieme();
    EXPECT_TRUE(printcu::stampacuaut(insieme.dati, scelte));
    return writers.recording->pages();
  }
};

TEST_F(StampacuautTest, EveryWorkerInUseGetsItsThreePagesAndTheFrontPageWhenAskedFor) {
  scriviSostituto();
  const Valori primo = autonomo("FRRPLA75H08L219X"), secondo = autonomo("MRNLNE88E70H501Y");
  scriviAutonomi({record(archives::cuautLayout(), primo), std::string(800, ' '),
                  record(archives::cuautLayout(), secondo)});
  // Any number other than 0 asks for the front page, "-1" included, while "0", empty text and "A",
  // which has no number in it, do not. The set itself is written with "3", so the choice passed in
  // is what decides.
  const struct {
    const char* tipologia;
    bool frontespizio;
  } casi[] = {{"0", false}, {"", false}, {"A", false}, {"1", true}, {"2", true}, {"-1", true}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.tipologia);
    writers.recording->clear();
    const auto pagine = stampa({"1", "3", c.tipologia});
    // The front page comes first for each worker, so it moves the other three along by one; p
    // follows that shift.
    const std::size_t perLavoratore = c.frontespizio ? 4 : 3;
    ASSERT_EQ(pagine.size(), 2 * perLavoratore);
    for (int n = 0; n < 2; ++n) {
      const Valori& v = n == 0 ? primo : secondo;
      std::size_t p = n * perLavoratore;
      if (c.frontespizio) confronta(pagine[p++], kCuo1, v);
      confronta(pagine[p++], kCus1Autonomo, v);
      confronta(pagine[p++], kCus7, v);
      confronta(pagine[p], kCus8, v);
    }
  }
  // The log was cleared before the last case, so index 1 is the second call of that print, after
  // SetPageView.
  EXPECT_EQ(writers.recording->log()[1], R"(BeginDoc("cuo2020-7.pdf"))");
}

TEST_F(StampacuautTest, WorkerFieldsPrintInUpperCaseAndNulFieldsAsBlanks) {
  scriviSostituto();
  std::string r = record(archives::cuautLayout(), {{"cfaut", "frrpla75h08l219x"}});
  const records::Field& aut22 = archives::cuautLayout().at("aut22");
  // pos counts from 1 and the string from 0, hence the - 1. As many characters go in as come out,
  // so the fields after it stay where the layout expects them.
  r.replace(aut22.pos - 1, aut22.width, std::string(aut22.width, '\0'));
  scriviAutonomi({r});
  const auto pagine = stampa({"1", "1", "0"});
  ASSERT_EQ(pagine.size(), 3u);
  EXPECT_EQ(pagine[0].texts[12].text, "FRRPLA75H08L219X");
  // The NUL characters must come out as twelve blanks, the full width of the field, and not cut
  // the text short.
  EXPECT_EQ(pagine[1].texts[5].text, std::string(12, ' '));  // aut22 at 11.4, 5.1
}

}  // namespace
// clang-format on
