/*
 * Drives the three menus through their buttons and looks at what they leave behind: message texts,
 * programs handed to a fake launcher, the shared basew record and the file that remembers the
 * current set. Most tests create sets on disk, pick one from the modal list and then click. The
 * guarded buttons work only after such a pick. Since nothing is really started, a companion only
 * has to exist as a file.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "archives/archivi.h"
#include "archives/frontespizio.h"
#include "records/basew.h"
#include "shell/companions.h"
#include "shell/finestre/men770.h"
#include "shell/finestre/mendip.h"
#include "shell/finestre/menlap.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"
#include "tests/support/records_fixture.h"

using records::basew;
using testing_support::child;
using testing_support::whenShown;

namespace {

class MenusTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    writeFile(host("c/disco.ute"), "C:        ");
  }
  std::filesystem::path yearFolder() const { return host("c/morvane/mv770/2019"); }
  // The content does not matter, because the launcher is a fake. The file only has to be there,
  // since a missing one is reported and not started.
  void installCompanion(shell::Ruolo ruolo) { writeFile(yearFolder() / shell::programmaDi(ruolo), "#!/bin/sh\n"); }
  // The code has to be in basew before creaArchivi runs, as the archives are made for the current
  // set. The set created last therefore stays current there until a test picks another.
  void createSet(int code, testing_support::FieldValues agent) {
    basew().codcu = std::to_string(code);
    archives::creaArchivi({"3", "50", "50", "100"});
    const auto fcu = host("c/morvane/mv770/2019/DATI/FCU" + std::to_string(code) + ".019");
    std::string bytes = readFile(fcu);
    // Only the first 1200 bytes, the agent's record, are replaced. What creaArchivi wrote after
    // them stays.
    bytes.replace(0, 1200, testing_support::fullRecord(archives::frontespiziocuLayout(), agent));
    writeFile(fcu, bytes);
    // Drops what creating the set may have shown, so that tests count only their own messages.
    fake.dialogs->clear();
  }
  // Picks line `row` (from 0) of the set list with the menu's "Cerca CU".
  static void pick(shell::MenuLavoro& menu, int row) {
    // Set up before cercacu, which blocks while the list is open. `row` is captured by value
    // because the handler runs later.
    whenShown("scrol", [row](QWidget* s) {
      child<QListWidget>(s, "List1")->setCurrentRow(row);
      child<QPushButton>(s, "Command3")->click();
    });
    menu.cercacu();
  }
  static void click(QWidget* w, const char* name) {
    auto* b = child<QPushButton>(w, name);
    ASSERT_NE(b, nullptr) << name;
    b->click();
  }
};

}  // namespace

// The stored code 7 makes basew hold a set from the start, yet every button listed must refuse: a
// set left over from an earlier run does not count as picked.
TEST_F(MenusTest, EveryGuardedButtonRefusesUntilASetIsPicked) {
  writeFile(host("c/morvane/dcu.dat"), "$7");
  shell::Mendip mendip(nullptr);
  shell::Menlap menlap(nullptr);
  shell::Men770 men770(nullptr);
  EXPECT_EQ(basew().codcu, "7");        // mendip's load step reads dcu.dat ...
  EXPECT_EQ(mendip.Tx(1)->text(), "");  // ... but its box stays empty

  const std::string cu = "Devi prima selezionare la CU su cui lavorare";
  struct Case {
    QWidget* menu;
    std::vector<const char*> buttons;
    std::string text, title;
  } cases[] = {
      {&mendip,
       {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Command9",
        "Command12", "Command13", "Command14", "Command15", "Command16", "Command17", "Command18"},
       cu,
       "quelba2020"},
      {&menlap,
       {"Command1", "Command2", "Command3", "Command4", "Command6", "Command8", "Command12"},
       cu,
       platform::kProgramTitle},
      {&men770,
       {"Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Command12", "Command16"},
       cu,
       platform::kProgramTitle},
      {&men770, {"Command1"}, "Devi prima selezionare la dichiarazione su cui lavorare", platform::kProgramTitle},
  };
  // The dialogs are cleared before each click, so the single message found belongs to that button.
  // Mendip uses a title of its own, and Command1 of Men770 speaks of the dichiarazione instead of
  // the CU.
  for (const auto& c : cases) {
    for (const char* b : c.buttons) {
      fake.dialogs->clear();
      click(c.menu, b);
      ASSERT_EQ(fake.dialogs->shown.size(), 1u) << b;
      EXPECT_EQ(fake.dialogs->shown[0].text, c.text) << b;
      EXPECT_EQ(fake.dialogs->shown[0].title, c.title) << b;
      EXPECT_EQ(fake.dialogs->shown[0].icon, platform::Icon::None) << b;
    }
  }
  // Checked once for all the clicks above: a refusal must also keep the program from starting.
  EXPECT_TRUE(fake.launcher->started.empty());
}

TEST_F(MenusTest, TheCodeBoxCannotBeTypedInto) {
  shell::Menlap menu(nullptr);
  testing_support::showActive(&menu);
  // The box is given the focus first, so the key really reaches it and is turned down by the box
  // itself.
  menu.Tx(1)->setFocus();
  QTest::keyClicks(menu.Tx(1), "5");
  EXPECT_EQ(menu.Tx(1)->text(), "");
  // The guard still refuses, so the attempted typing did not pass for a pick either.
  click(&menu, "Command3");
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Devi prima selezionare la CU su cui lavorare"});
}

TEST_F(MenusTest, PickMakesTheSetCurrentEverywhere) {
  createSet(3, {{"cognomesost", "VERDI"}, {"nomesost", "LUCA"}});
  createSet(12, {{"cognomesost", "ROSSI"}, {"nomesost", "MARIO"}});
  shell::Menlap menu(nullptr);
  // Row 1 is set 12, so the list puts 3 before 12, where sorting the codes as text would put 12
  // first.
  pick(menu, 1);
  EXPECT_EQ(menu.Tx(1)->text(), "12");
  // The box keeps the surname padded to 24 characters before the blank and the first name, while
  // ragsoc joins the two with a single blank.
  EXPECT_EQ(menu.Tx(2)->text(), QString("ROSSI").leftJustified(24) + " " + "MARIO");
  EXPECT_EQ(basew().ragsoc, "ROSSI MARIO");
  EXPECT_EQ(basew().codcu, "12");
  // The marker and the code: the same form that Mendip reads back when it loads.
  EXPECT_EQ(readFile(host("c/morvane/dcu.dat")), "$12");
  // The pick must not leave channel 1 open.
  EXPECT_FALSE(basew().aperto(1));

  // a cancelled pick changes nothing
  whenShown("scrol", [](QWidget* s) { child<QPushButton>(s, "Command1")->click(); });
  menu.cercacu();
  EXPECT_EQ(menu.Tx(1)->text(), "12");
  EXPECT_EQ(basew().ragsoc, "ROSSI MARIO");
  EXPECT_EQ(readFile(host("c/morvane/dcu.dat")), "$12");
}

// First two buttons that need no set, with their programs in place, then the two ways a start can
// fail. Both failures give the same message, with the path in its Windows form.
TEST_F(MenusTest, CompanionsStartFromTheYearFolderWithoutArguments) {
  installCompanion(shell::Ruolo::ElencoSostituti);
  installCompanion(shell::Ruolo::Indici770);
  shell::Men770 menu(nullptr);
  click(&menu, "Command9");  // not guarded
  click(&menu, "Command15");
  ASSERT_EQ(fake.launcher->started.size(), 2u);
  EXPECT_EQ(fake.launcher->started[0].program, yearFolder() / "m77sostituti");
  EXPECT_EQ(fake.launcher->started[0].workingDir, yearFolder());
  EXPECT_EQ(fake.launcher->started[1].program, yearFolder() / "m77indici");
  EXPECT_TRUE(fake.dialogs->shown.empty());

  // a missing program, or one that does not start, is named and the menu goes on
  fake.launcher->started.clear();
  createSet(1, {{"cognomesost", "ROSSI"}});
  // Command2 is guarded, so without this pick the click would bring the refusal and not the
  // missing program.
  pick(menu, 0);
  fake.dialogs->clear();
  click(&menu, "Command2");
  EXPECT_TRUE(fake.launcher->started.empty());
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Impossibile avviare il programma C:\\morvane\\mv770\\2019\\m77sx"});
  fake.dialogs->clear();
  // This program is installed, so here it is the launcher that reports the failure.
  fake.launcher->startSucceeds = false;
  click(&menu, "Command9");
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Impossibile avviare il programma C:\\morvane\\mv770\\2019\\m77sostituti"});
}

// The agent's `procedura` field selects the program: "1" starts cuprelpaghe and "2"
// cuprelmarittimi, each after one message. With "3" the button does nothing and says nothing.
TEST_F(MenusTest, PayrollPickUpFollowsTheAgentsProduct) {
  installCompanion(shell::Ruolo::PrelievoPaghe);
  installCompanion(shell::Ruolo::PrelievoMarittimi);
  createSet(1, {{"cognomesost", "UNO"}, {"procedura", "1"}});
  createSet(2, {{"cognomesost", "DUE"}, {"procedura", "2"}});
  createSet(3, {{"cognomesost", "TRE"}, {"procedura", "3"}});
  struct Case {
    // Rows count from 0, so row 0 is set 1, whose procedura is "1".
    int row;
    std::vector<std::string> texts;
    std::vector<std::string> programs;
  } cases[] = {
      {0, {"Prelivo dati da proceura Paghe & Contributi"}, {"cuprelpaghe"}},
      {1, {"Prelivo dati da proceura Paghe Marittimi"}, {"cuprelmarittimi"}},
      {2, {}, {}},
  };
  for (const auto& c : cases) {
    // A new menu for each case, so that no earlier pick is carried over.
    shell::Mendip menu(nullptr);
    pick(menu, c.row);
    fake.dialogs->clear();
    fake.launcher->started.clear();
    click(&menu, "Command12");
    EXPECT_EQ(fake.dialogs->texts(), c.texts) << c.row;
    std::vector<std::string> programs;
    // Only the file names are compared, as the folder is covered by the companion test above.
    for (const auto& s : fake.launcher->started) programs.push_back(s.program.filename().string());
    EXPECT_EQ(programs, c.programs) << c.row;
  }
}
