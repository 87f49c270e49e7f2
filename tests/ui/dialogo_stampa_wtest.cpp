/*
 * Drives a print dialog through key and focus events and checks where the focus lands, what the
 * status bar says and what Esc closes. A small subclass adds the two buttons that the base class
 * leaves to its windows; the fixture's helpers then show it, press keys in a box and find the box
 * with the focus. The dialog must be active before a key is sent, as Qt gives no focus in an
 * inactive window.
 */
#include "ui/dialogo_stampa.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "print/aiuti.h"
#include "records/basew.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"

using records::basew;
using testing_support::child;

namespace {

// A print dialog with its two buttons, as the print windows make it.
class Dialogo : public ui::DialogoStampa {
 public:
  // The boxes exist once the base constructor is done; the buttons must be made before ordineTab,
  // which links them and sets the first focus.
  explicit Dialogo(int caselle) : DialogoStampa(nullptr, "Stampa", "dialogo", caselle, print::aiutiStampa(caselle)) {
    auto* stampa = pulsante("Command1", "");
    auto* esci = pulsante("esci", "");
    ordineTab(stampa, esci);
  }
};

class DialogoStampaTest : public testing_support::InstallationTest {
 protected:
  static QString stato(QWidget* w) { return child<QStatusBar>(w, "StatusBar1")->currentMessage(); }
  static void mostra(QWidget* w) {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  static int focale(Dialogo& d) {
    // The first index without a box ends the search; -1 means that no box has the focus, as when a
    // button holds it.
    for (int i = 0; d.Tx(i); ++i)
      if (d.Tx(i)->hasFocus()) return i;
    return -1;
  }
  static void tasto(Dialogo& d, int box, Qt::Key key) {
    d.Tx(box)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(d.Tx(box), key);
    QApplication::processEvents();
  }
};

// Enter wraps from the last box to box 1 (3 of 3 gives 1, but 3 of 4 gives 4), while Up stops at
// box 1. Box 0 lies outside the ring and leads into box 1 with either key.
TEST_F(DialogoStampaTest, EnterAndUpMoveWithinBoxesOneToTheCount) {
  // caselle, box, key, box reached
  const std::tuple<int, int, Qt::Key, int> casi[] = {
      {3, 1, Qt::Key_Return, 2}, {3, 2, Qt::Key_Enter, 3}, {3, 3, Qt::Key_Return, 1},
      {4, 3, Qt::Key_Return, 4}, {4, 4, Qt::Key_Return, 1}, {3, 0, Qt::Key_Return, 1},
      {3, 0, Qt::Key_Up, 1},     {3, 1, Qt::Key_Up, 1},     {3, 3, Qt::Key_Up, 2},
      {3, 2, Qt::Key_Down, 2},   {3, 2, Qt::Key_A, 2},
  };
  for (const auto& [caselle, box, key, atteso] : casi) {
    SCOPED_TRACE(testing::Message() << caselle << " " << box << " " << key);
    Dialogo d(caselle);
    mostra(&d);
    tasto(d, box, key);
    EXPECT_EQ(focale(d), atteso);
    EXPECT_TRUE(d.isVisible());
  }
}

TEST_F(DialogoStampaTest, ABoxTakingTheFocusIsTrimmedSelectedAndShowsItsHelp) {
  Dialogo d(4);
  mostra(&d);
  EXPECT_TRUE(child<QPushButton>(&d, "Command1")->hasFocus());
  // Set while the box is without the focus, so the trimming seen below comes from the entry.
  d.Tx(2)->setText("  50  ");
  d.Tx(2)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(d.Tx(2)->text(), "50");
  EXPECT_EQ(d.Tx(2)->selectedText(), "50");
  EXPECT_EQ(stato(&d), " N.record finale dipendenti");
  EXPECT_EQ(basew().testostato, " N.record finale dipendenti");
  d.Tx(4)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(stato(&d), " N = No     S = Si");
  // box 0: not trimmed, the current help text shown again
  basew().testostato = " from another window";
  d.Tx(0)->setText(" ROSSI  MARIO ");
  d.Tx(0)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(d.Tx(0)->text(), " ROSSI  MARIO ");
  EXPECT_EQ(stato(&d), " from another window");
}

TEST_F(DialogoStampaTest, TabVisitsExitThenBoxesOneToNThenBoxZero) {
  Dialogo d(3);
  mostra(&d);
  QWidget* w = child<QPushButton>(&d, "Command1");
  const QStringList atteso = {"esci", "Tx(1)", "Tx(2)", "Tx(3)", "Tx(0)", "Command1"};
  for (const QString& nome : atteso) {
    // The chain also holds widgets that Tab skips, so they are stepped over; the sixth step comes
    // back to Command1.
    w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    EXPECT_EQ(w->objectName(), nome);
  }
}

TEST_F(DialogoStampaTest, EscClosesEveryFileAndTheDialog) {
  auto& bw = basew();
  bw.canale = 1;
  bw.nomearc[1] = bw.archivio("DCU");
  bw.lunrec[1] = 6000;
  ASSERT_TRUE(bw.apricanale());
  // Box 0 has no part in the Enter ring, yet Esc must work from it as well.
  for (int box : {0, 2}) {
    Dialogo d(3);
    mostra(&d);
    tasto(d, box, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible()) << box;
    EXPECT_FALSE(bw.aperto(1));
  }
}

}  // namespace
