#pragma once
// What the intermediary and CT pages share: the set they show (box 1 its
// code, box 2 its agent), "Cerca CU" that reloads the page from the picked
// set, and the store of the page's own fields into that set.
#include <span>
#include <string>
#include <string_view>

#include "agent/memorizzapagina.h"
#include "records/layout.h"
#include "ui/finestra.h"

class QHBoxLayout;
class QLabel;

namespace agent {

class PaginaAgente : public ui::Finestra {
  Q_OBJECT
 public:
  PaginaAgente(QWidget* parent, const std::string& caption, const char* name);

  // The set whose record 1 the page shows and stores into; empty while the
  // page shows none (no current set, or its record could not be read).
  const std::string& insieme() const { return insieme_; }

  void cercacu();  // Command1, "Cerca CU": another set, the page reloaded from it

 protected:
  // The agent field named `nome`, and the box that shows it.
  static const records::Field& campo(std::string_view nome);
  static int box(std::string_view nome) { return campo(nome).index; }
  // A box for each of `campi`, limited to its field's width.
  void aggiungiCampi(std::span<const std::string_view> campi);
  // The row of box 1 with "Cerca CU" and box 2, then the page's number.
  QHBoxLayout* testata(const char* pagina);
  // Loads the page from set codcu: boxes 1 and 2, then the page's own boxes
  // (`mostra`) when record 1 could be read.
  void carica();
  virtual void mostra() = 0;
  // Box 2: the agent's name as the page shows it.
  virtual std::string nome() const;
  // Stores the boxes of `campi` (by field name; box i shows field i) into the set shown.
  bool memorizza(const Valori& valori);
  // The text of the box that shows field `campo`.
  std::string casella(std::string_view campo) const;
  void mostraCampo(std::string_view campo);  // field `campo` of campicu into its box

 private:
  std::string insieme_;
};

}  // namespace agent
