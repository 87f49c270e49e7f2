/*
 * Moves the agent's front record between its archive, the shared campicu and the boxes of the
 * page. Loading splits the record into campicu, from which the box texts are derived; storing
 * takes the page's own boxes back into campicu and writes the complete record. Fields that belong
 * to other pages travel through campicu, so it must still hold the set being stored.
 */
#include "agent/sostituto.h"

#include <ctime>

#include "archives/archivi.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/numeri.h"
#include "records/text.h"

namespace agent {

using records::basew;

namespace {

const records::Field& campo(std::string_view nome) { return archives::frontespiziocuLayout().at(nome); }

}  // namespace

// Fields outside these ranges are not taken from the page when storing. Box 33, the CT section
// choice, is one of them and keeps its campicu value.
bool campoPagina(int i) { return (i >= 1 && i <= 17) || (i >= 24 && i <= 32) || (i >= 44 && i <= 46); }

bool caricaSostituto(int& tipologia) {
  auto& bw = basew();
  // Cleared first, so a failed read or missing parameters leave 0.
  tipologia = 0;
  records::Canale fcu = archives::archivio(records::canali::kSostituto.sostituto, "FCU");
  fcu.apri();
  const auto record = fcu.leggi(archives::kRecordFrontespizio);
  if (!record) return false;
  records::split(archives::frontespiziocuLayout(), *record, bw.campicu);
  // The signature is marked whatever the file holds, and again before each store.
  records::store(campo("firma"), "X", bw.campicu);
  if (const auto p = archives::leggiParamarchivi(fcu))
    tipologia = records::interoEntro(records::textValue(p->tipologiacu), 0, 9);
  return true;
}

Caselle caselleSostituto(const records::Fields& campicu, const std::string& codcu) {
  Caselle tx;
  for (const records::Field& f : archives::frontespiziocuLayout().fields()) tx[f.index] = campicu[f.index];
  tx[kCasellaCodice] = codcu;
  const records::Field& coge = campo("dittacoge");
  const double procedura = records::textValue(campicu[campo("procedura").index]);
  // One box shows the company number of either product. For procedures 1 and 2 it takes dittapaghe
  // and the accounting box is blanked; for any other value, such as 3, it takes dittacoge.
  if (procedura == 1 || procedura == 2) {
    tx[kCasellaDitta] = campicu[campo("dittapaghe").index];
    tx[coge.index] = std::string(coge.width, ' ');
  } else {
    tx[kCasellaDitta] = campicu[coge.index];
  }
  return tx;
}

std::string nomeSostituto(const records::Fields& campicu) {
  if (records::trimBlanks(campicu[campo("cognomesost").index]).empty()) return "Nuova Certificazione";
  return archives::nomeSpaziato(campicu);
}

bool memorizzaSostituto(Caselle& tx) {
  auto& bw = basew();
  const std::string codice = records::trimBlanks(tx[kCasellaCodice]);
  // the code names the archives every later window opens
  if (!archives::codiceValido(codice)) {
    platform::msgBox("Codice CU non valido: indicare un numero da 1 a 499");
    return false;
  }
  tx[kCasellaCodice] = std::to_string(std::stoi(codice));  // "007" names FCU7
  records::Canale fcu = archives::archivio(records::canali::kSostituto.sostituto, "FCU");
  // The code has been checked by now, so a refused one opens no archive and leaves campicu
  // unchanged.
  if (!fcu.apri()) return false;
  for (int i = 1; i <= archives::kCampiFrontespizio; ++i)
    if (campoPagina(i)) bw.campicu[i] = tx[i];
  records::store(campo("firma"), "X", bw.campicu);
  // The whole record goes back into `tx`, since that is what gets written: without this step the
  // fields outside the page would be stored from the boxes instead of campicu.
  for (int i = 1; i <= archives::kCampiFrontespizio; ++i) tx[i] = bw.campicu[i];
  return archives::scrivifrontespizio(fcu, tx);
}

std::string dataOdierna() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  // Day and month take two digits each and the year four, so 5 March starts with "0503"; the eight
  // characters and the terminator fit the buffer.
  std::strftime(text, sizeof text, "%d%m%Y", &local);
  return text;
}

}  // namespace agent
