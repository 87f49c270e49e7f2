#pragma once
#include "shell/finestre/menu.h"

namespace shell {

// "Menù dipendente CU".
class Mendip : public MenuLavoro {
  Q_OBJECT
 public:
  explicit Mendip(QWidget* parent);

  void prelevaPaghe();  // "Preleva da Procedure Paghe"

 protected:
  void caricato() override;
  void esegui(std::string_view nome) override;  // Command12

 private:
  std::string procedura_;  // the agent's payroll product, from the last pick
};

}  // namespace shell
