/*
 * Reads the slot count from the set's parameters, opens the worker archive and checks the code box
 * of the registry pages. Both routines that open an archive call leggidisco first. The two checks
 * return a Controllo and leave the boxes to the caller; a decoded fiscal code also leaves its
 * birth data in the shared basew() state, where dataDecodificata picks it up.
 */
#include "registry/anagrafica.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "archives/archivi.h"
#include "archives/comuni.h"
#include "archives/current_set.h"
#include "archives/paramarchivi.h"
#include "archives/percorsi.h"
#include "platform/cp1252.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/checks.h"
#include "records/numeri.h"
#include "records/text.h"

namespace registry {

using records::basew;

namespace {

constexpr auto kCanali = records::canali::kAnagrafica;

// "0" stands for a code the user does not have.
bool nessunCodice(const std::string& testo) {
  // Trimmed first, so a "0" padded to the field's width is no code either; "00" is one and gets
  // checked.
  const std::string t = records::trimBlanks(testo);
  return t.empty() || t == "0";
}

}  // namespace

Conteggio contaSlot(Massimo massimo) {
  archives::leggidisco(kCanali.installazione);
  std::optional<archives::Paramarchivi> parametri;
  {
    records::Canale fcu = archives::archivio(kCanali.parametri, "FCU");
    if (fcu.apri()) parametri = archives::leggiParamarchivi(fcu);
  }
  // Nothing was read: the count is 0 and avviso stays empty.
  if (!parametri) return {};
  const bool dipendenti = massimo == Massimo::dipendenti;
  const std::string& testo = dipendenti ? parametri->maxdip : parametri->maxaut;
  Conteggio c;
  // Rounded before interoEntro cuts: "2.6" gives 3, "0.4" gives 0, and "9E99" is held at
  // kMassimoLavoratori.
  c.record = records::interoEntro(std::round(records::textValue(testo)), 0L, archives::kMassimoLavoratori);
  if (c.record >= 1) return c;
  // otherwise every box and button is greyed: the user must learn why
  std::string valore = testo;
  // Before the trim, which removes spaces only: a field of NULs or a lone CR LF thus ends up empty
  // and reads "non indicato".
  records::blankControls(valore);
  valore = records::trimBlanks(valore);
  c.avviso = std::string("Numero massimo di lavoratori ") + (dipendenti ? "dipendenti" : "autonomi") +
             " della certificazione " + (valore.empty() ? "non indicato" : "non valido (" + valore + ")") +
             ": impostarlo in Tabella archivi";
  return c;
}

records::Canale apriArchivioAnagrafica(std::string_view prefisso) {
  archives::leggidisco(kCanali.installazione);
  records::Canale archivio = archives::archivio(kCanali.lavoratori, prefisso);
  archivio.apri();
  return archivio;
}

std::string copiacampo(const std::string& testo, std::size_t width, bool maiuscolo) {
  return records::fieldText(maiuscolo ? platform::upperCp1252(testo) : testo, width);
}

Controllo controllaCf(const std::string& testo) {
  // Named so that it lives until the function returns, across both the check and the decoding; an
  // unnamed temporary would end on this line.
  const records::CanaleConservato slot;
  Controllo c{platform::upperCp1252(testo)};
  if (nessunCodice(c.codice)) return c;
  if (!records::ctrlcf(c.codice)) {
    c.torna = true;
    return c;
  }
  c.decodificato = archives::decodcf(c.codice);
  return c;
}

Controllo controllaPiva(const std::string& testo) {
  const records::CanaleConservato slot;
  Controllo c{testo};
  if (nessunCodice(testo)) return c;
  if (!records::ctrlpiva(testo)) {
    c.torna = true;
    return c;
  }
  // Cut from column 1 without trimming; 11 characters and 5 blanks make 16, the length of a codice
  // fiscale.
  c.codice = records::mid(testo, 1, 11) + std::string(5, ' ');
  return c;
}

// Holds the code's date only after a controllaCf that set decodificato.
std::string dataDecodificata() {
  const auto& bw = basew();
  return bw.gnas + bw.mnas + bw.anas;
}

}  // namespace registry
