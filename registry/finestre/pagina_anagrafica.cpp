/*
 * Runs a registry page from its Pagina table: it builds the controls, opens the archive, shows one
 * slot in the boxes and stores or blanks it. A record goes from the archive into the shared arrays
 * campicu and campicu2 and from there to the boxes; a store takes the way back, after a fresh read
 * of the slot. The slot number is basew().recdip, which the pages share, so page 2 opens on the
 * slot that page 1 left.
 */
#include "registry/finestre/pagina_anagrafica.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "platform/ui.h"
#include "records/basew.h"
#include "records/text.h"
#include "registry/ricerche.h"

namespace registry {

using records::basew;
using ui::imposta;
using ui::testo;

// Only a reference to the table is kept, and the search buttons hold references to its rows, so
// the table must outlive the window.
PaginaAnagrafica::PaginaAnagrafica(QWidget* parent, const Pagina& pagina)
    : Finestra(parent, std::string(pagina.titolo), pagina.maschera.nome), pagina_(pagina) {
  costruisci();
  apri();
}

void PaginaAnagrafica::costruisci() {
  ui::Finestra::costruisci(pagina_.maschera);
  record_ = controllo<QLineEdit>("record");
  ureco_ = pagina_.prima ? controllo<QLineEdit>("ureco") : nullptr;

  if (pagina_.prima) {
    collega("recop", [this] { recop(); });
    collega("recos", [this] { recos(); });
    collega("Command1", [this] { cancella(); });
    collega("avanti", [this] { avanti(); });
    collega("indietro", [this] { chiudi(); });
  } else {
    collega("indietro", [this] { indietro(); });
  }
  collega("conferma", [this] { conferma(); });
  collega("esci", [this] { chiudi(); });
  for (const RicercaComune& r : pagina_.ricerche) collega(r.pulsante, [this, &r] { cercacomune(r); });
  if (pagina_.stato) collega(pagina_.stato, [this] { sceltastato(); });
}

void PaginaAnagrafica::apri() {
  auto& bw = basew();
  if (pagina_.prima) {
    const Conteggio c = contaSlot(pagina_.massimo);
    conta_ = c.record;
    if (!c.avviso.empty()) platform::msgBox(c.avviso);
  }
  if (ureco_) ureco_->setText(QString::number(conta_));
  archivio_.emplace(apriArchivioAnagrafica(pagina_.archivio));
  // Page 1 starts at slot 1 on each opening, also on the way back from page 2. With no slots
  // conta_ is 0, and slot 1 is out of range.
  if (pagina_.prima) bw.recdip = 1;
  mostra();
  setWindowTitle(ui::qt(std::string(pagina_.titolo) + bw.ragsoc));
}

bool PaginaAnagrafica::modificabile() const {
  const long recdip = basew().recdip;
  return caricato_ && recdip >= 1 && (!pagina_.prima || recdip <= conta_);
}

void PaginaAnagrafica::mostraNumero() {
  const std::string n = std::to_string(basew().recdip);
  record_->setText(QString::fromStdString(pagina_.prima ? " " + n : n));
}

void PaginaAnagrafica::mostra() {
  auto& bw = basew();
  mostraNumero();
  const bool slot = bw.recdip >= 1 && (!pagina_.prima || bw.recdip <= conta_);
  // Cleared before the read, so that a failed one cannot leave the previous slot's true behind and
  // let salva() write.
  caricato_ = false;
  if (slot) {
    const auto record = archivio_->leggi(bw.recdip);
    if (record) pagina_.carica(*record);
    caricato_ = record.has_value();
  }
  // a slot that could not be read shows nothing: no other record's data
  for (const ui::Controllo& c : pagina_.maschera.controlli) {
    if (c.genere != ui::TipoControllo::casella) continue;
    const std::string valore = caricato_ ? campo(c.campo) : std::string();
    mostrato_[c.indice] = valore;
    imposta(Tx(c.indice), valore);
    Tx(c.indice)->setCursorPosition(0);  // a field wider than its box shows its start
    Tx(c.indice)->setEnabled(slot);
  }
  // with no slot at all there is nothing to edit, store or blank
  for (const char* nome : {"conferma", "Command1", "avanti", "Command2", "Command3", "Command4"})
    if (auto* b = findChild<QPushButton*>(nome)) b->setEnabled(slot);
}

const ui::Controllo& PaginaAnagrafica::casella(int box) const {
  for (const ui::Controllo& c : pagina_.maschera.controlli)
    if (c.genere == ui::TipoControllo::casella && c.indice == box) return c;
  throw std::logic_error("no box " + std::to_string(box) + " on " + pagina_.maschera.nome);
}

// The reference leads into the basew() arrays, so an assignment to it in salva() changes the
// fields from which the record image is made.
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
  // With 5 slots, slot 5 gives min(5, 6) and stays at 5; with none, min(0, 2) gives 0 and the
  // outer max brings it back to 1.
  bw.recdip = std::max(1L, std::min(conta_, bw.recdip + 1));
  mostra();
}

bool PaginaAnagrafica::salva() {
  if (!modificabile()) return false;
  // the record as it stands now, so that what another program wrote since it
  // was shown is kept; a record that cannot be read is not written
  const auto record = archivio_->leggi(basew().recdip);
  if (!record) return false;
  // The arrays take the fresh record first and the boxes go over it, so fields that the page does
  // not store keep what the archive holds now.
  pagina_.rileggi(*record);
  const records::Layout& layout = pagina_.layout();
  std::map<int, std::string> scritto;
  for (int box : pagina_.salva) {
    const ui::Controllo& c = casella(box);
    const std::size_t width = layout.at(c.campo).width;
    std::string valore = copiacampo(testo(Tx(box)), width, pagina_.maiuscole);
    // A kept box can show blanks over stored text. Left alone, it must not wipe that text, so its
    // field is skipped. Both sides of the comparison pass through copiacampo(), so that its
    // changes to width and case do not count as an edit.
    const bool conserva =
        std::find(pagina_.conservate.begin(), pagina_.conservate.end(), box) != pagina_.conservate.end();
    // a field of NULs hides nothing to keep: it gets the box like any other
    if (conserva && valore == copiacampo(mostrato_[box], width, pagina_.maiuscole) &&
        records::blankIfNul(campo(c.campo)) == campo(c.campo))
      continue;
    campo(c.campo) = valore;
    scritto[box] = std::move(valore);
  }
  if (!archivio_->scrivi(basew().recdip, pagina_.immagine())) return false;
  // Only after a successful write: a failed store leaves the old copies, and the next one still
  // judges the boxes against what was last loaded or stored.
  for (auto& [box, valore] : scritto) mostrato_[box] = std::move(valore);
  return true;
}

void PaginaAnagrafica::conferma() {
  if (!modificabile()) return;
  if (!platform::confmod()) return;
  salva();
  if (pagina_.prima)
    if (auto* b = findChild<QPushButton*>("recos")) b->setFocus();
}

void PaginaAnagrafica::cancella() {
  auto& bw = basew();
  if (!modificabile()) return;
  if (!platform::confcanc()) return;
  // The slot is overwritten, not removed, so conta_ and the numbers of the other slots stay as
  // they are.
  archivio_->scrivi(bw.recdip, pagina_.vuoto());
  mostra();
}

void PaginaAnagrafica::cercacomune(const RicercaComune& r) {
  std::optional<archives::Comune> scelto;
  {
    const records::CanaleConservato slot;
    scelto = registry::cercacomune(testo(Tx(r.cercata)));
  }
  if (!scelto) return;
  imposta(Tx(r.nome), scelto->nome);
  if (r.provincia) imposta(Tx(r.provincia), scelto->prov);
  if (r.codice) imposta(Tx(r.codice), scelto->catastale);
}

void PaginaAnagrafica::sceltastato() {
  const std::optional<std::string> scelto = registry::sceltastato();
  if (!scelto) return;
  imposta(Tx(21), codiceStato(*scelto));
  imposta(Tx(18), nomeStato(*scelto));
}

void PaginaAnagrafica::lasciaCodice() { controllaCodiceFiscale(); }

// The code returned goes back into the box whether or not it was decoded. Sex and birthplace are
// read from basew() after controllaCf(), and only a decoded code may fill the other boxes.
void PaginaAnagrafica::controllaCodiceFiscale() {
  const auto& bw = basew();
  const Controllo c = controllaCf(testo(Tx(1)));
  imposta(Tx(1), c.codice);
  if (c.torna) tornaAlCodice();
  if (!c.decodificato) return;
  imposta(Tx(4), bw.sesso);
  imposta(Tx(6), bw.descomune);
  imposta(Tx(7), bw.provcomune);
  imposta(Tx(5), dataDecodificata());
}

void PaginaAnagrafica::tornaAlCodice() {
  // once the focus has settled where it was going
  QTimer::singleShot(0, this, [this] {
    if (!chiusa_) Tx(1)->setFocus(Qt::OtherFocusReason);
  });
}

void PaginaAnagrafica::cambiaPagina(ui::NomeFinestra altra) {
  // the other page opens once this one is gone, over the same window
  QPointer<QWidget> sopra(parentWidget());
  // A null QPointer means either no parent or a parent destroyed since. The flag tells them apart,
  // so a page without a parent can still open the other one.
  const bool conPadre = sopra != nullptr;
  // The context is qApp and nothing of this page is captured, since the page is being destroyed
  // when this runs; the timer lets its destructor finish first.
  connect(this, &QObject::destroyed, qApp, [altra, sopra, conPadre] {
    QTimer::singleShot(0, qApp, [altra, sopra, conPadre] {
      if (conPadre && !sopra) return;
      ui::apriFinestra(altra, sopra);
    });
  });
  close();
}

void PaginaAnagrafica::chiudi() { close(); }

void PaginaAnagrafica::avanti() { cambiaPagina(pagina_.altra); }
void PaginaAnagrafica::indietro() { cambiaPagina(pagina_.altra); }

void PaginaAnagrafica::esc() {
  if (pagina_.senzaEsc && QApplication::focusWidget() == Tx(pagina_.senzaEsc)) return;
  // Set before closing starts, so that box 1 losing the focus on the way out does not trigger the
  // code check.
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
    if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) lasciaCodice();
  }
  if (box && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const auto& ordine = pagina_.invio;
    // A box outside the list gives end(), and its Enter and Up pass on to the base class. Enter on
    // the last box wraps to the first; Up on the first stays there.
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

}  // namespace registry
