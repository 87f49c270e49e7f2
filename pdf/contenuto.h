#pragma once
// One page's content stream, built in one buffer that is reused page after
// page: the template forms drawn under the text, then the texts, each placed
// by its own text matrix. The font command is written only when the font or
// its size changes, and the colour once a page.
#include <string>
#include <string_view>

namespace pdf {

class Contenuto {
 public:
  // Empties the buffer for a new page (its capacity stays).
  void inizia();
  // Draws form `nome` scaled by (sx, sy) with its origin at (x, y), in points.
  // False, with nothing written, when a number has no PDF text (scrivibile).
  bool forma(std::string_view nome, double sx, double sy, double x, double y);
  // Draws `testo` (Windows-1252) with its baseline starting at (x, y), in
  // points, in font resource `font` at `corpo` points; false as forma.
  bool testo(std::string_view font, double corpo, double x, double y, std::string_view testo);
  // Closes what is open; the page's stream is then dati().
  void chiudi();

  const std::string& dati() const { return dati_; }

 private:
  void numero(double v);
  void apriTesto();
  void chiudiTesto();

  std::string dati_;
  bool inTesto_ = false;
  bool colore_ = false;
  std::string font_;  // of the last font command on this page
  double corpo_ = 0;
};

// Whether `v` has a PDF number text: NaN, an infinity, or a number too large
// (1e27 and beyond) have none.
bool scrivibile(double v);

// `testo` (Windows-1252) appended to `out` as a PDF literal string. It shows
// the characters earlier prints showed: the text ends at a NUL, a tab stands
// for four blanks, and the five bytes Windows-1252 leaves undefined (81, 8D,
// 8F, 90, 9D) show nothing.
void stringaLetterale(std::string& out, std::string_view testo);

}  // namespace pdf
