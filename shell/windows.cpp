/*
 * Opens windows by name through a table of factories, so that callers need not include the window
 * classes. apriFinestra owns its dialog and blocks, while mostraFinestra defers creation to the
 * event loop and leaves the dialog to delete itself. An unknown name is ignored in both.
 */
#include "shell/windows.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "agent/bascu.h"
#include "shell/crearchivio.h"
#include "shell/elicu.h"
#include "shell/men770.h"
#include "shell/mendip.h"
#include "shell/menlap.h"
#include "shell/tabella.h"
#include "telematic/createl.h"

namespace shell {
namespace {

using Fabbrica = std::function<QDialog*(QWidget*)>;

template <typename W>
Fabbrica fabbrica() {
  return [](QWidget* parent) { return new W(parent); };
}

const std::map<std::string, Fabbrica>& finestre() {
  // Keys are matched exactly, case included: "Elicu" is found, "elicu" is not. A new window needs
  // a line here and a constructor taking the parent.
  static const std::map<std::string, Fabbrica> table = {
      {"crearchivio", fabbrica<Crearchivio>()},
      {"tabella", fabbrica<Tabella>()},
      {"Elicu", fabbrica<Elicu>()},
      {"mendip", fabbrica<Mendip>()},
      {"menlap", fabbrica<Menlap>()},
      {"men770", fabbrica<Men770>()},
      {"createl", fabbrica<telematic::Createl>()},
      {"bascu", fabbrica<agent::Bascu>()},
  };
  return table;
}

}  // namespace

void apriFinestra(const std::string& nome, QWidget* parent) {
  const auto it = finestre().find(nome);
  if (it == finestre().end()) return;
  std::unique_ptr<QDialog> window(it->second(parent));
  window->exec();
}

void mostraFinestra(const std::string& nome, QWidget* parent) {
  const auto it = finestre().find(nome);
  if (it == finestre().end()) return;
  const Fabbrica fabbrica = it->second;
  // A QPointer turns null when its widget is destroyed, and conPadre tells that case from a call
  // made without a parent.
  QPointer<QWidget> sopra(parent);
  QTimer::singleShot(0, qApp, [fabbrica, sopra, conPadre = parent != nullptr] {
    if (conPadre && !sopra) return;  // the window it belonged to is gone
    QDialog* window = fabbrica(sopra);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    window->show();
  });
}

}  // namespace shell
