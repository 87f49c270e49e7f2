#include "printcu/finestre/stlau.h"

#include "platform/ui.h"

namespace printcu {

Stlau::Stlau(QWidget* parent)
    : DialogoCertificati(parent,
                         {"stlau", "Stampa Certificazione Autonomi", "Stampa Certificazione Autonomi", 1080,
                          {"Dal record", "Al record", "Data rilascio", "Tipologia"}, 9105, stampacuaut},
                         {{1, " Digitare n.record del 1^ percipiente "},
                          {2, " N.record finale dipendenti"},
                          {3, " Data rilascio ggmmaaaa"},
                          {4, " 0 = Modello Sintetico    1 = Modello Ordinario"}}) {
  if (insieme().parametri.tipologiacu == "1")
    platform::msgbox("Certificazione incoerente : e' di lavoro dipendente", "quelba2020");
  ui::imposta(Tx(2), numeroSenzaSpazio(insieme().parametri.maxaut));
  ui::imposta(Tx(4), "0");
}

}  // namespace printcu
