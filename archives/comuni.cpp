#include "archives/comuni.h"

#include <array>

#include "archives/percorsi.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/text.h"

namespace archives {

namespace {

constexpr auto A = records::FieldArray::campicu;
constexpr std::size_t kLunghezza = 164;

// label, name, array, index, position, width
constexpr records::Field kCampi[] = {
    {"catastale", "catastale", A, 1, 2, 4},
    {"nome", "nome", A, 2, 11, 24},
    {"prov", "prov", A, 3, 36, 2},
    {"cap", "cap", A, 4, 38, 5},
};

using Campi = std::array<std::string, 5>;

int monthOfLetter(char c) {
  constexpr std::string_view letters = "ABCDEHLMPRST";
  const auto p = letters.find(c);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// n from 0 to 99 in two digits
std::string twoDigits(int n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

// The value of two date characters made of digits and blanks (blanks count
// for nothing, as in the value of a text); -1 for anything else.
int dateValue(const std::string& t) {
  if (t.size() != 2) return -1;
  int value = 0;
  bool digit = false;
  for (char c : t) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    digit = true;
  }
  return digit ? value : -1;
}

}  // namespace

const records::Layout& comuneLayout() {
  static const records::Layout layout("comune", kLunghezza, kCampi);
  return layout;
}

Comune comuneDa(std::string_view record) {
  Campi campi;
  records::split(comuneLayout(), record, campi);
  return {campi[1], campi[2], campi[3], campi[4]};
}

std::string immagineComune(const Comune& comune) {
  const Campi campi{"", comune.catastale, comune.nome, comune.prov, comune.cap};
  return records::padTo(records::image(comuneLayout(), campi), kLunghezza);
}

records::Canale tabellaComuni() { return {records::canali::kInsieme.comuni, tabcom("comici.dat"), kLunghezza}; }

bool decodcf(const std::string& codice) {
  static const records::Field& catastale = comuneLayout().at("catastale");
  auto& bw = records::basew();
  records::Canale comuni = tabellaComuni();
  comuni.apri();
  const long records = comuni.recordsInteri();
  const std::string key = records::mid(codice, 12, 4);
  bool found = false;
  long n = 1;
  for (; n <= records; ++n) {
    const auto rec = comuni.leggi(n);
    if (!rec || !records::inUso(*rec) || records::cut(catastale, *rec) != key) continue;
    // a date that is not digits decodes nothing: no sign or letter reaches the date fields
    const int year = dateValue(records::mid(codice, 7, 2));
    int day = dateValue(records::mid(codice, 10, 2));
    if (year < 0 || day < 0) break;
    const Comune c = comuneDa(*rec);
    bw.descomune = c.nome;
    bw.provcomune = c.prov;
    const bool female = day > 40;
    if (female) day -= 40;
    bw.sesso.assign(1, female ? 'F' : 'M');
    bw.gnas = twoDigits(day);
    bw.mnas = twoDigits(monthOfLetter(codice[8]));
    bw.anas = (year < 10 ? "20" : "19") + twoDigits(year);
    found = true;
    break;
  }
  bw.numrec = n;  // at the match, or one past the table
  return found;
}

}  // namespace archives
