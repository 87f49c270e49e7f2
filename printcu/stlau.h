#pragma once
// "Stampa Certificazione Autonomi": the certificates of a range of
// self-employed records of the current set.
#include "printcu/certificati.h"
#include "printcu/dialogo_certificati.h"

namespace printcu {

class Stlau : public DialogoCertificati {
  Q_OBJECT
 public:
  explicit Stlau(QWidget* parent);

  // stampacuaut; the window closes once a document was made.
  void stampa() override;

 private:
  Insieme insieme_;
};

}  // namespace printcu
