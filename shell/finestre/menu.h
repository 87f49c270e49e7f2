#pragma once
// What the three work menus share: the set picker "Cerca CU", the code and
// name boxes, two columns of action buttons given as data, the closing
// buttons.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/companions.h"
#include "ui/finestra.h"
#include "ui/finestre.h"
#include "ui/maschera.h"

namespace shell {

// The refusal of an action while box 1 holds no number.
struct Guardia {
  const char* rifiuto = nullptr;  // none: the action needs no set
  const char* titolo = nullptr;   // none: the program's title
};

// One action button of a menu and what it starts.
struct VoceMenu {
  enum class Apre { finestra, programma, propria };
  const char* nome;
  const char* testo;
  Guardia guardia;
  Apre apre;
  ui::NomeFinestra finestra = {};
  Ruolo ruolo = {};
};
constexpr VoceMenu finestra(const char* nome, const char* testo, Guardia guardia, ui::NomeFinestra f) {
  return {nome, testo, guardia, VoceMenu::Apre::finestra, f};
}
constexpr VoceMenu programma(const char* nome, const char* testo, Guardia guardia, Ruolo ruolo) {
  return {nome, testo, guardia, VoceMenu::Apre::programma, {}, ruolo};
}
// An action of the menu's own (MenuLavoro::esegui).
constexpr VoceMenu propria(const char* nome, const char* testo, Guardia guardia) {
  return {nome, testo, guardia, VoceMenu::Apre::propria};
}

class MenuLavoro : public ui::Finestra {
  Q_OBJECT
 public:
  MenuLavoro(QWidget* parent, const std::string& caption, const char* name, std::span<const VoceMenu> voci);

  void cercacu();  // "Cerca CU"

 protected:
  // Runs after the agent record of a picked set was split into campicu.
  virtual void caricato() {}
  // The action `nome` of the menu's own.
  virtual void esegui(std::string_view /*nome*/) {}

 private:
  void ricarica();  // the picked set into boxes 1 and 2
  void premuto(const VoceMenu& voce);
  std::vector<ui::Controllo> controlli_;
};

}  // namespace shell
