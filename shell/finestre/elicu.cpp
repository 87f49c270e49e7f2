#include "shell/finestre/elicu.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui.h"
#include "records/basew.h"
#include "records/canali.h"
#include "archives/archivi.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "ui/insieme.h"

namespace shell {
using records::basew;

Elicu::Elicu(QWidget* parent) : Finestra(parent, "Elimina Certificazione", "Elicu") {
  codice_ = new QLineEdit(this);
  codice_->setObjectName("codice");
  nome_ = new QLineEdit(this);
  nome_->setObjectName("nome");
  auto* sceglie = pulsanteFigura("Command3", "Pagina avanti", QStyle::SP_ArrowForward, Misura::piccola);
  auto* elimina = pulsante("Command1", "Elimina Certificazione");
  auto* esci = pulsanteMenu();
  connect(sceglie, &QPushButton::clicked, this, &Elicu::scegli);
  connect(elimina, &QPushButton::clicked, this, &Elicu::elimina);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Seleziona CU", this), 0, 0);
  grid->addWidget(codice_, 0, 1);
  grid->addWidget(nome_, 0, 2);
  grid->addWidget(sceglie, 0, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(elimina);
  buttons->addStretch();
  buttons->addWidget(esci);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  archives::leggidisco();
  ui::imposta(codice_, basew().codcu);
}

void Elicu::scegli() { ui::scegliInsieme([this] { mostraInsieme(); }); }

void Elicu::mostraInsieme() {
  records::Canale fcu = archives::archivio(records::canali::kInsieme.archivio, "FCU");
  fcu.apri();
  const auto sostituto = archives::leggifrontespizio(fcu);
  ui::imposta(nome_, sostituto ? archives::nomeSpaziato(sostituto->campi()) : "");
  ui::imposta(codice_, basew().codcu);
}

void Elicu::elimina() {
  if (!archives::codiceValido(basew().codcu)) {
    platform::msgbox("Selezionare prima una certificazione");
    return;
  }
  auto& bw = basew();
  if (!bw.confmod()) return;
  archives::eliminaArchivi();
}

}  // namespace shell
