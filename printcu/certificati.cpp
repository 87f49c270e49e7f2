#include "printcu/certificati.h"

#include "archives/frontespizio.h"
#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/current_set.h"
#include "platform/cp1252.h"
#include "print/stampa.h"
#include "printcu/pagine_autonomi.h"
#include "printcu/ordinaria.h"
#include "printcu/pagine.h"
#include "printcu/pagine_sintetica.h"
#include "records/basew.h"
#include "records/text.h"

namespace printcu {

using records::basew;
using records::textValue;

namespace {

constexpr int kSlotLavoratori = 1;
constexpr int kSlotSostituto = 2;


}  // namespace

Insieme caricaInsieme() {
  auto& bw = basew();
  archives::leggidisco();
  bw.impostaestensione();
  archives::leggicodcu();
  bw.percorso = bw.cartelladati();
  Insieme insieme;
  if (!print::apriArchivioEsistente(kSlotSostituto, "FCU")) return insieme;
  insieme.trovato = true;
  archives::leggiparamarchivi(insieme.parametri);
  print::caricafcu(insieme.campifcu);
  bw.chiudicanale(kSlotSostituto);
  return insieme;
}

bool stampaLavoratori(std::string_view archivio, const std::string& uscita, const std::string& dal,
                      const std::string& al, const std::function<void(print::Documento&)>& certificato) {
  if (!print::apriArchivioEsistente(kSlotLavoratori, archivio)) return false;
  auto& bw = basew();
  const print::Intervallo r = print::intervallo(textValue(dal), textValue(al), kSlotLavoratori);
  print::Documento documento;
  documento.inizia(uscita);
  for (long n = r.primo; n <= r.ultimo; ++n) {
    bw.canale = kSlotLavoratori;
    bw.numrec = n;
    // a failed read leaves the buffer of the record before: not this one
    if (!bw.leggirec() || !daStampare(bw.recin[kSlotLavoratori])) continue;
    certificato(documento);
  }
  return documento.concludi();
}

std::string nomeSostituto(const print::Campifcu& campifcu) {
  return records::trimLeft(archives::campoSostituto(campifcu, "cognomesost")) +
         records::trimLeft(archives::campoSostituto(campifcu, "nomesost"));
}

std::string numeroSenzaSpazio(const std::string& campo) {
  return records::trimLeft(records::numberText(textValue(campo)));
}

std::string uscitaSintetica() { return "cus2020-" + basew().codcu + ".pdf"; }
std::string uscitaAutonomi() { return fileCertificati(basew().codcu); }

bool daStampare(const std::string& record) {
  return !record.empty() && record[0] == records::kMarker && record.compare(0, 10, "$         ") != 0;
}

bool stampacus(const print::Campifcu& campifcu, const Scelte& scelte) {
  static const print::PaginaRisolta cus2(paginaCus2()), cus3(paginaCus3()), cus4(paginaCus4()),
      cus5(paginaCus5()), cus9(paginaCus9());
  const print::PaginaRisolta& cus1 = paginaAnagrafica();
  auto& bw = basew();
  const bool extra = platform::upperCp1252(scelte.extra) == "S";
  fields::Lettore dati;
  dati.imposta(fields::Archivio::sostituto, campifcu);
  dati.imposta(fields::Archivio::dipendente, bw.campicu, bw.campicu2);
  return stampaLavoratori("DCU", uscitaSintetica(), scelte.dal, scelte.al, [&](print::Documento& documento) {
    if (!archives::caricacu()) return;
    for (const print::PaginaRisolta* p : {&cus1, &cus2, &cus3, &cus4, &cus5}) documento.pagina(*p, dati);
    disegnaAnnotazioni(documento.writer(), dati);
    if (!extra) return;
    documento.pagina(cus9, dati);
    disegnaCus10(documento.writer());
  });
}

bool stampacuaut(const print::Campifcu& campifcu, const Scelte& scelte) {
  static const print::PaginaRisolta cus1(paginaDatiAutonomo()), cus7(paginaCus7()), cus8(paginaCus8());
  const print::PaginaRisolta& cuo1 = paginaFrontespizio();
  auto& bw = basew();
  const bool frontespizio = textValue(scelte.extra) != 0;
  fields::Lettore dati;
  dati.imposta(fields::Archivio::sostituto, campifcu);
  dati.imposta(fields::Archivio::autonomo, bw.campicu);
  return stampaLavoratori("ACU", uscitaAutonomi(), scelte.dal, scelte.al, [&](print::Documento& documento) {
    if (!archives::caricaacu()) return;
    if (frontespizio) documento.pagina(cuo1, dati);
    for (const print::PaginaRisolta* p : {&cus1, &cus7, &cus8}) documento.pagina(*p, dati);
  });
}

}  // namespace printcu
