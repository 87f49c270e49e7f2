#include "archives/current_set.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archives/archivi.h"
#include "records/basew.h"
#include "records/text.h"
#include "tests/support/guasti.h"
#include "tests/support/installation.h"

using records::basew;

namespace {

class CurrentSetTest : public testing_support::InstallationTest {
 protected:
  std::filesystem::path fcu(int code) const {
    return host("c/morvane/mv770/2019/DATI/FCU" + std::to_string(code) + ".019");
  }
  // An agent archive whose record 1 holds the two names at 21 and 45.
  void writeAgent(int code, const std::string& cognome, const std::string& nome) {
    std::string rec(1200, ' ');
    rec[0] = '$';
    rec.replace(20, 24, records::padTo(cognome, 24));
    rec.replace(44, 24, records::padTo(nome, 24));
    writeFile(fcu(code), rec);
  }
};

}  // namespace

TEST_F(CurrentSetTest, ReadsTheDriveFromTheInstallationFile) {
  writeFile(host("c/disco.ute"), "D:xxxxxxxx");
  basew().disco.clear();
  archives::leggidisco();
  EXPECT_EQ(basew().disco, "D:");
  EXPECT_FALSE(basew().aperto(10));
  std::filesystem::remove(host("c/disco.ute"));
  archives::leggidisco();  // a missing file is created empty: two blanks
  EXPECT_EQ(basew().disco, "  ");

  // an installation file that cannot be read gives no drive, not the
  // record another file left in the slot's buffer
  std::filesystem::remove(host("c/disco.ute"));
  // A folder under the file's name makes the open fail. The stale buffer would give "$A" as the
  // drive if the result of the read were ignored.
  std::filesystem::create_directories(host("c/disco.ute"));
  basew().recin[10] = "$A001     ROMA";
  fake.dialogs->clear();
  archives::leggidisco();
  EXPECT_EQ(basew().disco, "  ");
  EXPECT_FALSE(fake.dialogs->shown.empty());
}

// After the '$' just a number from 1 to 499 is accepted, with blanks allowed on either side.
// Anything else empties codcu without a message; it starts as "old" so that a rejected code left
// unchanged would show.
TEST_F(CurrentSetTest, ReadsOnlyAPlainCodeFromDcuDat) {
  struct Case {
    std::string bytes;
    std::string codcu;
  } cases[] = {
      {"$7", "7"},  {"$123", "123"}, {"$12     ", "12"}, {"$ 12", "12"}, {"", ""},    {"$0", ""},
      {"$500", ""}, {"$1a", ""},     {"#12", ""},        {"$..\\", ""},  {"$-1", ""}, {"$499", "499"},
  };
  for (const auto& c : cases) {
    writeFile(host("c/morvane/dcu.dat"), c.bytes);
    basew().codcu = "old";
    archives::leggicodcu();
    EXPECT_EQ(basew().codcu, c.codcu) << c.bytes;
    EXPECT_FALSE(basew().aperto(6));
  }
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(CurrentSetTest, WritesOnlyTheCodeInPlaceOfTheEarlierContent) {
  writeFile(host("c/morvane/dcu.dat"), "$123    ");
  basew().codcu = "12";
  EXPECT_TRUE(archives::scrivicodcu());
  EXPECT_EQ(readFile(host("c/morvane/dcu.dat")), "$12");
}

TEST_F(CurrentSetTest, AWriteThatFailsKeepsTheSetPickedBefore) {
  const auto dcu = host("c/morvane/dcu.dat");
  writeFile(dcu, "$123    ");
  basew().codcu = "45";
  // no byte may be written: the write fails, with the slot routine's box,
  // which names dcu.dat, not the temporary it was written to
  EXPECT_TRUE(testing_support::underFileSizeLimit(0, [&] {
    const bool scritto = archives::scrivicodcu();
    return !scritto && !fake.dialogs->shown.empty() &&
           fake.dialogs->shown[0].text ==
               "Errore di lettura tipo  61 nel file binario C:\\morvane\\dcu.dat al record  1";
  }));
  EXPECT_EQ(readFile(dcu), "$123    ");
  EXPECT_TRUE(testing_support::temporariesOf(dcu).empty());
  basew().codcu = "";
  archives::leggicodcu();
  EXPECT_EQ(basew().codcu, "123");
  // written whole again once it can be
  basew().codcu = "45";
  EXPECT_TRUE(archives::scrivicodcu());
  EXPECT_EQ(readFile(dcu), "$45");
  EXPECT_TRUE(testing_support::temporariesOf(dcu).empty());
}

// dcu.dat in its place but its folder not flushed: the set is the one
// picked, and the user is told that the system could not confirm it.
TEST_F(CurrentSetTest, AFolderThatCannotBeFlushedKeepsTheNewSetAndSaysSo) {
  const auto dcu = host("c/morvane/dcu.dat");
  writeFile(dcu, "$123    ");
  basew().codcu = "45";
  const std::filesystem::path cartella = std::filesystem::canonical(dcu.parent_path());
  const testing_support::FsyncFallito guasto([&](const std::filesystem::path& p) { return p == cartella; }, EIO);
  EXPECT_TRUE(archives::scrivicodcu());
  EXPECT_EQ(guasto.volte(), 1);
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Il file C:\\morvane\\dcu.dat e' stato scritto, ma il sistema non ha potuto "
                                     "confermare che sia arrivato sul disco: errore di lettura o scrittura del "
                                     "dispositivo (errore 57)"});
  EXPECT_EQ(readFile(dcu), "$45");
  EXPECT_TRUE(testing_support::temporariesOf(dcu).empty());
}

TEST_F(CurrentSetTest, ListsTheSetsWithAnAgentRecordInCodeOrder) {
  writeFile(fcu(3), "");  // present but empty: not listed
  writeAgent(5, "ROSSI", "MARIO");
  writeAgent(12, "BIANCHI SPA", "");
  writeFile(fcu(7), std::string(1200, ' '));  // record 1 not in use
  writeAgent(500, "OLTRE", "");               // codes above 499 are never listed
  basew().codcu = "9";
  archives::elencocu();
  const auto& bw = basew();
  ASSERT_EQ(bw.nelenco, 2);
  EXPECT_EQ(bw.elenco[1], "5   " + records::padTo("ROSSI", 24) + " " + records::padTo("MARIO", 24));
  EXPECT_EQ(bw.elenco[1].size(), 53u);
  EXPECT_EQ(bw.elenco[2].substr(0, 4), "12  ");
  EXPECT_EQ(bw.codcu, "9");
  EXPECT_FALSE(bw.aperto(1));
}

TEST_F(CurrentSetTest, ListsSetsWhateverTheCaseOfTheirFileAndFolderNames) {
  writeAgent(2, "ROSSI", "");
  std::filesystem::rename(fcu(2), host("c/morvane/mv770/2019/DATI/fcu2.019"));
  std::filesystem::rename(host("c/morvane/mv770/2019/DATI"), host("c/morvane/mv770/2019/dati"));
  std::filesystem::create_directories(host("c/morvane/mv770/2019/dati/FCU1.019"));  // a folder is no archive
  writeFile(host("c/morvane/mv770/2019/dati/FCU3.019.bak"), "$");
  writeFile(host("c/morvane/mv770/2019/dati/FCU04.019"), "$");
  archives::elencocu();
  ASSERT_EQ(basew().nelenco, 1);
  EXPECT_EQ(basew().elenco[1].substr(0, 9), "2   ROSSI");
  EXPECT_EQ(archives::codiciEsistenti(), std::vector<int>{2});
  EXPECT_EQ(archives::proponiCodice(), 1);
}

TEST_F(CurrentSetTest, ListsAll499Sets) {
  for (int n = 1; n <= 500; ++n) writeAgent(n, "AGENTE", std::to_string(n));
  archives::elencocu();
  ASSERT_EQ(basew().nelenco, 499);
  EXPECT_EQ(basew().elenco[499].substr(0, 4), "499 ");
}

TEST_F(CurrentSetTest, PickListOutcomes) {
  auto& bw = basew();
  const std::string long53 = "5   " + records::padTo("ROSSI", 24) + " " + records::padTo("MARIO", 24);
  const std::vector<std::string> lines{"1   UNO", "2   DUE", long53};
  struct Case {
    platform::Pick answer;
    std::optional<archives::Scelta> scelta;
  } cases[] = {
      {{true, 2}, archives::Scelta{long53, 3}},
      {{true, 0}, archives::Scelta{"1   UNO", 1}},
      {{false, 2}, std::nullopt},  // cancelled after choosing
      {{false, -1}, std::nullopt},
      {{true, 3}, std::nullopt},  // no such line
  };
  testing_support::ScriptedPicks picks;
  for (const auto& c : cases) {
    bw.nelenco = 0;
    for (const auto& l : lines) bw.elenco[++bw.nelenco] = l;
    picks.picker->answers = {c.answer};
    const std::optional<archives::Scelta> scelta = archives::mostraScrol();
    ASSERT_EQ(scelta.has_value(), c.scelta.has_value());
    if (scelta) {
      EXPECT_EQ(scelta->riga, c.scelta->riga);
      EXPECT_EQ(scelta->indice, c.scelta->indice);
    }
    EXPECT_EQ(picks.picker->shown.back(), lines);
  }
}

TEST_F(CurrentSetTest, PickingASetThroughTheList) {
  writeAgent(4, "BIANCHI", "ANNA");
  writeAgent(9, "VERDI", "LUCA");
  testing_support::ScriptedPicks picks;
  picks.picker->answers = {{true, 1}};
  archives::elencocu();
  const std::optional<archives::Scelta> scelta = archives::mostraScrol();
  ASSERT_TRUE(scelta);
  EXPECT_EQ(archives::codiceDaScelta(scelta->riga), "9");
  ASSERT_EQ(picks.picker->shown.size(), 1u);
  EXPECT_EQ(picks.picker->shown[0].size(), 2u);
}

// Three blanks give "0" and not an empty string, so a blank choice does not look like a missing
// one; 0 is outside the codes leggicodcu accepts.
TEST(CodeOfALine, ValueOfTheFirstThreeCharacters) {
  EXPECT_EQ(archives::codiceDaScelta("12  ROSSI"), "12");
  EXPECT_EQ(archives::codiceDaScelta("499 X"), "499");
  EXPECT_EQ(archives::codiceDaScelta("7   "), "7");
  EXPECT_EQ(archives::codiceDaScelta("   "), "0");
}
