// What the intermediary and CT pages store reaches the telematic file:
// records A and B carry the intermediary and the commitment, record C the CT
// section.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "agent/finestre/inter.h"
#include "agent/finestre/quact.h"
#include "archives/soggetto.h"
#include "records/basew.h"
#include "telematic/finestre/createl.h"
#include "tests/support/modal.h"
#include "tests/telematic/build_fixture.h"

using testing_support::child;

namespace {

// Runs the two pages and then the telematic build against the same installation, so a value has to
// pass through the archive to reach the output.
class PagineTelematicoTest : public telematic_testing::BuildTest {
 protected:
  // Selecting everything first makes the keys replace the box's content instead of adding to it.
  static void type(ui::Finestra& page, int i, const char* keys) {
    page.Tx(i)->setFocus();
    page.Tx(i)->selectAll();
    QTest::keyClicks(page.Tx(i), keys);
  }
  testing_support::ScriptedPicks picks;
};

TEST_F(PagineTelematicoTest, TheStoredPagesReachRecordsABAndC) {
  writeFile(host("c/disco.ute"), "C:        ");
  writeFile(host("c/morvane/dcu.dat"), "$5");
  telematic_testing::Insieme insieme;
  // These fields are what the pages must supply. Erasing them from the prepared set means that a
  // value found later in the telematic file can't have been there from the start.
  for (const char* nome : {"tipoforn", "codfisinter", "tipoimpegno", "dataimpegno", "tiposcelta", "cellsost",
                           "sedeentratel", "sedeinter", "cellinter", "emailinter"})
    insieme.agente.erase(nome);
  scrivi(insieme);
  writeFile(host("c/morvane/tabcom/SOGGETO"),
            testing_support::fullRecord(archives::soggettoLayout(), {{"tipofornsogg", "10"},
                                                                     {"codfissogg", "BNCLRA70B41F205D"},
                                                                     {"cognomesogg", "BIANCHI"},
                                                                     {"nomesogg", "LAURA"},
                                                                     {"emailsogg", "studio@bianchi.example"},
                                                                     {"cellsogg", "3339876543"}}));
  {
    agent::Inter inter(nullptr);
    inter.show();
    // An answer is a pair of accepted and a zero-based index. It must be queued before the click,
    // since the click itself runs the pick.
    picks.picker->answers.push_back({true, 0});
    child<QPushButton>(&inter, "Command3")->click();
    // Index 1 is the second commitment type, which shows up as the 2 in front of the date in
    // record B.
    picks.picker->answers.push_back({true, 1});
    child<QPushButton>(&inter, "Command4")->click();
    type(inter, 22, "01032020");
    child<QPushButton>(&inter, "conferma")->click();
  }
  {
    agent::Quact quact(nullptr);
    quact.show();
    type(quact, 34, "3471234567");
    type(quact, 33, "B");
    // Typing replaces whatever code the choice of section B may have proposed here.
    type(quact, 38, "456");
    child<QPushButton>(&quact, "conferma")->click();
  }
  EXPECT_EQ(fake.dialogs->texts(),
            (std::vector<std::string>{"Memorizzazione effettuata", "Memorizzazione effettuata"}));
  fake.dialogs->clear();

  telematic::Createl createl(nullptr);
  child<QPushButton>(&createl, "Command2")->click();
  ASSERT_FALSE(fake.dialogs->texts().empty());
  EXPECT_EQ(fake.dialogs->texts().front(), "Memorizazione regolarmente effettuata...");
  const auto r = records();
  ASSERT_GE(r.size(), 3u);
  // The 23 characters are "CUR20", the two of tipoforn and the 16 of the tax code, the last two
  // taken from the picked intermediary.
  EXPECT_EQ(r[0].substr(15, 23), "CUR2010BNCLRA70B41F205D");
  // The tax code, commitment type 2 and the typed date must follow each other without a gap.
  EXPECT_NE(r[1].find("1BNCLRA70B41F205D201032020"
                      "1"),
            std::string::npos);
  ASSERT_EQ(r[2][0], 'C');
  // Each entry of record C is an eight-character code followed by a value padded to 16. The phone,
  // section and office code come from Quact, the tax code and the last phone from the record Inter
  // picked, so both stores must have survived each other.
  const std::pair<const char*, std::string> ct[] = {
      {"CT001002", "3471234567      "},
      {"CT003001", "BNCLRA70B41F205D"},
      {"CT003002", "456             "},
      {"CT003003", "3339876543      "},
  };
  for (const auto& [codice, valore] : ct) EXPECT_NE(r[2].find(codice + valore), std::string::npos) << codice;
}

}  // namespace
