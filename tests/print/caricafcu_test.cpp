/*
 * Writes FCU archives into a test installation, loads them with caricafcu and compares the loaded
 * entries with what was stored. A typical test builds record 1 (the agent) and record 3 (the 770
 * frontispiece), joins them with scrivi, opens the file on a slot with apri, calls carica and
 * reads entries back by label with at. The tests share the global basew: codcu picks the file,
 * while canale and numrec show where the loader stopped. They also pin what a missing, short or
 * unreadable record loads as.
 */
#include "print/caricafcu.h"

#include <gtest/gtest.h>

#include "archives/archivi.h"
#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "records/basew.h"
#include "records/text.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

using records::basew;
using testing_support::fullRecord;
using testing_support::recordImage;

namespace {

const records::Layout& agente() { return archives::frontespiziocuLayout(); }
const records::Layout& r770() { return archives::frontespizio770Layout(); }

TEST(Frontespizio770LayoutTest, FieldsFiftyToHundredTwoFillColumnsTwoTo390) {
  const auto fields = r770().fields();
  ASSERT_EQ(fields.size(), 53u);
  // Positions count from 1, and position 1 is the record's in-use mark, so the fields start at 2.
  // Each must begin right after the one before, with no gap or overlap.
  std::size_t next = 2;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const records::Field& f = fields[i];
    EXPECT_EQ(f.index, i + 50) << f.label;
    EXPECT_EQ(f.label, std::to_string(f.index));
    EXPECT_EQ(f.pos, next) << f.label;
    next = f.end() + 1;
  }
  EXPECT_EQ(next - 1, 390u);
  EXPECT_EQ(r770().at("statosoc").pos, 38);
  EXPECT_EQ(r770().at("dataimpegno770").pos, 248);
  EXPECT_EQ(r770().at("dich90").width, 16);
}

class CaricafcuTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    // codcu 5 makes the archive FCU5.019, the file that fcu() names; the two must change together.
    basew().codcu = "5";
  }
  std::filesystem::path fcu() const { return host("c/morvane/mv770/2019/DATI/FCU5.019"); }
  // The archive open on `slot`, which is current.
  void apri(int slot) {
    fcuAperto.emplace(archives::archivio(slot, "FCU"));
    ASSERT_TRUE(fcuAperto->apri());
  }
  // Dereferences fcuAperto, so a test must fill it first, with apri or by emplace.
  void carica() { print::caricafcu(*fcuAperto, campifcu); }
  // An entry of either record by its label: 1 to 46 the agent's, 50 to 102 the 770 frontispiece's.
  const std::string& at(int label) const {
    const std::string l = std::to_string(label);
    return label < 50 ? campifcu.sostituto[l] : campifcu.dichiarazione[l];
  }
  // Nothing here pads record1: it must already be 1200 characters long, or record 3 would not
  // start at byte 2400. An empty record3 gives a file that ends after record 2.
  void scrivi(const std::string& record1, const std::string& record3) {
    writeFile(fcu(), record1 + records::padTo("$1 50  50  100", 1200) + record3);
  }
  static std::string agenteCon(testing_support::FieldValues values) { return fullRecord(agente(), values); }
  std::optional<records::Canale> fcuAperto;
  print::DatiSostituto campifcu;
};

TEST_F(CaricafcuTest, LoadsTheAgentRecordAndRecordThreeAsStored) {
  std::string record1 = agenteCon({{"3", "RSSMRA80A01H501U"},
                                   {"5", "ROSSI"},
                                   {"6", "MARIO"},
                                   {"16", "x"},
                                   {"26", "31032020"},
                                   {"44", "007"},
                                   {"45", "IGNOREDCODFISCAL"},
                                   {"46", "E"}});
  const std::string record3 = recordImage(r770(), {{"50", "c"},
                                                   {"51", " ROMA"},
                                                   {"55", "3"},
                                                   {"56", "12"},
                                                   {"57", "4"},
                                                   {"90", "DICH90CODFISCALE"},
                                                   {"102", "LAST FIELD12"}});
  scrivi(record1, record3);
  apri(2);
  carica();
  for (const records::Field& f : agente().fields())
    EXPECT_EQ(campifcu.sostituto[f], records::cut(f, record1)) << f.label;
  EXPECT_EQ(at(16), "x");
  EXPECT_EQ(at(26), "31032020");
  // a person: the company codes are blanked whatever record 3 holds
  EXPECT_EQ(at(55), " ");
  EXPECT_EQ(at(56), "  ");
  EXPECT_EQ(at(57), " ");
  EXPECT_EQ(at(50), "c");
  EXPECT_EQ(at(51), records::padTo(" ROMA", 24));
  EXPECT_EQ(at(90), "DICH90CODFISCALE");
  EXPECT_EQ(at(102), "LAST FIELD12");
  auto& bw = basew();
  EXPECT_EQ(bw.ragsoc, records::padTo("ROSSI", 24) + records::padTo("MARIO", 24));
  // The loader ends on record 3 and leaves the slot open for its caller.
  EXPECT_EQ(bw.numrec, 3);
  EXPECT_EQ(bw.canale, 2);
  EXPECT_TRUE(bw.aperto(2));
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

// codfissost, stored statosoc / naturagiur / situazione, expected ones
struct Predefinito {
  std::string codfissost, statosoc, naturagiur, situazione;
  std::string attStato, attNatura, attSituazione;
};

// The trimmed length of the code decides: 11 is a company, 16 a person, and the other lengths
// tried, 0 and 10, leave the three fields as read. naturagiur has no company default: in the
// second row its blanks stay.
TEST_F(CaricafcuTest, CompanyDefaultsAndPersonBlanksByTheLengthOfTheCode) {
  const Predefinito casi[] = {
      {"01234567890", " ", "12", "0", "1", "12", "6"},       // company: blank and 0 get defaults
      {"  01234567890  ", "A", "  ", ".", "1", "  ", "6"},   // a letter or other character is 0; trimmed
      {"01234567890", "2", "12", "9", "2", "12", "9"},       // codes 1 to 9 stay
      {"RSSMRA80A01H501U", "3", "12", "4", " ", "  ", " "},  // a person
      {"", " ", "12", "0", " ", "12", "0"},                  // no code: as read
      {"0123456789", " ", "  ", " ", " ", "  ", " "},        // ten characters: as read
  };
  for (const Predefinito& c : casi) {
    SCOPED_TRACE(c.codfissost);
    basew().chiuditutti();
    scrivi(agenteCon({{"3", c.codfissost}}),
           recordImage(r770(), {{"55", c.statosoc}, {"56", c.naturagiur}, {"57", c.situazione}}));
    apri(2);
    carica();
    EXPECT_EQ(at(55), c.attStato);
    EXPECT_EQ(at(56), c.attNatura);
    EXPECT_EQ(at(57), c.attSituazione);
  }
}

TEST_F(CaricafcuTest, RecordThreeNotInUseLoadsBlanksWithoutDefaults) {
  // With a company code, a record 3 in use would get the defaults 1 and 6 in fields 55 and 57, so
  // blanks there prove that the defaults are skipped.
  const std::string company = agenteCon({{"3", "01234567890"}});
  std::string blankMarker = recordImage(r770(), {{"50", "C"}, {"55", "0"}});
  // Without its mark in the first character the record counts as not in use, and its stored C and
  // 0 must not be loaded.
  blankMarker[0] = ' ';
  for (const std::string& record3 : {std::string(), blankMarker}) {
    SCOPED_TRACE(record3.size());
    basew().chiuditutti();
    scrivi(company, record3);
    apri(2);
    // An entry left from an earlier load must be overwritten with blanks, not just skipped.
    campifcu.dichiarazione["60"] = "stale";
    carica();
    for (const records::Field& f : r770().fields())
      EXPECT_EQ(campifcu.dichiarazione[f], std::string(f.width, ' ')) << f.label;
    EXPECT_EQ(basew().numrec, 3);
  }
}

TEST_F(CaricafcuTest, AShortRecordThreeLoadsBlanksPastItsEnd) {
  std::string record3 = recordImage(r770(), {{"50", "I"}, {"86", "15032020"}, {"87", "42"}});
  // Positions 1 to 250 remain. Field 86 starts at 248, so 150 is all that is left of 15032020,
  // padded to 8; fields 87 and 102 lie past the cut.
  record3.resize(250);  // ends inside dataimpegno770
  scrivi(agenteCon({{"5", "BIANCHI"}}), record3);
  apri(2);
  carica();
  EXPECT_EQ(at(50), "I");
  EXPECT_EQ(at(86), "150     ");
  EXPECT_EQ(at(87), "  ");
  EXPECT_EQ(at(102), std::string(12, ' '));
}

TEST_F(CaricafcuTest, TheLoaderReadsTheSlotItIsGivenAndMakesItCurrent) {
  scrivi(agenteCon({{"3", "01234567890"}, {"5", "ALFA SRL"}}), recordImage(r770(), {{"50", "C"}}));
  apri(1);
  // Another slot is made current on purpose: the loader must follow the Canale it is given, not
  // whatever slot was current before.
  basew().canale = 4;
  carica();
  EXPECT_EQ(basew().canale, 1);
  EXPECT_EQ(at(5), records::padTo("ALFA SRL", 24));
  EXPECT_EQ(at(50), "C");
  EXPECT_EQ(at(55), "1");
  EXPECT_EQ(at(57), "6");
}

TEST_F(CaricafcuTest, AFailedReadLoadsBlanksNotAnEarlierRecord) {
  fcuAperto.emplace(archives::archivio(2, "FCU"));  // never opened
  // The buffer of slot 2 holds another agent's record. A loader that ignored the failed read would
  // cut its fields from here and load ANOTHER SET as the name.
  basew().recin[2] = agenteCon({{"5", "ANOTHER SET"}});
  carica();
  EXPECT_EQ(at(5), std::string(24, ' '));
  EXPECT_EQ(at(50), " ");
  EXPECT_FALSE(fake.dialogs->shown.empty());  // leggirec said why
}

}  // namespace
