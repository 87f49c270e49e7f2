/*
 * Writes an employee's G data in two passes: scriviCampiG adds the first module's fields to the
 * record already under way, then scriviModuliEredi begins and writes a further record for each
 * heirs' module that applies. Both use tables built once.
 */
#include "telematic/quadri.h"

#include <vector>

#include "records/basew.h"
#include "telematic/build.h"

namespace telematic {

namespace {

struct TabelleG {
  std::vector<ElencoCampi> primoModulo;
  std::vector<ElencoCampi> eredi;
};

const TabelleG& tabelleG() {
  static const TabelleG tabelle = [] {
    TabelleG t;
    for (const auto campi : {campiRedditi(), campiDetrazioni(), campiPrevidenza(), campiTfr(), campiAnnotazioni()})
      t.primoModulo.emplace_back(campi);
    // Keeps the order of moduliEredi, because scriviModuliEredi pairs the two by index.
    for (const ModuloEredi& m : moduliEredi()) t.eredi.emplace_back(m.campi);
    return t;
  }();
  return tabelle;
}

}  // namespace

void scriviCampiG(Createlematico& build) {
  const fields::Lettore dati = datiDipendente(build.stato);
  for (const ElencoCampi& elenco : tabelleG().primoModulo) elenco.aggiungi(dati, build.stato, build.totali, Forma::G);
}

bool scriviModuliEredi(Createlematico& build) {
  StatoTelematico& s = build.stato;
  const fields::Lettore dati = datiDipendente(s);
  const auto moduli = moduliEredi();
  for (std::size_t i = 0; i < moduli.size(); ++i) {
    const ModuloEredi& m = moduli[i];
    // A module the employee lacks is skipped without counting as a failure.
    if (!dati.vale(m.esiste, fields::campoDi(m.esiste.su), {})) continue;
    s.modulo = std::string(m.modulo);
    iniziaRecordG(s);
    tabelleG().eredi[i].aggiungi(dati, s, build.totali, Forma::G);
    if (!scrivirecord(s)) return false;
  }
  return true;
}

}  // namespace telematic
