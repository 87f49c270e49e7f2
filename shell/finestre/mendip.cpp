/*
 * Supplies the employee menu with its action table and the one action it carries out itself, the
 * import from a payroll program. MenuLavoro draws the buttons, applies the guard and opens windows
 * or starts programs; after a pick it calls caricato, which notes the payroll product that
 * prelevaPaghe later goes by.
 */
#include "shell/finestre/mendip.h"

#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "platform/ui.h"
#include "records/basew.h"

namespace shell {

namespace {

constexpr Guardia g{"Devi prima selezionare la CU su cui lavorare", "quelba2020"};
// Position sets the place: even entries go left, odd ones right, so these 16 fill eight rows.
// Command10 and Command11 are left out because MenuLavoro uses those names. The button handlers
// keep references to the entries, so the table must outlive the window.
constexpr VoceMenu kVoci[] = {
    finestra("Command1", "Dati anagrafici generali", g, ui::NomeFinestra::anagrafica1),
    programma("Command2", "Dati familiari a carico", g, Ruolo::Familiari),
    programma("Command3", "Dati fiscali", g, Ruolo::FiscaliDipendenti),
    programma("Command4", "Assistenza Fiscale", g, Ruolo::AssistenzaFiscale),
    programma("Command5", "Dati del TFR", g, Ruolo::Tfr),
    programma("Command6", "Dati previdenziali INPS\\INAL", g, Ruolo::PrevidenzaInps),
    programma("Command7", "Dati previdenziali Co.Co.Co", g, Ruolo::PrevidenzaCococo),
    programma("Command8", "Dati rapporto di lavoro Bonus", g, Ruolo::RapportoBonus),
    programma("Command9", "Annotazioni", g, Ruolo::Annotazioni),
    propria("Command12", "Preleva da Procedure Paghe", g),
    programma("Command13", "Tabulato Controllo Certificazione", g, Ruolo::TabulatoDipendenti),
    programma("Command14", "Distinta Certificazione Dipendenti", g, Ruolo::DistintaDipendenti),
    finestra("Command15", "Stampa CU Ordinaria", g, ui::NomeFinestra::stordn),
    finestra("Command16", "Stampa CU Sintetica Lavoratori", g, ui::NomeFinestra::stsint),
    finestra("Command17", "Telematico CU Lavoro Dipendente", g, ui::NomeFinestra::createl),
    programma("Command18", "Arretrati anni precedenti", g, Ruolo::Arretrati),
};

}  // namespace

Mendip::Mendip(QWidget* parent) : MenuLavoro(parent, "Men\xF9 dipendente CU", "mendip", kVoci) {
  // load step
  auto& bw = records::basew();
  archives::leggidisco();
  bw.impostaEstensione();
  archives::leggicodcu();
}

void Mendip::caricato() {
  // Copied, because campicu is shared and may be refilled before the button is pressed.
  procedura_ = records::basew().campicu[archives::frontespiziocuLayout().at("procedura").index];
}

// The name can be ignored while Command12 is the only entry made with propria.
void Mendip::esegui(std::string_view) { prelevaPaghe(); }

void Mendip::prelevaPaghe() {
  // Compared as exact text; with a value other than "1" or "2" nothing is started and no message
  // appears.
  if (procedura_ == "1") {
    platform::msgBox("Prelivo dati da proceura Paghe & Contributi");
    lanciaprogramma(Ruolo::PrelievoPaghe);
  } else if (procedura_ == "2") {
    platform::msgBox("Prelivo dati da proceura Paghe Marittimi");
    lanciaprogramma(Ruolo::PrelievoMarittimi);
  }
}

}  // namespace shell
