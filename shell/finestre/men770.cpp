/*
 * Supplies the data of the 770 menu: its buttons, what each one starts and which of them need a
 * picked set. MenuLavoro does the rest.
 */
#include "shell/finestre/men770.h"

namespace shell {

namespace {

constexpr Guardia g{"Devi prima selezionare la CU su cui lavorare"};
// Without a refusal text, premuto skips the test of box 1, so these actions run with no set
// picked.
constexpr Guardia libero{};
// Command10 and Command11 belong to the buttons that MenuLavoro adds itself. The table must
// outlive the window, because the button handlers keep references to its entries.
constexpr VoceMenu kVoci[] = {
    programma("Command1", "Frontespizio", {"Devi prima selezionare la dichiarazione su cui lavorare"},
              Ruolo::Frontespizio770),
    programma("Command2", "Prospetto SX", g, Ruolo::ProspettoSx),
    programma("Command3", "Ritenute prospetti ST/SV", g, Ruolo::RitenuteStSv),
    finestra("Command4", "Stampa modello 770", g, ui::NomeFinestra::laser770),
    programma("Command5", "Blocca/Sblocca dichiarazione", g, Ruolo::Blocco770),
    programma("Command6", "Creazione telematico 770", g, Ruolo::Telematico770),
    programma("Command7", "Verifica file telematico", g, Ruolo::VerificaTelematico),
    programma("Command8", "Dati quadratura dichiarazione", g, Ruolo::Quadratura770),
    programma("Command9", "Elenco Sostituti", libero, Ruolo::ElencoSostituti),
    finestra("Command12", "Stampa impegno trasmissione", g, ui::NomeFinestra::Impe77),
    programma("Command15", "Creazione indici dichiarazioni", libero, Ruolo::Indici770),
    programma("Command16", "Elimina dichiarazione", g, Ruolo::Elimina770),
};

}  // namespace

Men770::Men770(QWidget* parent) : MenuLavoro(parent, "Men\xF9 Modello 770", "men770", kVoci) {}

}  // namespace shell
