#include "print/caricafcu.h"

#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "records/basew.h"
#include "records/text.h"

namespace print {

using records::basew;

namespace {

constexpr int kUltimoCampoAgente = 44;  // fields 45 and 46 are not loaded

// The numeric value of a one-character code: 0 unless it holds 1 to 9.
bool nullo(const std::string& codice) { return records::textValue(codice) == 0; }

// Fields 1 to 44 of the agent record, as stored.
void caricaSostituto(Campifcu& campifcu, const std::string& record1) {
  for (const records::Field& f : archives::frontespiziocuLayout().fields())
    if (f.index <= kUltimoCampoAgente) campifcu[f.index] = records::cut(f, record1);
}

void carica(Campifcu& campifcu, int slot) {
  auto& bw = basew();
  const auto leggi = [&](long record) {
    if (slot > 0) bw.canale = slot;
    bw.numrec = record;
    // leggirec shows its own failure; the buffer then still holds an earlier
    // read, maybe of another set, so a failed read loads nothing
    if (!bw.leggirec()) return std::string();
    return bw.recin[bw.canale];
  };

  caricaSostituto(campifcu, leggi(archives::kRecordFrontespizio));
  bw.ragsoc = archives::campoSostituto(campifcu, "cognomesost") + archives::campoSostituto(campifcu, "nomesost");

  const std::string record3 = leggi(archives::kRecordFrontespizio770);
  const auto& campi770 = archives::frontespizio770Layout().fields();
  if (record3.empty() || record3[0] != records::kMarker) {
    records::split(archives::frontespizio770Layout(), {}, campifcu);
    return;
  }
  for (const records::Field& f : campi770) campifcu[f.index] = records::cut(f, record3);

  const std::size_t lunghezza = records::trimBlanks(archives::campoSostituto(campifcu, "codfissost")).size();
  std::string& statosoc = archives::campo770(campifcu, "statosoc");
  std::string& naturagiur = archives::campo770(campifcu, "naturagiur");
  std::string& situazione = archives::campo770(campifcu, "situazione");
  if (lunghezza == 11) {
    if (nullo(statosoc)) statosoc.assign(1, '1');
    if (nullo(situazione)) situazione.assign(1, '6');
  } else if (lunghezza == 16) {
    statosoc.assign(1, ' ');
    naturagiur.assign(2, ' ');
    situazione.assign(1, ' ');
  }
}

}  // namespace

void caricafcu(Campifcu& campifcu) { carica(campifcu, 0); }

void caricafcu770(Campifcu& campifcu) { carica(campifcu, 1); }

void campifcuVuoti(Campifcu& campifcu) {
  caricaSostituto(campifcu, {});
  records::split(archives::frontespizio770Layout(), {}, campifcu);
}

}  // namespace print
