#pragma once
// A print page as data: the template it is drawn over, the point size it
// opens with, and its items, each a place, a size and a field-vocabulary
// entry (source, format, condition). One routine draws every page.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields/voce.h"
#include "pdf/writer.h"

namespace print {

struct Voce {
  double x = 0, y = 0;        // centimetres from the page's top-left corner
  std::uint8_t punti = 0;     // point size; 0: the row opens a group (see gruppo)
  fields::Sorgente sorgente;
  fields::Tipo tipo = fields::kTesto;
  fields::Condizione condizione{};
};

// A row that opens a group: the items after it, up to the next such row, are
// drawn only when `cancello` holds.
constexpr Voce gruppo(fields::Condizione cancello) { return {0, 0, 0, {}, fields::kTesto, cancello}; }

struct Pagina {
  std::string_view modello;  // template file name in the year folder, "cuo4.pdf"
  std::uint8_t punti;        // the size set before the colour
  std::span<const Voce> voci;
};

// The template's Windows path: disco & "\morvane\mv770\2019\" & name.
std::string percorsoModello(std::string_view modello);

// The text an item draws for a source text, by its format (as stored when the
// format names none of the print formats).
std::string formatta(const fields::Tipo& tipo, const std::string& testo);

// A page with its sources found in their layouts once.
class PaginaRisolta {
 public:
  // Throws std::out_of_range for a source that names no field.
  explicit PaginaRisolta(const Pagina& pagina);

  const Pagina& pagina() const { return pagina_; }

  // BeginPage(0), ImportPage(template, 1, 0, 0, 0, 0), SetFont at the page's
  // size, SetColorText("Black"), then each item whose group and condition
  // hold, with SetFont whenever its size differs from the one in force, and
  // EndPage.
  void disegna(pdf::Writer& writer, const fields::Lettore& dati) const;

  // The items drawn for these records, in order, without the writer.
  struct Testo {
    double x, y;
    std::uint8_t punti;
    std::string testo;
    bool operator==(const Testo&) const = default;
  };
  std::vector<Testo> testi(const fields::Lettore& dati) const;

 private:
  Pagina pagina_;
  std::vector<fields::Risolta> risolte_;
};

}  // namespace print
