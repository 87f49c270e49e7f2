// Every window of the table, over the demo installation, shows the whole text
// of each label, caption and box in the font it is drawn with, and the labels
// of one frame at one size; the pick list shows the longest lines a window
// gives it. With CU2020_SCREENSHOTS set to a folder, each window is saved
// there as a picture.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>
#include <QTextLayout>

#include "agent/finestre/bascu.h"
#include "app/tabella_finestre.h"
#include "archives/frontespizio.h"
#include "demo/installation.h"
#include "records/basew.h"
#include "records/text.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"

namespace {

using testing_support::whenShown;

// A missing button fails the test but returns only from this function; the caller carries on.
void click(QWidget* w, const char* name) {
  auto* b = testing_support::child<QPushButton>(w, name);
  ASSERT_NE(b, nullptr) << name;
  b->click();
}

// The intermediary's mobile and an e-mail address as long as its field.
constexpr char kCellulare[] = "+39333987654";
constexpr char kEmail[] = "ufficio.amministrazione@studiobianchi.example";

// Puts the demo installation on disk and points the shared basew() at set 1, so that the windows
// open with real texts to measure instead of empty boxes.
class TestiTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
    // If the field's width changes, setup stops here; a shorter address would no longer test the
    // longest text the box can receive.
    ASSERT_EQ(std::string(kEmail).size(), archives::frontespiziocuLayout().at("emailinter").width);
    // the demo agent's commitment, with the intermediary's longest contacts
    const auto fcu = host("c/morvane/mv770/2019/DATI/FCU1.019");
    std::string archivio = readFile(fcu);
    for (const auto& [campo, valore] : {std::pair{"cellinter", kCellulare}, {"emailinter", kEmail}}) {
      const records::Field& f = archives::frontespiziocuLayout().at(campo);
      // Field positions count from 1 and string offsets from 0: a field at 101 of width 10 covers
      // offsets 100 to 109. Padding to the full width keeps the record's length, so the fields
      // after it do not move.
      archivio.replace(f.pos - 1u, f.width, records::padTo(valore, f.width));
    }
    writeFile(fcu, archivio);
    auto& bw = records::basew();
    bw.codcu = "1";
    bw.recdip = 1;
    bw.ragsoc = "LEGNOARTE ESEMPIO S.R.L.";
  }
};

// Falls back on the class name, so that a control without an object name can still be told in the
// failure message.
std::string nome(const QWidget* w) {
  return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString();
}

// Lays out `testo` in lines of `larghezza` as a word-wrapped label does; what
// is wrong with it, or nothing.
std::string aCapo(const QString& testo, const QFont& font, int larghezza, int& quante) {
  // `quante` receives the number of lines even when a fault is returned.
  QTextLayout layout(testo, font);
  QTextOption opzione;
  opzione.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(opzione);
  layout.beginLayout();
  std::vector<QTextLine> righe;
  for (QTextLine r = layout.createLine(); r.isValid(); r = layout.createLine()) {
    // The width must be set before the next line is created, since it decides where this line ends
    // and the next begins.
    r.setLineWidth(larghezza);
    righe.push_back(r);
  }
  layout.endLayout();
  quante = static_cast<int>(righe.size());
  for (std::size_t i = 0; i < righe.size(); ++i) {
    const QString riga = testo.mid(righe[i].textStart(), righe[i].textLength());
    // WordWrap does not break inside a word, so a word too long for the label sticks out and shows
    // up here as a line too wide.
    if (righe[i].naturalTextWidth() > larghezza) return "line wider than its room: " + riga.toStdString();
    // A line's text includes the blank it was broken at, so each line but the last should end in a
    // space. "Data di " followed by "nascita" passes; "Data di nas" is reported.
    if (i + 1 < righe.size() && !riga.isEmpty() && !riga.back().isSpace())
      return "a word broken at the end of: " + riga.toStdString();
  }
  return {};
}

// An empty result means that the text fits, as in the other measuring functions. Pictures and rich
// text are passed over because plain font metrics do not describe them.
std::string etichetta(const QLabel* l) {
  if (!l->pixmap().isNull() || l->text().isEmpty()) return {};
  if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) return {};
  const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  const QFontMetrics fm(l->font());
  int quante = 0;
  if (l->wordWrap()) {
    if (std::string perche = aCapo(l->text(), l->font(), room.width(), quante); !perche.empty()) return perche;
  } else {
    // Without word wrap the text breaks only at its own newlines, so every piece must fit the
    // width by itself.
    const QStringList righe = l->text().split('\n');
    quante = static_cast<int>(righe.size());
    for (const QString& riga : righe)
      if (fm.horizontalAdvance(riga) > room.width())
        return "needs " + std::to_string(fm.horizontalAdvance(riga)) + " of " + std::to_string(room.width());
  }
  // Leading lies between lines and so counts once less than the lines: three lines of height 15
  // with leading 1 need 3 * 15 + 2 * 1 = 47.
  const int altezza = quante * fm.height() + (quante - 1) * fm.leading();
  if (altezza > room.height())
    return std::to_string(quante) + " lines need " + std::to_string(altezza) + " of " + std::to_string(room.height());
  return {};
}

// The room for the caption is asked of the style, not taken from the button's size, because
// borders and a check box's indicator use part of it. Any button that is not a check box is
// measured as a push button.
std::string pulsante(const QAbstractButton* b) {
  if (b->text().isEmpty()) return {};
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  opt.icon = b->icon();
  opt.iconSize = b->iconSize();
  const bool casella = qobject_cast<const QCheckBox*>(b) != nullptr;
  // initFrom fills only what all widgets share. This flag is added by hand because a style may
  // keep room for the frame of a default button.
  if (const auto* p = qobject_cast<const QPushButton*>(b); p && p->autoDefault())
    opt.features |= QStyleOptionButton::AutoDefaultButton;
  const QRect room =
      b->style()->subElementRect(casella ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &opt, b);
  // With TextShowMnemonic the '&' takes no width: "&Stampa" is measured as "Stampa".
  int serve = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
  // Icon and caption share the room, so the icon's width and 4 more pixels are added to what the
  // text needs.
  if (!b->icon().isNull()) serve += b->iconSize().width() + 4;
  if (serve > room.width()) return "needs " + std::to_string(serve) + " of " + std::to_string(room.width());
  return {};
}

// The title is compared with the full width of the box, less one average character at each end: a
// title 80 wide with an average of 7 needs 94.
std::string riquadro(const QGroupBox* g) {
  if (g->title().isEmpty()) return {};
  const int serve = g->fontMetrics().horizontalAdvance(g->title()) + 2 * g->fontMetrics().averageCharWidth();
  if (serve > g->width()) return "needs " + std::to_string(serve) + " of " + std::to_string(g->width());
  return {};
}

// A box shows what the program put into it from its first character: the
// end of a text wider than the box is lost (and a read-only or disabled box
// cannot even be scrolled). Trailing blanks show nothing.
std::string casella(const QLineEdit* e) {
  QString testo = e->text();
  while (!testo.isEmpty() && testo.back() == ' ') testo.chop(1);
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = e->rect();
  // A box without a frame passes 0, so that the style takes no border off its room.
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  // These margins come off the style's rectangle as well: contents 100 wide with margins of 3
  // leave 100 - 3 - 3 - 4 = 90 for the text.
  const QMargins m = e->textMargins();
  // the box keeps two pixels either side of its text
  const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - m.left() - m.right() - 4;
  const int serve = e->fontMetrics().horizontalAdvance(testo);
  if (serve > room)
    return "\"" + testo.toStdString() + "\" needs " + std::to_string(serve) + " of " + std::to_string(room);
  return {};
}

// The controls of `finestra` that do not show their whole text.
std::vector<std::string> tagliati(QWidget* finestra) {
  std::vector<std::string> trovati;
  const auto nota = [&](const QWidget* w, const std::string& perche) {
    if (!perche.empty()) trovati.push_back(nome(w) + ": " + perche);
  };
  for (QWidget* w : finestra->findChildren<QWidget*>()) {
    // Controls not on screen are passed over: nobody sees their text, and their size may not have
    // been laid out yet.
    if (!w->isVisible()) continue;
    if (const auto* l = qobject_cast<QLabel*>(w))
      nota(w, etichetta(l));
    else if (const auto* b = qobject_cast<QAbstractButton*>(w))
      nota(w, pulsante(b));
    else if (const auto* g = qobject_cast<QGroupBox*>(w))
      nota(w, riquadro(g));
    else if (const auto* e = qobject_cast<QLineEdit*>(w))
      nota(w, casella(e));
  }
  // the labels of one frame are drawn at one size
  for (const QFrame* frame : finestra->findChildren<QFrame*>()) {
    // Labels and lists are QFrames too, so findChildren returns them as well. Comparing the
    // meta-object keeps plain frames only.
    if (frame->metaObject() != &QFrame::staticMetaObject || !frame->isVisible()) continue;
    const QLabel* prima = nullptr;
    // Direct children only: the labels of a frame inside this one are compared among themselves
    // when that frame's turn comes.
    for (const QLabel* l : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (!l->isVisible() || l->text().isEmpty()) continue;
      // The first visible label with text sets the size for the others. If it is the odd one, each
      // of the others is reported against it.
      if (!prima)
        prima = l;
      else if (l->font().pointSizeF() != prima->font().pointSizeF())
        trovati.push_back(nome(frame) + ": \"" + l->text().toStdString() + "\" at " +
                          std::to_string(l->font().pointSizeF()) + " points, \"" + prima->text().toStdString() +
                          "\" at " + std::to_string(prima->font().pointSizeF()));
    }
  }
  return trovati;
}

std::string elenco(const std::vector<std::string>& righe) {
  std::string s;
  for (const std::string& r : righe) s += "\n  " + r;
  return s;
}

TEST_F(TestiTest, EveryWindowShowsTheWholeTextOfItsLabelsCaptionsAndBoxes) {
  for (const ui::NomeFinestra f : ui::kTutteLeFinestre) {
    const QString nomeFinestra = QString::fromUtf8(ui::nome(f).data(), static_cast<qsizetype>(ui::nome(f).size()));
    SCOPED_TRACE(nomeFinestra.toStdString());
    bool visto = false;
    whenShown(nomeFinestra, [&](QWidget* w) {
      visto = true;
      if (f == ui::NomeFinestra::ImpeCU) {  // it shows no set until one is picked
        // Registered before the click below, because the pick list has to be answered while that
        // click is still being handled. Only then does the window show a set, and its boxes have
        // texts to measure.
        whenShown("scrol", [](QWidget* s) {
          testing_support::child<QListWidget>(s, "List1")->setCurrentRow(0);
          click(s, "Command3");
        });
        click(w, "Command10");
      }
      const std::vector<std::string> trovati = tagliati(w);
      EXPECT_TRUE(trovati.empty()) << elenco(trovati);
      if (const char* cartella = std::getenv("CU2020_SCREENSHOTS"))
        w->grab().save(QString::fromUtf8(cartella) + "/" + nomeFinestra + ".png");
      w->close();
    });
    ui::apriFinestra(f, nullptr);
    // The checks run inside the callback; without this, a window that never appeared would pass
    // unmeasured.
    EXPECT_TRUE(visto);
  }
}

TEST_F(TestiTest, ThePickListShowsWholeLines) {
  agent::Bascu bascu(nullptr);
  bascu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bascu));
  std::vector<std::string> tagliate;
  int righe = 0;
  whenShown("scrol", [&](QWidget* s) {
    auto* lista = testing_support::child<QListWidget>(s, "List1");
    righe = lista->count();
    // The viewport is the part that shows lines, without the list's frame and scroll bar, so it is
    // the width a line really has.
    const int room = lista->viewport()->width();
    for (int i = 0; i < lista->count(); ++i)
      if (const int serve = lista->visualItemRect(lista->item(i)).width(); serve > room)
        tagliate.push_back(lista->item(i)->text().toStdString() + " needs " + std::to_string(serve) + " of " +
                           std::to_string(room));
    if (const char* cartella = std::getenv("CU2020_SCREENSHOTS"))
      s->grab().save(QString::fromUtf8(cartella) + "/scrol.png");
    // Closes the list, which lets the click that opened it return to the checks below.
    click(s, "Command1");
  });
  click(&bascu, "Command1");
  // Makes sure that the list was filled: with no lines, or with the list never shown, `tagliate`
  // would be empty too.
  EXPECT_EQ(righe, 13);
  EXPECT_TRUE(tagliate.empty()) << elenco(tagliate);
}

}  // namespace
