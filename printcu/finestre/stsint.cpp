#include "printcu/finestre/stsint.h"

#include "print/aiuti.h"

namespace printcu {

Stsint::Stsint(QWidget* parent)
    : DialogoCertificati(parent,
                         {"stsint", "Stampa CU Sintetica", "Stampa Certificazione dipendenti", 840,
                          {"Dal record", "Al record", "Data rilascio", "Stampa scelte (N=No)"}, 9600, stampacus},
                         print::aiutiStampa(4)) {
  ui::imposta(Tx(2), numeroSenzaSpazio(insieme().parametri.maxdip));
  ui::imposta(Tx(4), "N");
}

}  // namespace printcu
