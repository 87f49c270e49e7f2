#include "registry/finestre/pagina_anagrafica.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include "platform/ui.h"
#include "records/basew.h"
#include "records/text.h"
#include "registry/ricerche.h"
#include "ui/misure.h"

namespace registry {

using records::basew;
using ui::imposta;
using ui::testo;

namespace {

constexpr int kAltezzaCasella = 390;
constexpr int kStacco = 4;  // pixels between a label and the control beside it
constexpr int kRigaNumeri = 360;



// The search buttons' picture: a magnifying glass, drawn here.
QIcon lente() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(40, 40, 90), 3.5));
  g.setBrush(QColor(210, 230, 255));
  g.drawEllipse(QRectF(4, 4, 17, 17));
  g.setPen(QPen(QColor(90, 60, 20), 5, Qt::SolidLine, Qt::RoundCap));
  g.drawLine(QPointF(20, 20), QPointF(28, 28));
  return QIcon(p);
}

}  // namespace

PaginaAnagrafica::PaginaAnagrafica(QWidget* parent, const Pagina& pagina)
    : Finestra(parent, std::string(pagina.titolo), pagina.nome), pagina_(pagina) {
  costruisci();
  apri();
}

void PaginaAnagrafica::costruisci() {
  bordoFisso();
  setFixedSize(ui::pixel(pagina_.larghezza), ui::pixel(pagina_.altezza));
  impostaSfondo(ui::Sfondo::pagina);

  QFont carattereCaselle("Consolas");
  carattereCaselle.setStyleHint(QFont::Monospace);
  carattereCaselle.setPointSizeF(11.25);
  {
    // where Consolas is missing its stand-in may be wider: the boxes were
    // sized for Consolas, whose letters are 0.55 em wide
    const QFontMetricsF m(carattereCaselle, this);
    const qreal consolas = 0.55 * carattereCaselle.pointSizeF() * logicalDpiY() / 72.0;
    if (m.horizontalAdvance('X') > consolas)
      carattereCaselle.setPointSizeF(11.25 * consolas / m.horizontalAdvance('X'));
  }
  QFont carattereEtichette = font();
  carattereEtichette.setPointSizeF(8.25);
  const QString stileCasella = "QLineEdit { color: rgb(64, 64, 64); padding: 0px 1px; }";
  const QString stileEtichetta = "QLabel { color: rgb(0, 0, 128); background: transparent; }";

  int ultima = 0;
  std::map<int, std::string> aiuti;
  std::vector<QRect> controlli;  // every box and top button, to place the labels beside them
  for (const CasellaPagina& c : pagina_.caselle) {
    ui::Casella* box = aggiungiCasella(c.box, c.caratteri);
    box->setFont(carattereCaselle);
    box->setStyleSheet(stileCasella);
    box->setGeometry(ui::twips(c.left, c.top, c.width, kAltezzaCasella));
    controlli.push_back(box->geometry());
    aiuti[c.box] = c.aiuto;
    ultima = std::max(ultima, c.box);
  }
  impostaAiuti(std::move(aiuti));
  impostaNavigazione({.primo = 1, .ultimo = ultima, .taglia = true, .esc = true});

  QRect pannello;
  for (const ComandoPagina& c : pagina_.comandi) {
    const bool cerca = c.icona == QStyle::SP_CustomBase;
    QPushButton* b = pulsante(c.nome, "", c.tooltip, cerca ? QStyle::SP_CustomBase : c.icona);
    if (cerca) b->setIcon(lente());
    b->setGeometry(ui::twips(c.left, c.top, c.width, c.height));
    b->setIconSize(b->size() - QSize(8, 8));
    if (c.basso)
      pannello = pannello.united(b->geometry());
    else
      controlli.push_back(b->geometry());
  }
  pannello_ = pannello.adjusted(-6, -4, 6, 4);

  // the record number and the count: shown only, never read back
  auto numero = [&](const char* name, int left) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setFont(carattereCaselle);
    box->setStyleSheet(stileCasella);
    box->setGeometry(ui::twips(left, kRigaNumeri, 480, kAltezzaCasella));
    controlli.push_back(box->geometry());
    return box;
  };
  record_ = numero("record", pagina_.record);
  if (pagina_.ureco) ureco_ = numero("ureco", pagina_.ureco);

  // each box's label fills the room between it and the control before it on its row
  for (const CasellaPagina& c : pagina_.caselle) {
    const QRect box = Tx(c.box)->geometry();
    int sinistra = kStacco * 2;
    for (const QRect& r : controlli)
      if (r.top() == box.top() && r.right() < box.left()) sinistra = std::max(sinistra, r.right() + 1 + kStacco);
    auto* e = new QLabel(ui::qt(c.etichetta), this);
    e->setFont(carattereEtichette);
    e->setStyleSheet(stileEtichetta);
    e->setWordWrap(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setGeometry(sinistra, box.top() - 4, box.left() - kStacco - sinistra, box.height() + 8);
    e->setBuddy(Tx(c.box));
  }
  // the other labels stand on the row of boxes they caption
  for (const EtichettaPagina& l : pagina_.etichette) {
    auto* e = new QLabel(ui::qt(l.testo), this);
    e->setFont(carattereEtichette);
    e->setStyleSheet(stileEtichetta);
    e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    int riga = ui::pixel(l.top);
    for (const QRect& r : controlli)
      if (r.top() <= ui::pixel(l.top) && ui::pixel(l.top) - r.top() < ui::pixel(kAltezzaCasella)) riga = r.top();
    e->setGeometry(ui::pixel(l.left), riga, e->sizeHint().width(), ui::pixel(kAltezzaCasella));
  }

  aggiungiBarraStato();
  barraStato()->setGeometry(0, height() - 22, width(), 22);

  auto collega = [this](const char* name, void (PaginaAnagrafica::*azione)()) {
    if (auto* b = findChild<QPushButton*>(name)) connect(b, &QPushButton::clicked, this, azione);
  };
  if (pagina_.prima) {
    collega("recop", &PaginaAnagrafica::recop);
    collega("recos", &PaginaAnagrafica::recos);
    collega("Command1", &PaginaAnagrafica::cancella);
    collega("avanti", &PaginaAnagrafica::avanti);
    collega("indietro", &PaginaAnagrafica::chiudi);
  } else {
    collega("indietro", &PaginaAnagrafica::indietro);
  }
  collega("conferma", &PaginaAnagrafica::conferma);
  collega("esci", &PaginaAnagrafica::chiudi);
  for (const RicercaComune& r : pagina_.ricerche)
    if (auto* b = findChild<QPushButton*>(r.pulsante))
      connect(b, &QPushButton::clicked, this, [this, &r] { cercacomune(r); });
  if (pagina_.stato) collega(pagina_.stato, &PaginaAnagrafica::sceltastato);

  QWidget* prima = nullptr;
  for (std::string_view nome : pagina_.tab) {
    auto* w = findChild<QWidget*>(QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    if (!w) throw std::logic_error("no control " + std::string(nome) + " on " + pagina_.nome);
    if (prima) setTabOrder(prima, w);
    prima = w;
  }
  Tx(pagina_.primacasella)->setFocus();
  centra();
}

void PaginaAnagrafica::apri() {
  auto& bw = basew();
  if (pagina_.prima) {
    const Conteggio c = contaslot(pagina_.massimo);
    conta_ = c.record;
    if (!c.avviso.empty()) platform::msgbox(c.avviso);
  }
  if (ureco_) ureco_->setText(QString::number(conta_));
  archivio_.emplace(apriarchivioanagrafica(pagina_.archivio));
  if (pagina_.prima) bw.recdip = 1;
  mostra();
  setWindowTitle(ui::qt(std::string(pagina_.titolo) + bw.ragsoc));
}

bool PaginaAnagrafica::modificabile() const {
  const long recdip = basew().recdip;
  return caricato_ && recdip >= 1 && (!pagina_.prima || recdip <= conta_);
}

void PaginaAnagrafica::mostranumero() {
  const std::string n = std::to_string(basew().recdip);
  record_->setText(QString::fromStdString(pagina_.prima ? " " + n : n));
}

void PaginaAnagrafica::mostra() {
  auto& bw = basew();
  mostranumero();
  const bool slot = bw.recdip >= 1 && (!pagina_.prima || bw.recdip <= conta_);
  caricato_ = false;
  if (slot) {
    const auto record = archivio_->leggi(bw.recdip);
    if (record) pagina_.carica(*record);
    caricato_ = record.has_value();
  }
  // a slot that could not be read shows nothing: no other record's data
  for (const CasellaPagina& c : pagina_.caselle) {
    const std::string valore = caricato_ ? campo(c.campo) : std::string();
    mostrato_[c.box] = valore;
    imposta(Tx(c.box), valore);
    Tx(c.box)->setCursorPosition(0);  // a field wider than its box shows its start
    Tx(c.box)->setEnabled(slot);
  }
  // with no slot at all there is nothing to edit, store or blank
  for (const char* nome : {"conferma", "Command1", "avanti", "Command2", "Command3", "Command4"})
    if (auto* b = findChild<QPushButton*>(nome)) b->setEnabled(slot);
}

const CasellaPagina& PaginaAnagrafica::casella(int box) const {
  for (const CasellaPagina& c : pagina_.caselle)
    if (c.box == box) return c;
  throw std::logic_error("no box " + std::to_string(box) + " on " + pagina_.nome);
}

std::string& PaginaAnagrafica::campo(std::string_view etichetta) const {
  auto& bw = basew();
  const records::Field& f = pagina_.layout().at(etichetta);
  return f.array == records::FieldArray::campicu ? bw.campicu[f.index] : bw.campicu2[f.index];
}

void PaginaAnagrafica::recop() {
  auto& bw = basew();
  bw.recdip = std::max(1L, bw.recdip - 1);
  mostra();
}

void PaginaAnagrafica::recos() {
  auto& bw = basew();
  bw.recdip = std::max(1L, std::min(conta_, bw.recdip + 1));
  mostra();
}

bool PaginaAnagrafica::salva() {
  if (!modificabile()) return false;
  // the record as it stands now, so that what another program wrote since it
  // was shown is kept; a record that cannot be read is not written
  const auto record = archivio_->leggi(basew().recdip);
  if (!record) return false;
  pagina_.rileggi(*record);
  const records::Layout& layout = pagina_.layout();
  std::map<int, std::string> scritto;
  for (int box : pagina_.salva) {
    const CasellaPagina& c = casella(box);
    const std::size_t width = layout.at(c.campo).width;
    std::string valore = copiacampo(testo(Tx(box)), width, pagina_.maiuscole);
    // a field of NULs hides nothing to keep: it gets the box like any other
    if (c.conserva && valore == copiacampo(mostrato_[box], width, pagina_.maiuscole) &&
        records::blankIfNul(campo(c.campo)) == campo(c.campo))
      continue;
    campo(c.campo) = valore;
    scritto[box] = std::move(valore);
  }
  if (!archivio_->scrivi(basew().recdip, pagina_.immagine())) return false;
  for (auto& [box, valore] : scritto) mostrato_[box] = std::move(valore);
  return true;
}

void PaginaAnagrafica::conferma() {
  auto& bw = basew();
  if (!modificabile()) return;
  if (!bw.confmod()) return;
  salva();
  if (pagina_.prima)
    if (auto* b = findChild<QPushButton*>("recos")) b->setFocus();
}

void PaginaAnagrafica::cancella() {
  auto& bw = basew();
  if (!modificabile()) return;
  if (!bw.confcanc()) return;
  archivio_->scrivi(bw.recdip, pagina_.vuoto());
  mostra();
}

void PaginaAnagrafica::cercacomune(const RicercaComune& r) {
  auto& bw = basew();
  bool scelto = false;
  {
    const records::CanaleConservato slot;
    scelto = registry::cercacomune(testo(Tx(r.cercata)));
  }
  if (!scelto) return;
  imposta(Tx(r.nome), bw.descomune);
  if (r.provincia) imposta(Tx(r.provincia), bw.provcomune);
  if (r.codice) imposta(Tx(r.codice), bw.codcomune);
}

void PaginaAnagrafica::sceltastato() {
  auto& bw = basew();
  if (!registry::sceltastato()) return;
  imposta(Tx(21), codicestato(bw.scelta));
  imposta(Tx(18), nomestato(bw.scelta));
}

void PaginaAnagrafica::lasciacodice() { controllacodicefiscale(); }

void PaginaAnagrafica::controllacodicefiscale() {
  const auto& bw = basew();
  const Controllo c = controllacf(testo(Tx(1)));
  imposta(Tx(1), c.codice);
  if (c.torna) tornaalcodice();
  if (!c.decodificato) return;
  imposta(Tx(4), bw.sesso);
  imposta(Tx(6), bw.descomune);
  imposta(Tx(7), bw.provcomune);
  imposta(Tx(5), datadecodificata());
}

void PaginaAnagrafica::tornaalcodice() {
  // once the focus has settled where it was going
  QTimer::singleShot(0, this, [this] {
    if (!chiusa_) Tx(1)->setFocus(Qt::OtherFocusReason);
  });
}

void PaginaAnagrafica::cambiapagina(ui::NomeFinestra altra) {
  // the other page opens once this one is gone, over the same window
  QPointer<QWidget> sopra(parentWidget());
  const bool conpadre = sopra != nullptr;
  connect(this, &QObject::destroyed, qApp, [altra, sopra, conpadre] {
    QTimer::singleShot(0, qApp, [altra, sopra, conpadre] {
      if (conpadre && !sopra) return;
      ui::apriFinestra(altra, sopra);
    });
  });
  close();
}

void PaginaAnagrafica::chiudi() { close(); }

void PaginaAnagrafica::avanti() { cambiapagina(pagina_.altra); }
void PaginaAnagrafica::indietro() { cambiapagina(pagina_.altra); }

void PaginaAnagrafica::esc() {
  if (pagina_.senzaesc && QApplication::focusWidget() == Tx(pagina_.senzaesc)) return;
  chiusa_ = true;
  Finestra::esc();
}

void PaginaAnagrafica::closeEvent(QCloseEvent* event) {
  chiusa_ = true;
  Finestra::closeEvent(event);
}

bool PaginaAnagrafica::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<ui::Casella*>(watched);
  if (box && event->type() == QEvent::FocusOut && box->index() == 1 && !chiusa_ && isVisible()) {
    const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
    // only a move to another control of the page, not another window taking over
    if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) lasciacodice();
  }
  if (box && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const auto& ordine = pagina_.invio;
    const auto qui = std::find(ordine.begin(), ordine.end(), box->index());
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qui != ordine.end()) {
      Tx(std::next(qui) == ordine.end() ? ordine.front() : *std::next(qui))->setFocus(Qt::OtherFocusReason);
      return true;
    }
    if (key == Qt::Key_Up && qui != ordine.end()) {
      Tx(qui == ordine.begin() ? ordine.front() : *std::prev(qui))->setFocus(Qt::OtherFocusReason);
      return true;
    }
    if (key == Qt::Key_F9) {
      if (pagina_.f9) salva();
      return true;
    }
  }
  return Finestra::eventFilter(watched, event);
}

void PaginaAnagrafica::paintEvent(QPaintEvent* event) {
  Finestra::paintEvent(event);
  // the panel of the bottom buttons, over the page's background
  QPainter p(this);
  if (pannello_.isValid()) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(212, 212, 212));
    p.drawRoundedRect(QRectF(pannello_), 8, 8);
  }
}

}  // namespace registry
