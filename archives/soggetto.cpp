#include "archives/soggetto.h"

#include "archives/percorsi.h"
#include "platform/paths.h"
#include "records/basew.h"
#include "records/canale.h"
#include "records/canali.h"
#include "records/text.h"

namespace archives {

namespace {

constexpr auto A = records::FieldArray::campicu;

// label, name, array, index, position, width
constexpr records::Field kCampi[] = {
    {"tipofornsogg", "tipofornsogg", A, 1, 2, 2}, {"codfissogg", "codfissogg", A, 2, 4, 16},
    {"cognomesogg", "cognomesogg", A, 3, 20, 24}, {"nomesogg", "nomesogg", A, 4, 44, 20},
    {"denomsogg", "denomsogg", A, 5, 197, 44},    {"persgiursogg", "persgiursogg", A, 6, 421, 1},
    {"emailsogg", "emailsogg", A, 7, 434, 45},    {"cellsogg", "cellsogg", A, 8, 489, 11},
};

constexpr std::size_t kLunghezza = 500;

}  // namespace

const records::Layout& soggettoLayout() {
  static const records::Layout layout("soggetto", kLunghezza, kCampi);
  return layout;
}

std::string fileSoggetto() { return tabcom("SOGGETO"); }

std::optional<std::string> leggiSoggetto(int n) {
  const std::string file = fileSoggetto();
  if (n < 1 || !platform::fileExists(file)) return std::nullopt;
  records::Canale tabella(records::canali::kSostituto.soggetto, file, kLunghezza);
  if (!tabella.apri()) return std::nullopt;
  const auto record = tabella.leggi(n);
  if (!record) return std::nullopt;
  return std::string(*record);
}

std::string campoSoggetto(const std::string& record, std::string_view nome) {
  // the table comes from another program: a CR LF or a NUL inside a field
  // must not reach the lists, the boxes or the agent record
  std::string testo = records::cut(soggettoLayout().at(nome), record);
  records::blankControls(testo);
  return testo;
}

// The mark is a control byte itself.
bool personaGiuridica(const std::string& record) {
  return records::cut(soggettoLayout().at("persgiursogg"), record) == "\x01";
}

std::string nominativoSoggetto(const std::string& record) {
  return campoSoggetto(record, "cognomesogg") + campoSoggetto(record, "nomesogg");
}

std::string denominazioneSoggetto(const std::string& record) {
  return personaGiuridica(record) ? campoSoggetto(record, "denomsogg") : nominativoSoggetto(record);
}

}  // namespace archives
