#include "shell/finestre/menu.h"

#include "archives/archivi.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/numeri.h"
#include "ui/insieme.h"

namespace shell {
using records::basew;

namespace {

using ui::TipoControllo;

constexpr int kLarghezza = 9600;
constexpr int kPrimaAzione = 795;  // the top of the first row of actions
constexpr int kRigaAzioni = 600;

// The code box and the name box on the top row; the actions in two columns,
// row by row; the closing buttons below them.
std::vector<ui::Controllo> controlliMenu(std::span<const VoceMenu> voci) {
  std::vector<ui::Controllo> c = {
      ui::etichetta("Codice CU", {165, 165, 1020, 360}, "", {.grassetto = true, .colore = 0xFFFFFFFF}),
      ui::pulsanteFigura("Command10", {1275, 165, 420, 360}, "Cerca CU", QStyle::SP_FileDialogContentsView),
      // the guard must test the set that the opened windows will use: only the
      // menu's own pick fills the code box
      {.genere = TipoControllo::casella, .indice = 1, .posto = {1785, 180, 900, 330}, .opzioni = ui::soloLettura},
      {.genere = TipoControllo::casella, .indice = 2, .posto = {2775, 180, 6660, 330}},
  };
  int y = kPrimaAzione;
  for (std::size_t i = 0; i < voci.size(); ++i) {
    y = kPrimaAzione + kRigaAzioni * static_cast<int>(i / 2);
    c.push_back({.genere = TipoControllo::pulsante,
                 .nome = voci[i].nome,
                 .testo = voci[i].testo,
                 .posto = {i % 2 ? 4845 : 165, y, 4590, 510}});
  }
  y += kRigaAzioni;
  c.push_back(ui::pulsanteIndietro({165, y, 660, 570}));
  c.push_back(ui::pulsanteMenu({915, y, 660, 570}, "Command11"));
  return c;
}

}  // namespace

MenuLavoro::MenuLavoro(QWidget* parent, const std::string& caption, const char* name, std::span<const VoceMenu> voci)
    : Finestra(parent, caption, name), controlli_(controlliMenu(voci)) {
  const int altezza = controlli_.back().posto.y + 735;
  costruisci({.nome = name,
              .larghezza = kLarghezza,
              .altezza = altezza,
              .controlli = controlli_,
              .primo = "Tx(1)",
              .sfondo = ui::Sfondo::menu});
  collega("Command10", [this] { cercacu(); });
  for (const VoceMenu& voce : voci) collega(voce.nome, [this, &voce] { premuto(voce); });
}

void MenuLavoro::premuto(const VoceMenu& voce) {
  if (voce.guardia.rifiuto && records::textValue(ui::testo(Tx(1))) == 0) {
    platform::msgBox(voce.guardia.rifiuto, voce.guardia.titolo ? voce.guardia.titolo : "");
    return;
  }
  switch (voce.apre) {
    case VoceMenu::Apre::finestra:
      ui::apriFinestra(voce.finestra, this);
      break;
    case VoceMenu::Apre::programma:
      lanciaprogramma(voce.ruolo);
      break;
    case VoceMenu::Apre::propria:
      esegui(voce.nome);
      break;
  }
}

void MenuLavoro::cercacu() {
  ui::scegliInsieme([this] { ricarica(); }, ui::Dcu::scrivi);
}

void MenuLavoro::ricarica() {
  auto& bw = basew();
  ui::imposta(Tx(1), bw.codcu);
  // a failed read leaves another record in the buffer: take nothing from it
  if (!archives::caricaFrontespizio(bw.codcu)) return;
  ui::imposta(Tx(2), archives::nomeSpaziato(bw.campicu));
  bw.ragsoc = archives::nomeRifilato(bw.campicu);
  caricato();
}

}  // namespace shell
