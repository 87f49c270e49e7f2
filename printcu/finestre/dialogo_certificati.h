#pragma once
// The look both certificate print dialogs share: the "CERTIFICAZIONE UNICA
// 2020" heading with the program's own logos, the title, the agent's name in
// box 0, the frame with boxes 1 to 4 and their labels, the print and exit
// buttons and the status bar.
#include <array>
#include <map>
#include <string>

#include "printcu/certificati.h"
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
    // the print Command1 runs with the agent's data and boxes 1, 2 and 4
    bool (*stampa)(const print::DatiSostituto& sostituto, const Scelte& scelte);
  };
  // `aiuti`: the help texts of boxes 1 to 4. The load step reads the current
  // set and fills boxes 0, 1 and 3; the window fills boxes 2 and 4.
  DialogoCertificati(QWidget* parent, const Aspetto& aspetto, std::map<int, std::string> aiuti);

  // Command1: the print, under the wait cursor; the window closes once the
  // document was written. A set without its archive is said again and
  // nothing is printed.
  void stampa();

 protected:
  const Insieme& insieme() const { return insieme_; }

 private:
  bool (*stampa_)(const print::DatiSostituto&, const Scelte&);
  Insieme insieme_;
};

}  // namespace printcu
