/*
 * Checks how the agent's front-page record, record 1 of an FCU archive, is laid out, read and
 * written. The first two tests work on the layout and the built image alone; the fixture's tests
 * go through a real file and the shared state of basew(). Two writers are held apart: the page's
 * own writer replaces the record with the trimmed boxes and closes the slot, while the rewriting
 * one reads the file again, lets a callback change fields and leaves the slot open. Both need slot
 * 1 opened first, and a failure must leave the file as it was.
 */
#include "archives/frontespizio.h"

#include <gtest/gtest.h>

#include "archives/archivi.h"
#include "records/basew.h"
#include "records/text.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

using records::basew;
using testing_support::fullRecord;

namespace {

const records::Layout& layout() { return archives::frontespiziocuLayout(); }

TEST(FrontespizioLayoutTest, FieldsAreNamedEntriesOneTo46) {
  const auto fields = layout().fields();
  // Labels and array entries count from 1 while the loop counts from 0, so the field at i = 0 has
  // label "1" and index 1. Entry 0 of campicu therefore belongs to no field.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const records::Field& f = fields[i];
    EXPECT_EQ(f.label, std::to_string(i + 1));
    EXPECT_EQ(f.index, i + 1) << f.label;
    EXPECT_EQ(f.array, records::FieldArray::campicu);
    EXPECT_FALSE(f.name.empty()) << f.label;
  }
  // the fields other windows read by name
  EXPECT_EQ(layout().at("cognomesost").pos, 21);
  EXPECT_EQ(layout().at("nomesost").pos, 45);
  EXPECT_EQ(layout().at("eventisost").pos, 430);
}

TEST(FrontespizioImageTest, IsTheWholeRecordWithBlanksAfterTheFields) {
  records::Fields campicu;
  // Entries 0 and 47 lie just outside the fields 1 to 46, so their text must not reach the image.
  campicu[0] = "not a field";
  campicu[47] = "not a field either";
  campicu[14] = "12";
  campicu[42] = " 17 carried as stored";  // cut to 17, leading blank kept
  const std::string image = archives::immagineFrontespizio(campicu);
  EXPECT_EQ(image, fullRecord(layout(), {{"14", "12"}, {"42", " 17 carried as st"}}));
  EXPECT_EQ(image.size(), 1200u);
  // Field positions count from 1 and string offsets from 0: the last field ends at position 430,
  // offset 429, which leaves 1200 - 430 = 770 blanks.
  EXPECT_EQ(image.substr(430), std::string(770, ' '));
}

class FrontespizioTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    basew().codcu = "3";
    archivio.emplace(archives::archivio(1, "FCU"));
  }
  std::filesystem::path fcu() const { return host("c/morvane/mv770/2019/DATI/FCU3.019"); }
  void openFcu() {
    archivio->apri();
    // ASSERT_TRUE returns from the function it stands in, which is why this helper has to return
    // void.
    ASSERT_TRUE(basew().aperto(1));
  }
  std::optional<records::Canale> archivio;
  std::string recordOne() const { return readFile(fcu()).substr(0, 1200); }
  // An agent record with junk where no field is, and its parameters after it.
  std::string storedRecord() const {
    std::string record = fullRecord(layout(), {{"1", "0"},
                                               {"5", "ROSSI"},
                                               {"6", "MARIO"},
                                               {"14", "7"},
                                               {"17", " "},
                                               {"18", "4"},
                                               {"40", "R"},
                                               {"42", " PROT 1"},
                                               {"43", "000001"},
                                               {"46", "E"}});
    // Offset 430 is the first byte after the last field. The junk shows whether a writer builds
    // the record from its fields or patches the stored bytes.
    record.replace(430, 5, "JUNK!");
    return record + "$350  50  100 ";
  }
};

TEST_F(FrontespizioTest, ANewSetsRecordParsesIntoBlankFields) {
  writeFile(fcu(), "$" + std::string(1199, ' '));
  openFcu();
  const auto sostituto = archives::leggifrontespizio(*archivio);
  ASSERT_TRUE(sostituto);
  // Values come back at full field width, so a blank field is a run of blanks and not an empty
  // string.
  for (const records::Field& f : layout().fields()) EXPECT_EQ((*sostituto)[f], std::string(f.width, ' ')) << f.label;
}

TEST_F(FrontespizioTest, PageOnesWriterStoresTrimmedBoxesAndAlwaysSigns) {
  writeFile(fcu(), storedRecord());
  openFcu();
  std::array<std::string, 48> tx;
  tx[2] = "S";
  tx[5] = "  ROSSI  ";
  tx[14] = "5";
  tx[17] = "";
  tx[42] = " PROT 1";
  tx[43] = "000001";
  // Entry 47 is no field of the record: it carries the code of the set, and codcu must end up
  // without the blanks around it.
  tx[47] = " 3 ";
  EXPECT_TRUE(archives::scrivifrontespizio(*archivio, tx));
  EXPECT_EQ(basew().codcu, "3");
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Memorizzazione effettuata"});
  EXPECT_FALSE(basew().aperto(1));
  // Boxes left empty overwrite what was stored, so fields 1, 6, 18, 40 and 46 become blank. Field
  // 17 gets its X although its box is empty, and field 42 loses the leading blank that the image
  // builder alone would keep.
  const std::string expected =
      fullRecord(layout(), {{"2", "S"}, {"5", "ROSSI"}, {"14", "5"}, {"17", "X"}, {"42", "PROT 1"}, {"43", "000001"}});
  EXPECT_EQ(recordOne(), expected);
  EXPECT_EQ(readFile(fcu()).substr(1200), "$350  50  100 ");  // record 2 untouched
  // The shared fields are left as stored, padded to their widths: "5" in four columns is "5" and
  // three blanks.
  EXPECT_EQ(basew().campicu[14], "5   ");
  EXPECT_EQ(basew().campicu[17], "X");
}

TEST_F(FrontespizioTest, PageOnesWriterReportsNoSuccessWhenTheWriteFails) {
  writeFile(fcu(), storedRecord());
  std::array<std::string, 48> tx;
  tx[47] = "3";
  EXPECT_FALSE(archives::scrivifrontespizio(*archivio, tx));  // slot 1 was never opened
  for (const std::string& text : fake.dialogs->texts()) EXPECT_NE(text, "Memorizzazione effettuata");
  // The loop above would also pass with no box at all, so this makes sure the failure is told to
  // the user.
  EXPECT_FALSE(fake.dialogs->texts().empty());
  EXPECT_EQ(readFile(fcu()), storedRecord());
}

TEST_F(FrontespizioTest, OtherWritersKeepEveryFieldAsTheFileHoldsIt) {
  writeFile(fcu(), storedRecord());
  openFcu();
  auto& bw = basew();
  bw.campicu[5] = "STALE";  // what a page showed before the file changed
  EXPECT_TRUE(archives::riscriviFrontespizio(*archivio, [](records::Fields& campicu) {
    records::store(layout().at("numcertdip"), "12", campicu);
    records::store(layout().at("numcertaut"), "0", campicu);
  }));
  EXPECT_TRUE(bw.aperto(1));
  std::string expected = storedRecord().substr(0, 1200);
  // The two counts are neighbours of four columns each, positions 193 to 200, so "12" and "0"
  // become "12  0   " from offset 192.
  expected.replace(192, 8, "12  0   ");
  // The junk goes because the bytes after the last field are written as blanks. Field 17 stays
  // blank here: this writer does not sign.
  expected.replace(430, 5, "     ");
  EXPECT_EQ(recordOne(), expected);
  EXPECT_EQ(bw.campicu[5], records::padTo("ROSSI", 24));
  EXPECT_EQ(bw.campicu[42], records::padTo(" PROT 1", 17));
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(FrontespizioTest, OtherWritersWriteNothingAfterAFailedRead) {
  writeFile(fcu(), storedRecord());
  auto& bw = basew();
  // Slot 1's input buffer holds a sound record of another set. If the failed read went unnoticed,
  // that record would be written over this one.
  bw.recin[1] = fullRecord(layout(), {{"5", "ANOTHER SET"}});
  bool called = false;
  EXPECT_FALSE(archives::riscriviFrontespizio(*archivio, [&](records::Fields&) { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_EQ(readFile(fcu()), storedRecord());
}

}  // namespace
