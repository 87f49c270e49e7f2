/*
 * Lets the user pick a certification set and deletes its archives after a confirmation. The set to
 * delete is the one in the shared basew().codcu, not the text of a box; the boxes only show it. A
 * pick runs mostraInsieme, which brings both boxes in line with the shared code.
 */
#include "shell/finestre/elicu.h"

#include "archives/archivi.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/canali.h"
#include "ui/insieme.h"

namespace shell {
using records::basew;

namespace {

using ui::TipoControllo;

constexpr ui::Controllo kControlli[] = {
    ui::etichetta("Seleziona CU", {165, 165, 1185, 360}),
    // shows the set that "Elimina Certificazione" deletes: a typed code would not be it
    {.genere = TipoControllo::riga, .nome = "codice", .posto = {1440, 180, 1875, 330}, .opzioni = ui::soloLettura},
    {.genere = TipoControllo::riga, .nome = "nome", .posto = {3405, 180, 1875, 330}},
    ui::pulsanteFigura("Command3", {5370, 165, 420, 360}, "Pagina avanti", QStyle::SP_ArrowForward),
    {.genere = TipoControllo::pulsante,
     .nome = "Command1",
     .testo = "Elimina Certificazione",
     .posto = {165, 735, 2085, 330}},
    ui::pulsanteMenu({5130, 615, 660, 570}),
};

constexpr ui::Maschera kMaschera{.nome = "Elicu",
                                 .larghezza = 5955,
                                 .altezza = 1350,
                                 .controlli = kControlli,
                                 .primo = "codice",
                                 .bordoFisso = false};

}  // namespace

Elicu::Elicu(QWidget* parent) : Finestra(parent, "Elimina Certificazione", kMaschera.nome) {
  costruisci(kMaschera);
  codice_ = controllo<QLineEdit>("codice");
  nome_ = controllo<QLineEdit>("nome");
  collega("Command3", [this] { scegli(); });
  collega("Command1", [this] { elimina(); });

  // Must come before the box is filled, so that the box shows the code as it stands after this
  // call. The name box stays empty until a set is picked.
  archives::leggidisco();
  ui::imposta(codice_, basew().codcu);
}

void Elicu::scegli() {
  ui::scegliInsieme([this] { mostraInsieme(); });
}

void Elicu::mostraInsieme() {
  records::Canale fcu = archives::archivio(records::canali::kInsieme.archivio, "FCU");
  fcu.apri();
  // Without a front-page record the result is empty and the name is blanked, so that the previous
  // set's name does not stay beside the new code.
  const auto sostituto = archives::leggifrontespizio(fcu);
  ui::imposta(nome_, sostituto ? archives::nomeSpaziato(sostituto->campi()) : "");
  ui::imposta(codice_, basew().codcu);
}

void Elicu::elimina() {
  // Tested before the question, so that nobody is asked to confirm a deletion with no set chosen.
  if (!archives::codiceValido(basew().codcu)) {
    platform::msgBox("Selezionare prima una certificazione");
    return;
  }
  if (!platform::confmod()) return;
  // Takes no argument, so codcu must not change between the check above and this call.
  archives::eliminaArchivi();
}

}  // namespace shell
