#pragma once
#include "shell/finestre/menu.h"

namespace shell {

// "Menù Modello 770".
class Men770 : public MenuLavoro {
  Q_OBJECT
 public:
  explicit Men770(QWidget* parent);
};

}  // namespace shell
