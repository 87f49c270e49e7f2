#pragma once
// "Stampa Certificazione dipendenti": the summary certificates of a range of
// employee records of the current set.
#include "printcu/finestre/dialogo_certificati.h"

namespace printcu {

class Stsint : public DialogoCertificati {
  Q_OBJECT
 public:
  explicit Stsint(QWidget* parent);
};

}  // namespace printcu
