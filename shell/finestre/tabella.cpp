#include "shell/finestre/tabella.h"

#include <QGridLayout>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/ui.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/text.h"
#include "archives/archivi.h"
#include "shell/finestre/crearchivio.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "ui/insieme.h"

namespace shell {
using records::basew;

Tabella::Tabella(QWidget* parent) : Finestra(parent, "Tabella archivi", "tabella") {
  codice_ = aggiungiCasella(0);
  codice_->setObjectName("codice");
  aggiungiCasella(1, 1);
  for (int i = 2; i <= 4; ++i) aggiungiCasella(i, 4);
  impostaNavigazione({.primo = 1, .ultimo = 4});
  impostaAiuti({{1, " Selezionare la tipologia (1,2,3)"},
                {2, " Numero Max Lavoratori Dipendenti"},
                {3, " Numero Max Lavoratori Autonomi"},
                {4, " Numero Max versamenti ritenute in F24"}});
  aggiungiBarraStato();
  descrizione_ = new QLineEdit(this);
  descrizione_->setObjectName("descrizione");
  ui::larghezza(descrizione_, 19);  // the longest description, "Lavoro Dip+Autonomo"
  nome_ = new QLineEdit(this);
  nome_->setObjectName("nome");
  connect(Tx(1), &QLineEdit::textChanged, this, &Tabella::descrivi);

  auto* sceglie = pulsanteFigura("Command1", "Pagina avanti", QStyle::SP_ArrowForward, Misura::piccola);
  auto* indietro = pulsanteIndietro();
  auto* memorizza = pulsanteMemorizza();
  auto* esci = pulsanteMenu();
  connect(sceglie, &QPushButton::clicked, this, &Tabella::scegli);
  connect(memorizza, &QPushButton::clicked, this, &Tabella::conferma);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Seleziona Certificazione", this), 0, 0);
  grid->addWidget(codice_, 0, 1);
  grid->addWidget(sceglie, 0, 2);
  grid->addWidget(nome_, 1, 0, 1, 3);
  grid->addWidget(new QLabel("Tipologia", this), 2, 0);
  grid->addWidget(Tx(1), 2, 1);
  grid->addWidget(descrizione_, 2, 2);
  righeRecords(grid, 3, this, Tx(2), Tx(3), Tx(4));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(rigaPulsanti({indietro, memorizza, esci}));
  layout->addWidget(barraStato());

  archives::leggidisco();
  // a set that no longer exists is not opened: opening would leave an empty
  // archive behind that keeps its code from ever being proposed again
  if (records::textValue(basew().codcu) > 0 && archives::insiemeCorrente()) mostraInsieme();
}

void Tabella::descrivi() {
  const double tipo = records::textValue(ui::testo(Tx(1)));
  if (tipo == 1) ui::imposta(descrizione_, "Lavoro Dipendente");
  else if (tipo == 2) ui::imposta(descrizione_, "Lavoro Autonomo");
  else if (tipo == 3) ui::imposta(descrizione_, "Lavoro Dip+Autonomo");
}

void Tabella::mostraInsieme() {
  records::Canale fcu = archives::archivio(records::canali::kInsieme.archivio, "FCU");
  fcu.apri();
  // a failed read shows nothing rather than the previous set's values,
  // which a confirmation would then store into this set
  const auto sostituto = archives::leggifrontespizio(fcu);
  ui::imposta(nome_, sostituto ? archives::nomeUnito(sostituto->campi()) : "");
  const archives::Paramarchivi p = archives::leggiparamarchivi(fcu).value_or(archives::Paramarchivi{});
  ui::imposta(Tx(1), p.tipologiacu);
  ui::imposta(Tx(2), p.maxdip);
  ui::imposta(Tx(3), p.maxaut);
  ui::imposta(Tx(4), p.maxritenute);
  ui::imposta(codice_, basew().codcu);
}

void Tabella::scegli() { ui::scegliInsieme([this] { mostraInsieme(); }); }

void Tabella::conferma() {
  if (!archives::insiemeCorrente()) {
    platform::msgbox("Selezionare prima una certificazione");
    return;
  }
  auto& bw = basew();
  if (!bw.confmod()) return;
  archives::scriviParametri({ui::testo(Tx(1)), ui::testo(Tx(2)), ui::testo(Tx(3)), ui::testo(Tx(4))});
}

}  // namespace shell
