/*
 * Describes the fields of the 770 frontispiece and hands them out as one shared layout, built on
 * the first call.
 */
#include "archives/frontespizio770.h"

#include "archives/frontespizio.h"

namespace archives {

namespace {

// The entries used, 50 to 102, lie above 46, the agent record's last, so one array can hold both
// records at once. An array that receives this record needs entries up to 102.
constexpr auto A = records::FieldArray::campicu;

// label, name, array, index, position, width
constexpr records::Field kCampi[] = {
    {"50", "tipodich", A, 50, 2, 1},         {"51", "comnascsost", A, 51, 3, 24},
    {"52", "provnascsost", A, 52, 27, 2},    {"53", "datanascsost", A, 53, 29, 8},
    {"54", "sessosost", A, 54, 37, 1},       {"55", "statosoc", A, 55, 38, 1},
    {"56", "naturagiur", A, 56, 39, 2},      {"57", "situazione", A, 57, 41, 1},
    {"58", "dich58", A, 58, 42, 8},          {"59", "dich59", A, 59, 50, 8},
    {"60", "sessorapp", A, 60, 58, 1},       {"61", "dich61", A, 61, 59, 8},
    {"62", "dich62", A, 62, 67, 24},         {"63", "dich63", A, 63, 91, 2},
    {"64", "dich64", A, 64, 93, 4},          {"65", "dich65", A, 65, 97, 24},
    {"66", "dich66", A, 66, 121, 24},        {"67", "dich67", A, 67, 145, 24},
    {"68", "dich68", A, 68, 169, 1},         {"69", "dich69", A, 69, 170, 1},
    {"70", "dich70", A, 70, 171, 1},         {"71", "dich71", A, 71, 172, 1},
    {"72", "dich72", A, 72, 173, 1},         {"73", "dich73", A, 73, 174, 1},
    {"74", "dich74", A, 74, 175, 16},        {"75", "dich75", A, 75, 191, 1},
    {"76", "dich76", A, 76, 192, 1},         {"77", "dich77", A, 77, 193, 2},
    {"78", "dich78", A, 78, 195, 1},         {"79", "dich79", A, 79, 196, 16},
    {"80", "dich80", A, 80, 212, 1},         {"81", "dich81", A, 81, 213, 16},
    {"82", "dich82", A, 82, 229, 1},         {"83", "dich83", A, 83, 230, 16},
    {"84", "tipoimpegno770", A, 84, 246, 1}, {"85", "dich85", A, 85, 247, 1},
    {"86", "dataimpegno770", A, 86, 248, 8}, {"87", "dich87", A, 87, 256, 2},
    {"88", "dich88", A, 88, 258, 12},        {"89", "dich89", A, 89, 270, 8},
    {"90", "dich90", A, 90, 278, 16},        {"91", "dich91", A, 91, 294, 2},
    {"92", "dich92", A, 92, 296, 16},        {"93", "dich93", A, 93, 312, 24},
    {"94", "dich94", A, 94, 336, 24},        {"95", "dich95", A, 95, 360, 2},
    {"96", "dich96", A, 96, 362, 1},         {"97", "dich97", A, 97, 363, 12},
    {"98", "dich98", A, 98, 375, 1},         {"99", "dich99", A, 99, 376, 1},
    {"100", "dich100", A, 100, 377, 1},      {"101", "dich101", A, 101, 378, 1},
    {"102", "dich102", A, 102, 379, 12},
};

}  // namespace

// The length comes from the agent layout because both records lie in the same archive and must
// share one record length. Asking for it through the function builds the agent layout first if
// nothing has used it yet, so no initialization order between the two sources matters.
const records::Layout& frontespizio770Layout() {
  // record 3 of the FCU archive, of the agent record's length
  static const records::Layout layout("frontespizio770", frontespiziocuLayout().recordLength(), kCampi);
  // The fields follow one another without a gap, each starting where the previous one ends: dich62
  // at 67 with width 24 is followed by dich63 at 91. Changing a width therefore means moving the
  // positions after it.
  return layout;
}

}  // namespace archives
