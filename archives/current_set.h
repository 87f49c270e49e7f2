#pragma once
// The installation drive, the current certificate set in dcu.dat, and the
// list of existing sets that every set picker shows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/canali.h"

namespace archives {

inline constexpr int kMaxCodice = 499;
// Record lengths of c:\disco.ute (installazione) and dcu.dat (cucorrente).
inline constexpr std::int16_t kLunghezzaInstallazione = 10;
inline constexpr std::int16_t kLunghezzaDcu = 8;

// disco := the first two characters of record 1 of c:\disco.ute, read on `slot`.
void leggidisco(int slot = records::canali::kInsieme.installazione);
// codcu := the code stored in dcu.dat; empty when the file holds no valid code.
void leggicodcu();
// dcu.dat := "$" followed by codcu, written whole beside it and renamed into
// place: a write that fails keeps the earlier content.
bool scrivicodcu();

// A set code as companion programs may write it: only digits, 1 to 499.
bool codiceValido(const std::string& codice);
// The code of a pick-list line: the value of its first three characters, in
// decimal without blanks.
std::string codiceDaScelta(const std::string& scelta);

// A line confirmed in the pick list, and its place in elenco, from 1.
struct Scelta {
  std::string riga;
  int indice = 0;
};
// Shows elenco(1..nelenco) in the pick list: the line confirmed, nothing
// when the list was cancelled.
std::optional<Scelta> mostraScrol();

// elenco/nelenco := one line per existing set from 1 to 499, in code order:
// the code in three columns, a blank, the surname, a blank, the name.
void elencocu();

}  // namespace archives
