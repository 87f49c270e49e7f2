#include "ui/finestra.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/qt_platform.h"
#include "tests/support/modal.h"
#include "ui/cursore_attesa.h"
#include "ui/scrol.h"

using testing_support::showActive;

namespace {

// A window of three boxes that trims and selects a box that takes the focus,
// with Enter and Up among them.
constexpr ui::Controllo kCaselle[] = {
    {.genere = ui::TipoControllo::casella, .indice = 1, .posto = {150, 150, 1500, 330}, .limite = 8},
    {.genere = ui::TipoControllo::casella, .indice = 2, .posto = {150, 600, 1500, 330}, .limite = 8},
    {.genere = ui::TipoControllo::casella, .indice = 3, .posto = {150, 1050, 1500, 330}, .limite = 8},
};
class Pagina : public ui::Finestra {
 public:
  Pagina() : Finestra(nullptr, "Prova", "prova") {
    costruisci({.nome = "prova",
                .larghezza = 1800,
                .altezza = 1500,
                .controlli = kCaselle,
                .navigazione = {.primo = 1, .ultimo = 3, .taglia = true, .invio = true, .su = true}});
  }
};

TEST(Casella, EveryWayOfEnteringABoxTrimsAndSelectsIt) {
  const struct {
    const char* way;
    int from, to;
    std::function<void(Pagina&)> enter;
  } ways[] = {
      {"mouse", 1, 2, [](Pagina& p) { QTest::mouseClick(p.Tx(2), Qt::LeftButton, {}, QPoint(4, 4)); }},
      {"mouse far right", 1, 2,
       [](Pagina& p) { QTest::mouseClick(p.Tx(2), Qt::LeftButton, {}, QPoint(p.Tx(2)->width() - 3, 4)); }},
      {"tab", 1, 2, [](Pagina& p) { QTest::keyClick(p.Tx(1), Qt::Key_Tab); }},
      {"enter", 1, 2, [](Pagina& p) { QTest::keyClick(p.Tx(1), Qt::Key_Return); }},
      {"up", 3, 2, [](Pagina& p) { QTest::keyClick(p.Tx(3), Qt::Key_Up); }},
      {"program", 1, 2, [](Pagina& p) { p.Tx(2)->setFocus(); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    Pagina pagina;
    showActive(&pagina);
    pagina.Tx(w.from)->setFocus();
    // a stored text that fills the box with blanks: nothing could be typed
    ui::imposta(pagina.Tx(2), "  5     ");
    w.enter(pagina);
    ASSERT_TRUE(pagina.Tx(2)->hasFocus());
    EXPECT_EQ(pagina.Tx(2)->text(), "5");
    EXPECT_EQ(pagina.Tx(2)->selectedText(), "5");
    QTest::keyClicks(pagina.Tx(2), "7");
    EXPECT_EQ(pagina.Tx(2)->text(), "7");  // the typing replaces the selection
  }
}

TEST(Casella, ADragAfterTheClickThatEnteredKeepsTheWholeSelection) {
  Pagina pagina;
  showActive(&pagina);
  pagina.Tx(1)->setFocus();
  ui::imposta(pagina.Tx(2), "ABCDEFGH");
  QTest::mousePress(pagina.Tx(2), Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseMove(pagina.Tx(2), QPoint(20, 4));
  QTest::mouseRelease(pagina.Tx(2), Qt::LeftButton, {}, QPoint(20, 4));
  EXPECT_EQ(pagina.Tx(2)->selectedText(), "ABCDEFGH");
  // a later click inside the box places the cursor as usual
  QTest::mouseClick(pagina.Tx(2), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_FALSE(pagina.Tx(2)->hasSelectedText());
}

TEST(Casella, AProgramFilledNarrowBoxShowsItsFirstCharacter) {
  QLineEdit box;
  box.setFixedWidth(40);
  box.show();
  ui::imposta(&box, "LEGNOARTE ESEMPIO S.R.L. E FIGLI");
  EXPECT_EQ(box.cursorPosition(), 0);
  // the text is not scrolled: the cursor before its first letter stands where
  // it stands in an empty box
  QLineEdit vuota;
  vuota.setFixedWidth(40);
  vuota.show();
  EXPECT_EQ(box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
            vuota.inputMethodQuery(Qt::ImCursorRectangle).toRect().left());
}

// The shape of the override cursor at the moment a modal window showed.
Qt::CursorShape formaQuandoAperto(const std::function<void()>& apri) {
  auto forma = std::make_shared<Qt::CursorShape>(Qt::BlankCursor);
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, forma] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    timer->stop();
    timer->deleteLater();
    *forma = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
    modal->close();
  });
  timer->start();
  apri();
  return *forma;
}

TEST(CursoreAttesa, TheWaitCursorLastsAsLongAsTheGuardAndNests) {
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  {
    const ui::CursoreAttesa attesa;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    {
      const ui::CursoreAttesa dentro;
      EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  try {
    const ui::CursoreAttesa attesa;
    throw std::runtime_error("run stopped");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(CursoreAttesa, MessageBoxesAndThePickListShowTheNormalPointer) {
  const ui::CursoreAttesa attesa;
  EXPECT_EQ(formaQuandoAperto([] {
              platform::QtDialogs().show({"Manca la data", "Accesso", platform::Icon::Critical, platform::Buttons::Ok});
            }),
            Qt::ArrowCursor);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_EQ(formaQuandoAperto([] { ui::ScrolPicker().pick({"1   UNO"}); }), Qt::ArrowCursor);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

TEST(CursoreNormale, WithoutAWaitCursorNothingChanges) {
  {
    const platform::CursoreNormale normale;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
