#include "telematic/encoding.h"

#include <algorithm>
#include <cstring>

#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/numeri.h"
#include "records/text.h"

namespace telematic {

using records::basew;
using records::midView;
using records::padTo;
using records::trimBlanks;
using records::trimmedView;

namespace {

// Beyond these an amount or an integer does not fit its value; stored fields
// (12 characters at most) never get there, and a field that does not fit is
// left out rather than shift the record.
constexpr double kLimiteImporto = 1e13;
constexpr double kLimiteIntero = 1e16;

}  // namespace

std::string& inCorso() { return basew().recout[records::canali::kTelematico.uscita]; }

void iniziaRecord(std::string_view testa) {
  std::string& record = inCorso();
  record.reserve(kLunghezzaRecord);
  record.assign(testa.data(), testa.size());
}

bool scrivirecord(StatoTelematico& s) {
  if (s.fallito) return false;
  std::string& record = inCorso();
  record.reserve(kLunghezzaRecord);
  record.resize(kDatiRecord, ' ');
  // a control character stored in a text field (a CR LF above all) must not
  // break the record it is copied into
  records::blankControls(record);
  record += "A\r\n";
  s.lotto += record;
  ++s.numrecord;
  // about a megabyte a write: the file's system calls are few
  constexpr std::size_t kLotto = 512 * kLunghezzaRecord;
  if (s.lotto.size() >= kLotto) return svuota(s);
  return true;
}

bool svuota(StatoTelematico& s) {
  if (s.fallito) return false;
  const long inLotto = static_cast<long>(s.lotto.size() / kLunghezzaRecord);
  if (inLotto > 0 && (!s.uscita || !s.uscita->scriviSeguiti(s.numrecord - inLotto + 1, s.lotto))) s.fallito = true;
  s.lotto.clear();
  return !s.fallito;
}

void aggiungicampo(StatoTelematico& s, Forma forma) { aggiungi(s, forma, s.campo, {}); }

void aggiungi(StatoTelematico& s, Forma forma, std::string_view codice, std::string_view valore) {
  // code and value cut or padded to the field's 24 characters, then added
  // to the record under way in one append
  char campo[kLunghezzaCampo];
  if (codice.size() == kLunghezzaCodice && valore.size() == kLunghezzaValore) {
    // the usual field: an 8-character code and a value made to its 16
    std::memcpy(campo, codice.data(), kLunghezzaCodice);
    std::memcpy(campo + kLunghezzaCodice, valore.data(), kLunghezzaValore);
  } else {
    std::memset(campo, ' ', sizeof campo);
    const std::size_t c = std::min(codice.size(), kLunghezzaCampo);
    std::copy_n(codice.data(), c, campo);
    std::copy_n(valore.data(), std::min(valore.size(), kLunghezzaCampo - c), campo + c);
  }
  inCorso().append(campo, sizeof campo);
  if (forma == Forma::CD) {
    ++s.campid;
    return;
  }
  if (++s.campig == kMaxCampi) continuarecord(s);
}

void aggiungiCampi(StatoTelematico& s, Forma forma, const std::vector<std::string>& campi) {
  for (const std::string& c : campi) {
    s.campo = c;
    aggiungicampo(s, forma);
  }
}

namespace {

// `testo` cut or padded with blanks to n characters, appended to `out`.
void accoda(std::string& out, std::string_view testo, std::size_t n) {
  const std::size_t da = out.size();
  out.append(n, ' ');
  std::copy_n(testo.data(), std::min(testo.size(), n), out.data() + da);
}

void intestazioneIn(std::string& out, char tipo, const StatoTelematico& s) {
  static const std::size_t cfdip = archives::cudipLayout().at("cfdip").index;
  static const records::Field& codfissost = archives::frontespiziocuLayout().at("codfissost");
  out += tipo;
  accoda(out, s.campifcu[codfissost], 16);
  accoda(out, s.modulo, 8);
  accoda(out, basew().campicu[cfdip], 16);
  accoda(out, s.progressivo, 5);
}

constexpr std::size_t kBianchiG = 43;  // after the heading of a G record

}  // namespace

std::string intestazione(char tipo, const StatoTelematico& s) {
  std::string out;
  intestazioneIn(out, tipo, s);
  return out;
}

void iniziaRecordG(StatoTelematico& s) {
  // in the record's own storage: a G record begins some ten times an employee
  std::string& record = inCorso();
  record.reserve(kLunghezzaRecord);
  record.clear();
  intestazioneIn(record, 'G', s);
  record.append(kBianchiG, ' ');
  s.campig = 0;
  ++s.numrecg;
}

void continuarecord(StatoTelematico& s) {
  scrivirecord(s);
  iniziaRecordG(s);
}

namespace {

// The digits of `n` right-aligned in out[0, larghezza), `riempi` before
// them; only the first larghezza digits when it has more.
void aDestraIn(char* out, std::size_t larghezza, unsigned long long n, char riempi) {
  static constexpr auto kPotenze = [] {
    std::array<unsigned long long, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
  }();
  if (larghezza < kPotenze.size())
    while (n >= kPotenze[larghezza]) n /= 10;  // more digits than room: the first ones
  std::fill_n(out, larghezza, riempi);
  char* p = out + larghezza;
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
}

Valore bianchi() {
  Valore v;
  v.c.fill(' ');
  return v;
}

// `testo`, cut to n, at position `da` of a blank value.
Valore posto(std::string_view testo, std::size_t da, std::size_t n) {
  Valore v = bianchi();
  std::copy_n(testo.data(), std::min(testo.size(), n), v.c.begin() + static_cast<std::ptrdiff_t>(da));
  return v;
}

// "+" and `testo` cut to 15: a text continued in the next field.
Valore continuazione(std::string_view testo) {
  Valore v = posto(testo, 1, kLunghezzaValore - 1);
  v.c[0] = '+';
  return v;
}

// `testo` right-aligned in the 16 characters; its first 16 when longer.
Valore aDestra16(std::string_view testo) {
  if (testo.size() >= kLunghezzaValore) return posto(testo, 0, kLunghezzaValore);
  return posto(testo, kLunghezzaValore - testo.size(), testo.size());
}

// The integer part right-aligned in 13 (13 zeros when 0), "," and the cents.
Valore importoDa(unsigned long long intero, unsigned centesimi) {
  Valore v;
  if (intero == 0)
    std::fill_n(v.c.begin(), 13, '0');
  else
    aDestraIn(v.c.data(), 13, intero, ' ');
  v.c[13] = ',';
  v.c[14] = static_cast<char>('0' + centesimi / 10);
  v.c[15] = static_cast<char>('0' + centesimi % 10);
  return v;
}

}  // namespace

Valore valore::importo(double importo) {
  double intero = records::floorOf(importo);
  auto centesimi = static_cast<long>(records::floorOf((importo - intero) * 100 + 0.499));
  if (centesimi >= 100) {
    intero += 1;
    centesimi -= 100;
  }
  return importoDa(static_cast<unsigned long long>(intero), static_cast<unsigned>(centesimi));
}

Valore valore::importo(std::int64_t centesimi) {
  const auto c = static_cast<unsigned long long>(centesimi);
  return importoDa(c / 100, static_cast<unsigned>(c % 100));
}

Valore valore::intero(double valore) {
  const double intero = records::floorOf(valore);
  if (intero < 1) return bianchi();
  Valore v;
  aDestraIn(v.c.data(), v.c.size(), static_cast<unsigned long long>(intero), ' ');
  return v;
}

Valore valore::flag() {
  Valore v = bianchi();
  v.c.back() = '1';
  return v;
}

Valore valore::data(std::string_view data) { return posto(data, 8, 8); }

Valore valore::allineato(std::string_view valore, std::size_t n) {
  n = std::min(n, kLunghezzaValore);
  return posto(valore, kLunghezzaValore - n, n);
}

Valore valore::zeri(std::string_view valore, std::size_t n, bool taglia) {
  std::string_view testo = trimmedView(valore);
  if (testo.size() > n) {
    // kept whole, or cut to its first n
    if (!taglia) return aDestra16(testo);
    testo = testo.substr(0, n);
  }
  // n characters, zeros first, aligned as allineato: their first 16 when
  // n is wider than a value
  const std::size_t largo = std::min(n, kLunghezzaValore);
  const std::size_t zeri = std::min(n - testo.size(), largo);
  Valore v = bianchi();
  char* const da = v.c.data() + (kLunghezzaValore - largo);
  std::fill_n(da, zeri, '0');
  std::copy_n(testo.data(), std::min(testo.size(), largo - zeri), da + zeri);
  return v;
}

Valore valore::aDestra(std::string_view valore, std::size_t n) {
  const std::string_view testo = trimmedView(valore).substr(0, n);
  if (n <= kLunghezzaValore) return posto(testo, kLunghezzaValore - testo.size(), testo.size());
  // wider than a value: its first 16 characters
  return posto(std::string(n - testo.size(), ' ') + std::string(testo), 0, kLunghezzaValore);
}

Valori valore::testoLungo(std::string_view valore) {
  Valori v;
  v.valori[v.quanti++] = posto(valore, 0, kLunghezzaValore);
  const std::string_view testo = trimmedView(valore);
  if (testo.size() > kLunghezzaValore) v.valori[v.quanti++] = continuazione(midView(testo, 17, 15));
  return v;
}

Valori valore::email(std::string_view valore) {
  Valori v;
  const std::string_view indirizzo = trimmedView(valore);
  if (indirizzo.empty()) return v;
  v.valori[v.quanti++] = posto(indirizzo, 0, kLunghezzaValore);
  if (indirizzo.size() <= kLunghezzaValore) return v;
  v.valori[v.quanti++] = continuazione(midView(indirizzo, 17, 15));
  const std::string_view coda = trimmedView(midView(indirizzo, 32, 14));
  if (!coda.empty()) v.valori[v.quanti++] = continuazione(coda);
  return v;
}

void campoimporto(StatoTelematico& s) {
  s.valorecampo = records::arrotondato(s.valorecampo);
  if (s.valorecampo <= 0 || s.valorecampo >= kLimiteImporto) return;
  aggiungi(s, Forma::G, s.codicecampo, valore::importo(s.valorecampo).testo());
}

void campoimporto(StatoTelematico& s, std::string_view codice, std::int64_t centesimi) {
  // what the shared rounding gives for an amount already in cents
  s.valorecampo = static_cast<double>(centesimi) / 100;
  if (centesimi <= 0 || s.valorecampo >= kLimiteImporto) return;
  aggiungi(s, Forma::G, codice, valore::importo(centesimi).testo());
}

void campointero(StatoTelematico& s) {
  s.valorecampo = records::arrotondato(s.valorecampo);
  if (s.valorecampo <= 0 || s.valorecampo >= kLimiteIntero) return;
  aggiungi(s, Forma::G, s.codicecampo, valore::intero(s.valorecampo).testo());
}

void normalizzacf(StatoTelematico& s) {
  s.cferrato = 1;
  std::string cf = trimBlanks(s.cfcampo);
  if (cf.size() == 11) cf += std::string(5, ' ');
  if (cf.size() == 16) s.cferrato = 0;
  s.cfcampo = cf;
}

std::string valoreFlag() { return std::string(valore::flag().testo()); }

namespace {

std::vector<std::string> campiDi(std::string_view codice, const Valori& valori) {
  std::vector<std::string> campi;
  for (const Valore& v : valori.tutti()) campi.push_back(padTo(codice, kLunghezzaCodice) + std::string(v.testo()));
  return campi;
}

}  // namespace

std::vector<std::string> campiEmail(std::string_view codice, std::string_view valore) {
  return campiDi(codice, valore::email(valore));
}

}  // namespace telematic
