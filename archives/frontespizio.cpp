/*
 * Moves the agent record between record 1 of an FCU archive and memory, and composes the agent's
 * name from it. Reading gives either a record value of its own or the shared buffer campicu; both
 * writers go through campicu and write the whole record, never a single field. A set is opened by
 * its code first, and the open channel is then passed to the reader or writer.
 */
#include "archives/frontespizio.h"

#include "archives/archivi.h"
#include "archives/current_set.h"
#include "archives/percorsi.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/text.h"

namespace archives {

using records::basew;

namespace {

constexpr auto A = records::FieldArray::campicu;

// label, name, array, index, position, width
constexpr records::Field kCampi[] = {
    {"1", "tipocomunicazione", A, 1, 2, 1},  {"2", "tipoditta", A, 2, 3, 1},
    {"3", "codfissost", A, 3, 4, 16},        {"4", "tipocertificazione", A, 4, 20, 1},
    {"5", "cognomesost", A, 5, 21, 24},      {"6", "nomesost", A, 6, 45, 24},
    {"7", "telefonosost", A, 7, 69, 12},     {"8", "emailsost", A, 8, 81, 35},
    {"9", "codfisrapp", A, 9, 116, 16},      {"10", "codcarica", A, 10, 132, 2},
    {"11", "codfissoc", A, 11, 134, 11},     {"12", "cognomerapp", A, 12, 145, 24},
    {"13", "nomerapp", A, 13, 169, 24},      {"14", "numcertdip", A, 14, 193, 4},
    {"15", "numcertaut", A, 15, 197, 4},     {"16", "quadroct", A, 16, 201, 1},
    {"17", "firma", A, 17, 202, 1},          {"18", "codinter", A, 18, 203, 2},
    {"19", "tipoforn", A, 19, 205, 2},       {"20", "codfisinter", A, 20, 207, 16},
    {"21", "tipoimpegno", A, 21, 223, 1},    {"22", "dataimpegno", A, 22, 224, 8},
    {"23", "firmainter", A, 23, 232, 1},     {"24", "procedura", A, 24, 233, 1},
    {"25", "dittapaghe", A, 25, 234, 3},     {"26", "dataconsegna", A, 26, 237, 8},
    {"27", "codattivita", A, 27, 245, 6},    {"28", "comunesost", A, 28, 251, 24},
    {"29", "provsost", A, 29, 275, 2},       {"30", "capsost", A, 30, 277, 5},
    {"31", "indirizzosost", A, 31, 282, 24}, {"32", "codsede", A, 32, 306, 3},
    {"33", "tiposcelta", A, 33, 309, 1},     {"34", "cellsost", A, 34, 310, 12},
    {"35", "fisconline", A, 35, 322, 1},     {"36", "entratel", A, 36, 323, 1},
    {"37", "sedeentratel", A, 37, 324, 3},   {"38", "sedeinter", A, 38, 327, 3},
    {"39", "cellinter", A, 39, 330, 12},     {"40", "riservato", A, 40, 342, 1},
    {"41", "emailinter", A, 41, 343, 45},    {"42", "protocollo1", A, 42, 388, 17},
    {"43", "protocollo2", A, 43, 405, 6},    {"44", "dittacoge", A, 44, 411, 3},
    {"45", "codfisstraord", A, 45, 414, 16}, {"46", "eventisost", A, 46, 430, 1},
};

// The last field ends at position 430, so 431 to 1200 belong to no field: a rewrite fills them
// with blanks, whatever the file held there.
constexpr std::size_t kLunghezza = 1200;

}  // namespace

const records::Layout& frontespiziocuLayout() {
  static const records::Layout layout("frontespiziocu", kLunghezza, kCampi);
  return layout;
}

namespace {
// Finds the entry through the layout, so the table alone decides the index. The view points into
// the caller's array, which must reach index 6 for the two name parts.
std::string_view cognome(std::span<const std::string> s) { return s[frontespiziocuLayout().at("cognomesost").index]; }
std::string_view nome(std::span<const std::string> s) { return s[frontespiziocuLayout().at("nomesost").index]; }
}  // namespace

std::string nomeUnito(std::span<const std::string> s) { return std::string(cognome(s)) + std::string(nome(s)); }
std::string nomeSpaziato(std::span<const std::string> s) {
  return std::string(cognome(s)) + " " + std::string(nome(s));
}
// With "ROSSI" and "MARIO" stored in 24 columns each, this gives "ROSSI MARIO", where nomeUnito
// gives 48 characters and nomeSpaziato 49. An empty name still leaves the blank after the surname.
std::string nomeRifilato(std::span<const std::string> s) {
  return records::trimBlanks(cognome(s)) + " " + records::trimBlanks(nome(s));
}
std::string nomeAccostato(std::span<const std::string> s) {
  return records::trimRight(cognome(s)) + " " + records::trimLeft(nome(s));
}
// No blank is added: the surname's own trailing blanks separate the two, so a surname that fills
// its 24 columns runs straight into the name.
std::string nomeAllineato(std::span<const std::string> s) {
  return records::trimLeft(cognome(s)) + records::trimLeft(nome(s));
}

// The image stops at the last field, 430 characters, and the padding adds the other 770.
std::string immagineFrontespizio(const records::Fields& campicu) {
  return records::padTo(records::image(frontespiziocuLayout(), campicu), kLunghezza);
}

// Leaves campicu alone, so a record can be looked at while the buffer holds another one.
std::optional<records::Record> leggifrontespizio(records::Canale& fcu) {
  const auto record = fcu.leggi(kRecordFrontespizio);
  if (!record) return std::nullopt;
  return records::Record(frontespiziocuLayout(), *record);
}

std::optional<records::Canale> apriFrontespizio(const std::string& codice) {
  if (!codiceValido(codice)) return std::nullopt;
  // The check above admits digits from 1 to 499 only, so stoi can neither throw nor overflow here.
  const int n = std::stoi(codice);
  // a set that is gone leaves the slot as it was
  if (!platform::fileExists(percorsoArchivio("FCU", n))) return std::nullopt;
  records::Canale fcu = archivio(records::canali::kSostituto.sostituto, "FCU", n);
  if (!fcu.apri()) return std::nullopt;
  return fcu;
}

// Splits only after a good read; on false campicu keeps what it held before, so the result must be
// tested before the buffer is used. It does not make the set current: codcu is not assigned here.
bool caricaFrontespizio(const std::string& codice) {
  auto fcu = apriFrontespizio(codice);
  if (!fcu) return false;
  const auto record = fcu->leggi(kRecordFrontespizio);
  if (record) records::split(frontespiziocuLayout(), *record, basew().campicu);
  return record.has_value();
}

// The channel must already be open on the set named in tx[47], because assigning codcu does not
// reopen it. codcu and campicu are changed before the write and keep the new values even when it
// fails.
bool scrivifrontespizio(records::Canale& fcu, const std::array<std::string, 48>& tx) {
  auto& bw = basew();
  bw.codcu = records::trimBlanks(tx[47]);
  const auto& layout = frontespiziocuLayout();
  // Box number and field index are the same number, so tx[f.index] is the text of field f; tx[0]
  // belongs to no field.
  for (const records::Field& f : layout.fields()) records::store(f, tx[f.index], bw.campicu);
  // Must follow the loop, which has just stored the text of box 17 in this field.
  records::store(layout.at("firma"), "X", bw.campicu);
  bool scritto = fcu.scrivi(kRecordFrontespizio, immagineFrontespizio(bw.campicu));
  // chiudi stands on the left of && so that the archive is closed even after a failed write; the
  // other way round, the short circuit would skip it.
  scritto = fcu.chiudi() && scritto;  // on the disk before the user is told
  if (scritto) platform::msgBox("Memorizzazione effettuata");
  return scritto;
}

bool riscriviFrontespizio(records::Canale& fcu, const std::function<void(records::Fields& campicu)>& sostituisci) {
  auto& bw = basew();
  const auto record = fcu.leggi(kRecordFrontespizio);
  if (!record) return false;
  // Replaces every field of campicu with the file's, so a value set there before the call is lost:
  // changes belong inside sostituisci, which also sees the stored values.
  records::split(frontespiziocuLayout(), *record, bw.campicu);
  sostituisci(bw.campicu);
  return fcu.scrivi(kRecordFrontespizio, immagineFrontespizio(bw.campicu));
}

}  // namespace archives
