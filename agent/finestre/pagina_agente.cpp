#include "agent/finestre/pagina_agente.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

#include "archives/frontespizio.h"
#include "records/basew.h"
#include "records/text.h"
#include "ui/insieme.h"

namespace agent {

using records::basew;

PaginaAgente::PaginaAgente(QWidget* parent, const std::string& caption, const char* name)
    : Finestra(parent, caption, name) {
  bordoFisso();
  impostaSfondo(ui::Sfondo::pagina);
  // the set is chosen with "Cerca CU" only: the page stores into the set that
  // these boxes name
  for (int i : {1, 2}) {
    aggiungiCasella(i)->setReadOnly(true);
  }
  ui::larghezza(Tx(1), 4);
  ui::larghezza(Tx(2), 40);
}

const records::Field& PaginaAgente::campo(std::string_view nome) {
  return archives::frontespiziocuLayout().at(nome);
}

void PaginaAgente::aggiungiCampi(std::span<const std::string_view> campi) {
  for (std::string_view nome : campi) {
    ui::Casella* c = aggiungiCasella(box(nome), campo(nome).width);
    ui::larghezza(c, std::min<int>(campo(nome).width, 35));
  }
}

QHBoxLayout* PaginaAgente::testata(const char* pagina) {
  auto* cerca = pulsanteFigura("Command1", "Cerca CU", QStyle::SP_FileDialogContentsView, Misura::piccola);
  connect(cerca, &QPushButton::clicked, this, &PaginaAgente::cercacu);
  auto* numero = new QLabel(pagina, this);
  numero->setStyleSheet("font-weight: bold;");
  auto* riga = new QHBoxLayout;
  riga->addWidget(new QLabel("Codice CU", this));
  riga->addWidget(cerca);
  riga->addWidget(Tx(1));
  riga->addWidget(Tx(2));
  riga->addStretch();
  riga->addWidget(numero);
  return riga;
}

std::string PaginaAgente::nome() const {
  return archives::nomeSpaziato(basew().campicu);
}

void PaginaAgente::carica() {
  auto& bw = basew();
  insieme_.clear();
  // nothing of the set shown before stays on the page
  for (int i = 0; i <= archives::kCampiFrontespizio; ++i)
    if (Tx(i) && i != 1) Tx(i)->clear();
  ui::imposta(Tx(1), bw.codcu);
  if (records::textValue(bw.codcu) <= 0) return;
  // a set that no longer exists is not opened (that would create it)
  if (!archives::caricafrontespizio(records::trimBlanks(bw.codcu))) return;
  insieme_ = records::trimBlanks(bw.codcu);
  ui::imposta(Tx(2), nome());
  mostra();
}

void PaginaAgente::cercacu() { ui::scegliInsieme([this] { carica(); }); }

bool PaginaAgente::memorizza(const Valori& valori) {
  if (insieme_.empty()) return false;
  return memorizzapagina(insieme_, valori);
}

std::string PaginaAgente::casella(std::string_view nome) const { return ui::testo(Tx(campo(nome).index)); }

void PaginaAgente::mostraCampo(std::string_view nome) {
  const int i = campo(nome).index;
  ui::imposta(Tx(i), basew().campicu[i]);
}

}  // namespace agent
