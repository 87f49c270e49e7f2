#pragma once
// The build of the employees' telematic file of the current certificate set
// (Createlematico::scriviFornitura): its checks, records A, B and C, the loop over the
// employees and record Z. It runs on the texts of the window's boxes and
// talks to the user only through the platform's message boxes.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"
#include "records/canale.h"
#include "telematic/encoding.h"
#include "telematic/fornitura.h"
#include "telematic/totali.h"

namespace telematic {

inline constexpr int kCaselle = 14;
// The texts of the window's boxes tx(0) to tx(13), Windows-1252.
using Caselle = std::array<std::string, kCaselle>;

// Which employees a build takes and how it marks them.
Fornitura fornituraDi(const std::string& casella1, bool singola);

// senzaReport: the telematic file is in place, its report could not be
// written (the box said why).
enum class Esito { completata, fermata, senzaReport };

class Createlematico;

// What the build writes for each employee it takes, with the employee loaded
// into campicu and campicu2, slot 8 current and campid, campig and
// progressivo set: the D record and, except for a cancellation, the G
// records. Returns false when the build must stop (the answer No).
using ScrittoreDipendente = std::function<bool(Createlematico&)>;
// The totals report, written after a completed build: false when it could
// not be written.
using Report = std::function<bool(const Createlematico&)>;

class Createlematico {
 public:
  // With the program's own employee records and report.
  Createlematico();
  Createlematico(ScrittoreDipendente scrittore, Report report);

  // Runs one build. The telematic file is written under a temporary name and
  // takes the place of box 5 & "\" & box 6 only when the build completes, so
  // a stop leaves any earlier file as it was. One build of a set runs at a
  // time, and the set's earlier report goes before the new file takes its
  // place: the report beside a file is never another build's.
  Esito scriviFornitura(const Caselle& tx, bool singola, bool conreport);

  // --- what the record builders and the report read ---
  StatoTelematico stato;  // campifcu and the counters of the file
  Totali totali{};
  const Caselle& tx() const { return tx_; }
  Fornitura fornitura() const { return fornitura_; }
  // Supply letter of the D record, one character: "A", "S", or a blank.
  std::string letteraFornitura() const;
  std::string protocollo1, protocollo2;  // boxes 2 and 3 fitted to 17 and 6
  long numrecb = 0, numrecc = 0;
  // For a cancellation or replacement, asks whether to go on with the
  // employee loaded; true for Yes and for every other supply.
  bool confermaDipendente() const;

  // Path of the telematic file of the last build: box 5 & "\" & box 6.
  std::string percorsoFile() const;

 private:
  enum class Lettura { presa, saltata, errore };

  // Each step returns false when the build stops there, after its message.
  bool controlli();
  // The set's own lock, for the whole build: false, after its box, when
  // another build of the set holds it.
  bool prendiEsclusiva();
  bool prendiSostituto();
  bool apriUscita();
  bool scriviTesta();
  bool cicloDipendenti();
  bool concludi();
  bool uscitaFallita() const;
  void abbandona();
  // Reads and loads employee record `numero`: taken when in use and born.
  Lettura dipendente(long numero);
  // The same for the one employee of box 4.
  Lettura dipendenteSingolo();

  ScrittoreDipendente scrittore_;
  Report report_;
  Caselle tx_{};
  Fornitura fornitura_ = Fornitura::ordinaria;
  long maxdip_ = 0;
  std::optional<records::Canale> dipendenti_;                // the employee archive, open during the build
  std::optional<records::Canale> uscita_;                    // the telematic file, written on its temporary file
  std::unique_ptr<platform::TemporaryFile> temporaneoFile_;  // this run's own, removed unless put in place
  std::unique_ptr<platform::ExclusiveLock> esclusiva_;       // on the set's agent archive while the build runs
};

}  // namespace telematic
