/*
 * Wraps the slot routines of the shared Basew object in a handle bound to one slot. Each open,
 * read or write first makes its slot current, because those routines act on canale and numrec, and
 * leaves both changed for the caller. Ownership rests on the opening count noted by apri and
 * apriSu.
 */
#include "records/canale.h"

#include <utility>

#include "records/basew.h"

namespace records {

// numero indexes the slot arrays unchecked, so it must be 0 to 10; lunghezza must fit 16 signed
// bits, at most 32767.
Canale::Canale(int numero, std::string percorso, std::size_t lunghezza) : numero_(numero) {
  Basew& bw = basew();
  bw.canale = numero;
  bw.nomearc[static_cast<std::size_t>(numero)] = std::move(percorso);
  bw.lunrec[static_cast<std::size_t>(numero)] = static_cast<std::int16_t>(lunghezza);
}

Canale::Canale(Canale&& altro) noexcept : numero_(altro.numero_), apertura_(altro.apertura_), lascia_(altro.lascia_) {
  altro.apertura_ = 0;
}

Canale& Canale::operator=(Canale&& altro) noexcept {
  if (this != &altro) {
    rilascia();
    numero_ = altro.numero_;
    apertura_ = altro.apertura_;
    lascia_ = altro.lascia_;
    altro.apertura_ = 0;
  }
  return *this;
}

Canale::~Canale() { rilascia(); }

void Canale::rilascia() {
  // If this handle made the slot's third opening and another handle has since made the fourth, 3
  // differs from 4 and the newer file stays open.
  if (!lascia_ && apertura_ != 0 && basew().aperture(numero_) == apertura_) basew().chiudicanale(numero_);
  apertura_ = 0;
}

const std::string& Canale::percorso() const { return basew().nomearc[static_cast<std::size_t>(numero_)]; }

void Canale::rendiCorrente() const { basew().canale = numero_; }

bool Canale::apri() {
  rendiCorrente();
  const bool aperto = basew().apricanale();
  if (aperto) apertura_ = basew().aperture(numero_);
  return aperto;
}

bool Canale::apriSu(int descrittore) {
  rendiCorrente();
  const bool aperto = basew().apricanaleSu(descrittore);
  if (aperto) apertura_ = basew().aperture(numero_);
  return aperto;
}

bool Canale::crea() {
  rendiCorrente();
  return basew().creafile();
}

std::optional<std::string_view> Canale::leggi(long n) {
  Basew& bw = basew();
  rendiCorrente();
  bw.numrec = n;
  if (!bw.leggirec()) return std::nullopt;
  return std::string_view(bw.recin[static_cast<std::size_t>(numero_)]);
}

bool Canale::scrivi(long n, std::string immagine) {
  Basew& bw = basew();
  rendiCorrente();
  bw.numrec = n;
  bw.recout[static_cast<std::size_t>(numero_)] = std::move(immagine);
  return bw.scrivirec();
}

bool Canale::scrivi(long n) {
  Basew& bw = basew();
  rendiCorrente();
  bw.numrec = n;
  return bw.scrivirec();
}

bool Canale::scriviSeguiti(long n, std::string_view righe) {
  Basew& bw = basew();
  rendiCorrente();
  bw.numrec = n;
  return bw.scriviSeguiti(righe);
}

bool Canale::aperto() const { return basew().aperto(numero_); }

long long Canale::lunghezza() const { return basew().lunghezzaFile(numero_); }

long Canale::records() const {
  const long long record = basew().lunrec[static_cast<std::size_t>(numero_)];
  if (record <= 0) return 0;
  // Rounds up: 250 bytes in records of 100 give (250 + 99) / 100 = 3, where recordsInteri gives 2.
  return static_cast<long>((lunghezza() + record - 1) / record);
}

long Canale::recordsInteri() const {
  const long long record = basew().lunrec[static_cast<std::size_t>(numero_)];
  return record <= 0 ? 0 : static_cast<long>(lunghezza() / record);
}

bool Canale::chiudi() {
  // Clearing this leaves the destructor nothing to close. Unlike rilascia, the close here happens
  // whoever opened the slot and even after lasciaAperto.
  apertura_ = 0;
  return basew().chiudicanale(numero_);
}

CanaleConservato::CanaleConservato() : canale_(basew().canale), numrec_(basew().numrec) {}

CanaleConservato::~CanaleConservato() {
  basew().canale = canale_;
  basew().numrec = numrec_;
}

}  // namespace records
