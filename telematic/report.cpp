/*
 * Turns the totals of a completed build into a text report on disk, and deletes that report when
 * asked. testoReport takes the heading from the build's campifcu record and its boxes, then walks
 * kVociTotali and prints each Somma through numeroReport. reportquadratura sends that text through
 * a temporary file and tells the user the outcome. Writing and removal both take their path from
 * archives::fileReport(), so they act on the same file.
 */
#include "telematic/report.h"

#include "archives/percorsi.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/numeri.h"
#include "telematic/build.h"

namespace telematic {

namespace {

constexpr const char* kFineRiga = "\r\n";

// Cents of at most 15 digits print whole.
constexpr std::int64_t kCentesimiInteri = 1000000000000000;

// A double as the report prints it: the number text of the messages (15
// significant digits at most, exponent form beyond) with a decimal comma.
std::string numeroDouble(double valore) {
  std::string testo = records::numberText(valore);
  for (char& c : testo)
    if (c == '.') c = ',';
  return testo + " ";
}

}  // namespace

std::string numeroReport(std::int64_t centesimi) {
  // 16 digits and more are the double's, as any total beyond
  if (centesimi <= -kCentesimiInteri || centesimi >= kCentesimiInteri)
    return numeroDouble(static_cast<double>(centesimi) / 100);
  std::string testo = centesimi < 0 ? "-" : " ";
  // The magnitude is taken in unsigned arithmetic, where subtracting from 0 cannot overflow: -1250
  // becomes 1250 and the sign stays in testo.
  const std::uint64_t valore =
      centesimi < 0 ? 0 - static_cast<std::uint64_t>(centesimi) : static_cast<std::uint64_t>(centesimi);
  const std::uint64_t intero = valore / 100, cent = valore % 100;
  // 1250 gives " 12,5 ", 5 gives " ,05 ", -1200 gives "-12 " and 0 gives " 0 ": the tens digit of
  // the cents is written even when it is 0, the units digit only when it is not.
  if (intero != 0 || cent == 0) testo += std::to_string(intero);
  if (cent != 0) {
    testo += ',';
    testo += static_cast<char>('0' + cent / 10);
    if (cent % 10 != 0) testo += static_cast<char>('0' + cent % 10);
  }
  return testo + " ";
}

std::string numeroReport(const Somma& totale) {
  // A Somma that has left exact cents has a stale centesimi(), so only valore() may be printed
  // then.
  return totale.esatta() ? numeroReport(totale.centesimi()) : numeroDouble(totale.valore());
}

std::string testoReport(const Createlematico& build) {
  const records::Record& f = build.stato.campifcu;
  const Caselle& tx = build.tx();
  std::string r;
  const auto riga = [&r](const std::string& testo) { r += testo + kFineRiga; };
  riga("   CERTIFICAZIONE UNICA/2020 LAVORO DIPENDENTE ANNO 2019");
  riga(std::string(55, '-'));
  riga("Certificazione      :" + tx[0]);
  riga("Sostituto           :" + f["cognomesost"]);
  riga("                    :" + f["nomesost"]);
  riga("Codice fiscale      :" + f["codfissost"]);
  riga("Tipologia fornitura :" + tx[1]);
  riga("Protocollo n.1 Sost :" + f["protocollo1"]);
  riga("Protocollo n.2 Sost :" + f["protocollo2"]);
  riga("Percorso e nome file:" + tx[5] + "\\" + tx[6]);
  riga(std::string(56, '-'));
  riga("Dati utili alla quadratura della C.U. Telematica");
  riga(std::string(56, '-'));
  for (const VoceTotale& voce : kVociTotali) {
    // A count of 12 is handed to numeroReport as 1200, which its division by 100 prints as " 12 ".
    const Somma& totale = build.totali[voce.totale];
    // the number of employees is a count, every other total cents
    riga(std::string(voce.etichetta) +
         (voce.totale == numeroDipendenti ? numeroReport(totale.centesimi() * 100) : numeroReport(totale)));
  }
  riga(std::string(58, '-'));
  return r;
}

bool reportquadratura(const Createlematico& build) {
  const std::string percorso = archives::fileReport();
  // written into a file of this run's own beside the report and put in place
  // only once it reached the disk
  platform::TemporaryFile temporaneo(platform::hostPath(percorso));
  // These start with the outcome of creating the temporary file, so when creation failed and the
  // block below is skipped the box still has a reason to give.
  platform::FileError e = temporaneo.error();
  int err = temporaneo.systemError();
  if (temporaneo.creato()) {
    const std::string testo = testoReport(build);
    err = platform::writeAll(temporaneo.descriptor(), testo.data(), testo.size());
    e = platform::fileErrorFromErrno(err);
    // The old report is replaced only after a complete write; a failed one leaves the target
    // alone.
    if (err == 0) {
      e = temporaneo.replaceTarget();
      err = temporaneo.systemError();
    }
  }
  // Whether the file got into place decides the return value, not the error code: replaceTarget
  // can leave an error after the report is already there.
  if (!temporaneo.placed()) {
    platform::msgBoxCritical("Impossibile creare il file " + percorso + ": " + platform::failureReason(e, err));
    return false;
  }
  // The report is in place but something after that failed: the user is warned, and the caller
  // still gets true.
  if (e != platform::FileError::None) {
    platform::msgBoxCritical(platform::writtenUnconfirmed(percorso, e, err));
    return true;
  }
  platform::msgBox("E'stato creato un report di questa comunicazione all'indirizzo " +
                   std::string(archives::kCartellaReport) + " col nome rept" + records::basew().codcu + ".txt");
  return true;
}

bool rimuoviReport() {
  const std::string percorso = archives::fileReport();
  const int err = platform::removeFileDurably(platform::hostPath(percorso));
  if (err == 0) return true;
  platform::msgBoxCritical("Impossibile eliminare il report precedente " + percorso + ": " +
                           platform::failureReason(platform::fileErrorFromErrno(err), err));
  return false;
}

}  // namespace telematic
