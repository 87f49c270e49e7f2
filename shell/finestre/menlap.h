#pragma once
#include "shell/finestre/menu.h"

namespace shell {

// "Menù CU Lavoro Autonomo".
class Menlap : public MenuLavoro {
  Q_OBJECT
 public:
  explicit Menlap(QWidget* parent);
};

}  // namespace shell
