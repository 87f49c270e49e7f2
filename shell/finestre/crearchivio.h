#pragma once
#include <array>

#include "ui/finestra.h"
#include "ui/maschera.h"

namespace shell {

// The labels "TIPO ARCHIVIO" / "RECORDS" of the archive windows at `y`, the
// records' column at `x` and `larghezza` wide, and below them the rows of
// employees, self-employed workers and withholding rows, 420 twips apart.
constexpr std::array<ui::Controllo, 5> etichetteArchivi(int y, int x, int larghezza) {
  return {ui::etichetta("TIPO ARCHIVIO", {165, y, 2250, 210}), ui::etichetta("RECORDS", {x, y, larghezza, 210}),
          ui::etichetta("1   Lavoratori Dipendenti", {165, y + 300, 2250, 330}),
          ui::etichetta("2   Lavoratori Autonomi", {165, y + 720, 2250, 330}),
          ui::etichetta("3   Ritenute ST\\SV", {165, y + 1140, 2250, 330})};
}

// "Creazioni Archivi CU/770": proposes a free code and creates its archives.
class Crearchivio : public ui::Finestra {
  Q_OBJECT
 public:
  explicit Crearchivio(QWidget* parent);

  void proponi();  // "Crea Nuova Certificazione"
  void crea();     // "Memorizza il record modificato"
  void elenca();   // "Visualizza codici CU caricate"
};

}  // namespace shell
