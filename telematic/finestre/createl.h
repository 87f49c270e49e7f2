#pragma once
// "Creazione Telematico CU": the window that builds the employees' telematic
// file of the current certificate set.
#include "telematic/build.h"
#include "ui/finestra.h"

class QComboBox;
class QFrame;
class QLabel;

namespace telematic {

class Createl : public ui::Finestra {
  Q_OBJECT
 public:
  explicit Createl(QWidget* parent);

  // Fills the window from the current set; also after each completed build.
  void caricamento();
  // Combo1: the supply chosen by its entry (0 N, 1 A, 2 S, 3 T).
  void sceltaFornitura(int voce);
  // "Elabora".
  void elabora();

  bool singola() const { return singola_; }
  bool conreport() const { return conreport_; }
  const Createlematico& costruzione() const { return costruzione_; }

 private:
  void abilitaProtocolli(bool abilitati);

  QComboBox* combo_;
  QFrame* riquadro_;
  bool singola_ = false;
  bool conreport_ = true;
  Createlematico costruzione_;
};

}  // namespace telematic
