// The pick list from the keyboard and the mouse: Enter confirms, a double
// click chooses and confirms, Esc cancels.
#include "ui/scrol.h"

#include <functional>

#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "tests/support/fake_platform.h"
#include "tests/support/modal.h"

namespace {

using testing_support::child;

const std::vector<std::string> kRighe = {"1   UNO", "2   DUE", "3   TRE"};

// The pick list's answer after `azione` ran on it; whether it was still open
// afterwards.
platform::Pick scegli(const std::function<void(QWidget*, QListWidget*)>& azione, bool* apertaDopo = nullptr,
                      const std::vector<std::string>& righe = kRighe) {
  // The action is registered before pick() starts, because it has to run while the list is open.
  // It can capture locals by reference, since they outlive that call.
  testing_support::whenShown("scrol", [&](QWidget* s) {
    azione(s, child<QListWidget>(s, "List1"));
    // Read before the close below, so it tells whether the action itself closed the list.
    if (apertaDopo) *apertaDopo = s->isVisible();
    // An action that leaves the list open, such as a refused Enter, would otherwise keep pick()
    // waiting.
    if (s->isVisible()) s->close();
  });
  return ui::ScrolPicker().pick(righe);
}

TEST(Scrol, EnterConfirmsTheChosenLine) {
  testing_support::FakePlatform fake;
  // Qt has two codes for the key: Key_Return is the main one, Key_Enter the one on the keypad.
  for (const Qt::Key tasto : {Qt::Key_Return, Qt::Key_Enter}) {
    const platform::Pick pick = scegli([tasto](QWidget*, QListWidget* lista) {
      // Without a selection flag this both makes the row current and selects it, which is what
      // counts as chosen. Row 1 is "2   DUE", and the pick reports the same zero-based number.
      lista->setCurrentRow(1);
      QTest::keyClick(lista, tasto);
    });
    EXPECT_TRUE(pick.confirmed);
    EXPECT_EQ(pick.line, 1);
  }
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST(Scrol, EnterWithNoLineChosenAsksForOne) {
  testing_support::FakePlatform fake;
  bool aperta = false;
  const platform::Pick pick = scegli(
      [](QWidget* s, QListWidget* lista) {
        // a current line that is not selected is not chosen
        lista->setCurrentRow(2, QItemSelectionModel::NoUpdate);
        // The key goes once to the list and once to the window itself, and each press must bring
        // up its own message: hence the two expected below.
        QTest::keyClick(lista, Qt::Key_Return);
        QTest::keyClick(s, Qt::Key_Return);
      },
      &aperta);
  EXPECT_TRUE(aperta);
  // The helper closed the list here, so this also shows that closing it without an answer does not
  // confirm.
  EXPECT_FALSE(pick.confirmed);
  // Stops the test on a wrong count, because the next line reads the first message.
  ASSERT_EQ(fake.dialogs->shown.size(), 2u);
  EXPECT_EQ(fake.dialogs->shown[0].text, "Scegli un elemento oppure clicca Annulla");
}

TEST(Scrol, ADoubleClickChoosesTheLineAndConfirms) {
  testing_support::FakePlatform fake;
  const platform::Pick pick = scegli([](QWidget*, QListWidget* lista) {
    // as the system delivers it: a click, then the double click
    const QPoint riga = lista->visualItemRect(lista->item(2)).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, riga);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, riga);
  });
  EXPECT_TRUE(pick.confirmed);
  EXPECT_EQ(pick.line, 2);
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST(Scrol, EscCancels) {
  testing_support::FakePlatform fake;
  for (const bool dallaLista : {true, false}) {
    // Starts as true, so the check below passes only if the helper really found the window closed.
    bool aperta = true;
    const platform::Pick pick = scegli(
        [dallaLista](QWidget* s, QListWidget* lista) {
          lista->setCurrentRow(0);
          // Esc must work from either widget: a row is chosen in both passes, and it must still
          // not be confirmed.
          QTest::keyClick(dallaLista ? static_cast<QWidget*>(lista) : s, Qt::Key_Escape);
        },
        &aperta);
    EXPECT_FALSE(aperta);
    EXPECT_FALSE(pick.confirmed);
  }
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST(Scrol, TheLineThatLooksCurrentIsTheOneEnterConfirms) {
  testing_support::FakePlatform fake;
  const struct {
    const char* caso;
    std::vector<std::string> righe;
    std::vector<Qt::Key> tasti;
    int riga;
  } casi[] = {
      {"one line, Down", {"1   UNO"}, {Qt::Key_Down}, 0},
      {"one line, Up", {"1   UNO"}, {Qt::Key_Up}, 0},
      {"three lines, Down", kRighe, {Qt::Key_Down}, 0},
      {"three lines, Down Down", kRighe, {Qt::Key_Down, Qt::Key_Down}, 1},
      {"one line, End", {"1   UNO"}, {Qt::Key_End}, 0},
      {"three lines, End", kRighe, {Qt::Key_End}, 2},
      {"three lines, End End", kRighe, {Qt::Key_End, Qt::Key_End}, 2},
      {"three lines, Home", kRighe, {Qt::Key_Home}, 0},
      {"three lines, Page Up", kRighe, {Qt::Key_PageUp}, 0},
      {"three lines, Page Down", kRighe, {Qt::Key_PageDown}, 2},
      {"three lines, Down End", kRighe, {Qt::Key_Down, Qt::Key_End}, 2},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    bool nienteInEvidenza = false;
    const platform::Pick pick = scegli(
        [&](QWidget* s, QListWidget* lista) {
          // The list can hold the keyboard focus only in an active window, and the pictures
          // compared below depend on that focus.
          s->activateWindow();
          lista->setFocus(Qt::TabFocusReason);
          // the focus made a line current without choosing it: it looks like
          // a list with no current line at all
          const QImage messaAFuoco = lista->viewport()->grab().toImage();
          lista->selectionModel()->clearCurrentIndex();
          // Equal pictures with and without a current line mean that nothing on screen suggests a
          // choice before the first key.
          nienteInEvidenza = lista->viewport()->grab().toImage() == messaAFuoco;
          // Makes the first line current again after the clear above, still without selecting it,
          // so that every case starts from the same state.
          lista->selectionModel()->setCurrentIndex(lista->model()->index(0, 0), QItemSelectionModel::NoUpdate);
          for (const Qt::Key tasto : c.tasti) QTest::keyClick(lista, tasto);
          QTest::keyClick(lista, Qt::Key_Return);
        },
        nullptr, c.righe);
    EXPECT_TRUE(nienteInEvidenza);
    EXPECT_TRUE(pick.confirmed);
    EXPECT_EQ(pick.line, c.riga);
  }
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

// With no line chosen, Page Down goes as far as it goes from the first line
// chosen, whichever line the focus made current.
TEST(Scrol, PageDownWithNoLineChosenGoesAPageFromTheFirstLine) {
  testing_support::FakePlatform fake;
  std::vector<std::string> righe;
  // Forty lines, so that one page does not reach the end of the list.
  for (int i = 1; i <= 40; ++i) righe.push_back(std::to_string(i));
  // Gives the line that Enter confirms after one Page Down from `corrente`. With `scelta` the
  // starting line is selected too; without it the line is only current.
  const auto paginaGiu = [&](int corrente, bool scelta) {
    return scegli(
               [&](QWidget*, QListWidget* lista) {
                 lista->setCurrentRow(corrente,
                                      scelta ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
                 QTest::keyClick(lista, Qt::Key_PageDown);
                 QTest::keyClick(lista, Qt::Key_Return);
               },
               nullptr, righe)
        .line;
  };
  const int dallaPrima = paginaGiu(0, true);
  // These bounds keep the comparison meaningful. Above 1 the key moved by more than a single line;
  // below 39, the last index of 40 lines, it did not stop at the end, where different starts could
  // give the same answer.
  ASSERT_GT(dallaPrima, 1);
  ASSERT_LT(dallaPrima, 39);
  EXPECT_EQ(paginaGiu(0, false), dallaPrima);
  EXPECT_EQ(paginaGiu(20, false), dallaPrima);
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

// As wide as its lines, or a scroll bar that reaches the end of the longest.
TEST(Scrol, EveryLineShowsWholeOrScrollsIntoView) {
  testing_support::FakePlatform fake;
  const std::string attivita = "162320 - " + std::string("Fabbricazione di altri elementi in legno e di fale");
  const struct {
    const char* caso;
    std::vector<std::string> righe;
    bool intere;  // the lines fit the list's width
  } casi[] = {
      {"activity codes", {"011110 - Coltivazione di cereali (escluso il riso)", attivita}, true},
      {"many long lines", std::vector<std::string>(40, attivita + attivita + attivita), false},
      {"wider than the screen", {attivita, std::string(400, 'W')}, false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    int manca = -1, corsa = -1;
    bool barra = false;
    scegli(
        [&](QWidget*, QListWidget* lista) {
          int riga = 0;
          // The longest line is measured with the list's own font, as the width depends on the
          // fonts installed.
          for (int i = 0; i < lista->count(); ++i)
            riga = std::max(riga, lista->fontMetrics().horizontalAdvance(lista->item(i)->text()));
          // Positive when the longest line is wider than the visible area. A line of 900 pixels in
          // a viewport of 600 gives 300.
          manca = riga - lista->viewport()->width();
          barra = lista->horizontalScrollBar()->isVisible();
          corsa = lista->horizontalScrollBar()->maximum();
        },
        nullptr, c.righe);
    if (c.intere) {
      EXPECT_LT(manca, 0);
    } else {
      ASSERT_GT(manca, 0);  // the case needs the scroll bar
      EXPECT_TRUE(barra);
      // The bar must travel at least the missing width: with 300 pixels hidden, a maximum of 250
      // would leave the last 50 out of reach.
      EXPECT_GE(corsa, manca);
    }
  }
}

}  // namespace
