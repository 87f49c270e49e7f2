#include "printcu/ordinaria.h"

#include "archives/cudip.h"
#include "archives/current_set.h"
#include "archives/paramarchivi.h"
#include "platform/ui.h"
#include "print/stampa.h"
#include "printcu/pagine.h"
#include "records/basew.h"
#include "records/text.h"

namespace printcu {

using records::basew;

namespace {

constexpr int kSlotSostituto = 2;
constexpr int kSlotDipendenti = 1;
constexpr const char* kTitolo = "quelba2020";

std::string senzaBlanchiIniziali(const std::string& testo) {
  const auto inizio = testo.find_first_not_of(' ');
  return inizio == std::string::npos ? std::string() : testo.substr(inizio);
}

std::string intero(double valore) { return std::to_string(static_cast<long long>(valore)); }

// A record in use whose codice fiscale begins with nine blanks holds no
// employee.
bool daStampare(const std::string& record) {
  return !record.empty() && record[0] == records::kMarker && record.compare(1, 9, std::string(9, ' ')) != 0;
}

}  // namespace

std::string fileCertificati(const std::string& codcu) { return "cuo2020-" + codcu + ".pdf"; }

CaricamentoOrdinaria caricaOrdinaria() {
  auto& bw = basew();
  archives::leggidisco();
  bw.impostaestensione();
  archives::leggicodcu();
  bw.percorso = bw.cartelladati();

  CaricamentoOrdinaria c;
  archives::Paramarchivi parametri;
  if (print::apriArchivioEsistente(kSlotSostituto, "FCU")) {
    // record 2 first: the loader reads records 1 and 3 of the same slot
    archives::leggiparamarchivi(parametri);
    print::caricafcu(c.campifcu);
  }
  if (parametri.tipologiacu == "2")
    platform::msgbox("Certificazione incoerente : e' di lavoro autonomo", kTitolo);
  c.nome = senzaBlanchiIniziali(c.campifcu[5]) + senzaBlanchiIniziali(c.campifcu[6]);
  bw.chiudicanale(kSlotSostituto);
  c.percorso = fileCertificati(bw.codcu);
  c.dal.assign(1, '1');  // not = "1": GCC 12 -Wrestrict false positive at -O3
  c.al = intero(records::textValue(parametri.maxdip));
  c.rilascio = c.campifcu[26];
  return c;
}

bool stampacuo(const print::Campifcu& campifcu, const std::string& dal, const std::string& al,
               const std::string& percorso) {
  auto& bw = basew();
  if (!print::apriArchivioEsistente(kSlotDipendenti, "DCU")) return false;
  const print::Intervallo intervallo =
      print::intervallo(records::textValue(dal), records::textValue(al), kSlotDipendenti);

  fields::Lettore dati;
  dati.imposta(fields::Archivio::sostituto, campifcu);
  dati.imposta(fields::Archivio::dipendente, bw.campicu, bw.campicu2);

  print::Documento documento;
  documento.inizia(percorso);
  bool frontespizio = false;
  for (long n = intervallo.primo; n <= intervallo.ultimo; ++n) {
    bw.canale = kSlotDipendenti;
    bw.numrec = n;
    // a failed read leaves the buffer of the record before: not this one
    if (!bw.leggirec() || !daStampare(bw.recin[kSlotDipendenti])) continue;
    if (!archives::caricacu()) continue;
    if (!frontespizio) {
      documento.pagina(paginaFrontespizio(), dati);
      frontespizio = true;
    }
    for (const PaginaDipendente& p : pagineOrdinaria())
      if (dati.vale(p.condizione, p.provato, {})) documento.pagina(*p.pagina, dati);
  }
  return documento.concludi();
}

}  // namespace printcu
