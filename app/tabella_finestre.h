#pragma once
// The composition root's table of windows: the one place that knows every
// window of the program.
#include "ui/finestre.h"

namespace app {

// The windows of the program, by name, as the windows ask for them.
class TabellaFinestre : public ui::Finestre {
 public:
  void apri(ui::NomeFinestra finestra, QWidget* parent) override;
  void mostra(ui::NomeFinestra finestra, QWidget* parent) override;

  // Whether the table builds the window (every name must be).
  static bool costruita(ui::NomeFinestra finestra);
};

// Installs the table for every window.
void installaTabellaFinestre();

}  // namespace app
