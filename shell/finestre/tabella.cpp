/*
 * Lets the user pick a certificate set and edit its four parameters. A constant table describes
 * the controls, the constructor builds them and ties the buttons to their actions, and the current
 * set is shared through basew() rather than held in the window. Picking a set reloads the boxes
 * from its FCU archive, and confirming writes boxes 1 to 4 back. The set must therefore be current
 * before anything is shown or saved.
 */
#include "shell/finestre/tabella.h"

#include "archives/archivi.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/numeri.h"
#include "shell/finestre/crearchivio.h"
#include "ui/insieme.h"

namespace shell {
using records::basew;

namespace {

using ui::TipoControllo;

// The indice values are the numbers Tx() takes: 0 the code, 1 the type, 2 to 4 the three maximums.
// Loading and saving both address the boxes by these numbers, so renumbering a row means changing
// both. With limite 4 a maximum typed here goes up to 9999.
constexpr ui::Controllo kControlli[] = {
    ui::etichetta("Seleziona Certificazione", {165, 165, 2250, 360}),
    // the code, the name and the description only show the set: nothing reads them back
    {.genere = TipoControllo::casella,
     .nome = "codice",
     .indice = 0,
     .posto = {2505, 180, 1875, 330},
     .opzioni = ui::soloLettura},
    ui::pulsanteFigura("Command1", {4470, 165, 2520, 360}, "Pagina avanti", QStyle::SP_ArrowForward),
    {.genere = TipoControllo::riga, .nome = "nome", .posto = {165, 615, 6825, 330}, .opzioni = ui::soloLettura},
    ui::etichetta("Tipologia", {165, 1035, 2250, 330}),
    {.genere = TipoControllo::casella,
     .indice = 1,
     .posto = {2505, 1035, 1875, 330},
     .limite = 1,
     .aiuto = " Selezionare la tipologia (1,2,3)"},
    // as wide as the longest description, "Lavoro Dip+Autonomo"
    {.genere = TipoControllo::riga,
     .nome = "descrizione",
     .posto = {4470, 1035, 0, 330},
     .caratteri = 19,
     .opzioni = ui::soloLettura},
    {.genere = TipoControllo::casella,
     .indice = 2,
     .posto = {2505, 1755, 1875, 330},
     .limite = 4,
     .aiuto = " Numero Max Lavoratori Dipendenti"},
    {.genere = TipoControllo::casella,
     .indice = 3,
     .posto = {2505, 2175, 1875, 330},
     .limite = 4,
     .aiuto = " Numero Max Lavoratori Autonomi"},
    {.genere = TipoControllo::casella,
     .indice = 4,
     .posto = {2505, 2595, 1875, 330},
     .limite = 4,
     .aiuto = " Numero Max versamenti ritenute in F24"},
    ui::pulsanteIndietro({165, 3015, 660, 570}),
    ui::pulsanteMemorizza({915, 3015, 660, 570}),
    ui::pulsanteMenu({1665, 3015, 660, 570}),
    {.genere = TipoControllo::barra, .posto = {165, 3675, 6825, 285}},
};
constexpr auto kTutti = ui::unisci(kControlli, etichetteArchivi(1455, 2505, 1875));

// Navigation runs over boxes 1 to 4 and leaves out box 0, which is read-only.
constexpr ui::Maschera kMaschera{
    .nome = "tabella",
    .larghezza = 7155,
    .altezza = 4125,
    .controlli = kTutti,
    .primo = "codice",
    .navigazione = {.primo = 1, .ultimo = 4},
    .bordoFisso = false,
};

}  // namespace

Tabella::Tabella(QWidget* parent) : Finestra(parent, "Tabella archivi", kMaschera.nome) {
  costruisci(kMaschera);
  codice_ = Tx(0);
  descrizione_ = controllo<QLineEdit>("descrizione");
  nome_ = controllo<QLineEdit>("nome");
  // Connected before the first mostraInsieme, so that filling box 1 at opening also fills the
  // description.
  connect(Tx(1), &QLineEdit::textChanged, this, &Tabella::descrivi);
  collega("Command1", [this] { scegli(); });
  collega("conferma", [this] { conferma(); });

  archives::leggidisco();
  // a set that no longer exists is not opened: opening would leave an empty
  // archive behind that keeps its code from ever being proposed again
  if (records::textValue(basew().codcu) > 0 && archives::insiemeCorrente()) mostraInsieme();
}

void Tabella::descrivi() {
  const double tipo = records::textValue(ui::testo(Tx(1)));
  if (tipo == 1)
    ui::imposta(descrizione_, "Lavoro Dipendente");
  else if (tipo == 2)
    ui::imposta(descrizione_, "Lavoro Autonomo");
  else if (tipo == 3)
    ui::imposta(descrizione_, "Lavoro Dip+Autonomo");
}

void Tabella::mostraInsieme() {
  records::Canale fcu = archives::archivio(records::canali::kInsieme.archivio, "FCU");
  fcu.apri();
  // a failed read shows nothing rather than the previous set's values,
  // which a confirmation would then store into this set
  const auto sostituto = archives::leggifrontespizio(fcu);
  ui::imposta(nome_, sostituto ? archives::nomeUnito(sostituto->campi()) : "");
  const archives::Paramarchivi p = archives::leggiParamarchivi(fcu).value_or(archives::Paramarchivi{});
  // Changing this text fires textChanged, which runs descrivi: a stored type 2 shows "Lavoro
  // Autonomo" with no call here.
  ui::imposta(Tx(1), p.tipologiacu);
  ui::imposta(Tx(2), p.maxdip);
  ui::imposta(Tx(3), p.maxaut);
  ui::imposta(Tx(4), p.maxritenute);
  ui::imposta(codice_, basew().codcu);
}

void Tabella::scegli() {
  // The callback passes no set: mostraInsieme reads the current one from basew() when it runs.
  ui::scegliInsieme([this] { mostraInsieme(); });
}

void Tabella::conferma() {
  // Tested before the question, so nobody is asked to confirm a change that has no set to go to.
  if (!archives::insiemeCorrente()) {
    platform::msgBox("Selezionare prima una certificazione");
    return;
  }
  if (!platform::confmod()) return;
  // Same order as mostraInsieme fills the boxes. All four are plain texts, so two swapped by
  // mistake would still compile and store one maximum as another.
  archives::salvaParamarchivi({ui::testo(Tx(1)), ui::testo(Tx(2)), ui::testo(Tx(3)), ui::testo(Tx(4))});
}

}  // namespace shell
