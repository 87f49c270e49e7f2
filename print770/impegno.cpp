#include "print770/impegno.h"

#include <optional>

#include "archives/archivi.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "archives/percorsi.h"
#include "archives/soggetto.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "print/caricafcu.h"
#include "print/formati.h"
#include "print/pagina.h"
#include "print/stampa.h"
#include "print770/lettura.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/layout.h"
#include "records/numeri.h"
#include "records/text.h"

namespace print770 {

using records::basew;
using records::cut;
using records::trimBlanks;

const VarianteImpegno kImpe77{"Impe77", "Dichiarazione Sostituti d'Imposta - Modello 770/2020 - Anno d'imposta 2019",
                              false, true};
const VarianteImpegno kImpeCU{"ImpeCU", "Certificazione Unica 2020 - Anno d'imposta 2019", true, false};

namespace {

constexpr auto kCanali = records::canali::kStampe770;

void tipoEData(CaselleImpegno& tx, const std::string& tipo, const std::string& data, double trasmittente) {
  tx[5] = tipo;
  // a type that is no number is not the transmitting subject's
  tx[6] = records::textValue(tipo) == trasmittente ? kTrasmittente : kContribuente;
  tx[7] = print::dataConBarre(data);
}

// The 770's commitment: fields tipoimpegno770 and dataimpegno770 of record 3,
// where 1 is the transmitting subject. Returns whether the record was read.
bool impegno770(records::Canale& fcu, CaselleImpegno& tx) {
  const auto letto = fcu.leggi(archives::kRecordFrontespizio770);
  const std::string_view record = letto.value_or(std::string_view());
  const bool inUso = !record.empty() && record[0] == records::kMarker;
  const auto& layout = archives::frontespizio770Layout();
  const auto valore = [&](std::string_view nome) {
    const records::Field& f = layout.at(nome);
    return inUso ? cut(f, record) : std::string(f.width, ' ');
  };
  tipoEData(tx, valore("tipoimpegno770"), valore("dataimpegno770"), 1);
  return letto.has_value();
}

// The intermediary's name from SOGGETO; after the warning, a blank box when
// the agent names none or its record is not in use.
void intermediario(CaselleImpegno& tx, const std::string& codinter) {
  tx[1].clear();
  const double numero = records::textValue(codinter);
  // the suite's table is only read: a missing one is not created
  const std::optional<std::string> record = numero >= 1 && numero <= archives::kMaxSoggetti
                                                ? archives::leggiSoggetto(static_cast<int>(numero))
                                                : std::nullopt;
  if (!record || record->empty() || (*record)[0] != records::kMarker) {
    platform::msgBox(std::string(kControllaIntermediario));
    return;
  }
  tx[1] =
      trimBlanks(archives::campoSoggetto(*record, "cognomesogg")) + " " + archives::campoSoggetto(*record, "nomesogg");
}

void impostazioni() {
  auto& bw = basew();
  bw.anno = "2019";
  bw.impostaEstensione();
  archives::leggidisco(kCanali.installazioneImpegno);
}

// Box 3: the agent's surname and name as the variant trims them.
std::string nomeInCasella(const VarianteImpegno& variante, const records::Record& sostituto) {
  return variante.nomeRifilato ? archives::nomeRifilato(sostituto.campi()) : archives::nomeAccostato(sostituto.campi());
}

// ImpeCU's boxes from the agent record just read, with the CU's own
// commitment (fields 21 and 22, where 2 is the transmitting subject).
void riempiCaselleCu(CaselleImpegno& tx, const records::Record& sostituto) {
  auto& bw = basew();
  sostituto.copiaIn(bw.campicu);
  const auto campo = [&](std::string_view n) -> const std::string& { return sostituto[n]; };
  tx[3] = nomeInCasella(kImpeCU, sostituto);
  tx[4] = campo("codfissost");
  bw.ragsoc = archives::nomeRifilato(sostituto.campi());
  tx[2] = campo("codfisinter");
  tipoEData(tx, campo("tipoimpegno"), campo("dataimpegno"), 2);
  intermediario(tx, campo("codinter"));
}

}  // namespace

Lettura caricaImpe(const VarianteImpegno& variante, CaselleImpegno& tx) {
  impostazioni();
  if (variante.sceltaCu) return Lettura::nessuna;
  archives::leggicodcu();
  std::optional<records::Canale> fcu = print::archivioSostituto(kCanali.sostituto);
  const std::optional<records::Record> letto = fcu ? archives::leggifrontespizio(*fcu) : std::nullopt;
  const records::Record sostituto = letto.value_or(records::Record(archives::frontespiziocuLayout()));
  tx[2] = sostituto["codfisinter"];
  tx[4] = sostituto["codfissost"];
  tx[3] = nomeInCasella(variante, sostituto);
  intermediario(tx, sostituto["codinter"]);
  bool impegnoLetto = false;
  if (fcu)
    impegnoLetto = impegno770(*fcu, tx);
  else
    tipoEData(tx, " ", std::string(8, ' '), 1);
  return letto.has_value() && impegnoLetto ? Lettura::letta : Lettura::fallita;
}

Lettura caricaimpegno(CaselleImpegno& tx) {
  std::optional<records::Canale> fcu = print::archivioSostituto(kCanali.sostituto);
  // a failed read leaves another record in the buffer: take nothing from it
  const std::optional<records::Record> sostituto = fcu ? archives::leggifrontespizio(*fcu) : std::nullopt;
  if (sostituto) riempiCaselleCu(tx, *sostituto);
  return sostituto ? Lettura::letta : Lettura::fallita;
}

bool stampabile(const VarianteImpegno& variante, Lettura letto) {
  switch (letto) {
    case Lettura::letta:
      return true;
    case Lettura::nessuna:
      platform::msgBox(std::string(kScegliCu));
      return false;
    case Lettura::fallita:
      // the load step's or the pick's box again: a set was chosen, and refused
      if (variante.sceltaCu)
        leggiSostituto(kCanali.sostituto, {archives::kRecordFrontespizio});
      else
        leggiSostituto(kCanali.sostituto, {archives::kRecordFrontespizio, archives::kRecordFrontespizio770});
      return false;
  }
  return false;
}

bool stampaimpegno(const VarianteImpegno& variante, const CaselleImpegno& tx, Lettura letto) {
  using fields::costante;
  const print::Voce voci[] = {
      {1.1, 4.2, 10, costante(tx[1])},  {1.1, 5.9, 10, costante(variante.titolo)}, {1.1, 6.7, 10, costante(tx[6])},
      {1.1, 5.0, 10, costante(tx[2])},  {1.1, 9.2, 10, costante(tx[3])},           {1.1, 10.0, 10, costante(tx[4])},
      {1.1, 14.7, 10, costante(tx[7])},
  };
  print::Documento documento;
  return stampaLetta(
      documento, archives::fileImpegno(), [&] { return stampabile(variante, letto); },
      [&] {
        documento.pagina(print::PaginaRisolta({kModelloImpegno, 10, voci}), fields::Lettore{});
        return true;
      });
}

}  // namespace print770
