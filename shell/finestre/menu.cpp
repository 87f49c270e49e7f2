#include "shell/finestre/menu.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "archives/frontespizio.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/text.h"
#include "archives/archivi.h"
#include "archives/current_set.h"
#include "ui/finestre.h"
#include "ui/insieme.h"

namespace shell {
using records::basew;

MenuLavoro::MenuLavoro(QWidget* parent, const std::string& caption, const char* name)
    : Finestra(parent, caption, name) {
  bordoFisso();
  aggiungiCasella(1);
  aggiungiCasella(2);
  // the guard must test the set that the opened windows will use: only the
  // menu's own pick fills the code box
  Tx(1)->setReadOnly(true);
  Tx(1)->setMaximumWidth(60);
  Tx(2)->setMinimumWidth(Tx(2)->fontMetrics().horizontalAdvance(QString(49, 'M')) / 2);

  impostaSfondo(ui::Sfondo::menu);
  auto* cerca = pulsanteFigura("Command10", "Cerca CU", QStyle::SP_FileDialogContentsView, Misura::piccola);
  auto* menu = pulsanteMenu("Command11");
  auto* indietro = pulsanteIndietro();
  connect(cerca, &QPushButton::clicked, this, &MenuLavoro::cercacu);

  auto* top = new QHBoxLayout;
  auto* label = new QLabel("Codice CU", this);
  label->setStyleSheet("color: white; font-weight: bold;");
  top->addWidget(label);
  top->addWidget(cerca);
  top->addWidget(Tx(1));
  top->addWidget(Tx(2), 1);
  azioni_ = new QGridLayout;
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(12);
  layout->addLayout(azioni_);
  layout->addStretch();
  layout->addLayout(rigaPulsanti({indietro, menu}));
}

void MenuLavoro::azione(const char* name, const std::string& caption, const Guardia& guardia,
                        std::function<void()> esegui) {
  auto* b = pulsante(name, caption);
  b->setMinimumHeight(34);
  azioni_->addWidget(b, numeroAzioni_ / 2, numeroAzioni_ % 2);
  ++numeroAzioni_;
  connect(b, &QPushButton::clicked, this, [this, guardia, esegui] {
    if (!guardia.rifiuto.empty() && records::textValue(ui::testo(Tx(1))) == 0) {
      platform::msgbox(guardia.rifiuto, guardia.titolo);
      return;
    }
    esegui();
  });
}

void MenuLavoro::showEvent(QShowEvent* event) {
  // the panel is complete once the menu is shown: fix its size then
  setFixedSize(sizeHint().expandedTo(QSize(640, 0)));
  Finestra::showEvent(event);
}

void MenuLavoro::finestra(const char* name, const std::string& caption, const Guardia& guardia,
                          ui::NomeFinestra window) {
  azione(name, caption, guardia, [this, window] { ui::apriFinestra(window, this); });
}

void MenuLavoro::programma(const char* name, const std::string& caption, const Guardia& guardia,
                           Ruolo ruolo) {
  azione(name, caption, guardia, [ruolo] { lanciaprogramma(ruolo); });
}

void MenuLavoro::cercacu() {
  ui::scegliInsieme([this] { ricarica(); }, ui::Dcu::scrivi);
}

void MenuLavoro::ricarica() {
  auto& bw = basew();
  ui::imposta(Tx(1), bw.codcu);
  // a failed read leaves another record in the buffer: take nothing from it
  if (!archives::caricafrontespizio(bw.codcu)) return;
  ui::imposta(Tx(2), archives::nomeSpaziato(bw.campicu));
  bw.ragsoc = archives::nomeRifilato(bw.campicu);
  caricato();
}

}  // namespace shell
