#pragma once
// What the intermediary and CT pages share: the set they show (box 1 its
// code, box 2 its agent), "Cerca CU" that reloads the page from the picked
// set, and the store of the page's own fields into that set.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "agent/memorizzapagina.h"
#include "records/layout.h"
#include "ui/finestra.h"
#include "ui/maschera.h"

namespace agent {

// The boxes of a page that show fields of the agent record, given by their
// field name: each becomes box i of field i, takes at most its field's width
// and is drawn that wide (up to 35 letters). With `nascosti`, every field
// the page does not show gets a hidden box too.
std::vector<ui::Controllo> campiAgente(std::span<const ui::Controllo> controlli, bool nascosti = false);

// The top row of the intermediary and CT pages: "Codice CU", "Cerca CU", box 1
// with the set's code, box 2 with its agent, and the page's number at `x`.
constexpr std::array<ui::Controllo, 5> testataAgente(const char* pagina, int x) {
  return {ui::etichetta("Codice CU", {165, 165, 930, 360}),
          ui::pulsanteFigura("Command1", {1185, 165, 420, 360}, "Cerca CU", QStyle::SP_FileDialogContentsView),
          ui::Controllo{.genere = ui::TipoControllo::casella,
                        .indice = 1,
                        .posto = {1695, 180, 0, 330},
                        .caratteri = 4,
                        .aiuto = " Codice della CU",
                        .opzioni = ui::soloLettura},
          ui::Controllo{.genere = ui::TipoControllo::casella,
                        .indice = 2,
                        .posto = {2460, 180, 0, 330},
                        .caratteri = 40,
                        .aiuto = " Denominazione",
                        .opzioni = ui::soloLettura},
          ui::etichetta(pagina, {x, 165, 1080, 360}, "", {.grassetto = true})};
}

class PaginaAgente : public ui::Finestra {
  Q_OBJECT
 public:
  // The page described by `maschera`, its field boxes by name.
  PaginaAgente(QWidget* parent, const std::string& caption, const ui::Maschera& maschera);

  // The set whose record 1 the page shows and stores into; empty while the
  // page shows none (no current set, or its record could not be read).
  const std::string& insieme() const { return insieme_; }

  void cercacu();  // Command1, "Cerca CU": another set, the page reloaded from it

 protected:
  // The agent field named `nome`, and the box that shows it.
  static const records::Field& campo(std::string_view nome);
  static int box(std::string_view nome) { return campo(nome).index; }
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
  std::vector<ui::Controllo> controlli_;
  std::string insieme_;
};

}  // namespace agent
