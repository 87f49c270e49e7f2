/*
 * Drives the shell's windows through their named child widgets and checks what the widgets show,
 * what the shared basew() state holds and which bytes end up in the archive files. A modal window
 * blocks the line that opens it, so a test first gives whenShown a handler that picks and closes,
 * and only then triggers the opening. Message boxes are recorded by fake.dialogs, which answers
 * Yes/No ones from a queue. Windows read basew().codcu to know the current set, so tests assign it
 * before constructing them, all the more because createSet leaves its own code there.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "archives/archivi.h"
#include "archives/current_set.h"
#include "records/basew.h"
#include "records/text.h"
#include "shell/finestre/crearchivio.h"
#include "shell/finestre/elicu.h"
#include "shell/finestre/frmmain.h"
#include "shell/finestre/tabella.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"
#include "ui/scrol.h"

using records::basew;
using testing_support::child;
using testing_support::whenShown;

using testing_support::showActive;

namespace {

class ShellWindowTest : public testing_support::InstallationTest {
 protected:
  // The drive is the first two of ten characters. The first test writes x's in place of the blanks
  // to show that only "C:" is taken.
  void SetUp() override {
    InstallationTest::SetUp();
    writeFile(host("c/disco.ute"), "C:        ");
  }
  static QString statusText(QWidget* w) { return child<QStatusBar>(w, "StatusBar1")->currentMessage(); }
  // ASSERT_NE returns from this helper alone: a missing button fails the test, but the caller
  // still goes on to its next line.
  static void click(QWidget* w, const char* name) {
    auto* b = child<QPushButton>(w, name);
    ASSERT_NE(b, nullptr) << name;
    b->click();
  }
  // The code is not padded: archive("FCU", 4) is c/morvane/mv770/2019/DATI/FCU4.019.
  std::filesystem::path archive(const std::string& prefix, int code) const {
    return host("c/morvane/mv770/2019/DATI/" + prefix + std::to_string(code) + ".019");
  }
  // Makes a set of kind 3 with maxima 50, 50 and 100, then writes the names straight into its FCU
  // file. On return codcu holds `code`, so a test needing another current set must assign it
  // afterwards.
  void createSet(int code, const std::string& cognome = "", const std::string& nome = "") {
    basew().codcu = std::to_string(code);
    archives::creaArchivi({"3", "50", "50", "100"});
    std::string rec(1200, ' ');
    rec[0] = '$';
    // Both fields are padded to the 24 characters they replace, surname at 20 to 43 and first name
    // at 44 to 67, so the record stays 1200 long.
    rec.replace(20, 24, records::padTo(cognome, 24));
    rec.replace(44, 24, records::padTo(nome, 24));
    std::string bytes = readFile(archive("FCU", code));
    // Swaps only the first 1200 bytes; the record behind them, with the kind and the maxima, keeps
    // its content and its place.
    bytes.replace(0, 1200, rec);
    writeFile(archive("FCU", code), bytes);
    // Forgets the boxes recorded so far, so a test counts its own from zero; queued answers are
    // not touched.
    fake.dialogs->clear();
  }
  // Lines go in from index 1, with elenco[0] left alone, so nelenco is both the count and the
  // index of the last line.
  void fillList(std::initializer_list<std::string> lines) {
    auto& bw = basew();
    bw.nelenco = 0;
    for (const auto& l : lines) bw.elenco[++bw.nelenco] = l;
  }
};

}  // namespace

TEST_F(ShellWindowTest, MainWindowStartsWithYearVersionDriveAndMenus) {
  writeFile(host("c/disco.ute"), "C:xxxxxxxx");
  shell::FrmMain main;
  EXPECT_EQ(basew().anno, "2019");
  EXPECT_EQ(basew().estensione, ".019");
  EXPECT_EQ(basew().disco, "C:");
  EXPECT_EQ(basew().codcu, "");
  EXPECT_EQ(main.windowTitle(), "Certificazione Unica e Modello 770 Versione 2020");
  EXPECT_EQ(child<QLineEdit>(&main, "Text1")->text(), "Versione 20.70");
  EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(main.minimumSize(), main.maximumSize());

  // Captions are compared exactly, including the blank that ends "Impegno Trasmissione ".
  const std::pair<const char*, const char*> items[] = {
      {"archivi", "Creazione archivi"},      {"tabarchivi", "Tabella archivi"},
      {"frontespizio", "Frontespizio"},      {"dipendente", "Lavoro dipendente"},
      {"autonomo", "Lavoro autonomo"},       {"impt", "Impegno Trasmissione "},
      {"eli", "Elimina Certificazione"},     {"esci", "Esci"},
      {"menu770", "Gestione Dichiarazione"},
  };
  for (const auto& [name, caption] : items) {
    auto* a = main.findChild<QAction*>(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->text(), caption);
  }
  const auto menus = main.menuBar()->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "Certificazione Unica");
  EXPECT_EQ(menus[1]->text(), "Modello 770");
}

// QStatusBar hides its ordinary widgets while a temporary message shows, so the label must be held
// in a way that survives both the hover and an explicit message.
TEST_F(ShellWindowTest, MainWindowKeepsItsStatusLineWhenAMenuIsHovered) {
  shell::FrmMain main;
  showActive(&main);
  auto* stato = child<QLabel>(&main, "stato");
  ASSERT_NE(stato, nullptr);
  const QString riga = "Certificazione Unica 2020 e Modello 770/2020 - redditi 2019";
  EXPECT_EQ(stato->text(), riga);
  // a hovered item puts its (empty) status tip over the bar, then clears it
  for (const char* item : {"archivi", "esci", "menu770"}) main.findChild<QAction*>(item)->hover();
  main.statusBar()->clearMessage();
  EXPECT_TRUE(stato->isVisible());
  EXPECT_EQ(stato->text(), riga);
  main.statusBar()->showMessage("suggerimento");
  EXPECT_TRUE(stato->isVisible());
}

TEST_F(ShellWindowTest, MainMenuOpensTheArchiveWindowModally) {
  shell::FrmMain main;
  showActive(&main);
  // Starts false, so the test also fails if the window never appears and the handler never runs.
  bool seen = false;
  whenShown("crearchivio", [&](QWidget* w) {
    seen = w->isModal() && QApplication::activeModalWidget() == w;
    w->close();
  });
  // Returns only once the handler has closed the modal window, so `seen` is settled by the next
  // line.
  main.findChild<QAction*>("archivi")->trigger();
  EXPECT_TRUE(seen);
}

TEST_F(ShellWindowTest, PickListConfirmsTheChosenLine) {
  fillList({"1   UNO", "2   DUE", "3   TRE"});
  whenShown("scrol", [&](QWidget* w) {
    child<QListWidget>(w, "List1")->setCurrentRow(2);
    EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), "3   TRE");
    click(w, "Command3");
  });
  const std::optional<archives::Scelta> scelta = archives::mostraScrol();
  ASSERT_TRUE(scelta);
  EXPECT_EQ(scelta->riga, "3   TRE");
  // The index counts from 1 like elenco, the widget's rows from 0: row 2 gives 3.
  EXPECT_EQ(scelta->indice, 3);
  EXPECT_TRUE(fake.dialogs->shown.empty());

  // a new showing keeps nothing: Conferma at once is refused and the list stays
  bool stillOpen = false;
  whenShown("scrol", [&](QWidget* w) {
    click(w, "Command3");
    stillOpen = w->isVisible();
    // Cancels after the refusal; with the list still open, mostraScrol would not return.
    click(w, "Command1");
  });
  EXPECT_FALSE(archives::mostraScrol());
  EXPECT_TRUE(stillOpen);
  // The first showing recorded no box, so this one is the refusal.
  ASSERT_EQ(fake.dialogs->shown.size(), 1u);
  const auto& box = fake.dialogs->shown[0];
  EXPECT_EQ(box.text, "Scegli un elemento oppure clicca Annulla");
  EXPECT_EQ(box.title, "Selezione");
  EXPECT_EQ(box.icon, platform::Icon::Critical);
}

// A line is current in both showings, so the empty result comes from how the window closes and not
// from a missing choice.
TEST_F(ShellWindowTest, CancelAndCloseBoxPickNothing) {
  const std::string line = "5   " + records::padTo("ROSSI", 24) + " " + records::padTo("MARIO", 24);
  fillList({line});
  whenShown("scrol", [&](QWidget* w) {
    child<QListWidget>(w, "List1")->setCurrentRow(0);
    click(w, "Command1");
  });
  EXPECT_FALSE(archives::mostraScrol());

  fillList({line});
  whenShown("scrol", [&](QWidget* w) {
    child<QListWidget>(w, "List1")->setCurrentRow(0);
    w->close();
  });
  EXPECT_FALSE(archives::mostraScrol());
}

TEST_F(ShellWindowTest, CrearchivioProposesCreatesAndLists) {
  shell::Crearchivio w(nullptr);
  showActive(&w);
  EXPECT_FALSE(w.Tx(1)->isEnabled());
  click(&w, "command3");  // nothing proposed yet: refused
  ASSERT_EQ(fake.dialogs->shown.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(archive("FCU", 0)));
  fake.dialogs->clear();

  // Fills in a proposal: the first code, 1, as no set exists yet, with kind 3 and the default
  // maxima.
  click(&w, "Command2");
  EXPECT_EQ(w.Tx(1)->text(), "1");
  EXPECT_EQ(w.Tx(2)->text(), "3");
  EXPECT_EQ(w.Tx(3)->text(), "50");
  EXPECT_EQ(w.Tx(4)->text(), "50");
  EXPECT_EQ(w.Tx(5)->text(), "100");
  // Row 0 stands for kind 1, which replaces the proposed 3.
  child<QListWidget>(&w, "List1")->setCurrentRow(0);
  EXPECT_EQ(w.Tx(2)->text(), "1");
  click(&w, "command3");
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Archivi correttamente creati"});
  EXPECT_EQ(basew().codcu, "1");
  // After the 1200-byte record come "$", the kind in one character and three maxima of four
  // characters each: "1", "50  ", "50  ", "100 ".
  EXPECT_EQ(readFile(archive("FCU", 1)).substr(1200), "$150  50  100 ");
  EXPECT_FALSE(std::filesystem::exists(host("c/morvane/dcu.dat")));

  // the list is for viewing: a pick changes nothing
  basew().codcu = "1";
  whenShown("scrol", [&](QWidget* s) {
    auto* list = child<QListWidget>(s, "List1");
    EXPECT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    click(s, "Command3");
  });
  click(&w, "Command1");
  EXPECT_EQ(basew().codcu, "1");
  // Listing the sets must not leave channel 1 open.
  EXPECT_FALSE(basew().aperto(1));
  EXPECT_TRUE(w.isVisible());
}

TEST_F(ShellWindowTest, CrearchivioListOfKindsSetsTheBoxOnlyWhenALineIsChosen) {
  shell::Crearchivio w(nullptr);
  showActive(&w);
  click(&w, "Command2");
  ASSERT_EQ(w.Tx(2)->text(), "3");
  auto* tipologie = child<QListWidget>(&w, "List1");
  w.Tx(2)->setFocus();
  // A real Tab key moves the focus here, as it would for a user; calling setFocus on the list
  // would not test the same path.
  QTest::keyClick(w.Tx(2), Qt::Key_Tab);
  ASSERT_TRUE(tipologie->hasFocus());
  EXPECT_EQ(w.Tx(2)->text(), "3");        // taking the focus chose nothing
  EXPECT_EQ(tipologie->currentRow(), 2);  // it shows the box's kind, keys move from there
  EXPECT_TRUE(tipologie->currentItem()->isSelected());
  QTest::keyClick(tipologie, Qt::Key_Up);
  EXPECT_EQ(w.Tx(2)->text(), "2");
  // Item views take mouse events on their viewport, so the click goes there, at the centre of the
  // row's rectangle.
  QTest::mouseClick(tipologie->viewport(), Qt::LeftButton, {}, tipologie->visualItemRect(tipologie->item(0)).center());
  EXPECT_EQ(w.Tx(2)->text(), "1");
  QTest::keyClick(tipologie, Qt::Key_Down);
  EXPECT_EQ(w.Tx(2)->text(), "2");
  w.Tx(2)->setText("3");  // typed again, then the chosen line clicked once more
  // Clicking the row that is already current raises no change of row, so the box can only return
  // to 2 if the click itself is handled.
  QTest::mouseClick(tipologie->viewport(), Qt::LeftButton, {}, tipologie->visualItemRect(tipologie->item(1)).center());
  EXPECT_EQ(w.Tx(2)->text(), "2");
}

TEST_F(ShellWindowTest, CrearchivioKeysAndHelp) {
  shell::Crearchivio w(nullptr);
  showActive(&w);
  w.Tx(3)->setText("  50 ");
  // Taking the focus trims the text and selects it, so the untrimmed text has to be set first.
  w.Tx(3)->setFocus();
  EXPECT_EQ(w.Tx(3)->text(), "50");
  EXPECT_EQ(w.Tx(3)->selectedText(), "50");
  EXPECT_EQ(statusText(&w), " Certificazione di lavoro dipendente");
  EXPECT_EQ(basew().testostato, " Certificazione di lavoro dipendente");

  // Return and Enter go forward and wrap from box 5 to 2, as box 1 is disabled; Up goes back and
  // stops at 2.
  struct Step {
    int from;
    Qt::Key key;
    int to;
  } steps[] = {
      {2, Qt::Key_Return, 3}, {5, Qt::Key_Return, 2}, {2, Qt::Key_Up, 2}, {4, Qt::Key_Up, 3}, {5, Qt::Key_Enter, 2}};
  for (const auto& s : steps) {
    w.Tx(s.from)->setFocus();
    QTest::keyClick(w.Tx(s.from), s.key);
    EXPECT_TRUE(w.Tx(s.to)->hasFocus()) << s.from << " -> " << s.to;
  }
  // The last step ended in box 2, so its help is the one showing.
  EXPECT_EQ(statusText(&w), " 1 = Lavoro Dipendente   2 = Lavoro Autonomo   3 = Entrambi");

  // Opens a file on a channel the window does not use itself, to show that Escape closes channels
  // as well as the window.
  auto& bw = basew();
  bw.canale = 4;
  bw.nomearc[4] = "C:\\morvane\\x.dat";
  bw.apricanale();
  ASSERT_TRUE(bw.aperto(4));
  QTest::keyClick(w.Tx(2), Qt::Key_Escape);
  EXPECT_FALSE(bw.aperto(4));
  EXPECT_FALSE(w.isVisible());
}

TEST_F(ShellWindowTest, TabellaShowsChangesAndConfirmsParameters) {
  createSet(4, "ROSSI", "MARIO");
  basew().codcu = "4";
  shell::Tabella w(nullptr);
  showActive(&w);
  // The first name follows the 24-character surname directly; Elicu's box puts one more blank
  // between them.
  EXPECT_EQ(child<QLineEdit>(&w, "nome")->text(), QString("ROSSI").leftJustified(24) + "MARIO");
  EXPECT_EQ(w.Tx(1)->text(), "3");
  EXPECT_EQ(w.Tx(2)->text(), "50");
  EXPECT_EQ(w.Tx(4)->text(), "100");
  EXPECT_EQ(child<QLineEdit>(&w, "codice")->text(), "4");
  EXPECT_EQ(child<QLineEdit>(&w, "descrizione")->text(), "Lavoro Dip+Autonomo");
  EXPECT_EQ(child<QLineEdit>(&w, "descrizione")->cursorPosition(), 0);  // shown from its first letter
  EXPECT_FALSE(basew().aperto(1));

  w.Tx(1)->setText("2");
  EXPECT_EQ(child<QLineEdit>(&w, "descrizione")->text(), "Lavoro Autonomo");
  // Kind 4 has no description, so the one for kind 2 stays.
  w.Tx(1)->setText("4");
  EXPECT_EQ(child<QLineEdit>(&w, "descrizione")->text(), "Lavoro Autonomo");

  w.Tx(2)->setFocus();
  // ui::testo gives the value in its four-character field, where text() gave "50" above.
  EXPECT_EQ(ui::testo(w.Tx(2)), "50  ");  // no trimming here
  EXPECT_EQ(statusText(&w), " Numero Max Lavoratori Dipendenti");
  child<QLineEdit>(&w, "codice")->setFocus();
  // The code box has no help of its own, so the previous text remains.
  EXPECT_EQ(statusText(&w), " Numero Max Lavoratori Dipendenti");
  QTest::keyClick(w.Tx(2), Qt::Key_Escape);  // no keys of its own
  EXPECT_TRUE(w.isVisible());

  const std::string before = readFile(archive("FCU", 4));
  // Answering No must leave the file as it was, byte for byte, although two boxes have been
  // changed.
  fake.dialogs->answers = {platform::Answer::No};
  w.Tx(2)->setText("");
  click(&w, "conferma");
  EXPECT_EQ(readFile(archive("FCU", 4)), before);
  fake.dialogs->answers = {platform::Answer::Yes};
  click(&w, "conferma");
  // Closes the channels before the file is read back, so no write still held by an open one is
  // missed.
  basew().chiuditutti();
  // The emptied maximum is stored as four blanks, and kind 4 is stored although it has no
  // description.
  EXPECT_EQ(readFile(archive("FCU", 4)).substr(1200), "$4    50  100 ");
  // One question for each click on conferma; the successful save adds no box.
  ASSERT_EQ(fake.dialogs->shown.size(), 2u);
  EXPECT_EQ(fake.dialogs->shown[0].title, "Modifica dei dati");
}

TEST_F(ShellWindowTest, TabellaTakesADigitTypedAfterAStoredMaximum) {
  createSet(4, "ROSSI", "MARIO");
  basew().codcu = "4";
  shell::Tabella w(nullptr);
  showActive(&w);
  QLineEdit* dipendenti = w.Tx(2);
  // Clicks near the right edge, which puts the cursor after the last character. Were the stored
  // "50  " shown with its blanks, the digit would land behind them and not make 500.
  QTest::mouseClick(dipendenti, Qt::LeftButton, {}, QPoint(dipendenti->width() - 4, dipendenti->height() / 2));
  QTest::keyClicks(dipendenti, "0");
  EXPECT_EQ(dipendenti->text(), "500");
  fake.dialogs->answers = {platform::Answer::Yes};
  click(&w, "conferma");
  basew().chiuditutti();
  // "500 " still fits its four characters, so the maxima after it do not move.
  EXPECT_EQ(readFile(archive("FCU", 4)).substr(1200), "$3500 50  100 ");
}

TEST_F(ShellWindowTest, TabellaWithoutASetShowsNothingAndRefuses) {
  basew().codcu = "";
  shell::Tabella w(nullptr);
  EXPECT_EQ(w.Tx(1)->text(), "");
  click(&w, "conferma");
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Selezionare prima una certificazione"});

  // Only the constructor runs for this code, so a file found afterwards could only come from
  // opening the window.
  basew().codcu = "9";  // deleted meanwhile: not recreated by opening
  shell::Tabella again(nullptr);
  EXPECT_FALSE(std::filesystem::exists(archive("FCU", 9)));
}

TEST_F(ShellWindowTest, TabellaPicksASetWithoutWritingDcuDat) {
  createSet(2, "BIANCHI", "ANNA");
  createSet(3, "VERDI", "LUCA");
  basew().codcu = "2";
  shell::Tabella w(nullptr);
  whenShown("scrol", [&](QWidget* s) {
    // Row 1 is the second set, code 3; the current one is 2, so the pick has to change codcu.
    child<QListWidget>(s, "List1")->setCurrentRow(1);
    click(s, "Command3");
  });
  click(&w, "Command1");
  EXPECT_EQ(basew().codcu, "3");
  EXPECT_EQ(child<QLineEdit>(&w, "codice")->text(), "3");
  EXPECT_TRUE(child<QLineEdit>(&w, "nome")->text().startsWith("VERDI"));
  EXPECT_FALSE(std::filesystem::exists(host("c/morvane/dcu.dat")));
}

TEST_F(ShellWindowTest, ElicuPicksAndDeletes) {
  createSet(2, "BIANCHI", "ANNA");
  // createSet left "2" here; without the reset the first click would find a set selected.
  basew().codcu = "";
  shell::Elicu w(nullptr);
  click(&w, "Command1");
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Selezionare prima una certificazione"});
  fake.dialogs->clear();

  whenShown("scrol", [&](QWidget* s) {
    child<QListWidget>(s, "List1")->setCurrentRow(0);
    click(s, "Command3");
  });
  click(&w, "Command3");
  EXPECT_EQ(basew().codcu, "2");
  EXPECT_EQ(child<QLineEdit>(&w, "nome")->text(), QString("BIANCHI").leftJustified(24) + " " + "ANNA");
  EXPECT_EQ(child<QLineEdit>(&w, "nome")->cursorPosition(), 0);  // the narrow box shows the surname

  fake.dialogs->answers = {platform::Answer::No};
  click(&w, "Command1");
  EXPECT_TRUE(std::filesystem::exists(archive("FCU", 2)));
  fake.dialogs->answers = {platform::Answer::Yes};
  click(&w, "Command1");
  EXPECT_FALSE(std::filesystem::exists(archive("FCU", 2)));
  EXPECT_FALSE(std::filesystem::exists(archive("DCU", 2)));
  EXPECT_FALSE(std::filesystem::exists(archive("ACU", 2)));
  // The RCU file outlives the deletion; the other three go.
  EXPECT_TRUE(std::filesystem::exists(archive("RCU", 2)));
  EXPECT_EQ(fake.dialogs->texts().back(), "Certificazione eliminata");
  // Deleting does not clear the current code, so codcu can name a set whose files are gone.
  EXPECT_EQ(basew().codcu, "2");
}

TEST_F(ShellWindowTest, ElicuDeletesTheSetItsBoxShows) {
  createSet(1, "ROSSI", "MARIO");
  createSet(2, "BIANCHI", "ANNA");
  // The later createSet left "2" here, so the set to delete is chosen again.
  basew().codcu = "1";
  shell::Elicu w(nullptr);
  showActive(&w);
  auto* codice = child<QLineEdit>(&w, "codice");
  ASSERT_TRUE(codice->hasFocus());
  codice->selectAll();
  // Typing over the whole selection changes nothing: the box cannot name a set other than the one
  // loaded.
  QTest::keyClicks(codice, "2");
  EXPECT_EQ(codice->text(), "1");

  fake.dialogs->answers = {platform::Answer::Yes};
  click(&w, "Command1");
  for (const char* archivio : {"FCU", "DCU", "ACU"}) {
    SCOPED_TRACE(archivio);
    EXPECT_FALSE(std::filesystem::exists(archive(archivio, 1)));
    // The neighbouring set must keep its files, which shows that the deletion went by the code in
    // the box.
    EXPECT_TRUE(std::filesystem::exists(archive(archivio, 2)));
  }
  EXPECT_EQ(fake.dialogs->texts().back(), "Certificazione eliminata");
}
