#pragma once
// A print page as data: the template it is drawn over, the point size it
// opens with, and its items, each a place, a size and a field-vocabulary
// entry (source, print form, condition). One routine opens every page and one
// draws its texts.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields/sorgenti.h"
#include "pdf/writer.h"
#include "print/formati.h"

namespace print {

struct Voce {
  double x = 0, y = 0;     // centimetres from the page's top-left corner
  std::uint8_t punti = 0;  // point size; 0: the row opens a group (see gruppo)
  fields::Sorgente sorgente;
  Formato formato = kTesto;
  fields::Condizione condizione{};
};

// A row that opens a group: the items after it, up to the next such row, are
// drawn only when `cancello` holds.
constexpr Voce gruppo(fields::Condizione cancello) { return {0, 0, 0, {}, kTesto, cancello}; }

struct Pagina {
  std::string_view modello;  // template file name in the year folder, "cuo4.pdf"
  std::uint8_t punti;        // the size set before the colour
  std::span<const Voce> voci;
};

// The template's Windows path: disco & "\morvane\mv770\2019\" & name.
std::string percorsoModello(std::string_view modello);

// Every page begins here: BeginPage(0) and ImportPage(template, 1, 0, 0, 0, 0),
// then, for a page that draws texts, the bold Courier at `punti` and black.
void apriPagina(pdf::Writer& writer, std::string_view modello, std::optional<double> punti);

// A text of a page at its place and size.
struct Testo {
  double x, y;
  double punti;
  std::string testo;
  bool operator==(const Testo&) const = default;
};
// Draws the texts in order, setting the font whenever a text's size differs
// from the one in force (`punti`, the page's opening size); returns the size
// in force after them.
double disegnaTesti(pdf::Writer& writer, std::span<const Testo> testi, double punti);

// A page with its sources found in their layouts once.
class PaginaRisolta {
 public:
  // Throws std::out_of_range for a source that names no field.
  explicit PaginaRisolta(const Pagina& pagina);

  const Pagina& pagina() const { return pagina_; }

  // The page opened at its size, each item whose group and condition hold,
  // and EndPage.
  void disegna(pdf::Writer& writer, const fields::Lettore& dati) const;

  // The items drawn for these records, in order, without the writer.
  std::vector<Testo> testi(const fields::Lettore& dati) const;

  // The fields the page draws in form `genere`, each once, in the order of
  // their record.
  std::vector<const records::Field*> campiInForma(TipoFormato genere) const;

 private:
  Pagina pagina_;
  std::vector<fields::Risolta> risolte_;
};

}  // namespace print
