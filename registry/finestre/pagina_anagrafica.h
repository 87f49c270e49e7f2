#pragma once
// One framework for the four registry pages: a page is a window description
// (its boxes with their labels, places, fields and help texts, its buttons,
// its order of Tab) and a table of its records (Enter, keys, store); the
// framework builds, loads, moves, stores and blanks from them. What differs between pages is data; the
// self-employed page's two-way code check is the one override.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <QStyle>

#include "records/canale.h"
#include "records/layout.h"
#include "registry/anagrafica.h"
#include "ui/finestra.h"
#include "ui/finestre.h"
#include "ui/maschera.h"

class QLineEdit;

namespace registry {

// A box of a page, 390 twips high, with its label beside it and the record
// field it shows; places and sizes in twips.
constexpr ui::Controllo casella(int box, const char* etichetta, int left, int top, int width, std::string_view campo,
                                const char* aiuto, int caratteri = 0) {
  return {.genere = ui::TipoControllo::casella,
          .indice = box,
          .testo = etichetta,
          .posto = {left, top, width, 390},
          .limite = caratteri,
          .campo = campo,
          .aiuto = aiuto};
}

// A picture button of a page; a search button carries the page's magnifier,
// the bottom ones stand on the rounded panel.
constexpr ui::Controllo comando(const char* nome, int left, int top, int width, int height, const char* tooltip,
                                QStyle::StandardPixmap icona, bool basso = false) {
  return {.genere = ui::TipoControllo::pulsante,
          .nome = nome,
          .posto = {left, top, width, height},
          .suggerimento = tooltip,
          .icona = icona,
          .opzioni = basso ? ui::inPannello : 0u};
}
constexpr ui::Controllo cerca(const char* nome, int left, int top, int width, const char* tooltip) {
  return {.genere = ui::TipoControllo::pulsante,
          .nome = nome,
          .posto = {left, top, width, 375},
          .suggerimento = tooltip,
          .disegno = ui::Disegno::lente};
}

// The record number and the count on the top row: shown only, never read back.
constexpr ui::Controllo numero(const char* nome, int left) {
  return {.genere = ui::TipoControllo::riga, .nome = nome, .posto = {left, 360, 480, 390}, .opzioni = ui::soloLettura};
}

// A municipality search: the button, the box searched and the boxes that a
// pick fills (0: none).
struct RicercaComune {
  const char* pulsante;
  int cercata, nome, provincia, codice;
};

struct Pagina {
  ui::Maschera maschera;
  std::string_view titolo;  // followed by ragsoc
  std::string_view archivio;
  bool prima;  // page 1: reads the count, moves, blanks
  Massimo massimo;
  const records::Layout& (*layout)();
  void (*carica)(std::string_view record);   // loads a record as read into the field arrays
  void (*rileggi)(std::string_view record);  // the record as it stands, before a store
  std::string (*immagine)();                 // the page's record image, from the field arrays
  std::string (*vuoto)();                    // the blank record (page 1)
  bool maiuscole;                            // the store upper-cases the boxes
  std::span<const int> salva;                // boxes in the order of the store
  // boxes that, unchanged, leave their field as stored (the loader blanks
  // A176 in memory only), unless the field holds only NULs
  std::span<const int> conservate;
  std::span<const RicercaComune> ricerche;
  const char* stato;           // the foreign-state button, or nullptr
  std::span<const int> invio;  // Enter and Up move in this order; empty: they do not
  bool f9;                     // F9 stores without asking
  int senzaEsc;                // the box in which Esc does nothing, or 0
  ui::NomeFinestra altra;      // avanti of page 1, indietro of page 2
};

class PaginaAnagrafica : public ui::Finestra {
  Q_OBJECT
 public:
  PaginaAnagrafica(QWidget* parent, const Pagina& pagina);

  void recop();
  void recos();
  void conferma();
  void cancella();  // Command1
  void avanti();
  void indietro();
  void chiudi();  // esci, indietro of page 1
  void cercacomune(const RicercaComune& ricerca);
  void sceltastato();
  // The page's store without a question; false when nothing was written.
  bool salva();
  // Whether the slot on show can be edited and stored.
  bool modificabile() const;

 protected:
  // Leaving box 1: the codice fiscale is checked and decoded.
  virtual void lasciaCodice();
  void controllaCodiceFiscale();
  void tornaAlCodice();

  bool eventFilter(QObject* watched, QEvent* event) override;
  void esc() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void costruisci();
  void apri();
  void mostra();  // load and show slot recdip
  void mostraNumero();
  void cambiaPagina(ui::NomeFinestra altra);
  const ui::Controllo& casella(int box) const;
  std::string& campo(std::string_view etichetta) const;

  const Pagina& pagina_;
  std::optional<records::Canale> archivio_;  // the worker archive, open while the page is shown
  QLineEdit* record_;
  QLineEdit* ureco_;  // page 1 only
  long conta_ = 0;
  bool caricato_ = false;
  bool chiusa_ = false;
  std::map<int, std::string> mostrato_;  // what each box showed at the last load
};

}  // namespace registry
