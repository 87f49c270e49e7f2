#pragma once
#include "agent/sostituto.h"
#include "ui/finestra.h"

class QLineEdit;

namespace agent {

// "Frontespizio - Dati sostituto", page 1 of 3 of the agent record of the
// current set: the agent itself, its representative and the counts.
class Bascu : public ui::Finestra {
  Q_OBJECT
 public:
  explicit Bascu(QWidget* parent);

  void cercaAttivita();  // Command1: ATECO code
  void cercaCarica();    // Command2: codice carica
  void cercacu();        // Command3: "Seleziona CU"
  void importaditta();   // Command4: the agent's data from a company file
  void oggi();           // Command5: today's date
  void conferma();       // store the page
  void avanti();         // on to the intermediary page
  void indietro();       // recount, back to the main window

  // The set's certification type, read with the set; the import needs it.
  int tipologiacu() const { return tipologia_; }

 private:
  void mostraInsieme();  // record 1 of codcu into the boxes
  Caselle caselle() const;
  void riempi(const Caselle& tx);

  QLineEdit* nome_;
  QLineEdit* ateco_;
  QLineEdit* carica_;
  int tipologia_ = 0;
  // the set whose record 1 campicu holds; empty when none could be read, so
  // that no store writes fields of no record, or of another set, into codcu
  std::string caricato_;
};

}  // namespace agent
