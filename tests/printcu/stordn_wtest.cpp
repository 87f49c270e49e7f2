// The employee print windows: the ordinary one opened from the employee menu
// on the current set, its boxes and its print button; the keys of it and of
// the summary one.
#include "printcu/finestre/stordn.h"

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/percorsi.h"
#include "printcu/finestre/stsint.h"
#include "records/basew.h"
#include "records/text.h"
#include "shell/finestre/mendip.h"
#include "tests/support/fake_pdf_writer.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"
#include "tests/support/records_fixture.h"

using records::basew;
using testing_support::child;
using testing_support::fullRecord;

using testing_support::showActive;

namespace {

// Set 8 with one front record and two employees. The tests take their expected values from here:
// the name, the release date, the range 1 to 2 and the second employee's code.
class StordnTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    writeFile(host("c/disco.ute"), "C:        ");
    // The 8 after the marker is the digit in FCU8 and DCU8 below and in the expected
    // cuo2020-8.pdf; the three have to agree.
    writeFile(host("c/morvane/dcu.dat"), "$8      ");
    writeFile(host("c/morvane/mv770/2019/DATI/FCU8.019"),
              fullRecord(archives::frontespiziocuLayout(),
                         {{"cognomesost", " VERDI"}, {"nomesost", "ANNA"}, {"dataconsegna", "16032020"}}) +
                  records::padTo("$3 2   50  100", 1200));
    // The number of records is what box 2 shows when the window opens, so another employee here
    // changes the expected "2".
    writeFile(host("c/morvane/mv770/2019/DATI/DCU8.019"),
              fullRecord(archives::cudipLayout(), {{"cfdip", "RSSMRA80A01H501U"}}) +
                  fullRecord(archives::cudipLayout(), {{"cfdip", "VRDNNA85S42F205F"}}));
  }
};

TEST_F(StordnTest, TheEmployeeMenuOpensItOnTheCurrentSet) {
  shell::Mendip menu(nullptr);
  showActive(&menu);
  menu.Tx(1)->setText("8");  // as a pick of the set leaves it
  bool visto = false;
  // Set up before the click that opens the window: the checks run while it is open and end by
  // closing it through esci.
  testing_support::whenShown("stordn", [&](QWidget* w) {
    visto = true;
    auto* d = static_cast<printcu::Stordn*>(w);
    EXPECT_EQ(d->windowTitle(), "Stampa Certificazione Ordinaria");
    // The blank stored before VERDI is gone, while the 18 blanks between surname and first name
    // stay.
    EXPECT_EQ(d->Tx(0)->text(), QString("VERDI") + QString(18, ' ') + "ANNA");
    EXPECT_EQ(d->Tx(1)->text(), "1");
    EXPECT_EQ(d->Tx(2)->text(), "2");
    EXPECT_EQ(d->Tx(3)->text(), "16032020");
    EXPECT_EQ(d->percorso(), "cuo2020-8.pdf");
    EXPECT_EQ(d->focusWidget(), child<QPushButton>(d, "Command1"));
    EXPECT_EQ(child<QPushButton>(d, "esci")->toolTip(), "Torna al Menu' principale");
    EXPECT_NE(child<QStatusBar>(d, "StatusBar1"), nullptr);
    child<QPushButton>(d, "esci")->click();
  });
  child<QPushButton>(&menu, "Command15")->click();
  // Without this the test would pass when the window never opened, since none of the checks inside
  // would have run.
  EXPECT_TRUE(visto);
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{});
}

TEST_F(StordnTest, PrintingWritesTheRangeOpensTheViewerAndCloses) {
  testing_support::FakePdfWriters fakes;
  printcu::Stordn w(nullptr);
  showActive(&w);
  // Box 2 keeps the 2 it opened with, so the range is 2 to 2 and the first employee is left out.
  w.Tx(1)->setText("2");
  w.Tx(3)->setText("01012021");  // not read: the release date is the agent's
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_FALSE(w.isVisible());
  std::vector<std::string> modelli;
  std::string rilascio, codice;
  for (const auto& p : fakes.recording->pages()) {
    // Keeps the file name after the last backslash. Without a backslash rfind gives npos, npos + 1
    // wraps to 0 and the whole path stays.
    modelli.push_back(p.templatePath.substr(p.templatePath.rfind('\\') + 1));
    for (const auto& t : p.texts) {
      // Texts are picked by exact position, so moving either field in the page tables leaves its
      // string empty here. If several pages have text there, the last one counts.
      if (t.x == 5.1 && t.y == 15.9) rilascio = t.text;
      if (t.x == 5.1 && t.y == 7.5) codice = t.text;
    }
  }
  ASSERT_EQ(modelli.size(), 11u);  // the front page and the second employee's ten pages
  EXPECT_EQ(modelli[0], "cuo1.pdf");
  EXPECT_EQ(modelli[1], "cus1.pdf");
  // 16032020 from the front record, split into day, month and year with two blanks before the
  // year.
  EXPECT_EQ(rilascio, "16 03  2020");
  EXPECT_EQ(codice, "VRDNNA85S42F205F");
  // Opening the document has to be the last call on the writer, after the pages are done.
  EXPECT_EQ(fakes.recording->log().back(), "OpenDoc()");
}

TEST_F(StordnTest, KeysMoveBetweenTheRangeBoxesAndEscClosesWithoutPrinting) {
  testing_support::FakePdfWriters fakes;
  printcu::Stordn w(nullptr);
  showActive(&w);
  w.Tx(3)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(child<QStatusBar>(&w, "StatusBar1")->currentMessage(), " Data rilascio ggmmaaaa");
  // Box 3 is the last one here, so Enter goes round to box 1.
  QTest::keyClick(w.Tx(3), Qt::Key_Return);
  EXPECT_TRUE(w.Tx(1)->hasFocus());
  EXPECT_EQ(child<QStatusBar>(&w, "StatusBar1")->currentMessage(), " Digitare n.record del 1^ dipendente ");
  QTest::keyClick(w.Tx(1), Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(fakes.recording->calls.empty());
}

// The keys of both employee print dialogs, the ordinary (three boxes) and
// the summary one (four).
class DialoghiTest : public StordnTest {
 protected:
  // The dialog of `caselle` boxes, shown.
  static std::unique_ptr<ui::Finestra> dialogo(int caselle) {
    std::unique_ptr<ui::Finestra> d;
    if (caselle == 3)
      d = std::make_unique<printcu::Stordn>(nullptr);
    else
      d = std::make_unique<printcu::Stsint>(nullptr);
    testing_support::showActive(d.get());
    return d;
  }
  static QString stato(QWidget* w) { return child<QStatusBar>(w, "StatusBar1")->currentMessage(); }
  static int focale(ui::Finestra& d) {
    // Relies on Tx giving null past the last box, which ends the loop. The result is -1 when no
    // box has the focus, as when it is on a button.
    for (int i = 0; d.Tx(i); ++i)
      if (d.Tx(i)->hasFocus()) return i;
    return -1;
  }
  // Events are processed before the key, so that the box has really taken the focus, and after it,
  // so that a move it causes is done before the caller looks.
  static void tasto(ui::Finestra& d, int box, Qt::Key key) {
    d.Tx(box)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(d.Tx(box), key);
    QApplication::processEvents();
  }
};

// Enter goes one box on and from the last back to 1, so in box 3 it leads to 1 with three boxes
// but to 4 with four. Up stops at 1, box 0 leads to 1 with either key, and Down or a letter leaves
// the focus where it is.
TEST_F(DialoghiTest, EnterAndUpMoveWithinBoxesOneToTheCount) {
  // caselle, box, key, box reached
  const std::tuple<int, int, Qt::Key, int> casi[] = {
      {3, 1, Qt::Key_Return, 2}, {3, 2, Qt::Key_Enter, 3},  {3, 3, Qt::Key_Return, 1}, {4, 3, Qt::Key_Return, 4},
      {4, 4, Qt::Key_Return, 1}, {3, 0, Qt::Key_Return, 1}, {3, 0, Qt::Key_Up, 1},     {3, 1, Qt::Key_Up, 1},
      {3, 3, Qt::Key_Up, 2},     {3, 2, Qt::Key_Down, 2},   {3, 2, Qt::Key_A, 2},
  };
  for (const auto& [caselle, box, key, atteso] : casi) {
    SCOPED_TRACE(testing::Message() << caselle << " " << box << " " << key);
    // A new dialog for each case, so no focus or text is carried over from the one before.
    const auto d = dialogo(caselle);
    tasto(*d, box, key);
    EXPECT_EQ(focale(*d), atteso);
    EXPECT_TRUE(d->isVisible());
  }
}

TEST_F(DialoghiTest, ABoxTakingTheFocusIsTrimmedSelectedAndShowsItsHelp) {
  const char* const aiuti[] = {" Digitare n.record del 1^ dipendente ", " N.record finale dipendenti",
                               " Data rilascio ggmmaaaa", " N = No     S = Si"};
  for (int caselle : {3, 4}) {
    SCOPED_TRACE(caselle);
    const auto d = dialogo(caselle);
    EXPECT_TRUE(child<QPushButton>(d.get(), "Command1")->hasFocus());
    // The first index past the last box gives null; focale needs this to stop.
    EXPECT_EQ(d->Tx(caselle + 1), nullptr);
    for (int i = 1; i <= caselle; ++i) {
      d->Tx(i)->setFocus();
      QApplication::processEvents();
      EXPECT_EQ(stato(d.get()).toStdString(), aiuti[i - 1]) << i;
      // The help goes to the shared record as well as to the status bar; the box 0 check below
      // depends on that shared text.
      EXPECT_EQ(basew().testostato, aiuti[i - 1]) << i;
    }
    d->Tx(2)->setText("  50  ");
    // The focus passes through box 1 so that box 2 takes it anew: the trimming happens then, not
    // when the text is set.
    d->Tx(1)->setFocus();
    d->Tx(2)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(d->Tx(2)->text(), "50");
    EXPECT_EQ(d->Tx(2)->selectedText(), "50");
    // box 0: not trimmed, the current help text shown again
    basew().testostato = " from another window";
    d->Tx(0)->setText(" ROSSI  MARIO ");
    d->Tx(0)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(d->Tx(0)->text(), " ROSSI  MARIO ");
    // Box 0 has no help of its own. The planted text shows that the bar is filled from testostato
    // and does not just keep the help of box 2.
    EXPECT_EQ(stato(d.get()), " from another window");
  }
}

TEST_F(DialoghiTest, TabVisitsExitThenBoxesOneToNThenBoxZero) {
  for (int caselle : {3, 4}) {
    const auto d = dialogo(caselle);
    QWidget* w = child<QPushButton>(d.get(), "Command1");
    QStringList atteso = {"esci", "Tx(1)", "Tx(2)", "Tx(3)"};
    if (caselle == 4) atteso << "Tx(4)";
    atteso << "Tx(0)"
           << "Command1";
    for (const QString& nome : atteso) {
      // One step is always taken, then widgets that Tab does not stop at are passed over. The
      // chain is a ring, so ending on Command1 shows that there is no further stop.
      w = w->nextInFocusChain();
      while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
      EXPECT_EQ(w->objectName(), nome) << caselle;
    }
  }
}

TEST_F(DialoghiTest, EscClosesEveryFileAndTheDialog) {
  auto& bw = basew();
  for (int box : {0, 2}) {
    const auto d = dialogo(3);
    // Opens a file on channel 1 so that Esc has one to close. The name and record length are
    // stored under the channel number and must be set before apricanale, which takes no arguments.
    bw.canale = 1;
    bw.nomearc[1] = archives::percorsoArchivio("DCU");
    bw.lunrec[1] = 6000;
    ASSERT_TRUE(bw.apricanale());
    tasto(*d, box, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible()) << box;
    EXPECT_FALSE(bw.aperto(1));
  }
}

}  // namespace
