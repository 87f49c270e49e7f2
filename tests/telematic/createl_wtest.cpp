/*
 * Drives the Createl window as a user would and checks what it shows and what its build leaves
 * behind. A test usually writes a set of archives with scrivi, opens the window, works its boxes,
 * list and buttons, and then compares texts, enabled states, the status bar, the recorded message
 * boxes or the output file. The archives must be written before the window is constructed, because
 * the boxes are filled from them at that point.
 */
#include "telematic/finestre/createl.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "records/basew.h"
#include "tests/support/modal.h"
#include "tests/telematic/build_fixture.h"
#include "ui/finestre.h"

using records::basew;
using telematic::Createl;
using telematic_testing::Insieme;
using testing_support::child;

using testing_support::showActive;

namespace {

// Adds to the build fixture the two small files written in SetUp and short ways to reach the
// window's widgets by object name.
class CreatelTest : public telematic_testing::BuildTest {
 protected:
  // The base fixture goes first, and the files are in place before a test opens a window. Their
  // contents reappear in the expectations: the drive C: in the path of box 5, and the 5 in box 0,
  // TCU5, FCU5.019 and rept5.txt.
  void SetUp() override {
    BuildTest::SetUp();
    writeFile(host("c/disco.ute"), "C:        ");
    writeFile(host("c/morvane/dcu.dat"), "$5      ");
  }
  static QString status(QWidget* w) { return child<QStatusBar>(w, "StatusBar1")->currentMessage(); }
  static QComboBox* combo(QWidget* w) { return child<QComboBox>(w, "Combo1"); }
  // Sends the signal that Qt gives when a user picks an entry; setCurrentIndex would not send it.
  // The entry shown by the list is not moved by this.
  static void choose(Createl& w, int entry) { emit combo(&w)->activated(entry); }
};

TEST_F(CreatelTest, LoadStepFillsTheBoxesFromTheAgentRecord) {
  Insieme insieme;
  insieme.agente["numcertdip"] = "1234";
  scrivi(insieme);
  Createl w(nullptr);
  EXPECT_EQ(w.objectName(), "createl");
  EXPECT_EQ(w.windowTitle(), "Creazione Telematico CU");
  EXPECT_TRUE(w.isModal());
  ASSERT_NE(combo(&w), nullptr);
  QStringList entries;
  for (int i = 0; i < combo(&w)->count(); ++i) entries << combo(&w)->itemText(i);
  EXPECT_EQ(entries, QStringList({"N=Normale", "A=Annullamento", "S=Sostituzione", "T=Normale SINGOLA"}));
  EXPECT_EQ(combo(&w)->currentText(), "N=Normale");

  // A maxLength of 32767 is the default of a Qt line edit, so those boxes have no limit of their
  // own set on the widget.
  const struct {
    int box;
    QString text;
    bool enabled;
    int maxLength;
  } boxes[] = {
      {0, "5", true, 60},
      {1, "N", true, 60},
      {2, "", false, 17},
      {3, "", false, 6},
      {4, "", false, 3},
      {5, "C:\\morvane\\mv770\\2019\\dati", true, 32767},
      {6, "TCU5", true, 32767},
      {7, "BNCLRA70B41F205X", false, 32767},
      {8, "1", true, 1},
      {9, "15022020", true, 8},
      {10, "3339876543", false, 60},
      {11, "studio@bianchi.it", false, 60},
      {12, "Rossi Costruzioni srl", true, 32767},
      {13, "1234", true, 32767},  // shown whole; typing stops at 3
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.box);
    ASSERT_NE(w.Tx(b.box), nullptr);
    EXPECT_EQ(w.Tx(b.box)->text(), b.text);
    EXPECT_EQ(w.Tx(b.box)->isEnabled(), b.enabled);
    EXPECT_EQ(w.Tx(b.box)->maxLength(), b.maxLength);
  }
  // the build reads the values as stored, trailing blanks included
  EXPECT_EQ(ui::testo(w.Tx(10)), "3339876543  ");
  // text() gives what is shown, without the trailing blank, while ui::testo gives the stored value
  // with it.
  EXPECT_EQ(ui::testo(w.Tx(12)), "Rossi Costruzioni srl ");
  EXPECT_EQ(status(&w), "Selezionare la tipologia di trasmissione della CU");
  EXPECT_TRUE(child<QFrame>(&w, "Frame1")->isVisibleTo(&w));
  EXPECT_FALSE(w.singola());
  EXPECT_TRUE(w.conreport());
  EXPECT_EQ(basew().codcu, "5");
  EXPECT_EQ(ui::testo(w.Tx(5)), "C:\\morvane\\mv770\\2019\\dati");
  auto* elabora = child<QPushButton>(&w, "Command2");
  ASSERT_NE(elabora, nullptr);
  EXPECT_EQ(elabora->text(), "Elabora");
  EXPECT_EQ(elabora->toolTip(), "Crea file telematico della CU");
  ASSERT_NE(child<QPushButton>(&w, "command3"), nullptr);
  EXPECT_EQ(child<QPushButton>(&w, "command3")->toolTip(), "Torna al Menu' principale");
}

TEST_F(CreatelTest, TheKindOfCommunicationSetsTheSupplyLetter) {
  const struct {
    std::string tipocomunicazione;
    QString box1;
    bool protocols;
  } cases[] = {{"1", "A", true}, {"2", "S", true}, {"0", "N", false}, {"x", "N", false}};
  // The kind is read when the window opens, so each case writes the archives again and builds a
  // new window. "0" and the unknown "x" both fall back to N.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tipocomunicazione);
    Insieme insieme;
    insieme.agente["tipocomunicazione"] = c.tipocomunicazione;
    scrivi(insieme);
    Createl w(nullptr);
    EXPECT_EQ(w.Tx(1)->text(), c.box1);
    EXPECT_EQ(combo(&w)->currentText(), "N=Normale");  // whatever box 1 holds
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(w.Tx(i)->isEnabled(), c.protocols) << i;
  }
}

// scrivi is deliberately not called, so there is no agent archive to read; opening the window must
// not create one either.
TEST_F(CreatelTest, ASetWithoutAgentArchiveOpensEmptyAndIsNotCreated) {
  Createl w(nullptr);
  EXPECT_EQ(w.Tx(0)->text(), "5");
  EXPECT_EQ(w.Tx(1)->text(), "N");
  EXPECT_EQ(w.Tx(6)->text(), "TCU5");
  for (int i : {7, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(w.Tx(i)->text(), "") << i;
  EXPECT_FALSE(std::filesystem::exists(dati("FCU5.019")));
}

TEST_F(CreatelTest, EachSupplyChoiceSetsItsOwnState) {
  scrivi({});
  const struct {
    std::vector<int> choices;  // entries of Combo1
    QString box1;
    bool singola, protocols;
    QString typed;  // what boxes 2 to 4 still hold of the "1" they held before
  } cases[] = {
      {{0}, "N", false, false, ""},   {{1}, "A", false, true, "1"},    {{2}, "S", false, true, "1"},
      {{3}, "N", true, true, "1"},    {{3, 0}, "N", false, false, ""}, {{1, 0}, "N", false, false, ""},
      {{1, 3}, "N", true, true, "1"}, {{3, 2}, "S", false, true, "1"},
  };
  // Single choices come first, then pairs that check what an earlier choice leaves behind. After
  // {3, 2} singola must be false again, and after {1, 0} the boxes enabled by the first choice are
  // emptied and disabled. Box 1 shows N for entries 0 and 3 alike, so only singola tells them
  // apart.
  for (const auto& c : cases) {
    Createl w(nullptr);
    // Filled before any choice, while the boxes are still disabled, which setText allows. Entry 0
    // then has something to clear and the others something to keep.
    for (int b = 2; b <= 4; ++b) w.Tx(b)->setText("1");
    std::string trace;
    for (int choice : c.choices) {
      trace += std::to_string(choice) + " ";
      choose(w, choice);
    }
    SCOPED_TRACE(trace);
    EXPECT_EQ(w.Tx(1)->text(), c.box1);
    EXPECT_EQ(w.singola(), c.singola);
    for (int b = 2; b <= 4; ++b) {
      EXPECT_EQ(w.Tx(b)->isEnabled(), c.protocols) << b;
      EXPECT_EQ(w.Tx(b)->text(), c.typed) << b;
    }
    EXPECT_EQ(status(&w), "Selezionare la tipologia di trasmissione della CU");
    EXPECT_EQ(basew().testostato, "Selezionare la tipologia di trasmissione della CU");
  }
}

TEST_F(CreatelTest, EveryBoxShowsItsHelpWhenEntered) {
  Insieme insieme;
  insieme.agente["tipocomunicazione"] = "1";  // boxes 2 to 4 enabled
  scrivi(insieme);
  Createl w(nullptr);
  // Keyboard focus, and with it the help text, needs an active window.
  showActive(&w);
  // each of boxes 0 to 11 tells what it holds, in a help text of its own
  std::vector<std::string> helps;
  for (int box = 0; box <= 11; ++box) {
    SCOPED_TRACE(box);
    if (w.Tx(box)->isEnabled()) {
      const QString before = w.Tx(box)->text();
      w.Tx(box)->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      EXPECT_EQ(before, w.Tx(box)->text());  // entering a box changes nothing
    } else {
      // A disabled widget cannot take focus, so the help is requested directly.
      w.messaggi(box);  // disabled boxes are never entered
    }
    EXPECT_FALSE(status(&w).isEmpty());
    EXPECT_EQ(status(&w).toStdString(), records::basew().testostato);
    helps.push_back(status(&w).toStdString());
  }
  // A set drops duplicates, so equal sizes mean that no two of the twelve helps are the same.
  EXPECT_EQ(std::set<std::string>(helps.begin(), helps.end()).size(), helps.size());
  // boxes 12 and 13 have none: the last help stays
  for (int box : {12, 13}) {
    w.Tx(box)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(status(&w).toStdString(), helps.back()) << box;
  }
}

TEST_F(CreatelTest, BoxesThatLimitTypingStopAtTheirLength) {
  scrivi({});
  Createl w(nullptr);
  showActive(&w);
  // Enables box 4, which would otherwise ignore the typing.
  choose(w, 1);
  for (const auto& [box, typed, kept] :
       {std::tuple{13, "12345", "123"}, std::tuple{4, "12345", "123"}, std::tuple{8, "12", "1"}}) {
    w.Tx(box)->clear();
    w.Tx(box)->setFocus();
    // Real key events, because box 13 limits typing only: a text set by the program may be longer,
    // like the 1234 of the load test.
    QTest::keyClicks(w.Tx(box), typed);
    EXPECT_EQ(w.Tx(box)->text(), kept) << box;
  }
}

TEST_F(CreatelTest, TypingIntoABoxFullOfStoredBlanksReplacesThem) {
  Insieme insieme;
  insieme.agente["tipoimpegno"] = " ";
  insieme.agente["dataimpegno"] = "        ";
  scrivi(insieme);
  Createl w(nullptr);
  showActive(&w);
  for (const auto& [box, typed] : {std::pair{8, "1"}, std::pair{9, "16032020"}}) {
    // the stored blanks up to the limit are held, not shown
    ASSERT_TRUE(w.Tx(box)->text().isEmpty()) << box;
    // The held blanks fill the box to its limit, 1 character for box 8 and 8 for box 9. A full
    // line edit takes no more keys, so typing works only if the blanks give way.
    ASSERT_EQ(ui::testo(w.Tx(box)).size(), static_cast<std::size_t>(w.Tx(box)->maxLength())) << box;
    QTest::mouseClick(w.Tx(box), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClicks(w.Tx(box), typed);
    EXPECT_EQ(w.Tx(box)->text(), typed) << box;
  }
  // Box 9 is full again, now with a real date. Entering it with Tab must let the new date replace
  // the old one.
  w.Tx(9)->clearFocus();
  w.Tx(9)->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(w.Tx(9), "17032020");
  EXPECT_EQ(w.Tx(9)->text(), "17032020");
}

TEST_F(CreatelTest, ACompletedBuildOpensTheWindowAfresh) {
  scrivi({});
  Createl w(nullptr);
  choose(w, 1);
  w.Tx(2)->setText("12345678901234567");
  w.Tx(3)->setText("123456");
  w.Tx(4)->setText("1");
  child<QPushButton>(&w, "Command2")->click();
  // The question shows the names at their stored width of 24: BIANCHI with 17 blanks and LUCA with
  // 20.
  EXPECT_EQ(fake.dialogs->texts(),
            (std::vector<std::string>{"Confermi la funzione di Annul/Sostit. del dipendente BIANCHI" +
                                          std::string(17, ' ') + "LUCA" + std::string(20, ' ') + " ?",
                                      "Memorizazione regolarmente effettuata...",
                                      "E'stato creato un report di questa comunicazione all'indirizzo "
                                      "morvane\\MV770\\2019\\dati col nome rept5.txt"}));
  const std::string bytes = readFile(output());
  // Must stop the test when it fails, since the lines below index into the records. Record n,
  // counted from 0, starts at n * 1900, so 3 * 1900 is the employee's.
  ASSERT_EQ(bytes.size(), 5u * 1900);  // A, B, C, the employee's D record and Z
  EXPECT_EQ(bytes[1900 + 90], '1');    // a cancellation
  EXPECT_EQ(bytes.substr(3 * 1900, 1), "D");
  EXPECT_EQ(bytes[3 * 1900 + 83], 'A');
  EXPECT_EQ(w.Tx(1)->text(), "N");
  EXPECT_EQ(combo(&w)->currentText(), "N=Normale");
  for (int b = 2; b <= 4; ++b) {
    EXPECT_EQ(w.Tx(b)->text(), "") << b;
    EXPECT_FALSE(w.Tx(b)->isEnabled()) << b;
  }
  EXPECT_FALSE(w.singola());
}

TEST_F(CreatelTest, AStoppedBuildLeavesTheWindowAsItWas) {
  scrivi({});
  Createl w(nullptr);
  choose(w, 3);
  // Together with the text in box 9, this shows that a stopped build keeps what was typed, whereas
  // a completed one resets the window.
  w.Tx(4)->setText("2");  // not in use
  w.Tx(9)->setText("typed");
  child<QPushButton>(&w, "Command2")->click();
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Nessun dipendente da trasmettere al record indicato "});
  EXPECT_TRUE(w.singola());
  EXPECT_EQ(w.Tx(4)->text(), "2");
  EXPECT_EQ(w.Tx(9)->text(), "typed");
  EXPECT_FALSE(std::filesystem::exists(output()));
}

TEST_F(CreatelTest, TheBuildRunsUnderTheWaitCursorAndEndsWithTheNormalPointer) {
  // a build that stops at its checks, and one that completes
  Insieme fermo;
  // An empty date makes the build stop at its checks, still with a message box in which the
  // pointer can be observed.
  fermo.agente["dataimpegno"] = "";
  for (const Insieme& insieme : {fermo, Insieme{}}) {
    scrivi(insieme);
    Createl w(nullptr);
    std::vector<Qt::CursorShape> forme;
    // Records the pointer at the moment each message is shown; with no override cursor set, the
    // arrow is recorded.
    fake.dialogs->alMostrare = [&forme](const platform::MessageBox&) {
      forme.push_back(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor);
    };
    child<QPushButton>(&w, "Command2")->click();
    // The callback refers to forme, which ends with this turn of the loop, so it must not stay
    // registered.
    fake.dialogs->alMostrare = nullptr;
    ASSERT_FALSE(forme.empty());
    EXPECT_EQ(forme.front(), Qt::WaitCursor);  // the platform's own boxes show the arrow (ui tests)
    // No override may remain, on either path: each wait cursor set has to be restored.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

TEST_F(CreatelTest, TheShellOpensItByName) {
  scrivi({});
  bool seen = false;
  // Registered before the window is opened, because the window is modal and is closed from inside
  // this callback.
  testing_support::whenShown("createl", [&](QWidget* w) {
    seen = w->isModal() && QApplication::activeModalWidget() == w;
    child<QPushButton>(w, "command3")->click();
  });
  ui::apriFinestra(ui::NomeFinestra::createl, nullptr);
  // Stays false if no window named createl was shown, so it also proves that the callback ran.
  EXPECT_TRUE(seen);
}

}  // namespace
