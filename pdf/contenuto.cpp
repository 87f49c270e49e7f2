#include "pdf/contenuto.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace pdf {

namespace {

// The viewers read positions to a thousandth of a point.
constexpr int kDecimali = 3;
// Beyond this a number with its sign, 27 digits and the decimals no longer
// fits numero's buffer; no place on a page is that far.
constexpr double kMassimo = 1e27;

bool indefinito(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

}  // namespace

bool scrivibile(double v) { return std::isfinite(v) && std::fabs(v) < kMassimo; }

void stringaLetterale(std::string& out, std::string_view testo) {
  out += '(';
  for (char c : testo) {
    if (c == '\0') break;
    if (c == '\t') {
      out.append(4, ' ');
      continue;
    }
    if (indefinito(static_cast<unsigned char>(c))) continue;
    // a bare end of line inside a literal string reads as LF
    if (c == '\r') {
      out += "\\r";
      continue;
    }
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  out += ')';
}

void Contenuto::inizia() {
  dati_.clear();
  inTesto_ = false;
  colore_ = false;
  font_.clear();
  corpo_ = 0;
}

void Contenuto::numero(double v) {
  char buf[32];
  // -0.000 would read as a different text for the same place
  if (std::fabs(v) < 0.0005) v = 0;
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, kDecimali);
  // refused before: the buffer holds every number below kMassimo
  if (r.ec != std::errc()) throw std::logic_error("a content number too long");
  dati_.append(buf, r.ptr);
}

void Contenuto::apriTesto() {
  if (inTesto_) return;
  dati_ += "BT\n";
  inTesto_ = true;
}

void Contenuto::chiudiTesto() {
  if (!inTesto_) return;
  dati_ += "ET\n";
  inTesto_ = false;
}

bool Contenuto::forma(std::string_view nome, double sx, double sy, double x, double y) {
  for (double v : {sx, sy, x, y})
    if (!scrivibile(v)) return false;
  chiudiTesto();
  dati_ += "q\n";
  numero(sx);
  dati_ += " 0 0 ";
  numero(sy);
  dati_ += ' ';
  numero(x);
  dati_ += ' ';
  numero(y);
  dati_ += " cm\n/";
  dati_ += nome;
  dati_ += " Do\nQ\n";
  return true;
}

bool Contenuto::testo(std::string_view font, double corpo, double x, double y, std::string_view testo) {
  for (double v : {corpo, x, y})
    if (!scrivibile(v)) return false;
  if (!colore_) {
    dati_ += "0 0 0 rg\n";
    colore_ = true;
  }
  apriTesto();
  // the font and its size stay in force across text objects: said again only when they change
  if (font != font_ || corpo != corpo_) {
    font_ = font;
    corpo_ = corpo;
    dati_ += '/';
    dati_ += font;
    dati_ += ' ';
    numero(corpo);
    dati_ += " Tf\n";
  }
  dati_ += "1 0 0 1 ";
  numero(x);
  dati_ += ' ';
  numero(y);
  dati_ += " Tm\n";
  stringaLetterale(dati_, testo);
  dati_ += " Tj\n";
  return true;
}

void Contenuto::chiudi() { chiudiTesto(); }

}  // namespace pdf
