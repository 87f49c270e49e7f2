#pragma once
// Creating, changing and deleting the archives of a certificate set.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archives/paramarchivi.h"
#include "records/canale.h"

namespace archives {

// Record length of a set's archive: FCU, DCU, ACU or RCU.
std::int16_t lunghezzaArchivio(std::string_view prefisso);
// Slot `slot` set up on archive `prefisso` of set codcu, with its record
// length; nothing is opened.
records::Canale archivio(int slot, std::string_view prefisso);
// The same for the archive of set `codice`.
records::Canale archivio(int slot, std::string_view prefisso, int codice);
// The archive of set codcu opened when its file exists; when it does not,
// "Archivio inesistente " and its path are shown and nothing is created.
std::optional<records::Canale> archivioEsistente(int slot, std::string_view prefisso);

// The codes from 1 to 499 that have an FCU file, in order.
std::vector<int> codiciEsistenti();
// The first code from 1 to 499 without an FCU file, or 0 when all are taken.
int proponiCodice();

// Creates the four archives of set codcu, showing what exists already and,
// only when all four were created and written, "Archivi correttamente creati".
// When one fails, the archives this call created are removed again (those
// that existed before stay), so that a retry can create the set.
void creaArchivi(const Paramarchivi& parametri);

// Whether codcu names a set whose agent archive exists.
bool insiemeCorrente();

// Writes record 2 of the FCU archive of codcu, on slot 1.
bool salvaParamarchivi(const Paramarchivi& parametri);

// Deletes the FCU, ACU and DCU archives of codcu; RCU stays. Shows the outcome.
void eliminaArchivi();

}  // namespace archives
