/*
 * Forwards each request to open a window to the one installed table, kept as a plain pointer that
 * is never deleted here.
 */
#include "ui/finestre.h"

#include <QtGlobal>

namespace ui {
namespace {
Finestre* installate = nullptr;

Finestre& finestre() {
  // A request before installaFinestre ends the program.
  if (installate == nullptr) qFatal("no window table installed");
  return *installate;
}
}  // namespace

void installaFinestre(Finestre* f) { installate = f; }

void apriFinestra(NomeFinestra finestra, QWidget* parent) { finestre().apri(finestra, parent); }
void mostraFinestra(NomeFinestra finestra, QWidget* parent) { finestre().mostra(finestra, parent); }

}  // namespace ui
