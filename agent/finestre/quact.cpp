#include "agent/finestre/quact.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include "agent/sostituto.h"
#include "archives/frontespizio.h"
#include "platform/cp1252.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "ui/finestre.h"

namespace agent {

using records::basew;

Quact::Quact(QWidget* parent) : PaginaAgente(parent, "Quadro CT", "quact") {
  aggiungiCampi(kCampiQuadroct);
  // the intermediary page fills these: shown and stored back as they are
  for (std::string_view nome : {"codfisinter", "cellinter", "emailinter"}) Tx(box(nome))->setReadOnly(true);
  impostaNavigazione({.primo = 1, .ultimo = archives::kCampiFrontespizio, .taglia = true, .esc = true});
  impostaAiuti({
      {1, " Codice della CU"},
      {2, " Denominazione"},
      {8, " Indirizzo Email Sostituto"},
      {20, " Codice fiscale Intermediario"},
      {33, " Tiposcelta Sezione Quadro CT"},
      {34, " Cellulare Datore di Lavoro"},
      {35, " Barrare se Utente Fisconline"},
      {36, " Barrare se Utente Entratel"},
      {37, " Codice Sede Entratel Sostituto"},
      {39, " Cellulare Intermediario"},
  });
  aggiungiBarraStato();
  barraStato()->showMessage(" Quadro CT: comunicazione dell'indirizzo telematico");
  connect(Tx(box("tiposcelta")), &ui::Casella::uscita, this, [this] { sedi(&sceltasezione); });

  auto* memorizza = pulsanteMemorizza();
  auto* indietro = pulsanteFigura("indietro", "Indietro", QStyle::SP_ArrowBack);
  auto* esci = pulsanteMenu();
  connect(memorizza, &QPushButton::clicked, this, &Quact::salvaquact);
  connect(indietro, &QPushButton::clicked, this, &Quact::indietro);

  auto e = [this](const char* text) { return etichetta(text); };
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(testata("Pagina 3/3"));
  layout->addSpacing(8);
  rigaControlli(layout, {e("Cellulare D.L."), Tx(34), e("Indirizzo email"), Tx(8)});
  rigaControlli(layout, {e("Tipo Scelta A/B"), Tx(33)});
  auto* sezioneA = new QGroupBox("Sezione A - Direttamente dal Sostituto", this);
  auto* dentroA = new QVBoxLayout(sezioneA);
  rigaControlli(dentroA,
                {e("Utente Fisconline"), Tx(35), e("Utente Entratel"), Tx(36), e("Codice Sede  Entratel"), Tx(37)});
  layout->addWidget(sezioneA);
  auto* sezioneB = new QGroupBox("Sezione B - Tramite Intermediario", this);
  auto* dentroB = new QVBoxLayout(sezioneB);
  rigaControlli(dentroB,
                {e("Codice Fiscale Intermediario"), Tx(20), e("Numero Cellulare Intermediario"), Tx(39)});
  rigaControlli(dentroB, {e("Indirizzo Email Intermediario"), Tx(41), e("Codice Sede Entratel"), Tx(38)});
  layout->addWidget(sezioneB);
  layout->addLayout(rigaPulsanti({indietro, memorizza, esci}, true));
  layout->addWidget(barraStato());
  setFixedSize(sizeHint());
  centra();
  Tx(box("cellsost"))->setFocus();  // the first box the page edits

  carica();
}

std::string Quact::nome() const { return nomesostituto(basew().campicu); }

void Quact::mostra() {
  const auto& c = basew().campicu;
  if (platform::upperCp1252(c[box("quadroct")]) != "X") platform::msgbox(kAvvisoQuadroct);
  for (std::string_view nome : kCampiQuadroct) mostraCampo(nome);
  ui::imposta(Tx(box("tiposcelta")), platform::upperCp1252(c[box("tiposcelta")]));
  sedi(&proponisede);
}

void Quact::sedi(void (*regola)(const std::string&, Sedi&)) {
  Sedi s{casella("sedeentratel"), casella("sedeinter")};
  const Sedi prima = s;
  regola(casella("tiposcelta"), s);
  if (s.sostituto != prima.sostituto) ui::imposta(Tx(box("sedeentratel")), s.sostituto);
  if (s.intermediario != prima.intermediario) ui::imposta(Tx(box("sedeinter")), s.intermediario);
}

void Quact::messaggi(int i) {
  if (i == box("tiposcelta")) sedi(&proponisede);
  PaginaAgente::messaggi(i);
}

void Quact::salvaquact() {
  Valori valori;
  for (std::string_view nome : kCampiQuadroct) {
    const std::string testo = casella(nome);
    valori.emplace_back(nome, maiuscolo(nome) ? platform::upperCp1252(testo) : testo);
  }
  memorizza(valori);
}

void Quact::indietro() {
  QWidget* principale = parentWidget();
  close();
  ui::mostraFinestra(ui::NomeFinestra::inter, principale);
}

}  // namespace agent
