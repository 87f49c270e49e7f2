/*
 * Tests the code under the agent pages without opening a window: loading a set, turning it into
 * numbered boxes and storing it, then the lists of activities and offices. A load fills campicu in
 * the shared basew(); the boxes are made from campicu, edited, and handed to the store, which
 * takes some fields from the boxes and the rest from campicu. That is why a store must follow a
 * load. The lists also go through basew(), as entries counted from 1 with their number in nelenco,
 * and small functions cut code and description back out of an entry.
 */
#include "agent/sostituto.h"

#include <gtest/gtest.h>

#include "agent/elenchi.h"
#include "archives/attivita.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/text.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

using records::basew;
using testing_support::fieldArrays;
using testing_support::fullRecord;

namespace {

const records::Layout& layout() { return archives::frontespiziocuLayout(); }

class SostitutoTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    basew().codcu = "3";
  }
  std::filesystem::path fcu(int code = 3) const {
    return host("c/morvane/mv770/2019/DATI/FCU" + std::to_string(code) + ".019");
  }
  // The signature, field 17, is blank so that the "X" set by loading shows. Fields 25 and 44 hold
  // different company codes, 12 and 77, so a mix-up of the two sources would be noticed.
  static std::string storedRecord() {
    return fullRecord(layout(), {{"2", "S"},
                                 {"5", "LEGNOARTE"},
                                 {"6", "S.R.L."},
                                 {"17", " "},
                                 {"18", "4"},
                                 {"22", "01022020"},
                                 {"24", "1"},
                                 {"25", "12"},
                                 {"33", "A"},
                                 {"40", "R"},
                                 {"43", "000001"},
                                 {"44", "77"}});
  }
  // The first value is the type that loading must return, here 2.
  static std::string parameters() { return archives::immagineParamarchivi({"2", "50", "50", "100"}); }
};

TEST_F(SostitutoTest, LoadingASetSignsTheRecordAndReadsItsType) {
  writeFile(fcu(), storedRecord() + parameters());
  // Starts at a value no load gives here, so the 2 must have been written by the call.
  int tipologia = -1;
  ASSERT_TRUE(agent::caricaSostituto(tipologia));
  EXPECT_EQ(tipologia, 2);
  const auto& campicu = basew().campicu;
  EXPECT_EQ(campicu[17], "X");
  EXPECT_EQ(campicu[5], records::padTo("LEGNOARTE", 24));
  EXPECT_EQ(campicu[43], "000001");
  EXPECT_FALSE(basew().aperto(1));

  std::filesystem::remove(fcu());
  // A folder with the file's name makes the open fail. The load must then return false and reset
  // the type to 0 instead of leaving the 2 from before.
  std::filesystem::create_directories(fcu());  // cannot be opened
  EXPECT_FALSE(agent::caricaSostituto(tipologia));
  EXPECT_EQ(tipologia, 0);
}

// Sources 1 and 2 take box 0 from field 25 and blank box 44; source 3 and a blank source take both
// from field 44. With 12 and 77 stored, "1" gives "12 " and blanks, "3" gives "77 " twice. Box 25
// shows its own field in every case.
TEST_F(SostitutoTest, BoxesZeroAndFortyFourFollowTheSourceProduct) {
  struct Case {
    std::string procedura, box0, box44;
  } cases[] = {
      {"1", "12 ", "   "},
      {"2", "12 ", "   "},
      {"3", "77 ", "77 "},
      {" ", "77 ", "77 "},
  };
  for (const Case& c : cases) {
    const auto arrays =
        fieldArrays(layout(), {{"5", "ROSSI"}, {"24", c.procedura}, {"25", "12"}, {"44", "77"}, {"46", "E"}});
    const agent::Caselle tx = agent::caselleSostituto(arrays.campicu, "3");
    EXPECT_EQ(tx[0], c.box0) << c.procedura;
    EXPECT_EQ(tx[44], c.box44) << c.procedura;
    EXPECT_EQ(tx[47], "3");
    EXPECT_EQ(tx[5], records::padTo("ROSSI", 24));
    EXPECT_EQ(tx[25], "12 ");
    EXPECT_EQ(tx[46], "E");
  }
}

TEST_F(SostitutoTest, TheNameShowsANewSetAsSuch) {
  EXPECT_EQ(agent::nomeSostituto(fieldArrays(layout(), {}).campicu), "Nuova Certificazione");
  // The surname decides: a first name alone still counts as a new set.
  EXPECT_EQ(agent::nomeSostituto(fieldArrays(layout(), {{"6", "MARIO"}}).campicu), "Nuova Certificazione");
  EXPECT_EQ(agent::nomeSostituto(fieldArrays(layout(), {{"5", "ROSSI"}, {"6", "MARIO"}}).campicu),
            records::padTo("ROSSI", 24) + " " + records::padTo("MARIO", 24));
}

// The boxes are changed in ways that tell the two origins apart: what is typed in box 3 reaches
// the file trimmed, what is put in box 18 is dropped for the loaded "4".
TEST_F(SostitutoTest, StoreTakesThePagesFieldsFromTheBoxesAndTheOthersAsLoaded) {
  writeFile(fcu(), storedRecord() + parameters());
  int tipologia = 0;
  ASSERT_TRUE(agent::caricaSostituto(tipologia));
  agent::Caselle tx = agent::caselleSostituto(basew().campicu, "3");
  tx[3] = " 02847160161 ";
  tx[14] = "7";
  // Clearing the signature has no effect: the store puts "X" back in both the box and the record.
  tx[17] = "";
  tx[18] = "99";   // a hidden box: the record keeps campicu's value
  tx[44] = "   ";  // payroll source: no accounting code
  // Blanks and leading zeros are accepted, and the code becomes "7". The record still goes to set
  // 3, the one loaded: only the current code moves on, and no file for set 7 appears.
  tx[47] = " 007 ";
  ASSERT_TRUE(agent::memorizzaSostituto(tx));
  const std::string expected = fullRecord(layout(), {{"2", "S"},
                                                     {"3", "02847160161"},
                                                     {"5", "LEGNOARTE"},
                                                     {"6", "S.R.L."},
                                                     {"14", "7"},
                                                     {"17", "X"},
                                                     {"18", "4"},
                                                     {"22", "01022020"},
                                                     {"24", "1"},
                                                     {"25", "12"},
                                                     {"33", "A"},
                                                     {"40", "R"},
                                                     {"43", "000001"}});
  // The parameters behind record 1 must come through the store unchanged.
  EXPECT_EQ(readFile(fcu()), expected + parameters());
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Memorizzazione effettuata"});
  EXPECT_EQ(basew().codcu, "7");  // the set typed into box 47, from now on
  EXPECT_EQ(tx[47], "7");
  EXPECT_EQ(tx[17], "X");
  EXPECT_EQ(tx[18], "4 ");
  EXPECT_EQ(tx[3], " 02847160161 ");  // the boxes keep what was typed
  EXPECT_FALSE(std::filesystem::exists(fcu(7)));
}

TEST_F(SostitutoTest, StoreRefusesASetCodeThatNamesNoSet) {
  writeFile(fcu(), storedRecord() + parameters());
  int tipologia = 0;
  ASSERT_TRUE(agent::caricaSostituto(tipologia));
  // The accepted range is 1 to 499, in plain digits. The list tries nothing, zero, one past the
  // end, a sign, a decimal point, a letter, a path, an inner blank, and four digits whose value
  // would be in range.
  for (const char* code : {"", "0", "500", "-1", "1.5", "12a", "..\\x", "1 2", "0012"}) {
    fake.dialogs->clear();
    agent::Caselle tx = agent::caselleSostituto(basew().campicu, code);
    // A changed field makes an unwanted write visible when the file is compared after the loop.
    tx[5] = "CHANGED";
    EXPECT_FALSE(agent::memorizzaSostituto(tx)) << code;
    EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Codice CU non valido: indicare un numero da 1 a 499"})
        << code;
    EXPECT_EQ(basew().codcu, "3") << code;
  }
  EXPECT_EQ(readFile(fcu()), storedRecord() + parameters());
  // One entry in the folder: no refused code created a file of its own.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fcu().parent_path()), {}), 1);
}

TEST_F(SostitutoTest, TodayIsDayMonthAndFourDigitYear) {
  const std::string oggi = agent::dataOdierna();
  ASSERT_EQ(oggi.size(), 8u);
  EXPECT_EQ(oggi.find_first_not_of("0123456789"), std::string::npos);
  const int giorno = std::stoi(oggi.substr(0, 2)), mese = std::stoi(oggi.substr(2, 2));
  EXPECT_TRUE(giorno >= 1 && giorno <= 31 && mese >= 1 && mese <= 12) << oggi;
  EXPECT_GE(std::stoi(oggi.substr(4)), 2020);
}

class ElenchiTest : public testing_support::InstallationTest {
 protected:
  std::filesystem::path ateco() const { return host("c/morvane/mv770/2019/ateco.dat"); }
  // The marker is the first byte of the record: '$' means in use, and a blank ends the list.
  static std::string attivita(const std::string& code, const std::string& description, char marker = '$') {
    return fullRecord(archives::attivitaLayout(), {{"codateco", code}, {"descateco", description}}, marker);
  }
};

// Four records in use, a blank one of 80 bytes, then another in use: the list must have four
// entries, without the one after the gap. Each entry is the code padded to 6, " - " and the
// description padded to 50.
TEST_F(ElenchiTest, TheActivityListEndsAtTheFirstRecordNotInUse) {
  const std::string description(50, 'D');
  writeFile(ateco(), attivita("011110", "Coltivazione di cereali (escluso il riso)") + attivita("162320", description) +
                         attivita("2562", "Lavori di meccanica generale") + attivita("477310", "Farmacie") +
                         std::string(80, ' ') + attivita("551000", "Alberghi"));
  basew().anno = "2020";  // the table lives in the 2019 folder all the same
  agent::elencoAttivita();
  const auto& bw = basew();
  ASSERT_EQ(bw.nelenco, 4);
  EXPECT_EQ(bw.elenco[1], "011110 - " + records::padTo("Coltivazione di cereali (escluso il riso)", 50));
  EXPECT_EQ(bw.elenco[3], "2562   - " + records::padTo("Lavori di meccanica generale", 50));
  EXPECT_EQ(agent::codiceAttivita(bw.elenco[2]), "162320");
  EXPECT_EQ(agent::descrizioneAttivita(bw.elenco[2]), description);
  EXPECT_FALSE(bw.aperto(records::canali::kSostituto.ateco));
  EXPECT_EQ(bw.numrec, 1);

  // The first record is not in use, so the list is empty although the second one is. The count
  // also has to drop from the 4 of the earlier call.
  writeFile(ateco(), attivita("551000", "Alberghi", ' ') + attivita("477310", "Farmacie"));
  agent::elencoAttivita();
  EXPECT_EQ(basew().nelenco, 0);
}

// A missing table is not an error for the user: no message, just no entries.
TEST_F(ElenchiTest, AMissingActivityTableGivesAnEmptyList) {
  agent::elencoAttivita();
  EXPECT_EQ(basew().nelenco, 0);
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(ElenchiTest, TheOfficeListHasFifteenCodesInOrder) {
  agent::elencoCariche();
  auto& bw = basew();
  ASSERT_EQ(bw.nelenco, 15);
  for (int i = 1; i <= 15; ++i) {
    const std::string code = (i < 10 ? "0" : "") + std::to_string(i);
    EXPECT_EQ(agent::codiceCarica(bw.elenco[i]), code);
    EXPECT_EQ(bw.elenco[i].substr(2, 3), " - ");
  }
  // \xE0 is the accented a as one Latin-1 byte; in UTF-8 it would take two and the comparison
  // would fail.
  EXPECT_EQ(bw.elenco[2], "02 - Curatore di eredit\xE0 giacente");
  EXPECT_EQ(agent::descrizioneCarica(bw.elenco[3]), "Curatore fallimentare");
  // Codes 06 and 10 share one description, so an entry can be told apart only by its code.
  EXPECT_EQ(bw.elenco[6].substr(5), bw.elenco[10].substr(5));

  // Emptying clears the texts as well as the count, so no old entry can be read by index.
  agent::svuotaElenco();
  EXPECT_EQ(bw.nelenco, 0);
  EXPECT_EQ(bw.elenco[1], "");
  EXPECT_EQ(bw.elenco[15], "");
}

}  // namespace
