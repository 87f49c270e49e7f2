/*
 * Builds a print dialog's boxes, status bar and key handling, and later links the Tab order. A
 * subclass makes its buttons in between, since ordineTab needs them.
 */
#include "ui/dialogo_stampa.h"

namespace ui {

DialogoStampa::DialogoStampa(QWidget* parent, const std::string& caption, const char* name, int caselle,
                             std::map<int, std::string> aiuti)
    : Finestra(parent, caption, name) {
  for (int i = 0; i <= caselle; ++i) aggiungiCasella(i);
  aggiungiBarraStato();
  impostaAiuti(std::move(aiuti));
  // Box 0 stays outside the range, so it is not trimmed and Enter does not come back to it.
  impostaNavigazione({.primo = 1, .ultimo = caselle, .taglia = true, .invio = true, .su = true, .esc = true});
}

void DialogoStampa::ordineTab(QWidget* stampa, QWidget* esci) {
  QWidget* prima = stampa;
  const auto segue = [&prima](QWidget* w) {
    setTabOrder(prima, w);
    prima = w;
  };
  segue(esci);
  // Ends at the first index without a box; box 0 is linked after the others.
  for (int i = 1; Tx(i); ++i) segue(Tx(i));
  segue(Tx(0));
  stampa->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
