#pragma once
#include "ui/finestra.h"

namespace shell {

// "Elimina Certificazione": deletes the archives of a set.
class Elicu : public ui::Finestra {
  Q_OBJECT
 public:
  explicit Elicu(QWidget* parent);

  void scegli();   // "Pagina avanti" beside "Seleziona CU"
  void elimina();  // "Elimina Certificazione"

 private:
  void mostraInsieme();  // the name of set codcu and its code
  QLineEdit* codice_;
  QLineEdit* nome_;
};

}  // namespace shell
