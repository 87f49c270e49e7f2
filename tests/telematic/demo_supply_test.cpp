// An ordinary supply over the demo installation's certificate set 1.
#include <gtest/gtest.h>

#include "demo/installation.h"
#include "records/basew.h"
#include "telematic/build.h"
#include "tests/support/installation.h"
#include "tests/telematic/build_fixture.h"

using telematic_testing::atteso;
using telematic_testing::blanks;
using telematic_testing::campiDi;
using telematic_testing::Scritto;

namespace {

// Pads with blanks on the right to the 16 characters that a field's value takes. The text must not
// be longer, because 16 - testo.size() is unsigned and would wrap around.
std::string aSinistra(const std::string& testo) { return testo + blanks(16 - testo.size()); }
// Amounts, numbers and dates stand at the right of their 16 characters: "28500,00" becomes eight
// blanks and then its eight characters.
std::string aDestra(const std::string& testo) { return blanks(16 - testo.size()) + testo; }

class DemoSupplyTest : public testing_support::InstallationTest {};

TEST_F(DemoSupplyTest, TheDemoEmployeesReachTheirDAndGRecords) {
  ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
  records::basew().codcu = "1";
  telematic::Caselle tx;
  tx[0] = "1";
  tx[1] = "N";
  // This folder and the name in tx[6] make up the path that the test reads back after the build.
  tx[5] = "C:\\morvane\\mv770\\2019\\dati";
  tx[6] = "TCU1";
  tx[8] = "1";  // the demo agent has no commitment of its own: typed in the window
  tx[9] = "16032020";
  telematic::Createlematico build;
  ASSERT_EQ(build.scriviFornitura(tx, false, false), telematic::Esito::completata);
  // The whole list of shown texts is compared, so a warning or a question on the way would fail
  // the test too.
  EXPECT_TRUE(fake.dialogs->texts() == std::vector<std::string>{"Memorizazione regolarmente effettuata..."});

  const std::string bytes = readFile(host("c/morvane/mv770/2019/DATI/TCU1"));
  // Checked before cutting, because with a remainder the last piece would be shorter than a
  // record.
  ASSERT_EQ(bytes.size() % 1900, 0u);
  std::vector<std::string> r;
  for (std::size_t at = 0; at < bytes.size(); at += 1900) r.push_back(bytes.substr(at, 1900));
  // A and B (no CT section), a D and a G record for each of the four
  // employees, Z
  ASSERT_EQ(r.size(), 2u + 8 + 1);
  // After Z and 14 blanks come four counts of nine digits: one B record, no C, four D and four G,
  // which makes 51 characters.
  EXPECT_EQ(r[10].substr(0, 51), "Z" + blanks(14) + "000000001000000000000000004000000004");

  // These fields open the D record of each employee. A text longer than 16 characters goes on
  // under the same code, with a plus sign and up to 15 more characters each time: the 33
  // characters of the e-mail take 16, 15 and 2.
  const std::vector<Scritto> sostituto = {
      {"DA001001", aSinistra("02847160161")}, {"DA001002", "LEGNOARTE ESEMPI"},
      {"DA001002", aSinistra("+O S.R.L.")},   {"DA001004", aSinistra("BERGAMO")},
      {"DA001005", aSinistra("BG")},          {"DA001006", aSinistra("24121")},
      {"DA001007", "VIA DEI MILLE 12"},       {"DA001008", aSinistra("035 4123456")},
      {"DA001009", "AMMINISTRAZIONE@"},       {"DA001009", "+LEGNOARTE.EXAMP"},
      {"DA001009", aSinistra("+LE")},         {"DA001010", aSinistra("162320")},
  };
  // The position in this array gives the employee's number and the place of its records, so the
  // order matters. The last employee expects no G field and still gets a G record.
  const struct {
    std::string cf, cognome, nome, sesso, nascita, comune, provincia;
    std::vector<Scritto> g;
  } dipendenti[] = {
      {"RSSMRA80D15A794D",
       "ROSSI",
       "MARIO",
       "M",
       "15041980",
       "BERGAMO",
       "BG",
       {{"DB001001", aDestra("28500,00")},
        {"DB001361", aDestra("6585,00")},
        {"DB001367", aDestra("1126,00")},
        {"DB001373", aDestra("1126,00")},
        {"DB602001", aSinistra("D")},
        {"DB602004", "RSSGLI12P15A794K"},
        {"DB602005", aDestra("12")},
        {"DB602006", aDestra("12")},
        {"DB602A07", aDestra("100,00")},
        {"DC001001", aDestra("4812345678")},
        {"DC001002", aDestra("1")},
        {"DC001004", aDestra("31150,00")},
        {"DC001006", aDestra("2862,00")},
        {"DC001007", aDestra("1")}}},
      {"VRDNNA85S42F205F",
       "VERDI",
       "ANNA",
       "F",
       "02111985",
       "MILANO",
       "MI",
       {{"DB001002", aDestra("12400,00")},
        {"DB001361", aDestra("2852,00")},
        {"DB001367", aDestra("1395,00")},
        {"DB001373", aDestra("1395,00")},
        {"DF001801", aDestra("950,00")},
        {"DF001814", aDestra("01012019")},
        {"DF001815", aDestra("31102019")},
        {"DN001013", aSinistra("ZZ")}}},
      {"CLMLCU92L23B157Z",
       "COLOMBO",
       "LUCA",
       "M",
       "23071992",
       "BRESCIA",
       "BS",
       {{"DB001001", aDestra("21000,00")}, {"DB001361", aDestra("4830,00")}}},
      {"GLLSRA98A50A794X", "GALLI", "SARA", "F", "10011998", "BERGAMO", "BG", {}},
  };
  for (std::size_t i = 0; i < std::size(dipendenti); ++i) {
    const auto& d = dipendenti[i];
    SCOPED_TRACE(d.cognome);
    const std::string numero = "0000" + std::to_string(i + 1);
    // A and B come first and each employee takes two records: for i = 1 the D record is r[4] and
    // the G record r[5].
    const std::string& recordD = r[2 + 2 * i];
    const std::string& recordG = r[3 + 2 * i];
    // The head takes 46 characters (1 + 16 + 8 + 16 + 5); with 23 zeros, 19 blanks and the final 1
    // the fixed part ends at 89, and the fields start at column 90.
    EXPECT_EQ(recordD.substr(0, 89),
              "D02847160161     00000001" + d.cf + numero + std::string(23, '0') + blanks(19) + "1");
    std::vector<Scritto> campi = sostituto;
    const std::vector<Scritto> lavoratore = {
        {"DA002001", d.cf},
        {"DA002002", aSinistra(d.cognome)},
        {"DA002003", aSinistra(d.nome)},
        {"DA002004", aSinistra(d.sesso)},
        {"DA002005", aDestra(d.nascita)},
        {"DA002006", aSinistra(d.comune)},
        {"DA002007", aSinistra(d.provincia)},
        // the fiscal domicile is not in the demo: written blank
        {"DA002020", blanks(16)},
        {"DA002021", blanks(16)},
        {"DA002022", blanks(16)},
        {"DA002024", blanks(16)},
        {"DA002025", blanks(16)},
        {"DA002026", blanks(16)},
        {"DA003001", aDestra("16032020")},
        {"DA003002", aDestra("1")},
    };
    campi.insert(campi.end(), lavoratore.begin(), lavoratore.end());
    EXPECT_EQ(campiDi(recordD), campi);
    // The G record repeats the head of 46 characters, but columns 47 to 89 are blank, without the
    // zeros and the final 1 of the D record.
    EXPECT_EQ(recordG.substr(0, 89), "G02847160161     00000001" + d.cf + numero + blanks(43));
    std::string nomiCampiG;
    for (const Scritto& s : d.g) nomiCampiG += s.codice + s.valore;
    // The head is copied from the record itself because it has just been checked; what is compared
    // here is the fields and the rest of the record.
    EXPECT_EQ(recordG, atteso({{1, recordG.substr(0, 46)}, {90, nomiCampiG}}));
  }
  EXPECT_EQ(build.totali[1], 4);
  // Both kinds of income, DB001001 and DB001002, go into the same total: 61900 euros are held as
  // 6190000.
  EXPECT_EQ(build.totali[2], (28500 + 12400 + 21000) * 100);  // cents
}

}  // namespace
