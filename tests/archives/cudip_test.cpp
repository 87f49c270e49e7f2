#include "archives/cudip.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "archives/archivi.h"
#include "records/basew.h"
#include "records/text.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

using records::basew;
using records::FieldArray;
using testing_support::fieldArrays;
using testing_support::recordImage;

namespace {

const records::Layout& layout() { return archives::cudipLayout(); }

// The letter comes from the array and the number from the index: campicu with 7 gives "A7", the
// other array gives "B7". Comparing this with the stored label catches a field filed under the
// wrong array or index.
std::string labelOf(FieldArray array, int index) {
  return (array == FieldArray::campicu ? "A" : "B") + std::to_string(index);
}

// The labels are compared as an ordered list, so a field out of sequence fails as well as a
// missing one. 499 A fields and 118 B fields make 617. A48 ends at 509 and A50 starts at 510, so
// the entry without a place leaves no hole in the record.
TEST(CudipLayoutTest, FieldsAreA1ToA500AndB1ToB118WithoutA49) {
  std::vector<std::string> expected;
  for (int i = 1; i <= 500; ++i)
    if (i != archives::kCampoSenzaPosto) expected.push_back("A" + std::to_string(i));
  for (int i = 1; i <= 118; ++i) expected.push_back("B" + std::to_string(i));
  std::vector<std::string> labels;
  for (const records::Field& f : layout().fields()) {
    labels.emplace_back(f.label);
    EXPECT_EQ(labelOf(f.array, f.index), f.label);
  }
  EXPECT_EQ(labels, expected);
  EXPECT_EQ(layout().find("A49"), nullptr);
  EXPECT_EQ(layout().at("A48").end(), 509u);
  EXPECT_EQ(layout().at("A50").pos, 510);
}

// The positions are written out as numbers so that a shift anywhere earlier in the table shows up
// here. A477 covers 3982 to 3993, A478 takes just 3994 and A479 starts at 3995. B104 covers 5260
// to 5265, which makes 5265 the length of the shorter image.
TEST(CudipLayoutTest, ColumnsThatOtherPartsOfTheProgramRelyOn) {
  struct Pin {
    const char* field;
    int pos, width;
  } const pins[] = {
      {"A478", 3994, 1},  {"A477", 3982, 12}, {"A479", 3995, 12},  // a one-character field
      {"B104", 5260, 6},  {"B105", 5266, 12},                      // end of page 2's image
      {"A22", 234, 12},   {"A23", 246, 12},   {"A150", 1509, 12},  // read by the recount
      {"A251", 2542, 12}, {"A252", 2554, 12}, {"A365", 3303, 12}, {"A176", 1786, 4},
  };
  for (const Pin& p : pins) {
    EXPECT_EQ(layout().at(p.field).pos, p.pos) << p.field;
    EXPECT_EQ(layout().at(p.field).width, p.width) << p.field;
  }
}

TEST(CudipLayoutTest, BlocksCoverTheirColumnsInOrder) {
  // the named runs of consecutive fields that the other parts of the
  // program speak of; a run may begin at A49, which has no place
  const struct Blocco {
    std::string_view nome, primo, ultimo;
    std::size_t inizio, fine;  // first and last column
  } blocchi[] = {
      {"anagdip", "A1", "A10", 2, 105},
      {"domfisc", "A11", "A16", 106, 165},
      {"resestera", "A17", "A21", 166, 233},
      {"redditi", "A22", "A32", 234, 317},
      {"ritenute", "A33", "A48", 318, 509},
      {"rifpaghe", "A49", "A51", 510, 515},
      {"assfisc", "A52", "A102", 516, 1046},
      {"assconiuge", "A103", "A149", 1047, 1508},
      {"detrazioni", "A150", "A167", 1509, 1707},
      {"bonus", "A168", "A175", 1708, 1785},
      {"prevcompl", "A176", "A192", 1786, 1983},
      {"altridati", "A193", "A231", 1984, 2353},
      {"tasssep", "A232", "A250", 2354, 2541},
      {"arretrati", "A251", "A254", 2542, 2589},
      {"eredi", "A255", "A262", 2590, 2673},
      {"altrisogg", "A263", "A292", 2674, 3007},
      {"estinto", "A293", "A294", 3008, 3024},
      {"carichi", "A295", "A361", 3025, 3288},
      {"previdenza", "A362", "A439", 3289, 3711},
      {"inail", "A440", "A447", 3712, 3736},
      {"tfr", "A448", "A481", 3737, 4026},
      {"tfr2000", "A482", "B6", 4027, 4174},
      {"tfr2001", "B7", "B51", 4175, 4460},
      {"tfrriepilogo", "B52", "B74", 4461, 4701},
      {"noteannot", "B75", "B100", 4702, 5229},
      {"codaextra", "B101", "B104", 5230, 5265},
      {"eredimoduli", "B105", "B118", 5266, 5425},
  };
  std::size_t next = 2;
  for (const Blocco& b : blocchi) {
    EXPECT_EQ(b.inizio, next) << b.nome;
    // the block's first field, or the next one when the first has no place
    const records::Field* first = layout().find(b.primo);
    if (first == nullptr) {
      EXPECT_EQ(b.primo, "A" + std::to_string(archives::kCampoSenzaPosto)) << b.nome;
      first = &layout().fields()[layout().indexOf("A50")];
    }
    EXPECT_EQ(first->pos, b.inizio) << b.nome;
    EXPECT_EQ(layout().at(b.ultimo).end(), b.fine) << b.nome;
    next = b.fine + 1;
  }
  EXPECT_EQ(next - 1, 5425u);
  EXPECT_EQ(std::size(blocchi), 27u);
}

TEST(CudipLayoutTest, NamesAreUnique) {
  std::set<std::string_view> names;
  int unnamed = 0;
  for (const records::Field& f : layout().fields()) {
    if (f.name.empty()) {
      ++unnamed;
    } else {
      EXPECT_TRUE(names.insert(f.name).second) << f.name;
      EXPECT_EQ(layout().find(f.label), layout().find(f.name));
    }
  }
  EXPECT_EQ(unnamed + 1, 123);  // the 123 fields without a name count A49 too
}

TEST(CudipImageTest, PageImagesReadBackTheSameFields) {
  // every field a different value of its own width
  records::Fields campicu, campicu2;
  int n = 0;
  for (const records::Field& f : layout().fields()) {
    auto& array = f.array == FieldArray::campicu ? campicu : campicu2;
    array[f.index] = records::padTo(std::to_string(++n * 7919 % 100000), f.width);
  }
  campicu[49] = "SELFEMPLOYED";  // another record's field in the free entry
  const std::string image = archives::immagineCu(campicu, campicu2);
  ASSERT_EQ(image.size(), 5425u);
  EXPECT_EQ(image[0], '$');
  EXPECT_EQ(image.find("SELFEMPLOYED"), std::string::npos);
  records::Fields again, again2;
  again[49] = "SELFEMPLOYED";
  records::split(layout(), image, again, again2);
  EXPECT_EQ(again, campicu);
  EXPECT_EQ(again2, campicu2);

  const std::string page2 = archives::immagineCu2(campicu, campicu2);
  EXPECT_EQ(page2.size(), 5265u);
  EXPECT_EQ(page2, image.substr(0, 5265));
  EXPECT_EQ(archives::recordVuotoCu(), std::string(6000, ' '));
}

TEST(CudipImageTest, MatchesAFixtureByteForByte) {
  const auto arrays = fieldArrays(layout(), {{"A1", "RSSMRA80A01H501U"}, {"A50", "12"}, {"B118", "X"}});
  std::string expected = "$RSSMRA80A01H501U" + std::string(5424 - 16, ' ');
  expected.replace(509, 3, "12 ");
  expected.replace(5409, 16, records::padTo("X", 16));
  EXPECT_EQ(archives::immagineCu(arrays.campicu, arrays.campicu2), expected);
}

class CudipTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    basew().codcu = "1";
    archivio.emplace(archives::archivio(1, "DCU"));
  }
  std::filesystem::path dcu() const { return host("c/morvane/mv770/2019/DATI/DCU1.019"); }
  void open() {
    archivio->apri();
    ASSERT_TRUE(basew().aperto(1));
  }
  // The registry pages' load, stores and blanking of a record.
  bool load(long record) {
    const auto letto = archivio->leggi(record);
    if (letto) archives::caricacu(*letto);
    return letto.has_value();
  }
  bool save(std::string immagine) { return archivio->scrivi(basew().recdip, std::move(immagine)); }
  bool savePage1() { return save(archives::immagineCu(basew().campicu, basew().campicu2)); }
  bool savePage2() { return save(archives::immagineCu2(basew().campicu, basew().campicu2)); }
  bool blank() { return save(archives::recordVuotoCu()) && load(basew().recdip); }
  std::optional<records::Canale> archivio;
  const std::string& a(const char* field) const { return basew().campicu[layout().at(field).index]; }
  const std::string& b(const char* field) const { return basew().campicu2[layout().at(field).index]; }
  static std::string full(testing_support::FieldValues values) { return testing_support::fullRecord(layout(), values); }
};

TEST_F(CudipTest, LoadsEveryFieldAndLeavesA49Alone) {
  std::string record = full({{"A1", "rssmra80a01h501u"}, {"A48", "48"}, {"A50", "50"}, {"B118", "LAST"}});
  record[3993] = 'Z';  // A478
  writeFile(dcu(), record);
  open();
  basew().campicu[49] = "AUT FIELD 49";
  EXPECT_TRUE(load(1));
  EXPECT_EQ(a("A1"), "rssmra80a01h501u");
  EXPECT_EQ(a("A48"), records::padTo("48", 12));
  EXPECT_EQ(a("A50"), "50 ");
  EXPECT_EQ(a("A478"), "Z");
  EXPECT_EQ(b("B118"), records::padTo("LAST", 16));
  EXPECT_EQ(basew().campicu[49], "AUT FIELD 49");
}

// The code in A176 survives only when A177, A178 and A179 do not add up to zero. It is the sum
// that counts and not each amount: 10 and -10 load a blank code although neither is zero, while
// 0.01 alone keeps 1234.
TEST_F(CudipTest, PensionCodeWithoutPensionAmountsLoadsBlank) {
  struct Case {
    std::string a177, a178, a179, a176;
  } const cases[] = {
      {"", "", "", "    "},     {"0", "0.00", "", "    "}, {"10", "-10", "", "    "},
      {"", "", "0.01", "1234"}, {"5", "", "", "1234"},
  };
  for (const Case& c : cases) {
    writeFile(dcu(), full({{"A176", "1234"}, {"A177", c.a177}, {"A178", c.a178}, {"A179", c.a179}}));
    open();
    EXPECT_TRUE(load(1));
    EXPECT_EQ(a("A176"), c.a176) << c.a177 << "|" << c.a178 << "|" << c.a179;
  }
  // the blank reaches the file at the next save
  basew().recdip = 1;
  writeFile(dcu(), full({{"A176", "1234"}}));
  open();
  load(1);
  EXPECT_TRUE(savePage1());
  // A176 is at position 1786, so its four characters start at offset 1785.
  EXPECT_EQ(readFile(dcu()).substr(1785, 4), "    ");
}

TEST_F(CudipTest, RecordsNotInUseLoadAsBlankFields) {
  writeFile(dcu(), std::string(6000, ' '));
  open();
  // A leftover value, to prove that loading an unused record overwrites the fields with blanks of
  // their full width rather than skipping them.
  basew().campicu[1] = "OLD";
  for (long record : {1L, 2L}) {  // blanked, past the end of the archive
    EXPECT_TRUE(load(record));
    for (const records::Field& f : layout().fields()) {
      const auto& array = f.array == FieldArray::campicu ? basew().campicu : basew().campicu2;
      ASSERT_EQ(array[f.index], std::string(f.width, ' ')) << record << " " << f.label;
    }
  }
}

TEST_F(CudipTest, AFailedLoadIsReported) {
  writeFile(dcu(), full({{"A2", "ROSSI"}}));
  EXPECT_FALSE(load(1));  // the slot was never opened
  EXPECT_FALSE(fake.dialogs->shown.empty());
}

// Opening creates the missing archive, and loading record 1 from it fills the fields with blanks,
// so the saved image holds nothing but A2. Entry 49 is filled just before the save to show that it
// does not reach the file.
TEST_F(CudipTest, PageOneSaveIntoAnEmptyArchive) {
  open();
  basew().recdip = 1;
  load(1);
  records::store(layout().at("A2"), "ROSSI", basew().campicu);
  basew().campicu[49] = "AUT FIELD 49";
  EXPECT_TRUE(savePage1());
  EXPECT_EQ(readFile(dcu()), recordImage(layout(), {{"A2", "ROSSI"}}));
  // the archive ends after the image: the record reads back with a blank tail
  basew().campicu[2] = "";
  EXPECT_TRUE(load(1));
  EXPECT_EQ(a("A2"), records::padTo("ROSSI", 24));
  EXPECT_EQ(b("B118"), std::string(16, ' '));

  basew().recdip = 3;
  EXPECT_TRUE(savePage1());
  const std::string file = readFile(dcu());
  // Two whole records of 6000 bytes and one image of 5425 make 17425; the save leaves out the tail
  // of record 3.
  ASSERT_EQ(file.size(), 17425u);
  EXPECT_EQ(file.substr(6000, 6000), std::string(6000, '\0'));  // record 2: not in use
}

// The two pages write different lengths. Page 2 stops at 5265, so B110 at 5326 keeps what another
// program stored, while page 1 writes up to 5425 and puts back the value held in memory since the
// load. Neither touches the 575 bytes after the image.
TEST_F(CudipTest, SavesWriteOnlyTheirImage) {
  const std::string tail(575, '#');
  writeFile(dcu(), full({{"A2", "ROSSI"}, {"B105", "100"}, {"B110", "2018"}}).substr(0, 5425) + tail);
  open();
  basew().recdip = 1;
  load(1);

  // a companion program changes B110 while the record is shown
  std::string onDisk = readFile(dcu());
  onDisk.replace(5325, 4, "2017");
  writeFile(dcu(), onDisk);
  open();

  records::store(layout().at("A17"), "FOREIGN", basew().campicu);
  EXPECT_TRUE(savePage2());
  std::string afterPage2 = readFile(dcu());
  EXPECT_EQ(afterPage2.substr(165, 16), records::padTo("FOREIGN", 16));
  EXPECT_EQ(afterPage2.substr(5325, 4), "2017");  // B110 as on disk
  EXPECT_EQ(afterPage2.substr(5425), tail);

  EXPECT_TRUE(savePage1());
  const std::string afterPage1 = readFile(dcu());
  EXPECT_EQ(afterPage1.substr(5325, 4), "2018");  // the value page 1 loaded
  EXPECT_EQ(afterPage1.substr(5265, 12), records::padTo("100", 12));
  EXPECT_EQ(afterPage1.substr(5425), tail);
  EXPECT_EQ(afterPage1.size(), 6000u);
}

TEST_F(CudipTest, AOneCharacterFieldSurvivesBothSaves) {
  std::string record = full({{"A2", "ROSSI"}});
  record[3993] = 'Z';
  writeFile(dcu(), record);
  open();
  basew().recdip = 1;
  load(1);
  EXPECT_TRUE(savePage1());
  EXPECT_EQ(readFile(dcu())[3993], 'Z');
  EXPECT_TRUE(savePage2());
  EXPECT_EQ(readFile(dcu())[3993], 'Z');
}

// Blanking covers the full 6000 bytes, mark included, unlike a page save, which leaves the tail.
// Record 1 is compared too, to show that the write stays within record 2.
TEST_F(CudipTest, BlankingWritesABlankRecordAndReloadsIt) {
  writeFile(dcu(), full({{"A2", "ROSSI"}}) + full({{"A2", "BIANCHI"}}));
  open();
  basew().recdip = 2;
  load(2);
  EXPECT_TRUE(blank());
  const std::string file = readFile(dcu());
  EXPECT_EQ(file.substr(6000), std::string(6000, ' '));
  EXPECT_EQ(file.substr(0, 6000), full({{"A2", "ROSSI"}}));
  EXPECT_EQ(a("A2"), std::string(24, ' '));
}

}  // namespace
