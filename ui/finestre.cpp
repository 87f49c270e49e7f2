#include "ui/finestre.h"

#include <QtGlobal>

namespace ui {
namespace {
Finestre* installate = nullptr;

Finestre& finestre() {
  if (installate == nullptr) qFatal("no window table installed");
  return *installate;
}
}  // namespace

std::string_view nome(NomeFinestra finestra) {
  switch (finestra) {
    case NomeFinestra::crearchivio: return "crearchivio";
    case NomeFinestra::tabella: return "tabella";
    case NomeFinestra::Elicu: return "Elicu";
    case NomeFinestra::mendip: return "mendip";
    case NomeFinestra::menlap: return "menlap";
    case NomeFinestra::men770: return "men770";
    case NomeFinestra::bascu: return "bascu";
    case NomeFinestra::inter: return "inter";
    case NomeFinestra::quact: return "quact";
    case NomeFinestra::anagrafica1: return "anagrafica1";
    case NomeFinestra::anagrafica2: return "anagrafica2";
    case NomeFinestra::anagrafica3: return "anagrafica3";
    case NomeFinestra::anagrafica4: return "anagrafica4";
    case NomeFinestra::createl: return "createl";
    case NomeFinestra::stordn: return "stordn";
    case NomeFinestra::stsint: return "stsint";
    case NomeFinestra::stlau: return "stlau";
    case NomeFinestra::laser770: return "laser770";
    case NomeFinestra::Impe77: return "Impe77";
    case NomeFinestra::ImpeCU: return "ImpeCU";
  }
  return {};
}

void installaFinestre(Finestre* f) { installate = f; }

void apriFinestra(NomeFinestra finestra, QWidget* parent) { finestre().apri(finestra, parent); }
void mostraFinestra(NomeFinestra finestra, QWidget* parent) { finestre().mostra(finestra, parent); }

}  // namespace ui
