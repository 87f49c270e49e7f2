#include "shell/finestre/crearchivio.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/ui.h"
#include "records/basew.h"
#include "records/text.h"
#include "archives/archivi.h"
#include "archives/current_set.h"

namespace shell {
using records::basew;

void righeRecords(QGridLayout* grid, int riga, QWidget* owner, ui::Casella* dip, ui::Casella* aut, ui::Casella* rit) {
  grid->addWidget(new QLabel("TIPO ARCHIVIO", owner), riga, 0);
  grid->addWidget(new QLabel("RECORDS", owner), riga, 1);
  const std::pair<const char*, ui::Casella*> righe[] = {
      {"1   Lavoratori Dipendenti", dip}, {"2   Lavoratori Autonomi", aut}, {"3   Ritenute ST\\SV", rit}};
  for (const auto& [etichetta, box] : righe) {
    ++riga;
    grid->addWidget(new QLabel(etichetta, owner), riga, 0);
    grid->addWidget(box, riga, 1);
  }
}

Crearchivio::Crearchivio(QWidget* parent) : Finestra(parent, "Creazioni Archivi CU/770", "crearchivio") {
  for (int i = 1; i <= 5; ++i) aggiungiCasella(i, i == 2 ? 1 : 4);
  Tx(1)->setEnabled(false);
  impostaNavigazione({.primo = 2, .ultimo = 5, .taglia = true, .invio = true, .su = true, .esc = true});
  impostaAiuti({{2, " 1 = Lavoro Dipendente   2 = Lavoro Autonomo   3 = Entrambi"},
                {3, " Certificazione di lavoro dipendente"},
                {4, " Certificazione di lavoro autonomo"},
                {5, " Versamenti Ritenute 770"}});
  aggiungiBarraStato();
  barraStato()->showMessage(" Creazione degli archivi di una nuova certificazione");

  tipologie_ = new QListWidget(this);
  tipologie_->setObjectName("List1");
  tipologie_->addItems({"1=Lavoro dipendente", "2=Lavoro autonomo", "3=Lavoro dip.+auton."});
  tipologie_->setMaximumHeight(tipologie_->sizeHintForRow(0) * 3 + 6);
  connect(tipologie_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) ui::imposta(Tx(2), std::to_string(row + 1));
  });

  auto* proposta = pulsante("Command2", "Crea Nuova Certificazione");
  auto* memorizza = pulsanteMemorizza("command3");
  auto* elenco = pulsanteFigura("Command1", "Pagina avanti", QStyle::SP_ArrowForward, Misura::piccola);
  auto* indietro = pulsanteIndietro();
  auto* menu = pulsanteMenu("command4");
  connect(proposta, &QPushButton::clicked, this, &Crearchivio::proponi);
  connect(memorizza, &QPushButton::clicked, this, &Crearchivio::crea);
  connect(elenco, &QPushButton::clicked, this, &Crearchivio::elenca);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Codice", this), 0, 0);
  grid->addWidget(Tx(1), 0, 1);
  grid->addWidget(proposta, 0, 2, 1, 2);
  grid->addWidget(new QLabel("Tipologia Certificazione", this), 1, 0);
  grid->addWidget(Tx(2), 1, 1);
  grid->addWidget(tipologie_, 1, 2, 1, 2);
  righeRecords(grid, 2, this, Tx(3), Tx(4), Tx(5));
  grid->addWidget(new QLabel("Visualizza codici CU caricate", this), 6, 0, 1, 2);
  grid->addWidget(elenco, 6, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(rigaPulsanti({memorizza, indietro, menu}));
  layout->addWidget(barraStato());
}

void Crearchivio::proponi() {
  const int codice = archives::proponiCodice();
  if (codice == 0) {
    platform::msgbox("Nessun codice libero: i codici da 1 a 499 sono tutti utilizzati");
    return;
  }
  ui::imposta(Tx(1), std::to_string(codice));
  ui::imposta(Tx(2), "3");
  ui::imposta(Tx(3), "50");
  ui::imposta(Tx(4), "50");
  ui::imposta(Tx(5), "100");
}

void Crearchivio::crea() {
  const std::string codice = records::trimBlanks(ui::testo(Tx(1)));
  if (!archives::codiceValido(codice)) {
    platform::msgbox("Codice non valido: premere prima Crea Nuova Certificazione (codici da 1 a 499)");
    return;
  }
  basew().codcu = codice;
  archives::creaArchivi({ui::testo(Tx(2)), ui::testo(Tx(3)), ui::testo(Tx(4)), ui::testo(Tx(5))});
}

void Crearchivio::elenca() {
  archives::costruisciElencoCu();
  archives::mostraScrol();
}

}  // namespace shell
