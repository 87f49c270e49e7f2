#pragma once
// What the three work menus share: the set picker "Cerca CU", the code and
// name boxes, the closing buttons, and guarded action buttons.
#include <functional>
#include <string>

#include "shell/companions.h"
#include "ui/finestre.h"
#include "ui/finestra.h"

class QGridLayout;

namespace shell {

class MenuLavoro : public ui::Finestra {
  Q_OBJECT
 public:
  MenuLavoro(QWidget* parent, const std::string& caption, const char* name);

  void cercacu();  // "Cerca CU"

 protected:
  struct Guardia {
    std::string rifiuto;  // empty: the button is not guarded
    std::string titolo;   // empty: the program's title
  };
  // An action button; a guarded one refuses while box 1 holds no number.
  void azione(const char* name, const std::string& caption, const Guardia& guardia,
              std::function<void()> esegui);
  void finestra(const char* name, const std::string& caption, const Guardia& guardia, ui::NomeFinestra window);
  void programma(const char* name, const std::string& caption, const Guardia& guardia, Ruolo ruolo);

  // Runs after the agent record of a picked set was split into campicu.
  virtual void caricato() {}

  void showEvent(QShowEvent* event) override;

 private:
  void ricarica();  // the picked set into boxes 1 and 2
  QGridLayout* azioni_;
  int numeroAzioni_ = 0;
};

}  // namespace shell
