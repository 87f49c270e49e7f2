#pragma once
// "Stampa Certificazione Ordinaria": the window that prints the ordinary
// certificates of a range of employee records of the current set; the third
// look of the certificate dialogs, with three boxes.
#include "print/caricafcu.h"
#include "ui/finestra.h"

namespace printcu {

class Stordn : public ui::Finestra {
  Q_OBJECT
 public:
  explicit Stordn(QWidget* parent);

  // Command1: prints boxes 1 to 2's range, then the window closes; over a
  // set the load step could not read, its box again and the window stays.
  void stampa();

  const std::string& percorso() const { return percorso_; }

 private:
  print::DatiSostituto dati_;
  std::string percorso_;
  bool trovato_ = false;
};

}  // namespace printcu
