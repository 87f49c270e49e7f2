#pragma once
#include "ui/finestra.h"

namespace shell {

// "Tabella archivi": shows and changes the parameters of a set.
class Tabella : public ui::Finestra {
  Q_OBJECT
 public:
  explicit Tabella(QWidget* parent);

  void scegli();    // "Pagina avanti" beside "Seleziona Certificazione"
  void conferma();  // "Memorizza il record modificato"
  // tabella's status bar routine takes the text itself
  void messaggi(const std::string& text) { Messaggio(text); }

 private:
  void mostraInsieme();  // name and parameters of the set codcu, FCU left open on slot 1
  void descrivi();       // the description follows box 1

  ui::Casella* codice_;
  QLineEdit* descrizione_;
  QLineEdit* nome_;
};

}  // namespace shell
