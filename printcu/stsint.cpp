/*
 * Window that prints the summary certificates of a range of employees. The constructor loads the
 * current set once and proposes records 1 to maxdip; stampa passes the range and the choice to
 * stampacus.
 */
#include "printcu/stsint.h"

#include "print/aiuti.h"

namespace printcu {

using ui::imposta;
using ui::testo;

Stsint::Stsint(QWidget* parent)
    : DialogoCertificati(parent, {"stsint", "Stampa CU Sintetica", "Stampa Certificazione dipendenti", 840,
                                  {"Dal record", "Al record", "Data rilascio", "Stampa scelte (N=No)"}, 9600},
                         print::aiutiStampa(4)),
      insieme_(caricaInsieme()) {
  imposta(Tx(0), nomeSostituto(insieme_.campifcu));
  imposta(Tx(1), "1");
  imposta(Tx(2), numeroSenzaSpazio(insieme_.parametri.maxdip));
  imposta(Tx(3), insieme_.campifcu[26]);
  imposta(Tx(4), "N");
}

void Stsint::stampa() {
  if (!insieme_.trovato) {
    caricaInsieme();  // says again that the set has no archive
    return;
  }
  // Tx(3), the release date, is not among the values passed on.
  if (stampacus(insieme_.campifcu, {testo(Tx(1)), testo(Tx(2)), testo(Tx(4))})) close();
}

}  // namespace printcu
