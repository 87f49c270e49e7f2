#include "print770/ritenute.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "archives/rigaritenuta.h"
#include "print/formati.h"
#include "print/pagina.h"
#include "print/stampa.h"
#include "print770/lettura.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/text.h"

namespace print770 {

namespace {

using print::Formato;
using print::kAnno;
using print::kGiorno;
using print::kImporto770;
using print::kMese;
using print::kTesto;

constexpr std::size_t kRighePerPagina = 12;
constexpr double kPasso = 1.7;  // from one row to the next
constexpr double kPuntiRighe = 10;

// A header item: a field of the agent's records, or the page's number.
struct VoceTestata {
  double x, y;
  double punti;
  fields::Sorgente sorgente;
  Formato formato = kTesto;
  bool numeroPagina = false;
};
constexpr VoceTestata kNumero(double x, double y, double punti) { return {x, y, punti, {}, kTesto, true}; }

constexpr VoceTestata kTestataStSv[] = {
    {9.3, 1.5, 12, fields::sostituto("codfissost"), print::spaziato(16)},
    kNumero(17.1, 3.1, 12),
    {11.1, 4.5, 10, fields::dichiarazione770("dich90")},
    {19.3, 4.5, 10, fields::dichiarazione770("dich91")},
};
constexpr VoceTestata kTestata5Prima[] = {
    kNumero(12.4, 0.3, 10),
    {4.2, 0.3, 10, fields::sostituto("codfissost")},
};
constexpr VoceTestata kTestata5Seguenti[] = {
    {3.9, 1.2, 10, fields::sostituto("codfissost")},
    kNumero(11.9, 1.2, 10),
};

// The columns of the rows: the first row of 770_4, its other rows, 770_5, 770_8.
enum Colonna { k770_4Prima, k770_4, k770_5, k770_8 };

// One item of a row: its field (or a piece of the date rit16) in its form,
// its line, and its x on each kind of page; a negative x: not on that page.
struct VoceRiga {
  std::string_view campo;
  Formato formato;
  int linea;  // 1 or 2
  std::array<double, 4> x;
};
constexpr VoceRiga kVociRiga[] = {
    {"rit1", kTesto, 1, {4.9, 4.9, 4.9, 4.9}},          {"rit2", kTesto, 1, {6.1, 6.1, 6.0, 6.0}},
    {"rit3", kImporto770, 1, {7.8, 7.8, 7.8, 7.8}},     {"rit7", kImporto770, 1, {10.9, 10.9, 10.7, 10.7}},
    {"rit8", kImporto770, 1, {13.8, 13.9, 13.9, 13.9}}, {"rit9", kImporto770, 2, {4.8, 4.8, 4.8, 4.8}},
    {"rit10", kTesto, 2, {7.9, 7.9, 7.9, 7.9}},         {"rit13", kTesto, 2, {8.8, 8.8, 8.7, 8.7}},
    {"rit14", kTesto, 2, {12.1, 12.1, 12.2, 12.3}},     {"rit12", kTesto, 2, {-1, -1, 13.9, -1}},
    {"rit16", kGiorno, 2, {13.9, 13.8, 15.5, 14.0}},    {"rit16", kMese, 2, {14.7, 14.7, 16.3, 14.8}},
    {"rit16", kAnno, 2, {15.5, 15.5, 17.1, 15.6}},
};

// A kind of page: its row type, template, headers and where its rows lie.
struct TipoPagina {
  std::string_view tipo;
  std::string_view modello;
  std::span<const VoceTestata> testataPrima, testataSeguenti;
  Colonna colonnaPrima, colonnaSeguenti;
  double primaLinea1, primaLinea2;  // row 1
  double base1, base2;              // row r from 2: base + 1.7 r
};
constexpr TipoPagina kPagine[] = {
    {"1", "770_4.pdf", kTestataStSv, kTestataStSv, k770_4Prima, k770_4, 5.8, 7.0, 4.5, 5.3},
    {"2", "770_5.pdf", kTestata5Prima, kTestata5Seguenti, k770_5, k770_5, 2.0, 3.16, 0.7, 1.5},
    {"3", "770_8.pdf", kTestataStSv, kTestataStSv, k770_8, k770_8, 5.7, 7.0, 4.5, 5.3},
};

bool daStampare(const records::Record& riga) {
  return std::any_of(std::begin(kPagine), std::end(kPagine),
                     [&](const TipoPagina& t) { return riga["tiporiga"] == t.tipo; });
}

// A row written back; a failure stops the print, which then says so.
bool riscrivi(Corsa770& corsa, long numero, std::string immagine) {
  if (corsa.rcu->scrivi(numero, std::move(immagine))) return true;
  corsa.rcuNonRiscritto = true;
  return false;
}

// The row written back with its printed mark.
bool segna(Corsa770& corsa, long numero, records::Record& riga, char segno) {
  riga["stampato"].assign(1, segno);
  return riscrivi(corsa, numero, scriviriga(riga));
}

std::vector<print::Testo> testata(std::span<const VoceTestata> voci, const fields::Lettore& dati, int pagina) {
  std::vector<print::Testo> testi;
  for (const VoceTestata& v : voci) {
    const std::string testo =
        v.numeroPagina ? std::to_string(pagina) : print::formatta(v.formato, dati.testo(v.sorgente));
    testi.push_back({v.x, v.y, v.punti, testo});
  }
  return testi;
}

std::vector<print::Testo> riga(Corsa770& corsa, long numero, const records::Record& r, Colonna colonna, double y1,
                               double y2) {
  std::vector<print::Testo> testi;
  for (const VoceRiga& v : kVociRiga) {
    const double x = v.x[colonna];
    if (x < 0) continue;
    const std::string& stored = r[v.campo];
    if (v.formato.genere == print::TipoFormato::importo770 && print::importoLungo(stored))
      segnalaImportoLungo(corsa, "RCU record " + std::to_string(numero) + " " + std::string(v.campo), stored);
    testi.push_back({x, v.linea == 1 ? y1 : y2, kPuntiRighe, print::formatta(v.formato, stored)});
  }
  return testi;
}

// The pages of one kind: at least one, twelve rows a page, each row marked
// printed as it is drawn.
bool stampaTipo(Corsa770& corsa, const TipoPagina& tipo, const fields::Lettore& dati) {
  static const records::Field& tiporiga = archives::rigaritenutaLayout().at("tiporiga");
  std::vector<std::size_t> righe;  // of this type, in record order
  for (std::size_t i = 0; i < corsa.righe.size(); ++i)
    if (records::midView(corsa.righe.immagine(i), tiporiga.pos, tiporiga.width) == tipo.tipo) righe.push_back(i);
  std::size_t fatte = 0;
  for (int pagina = 1; pagina == 1 || fatte < righe.size(); ++pagina) {
    const auto voci = pagina == 1 ? tipo.testataPrima : tipo.testataSeguenti;
    print::apriPagina(corsa.writer, tipo.modello, voci.front().punti);
    double punti = print::disegnaTesti(corsa.writer, testata(voci, dati, pagina), voci.front().punti);
    for (std::size_t n = 1; n <= kRighePerPagina && fatte < righe.size(); ++n, ++fatte) {
      const double r = static_cast<double>(n);
      const double y1 = n == 1 ? tipo.primaLinea1 : tipo.base1 + kPasso * r;
      const double y2 = n == 1 ? tipo.primaLinea2 : tipo.base2 + kPasso * r;
      const long numero = corsa.righe.numero(righe[fatte]);
      records::Record corrente(archives::rigaritenutaLayout(), corsa.righe.immagine(righe[fatte]));
      punti = print::disegnaTesti(
          corsa.writer, riga(corsa, numero, corrente, n == 1 ? tipo.colonnaPrima : tipo.colonnaSeguenti, y1, y2),
          punti);
      if (!segna(corsa, numero, corrente, 'X')) return false;
    }
    corsa.writer.EndPage();
  }
  return true;
}

}  // namespace

std::vector<std::string_view> modelliRitenute() {
  std::vector<std::string_view> modelli;
  for (const TipoPagina& t : kPagine) modelli.push_back(t.modello);
  return modelli;
}

std::optional<records::Record> leggiriga(std::string_view record) {
  if (!records::inUso(record)) return std::nullopt;
  records::Record riga(archives::rigaritenutaLayout(), record);
  for (const VoceRiga& v : kVociRiga)
    if (v.formato.genere == print::TipoFormato::importo770) riga[v.campo] = importoDaRiscrivere(riga[v.campo]);
  return riga;
}

std::string scriviriga(const records::Record& riga) { return archives::immagineRiga(riga.campi()); }

bool preparaRitenute(Corsa770& corsa) {
  corsa.rcu = leggiArchivio(records::canali::kStampe770.righe, "RCU");
  if (!corsa.rcu) return false;
  // records past the end of the file are not in use: no need to read them
  const long ultima = print::intervallo(1, static_cast<double>(corsa.maxritenute), *corsa.rcu).ultimo;
  corsa.righe.clear();
  for (long n = 1; n <= ultima; ++n) {
    const auto record = corsa.rcu->leggi(n);
    if (!record) return false;
    std::optional<records::Record> campi = leggiriga(*record);
    if (!campi) continue;
    (*campi)["stampato"].assign(1, ' ');
    std::string immagine = scriviriga(*campi);
    // a row of no printed type is only unmarked; the others are marked as printed
    if (!daStampare(*campi)) {
      if (!riscrivi(corsa, n, std::move(immagine))) return false;
      continue;
    }
    corsa.righe.aggiungi(n, immagine);
  }
  return true;
}

bool stampaRitenute(Corsa770& corsa) {
  fields::Lettore dati;
  dati.imposta(fields::Archivio::sostituto, corsa.sostituto.sostituto);
  dati.imposta(fields::Archivio::dichiarazione770, corsa.sostituto.dichiarazione);
  for (const TipoPagina& tipo : kPagine)
    if (!stampaTipo(corsa, tipo, dati)) return false;
  return true;
}

}  // namespace print770
