/*
 * Supplies the buttons of the self-employed menu as data for MenuLavoro, which builds the window
 * and handles the presses.
 */
#include "shell/finestre/menlap.h"

namespace shell {

namespace {

constexpr Guardia g{"Devi prima selezionare la CU su cui lavorare"};
// Each entry carries the guard, so nothing starts before a set is picked. The seventh stands alone
// in the left column at 795 + 3 * 600 = 2595.
constexpr VoceMenu kVoci[] = {
    finestra("Command1", "Dati anagrafici generali", g, ui::NomeFinestra::anagrafica3),
    finestra("Command2", "Stampa Certificazione", g, ui::NomeFinestra::stlau),
    programma("Command3", "Dati fiscali", g, Ruolo::FiscaliAutonomi),
    programma("Command4", "Telematico Lavoro Autonomo", g, Ruolo::TelematicoAutonomi),
    programma("Command6", "Distinta Certificazioni", g, Ruolo::DistintaAutonomi),
    programma("Command8", "Tabulato Controllo Certificazione", g, Ruolo::TabulatoAutonomi),
    programma("Command12", "Preleva da Contabilita' Zanfir", g, Ruolo::PrelievoContabilita),
};

}  // namespace

Menlap::Menlap(QWidget* parent) : MenuLavoro(parent, "Men\xF9 CU Lavoro Autonomo", "menlap", kVoci) {}

}  // namespace shell
