#pragma once
// One framework for the four registry pages: a page is a table (its boxes
// with their labels, places, fields and help texts, its buttons, its order of
// Tab and Enter, its keys, its store) and the framework builds, loads,
// moves, stores and blanks from it. What differs between pages is data; the
// self-employed page's two-way code check is the one override.
#include <QRect>
#include <QStyle>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "records/canale.h"
#include "records/layout.h"
#include "registry/anagrafica.h"
#include "ui/finestre.h"
#include "ui/finestra.h"

class QLineEdit;

namespace registry {

// Places and sizes in twips, from the top-left corner of the client area.
struct CasellaPagina {
  int box;
  const char* etichetta;
  int left, top, width;
  std::string_view campo;  // the field's label in the record's layout
  const char* aiuto;
  int caratteri = 0;       // most characters the box takes; 0: any text
  // an unchanged box leaves its field as stored (the loader blanks A176 in
  // memory only), unless the field holds only NULs
  bool conserva = false;
};

struct ComandoPagina {
  const char* nome;
  int left, top, width, height;
  const char* tooltip;  // empty: none
  QStyle::StandardPixmap icona;  // SP_CustomBase: the page's magnifier
  bool basso = false;            // on the rounded panel of the bottom buttons
};

// A municipality search: the button, the box searched and the boxes that a
// pick fills (0: none).
struct RicercaComune {
  const char* pulsante;
  int cercata, nome, provincia, codice;
};

struct EtichettaPagina {
  const char* testo;
  int left, top;
};

struct Pagina {
  const char* nome;
  int larghezza, altezza;
  std::string_view titolo;  // followed by ragsoc
  std::string_view archivio;
  bool prima;               // page 1: reads the count, moves, blanks
  Massimo massimo;
  const records::Layout& (*layout)();
  void (*carica)(std::string_view record);   // loads a record as read into the field arrays
  void (*rileggi)(std::string_view record);  // the record as it stands, before a store
  std::string (*immagine)();                 // the page's record image, from the field arrays
  std::string (*vuoto)();                    // the blank record (page 1)
  bool maiuscole;           // the store upper-cases the boxes
  std::span<const CasellaPagina> caselle;
  std::span<const int> salva;  // boxes in the order of the store
  std::span<const ComandoPagina> comandi;
  std::span<const RicercaComune> ricerche;
  const char* stato;           // the foreign-state button, or nullptr
  std::span<const EtichettaPagina> etichette;
  int record, ureco;           // left of the record number and count boxes (0: none), on the top row
  std::span<const std::string_view> tab;
  int primacasella;
  std::span<const int> invio;  // Enter and Up move in this order; empty: they do not
  bool f9;                     // F9 stores without asking
  int senzaesc;                // the box in which Esc does nothing, or 0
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
  long numerorecord() const { return conta_; }

 protected:
  // Leaving box 1: the codice fiscale is checked and decoded.
  virtual void lasciacodice();
  void controllacodicefiscale();
  void tornaalcodice();

  bool eventFilter(QObject* watched, QEvent* event) override;
  void esc() override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void costruisci();
  void apri();
  void mostra();  // load and show slot recdip
  void mostranumero();
  void cambiapagina(ui::NomeFinestra altra);
  const CasellaPagina& casella(int box) const;
  std::string& campo(std::string_view etichetta) const;

  const Pagina& pagina_;
  std::optional<records::Canale> archivio_;  // the worker archive, open while the page is shown
  QLineEdit* record_ = nullptr;
  QLineEdit* ureco_ = nullptr;
  long conta_ = 0;
  bool caricato_ = false;
  bool chiusa_ = false;
  std::map<int, std::string> mostrato_;  // what each box showed at the last load
  QRect pannello_;
};

}  // namespace registry
