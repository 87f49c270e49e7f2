/*
 * Opens the certificate window over the current set and passes its choices to the print function
 * it was given.
 */
#include "printcu/finestre/dialogo_certificati.h"

#include "archives/frontespizio.h"

namespace printcu {

// The set is loaded while the members are initialised, before the controls exist; the boxes are
// filled after costruisci.
DialogoCertificati::DialogoCertificati(QWidget* parent, const char* caption, const ui::Maschera& maschera,
                                       Stampa esegui)
    : Finestra(parent, caption, maschera.nome), stampa_(esegui), insieme_(caricaInsieme()) {
  costruisci(maschera);
  collega("Command1", [this] { stampa(); });
  ui::imposta(Tx(0), archives::nomeAllineato(insieme_.dati.sostituto.campi()));
  ui::imposta(Tx(1), "1");
  if (insieme_.trovato) ui::imposta(Tx(3), insieme_.dati.sostituto["dataconsegna"]);
}

void DialogoCertificati::stampa() {
  // Returning here keeps the window open, since stampaEChiudi is not reached.
  if (!stampabile(insieme_.trovato)) return;
  // a print closes its window however it ended, as the ordinary print does
  stampaEChiudi([this] { stampa_(insieme_.dati, {ui::testo(Tx(1)), ui::testo(Tx(2)), ui::testo(Tx(4))}); });
}

}  // namespace printcu
