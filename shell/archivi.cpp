/*
 * Creates, configures and removes the archive files of one certification set. The set is the one
 * named by codcu in the shared basew() object, so callers store codcu there first. Creating and
 * opening both go through channel 1: the file name and record length are put into slot 1 before
 * the call that uses them.
 */
#include "shell/archivi.h"

#include <vector>

#include "platform/paths.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/text.h"
#include "shell/current_set.h"

namespace shell {
using records::basew;

namespace {

struct Archivio {
  const char* prefisso;
  std::int16_t lunghezza;
};
constexpr Archivio kArchivi[] = {{"FCU", 1200}, {"DCU", 6000}, {"ACU", 800}, {"RCU", 300}};

std::string elencoPercorsi(const std::vector<std::string>& percorsi) {
  std::string out;
  for (const auto& p : percorsi) out += (out.empty() ? "" : ", ") + p;
  return out;
}

// Opens the FCU archive of codcu on slot 1.
bool apriFcu() {
  auto& bw = basew();
  bw.canale = 1;
  bw.nomearc[1] = bw.archivio("FCU");
  // The same length as the FCU row of kArchivi; the two must change together.
  bw.lunrec[1] = 1200;
  return bw.apricanale();
}

}  // namespace

// A code counts as taken once its FCU file exists: with files for 1 and 2 only, the result is 3.
// The result 0 means that no code is free.
int proponiCodice() {
  for (int n = 1; n <= kMaxCodice; ++n)
    if (!platform::fileExists(archivioDi("FCU", n))) return n;
  return 0;
}

void creaArchivi(const Paramarchivi& parametri) {
  auto& bw = basew();
  std::vector<std::string> falliti;
  bool esistente = false;
  for (const Archivio& a : kArchivi) {
    bw.canale = 1;
    bw.nomearc[1] = bw.archivio(a.prefisso);
    bw.lunrec[1] = a.lunghezza;
    // An archive already on disk is reported and skipped before creafile(), so its records stay as
    // they are.
    if (platform::fileExists(bw.nomearc[1])) {
      platform::msgbox("Archivio " + bw.nomearc[1] + " Gia' esistente");
      esistente = true;
      continue;
    }
    bool ok = bw.creafile();
    if (ok && std::string(a.prefisso) == "FCU") {
      ok = bw.apricanale();
      bw.numrec = 1;
      // One marker and 1199 blanks fill the 1200 characters of an FCU record.
      bw.recout[1] = std::string(1, records::kMarker) + std::string(1199, ' ');
      ok = ok && bw.scrivirec();
      ok = ok && scriviparamarchivi(parametri);
    }
    // Closed after success and failure alike, because the next archive reuses slot 1.
    bw.chiudicanale(1);
    if (!ok) falliti.push_back(bw.nomearc[1]);
  }
  if (!falliti.empty())
    platform::msgbox("Archivi non creati correttamente: " + elencoPercorsi(falliti));
  else if (!esistente)
    platform::msgbox("Archivi correttamente creati");
}

bool insiemeCorrente() {
  const auto& bw = basew();
  return codiceValido(bw.codcu) && platform::fileExists(bw.archivio("FCU"));
}

bool scriviParametri(const Paramarchivi& parametri) {
  return apriFcu() && scriviparamarchivi(parametri);
}

void eliminaArchivi() {
  auto& bw = basew();
  // Channels are closed first, since Windows normally refuses to delete a file that is still open.
  bw.chiuditutti();
  std::vector<std::string> rimasti;
  for (const char* prefisso : {"FCU", "ACU", "DCU"}) {
    const std::string path = bw.archivio(prefisso);
    if (!platform::removeFile(path)) rimasti.push_back(path);
  }
  if (rimasti.empty())
    platform::msgbox("Certificazione eliminata");
  else
    platform::msgbox("Certificazione non eliminata: restano " + elencoPercorsi(rimasti));
}

}  // namespace shell
