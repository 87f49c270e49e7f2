/*
 * Translates the self-employed record between its fixed-width text and the shared campicu array.
 * One table of positions serves both ways, immagineAcu composing the text and caricaacu cutting
 * it, so a change to a row alters reading and writing together. Loading replaces entries 1 to 55
 * and leaves the rest of the array alone.
 */
#include "archives/cuaut.h"

#include "platform/cp1252.h"
#include "records/basew.h"
#include "records/text.h"

namespace archives {

using records::basew;

namespace {

// Positions in the table count from 1, with the marker in column 1. Each field starts where the
// one before it ends: field 1 at 2 with width 16, field 2 at 18. Field 55, at 583 with width 2,
// ends at 584. Widening a field therefore means moving all that follow, and existing archives
// would no longer match.
constexpr auto A = records::FieldArray::campicu;

// label, name, array, index, position, width
constexpr records::Field kCampi[] = {
    {"1", "cfaut", A, 1, 2, 16},
    {"2", "cognomeaut", A, 2, 18, 24},
    {"3", "nomeaut", A, 3, 42, 24},
    {"4", "sessoaut", A, 4, 66, 1},
    {"5", "datanascaut", A, 5, 67, 8},
    {"6", "comnascaut", A, 6, 75, 24},
    {"7", "provnascaut", A, 7, 99, 2},
    {"8", "aut8", A, 8, 101, 2},
    {"9", "aut9", A, 9, 103, 2},
    {"10", "aut10", A, 10, 105, 1},
    {"11", "comdomannoaut", A, 11, 106, 24},
    {"12", "provdomannoaut", A, 12, 130, 2},
    {"13", "coddomannoaut", A, 13, 132, 4},
    {"14", "comdomsuccaut", A, 14, 136, 24},
    {"15", "provdomsuccaut", A, 15, 160, 2},
    {"16", "coddomsuccaut", A, 16, 162, 4},
    {"17", "cfesteroaut", A, 17, 166, 16},
    {"18", "locesteraaut", A, 18, 182, 24},
    {"19", "indesteroaut", A, 19, 206, 24},
    {"20", "tiposoggaut", A, 20, 230, 1},
    {"21", "statoesteroaut", A, 21, 231, 3},
    {"22", "aut22", A, 22, 234, 12},
    {"23", "aut23", A, 23, 246, 12},
    {"24", "aut24", A, 24, 258, 12},
    {"25", "aut25", A, 25, 270, 12},
    {"26", "aut26", A, 26, 282, 12},
    {"27", "recpercettore", A, 27, 294, 4},
    {"28", "aut28", A, 28, 298, 12},
    {"29", "aut29", A, 29, 310, 12},
    {"30", "aut30", A, 30, 322, 12},
    {"31", "aut31", A, 31, 334, 12},
    {"32", "aut32", A, 32, 346, 12},
    {"33", "aut33", A, 33, 358, 12},
    {"34", "aut34", A, 34, 370, 12},
    {"35", "aut35", A, 35, 382, 12},
    {"36", "aut36", A, 36, 394, 12},
    {"37", "aut37", A, 37, 406, 12},
    {"38", "aut38", A, 38, 418, 12},
    {"39", "aut39", A, 39, 430, 12},
    {"40", "aut40", A, 40, 442, 11},
    {"41", "aut41", A, 41, 453, 24},
    {"42", "aut42", A, 42, 477, 10},
    {"43", "aut43", A, 43, 487, 4},
    {"44", "aut44", A, 44, 491, 12},
    {"45", "aut45", A, 45, 503, 12},
    {"46", "aut46", A, 46, 515, 1},
    {"47", "aut47", A, 47, 516, 12},
    {"48", "aut48", A, 48, 528, 12},
    {"49", "aut49", A, 49, 540, 12},
    {"50", "aut50", A, 50, 552, 12},
    {"51", "aut51", A, 51, 564, 12},
    {"52", "aut52", A, 52, 576, 2},
    {"53", "aut53", A, 53, 578, 4},
    {"54", "aut54", A, 54, 582, 1},
    {"55", "aut55", A, 55, 583, 2},
};

// Longer than the fields need: columns 585 to 800 belong to no field, and immagineAcu does not
// reach them.
constexpr std::size_t kLunghezza = 800;

}  // namespace

const records::Layout& cuautLayout() {
  static const records::Layout layout("cuaut", kLunghezza, kCampi);
  return layout;
}

std::string immagineAcu(const records::Fields& campicu) { return records::image(cuautLayout(), campicu); }

// Having no marker, the record counts as not in use, and caricaacu turns it into blank fields. It
// covers the full length, so nothing of the old payee stays in the file.
std::string recordVuotoAcu() { return std::string(kLunghezza, ' '); }

void caricaacu(std::string_view record) {
  auto& bw = basew();
  const bool inuso = records::inUso(record);
  for (const records::Field& f : cuautLayout().fields()) {
    // A record not in use still gives each entry blanks of the field's full width, so no value of
    // the payee loaded before survives in campicu.
    const std::string campo = inuso ? records::cut(f, record) : std::string(f.width, ' ');
    bw.campicu[f.index] = platform::upperCp1252(records::blankIfNul(campo));
  }
}

}  // namespace archives
