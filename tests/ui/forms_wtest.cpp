#include <functional>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/qt_platform.h"
#include "tests/support/modal.h"
#include "ui/cursore_attesa.h"
#include "ui/finestra.h"
#include "ui/scrol.h"

using testing_support::showActive;
using ui::Casella;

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
    // Trimming covers boxes 1 to ultimo; Enter and Up use primo and ultimo as the ends of their
    // range.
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
    // The start is box 1 or 3, so that box 2 really gains the focus and its entry code runs.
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
  // The press gives the focus and the entry selects the text; the move to x 20 would then shrink
  // the selection to the dragged letters if the box passed it on. The release ends this
  // protection, which is why the later click clears the selection.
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
  // A line edit leaves its cursor at the end of a text set by program, so imposta has to bring it
  // back to 0.
  EXPECT_EQ(box.cursorPosition(), 0);
  // the text is not scrolled: the cursor before its first letter stands where
  // it stands in an empty box
  QLineEdit vuota;
  vuota.setFixedWidth(40);
  vuota.show();
  EXPECT_EQ(box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
            vuota.inputMethodQuery(Qt::ImCursorRectangle).toRect().left());
}

// A window whose boxes do nothing on entering: the box as the user finds it.
constexpr ui::Controllo kLibere[] = {
    {.genere = ui::TipoControllo::casella, .indice = 1, .posto = {150, 150, 1500, 330}, .limite = 4},
    {.genere = ui::TipoControllo::riga, .nome = "riga", .posto = {150, 600, 1500, 330}},
};
class Libera : public ui::Finestra {
 public:
  Libera() : Finestra(nullptr, "Prova", "libera") {
    costruisci({.nome = "libera", .larghezza = 1800, .altezza = 1500, .controlli = kLibere});
  }
  QLineEdit* riga() const { return controllo<QLineEdit>("riga"); }
};

// A click after the last letter, as a user places the cursor there.
void clicDopo(QLineEdit* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
}

TEST(Casella, TrailingBlanksNeverStopTypingAndAnUntouchedBoxGivesItsValueAsLoaded) {
  const struct {
    const char* caricato;
    const char* digitato;  // after a click past the letters; nullptr: untouched
    const char* mostrato;
    std::string letto;
  } casi[] = {
      {"50  ", "0", "500", "500"},      // the maximum in `tabella`
      {"    ", "12", "12", "12"},       // a blank mobile number
      {"50  ", nullptr, "50", "50  "},  // read as stored while nobody typed
      {" 3 ", nullptr, " 3", " 3 "},    // leading blanks stay
      {"ABCDEFG", nullptr, "ABCD", "ABCD"},
      {"AB   X  ", nullptr, "AB  ", "AB  "},  // what the limit let it show, as before
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caricato);
    Libera finestra;
    showActive(&finestra);
    Casella* box = finestra.Tx(1);
    ui::imposta(box, c.caricato);
    EXPECT_EQ(box->cursorPosition(), 0);
    if (c.digitato) {
      clicDopo(box);
      QTest::keyClicks(box, c.digitato);
    }
    EXPECT_EQ(box->text(), c.mostrato);
    EXPECT_EQ(ui::testo(box), c.letto);
  }
  // a change by the program drops the loaded value too; whoever hears of a
  // change reads the new text
  Libera finestra;
  showActive(&finestra);
  std::string sentito;
  QObject::connect(finestra.Tx(1), &QLineEdit::textChanged, &finestra, [&] { sentito = ui::testo(finestra.Tx(1)); });
  ui::imposta(finestra.Tx(1), "50  ");
  clicDopo(finestra.Tx(1));
  QTest::keyClicks(finestra.Tx(1), "0");
  EXPECT_EQ(sentito, "500");
  QTest::keyClick(finestra.Tx(1), Qt::Key_Backspace);  // typed back to what it showed
  EXPECT_EQ(ui::testo(finestra.Tx(1)), "50");
  ui::imposta(finestra.Tx(1), "7   ");
  finestra.Tx(1)->setText("8");
  EXPECT_EQ(ui::testo(finestra.Tx(1)), "8");
  ui::imposta(finestra.Tx(1), "9   ");
  ui::imposta(finestra.Tx(1), "6");
  EXPECT_EQ(ui::testo(finestra.Tx(1)), "6");
}

// A key as the system delivers it, with its text (QTest::keyClicks refuses
// what is not ASCII).
void digita(QWidget* box, const QString& testo) {
  QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, testo);
  QApplication::sendEvent(box, &giu);
  QKeyEvent su(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, testo);
  QApplication::sendEvent(box, &su);
}

TEST(Casella, CharactersWindows1252CannotHoldAreRefusedWhenTypedOrPasted) {
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  for (const bool inArray : {true, false}) {
    SCOPED_TRACE(inArray ? "Tx" : "riga");
    Libera finestra;
    showActive(&finestra);
    QLineEdit* box = inArray ? finestra.Tx(1) : finestra.riga();
    box->setMaxLength(32767);
    box->setFocus();
    for (const QString& tasto : {QString("a"), QString::fromUtf8("\u0141"), QString::fromUtf8("\u017C"), emoji,
                                 QString::fromUtf8("\u20AC"), QString::fromUtf8("\u00E0"), QString("b")})
      digita(box, tasto);
    EXPECT_EQ(box->text(), QString::fromUtf8("a\u20AC\u00E0b"));
    EXPECT_EQ(ui::testo(box),
              "a\x80\xE0"
              "b");
    EXPECT_EQ(box->cursorPosition(), 4);

    // pasted into the middle: the rest goes in, the cursor after it
    box->setCursorPosition(1);
    box->insert(QString::fromUtf8("x\u0141y") + emoji + "z");
    EXPECT_EQ(box->text(), QString::fromUtf8("axyz\u20AC\u00E0b"));
    EXPECT_EQ(box->cursorPosition(), 4);
    QApplication::clipboard()->setText(emoji + QString::fromUtf8("p\u017Cq\u0141"));
    box->end(false);
    box->paste();
    EXPECT_EQ(box->text(), QString::fromUtf8("axyz\u20AC\u00E0bpq"));
    EXPECT_EQ(ui::testo(box).find('?'), std::string::npos);
  }
}

// The shape of the override cursor at the moment a modal window showed.
Qt::CursorShape formaQuandoAperto(const std::function<void()>& apri) {
  // BlankCursor is a shape no caller expects, so a modal window that never showed cannot pass for
  // the right answer.
  auto forma = std::make_shared<Qt::CursorShape>(Qt::BlankCursor);
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  // Fires inside the event loop of the modal window, while apri is still waiting; ticks before the
  // window shows do nothing.
  QObject::connect(timer, &QTimer::timeout, timer, [timer, forma] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // Stopped before the window closes, so it does not fire again; deleted later, as this runs
    // inside the timer's own signal.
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
      // The inner guard's end takes one entry off the cursor stack, and the outer wait cursor must
      // still be in force.
      const ui::CursoreAttesa dentro;
      EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Leaving by an exception must restore the pointer as the plain end of a block does.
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
  // Once the box has closed, the guard's wait cursor must be back, since the run goes on.
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_EQ(formaQuandoAperto([] { ui::ScrolPicker().pick({"1   UNO"}); }), Qt::ArrowCursor);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

TEST(CursoreNormale, WithoutAWaitCursorNothingChanges) {
  {
    // With nothing to hide, it must neither add an override cursor nor take one away at its end.
    const platform::CursoreNormale normale;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
