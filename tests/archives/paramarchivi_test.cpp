/*
 * Tests the parameters kept in record 2 of the FCU archive: a one-character type and three limits
 * of four characters. Writing trims and fits each value, while reading returns them at full width,
 * blanks included, so a value written as "50" comes back as "50  ". The file tests use slot 2, and
 * the record after the agent's 1200 bytes must read as blank when it is absent but as nothing when
 * the read fails.
 */
#include "archives/paramarchivi.h"

#include <gtest/gtest.h>

#include "archives/archivi.h"
#include "records/basew.h"
#include "tests/support/installation.h"

using records::basew;

namespace {

TEST(ParamarchiviTest, FourFieldsByName) {
  const auto& layout = archives::paramarchiviLayout();
  struct Pin {
    const char* name;
    int pos, width;
  } const pins[] = {{"tipologiacu", 2, 1}, {"maxdip", 3, 4}, {"maxaut", 7, 4}, {"maxritenute", 11, 4}};
  ASSERT_EQ(layout.fields().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(layout.fields()[i].name, pins[i].name);
    EXPECT_EQ(layout.fields()[i].pos, pins[i].pos);
    EXPECT_EQ(layout.fields()[i].width, pins[i].width);
  }
}

// The image has 14 characters whatever is typed. Trimming comes before cutting: " 12345" becomes
// "12345" and then "1234", where cutting first would give " 123".
TEST(ParamarchiviTest, ImageTrimsAndFitsEachValue) {
  struct Case {
    archives::Paramarchivi typed;
    std::string image;
  } const cases[] = {
      {{"3", "50", "50", "100"}, "$350  50  100 "},
      {{" 2 ", " 12345", "", "7"}, "$21234    7   "},
      {{"", "", "", ""}, "$             "},
  };
  for (const Case& c : cases) EXPECT_EQ(archives::immagineParametri(c.typed), c.image);
}

// Fields are taken by column, so " 50 " keeps its leading blank. The text ends at column 11, and
// the missing three characters of the last field are filled with blanks.
TEST(ParamarchiviTest, ReadsTheFieldsAsStored) {
  const auto p = archives::paramarchiviDa("$1 50 7   x");
  EXPECT_EQ(p.tipologiacu, "1");
  EXPECT_EQ(p.maxdip, " 50 ");
  EXPECT_EQ(p.maxaut, "7   ");
  EXPECT_EQ(p.maxritenute, "x   ");
}

class ParamarchiviFileTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    basew().codcu = "2";
    archivio.emplace(archives::archivio(2, "FCU"));
  }
  std::filesystem::path fcu() const { return host("c/morvane/mv770/2019/DATI/FCU2.019"); }
  std::optional<records::Canale> archivio;
};

TEST_F(ParamarchiviFileTest, WritesAndReadsRecordTwo) {
  writeFile(fcu(), "$" + std::string(1199, ' '));
  archivio->apri();
  ASSERT_TRUE(basew().aperto(2));
  EXPECT_TRUE(archives::scriviparamarchivi(*archivio, {"3", "50", "40", "100"}));
  // The first record takes 1200 bytes and the image 14; record 2 is not padded to full length.
  EXPECT_EQ(readFile(fcu()).size(), 1214u);
  EXPECT_EQ(readFile(fcu()).substr(1200), "$350  40  100 ");

  const auto p = archives::leggiparamarchivi(*archivio);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->tipologiacu, "3");
  EXPECT_EQ(p->maxdip, "50  ");
  EXPECT_EQ(p->maxaut, "40  ");
  EXPECT_EQ(p->maxritenute, "100 ");
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

// The file ends after record 1. Reading past its end succeeds with blank fields, so a caller can
// tell a set without parameters from a read that failed.
TEST_F(ParamarchiviFileTest, AMissingRecordReadsBlank) {
  writeFile(fcu(), "$" + std::string(1199, ' '));
  archivio->apri();
  ASSERT_TRUE(basew().aperto(2));
  const auto p = archives::leggiparamarchivi(*archivio);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->tipologiacu, " ");
  EXPECT_EQ(p->maxdip, "    ");
}

TEST_F(ParamarchiviFileTest, AFailedReadGivesNothing) {
  writeFile(fcu(), "$" + std::string(1199, ' ') + "$350  50  100 ");
  EXPECT_FALSE(archives::leggiparamarchivi(*archivio));  // the slot was never opened
  EXPECT_FALSE(archives::scriviparamarchivi(*archivio, {"2", "1", "1", "1"}));
  EXPECT_EQ(readFile(fcu()).substr(1200), "$350  50  100 ");
}

}  // namespace
