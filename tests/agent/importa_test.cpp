/*
 * Checks how a company chosen from one of three sources is listed and then copied into the agent's
 * fields. The tests write company files made of 600-byte records, call elencoDitte or
 * importaditta, and look at the list in basew() or at the field array that was passed in. That
 * array starts with a mark in each field, so a field the import leaves alone can be told from one
 * it fills or blanks. The sources differ in folder, file name, highest number, place of the
 * representative and whether the tax code is checked.
 */
#include "agent/importa.h"

#include <gtest/gtest.h>

#include "archives/ditta.h"
#include "archives/frontespizio.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/text.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

using records::basew;
using records::padTo;
using testing_support::fullRecord;

namespace {

// Gives both the index into a records::Fields array and the width to pad an expected value to.
const records::Field& campo(std::string_view nome) { return archives::frontespiziocuLayout().at(nome); }

class ImportaTest : public testing_support::InstallationTest {
 protected:
  std::filesystem::path file(const std::string& cartella, const std::string& nome, int n) const {
    return host("c/morvane/" + cartella + "/" + std::to_string(n) + "/" + nome + std::to_string(n) + ".019");
  }
  // A company file: record 1, and the representative at record `rap` (0: none, the file ends first).
  void ditta(const std::string& cartella, int n, const std::string& uno, long rap = 0, const std::string& legale = "") {
    const std::string nome = cartella == "coge" ? "dittg" : "dittp";
    std::string bytes = padTo(uno, 600);
    // Blank records fill the gap, so that the representative lands at its number: with rap 7,
    // records 2 to 6 are blank and the file is 4200 bytes long.
    for (long r = 2; r < rap; ++r) bytes += std::string(600, ' ');
    if (rap > 0) bytes += padTo(legale, 600);
    writeFile(file(cartella, nome, n), bytes);
  }
  static std::string unoPaghe(const std::string& flag, const std::string& nome, const std::string& codfis,
                              const std::string& piva) {
    std::string r = fullRecord(archives::dittpLayout(), {{"denomditta", nome},
                                                         {"indirizzoditta", "VIA ROMA 1"},
                                                         {"capditta", "24121"},
                                                         {"comuneditta", "BERGAMO"},
                                                         {"provditta", "BG"},
                                                         {"codfisditta", codfis},
                                                         {"pivaditta", piva},
                                                         {"atecoditta", "162320"},
                                                         {"emailditta", "info@ditta.example"},
                                                         {"telditta", "035 111222"}});
    // The second byte tells the kind of company and is set raw: 0x01 is imported as type "S", the
    // character '0' as type "D".
    r[1] = flag[0];
    return r;
  }
  static std::string legale(unsigned char carica) {
    std::string r = fullRecord(archives::rapplegaleLayout(),
                               {{"codfisleg", "BNCGPP70C12A794B"}, {"cognomeleg", "BIANCHI"}, {"nomeleg", "GIUSEPPE"}});
    // The office code is stored as one binary byte, not as digits: 5 here becomes "05" in the
    // agent's field.
    r[176] = static_cast<char>(carica);
    return r;
  }
  // campicu as a set's loaded record leaves it: every agent field marked "k".
  static records::Fields caricato() {
    records::Fields c{};
    // The mark is padded to the field's width, so an untouched field compares equal to padTo("k",
    // width).
    for (const records::Field& f : archives::frontespiziocuLayout().fields()) c[f.index] = padTo("k", f.width);
    return c;
  }
  // Only for numbers 1 to 3: agent::fonte gives a null pointer for 0 and 4, and this dereferences
  // it unchecked.
  const agent::Fonte& fonte(int n) { return *agent::fonte(n); }
};

TEST(Dividinome, SplitsAnIndividualsNameAtItsFirstSeparator) {
  const struct {
    std::string nome, cognome, primo;
  } casi[] = {
      {"ROSSI MARIO", "ROSSI", "MARIO"},
      {"DE LUCA ANNA", "DE LUCA", "ANNA"},  // a blank within the first three characters is passed over
      {"DI-MARTINO ANNA", "DI", "MARTINO ANNA"},
      {"-ANNA", "", "ANNA"},
      {"ABCDEFGHIJKLMNOPQRSTUVW MARIA LUIS", "ABCDEFGHIJKLMNOPQRSTUVW", "MARIA LUIS"},  // separator at 24
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ MARIA", "ABCDEFGHIJKLMNOPQRSTUVWX", "YZ MARIA"},     // none within 24
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // The input is brought to exactly 34 characters, the width of the company name in the list as
    // well.
    const auto [cinque, sei] = agent::dividinome(padTo(c.nome, 34).substr(0, 34));
    EXPECT_EQ(cinque, padTo(c.cognome, 24));
    EXPECT_EQ(sei, padTo(c.primo, 24));
  }
  // A company's name is cut after 24 characters wherever that falls, even inside a word; the
  // remaining 10 are padded to 24.
  const auto [cinque, sei] = agent::dividiDenominazione(padTo("ROSSI COSTRUZIONI SRL DEL NORD SPA", 34));
  EXPECT_EQ(cinque, "ROSSI COSTRUZIONI SRL DE");
  EXPECT_EQ(sei, "L NORD SPA" + std::string(14, ' '));
}

TEST(Caricadabyte, TwoDigitsForTheOfficeCode) {
  // Zero and values from 100 up do not make a two-digit code and give an empty string.
  const std::pair<unsigned char, std::string> casi[] = {{0, ""},    {5, "05"}, {9, "09"}, {12, "12"},
                                                        {99, "99"}, {100, ""}, {255, ""}};
  for (const auto& [byte, atteso] : casi) EXPECT_EQ(agent::caricaDaByte(byte), atteso) << int{byte};
}

TEST_F(ImportaTest, SourcesAndTheirFiles) {
  EXPECT_EQ(agent::fonte(0), nullptr);
  EXPECT_EQ(agent::fonte(4), nullptr);
  // The number appears without leading zeros, in the folder and in the file name alike.
  EXPECT_EQ(agent::fileDitta(fonte(1), 12), "C:\\morvane\\paghe\\12\\dittp12.019");
  EXPECT_EQ(agent::fileDitta(fonte(2), 7), "C:\\morvane\\pagmar\\7\\dittp7.019");
  EXPECT_EQ(agent::fileDitta(fonte(3), 499), "C:\\morvane\\coge\\499\\dittg499.019");
}

TEST_F(ImportaTest, TheListHoldsTheCompaniesInUseUpToTheSourcesLastNumber) {
  const std::string nome = "ROSSI COSTRUZIONI SRL DEL NORD SPA";
  // The same numbers are written on both sides of the limits: 500 is listed for source 1 but not
  // for source 2 or 3, although the files exist there.
  for (int n : {7, 499, 500, 999}) ditta("paghe", n, unoPaghe("\x01", nome, "", "12345678903"));
  for (int n : {7, 499, 500}) ditta("pagmar", n, unoPaghe("\x01", nome, "", "12345678903"));
  for (int n : {7, 500}) ditta("coge", n, unoPaghe("\x01", nome, "", "12345678903"));
  ditta("paghe", 8, " " + unoPaghe("\x01", nome, "", "").substr(1));  // not in use
  writeFile(file("paghe", "dittp", 9), "");                           // empty
  auto& bw = basew();
  const struct {
    int fonte;
    std::vector<int> numeri;
  } casi[] = {{1, {7, 499, 500, 999}}, {2, {7, 499}}, {3, {7}}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.fonte);
    // The sources share one list in basew(), so each call has to start it afresh: four entries
    // after source 1, then two, then one.
    agent::elencoDitte(fonte(c.fonte));
    ASSERT_EQ(bw.nelenco, static_cast<int>(c.numeri.size()));
    for (std::size_t i = 0; i < c.numeri.size(); ++i)
      EXPECT_EQ(bw.elenco[i + 1], padTo(std::to_string(c.numeri[i]), 3) + " " + nome);
  }
  EXPECT_FALSE(bw.aperto(records::canali::kSostituto.ditta));
  // a number whose folder is missing is neither listed nor created
  EXPECT_FALSE(std::filesystem::exists(host("c/morvane/paghe/1")));
}

TEST_F(ImportaTest, ACompanyFromAPayrollSourceFillsTheAgentAndItsRepresentative) {
  ditta("pagmar", 7, unoPaghe("\x01", "ROSSI COSTRUZIONI SRL DEL NORD SPA", "RSSMRA80A01H501U", "12345678903"), 7,
        legale(5));
  records::Fields c = caricato();
  std::string codice;
  // The number at the start of the line selects the file; the name after it may be cut short. The
  // "2" ends up in procedura and the 3 in tipocertificazione.
  EXPECT_EQ(agent::importaditta(fonte(2), "7   ROSSI", "2", 3, c, codice), agent::Importazione::importata);
  EXPECT_EQ(codice, "7");
  const std::pair<const char*, std::string> attesi[] = {
      {"tipocomunicazione", "0"},
      {"tipoditta", "S"},
      {"codfissost", "12345678903     "},
      {"tipocertificazione", "3"},
      {"cognomesost", "ROSSI COSTRUZIONI SRL DE"},
      {"nomesost", padTo("L NORD SPA", 24)},
      {"telefonosost", padTo("035 111222", 12)},
      {"emailsost", padTo("info@ditta.example", 35)},
      {"codfisrapp", "BNCGPP70C12A794B"},
      {"codcarica", "05"},
      {"cognomerapp", padTo("BIANCHI", 24)},
      {"nomerapp", padTo("GIUSEPPE", 24)},
      {"procedura", "2"},
      {"dittapaghe", "7  "},
      {"codattivita", "162320"},
      {"comunesost", padTo("BERGAMO", 24)},
      {"provsost", "BG"},
      {"capsost", "24121"},
      {"indirizzosost", padTo("VIA ROMA 1", 24)},
      {"dittacoge", "   "},
  };
  for (const auto& [nome, valore] : attesi) EXPECT_EQ(c[campo(nome).index], valore) << nome;
  // what the import does not set stays as loaded
  for (const char* nome : {"codfissoc", "numcertdip", "quadroct", "codinter", "dataconsegna", "codsede", "eventisost"})
    EXPECT_EQ(c[campo(nome).index], padTo("k", campo(nome).width)) << nome;
  EXPECT_TRUE(fake.dialogs->shown.empty());  // the partita IVA passed its check
  EXPECT_FALSE(basew().aperto(records::canali::kSostituto.ditta));
}

TEST_F(ImportaTest, AnIndividualFromAPayrollSourceIsCheckedAndKeepsTheRepresentative) {
  ditta("paghe", 12, unoPaghe("0", "DE LUCA ANNA", "DLCNNA78M52A794X", ""), 7, legale(1));
  records::Fields c = caricato();
  std::string codice;
  // The last character of the code is wrong. A failed check does not undo the import: the fields
  // below are filled all the same, and only the result and the message tell.
  EXPECT_EQ(agent::importaditta(fonte(1), "12  DE LUCA", "1", 0, c, codice), agent::Importazione::controllofallito);
  EXPECT_EQ(fake.dialogs->texts().size(), 1u);  // the check's own message
  EXPECT_EQ(c[campo("tipoditta").index], "D");
  EXPECT_EQ(c[campo("codfissost").index], "DLCNNA78M52A794X");
  EXPECT_EQ(c[campo("cognomesost").index], padTo("DE LUCA", 24));
  EXPECT_EQ(c[campo("nomesost").index], padTo("ANNA", 24));
  EXPECT_EQ(c[campo("tipocertificazione").index], "0");
  EXPECT_EQ(c[campo("dittapaghe").index], "12 ");
  // The file does hold a representative at record 7, but for an individual from a payroll source
  // it is not taken over.
  for (const char* nome : {"codfisrapp", "codcarica", "cognomerapp", "nomerapp"})
    EXPECT_EQ(c[campo(nome).index], padTo("k", campo(nome).width)) << nome;

  // a correct code passes silently
  fake.dialogs->clear();
  // Only the final check character differs from the code above, O in place of X.
  ditta("paghe", 12, unoPaghe("0", "DE LUCA ANNA", "DLCNNA78M52A794O", ""), 7, legale(1));
  EXPECT_EQ(agent::importaditta(fonte(1), "12  DE LUCA", "1", 1, c, codice), agent::Importazione::importata);
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(ImportaTest, TheAccountingSourceReadsItsOwnPlacesAndAlwaysTheRepresentative) {
  std::string uno = fullRecord(archives::dittgLayout(), {{"denomditta", "DE LUCA ANNA"},
                                                         {"codfisditta", "DLCNNA78M52A794X"},
                                                         {"atecoditta", "692011"},
                                                         {"telditta", "035 2223344"}});
  uno[1] = '0';
  // This source keeps the representative at record 10, where the payroll sources have it at record
  // 7, and it is read for an individual too.
  ditta("coge", 5, uno, 10, legale(12));
  records::Fields c = caricato();
  std::string codice;
  // The code is the same wrong one that fails for a payroll source.
  EXPECT_EQ(agent::importaditta(fonte(3), "5   DE LUCA", "3", 2, c, codice), agent::Importazione::importata);
  EXPECT_TRUE(fake.dialogs->shown.empty());  // no check on the accounting source
  EXPECT_EQ(c[campo("procedura").index], "3");
  EXPECT_EQ(c[campo("dittacoge").index], "5  ");
  EXPECT_EQ(c[campo("codattivita").index], "692011");
  EXPECT_EQ(c[campo("telefonosost").index], padTo("035 2223344", 12));
  EXPECT_EQ(c[campo("codcarica").index], "12");
  EXPECT_EQ(c[campo("cognomerapp").index], padTo("BIANCHI", 24));
  for (const char* nome : {"tipocertificazione", "dittapaghe"})
    EXPECT_EQ(c[campo(nome).index], padTo("k", campo(nome).width)) << nome;
}

TEST_F(ImportaTest, AMissingOrChangedCompanyFileChangesNothing) {
  ditta("paghe", 3, unoPaghe("\x01", "ROSSI SRL", "", "12345678903"), 7, legale(1));
  const records::Fields prima = caricato();
  records::Fields c = prima;
  // A value no import would give, to show that the code is written only on success.
  std::string codice = "x";
  // the file went away after the list, or is no longer in use, or the line names nothing
  EXPECT_EQ(agent::importaditta(fonte(1), "4   ALTRA", "1", 3, c, codice), agent::Importazione::nessuna);
  EXPECT_FALSE(std::filesystem::exists(host("c/morvane/paghe/4")));
  ditta("paghe", 3, " " + unoPaghe("\x01", "ROSSI SRL", "", "12345678903").substr(1));
  EXPECT_EQ(agent::importaditta(fonte(1), "3   ROSSI SRL", "1", 3, c, codice), agent::Importazione::nessuna);
  EXPECT_EQ(agent::importaditta(fonte(2), "   ", "2", 3, c, codice), agent::Importazione::nessuna);
  // Compared whole, so a field filled before the file was found unusable would be noticed.
  EXPECT_EQ(c, prima);
  EXPECT_EQ(codice, "x");
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(ImportaTest, AShortFileKeepsTheRepresentativeAndForeignControlBytesBecomeBlanks) {
  // Each control byte turns into one blank and none is dropped, so the text after it keeps its
  // position: CR and LF leave two blanks in "ROSSI  SRL".
  std::string uno = unoPaghe("\x01", "ROSSI\r\nSRL", "", "12345678903");
  // The address begins at offset 36, so this overwrites the R of ROMA and the field reads "VIA
  // OMA 1".
  uno[40] = '\0';          // inside the address
  ditta("paghe", 3, uno);  // ends before record 7
  records::Fields c = caricato();
  std::string codice;
  EXPECT_EQ(agent::importaditta(fonte(1), "3   ROSSI", "1", 3, c, codice), agent::Importazione::importata);
  EXPECT_EQ(c[campo("cognomesost").index], padTo("ROSSI  SRL", 24));
  EXPECT_EQ(c[campo("indirizzosost").index], padTo("VIA  OMA 1", 24));
  // A company would normally bring its representative along. Without record 7 the loaded values
  // stay and are not blanked.
  for (const char* nome : {"codfisrapp", "codcarica", "cognomerapp", "nomerapp"})
    EXPECT_EQ(c[campo(nome).index], padTo("k", campo(nome).width)) << nome;
}

}  // namespace
