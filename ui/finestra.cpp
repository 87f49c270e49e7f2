/*
 * Builds a dialog from a description and gives its boxes common keyboard, selection and help
 * behaviour. costruisci has crea make one widget per entry, then adds the box labels, fits the
 * label groups and sets tab order and focus; these later steps look widgets up by name or index,
 * so they must follow the creation loop. Once the window is open, the boxes' focus signal and the
 * event filter act on the navigation settings and help texts stored during the build, and painting
 * uses the background and panel area stored there too.
 */
#include "ui/finestra.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>

#include "records/basew.h"
#include "records/text.h"
#include "ui/cursore_attesa.h"
#include "ui/disegni.h"

namespace ui {

Finestra::Finestra(QWidget* parent, const std::string& caption, const char* name) : QDialog(parent) {
  setObjectName(name);
  setWindowTitle(qt(caption));
  setModal(true);
}

namespace {

constexpr int kStacco = 4;  // pixels between a label and the control before or after it

// Applies only what the description sets: no family, a size of 0 or no bold leaves the base as it
// is. A family replaces the whole font, so the base's own size and weight are lost with it.
QFont carattere(QFont base, const Carattere& c) {
  if (c.famiglia) base = QFont(c.famiglia);
  if (c.punti > 0) base.setPointSizeF(c.punti);
  if (c.grassetto) base.setBold(true);
  return base;
}

// The colour is read as 0xAARRGGBB, so its top byte is the opacity.
void colora(QWidget* w, QPalette::ColorRole ruolo, unsigned colore) {
  QPalette p = w->palette();
  p.setColor(ruolo, QColor::fromRgba(colore));
  w->setPalette(p);
}

// The lines of a list, one per line of `testo`.
QStringList righe(const char* testo) {
  QStringList r;
  // Splitting an empty text would give one empty line, and the list would show a blank entry.
  if (!*testo) return r;
  for (const QString& riga : qt(testo).split('\n')) r << riga;
  return r;
}

// The data pages' boxes: Consolas 11.25 where it is installed; where it is
// missing its stand-in may be wider, and the boxes were sized for Consolas,
// whose letters are 0.55 em wide.
QFont carattereCaselle(const QWidget* finestra) {
  QFont f("Consolas");
  f.setStyleHint(QFont::Monospace);
  f.setPointSizeF(11.25);
  const QFontMetricsF m(f, finestra);
  const qreal consolas = 0.55 * f.pointSizeF() * finestra->logicalDpiY() / 72.0;
  if (m.horizontalAdvance('X') > consolas) f.setPointSizeF(11.25 * consolas / m.horizontalAdvance('X'));
  return f;
}
constexpr const char* kStileCasella = "QLineEdit { color: rgb(64, 64, 64); padding: 0px 1px; }";
constexpr const char* kStileEtichetta = "QLabel { color: rgb(0, 0, 128); background: transparent; }";
constexpr double kPuntiEtichette = 8.25;

// Where the system's fonts stand in for Tahoma with larger letters, the
// labels of one group are made smaller together until each fits its room:
// one group, one size.
void adatta(const std::vector<QLabel*>& etichette) {
  // The group must not be empty, and its first label's font becomes the font of all. From 8.25
  // points the half-point steps can go down to 5.75, since a size of 6.25 is still tried and
  // reduced; there the search stops even if a text does not fit.
  QFont f = etichette.front()->font();
  const auto entrano = [&f, &etichette] {
    const QFontMetrics fm(f);
    for (const QLabel* l : etichette)
      if (fm.horizontalAdvance(l->text()) > l->width() || fm.height() > l->height()) return false;
    return true;
  };
  while (f.pointSizeF() > 6 && !entrano()) f.setPointSizeF(f.pointSizeF() - 0.5);
  for (QLabel* l : etichette) l->setFont(f);
}

}  // namespace

void Finestra::costruisci(const Maschera& m) {
  if (m.bordoFisso) bordoFisso();
  sfondo_ = m.sfondo;
  // Set before the controls are made, because crea measures some of them with the font they
  // inherit.
  if (m.carattere.famiglia || m.carattere.punti > 0) setFont(carattere(font(), m.carattere));
  setFixedSize(pixel(m.larghezza), pixel(m.altezza));
  navigazione_ = m.navigazione;

  std::map<int, std::vector<QLabel*>> gruppi;
  for (const Controllo& c : m.controlli) {
    // A frame must come before its contents in the description: it is looked up among the controls
    // already made, and a missing one throws.
    QWidget* dentro = *c.cornice ? controllo(c.cornice) : this;
    QWidget* w = crea(c, dentro, m);
    if (c.opzioni & soloLettura)
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(true);
    if (c.opzioni & disattivo) w->setEnabled(false);
    if (c.opzioni & nascosto) w->hide();
    if (c.opzioni & soloClic) w->setFocusPolicy(Qt::ClickFocus);
    // The cast is unchecked, so only controls that crea makes as a QLabel may carry a group
    // number.
    if (c.gruppoCaratteri) gruppi[c.gruppoCaratteri].push_back(static_cast<QLabel*>(w));
  }
  // A second pass, because a label's room depends on neighbours that may come later in the
  // description.
  for (const Controllo& c : m.controlli)
    if (c.genere == TipoControllo::casella && *c.testo) etichettaAccanto(c, m);
  for (const auto& [gruppo, etichette] : gruppi) adatta(etichette);
  // Leaves a margin around the buttons gathered by crea, 6 pixels at the sides and 4 above and
  // below. With no such button the rectangle is invalid and no panel is painted.
  if (pannello_.isValid()) pannello_ = pannello_.adjusted(-6, -4, 6, 4);

  QWidget* prima = nullptr;
  for (std::string_view nome : m.tab) {
    QWidget* w = controllo(nome);
    // Links each control to the one before it, so the first name only starts the chain.
    if (prima) setTabOrder(prima, w);
    prima = w;
  }
  if (!m.primo.empty()) controllo(m.primo)->setFocus(Qt::OtherFocusReason);
  if (m.centrata) centra();
}

QWidget* Finestra::crea(const Controllo& c, QWidget* dentro, const Maschera& m) {
  const QRect posto = twips(c.posto.x, c.posto.y, c.posto.larghezza, c.posto.altezza);
  const bool pagina = m.aspetto == Aspetto::pagina;
  switch (c.genere) {
    case TipoControllo::casella:
    case TipoControllo::riga: {
      // Only a numbered box gets the event filter and a place in tx_; the other kind is a plain
      // line edit that Enter and Up do not step through.
      QLineEdit* box = c.genere == TipoControllo::casella ? aggiungiCasella(c, dentro) : new QLineEdit(dentro);
      if (*c.nome) box->setObjectName(c.nome);
      if (c.limite > 0) box->setMaxLength(c.limite);
      accettaSoloCp1252(box);
      if (pagina) {
        box->setFont(carattereCaselle(this));
        box->setStyleSheet(kStileCasella);
      }
      box->setGeometry(posto);
      if (c.caratteri > 0) larghezza(box, c.caratteri);
      return box;
    }
    case TipoControllo::etichetta: {
      auto* l = new QLabel(qt(c.testo), dentro);
      if (*c.nome) l->setObjectName(c.nome);
      if (pagina) {
        l->setFont(carattere(l->font(), {.punti = kPuntiEtichette}));
        l->setStyleSheet(kStileEtichetta);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      }
      // Applied after the page's look, so that a label's own font settings win over it.
      l->setFont(carattere(l->font(), c.carattere));
      if (c.carattere.colore) colora(l, QPalette::WindowText, c.carattere.colore);
      if (c.opzioni & aCapo) l->setWordWrap(true);
      l->setGeometry(posto);
      // A width of 0 means as wide as the text, which can be measured only now that the font is
      // final.
      if (c.posto.larghezza == 0) l->resize(l->sizeHint().width(), posto.height());
      return l;
    }
    case TipoControllo::pulsante: {
      auto* b = new QPushButton(qt(c.testo), dentro);
      b->setObjectName(c.nome);
      // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
      // one.
      b->setAutoDefault(false);
      b->setDefault(false);
      if (*c.suggerimento) b->setToolTip(qt(c.suggerimento));
      if (c.disegno != Disegno::nessuno)
        b->setIcon(iconaDisegnata(c.disegno));
      else if (c.icona != QStyle::SP_CustomBase)
        b->setIcon(style()->standardIcon(c.icona));
      b->setGeometry(posto);
      // Without a given side the icon follows the button, so the geometry must be set first: a
      // button of 40 by 32 gets an icon of 32 by 24.
      if (!b->icon().isNull()) b->setIconSize(c.lato > 0 ? QSize(c.lato, c.lato) : b->size() - QSize(8, 8));
      // The geometry is relative to the button's parent while the panel is painted in window
      // coordinates, so the two agree for buttons placed directly on the window.
      if (c.opzioni & inPannello) pannello_ = pannello_.united(b->geometry());
      if (c.comando == Comando::chiudi) {
        connect(b, &QPushButton::clicked, this, &QWidget::close);
      } else if (c.comando == Comando::indietro) {
        connect(b, &QPushButton::clicked, this, [this] {
          close();
          if (parentWidget()) parentWidget()->activateWindow();
        });
      }
      return b;
    }
    case TipoControllo::elenco: {
      auto* e = new QComboBox(dentro);
      e->setObjectName(c.nome);
      // Editable with a read-only line: the user picks from the list but cannot type.
      if (c.opzioni & senzaScrittura) {
        e->setEditable(true);
        e->lineEdit()->setReadOnly(true);
        e->setInsertPolicy(QComboBox::NoInsert);
      }
      e->addItems(righe(c.testo));
      // A combo box selects its first entry when it is filled; this leaves it blank until a choice
      // is made.
      if (*c.testo) e->setCurrentIndex(-1);
      e->setGeometry(posto);
      return e;
    }
    case TipoControllo::lista: {
      auto* l = new QListWidget(dentro);
      l->setObjectName(c.nome);
      l->addItems(righe(c.testo));
      l->setGeometry(posto);
      return l;
    }
    case TipoControllo::spunta: {
      auto* s = new QCheckBox(dentro);
      s->setObjectName(QString("Check(%1)").arg(c.indice));
      s->setChecked(c.opzioni & spuntato);
      s->setGeometry(posto);
      return s;
    }
    case TipoControllo::gruppo: {
      auto* g = new QGroupBox(qt(c.testo), dentro);
      g->setObjectName(c.nome);
      g->setGeometry(posto);
      return g;
    }
    case TipoControllo::cornice: {
      auto* f = new QFrame(dentro);
      f->setObjectName(c.nome);
      f->setFrameShape(c.opzioni & riquadro ? QFrame::Box : QFrame::StyledPanel);
      if (c.fondo) {
        f->setAutoFillBackground(true);
        colora(f, QPalette::Window, c.fondo);
      }
      f->setGeometry(posto);
      return f;
    }
    case TipoControllo::figura: {
      auto* l = new QLabel(dentro);
      l->setObjectName(c.nome);
      l->setGeometry(posto);
      // Drawn to the label's size, so it must follow setGeometry.
      l->setPixmap(figuraDisegnata(c.disegno, l->size()));
      return l;
    }
    case TipoControllo::barra: {
      barra_ = new QStatusBar(dentro);
      barra_->setObjectName("StatusBar1");
      barra_->setSizeGripEnabled(false);
      barra_->setGeometry(posto);
      if (*c.testo) barra_->showMessage(qt(c.testo));
      return barra_;
    }
  }
  throw std::logic_error("a control of no kind");
}

Casella* Finestra::aggiungiCasella(const Controllo& c, QWidget* dentro) {
  auto* box = new Casella(c.indice, dentro);
  box->installEventFilter(this);
  connect(box, &Casella::entrata, this, [this, box](int index) {
    // Only boxes 1 to `ultimo` are trimmed. With `ultimo` 5, box 0 goes to the second branch and
    // is just selected, if the window asks for that.
    if (navigazione_.taglia && index >= 1 && index <= navigazione_.ultimo) {
      imposta(box, records::trimBlanks(testo(box)));
      box->setSelection(0, static_cast<int>(box->text().size()));
    } else if (navigazione_.seleziona) {
      box->selectAll();
    }
    messaggi(index);
  });
  tx_[c.indice] = box;
  if (c.aiuto) aiuti_[c.indice] = c.aiuto;
  return box;
}

// A box's label fills the room between it and the control before it on its row.
void Finestra::etichettaAccanto(const Controllo& c, const Maschera& m) {
  Casella* box = Tx(c.indice);
  const QRect posto = box->geometry();
  // With no control before the box on its row, the label starts 8 pixels from the parent's left
  // edge.
  int sinistra = kStacco * 2;
  for (const Controllo& altro : m.controlli) {
    const bool prima = altro.genere == TipoControllo::casella || altro.genere == TipoControllo::riga ||
                       (altro.genere == TipoControllo::pulsante && !(altro.opzioni & inPannello));
    // Positions are relative to the parent, so only controls in the same frame can be compared.
    if (!prima || std::string_view(altro.cornice) != c.cornice) continue;
    const QWidget* w =
        altro.genere == TipoControllo::casella && !*altro.nome ? Tx(altro.indice) : controllo(altro.nome);
    const QRect r = w->geometry();
    // The same row means exactly the same top pixel. A neighbour whose last pixel is 119 moves the
    // start to 124; for a box at 200 the label is then 200 - 4 - 124 = 72 pixels wide.
    if (r.top() == posto.top() && r.right() < posto.left()) sinistra = std::max(sinistra, r.right() + 1 + kStacco);
  }
  auto* e = new QLabel(qt(c.testo), box->parentWidget());
  if (m.aspetto == Aspetto::pagina) {
    e->setFont(carattere(e->font(), {.punti = kPuntiEtichette}));
    e->setStyleSheet(kStileEtichetta);
  }
  e->setWordWrap(true);
  e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  e->setGeometry(sinistra, posto.top() - 4, posto.left() - kStacco - sinistra, posto.height() + 8);
  e->setBuddy(box);
}

void Finestra::collega(std::string_view nome, std::function<void()> azione) {
  // Calling this again for the same button adds a second action and does not replace the first.
  connect(controllo<QAbstractButton>(nome), &QAbstractButton::clicked, this,
          [azione = std::move(azione)] { azione(); });
}

Casella* Finestra::Tx(int i) const {
  const auto it = tx_.find(i);
  return it == tx_.end() ? nullptr : it->second;
}

void Finestra::Messaggio(const std::string& text) {
  if (barra_) barra_->showMessage(qt(text));
}

void Finestra::messaggi(int i) {
  auto& bw = records::basew();
  // The text is kept in the shared record, so a box without help may show one left by another
  // window.
  if (const auto it = aiuti_.find(i); it != aiuti_.end()) bw.testostato = it->second;
  Messaggio(bw.testostato);
}

void Finestra::stampaEChiudi(const std::function<void()>& stampa) {
  {
    // The inner block restores the pointer before the window closes. If the print throws, the
    // pointer is restored too, but the window stays open.
    const CursoreAttesa attesa;
    stampa();
  }
  close();
}

void Finestra::bordoFisso() {
  // Replaces the whole set of flags, so the title bar has no minimise or maximise button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
}

void Finestra::centra() {
  // Needs the final size, so costruisci calls it last. A window of 800 by 600 on an area centred
  // at (960, 520) moves to (561, 221).
  if (const QScreen* schermo = screen()) move(schermo->availableGeometry().center() - rect().center());
}

void Finestra::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  if (sfondo_ != Sfondo::nessuno) dipingiSfondo(p, rect(), sfondo_);
  if (pannello_.isValid()) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(212, 212, 212));
    p.drawRoundedRect(QRectF(pannello_), 8, 8);
  }
}

void Finestra::keyPressEvent(QKeyEvent* event) {
  // Esc and Enter mean nothing to a window unless its boxes handle them
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Accepted here and not passed on, because QDialog would close on Esc and press a default
      // button on Enter.
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void Finestra::esc() {
  records::basew().chiuditutti();
  close();
}

bool Finestra::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<Casella*>(watched);
  if (!box || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const int i = box->index();
  const Navigazione& n = navigazione_;
  auto focus = [this](int j) {
    // When no box has that number the focus stays where it is, and the key is still used up.
    if (Casella* target = Tx(j)) target->setFocus(Qt::OtherFocusReason);
  };
  if (key == Qt::Key_Escape) {
    if (n.esc) esc();
    // Consumed even when the window does not handle Esc, so that neither the box nor the dialog
    // acts on it.
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // With boxes 1 to 5, Enter in 3 goes to 4 and in 5 wraps to 1; from box 0 it goes to 1.
    if (n.invio) focus(i >= n.ultimo ? n.primo : i + 1);
    return true;
  }
  if (key == Qt::Key_Up && n.su) {
    // Up does not wrap: in the first box, or in one numbered below it, the focus goes to the
    // first.
    focus(i <= n.primo ? n.primo : i - 1);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ui
