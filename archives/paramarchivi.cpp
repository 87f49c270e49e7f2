/*
 * Converts the archive parameters between record 2 of an FCU archive and a small struct of texts,
 * and checks that an archive's first two records are in use. Both conversions work in a local
 * array, so campicu is not disturbed.
 */
#include "archives/paramarchivi.h"

#include <array>

#include "archives/frontespizio.h"
#include "records/layout.h"

namespace archives {

namespace {

constexpr auto A = records::FieldArray::campicu;

// label, name, array, index, position, width
constexpr records::Field kCampi[] = {
    {"tipologiacu", "tipologiacu", A, 1, 2, 1},
    {"maxdip", "maxdip", A, 2, 3, 4},
    {"maxaut", "maxaut", A, 3, 7, 4},
    {"maxritenute", "maxritenute", A, 4, 11, 4},
};

using Campi = std::array<std::string, 5>;

// The empty first entry shifts the values so that entry i belongs to the field of index i, as the
// table counts from 1.
Campi campiDi(const Paramarchivi& p) { return {"", p.tipologiacu, p.maxdip, p.maxaut, p.maxritenute}; }

}  // namespace

const records::Layout& paramarchiviLayout() {
  // record 2 of the FCU archive, of the agent record's length
  static const records::Layout layout("paramarchivi", frontespiziocuLayout().recordLength(), kCampi);
  return layout;
}

Paramarchivi paramarchiviDa(std::string_view record) {
  Campi campi;
  records::split(paramarchiviLayout(), record, campi);
  return {campi[1], campi[2], campi[3], campi[4]};
}

// Each typed text is fitted to its width before the image is made: the marker and widths 1, 4, 4
// and 4 give the 14 characters. Unlike the agent record, the image is not padded to the layout's
// length.
std::string immagineParamarchivi(const Paramarchivi& parametri) {
  const Campi digitati = campiDi(parametri);
  Campi campi;
  for (const records::Field& f : paramarchiviLayout().fields()) records::store(f, digitati[f.index], campi);
  return records::image(paramarchiviLayout(), campi);
}

std::optional<Paramarchivi> leggiParamarchivi(records::Canale& fcu) {
  const auto record = fcu.leggi(kRecordParamarchivi);
  if (!record) return std::nullopt;
  return paramarchiviDa(*record);
}

bool scriviParamarchivi(records::Canale& fcu, const Paramarchivi& parametri) {
  return fcu.scrivi(kRecordParamarchivi, immagineParamarchivi(parametri));
}

std::string frontespizioMancante(const std::string& percorso) {
  return "Frontespizio mancante (record 1 non in uso): " + percorso + " ";
}

std::string parametriMancanti(const std::string& percorso) {
  return "Parametri dell'archivio mancanti (record 2 non in uso): " + percorso + " ";
}

bool sostitutoInUso(records::Canale& fcu, const std::function<void(const std::string&)>& rifiuta) {
  const struct {
    long numero;
    std::string (*rifiuto)(const std::string&);
  } richiesti[] = {{kRecordFrontespizio, frontespizioMancante}, {kRecordParamarchivi, parametriMancanti}};
  // Stops at the first record that fails, so the caller shows at most one refusal. A false result
  // without a call to rifiuta means that the read itself failed.
  for (const auto& r : richiesti) {
    const auto record = fcu.leggi(r.numero);
    if (!record) return false;
    if (!records::inUso(*record)) {
      rifiuta(r.rifiuto(fcu.percorso()));
      return false;
    }
  }
  return true;
}

}  // namespace archives
