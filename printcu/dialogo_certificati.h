#pragma once
// The look both certificate print dialogs share: the "CERTIFICAZIONE UNICA
// 2020" heading with the program's own logos, the title, the agent's name in
// box 0, the frame with boxes 1 to 4 and their labels, the print and exit
// buttons and the status bar.
#include <array>
#include <map>
#include <string>

#include "ui/dialogo_stampa.h"

namespace printcu {

class DialogoCertificati : public ui::DialogoStampa {
  Q_OBJECT
 public:
  struct Aspetto {
    const char* nome;     // objectName
    const char* caption;  // window title
    const char* titolo;   // the title label
    int xTitolo;          // its left edge, twips
    std::array<const char*, 4> etichette;
    int altezza;  // the window's height, twips
  };
  // `aiuti`: the help texts of boxes 1 to 4.
  DialogoCertificati(QWidget* parent, const Aspetto& aspetto, std::map<int, std::string> aiuti);

 protected:
  // Command1: the print.
  virtual void stampa() = 0;
};

}  // namespace printcu
