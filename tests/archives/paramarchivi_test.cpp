/*
 * Checks the archive's parameters, the 14-byte record 2 that follows the 1200-byte front page in
 * an FCU file. The first tests cover the conversion between four values and their image; the
 * fixture's tests store and read it through slot 2, which has to be opened first. Values are
 * trimmed on the way in and come back padded to their widths. The last two tests cover the check
 * that both records are in use, which hands its refusal to a callback, and a read error, which is
 * told in a box instead.
 */
#include "archives/paramarchivi.h"

#include <gtest/gtest.h>

#include "archives/archivi.h"
#include "archives/frontespizio.h"
#include "records/basew.h"
#include "tests/support/installation.h"

using records::basew;

namespace {

TEST(ParamarchiviTest, FourFieldsByName) {
  const auto& layout = archives::paramarchiviLayout();
  struct Pin {
    const char* name;
    // Positions count from 1 and the leading "$" takes the first, so the widths 1, 4, 4 and 4 fill
    // positions 2 to 14.
    int pos, width;
  } const pins[] = {{"tipologiacu", 2, 1}, {"maxdip", 3, 4}, {"maxaut", 7, 4}, {"maxritenute", 11, 4}};
  ASSERT_EQ(layout.fields().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(layout.fields()[i].name, pins[i].name);
    EXPECT_EQ(layout.fields()[i].pos, pins[i].pos);
    EXPECT_EQ(layout.fields()[i].width, pins[i].width);
  }
}

TEST(ParamarchiviTest, ImageTrimsAndFitsEachValue) {
  struct Case {
    archives::Paramarchivi typed;
    // Trimming comes before cutting: " 12345" becomes "12345" and then "1234". Cutting first would
    // leave " 123". An empty value still fills its columns, so the image stays 14 bytes long.
    std::string image;
  } const cases[] = {
      {{"3", "50", "50", "100"}, "$350  50  100 "},
      {{" 2 ", " 12345", "", "7"}, "$21234    7   "},
      {{"", "", "", ""}, "$             "},
  };
  for (const Case& c : cases) EXPECT_EQ(archives::immagineParamarchivi(c.typed), c.image);
}

TEST(ParamarchiviTest, ReadsTheFieldsAsStored) {
  // The text stops at position 11, the first column of the last field, so "x" is padded to four.
  // Blanks inside a field are kept: positions 3 to 6 give " 50 ".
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
  EXPECT_TRUE(archives::scriviParamarchivi(*archivio, {"3", "50", "40", "100"}));
  // Record 2 starts at offset 1200 and is written at its own length, 1200 + 14 = 1214, not filled
  // up to a second 1200 bytes.
  EXPECT_EQ(readFile(fcu()).size(), 1214u);
  EXPECT_EQ(readFile(fcu()).substr(1200), "$350  40  100 ");

  const auto p = archives::leggiParamarchivi(*archivio);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->tipologiacu, "3");
  EXPECT_EQ(p->maxdip, "50  ");
  EXPECT_EQ(p->maxaut, "40  ");
  EXPECT_EQ(p->maxritenute, "100 ");
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(ParamarchiviFileTest, AMissingRecordReadsBlank) {
  writeFile(fcu(), "$" + std::string(1199, ' '));
  archivio->apri();
  ASSERT_TRUE(basew().aperto(2));
  const auto p = archives::leggiParamarchivi(*archivio);
  // A file that ends after record 1 is not a read error: the result is there, with blank fields.
  // Callers cannot tell a missing record from a blank one by this result.
  ASSERT_TRUE(p);
  EXPECT_EQ(p->tipologiacu, " ");
  EXPECT_EQ(p->maxdip, "    ");
}

TEST_F(ParamarchiviFileTest, AFailedReadGivesNothing) {
  writeFile(fcu(), "$" + std::string(1199, ' ') + "$350  50  100 ");
  // The stored record is sound, so the empty result comes from the closed slot alone. This is the
  // other outcome, unlike the blank fields of a missing record.
  EXPECT_FALSE(archives::leggiParamarchivi(*archivio));  // the slot was never opened
  EXPECT_FALSE(archives::scriviParamarchivi(*archivio, {"2", "1", "1", "1"}));
  EXPECT_EQ(readFile(fcu()).substr(1200), "$350  50  100 ");
}

// The one check of records 1 and 2 before a print or a build: each must be
// there and begin with "$"; record 1 is said first. The file is only read.
TEST_F(ParamarchiviFileTest, RecordsOneAndTwoMustBothBeInUse) {
  // The blank at the end belongs to the expected message, since the texts are compared whole.
  const std::string percorso = "C:\\morvane\\mv770\\2019\\DATI\\FCU2.019 ";
  const std::string senzaFrontespizio = "Frontespizio mancante (record 1 non in uso): " + percorso;
  const std::string senzaParametri = "Parametri dell'archivio mancanti (record 2 non in uso): " + percorso;
  const std::string record1 = "$" + std::string(1199, 'A'),
                    record2 = archives::immagineParamarchivi({"3", "5", "5", "0"});
  // The first byte decides whether a record is in use, not its length: a lone "$" passes as record
  // 2, and 600 bytes of record 1 pass as record 1, leaving record 2 to be refused. A "$" after a
  // NUL does not count. With neither in use, the one refusal is for record 1.
  struct Caso {
    const char* nome;
    std::string contenuto;
    std::string rifiuto;  // empty: in use
  } const casi[] = {
      {"both", record1 + record2, ""},
      {"record 2 of 1 character", record1 + "$", ""},
      {"empty", "", senzaFrontespizio},
      {"half record 1", record1.substr(0, 600), senzaParametri},
      {"record 1 only", record1, senzaParametri},
      {"record 1 of NULs", std::string(1200, '\0') + record2, senzaFrontespizio},
      {"record 1 of blanks", std::string(1200, ' ') + record2, senzaFrontespizio},
      {"record 1 not in use after a NUL", std::string(1, '\0') + "$" + std::string(1198, ' ') + record2,
       senzaFrontespizio},
      {"record 2 of NULs", record1 + std::string(1200, '\0'), senzaParametri},
      {"record 2 of blanks", record1 + std::string(14, ' '), senzaParametri},
      {"neither", std::string(2400, ' '), senzaFrontespizio},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    writeFile(fcu(), c.contenuto);
    fake.dialogs->clear();
    records::Canale canale = archives::archivio(2, "FCU");
    ASSERT_TRUE(canale.apri());
    std::vector<std::string> rifiuti;
    // The result and the callback must agree: true with no refusal, false with exactly one.
    EXPECT_EQ(archives::sostitutoInUso(canale, [&](const std::string& r) { rifiuti.push_back(r); }), c.rifiuto.empty());
    EXPECT_EQ(rifiuti, c.rifiuto.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.rifiuto});
    EXPECT_TRUE(fake.dialogs->shown.empty());  // the caller shows it, in its own box
    EXPECT_EQ(readFile(fcu()), c.contenuto);
  }
}

TEST_F(ParamarchiviFileTest, AReadThatFailsStopsTheCheckAfterItsOwnBox) {
  writeFile(fcu(), "$" + std::string(1199, ' ') + "$350  50  100 ");
  std::vector<std::string> rifiuti;
  // the slot was never opened: the slot routines' boxes of record 1, and no read of record 2
  EXPECT_FALSE(archives::sostitutoInUso(*archivio, [&](const std::string& r) { rifiuti.push_back(r); }));
  // False with no refusal means that the read failed and its box has already been shown, so a
  // caller has no text of its own to add.
  EXPECT_TRUE(rifiuti.empty());
  const std::string errore =
      "Errore di lettura tipo  52 nel file binario C:\\morvane\\mv770\\2019\\DATI\\FCU2.019 al record  1";
  // Both boxes name record 1. A read of record 2 would have added a text ending in that number.
  EXPECT_EQ(fake.dialogs->texts(), (std::vector<std::string>{errore, errore}));
}

}  // namespace
