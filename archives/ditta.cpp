/*
 * Describes the fields of three kinds of 600-character record and hands each description out as a
 * shared layout. Both company tables come from one compile-time function that takes the two
 * positions in which they differ, so a change to a common field reaches both. Each layout is built
 * on the first call of its function.
 */
#include "archives/ditta.h"

#include <algorithm>
#include <array>

namespace archives {

namespace {

constexpr auto A = records::FieldArray::campicu;

// Record 1 of both files: the activity code and the telephone number stand
// where each product keeps them. label, name, array, index, position, width
constexpr std::array<records::Field, 11> campiDitta(std::uint16_t ateco, std::uint16_t telefono) {
  std::array<records::Field, 11> campi = {{
      {"flagsoc", "flagsoc", A, 1, 2, 1},
      {"denomditta", "denomditta", A, 2, 3, 34},
      {"indirizzoditta", "indirizzoditta", A, 3, 37, 24},
      {"capditta", "capditta", A, 4, 61, 5},
      {"comuneditta", "comuneditta", A, 5, 66, 16},
      {"provditta", "provditta", A, 6, 82, 2},
      {"codfisditta", "codfisditta", A, 7, 134, 16},
      {"pivaditta", "pivaditta", A, 8, 150, 11},
      {"atecoditta", "atecoditta", A, 9, ateco, 6},
      {"emailditta", "emailditta", A, 10, 260, 35},
      {"telditta", "telditta", A, 11, telefono, 12},
  }};
  // Puts the fields in position order, which the list breaks when telefono is 236: telditta then
  // comes before emailditta at 260. The indices travel with the fields, so emailditta stays 10 and
  // telditta 11.
  std::sort(campi.begin(), campi.end(), [](const records::Field& a, const records::Field& b) { return a.pos < b.pos; });
  return campi;
}

constexpr auto kDittp = campiDitta(238, 295);
constexpr auto kDittg = campiDitta(224, 236);

// The indices start again at 1, so splitting this record into the array that holds a company
// record replaces its first four fields.
constexpr records::Field kRappresentante[] = {
    {"codfisleg", "codfisleg", A, 1, 14, 16},
    {"cognomeleg", "cognomeleg", A, 2, 30, 24},
    {"nomeleg", "nomeleg", A, 3, 54, 24},
    {"caricaleg", "caricaleg", A, 4, 177, 1},
};

}  // namespace

const records::Layout& dittpLayout() {
  static const records::Layout layout("dittp", kLunghezzaDitta, kDittp);
  return layout;
}

const records::Layout& dittgLayout() {
  static const records::Layout layout("dittg", kLunghezzaDitta, kDittg);
  return layout;
}

const records::Layout& rapplegaleLayout() {
  static const records::Layout layout("rapplegale", kLunghezzaDitta, kRappresentante);
  return layout;
}

}  // namespace archives
