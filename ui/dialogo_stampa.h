#pragma once
// The employee print dialogs (ordinary and summary certificates): box 0 with
// the agent's name above boxes 1 to n, help texts in the status bar, Enter
// and Up between boxes 1 to n, Esc closes every file and the dialog.
#include "ui/finestra.h"

namespace ui {

class DialogoStampa : public Finestra {
  Q_OBJECT
 public:
  // Boxes Tx(0) to Tx(caselle) and StatusBar1 are made here; `aiuti` are the
  // help texts by box (the print layer's aiutiStampa).
  DialogoStampa(QWidget* parent, const std::string& caption, const char* name, int caselle,
                std::map<int, std::string> aiuti);

 protected:
  // The dialog opens on the print button; Tab then visits the exit button,
  // boxes 1 to n and box 0 last.
  void ordineTab(QWidget* stampa, QWidget* esci);
};

}  // namespace ui
