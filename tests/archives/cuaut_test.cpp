#include "archives/cuaut.h"

#include <gtest/gtest.h>

#include "archives/archivi.h"
#include "archives/cudip.h"
#include "records/basew.h"
#include "records/text.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

using records::basew;
using testing_support::recordImage;

namespace {

const records::Layout& layout() { return archives::cuautLayout(); }

TEST(CuautLayoutTest, FieldsAreNamedEntriesOneTo55) {
  const auto fields = layout().fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const records::Field& f = fields[i];
    // Label, index and order agree, so entry 27 of the layout is also campicu[27]; the tests below
    // count on this.
    EXPECT_EQ(f.label, std::to_string(i + 1));
    EXPECT_EQ(f.index, i + 1);
    EXPECT_EQ(f.array, records::FieldArray::campicu);
    EXPECT_FALSE(f.name.empty()) << f.label;
  }
  EXPECT_EQ(layout().at("recpercettore").pos, 294);
  EXPECT_EQ(layout().at("recpercettore").width, 4);
}

TEST(CuautLayoutTest, PersonalDataLieWhereTheEmployeesDo) {
  for (int i = 1; i <= 21; ++i) {
    const records::Field& own = layout().at(std::to_string(i));
    // The employee's layout has the same entries under an "A", so entry 2 here must lie exactly
    // where A2 does.
    const records::Field& employee = archives::cudipLayout().at("A" + std::to_string(i));
    EXPECT_EQ(own.pos, employee.pos) << i;
    EXPECT_EQ(own.width, employee.width) << i;
  }
}

class CuautTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    basew().codcu = "1";
    archivio.emplace(archives::archivio(1, "ACU"));
  }
  std::filesystem::path acu() const { return host("c/morvane/mv770/2019/DATI/ACU1.019"); }
  void open() {
    archivio->apri();
    ASSERT_TRUE(basew().aperto(1));
  }
  // The registry pages' load, store and blanking of a record.
  bool load(long record) {
    basew().recdip = record;
    const auto letto = archivio->leggi(record);
    if (letto) archives::caricaacu(*letto);
    return letto.has_value();
  }
  bool save() { return archivio->scrivi(basew().recdip, archives::immagineAcu(basew().campicu)); }
  bool blank() { return archivio->scrivi(basew().recdip, archives::recordVuotoAcu()) && load(basew().recdip); }
  std::optional<records::Canale> archivio;
  const std::string& field(const char* key) const { return basew().campicu[layout().at(key).index]; }
  static std::string full(testing_support::FieldValues values, char marker = '$') {
    return testing_support::fullRecord(layout(), values, marker);
  }
  void expectBlankFields() const {
    for (const records::Field& f : layout().fields())
      EXPECT_EQ(basew().campicu[f.index], std::string(f.width, ' ')) << f.label;
  }
};

TEST_F(CuautTest, LoadTurnsFieldsToUpperCaseAndNulFieldsToBlanks) {
  // lower case with accented letters, in Windows-1252
  writeFile(acu(), full({{"2", "d\xE0rio \x9A\xFF"},
                         {"41", std::string(24, '\0')},
                         {"42", std::string("ab\0", 3)},
                         {"49", "keep 12"}}));
  open();
  EXPECT_TRUE(load(1));
  // Accented letters are converted by their Windows-1252 codes: E0 becomes C0, 9A becomes 8A and
  // FF becomes 9F. Converting ASCII letters alone would leave them as they were.
  EXPECT_EQ(field("2"), records::padTo("D\xC0RIO \x8A\x9F", 24));
  EXPECT_EQ(field("41"), std::string(24, ' '));
  // A field turns to blanks only if it is all NULs; here the NUL after "AB" stays.
  EXPECT_EQ(field("42"), records::padTo(std::string("AB\0", 3), 10));  // not only NULs
  EXPECT_EQ(field("49"), records::padTo("KEEP 12", 12));
  // a save stores the converted values
  EXPECT_TRUE(save());
  EXPECT_EQ(readFile(acu()).substr(0, 584),
            recordImage(layout(), {{"2", "D\xC0RIO \x8A\x9F"}, {"42", std::string("AB\0", 3)}, {"49", "KEEP 12"}}));
}

TEST_F(CuautTest, RecordsNotInUseLoadAsBlankFields) {
  // blanked, written by nobody (NULs), in use only by content, past the end
  writeFile(acu(), std::string(800, ' ') + std::string(800, '\0') + full({{"2", "ROSSI"}}, '#'));
  open();
  // The third record has content but the marker # instead of $, so it counts as not in use. Record
  // 4 lies past the end and still loads without an error.
  for (long record : {1L, 2L, 3L, 4L}) {
    // A leftover value is planted each time, so that blanks cannot simply come from the record
    // before.
    basew().campicu[2] = "OLD";
    EXPECT_TRUE(load(record));
    expectBlankFields();
  }
}

TEST_F(CuautTest, AFailedLoadIsReported) {
  writeFile(acu(), full({{"2", "ROSSI"}}));
  EXPECT_FALSE(load(1));  // the slot was never opened
  EXPECT_FALSE(fake.dialogs->shown.empty());
}

TEST_F(CuautTest, SaveIntoAnEmptyArchiveAndReadBack) {
  open();
  EXPECT_TRUE(load(1));
  records::store(layout().at("recpercettore"), "0012", basew().campicu);
  EXPECT_TRUE(save());
  const std::string file = readFile(acu());
  // The new file holds just the 584 bytes of the layout, without the tail, and such a short record
  // must load again.
  EXPECT_EQ(file, recordImage(layout(), {{"27", "0012"}}));
  EXPECT_EQ(file.substr(293, 4), "0012");
  // Emptied so that the value checked next can only come from the file.
  basew().campicu[27] = "";
  EXPECT_TRUE(load(1));
  EXPECT_EQ(field("recpercettore"), "0012");
  EXPECT_EQ(field("26"), std::string(12, ' '));
  EXPECT_EQ(field("28"), std::string(12, ' '));
}

TEST_F(CuautTest, SaveKeepsTheRecordsTail) {
  writeFile(acu(), std::string(800, ' ') + full({{"2", "ROSSI"}}).substr(0, 584) + std::string(216, '#'));
  open();
  EXPECT_TRUE(load(2));
  EXPECT_TRUE(save());
  // The tail of the second record starts at 800 + 584 = 1384.
  EXPECT_EQ(readFile(acu()).substr(800 + 584), std::string(216, '#'));
  // a record blanked before keeps its blank tail after a save
  EXPECT_TRUE(load(1));
  EXPECT_TRUE(save());
  EXPECT_EQ(readFile(acu()).substr(0, 800), recordImage(layout(), {}) + std::string(216, ' '));
}

TEST_F(CuautTest, BlankingWritesABlankRecordAndReloadsIt) {
  writeFile(acu(), full({{"2", "ROSSI"}}));
  open();
  EXPECT_TRUE(load(1));
  EXPECT_TRUE(blank());
  // Blanking covers all 800 bytes, marker and tail included, unlike a save.
  EXPECT_EQ(readFile(acu()), std::string(800, ' '));
  expectBlankFields();
}

}  // namespace
