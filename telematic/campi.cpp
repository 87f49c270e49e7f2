#include "telematic/campi.h"

#include <stdexcept>
#include <tuple>

#include "archives/frontespizio.h"
#include "records/basew.h"
#include "records/text.h"
#include "archives/cudip.h"
#include "telematic/build.h"

namespace telematic {

using records::basew;
using records::textValue;
using records::trimBlanks;

namespace {

constexpr double kGiorniAnno = 365;

const records::Field* campoDi(const Sorgente& sorgente) {
  switch (sorgente.archivio) {
    case Archivio::nessuno: return nullptr;
    case Archivio::sostituto: return &archives::frontespiziocuLayout().at(sorgente.nome);
    case Archivio::dipendente: return &archives::cudipLayout().at(sorgente.nome);
  }
  return nullptr;
}

// The stored text of a source as held, or its one character.
std::string testoDi(const Createlematico& build, const Sorgente& sorgente, const records::Field* campo) {
  if (campo == nullptr) return {};
  const auto& bw = basew();
  const std::string& testo = sorgente.archivio == Archivio::sostituto ? build.stato.campifcu[campo->index]
                             : campo->array == records::FieldArray::campicu ? bw.campicu[campo->index]
                                                                             : bw.campicu2[campo->index];
  return sorgente.carattere == 0 ? testo : records::mid(testo, sorgente.carattere, 1);
}

bool residenzaEstera() {
  static const std::size_t statoestero = archives::cudipLayout().at("statoestero").index;
  return textValue(basew().campicu[statoestero]) > 0;
}

// The days of the year as DB001006 carries them: trimmed, 365 at most.
std::string giorni(const std::string& testo) {
  return textValue(testo) > kGiorniAnno ? "365" : trimBlanks(testo);
}

bool annoParziale() {
  static const std::size_t ggdetraz = archives::cudipLayout().at("ggdetraz").index;
  return textValue(giorni(basew().campicu[ggdetraz])) < kGiorniAnno;
}

bool offerto(Condizione condizione, const std::string& testo) {
  switch (condizione) {
    case Condizione::sempre: return true;
    case Condizione::positivo: return textValue(testo) > 0;
    case Condizione::nonVuoto: return !trimBlanks(testo).empty();
    case Condizione::dueCaratteri: return trimBlanks(testo).size() >= 2;
    case Condizione::segnato: return testo == "X";
    case Condizione::esclusione: return testo == "1" || testo == "2";
    case Condizione::estero: return residenzaEstera();
    case Condizione::esteroNonVuoto: return residenzaEstera() && offerto(Condizione::nonVuoto, testo);
    case Condizione::esteroSegnato: return residenzaEstera() && offerto(Condizione::segnato, testo);
    case Condizione::annoParziale: return annoParziale() && offerto(Condizione::positivo, testo);
  }
  return false;
}

// Amounts and integers: encoded and appended by their own operation, then
// added to their totals as that operation leaves them.
void numero(Createlematico& build, const Campo& campo, const std::string& testo) {
  StatoTelematico& s = build.stato;
  s.codicecampo = std::string(campo.codice);
  s.valorecampo = textValue(testo);
  if (campo.tipo.genere == Genere::importo)
    campoimporto(s);
  else
    campointero(s);
  for (const std::uint8_t totale : campo.totali)
    if (totale != 0) build.totali[totale] += s.valorecampo;
}

void aggiungiCampo(Createlematico& build, Forma forma, const Campo& campo, const std::string& testo) {
  StatoTelematico& s = build.stato;
  const auto valore = [&](const std::string& v) { aggiungi(s, forma, campo.codice, v); };
  switch (campo.tipo.genere) {
    case Genere::testo: return valore(testo);
    case Genere::rifilato: return valore(trimBlanks(testo));
    case Genere::testoLungo: return aggiungicampi(s, forma, campiTestoLungo(campo.codice, testo));
    case Genere::email: return aggiungicampi(s, forma, campiEmail(campo.codice, testo));
    case Genere::flag: return valore(valoreFlag());
    case Genere::data: return valore(valoreData(testo));
    case Genere::allineato: return valore(valoreAllineato(testo, campo.tipo.n));
    case Genere::zeri: return valore(valoreZeri(testo, campo.tipo.n));
    case Genere::zeriTagliato: return valore(valoreZeri(testo, campo.tipo.n, true));
    case Genere::giorni: return valore(valoreZeri(giorni(testo), 3));
    case Genere::importo:
    case Genere::intero: return numero(build, campo, testo);
  }
}

}  // namespace

ElencoCampi::ElencoCampi(std::span<const Campo> campi) : campi_(campi) {
  sorgenti_.reserve(campi_.size());
  for (const Campo& c : campi_) {
    for (const std::uint8_t totale : c.totali)
      if (totale >= std::tuple_size_v<decltype(Createlematico::totali)>)
        throw std::out_of_range("no total " + std::to_string(totale) + " for " + std::string(c.codice));
    sorgenti_.push_back(campoDi(c.sorgente));
  }
}

std::size_t ElencoCampi::posizione(std::string_view codice) const {
  for (std::size_t i = 0; i < campi_.size(); ++i)
    if (campi_[i].codice == codice) return i;
  return campi_.size();
}

void ElencoCampi::aggiungi(Createlematico& build, Forma forma, std::size_t da, std::size_t a) const {
  for (std::size_t i = da; i < a && i < campi_.size(); ++i) {
    const Campo& campo = campi_[i];
    const std::string testo = testoDi(build, campo.sorgente, sorgenti_[i]);
    if (offerto(campo.condizione, testo)) aggiungiCampo(build, forma, campo, testo);
  }
}

}  // namespace telematic
