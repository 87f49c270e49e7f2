/*
 * Opens the program's windows by name. One fixed map gives the function that builds each window, a
 * second remembers the window last opened under a name. Both apri and mostra first try to bring an
 * open window forward. Otherwise apri runs a modal dialog and returns when it closes, while mostra
 * queues a modeless one on the event loop and returns at once.
 */
#include "app/tabella_finestre.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "agent/finestre/bascu.h"
#include "agent/finestre/inter.h"
#include "agent/finestre/quact.h"
#include "print770/finestre/impe.h"
#include "print770/finestre/laser770.h"
#include "printcu/finestre/stlau.h"
#include "printcu/finestre/stordn.h"
#include "printcu/finestre/stsint.h"
#include "registry/finestre/anagrafiche.h"
#include "shell/finestre/crearchivio.h"
#include "shell/finestre/elicu.h"
#include "shell/finestre/men770.h"
#include "shell/finestre/mendip.h"
#include "shell/finestre/menlap.h"
#include "shell/finestre/tabella.h"
#include "telematic/finestre/createl.h"

namespace app {
namespace {

using ui::NomeFinestra;
using Fabbrica = std::function<QDialog*(QWidget*)>;

// Fits windows whose constructor needs just the parent; Impe takes a second argument, so its two
// names have their own lambdas in the table.
template <typename W>
Fabbrica fabbrica() {
  return [](QWidget* parent) { return new W(parent); };
}

// Built on the first call and kept until exit, so fabbricaDi can return references into it.
const std::map<NomeFinestra, Fabbrica>& finestre() {
  static const std::map<NomeFinestra, Fabbrica> table = {
      {NomeFinestra::crearchivio, fabbrica<shell::Crearchivio>()},
      {NomeFinestra::tabella, fabbrica<shell::Tabella>()},
      {NomeFinestra::Elicu, fabbrica<shell::Elicu>()},
      {NomeFinestra::mendip, fabbrica<shell::Mendip>()},
      {NomeFinestra::menlap, fabbrica<shell::Menlap>()},
      {NomeFinestra::men770, fabbrica<shell::Men770>()},
      {NomeFinestra::createl, fabbrica<telematic::Createl>()},
      {NomeFinestra::bascu, fabbrica<agent::Bascu>()},
      {NomeFinestra::inter, fabbrica<agent::Inter>()},
      {NomeFinestra::quact, fabbrica<agent::Quact>()},
      {NomeFinestra::stordn, fabbrica<printcu::Stordn>()},
      {NomeFinestra::stsint, fabbrica<printcu::Stsint>()},
      {NomeFinestra::stlau, fabbrica<printcu::Stlau>()},
      {NomeFinestra::anagrafica1, fabbrica<registry::Anagrafica1>()},
      {NomeFinestra::anagrafica2, fabbrica<registry::Anagrafica2>()},
      {NomeFinestra::anagrafica3, fabbrica<registry::Anagrafica3>()},
      {NomeFinestra::anagrafica4, fabbrica<registry::Anagrafica4>()},
      {NomeFinestra::laser770, fabbrica<print770::Laser770>()},
      {NomeFinestra::Impe77, [](QWidget* parent) { return new print770::Impe(parent, print770::kImpe77); }},
      {NomeFinestra::ImpeCU, [](QWidget* parent) { return new print770::Impe(parent, print770::kImpeCU); }},
  };
  return table;
}

// A name the table does not build is a fault of the program (a test checks
// every name), not something a user can do.
const Fabbrica& fabbricaDi(NomeFinestra finestra) {
  // qFatal ends the program, so the end iterator is never dereferenced below.
  const auto it = finestre().find(finestra);
  if (it == finestre().end()) qFatal("window %s is not in the window table", std::string(ui::nome(finestra)).c_str());
  return it->second;
}

// The windows open now, by name: a window exists at most once.
std::map<NomeFinestra, QPointer<QDialog>>& aperte() {
  // Entries are not erased when a window goes: the QPointer turns null by itself once the dialog
  // is destroyed, and the next opening overwrites it.
  static std::map<NomeFinestra, QPointer<QDialog>> finestre;
  return finestre;
}

// Brings the window forward when it is open already; whether it was.
bool portaAvanti(NomeFinestra finestra) {
  const auto it = aperte().find(finestra);
  // Not open means never opened, already destroyed, or hidden: a closed window with
  // WA_DeleteOnClose still exists for a moment before its deletion.
  if (it == aperte().end() || !it->second || !it->second->isVisible()) return false;
  QDialog* window = it->second;
  window->raise();
  window->activateWindow();
  return true;
}

}  // namespace

bool TabellaFinestre::costruita(NomeFinestra finestra) { return finestre().contains(finestra); }

void TabellaFinestre::apri(NomeFinestra finestra, QWidget* parent) {
  if (portaAvanti(finestra)) return;
  std::unique_ptr<QDialog> window(fabbricaDi(finestra)(parent));
  // Recorded before exec, which blocks until the dialog closes: a request for the same name made
  // meanwhile must find it. The unique_ptr destroys the dialog on return, parent or not.
  aperte()[finestra] = window.get();
  window->exec();
}

void TabellaFinestre::mostra(NomeFinestra finestra, QWidget* parent) {
  // A copy the queued call can keep; looking it up here makes an unknown name fail at the request,
  // not later in the timer.
  const Fabbrica fabbrica = fabbricaDi(finestra);
  QPointer<QWidget> sopra(parent);
  // Runs once control is back in the event loop. A null `sopra` can mean no parent was given or
  // the parent has died since; conPadre tells the two apart.
  QTimer::singleShot(0, qApp, [finestra, fabbrica, sopra, conPadre = parent != nullptr] {
    if (conPadre && !sopra) return;  // the window it belonged to is gone
    // Checked now and not at the request: of two requests queued for one name, the second finds
    // the window the first has opened.
    if (portaAvanti(finestra)) return;
    QDialog* window = fabbrica(sopra);
    aperte()[finestra] = window;
    // Nothing here owns the window after show, so it must delete itself on closing.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    window->show();
  });
}

void installaTabellaFinestre() {
  // Static because the pointer handed over is used long after this function returns.
  static TabellaFinestre tabella;
  ui::installaFinestre(&tabella);
}

}  // namespace app
