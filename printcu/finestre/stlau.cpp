/*
 * Sets up the window that prints the self-employed certificates of a record range: constant tables
 * describe it, the base class takes them together with stampacuaut, and the constructor body then
 * fills in starting values.
 */
#include "printcu/finestre/stlau.h"

#include "platform/ui.h"

namespace printcu {

namespace {

constexpr VarianteCertificati kVariante{
    .titolo = "Stampa Certificazione Autonomi",
    .xTitolo = 1080,
    .etichette = {"Dal record", "Al record", "Data rilascio", "Tipologia"},
    .aiuti = {" Digitare n.record del 1^ percipiente ", " N.record finale dipendenti", " Data rilascio ggmmaaaa",
              " 0 = Modello Sintetico    1 = Modello Ordinario"},
    .altezza = 9105,
};
constexpr auto kControlli = controlliCertificati<4>(kVariante);
constexpr ui::Maschera kMaschera = mascheraCertificati<4>("stlau", kVariante, kControlli);

}  // namespace

Stlau::Stlau(QWidget* parent) : DialogoCertificati(parent, "Stampa Certificazione Autonomi", kMaschera, stampacuaut) {
  // A warning only: the constructor goes on and fills the boxes.
  if (insieme().parametri.tipologiacu == "1")
    platform::msgBox("Certificazione incoerente : e' di lavoro dipendente", "quelba2020");
  ui::imposta(Tx(2), numeroSenzaSpazio(insieme().parametri.maxaut));
  // The hint above gives "0" as Modello Sintetico, the starting choice.
  ui::imposta(Tx(4), "0");
}

}  // namespace printcu
