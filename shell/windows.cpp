#include "shell/windows.h"

#include <QDialog>
#include <functional>
#include <map>
#include <memory>

#include "shell/crearchivio.h"
#include "shell/elicu.h"
#include "shell/men770.h"
#include "shell/mendip.h"
#include "shell/menlap.h"
#include "shell/tabella.h"

namespace shell {
namespace {

using Fabbrica = std::function<QDialog*(QWidget*)>;

template <typename W>
Fabbrica fabbrica() {
  return [](QWidget* parent) { return new W(parent); };
}

const std::map<std::string, Fabbrica>& finestre() {
  static const std::map<std::string, Fabbrica> table = {
      {"crearchivio", fabbrica<Crearchivio>()},
      {"tabella", fabbrica<Tabella>()},
      {"Elicu", fabbrica<Elicu>()},
      {"mendip", fabbrica<Mendip>()},
      {"menlap", fabbrica<Menlap>()},
      {"men770", fabbrica<Men770>()},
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

}  // namespace shell
