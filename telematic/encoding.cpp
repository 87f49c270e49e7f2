#include "telematic/encoding.h"

#include <algorithm>
#include <cmath>
#include <charconv>

#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/checks.h"
#include "records/text.h"

namespace telematic {

using records::basew;
using records::mid;
using records::padTo;
using records::trimBlanks;
using records::zeroPad;

namespace {

// Beyond these an amount or an integer does not fit its value; stored fields
// (12 characters at most) never get there, and a field that does not fit is
// left out rather than shift the record.
constexpr double kLimiteImporto = 1e13;
constexpr double kLimiteIntero = 1e16;

std::string aDestra(std::string_view testo, std::size_t larghezza) {
  if (testo.size() >= larghezza) return std::string(testo.substr(0, larghezza));
  return std::string(larghezza - testo.size(), ' ') + std::string(testo);
}

std::string campoDi(std::string_view codice, std::string_view valore) {
  return padTo(codice, kLunghezzaCodice) + padTo(valore, kLunghezzaValore);
}

// The shared rounding, through importo as every amount of the file goes
// (importo keeps the last amount rounded).
double arrotondaInImporto(double valore) {
  auto& bw = basew();
  bw.importo = valore;
  records::arrotonda();
  return bw.importo;
}

}  // namespace

std::string& inCorso() { return basew().recout[records::canali::kTelematico.uscita]; }

void iniziarecord(std::string_view testa) {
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
  // code and value written straight into the record under way, cut or
  // padded to the field's 24 characters
  std::string& record = inCorso();
  const std::size_t da = record.size();
  record.resize(da + kLunghezzaCampo, ' ');
  const std::size_t c = std::min(codice.size(), kLunghezzaCampo);
  std::copy_n(codice.data(), c, record.data() + da);
  std::copy_n(valore.data(), std::min(valore.size(), kLunghezzaCampo - c), record.data() + da + c);
  if (forma == Forma::CD) {
    ++s.campid;
    return;
  }
  if (++s.campig == kMaxCampi) continuarecord(s);
}

void aggiungicampi(StatoTelematico& s, Forma forma, const std::vector<std::string>& campi) {
  for (const std::string& c : campi) {
    s.campo = c;
    aggiungicampo(s, forma);
  }
}

std::string intestazione(char tipo, const StatoTelematico& s) {
  static const std::size_t cfdip = archives::cudipLayout().at("cfdip").index;
  static const records::Field& codfissost = archives::frontespiziocuLayout().at("codfissost");
  return std::string(1, tipo) + padTo(s.campifcu[codfissost], 16) + padTo(s.modulo, 8) +
         padTo(basew().campicu[cfdip], 16) + padTo(s.progressivo, 5);
}

std::string parteFissaG(const StatoTelematico& s) { return intestazione('G', s) + std::string(43, ' '); }

void iniziarecordg(StatoTelematico& s) {
  iniziarecord(parteFissaG(s));
  s.campig = 0;
  ++s.numrecg;
}

void continuarecord(StatoTelematico& s) {
  scrivirecord(s);
  iniziarecordg(s);
}

namespace {

// The digits of `n` right-aligned in out[0, larghezza), `riempi` before them.
void aDestraIn(char* out, std::size_t larghezza, long long n, char riempi) {
  char cifre[24];
  const auto r = std::to_chars(cifre, cifre + sizeof cifre, n);
  const auto quante = std::min(static_cast<std::size_t>(r.ptr - cifre), larghezza);
  std::fill(out, out + larghezza - quante, riempi);
  std::copy(cifre, cifre + quante, out + larghezza - quante);
}

using Valore = std::array<char, kLunghezzaValore>;

Valore importoIn(double importo) {
  double intero = std::floor(importo);
  auto centesimi = static_cast<long>(std::floor((importo - intero) * 100 + 0.499));
  if (centesimi >= 100) {
    intero += 1;
    centesimi -= 100;
  }
  Valore v;
  if (intero == 0)
    std::fill(v.begin(), v.begin() + 13, '0');
  else
    aDestraIn(v.data(), 13, static_cast<long long>(intero), ' ');
  v[13] = ',';
  v[14] = static_cast<char>('0' + centesimi / 10);
  v[15] = static_cast<char>('0' + centesimi % 10);
  return v;
}

Valore interoIn(double valore) {
  Valore v;
  const double intero = std::floor(valore);
  if (intero < 1)
    v.fill(' ');
  else
    aDestraIn(v.data(), v.size(), static_cast<long long>(intero), ' ');
  return v;
}

std::string_view testo(const Valore& v) { return {v.data(), v.size()}; }

}  // namespace

std::string valoreImporto(double importo) { return std::string(testo(importoIn(importo))); }

std::string valoreIntero(double valore) { return std::string(testo(interoIn(valore))); }

void campoimporto(StatoTelematico& s) {
  s.valorecampo = arrotondaInImporto(s.valorecampo);
  if (s.valorecampo <= 0 || s.valorecampo >= kLimiteImporto) return;
  aggiungi(s, Forma::G, s.codicecampo, testo(importoIn(s.valorecampo)));
}

void campointero(StatoTelematico& s) {
  s.valorecampo = arrotondaInImporto(s.valorecampo);
  if (s.valorecampo <= 0 || s.valorecampo >= kLimiteIntero) return;
  aggiungi(s, Forma::G, s.codicecampo, testo(interoIn(s.valorecampo)));
}

void normalizzacf(StatoTelematico& s) {
  s.cferrato = 1;
  std::string cf = trimBlanks(s.cfcampo);
  if (cf.size() == 11) cf += std::string(5, ' ');
  if (cf.size() == 16) s.cferrato = 0;
  s.cfcampo = cf;
}

std::string valoreFlag() { return std::string(15, ' ') + "1"; }

std::string valoreData(std::string_view data) { return std::string(8, ' ') + padTo(data, 8); }

std::string valoreAllineato(std::string_view valore, std::size_t n) {
  n = std::min(n, kLunghezzaValore);
  return std::string(kLunghezzaValore - n, ' ') + padTo(valore, n);
}

std::string valoreADestra(std::string_view valore, std::size_t n) { return aDestra(mid(trimBlanks(valore), 1, n), n); }

std::string valoreZeri(std::string_view valore, std::size_t n, bool taglia) {
  std::string testo = zeroPad(valore, n);
  if (taglia && testo.size() > n) testo.resize(n);
  if (testo.size() <= n) return valoreAllineato(testo, n);
  return aDestra(testo, kLunghezzaValore);
}

std::vector<std::string> campiTestoLungo(std::string_view codice, std::string_view valore) {
  std::vector<std::string> campi{campoDi(codice, mid(valore, 1, 16))};
  const std::string testo = trimBlanks(valore);
  if (testo.size() > 16) campi.push_back(campoDi(codice, std::string("+") + mid(testo, 17, 15)));
  return campi;
}

std::vector<std::string> campiEmail(std::string_view codice, std::string_view valore) {
  const std::string indirizzo = trimBlanks(valore);
  if (indirizzo.empty()) return {};
  if (indirizzo.size() <= 16) return {campoDi(codice, indirizzo)};
  std::vector<std::string> campi{campoDi(codice, mid(indirizzo, 1, 16)),
                                 campoDi(codice, std::string("+") + mid(indirizzo, 17, 15))};
  const std::string coda = trimBlanks(mid(indirizzo, 32, 14));
  if (!coda.empty()) campi.push_back(campoDi(codice, "+" + coda));
  return campi;
}

}  // namespace telematic
