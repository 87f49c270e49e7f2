/*
 * Holds the constant tables that tie field codes of the telematic file to employee fields, each
 * with its format and, for the annotations, a condition. The annotations take DN001001 to DN001012
 * from the twelve annauto fields and DN001013 to DN001019 from the seven annlibcod fields. The
 * heirs' tables are grouped by module number in kModuliEredi. Other code reaches them through the
 * two accessors at the end.
 */
#include "telematic/quadri.h"

namespace telematic {

namespace {

// Codes of two characters; a shorter one is left out.
constexpr Campo kCampiAnnotazioni[] = {
    {"DN001001", dipendente("annauto1"), kRifilato, dueCaratteri},
    {"DN001002", dipendente("annauto2"), kRifilato, dueCaratteri},
    {"DN001003", dipendente("annauto3"), kRifilato, dueCaratteri},
    {"DN001004", dipendente("annauto4"), kRifilato, dueCaratteri},
    {"DN001005", dipendente("annauto5"), kRifilato, dueCaratteri},
    {"DN001006", dipendente("annauto6"), kRifilato, dueCaratteri},
    {"DN001007", dipendente("annauto7"), kRifilato, dueCaratteri},
    {"DN001008", dipendente("annauto8"), kRifilato, dueCaratteri},
    {"DN001009", dipendente("annauto9"), kRifilato, dueCaratteri},
    {"DN001010", dipendente("annauto10"), kRifilato, dueCaratteri},
    {"DN001011", dipendente("annauto11"), kRifilato, dueCaratteri},
    {"DN001012", dipendente("annauto12"), kRifilato, dueCaratteri},
    {"DN001013", dipendente("annlibcod1"), kRifilato, dueCaratteri},
    {"DN001014", dipendente("annlibcod2"), kRifilato, dueCaratteri},
    {"DN001015", dipendente("annlibcod3"), kRifilato, dueCaratteri},
    {"DN001016", dipendente("annlibcod4"), kRifilato, dueCaratteri},
    {"DN001017", dipendente("annlibcod5"), kRifilato, dueCaratteri},
    {"DN001018", dipendente("annlibcod6"), kRifilato, dueCaratteri},
    {"DN001019", dipendente("annlibcod7"), kRifilato, dueCaratteri},
};

// Rows 2 and 3 of the heirs' data, each in a G module of its own.
constexpr Campo kCampiEredi2[] = {
    {"DB001520", dipendente("ered2det"), kImporto},          {"DB001521", dipendente("ered2nodet"), kImporto},
    {"DB001522", dipendente("ered2ritop"), kImporto},        {"DB001523", dipendente("ered2ritsosp"), kImporto},
    {"DB001524", dipendente("ered2detraz"), kImporto},       {"DB001525", dipendente("ered2periodo"), kIntero},
    {"DB001526", dipendente("ered2cfsost"), kCodiceFiscale},
};
// Same seven codes as row 2, read from the ered3 fields: only the module number tells the two rows
// apart in the file, so a code changed in one table has to change in the other.
constexpr Campo kCampiEredi3[] = {
    {"DB001520", dipendente("ered3det"), kImporto},          {"DB001521", dipendente("ered3nodet"), kImporto},
    {"DB001522", dipendente("ered3ritop"), kImporto},        {"DB001523", dipendente("ered3ritsosp"), kImporto},
    {"DB001524", dipendente("ered3detraz"), kImporto},       {"DB001525", dipendente("ered3periodo"), kIntero},
    {"DB001526", dipendente("ered3cfsost"), kCodiceFiscale},
};

// Each module hangs on its own period field, so row 3 does not depend on row 2 being filled.
constexpr ModuloEredi kModuliEredi[] = {
    {"00000002", fields::quando(Prova::positivo, dipendente("ered2periodo")), kCampiEredi2},
    {"00000003", fields::quando(Prova::positivo, dipendente("ered3periodo")), kCampiEredi3},
};

}  // namespace

// The spans point at constant arrays of static storage, so callers may keep them without copying.
std::span<const Campo> campiAnnotazioni() { return kCampiAnnotazioni; }
std::span<const ModuloEredi> moduliEredi() { return kModuliEredi; }

}  // namespace telematic
