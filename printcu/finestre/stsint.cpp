/*
 * Prepares the dialog for the summary certificates: a variant with four labels gives the controls
 * and the mask, the base class takes them with stampacus as its run, and two boxes get starting
 * values.
 */
#include "printcu/finestre/stsint.h"

namespace printcu {

namespace {

constexpr VarianteCertificati kVariante{
    .titolo = "Stampa Certificazione dipendenti",
    .xTitolo = 840,
    .etichette = {"Dal record", "Al record", "Data rilascio", "Stampa scelte (N=No)"},
    .aiuti = kAiutiDipendenti,
};
constexpr auto kControlli = controlliCertificati<4>(kVariante);
constexpr ui::Maschera kMaschera = mascheraCertificati<4>("stsint", kVariante, kControlli);

}  // namespace

Stsint::Stsint(QWidget* parent) : DialogoCertificati(parent, "Stampa CU Sintetica", kMaschera, stampacus) {
  ui::imposta(Tx(2), numeroSenzaSpazio(insieme().parametri.maxdip));
  // N is the No of the label "Stampa scelte (N=No)".
  ui::imposta(Tx(4), "N");
}

}  // namespace printcu
