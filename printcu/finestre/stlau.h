#pragma once
// "Stampa Certificazione Autonomi": the certificates of a range of
// self-employed records of the current set.
#include "printcu/finestre/dialogo_certificati.h"

namespace printcu {

class Stlau : public DialogoCertificati {
  Q_OBJECT
 public:
  explicit Stlau(QWidget* parent);
};

}  // namespace printcu
