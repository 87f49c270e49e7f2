/*
 * Window that prints the certificates of a range of self-employed records. The constructor loads
 * the current set once and proposes records 1 to maxaut; stampa hands the range and type then in
 * the boxes to stampacuaut.
 */
#include "printcu/stlau.h"

#include "platform/ui.h"

namespace printcu {

using ui::imposta;
using ui::testo;

Stlau::Stlau(QWidget* parent)
    : DialogoCertificati(parent, {"stlau", "Stampa Certificazione Autonomi", "Stampa Certificazione Autonomi", 1080,
                                  {"Dal record", "Al record", "Data rilascio", "Tipologia"}, 9105},
                         {{1, " Digitare n.record del 1^ percipiente "},
                          {2, " N.record finale dipendenti"},
                          {3, " Data rilascio ggmmaaaa"},
                          {4, " 0 = Modello Sintetico    1 = Modello Ordinario"}}),
      insieme_(caricaInsieme()) {
  // Only a warning: the constructor goes on and fills in the boxes.
  if (insieme_.parametri.tipologiacu == "1")
    platform::msgbox("Certificazione incoerente : e' di lavoro dipendente", "quelba2020");
  imposta(Tx(0), nomeSostituto(insieme_.campifcu));
  imposta(Tx(1), "1");
  imposta(Tx(2), numeroSenzaSpazio(insieme_.parametri.maxaut));
  imposta(Tx(3), insieme_.campifcu[26]);
  imposta(Tx(4), "0");
}

void Stlau::stampa() {
  if (!insieme_.trovato) {
    // Called again for its message alone; insieme_ keeps what the constructor read.
    caricaInsieme();
    return;
  }
  if (stampacuaut(insieme_.campifcu, {testo(Tx(1)), testo(Tx(2)), testo(Tx(4))})) close();
}

}  // namespace printcu
