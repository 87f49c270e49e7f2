/*
 * Describes the withholding row and builds its full 300-character image for rewriting.
 */
#include "archives/rigaritenuta.h"

namespace archives {

namespace {

constexpr auto A = records::FieldArray::campicu;

// label, name, array, index, position, width
constexpr records::Field kCampi[] = {
    {"1", "rit1", A, 1, 2, 2},      {"2", "rit2", A, 2, 4, 4},        {"3", "rit3", A, 3, 8, 12},
    {"4", "rit4", A, 4, 20, 12},    {"5", "rit5", A, 5, 32, 12},      {"6", "rit6", A, 6, 44, 12},
    {"7", "rit7", A, 7, 56, 12},    {"8", "rit8", A, 8, 68, 12},      {"9", "rit9", A, 9, 80, 12},
    {"10", "rit10", A, 10, 92, 1},  {"11", "tiporiga", A, 11, 93, 1}, {"12", "rit12", A, 12, 94, 2},
    {"13", "rit13", A, 13, 96, 10}, {"14", "rit14", A, 14, 106, 4},   {"15", "rit15", A, 15, 110, 1},
    {"16", "rit16", A, 16, 111, 8}, {"17", "rit17", A, 17, 119, 8},   {"18", "stampato", A, 18, 127, 1},
};

}  // namespace

const records::Layout& rigaritenutaLayout() {
  static const records::Layout layout("rigaritenuta", kLunghezzaRiga, kCampi);
  return layout;
}

// campi is read by field index, so it must reach entry 18; entry 0 belongs to no field.
std::string immagineRiga(std::span<const std::string> campi) {
  std::string out = records::image(rigaritenutaLayout(), campi);
  // stampato, the last field, ends at 127, so 173 zero characters are added. The explicit '\0'
  // matters: blanks would change the filler.
  out.resize(kLunghezzaRiga, '\0');
  return out;
}

}  // namespace archives
