#pragma once
#include "ui/finestra.h"

class QGridLayout;
class QListWidget;

namespace shell {

// The rows "TIPO ARCHIVIO" / "RECORDS" of the archive windows, from `riga` on:
// employees, self-employed workers and withholding rows.
void righeRecords(QGridLayout* grid, int riga, QWidget* owner, ui::Casella* dip, ui::Casella* aut, ui::Casella* rit);

// "Creazioni Archivi CU/770": proposes a free code and creates its archives.
class Crearchivio : public ui::Finestra {
  Q_OBJECT
 public:
  explicit Crearchivio(QWidget* parent);

  void proponi();  // "Crea Nuova Certificazione"
  void crea();     // "Memorizza il record modificato"
  void elenca();   // "Visualizza codici CU caricate"

 private:
  QListWidget* tipologie_;
};

}  // namespace shell
