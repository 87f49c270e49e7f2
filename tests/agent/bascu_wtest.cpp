/*
 * Drives the agent::Bascu page through its own widgets and checks both what the boxes show and the
 * bytes left in the archives. The fixture makes set 3 current in dcu.dat; a test that needs the
 * set writes its FCU archive, a 1200-byte record followed by the parameters, before it opens the
 * page. Page and tests share the state behind basew(), such as the current code and the file
 * slots, and message boxes collect in fake.dialogs. A modal list or window is answered by a
 * callback that must be registered before the click that opens it.
 */
#include "agent/finestre/bascu.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "agent/elenchi.h"
#include "archives/attivita.h"
#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "archives/percorsi.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/text.h"
#include "shell/finestre/frmmain.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"
#include "tests/support/records_fixture.h"
#include "ui/finestre.h"

using records::basew;
using testing_support::child;
using testing_support::fullRecord;
using testing_support::whenShown;
using ui::imposta;

using testing_support::showActive;

namespace {

const records::Layout& layout() { return archives::frontespiziocuLayout(); }

// Gives the contents with their trailing blanks, which the box's own text() leaves out: after
// typing "  ROSSI " the one returns "  ROSSI " and the other "  ROSSI". Checks on field widths
// therefore go through here.
std::string text(const QLineEdit* box) { return ui::testo(box); }

class BascuTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    writeFile(host("c/disco.ute"), "C:        ");
    // The current set is stored as "$" and its code. Tests that need another state overwrite this
    // file before they open the page.
    writeFile(host("c/morvane/dcu.dat"), "$3");
    // basew() outlives a single test, so the code left by the previous one is cleared; otherwise a
    // page that failed to read dcu.dat could still appear to have found its set.
    basew().codcu.clear();
  }
  // The code goes into the name without padding: set 3 is FCU3.019 and set 12 is FCU12.019.
  std::filesystem::path archive(const std::string& prefix, int code = 3) const {
    return host("c/morvane/mv770/2019/DATI/" + prefix + std::to_string(code) + ".019");
  }
  // The first parameter is the type that tipologiacu() returns as a number. It also decides what
  // the recount covers: with "1" the self-employed count is 0 even if the ACU archive has records.
  static std::string parameters(const std::string& tipo = "3") {
    return archives::immagineParamarchivi({tipo, "50", "50", "100"});
  }
  // An agent record of a set in use: the hidden fields and 46 filled, 17 unsigned.
  static std::string storedRecord() {
    return fullRecord(layout(), {{"1", "0"},
                                 {"2", "S"},
                                 {"3", "02847160161"},
                                 {"5", "LEGNOARTE ESEMPIO"},
                                 {"6", "S.R.L."},
                                 {"14", "9"},
                                 {"17", " "},
                                 {"18", "4"},
                                 {"21", "1"},
                                 {"24", "3"},
                                 {"33", "B"},
                                 {"41", "inter@example.it"},
                                 {"42", "PROT"},
                                 {"44", "77"},
                                 {"46", "X"}});
  }
  void writeSet(const std::string& record, int code = 3, const std::string& tipo = "3") {
    // The parameters follow the record directly, so the record has to be exactly 1200 bytes long
    // for both to be found again.
    writeFile(archive("FCU", code), record + parameters(tipo));
  }
  std::string recordOne(int code = 3) const { return readFile(archive("FCU", code)).substr(0, 1200); }
  // ASSERT_NE in a helper leaves only the helper: with a missing button the test is marked failed
  // but runs on after the call.
  static void click(QWidget* w, const char* name) {
    auto* b = child<QPushButton>(w, name);
    ASSERT_NE(b, nullptr) << name;
    b->click();
  }
  static QString statusText(QWidget* w) { return child<QStatusBar>(w, "StatusBar1")->currentMessage(); }
  // Types into box i as a user does: the box takes the focus, then the keys.
  static void type(agent::Bascu& page, int i, const char* keys) {
    // Focus and keys reach the box only in an active window, so tests call showActive before this.
    // Selecting everything makes the keys replace the old contents instead of adding to them.
    page.Tx(i)->setFocus();
    page.Tx(i)->selectAll();
    QTest::keyClicks(page.Tx(i), keys);
  }
  // Answers the next pick list: line `row` (from 0) confirmed, or -1 cancelled.
  static void answerPick(int row) {
    // Call this before the click that opens the list, because that click returns only once the
    // list is closed. The row is captured by value since the callback runs after this function has
    // returned. Command1 of the list cancels and Command3 confirms.
    whenShown("scrol", [row](QWidget* s) {
      if (row < 0) {
        click(s, "Command1");
        return;
      }
      child<QListWidget>(s, "List1")->setCurrentRow(row);
      click(s, "Command3");
    });
  }
  static void choose(QComboBox* list, int row) {
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is emitted by hand to run the page's handler.
    list->setCurrentIndex(row);
    emit list->activated(row);
  }
  // The slots belong to the shared state, not to the page, so one left open would carry over into
  // whatever runs next.
  static void expectAllSlotsClosed() {
    for (int slot = 0; slot < records::kSlots; ++slot) EXPECT_FALSE(basew().aperto(slot)) << slot;
  }
};

TEST_F(BascuTest, OpensOnTheCurrentSetWithEveryFieldInItsBox) {
  // every field different, hidden ones included
  records::Fields campicu;
  // Each value is a letter and the field's index padded to its width, so field 5 holds "F5" and
  // blanks. A box filled from the wrong field then shows up as a mismatch.
  for (const records::Field& f : layout().fields())
    campicu[f.index] =
        records::padTo(std::string(1, static_cast<char>('A' + f.index % 26)) + std::to_string(f.index), f.width);
  campicu[17] = " ";
  campicu[24] = "2";  // a payroll source
  campicu[25] = "123";
  const std::string record = archives::immagineFrontespizio(campicu);
  writeSet(record);

  agent::Bascu page(nullptr);
  EXPECT_EQ(page.objectName(), "bascu");
  EXPECT_EQ(page.windowTitle(), "Frontespizio - Dati sostituto");
  EXPECT_TRUE(page.isModal());
  EXPECT_EQ(basew().codcu, "3");
  EXPECT_EQ(page.tipologiacu(), 3);
  for (const records::Field& f : layout().fields()) {
    // Two boxes differ from the record on purpose: 17 shows "X" where the record has a blank, and
    // 44 shows blanks here, where field 24 names a payroll source.
    const std::string expected = f.index == 17 ? "X" : f.index == 44 ? "   " : campicu[f.index];
    EXPECT_EQ(text(page.Tx(f.index)), expected) << f.label;
    EXPECT_EQ(page.Tx(f.index)->maxLength(), f.width) << f.label;
    EXPECT_EQ(page.Tx(f.index)->isHidden(), !agent::campoPagina(f.index)) << f.label;
  }
  // With that source, box 0 shows field 25.
  EXPECT_EQ(text(page.Tx(0)), "123");
  EXPECT_EQ(text(page.Tx(47)), "3");
  // 32767 is the length a QLineEdit allows by default: these two boxes are not fields of the
  // record and get no width.
  EXPECT_EQ(page.Tx(0)->maxLength(), 32767);  // no limit
  EXPECT_EQ(page.Tx(47)->maxLength(), 32767);
  // Both parts keep the padding of their fields, with one more blank between them.
  EXPECT_EQ(text(child<QLineEdit>(&page, "Text1")), campicu[5] + " " + campicu[6]);
  EXPECT_EQ(child<QLineEdit>(&page, "ateco")->text(), "");
  EXPECT_EQ(child<QLineEdit>(&page, "carica")->text(), "");
  for (const char* name : {"tipocom", "tipodit", "tipocert", "Combo1"}) {
    EXPECT_EQ(child<QComboBox>(&page, name)->currentIndex(), -1) << name;
    EXPECT_EQ(child<QComboBox>(&page, name)->currentText(), "") << name;
  }
  // The "X" of box 17 and the blanked box 44 exist on the page only until conferma writes them.
  EXPECT_EQ(recordOne(), record);  // opening writes nothing
  expectAllSlotsClosed();
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(BascuTest, WithoutASetThePageOpensBlank) {
  struct Case {
    const char* name;
    std::string dcu;
    bool setExists;
  } cases[] = {
      {"no current set", "", false},
      {"set 0", "$0", false},
      {"a deleted set", "$3", false},
  };
  for (const Case& c : cases) {
    // The cases differ in where the lookup ends: an empty dcu.dat, a code of 0, and a valid code
    // whose FCU archive does not exist.
    writeFile(host("c/morvane/dcu.dat"), c.dcu);
    agent::Bascu page(nullptr);
    // The boxes of the record are filled with blanks to their field widths, while boxes 0 and 47
    // and the name line are really empty.
    for (const records::Field& f : layout().fields())
      EXPECT_EQ(text(page.Tx(f.index)), std::string(f.width, ' ')) << c.name << " " << f.label;
    EXPECT_EQ(page.Tx(0)->text(), "") << c.name;
    EXPECT_EQ(page.Tx(47)->text(), "") << c.name;
    EXPECT_EQ(child<QLineEdit>(&page, "Text1")->text(), "") << c.name;
    // nothing is stored or recounted, and no archive appears
    click(&page, "conferma");
    click(&page, "indietro");
    EXPECT_TRUE(std::filesystem::is_empty(host("c/morvane/mv770/2019/DATI"))) << c.name;
    EXPECT_TRUE(fake.dialogs->shown.empty()) << c.name;
  }
}

TEST_F(BascuTest, ANewSetIsShownAsSuch) {
  // A new set is a "$" and 1199 blanks, again 1200 bytes. The "$" must not turn up in a box.
  writeSet("$" + std::string(1199, ' '));
  agent::Bascu page(nullptr);
  EXPECT_EQ(child<QLineEdit>(&page, "Text1")->text(), "Nuova Certificazione");
  for (const records::Field& f : layout().fields())
    EXPECT_EQ(text(page.Tx(f.index)), f.index == 17 ? "X" : std::string(f.width, ' ')) << f.label;
  EXPECT_EQ(page.Tx(47)->text(), "3");
}

TEST_F(BascuTest, StoreWritesRecordOneFromTheBoxesByteForByte) {
  writeSet(storedRecord());
  agent::Bascu page(nullptr);
  showActive(&page);
  type(page, 3, "RSSMRA80A01H501U");
  // The blanks around the name test the trimming: the box keeps "  ROSSI ", the record gets
  // "ROSSI".
  type(page, 5, "  ROSSI ");
  type(page, 6, "MARIO");
  type(page, 14, "7");
  type(page, 26, "16032020");
  click(&page, "conferma");
  // Besides the typed boxes, field 17 changes from blank to "X", as its box showed. Field 44 keeps
  // its 77 here, where field 24 is 3.
  EXPECT_EQ(recordOne(), fullRecord(layout(), {{"1", "0"},
                                               {"2", "S"},
                                               {"3", "RSSMRA80A01H501U"},
                                               {"5", "ROSSI"},
                                               {"6", "MARIO"},
                                               {"14", "7"},
                                               {"17", "X"},
                                               {"18", "4"},
                                               {"21", "1"},
                                               {"24", "3"},
                                               {"26", "16032020"},
                                               {"33", "B"},
                                               {"41", "inter@example.it"},
                                               {"42", "PROT"},
                                               {"44", "77"},
                                               {"46", "X"}}));
  // The store replaces only the first 1200 bytes; the parameters behind them stay as they were.
  EXPECT_EQ(readFile(archive("FCU")).substr(1200), parameters());
  ASSERT_EQ(fake.dialogs->shown.size(), 1u);
  EXPECT_EQ(fake.dialogs->shown[0].text, "Memorizzazione effettuata");
  EXPECT_EQ(fake.dialogs->shown[0].title, platform::kProgramTitle);
  EXPECT_EQ(fake.dialogs->shown[0].icon, platform::Icon::None);
  EXPECT_TRUE(page.isVisible());             // the page stays open with its boxes
  EXPECT_EQ(page.Tx(5)->text(), "  ROSSI");  // shown without its trailing blank
  EXPECT_EQ(ui::testo(page.Tx(5)), "  ROSSI ");
  expectAllSlotsClosed();

  // leaving recounts: the count typed and stored gives way to the archives'
  writeFile(archive("DCU"), fullRecord(archives::cudipLayout(), {{"reddind", "100"}}) +
                                fullRecord(archives::cudipLayout(), {{"reddind", "100"}, {"imponprev", "-100"}}) +
                                fullRecord(archives::cudipLayout(), {{"impostalorda", "20"}}));
  writeFile(archive("ACU"), fullRecord(archives::cuautLayout(), {{"aut22", "5"}}));
  // Taken after conferma and before indietro, so that the comparison below shows what the recount
  // alone changes.
  const std::string stored = recordOne();
  click(&page, "indietro");
  EXPECT_FALSE(page.isVisible());
  std::string expected = stored;
  // pos counts from 1, hence the - 1. The eight bytes are two counts of four characters each,
  // employees and then self-employed. Three employee records are written but 2 are counted, so the
  // count is not simply the number of records.
  expected.replace(layout().at("numcertdip").pos - 1, 8, "2   1   ");
  EXPECT_EQ(recordOne(), expected);
  EXPECT_EQ(fake.dialogs->shown.size(), 1u);  // the recount says nothing
  expectAllSlotsClosed();
}

TEST_F(BascuTest, BackRecountsIntoTheRecordAsStoredAndBringsTheMainWindowForward) {
  writeSet(storedRecord(), 3, "1");
  writeFile(archive("DCU"), fullRecord(archives::cudipLayout(), {{"reddind", "100"}}) +
                                fullRecord(archives::cudipLayout(), {{"A1", "RSSMRA80A01H501U"}}) +
                                fullRecord(archives::cudipLayout(), {{"arrdet", "1"}}));
  writeFile(archive("ACU"), fullRecord(archives::cuautLayout(), {{"aut22", "5"}}));
  shell::FrmMain main;
  showActive(&main);
  agent::Bascu page(&main);
  showActive(&page);
  type(page, 3, "RSSMRA80A01H501U");  // not stored
  type(page, 15, "5");
  click(&page, "indietro");
  // The expected record starts from the one on file, not from the boxes: the tax code and the 5
  // typed above are lost, and field 17 stays blank because only conferma writes its "X".
  std::string expected = storedRecord();
  expected.replace(layout().at("numcertdip").pos - 1, 8, "2   0   ");  // type 1: employees only
  EXPECT_EQ(recordOne(), expected);
  EXPECT_FALSE(page.isVisible());
  // The window system activates windows asynchronously, so the test waits for it instead of
  // checking at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }));
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(BascuTest, EscAndTheCloseBoxLeaveTheFileAsItWas) {
  writeSet(storedRecord());
  // One employee with income, while the stored record says 9: if leaving this way ran the recount,
  // the record would change and the comparison with before would fail.
  writeFile(archive("DCU"), fullRecord(archives::cudipLayout(), {{"reddind", "100"}}));
  const std::string before = readFile(archive("FCU"));
  for (bool esc : {true, false}) {
    agent::Bascu page(nullptr);
    showActive(&page);
    type(page, 5, "CHANGED");
    // canale selects the slot that apricanale opens, and name and record length must be in that
    // slot's entries before the call.
    basew().canale = 2;  // a file some step left open
    basew().nomearc[2] = archives::percorsoArchivio("DCU");
    basew().lunrec[2] = 6000;
    basew().apricanale();
    if (esc) {
      QTest::keyClick(page.Tx(5), Qt::Key_Escape);
      // Esc is expected to close every slot. After the close box nothing is asserted about them,
      // and the test closes them itself so that none stays open for what follows.
      expectAllSlotsClosed();
    } else {
      page.close();
      basew().chiuditutti();
    }
    EXPECT_FALSE(page.isVisible()) << esc;
    EXPECT_EQ(readFile(archive("FCU")), before) << esc;
  }
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(BascuTest, EnterDoesNothingAndEnteringABoxTrimsItAndShowsItsHelp) {
  writeSet(storedRecord());
  agent::Bascu page(nullptr);
  showActive(&page);
  page.Tx(5)->setFocus();
  EXPECT_EQ(page.Tx(5)->text(), "LEGNOARTE ESEMPIO");
  // Entering the box drops the padding first and then selects what is left, so typing replaces the
  // whole name.
  EXPECT_EQ(page.Tx(5)->selectedText(), "LEGNOARTE ESEMPIO");
  EXPECT_EQ(statusText(&page), " Cognome/Nome o Denominazione");
  QTest::keyClick(page.Tx(5), Qt::Key_Return);
  EXPECT_TRUE(page.Tx(5)->hasFocus());
  EXPECT_TRUE(page.isVisible());
  page.Tx(32)->setFocus();  // no help of its own
  // A box without a help text leaves the previous one in the status bar instead of clearing it.
  EXPECT_EQ(statusText(&page), " Cognome/Nome o Denominazione");
  // The blanks on both sides would disappear if entering box 47 trimmed it like box 5.
  imposta(page.Tx(47), " 3 ");
  page.Tx(47)->setFocus();  // boxes 0 and 47 are left as they are
  EXPECT_EQ(page.Tx(47)->text(), " 3");
  EXPECT_EQ(ui::testo(page.Tx(47)), " 3 ");
  EXPECT_EQ(statusText(&page), " Selezionare la CU");
  const std::pair<int, const char*> helps[] = {
      {0, " Codice ditta prelievo dati"},
      {2, " Tipo ditta D = individuale S = societa'"},
      {4, " Tipo certificazione  1=Lavoro Dipendente 2=Lavoro Autonomo 3=Lavoro Dipendente + Autonomo"},
      {11, " Rappresentante : Codice fiscale Societa'/Ente"},
      {26, " Data consegna CU gg+mm+aaaa - Premi il pulsante per inserire la data odierna"},
      {46, " Presenza di Eventi Eccezionali"},
  };
  for (const auto& [i, help] : helps) {
    page.Tx(i)->setFocus();
    EXPECT_EQ(statusText(&page), help) << i;
  }
}

TEST_F(BascuTest, TheSetCodeBoxTakesOnlyACodeFromOneTo499) {
  writeSet(storedRecord());
  agent::Bascu page(nullptr);
  // The code becomes part of a file name, so the list has the values just outside the range at
  // both ends, and also empty, negative and non-numeric texts, one of them a path.
  for (const char* code : {"", "0", "500", "abc", "..\\..\\x", "-3"}) {
    // Cleared on each round so that the check below sees exactly the one box this code causes.
    fake.dialogs->clear();
    imposta(page.Tx(47), code);
    // A changed name makes a store visible: had any round written the record, the comparison after
    // the loop would fail.
    imposta(page.Tx(5), "CHANGED");
    click(&page, "conferma");
    EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Codice CU non valido: indicare un numero da 1 a 499"})
        << code;
    EXPECT_EQ(basew().codcu, "3");
  }
  EXPECT_EQ(readFile(archive("FCU")), storedRecord() + parameters());
  // The default iterator marks the end of the directory, so this counts its entries: FCU3.019 is
  // the only one, and no refused code produced a file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(archive("FCU").parent_path()), {}), 1);
}

TEST_F(BascuTest, ACodeTypedIntoTheSetBoxIsStoredIntoOnlyAfterAPick) {
  writeSet(storedRecord());
  agent::Bascu page(nullptr);
  imposta(page.Tx(47), "8");
  click(&page, "conferma");  // stores into set 3, then set 8 is current
  EXPECT_EQ(basew().codcu, "8");
  fake.dialogs->clear();
  click(&page, "conferma");  // the page still holds set 3's record
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Selezionare la CU con Seleziona CU prima di memorizzare"});
  // Without the refusal, set 8 would have been created with the data of set 3.
  EXPECT_FALSE(std::filesystem::exists(archive("FCU").parent_path() / "FCU8.019"));
}

TEST_F(BascuTest, AFailedReadOfTheRecordStopsTheStore) {
  // the running test program cannot be opened for writing
  const int probe = ::open("/proc/self/exe", O_RDWR | O_CLOEXEC);
  if (probe >= 0) {
    ::close(probe);
    GTEST_SKIP() << "this system lets a running program be opened for writing";
  }
  // The archive now exists by name but fails when it is opened for reading and writing, which is a
  // different case from a missing set.
  std::filesystem::create_symlink("/proc/self/exe", archive("FCU"));
  agent::Bascu page(nullptr);
  EXPECT_FALSE(fake.dialogs->shown.empty());  // the slot routines said so
  EXPECT_EQ(page.Tx(47)->text(), "");
  EXPECT_EQ(text(page.Tx(18)), "  ");

  // the archive can be read again, but the page holds no record of it
  std::filesystem::remove(archive("FCU"));
  writeSet(storedRecord());
  fake.dialogs->clear();
  imposta(page.Tx(47), "3");
  imposta(page.Tx(5), "ROSSI");
  click(&page, "conferma");
  // A valid code in box 47 is not enough to store: the page must have read a record for it. This
  // time nothing is written and no box appears.
  EXPECT_EQ(readFile(archive("FCU")), storedRecord() + parameters());
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(BascuTest, PickersFillTheirBoxesOnlyOnAConfirmedPick) {
  writeSet(storedRecord());
  const auto attivita = [](const char* code, const char* description) {
    return fullRecord(archives::attivitaLayout(), {{"codateco", code}, {"descateco", description}});
  };
  writeFile(host("c/morvane/mv770/2019/ateco.dat"), attivita("011110", "Coltivazione di cereali (escluso il riso)") +
                                                        attivita("162320", "Fabbricazione di altri elementi in legno") +
                                                        attivita("477310", "Farmacie"));
  agent::Bascu page(nullptr);
  auto* ateco = child<QLineEdit>(&page, "ateco");
  auto* carica = child<QLineEdit>(&page, "carica");
  // Values no pick in this test returns, so that a cancelled list can be seen to have left both
  // boxes alone.
  imposta(page.Tx(27), "999999");
  imposta(page.Tx(10), "99");

  int lines = 0;
  // Capturing by reference works because the click below returns only after the list has closed,
  // while lines is still in scope.
  whenShown("scrol", [&](QWidget* s) {
    lines = child<QListWidget>(s, "List1")->count();
    click(s, "Command1");
  });
  click(&page, "Command1");
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(page.Tx(27)->text(), "999999");
  EXPECT_EQ(ateco->text(), "");
  whenShown("scrol", [](QWidget* s) { s->close(); });  // the close box cancels too
  click(&page, "Command1");
  EXPECT_EQ(page.Tx(27)->text(), "999999");
  answerPick(1);
  click(&page, "Command1");
  EXPECT_EQ(page.Tx(27)->text(), "162320");
  EXPECT_EQ(ateco->text(), "Fabbricazione di altri elementi in legno");
  // The activity archive is opened for the pick, and its slot must be free again afterwards.
  EXPECT_FALSE(basew().aperto(records::canali::kSostituto.ateco));

  answerPick(-1);
  click(&page, "Command2");
  EXPECT_EQ(page.Tx(10)->text(), "99");
  EXPECT_EQ(carica->text(), "");
  // Rows count from 0, so this is the third line, whose code is "03".
  answerPick(2);
  click(&page, "Command2");
  EXPECT_EQ(page.Tx(10)->text(), "03");
  EXPECT_EQ(carica->text(), "Curatore fallimentare");
  EXPECT_EQ(basew().nelenco, 0);
  answerPick(1);
  click(&page, "Command2");
  EXPECT_EQ(carica->text(), QString::fromUtf8("Curatore di eredit\u00E0 giacente"));

  // picks fill boxes only: the record is written by conferma alone
  EXPECT_EQ(readFile(archive("FCU")), storedRecord() + parameters());
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(BascuTest, SelezionaCuMakesThePickedSetCurrentAndShowsIt) {
  writeSet(storedRecord());
  // Set 12 differs from set 3 in its type, its name and its source code 1, so each value shown
  // after the pick tells which set it came from.
  writeSet(fullRecord(layout(), {{"5", "ROSSI"}, {"6", "MARIO"}, {"24", "1"}, {"25", "5"}, {"44", "8"}}), 12, "2");
  agent::Bascu page(nullptr);
  // The activity description is not part of the record. It is expected to survive the change of
  // set, unlike the unsaved tax code in box 3.
  imposta(child<QLineEdit>(&page, "ateco"), "Farmacie");
  imposta(page.Tx(3), "UNSAVED");

  answerPick(-1);
  click(&page, "Command3");
  // A cancelled pick changes neither the current set on disk nor the boxes.
  EXPECT_EQ(readFile(host("c/morvane/dcu.dat")), "$3");
  EXPECT_EQ(page.Tx(3)->text(), "UNSAVED");

  answerPick(1);
  click(&page, "Command3");
  EXPECT_EQ(basew().codcu, "12");
  EXPECT_EQ(readFile(host("c/morvane/dcu.dat")), "$12");
  EXPECT_EQ(page.Tx(47)->text(), "12");
  EXPECT_EQ(text(page.Tx(5)), records::padTo("ROSSI", 24));
  EXPECT_EQ(text(page.Tx(3)), std::string(16, ' '));
  EXPECT_EQ(text(page.Tx(18)), "  ");
  EXPECT_EQ(page.Tx(17)->text(), "X");
  // Field 24 is 1 here, so box 0 shows field 25 and box 44 is blanked although the record holds
  // "8".
  EXPECT_EQ(text(page.Tx(0)), "5  ");
  EXPECT_EQ(text(page.Tx(44)), "   ");
  EXPECT_EQ(text(child<QLineEdit>(&page, "Text1")), records::padTo("ROSSI", 24) + " " + records::padTo("MARIO", 24));
  EXPECT_EQ(page.tipologiacu(), 2);
  EXPECT_EQ(child<QLineEdit>(&page, "ateco")->text(), "Farmacie");
  EXPECT_EQ(readFile(archive("FCU")), storedRecord() + parameters());  // nothing stored
  expectAllSlotsClosed();

  // the store now goes into the picked set
  click(&page, "conferma");
  // Field 44 is blank in the stored record because its box was, and field 17 has gained the "X".
  // Compare set 3, whose 44 survives a store with source 3.
  EXPECT_EQ(recordOne(12),
            fullRecord(layout(), {{"5", "ROSSI"}, {"6", "MARIO"}, {"17", "X"}, {"24", "1"}, {"25", "5"}}));
}

TEST_F(BascuTest, ListsPutTheCodeOfTheChosenLineIntoTheirBox) {
  writeSet(storedRecord());
  agent::Bascu page(nullptr);
  // Each case gives a list, the row chosen, the box that takes the code and the text left showing.
  // Codes do not follow rows uniformly: row 0 of tipocom is "0", row 0 of Combo1 is "1", and
  // tipodit uses letters.
  struct Case {
    const char* list;
    int row, box;
    const char* code;
    QString shown;
  } cases[] = {
      {"tipocom", 2, 1, "2", "Sostituzione"},
      {"tipocom", 0, 1, "0", "Normale"},
      {"tipodit", 1, 2, "S", QString::fromUtf8("Societ\u00E0")},
      {"tipocert", 2, 4, "3", "LD + LA"},
      {"Combo1", 0, 24, "1", "Vrendo Paghe"},
      {"Combo1", 2, 24, "3", "Zanfir Contabilita'"},
  };
  for (const Case& c : cases) {
    auto* list = child<QComboBox>(&page, c.list);
    choose(list, c.row);
    EXPECT_EQ(page.Tx(c.box)->text(), c.code) << c.list << c.row;
    EXPECT_EQ(list->currentText(), c.shown) << c.list << c.row;
  }
  EXPECT_EQ(child<QComboBox>(&page, "tipocert")->count(), 3);
  // a code typed into a box does not move its list
  imposta(page.Tx(1), "1");
  EXPECT_EQ(child<QComboBox>(&page, "tipocom")->currentText(), "Normale");
}

TEST_F(BascuTest, TodaysDateGoesIntoTheHandoverDate) {
  writeSet(storedRecord());
  agent::Bascu page(nullptr);
  // The date is read before and after the click, so the test also passes when midnight falls
  // between the two.
  const QString before = QDate::currentDate().toString("ddMMyyyy");
  click(&page, "Command5");
  const QString after = QDate::currentDate().toString("ddMMyyyy");
  EXPECT_TRUE(page.Tx(26)->text() == before || page.Tx(26)->text() == after) << page.Tx(26)->text().toStdString();
  // The button updates the shared record as well as the box.
  EXPECT_EQ(basew().campicu[26], text(page.Tx(26)));
}

TEST_F(BascuTest, ButtonsCarryTheirTooltips) {
  agent::Bascu page(nullptr);
  const std::pair<const char*, const char*> buttons[] = {
      {"Command1", "Pagina avanti"},
      {"Command2", "Pagina avanti"},
      {"Command3", "Pagina avanti"},
      {"Command4", "Pagina avanti"},
      {"Command5", "Inserisce data odierna"},
      {"conferma", "Memorizza il record modificato"},
      {"avanti", "Pagina avanti"},
      {"indietro", "Indietro"},
  };
  for (const auto& [name, tooltip] : buttons) {
    auto* b = child<QPushButton>(&page, name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->toolTip(), tooltip) << name;
    // A default button would be pressed by Enter, which must do nothing on this page.
    EXPECT_FALSE(b->isDefault()) << name;
  }
  EXPECT_FALSE(page.windowFlags() & Qt::WindowMaximizeButtonHint);
  // Equal minimum and maximum sizes mean the page cannot be resized.
  EXPECT_EQ(page.minimumSize(), page.maximumSize());
  ASSERT_NE(child<QStatusBar>(&page, "StatusBar1"), nullptr);
}

TEST_F(BascuTest, AvantiClosesThePageWithoutStoring) {
  writeSet(storedRecord());
  agent::Bascu page(nullptr);
  showActive(&page);
  type(page, 5, "CHANGED");
  click(&page, "avanti");
  EXPECT_FALSE(page.isVisible());
  // Lets the events queued by the closing run, so that a late write would still be caught by the
  // file check.
  QTest::qWait(20);
  EXPECT_EQ(readFile(archive("FCU")), storedRecord() + parameters());
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(BascuTest, AWindowOpenedWithoutBlockingComesAfterTheCallerAndDeletesItself) {
  shell::FrmMain main;
  showActive(&main);
  ui::mostraFinestra(ui::NomeFinestra::tabella, &main);
  // mostraFinestra only schedules the window; it appears once the event loop runs again.
  EXPECT_EQ(testing_support::visibleWindow("tabella"), nullptr);  // not yet: the caller closes first
  // A QPointer becomes null when its object is deleted, which is how the last check tells that
  // closing destroys the window and does not just hide it.
  QPointer<QWidget> window;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (window = testing_support::visibleWindow("tabella")) != nullptr; }));
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->parentWidget(), &main);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  window->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
}

TEST_F(BascuTest, TheMainMenuOpensThePageModallyOnTheCurrentSet) {
  writeSet(storedRecord());
  shell::FrmMain main;
  showActive(&main);
  bool modal = false;
  std::string code;
  // Registered before the trigger, which does not return until the modal page closes. The callback
  // therefore has to collect its findings and close the page itself, or the test would hang.
  whenShown("bascu", [&](QWidget* w) {
    modal = QApplication::activeModalWidget() == w;
    code = text(child<QLineEdit>(w, "Tx(47)"));
    w->close();
  });
  main.findChild<QAction*>("frontespizio")->trigger();
  EXPECT_TRUE(modal);
  EXPECT_EQ(code, "3");
}

}  // namespace
