#include "telematic/dipendente.h"

#include "records/basew.h"
#include "records/numeri.h"
#include "records/text.h"
#include "telematic/build.h"
#include "telematic/quadri.h"

namespace telematic {

using records::basew;
using records::padTo;
using records::textValue;

namespace {

// The employee lives abroad: a foreign state code above 0.
constexpr Condizione estero = fields::quando(Prova::positivo, dipendente("statoestero"));

constexpr const char* kPrimoModulo = "00000001";
// The build asks its question before this field.
constexpr std::string_view kDopoDomanda = "DA002005";

// This table holds no amount or integer row: those append through Forma::G whatever form the
// caller gives. Forma::CD opens no continuation record, so all the fields must fit in one D
// record.
constexpr Campo kCampiD[] = {
    // the agent
    {"DA001001", sostituto("codfissost"), kTesto},
    {"DA001002", sostituto("cognomesost"), kTestoLungo},
    {"DA001003", sostituto("nomesost"), kTestoLungo, nonVuoto},
    {"DA001004", sostituto("comunesost"), kTestoLungo},
    {"DA001005", sostituto("provsost"), kTesto},
    {"DA001006", sostituto("capsost"), kTesto, positivo},
    {"DA001007", sostituto("indirizzosost"), kTestoLungo},
    {"DA001008", sostituto("telefonosost"), kTesto, positivo},
    {"DA001009", sostituto("emailsost"), kEmail, nonVuoto},
    {"DA001010", sostituto("codattivita"), kTesto, positivo},
    {"DA001011", sostituto("codsede"), kTesto, positivo},
    // the worker
    {"DA002001", dipendente("cfdip"), kTesto},
    {"DA002002", dipendente("cognomedip"), kTestoLungo},
    {"DA002003", dipendente("nomedip"), kTestoLungo},
    {"DA002004", dipendente("sessodip"), kTesto},
    {"DA002005", dipendente("datanascdip"), kData},
    {"DA002006", dipendente("comnascdip"), kTestoLungo},
    {"DA002007", dipendente("provnascdip"), kTesto},
    {"DA002008", dipendente("catparticolari"), kTesto, nonVuoto},
    {"DA002009", dipendente("eventiecc"), allineato(1), positivo},  // its first character
    {"DA002010", dipendente("esclprecomp"), allineato(1), esclusione},
    {"DA002020", dipendente("comdomanno"), kTestoLungo},
    {"DA002021", dipendente("provdomanno"), kTesto},
    {"DA002022", dipendente("coddomanno"), kTesto},
    {"DA002024", dipendente("comdomsucc"), kTestoLungo},
    {"DA002025", dipendente("provdomsucc"), kTesto},
    {"DA002026", dipendente("coddomsucc"), kTesto},
    gruppo(estero),
    {"DA002040", dipendente("cfestero"), kTestoLungo, nonVuoto},
    {"DA002041", dipendente("locestera"), kTestoLungo},
    {"DA002042", dipendente("indestero"), kTestoLungo},
    {"DA002043", dipendente("nonresid"), kFlag, segnato},
    {"DA002044", dipendente("statoestero"), allineato(3)},
    gruppo(sempre),
    // the certificate
    {"DA003001", sostituto("dataconsegna"), kData},
    {"DA003002", kCostante, kFlag},
};

// Built on the first call and then shared, so the sources are resolved once and not for each
// employee.
const ElencoCampi& elencoD() {
  static const ElencoCampi elenco(kCampiD);
  return elenco;
}

// The trimmed text with zeros on its left, in exactly n characters.
std::string zeriASinistra(const std::string& testo, std::size_t n) { return padTo(records::zeroPad(testo, n), n); }

// The heading takes 46 characters, the two protocols 23 and the rest 20: 89 in all, the same as
// the fixed part of a G record.
std::string parteFissaD(const Createlematico& build) {
  const StatoTelematico& s = build.stato;
  std::string d = intestazione('D', s);
  d += zeriASinistra(s.campifcu["protocollo1"], 17) + zeriASinistra(s.campifcu["protocollo2"], 6);
  d += std::string(14, ' ') + padTo(build.letteraFornitura(), 1) + std::string(4, ' ') + "1";
  return d;
}

}  // namespace

std::span<const Campo> campiDipendente() { return kCampiD; }

bool recordd(Createlematico& build) {
  const ElencoCampi& campi = elencoD();
  iniziaRecord(parteFissaD(build));
  const std::size_t domanda = campi.posizione(kDopoDomanda);
  const fields::Lettore dati = datiDipendente(build.stato);
  campi.aggiungi(dati, build.stato, build.totali, Forma::CD, 0, domanda);
  if (!build.confermaDipendente()) return false;
  campi.aggiungi(dati, build.stato, build.totali, Forma::CD, domanda, campi.campi().size());
  ++build.stato.numrecd;
  return scrivirecord(build.stato);
}

void testatag(Createlematico& build) {
  iniziaRecordG(build.stato);
  build.totali[numeroDipendenti].aggiungiCentesimi(1);
}

bool scriviDipendente(Createlematico& build) {
  build.stato.modulo = kPrimoModulo;
  if (!recordd(build)) return false;
  if (build.fornitura() == Fornitura::annullamento) return true;  // a cancelled certificate has no G record

  testatag(build);
  scriviCampiG(build);
  if (!scrivirecord(build.stato)) return false;
  return scriviModuliEredi(build);
}

}  // namespace telematic
