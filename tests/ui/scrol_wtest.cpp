// The pick list from the keyboard and the mouse: Enter confirms, a double
// click chooses and confirms, Esc cancels.
#include "ui/scrol.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <functional>

#include "tests/support/fake_platform.h"
#include "tests/support/modal.h"

namespace {

using testing_support::child;

const std::vector<std::string> kRighe = {"1   UNO", "2   DUE", "3   TRE"};

// The pick list's answer after `azione` ran on it; whether it was still open
// afterwards.
platform::Pick scegli(const std::function<void(QWidget*, QListWidget*)>& azione, bool* apertaDopo = nullptr) {
  testing_support::whenShown("scrol", [&](QWidget* s) {
    azione(s, child<QListWidget>(s, "List1"));
    if (apertaDopo) *apertaDopo = s->isVisible();
    if (s->isVisible()) s->close();
  });
  return ui::ScrolPicker().pick(kRighe);
}

TEST(Scrol, EnterConfirmsTheChosenLine) {
  testing_support::FakePlatform fake;
  for (const Qt::Key tasto : {Qt::Key_Return, Qt::Key_Enter}) {
    const platform::Pick pick = scegli([tasto](QWidget*, QListWidget* lista) {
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
        QTest::keyClick(lista, Qt::Key_Return);
        QTest::keyClick(s, Qt::Key_Return);
      },
      &aperta);
  EXPECT_TRUE(aperta);
  EXPECT_FALSE(pick.confirmed);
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
    bool aperta = true;
    const platform::Pick pick = scegli(
        [dallaLista](QWidget* s, QListWidget* lista) {
          lista->setCurrentRow(0);
          QTest::keyClick(dallaLista ? static_cast<QWidget*>(lista) : s, Qt::Key_Escape);
        },
        &aperta);
    EXPECT_FALSE(aperta);
    EXPECT_FALSE(pick.confirmed);
  }
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

}  // namespace
