#pragma once
// The summary certificates of the employees (stampacus) and the
// self-employed workers' certificates (stampacuaut) of the current set, and
// the load step both print dialogs share.
#include <functional>
#include <string>
#include <string_view>

#include "archives/paramarchivi.h"
#include "print/caricafcu.h"
#include "print/stampa.h"

namespace printcu {

// What a dialog's load step reads of the current set.
struct Insieme {
  print::DatiSostituto dati;
  archives::Paramarchivi parametri;
  bool trovato = false;  // the set's FCU archive exists, its records 1 and 2 in use
};

// disco, estensione and codcu from the installation and dcu.dat; records 2,
// 1 and 3 of the set's FCU archive (on its slot, closed again). An archive that
// does not exist is reported, "Archivio inesistente " with its path, and not
// created; one whose record 1 or 2 is not in use is refused as
// print::archivioSostituto says. Either way nothing of it is loaded.
Insieme caricaInsieme();

// Whether a dialog prints over the set its load step read (`trovato`); when
// not, the load step's box again and nothing is printed.
bool stampabile(bool trovato);

// A maximum of paramarchivi as the dialogs show it: its value, no leading blank.
std::string numeroSenzaSpazio(const std::string& campo);

// "cus2020-" & codcu & ".pdf" and "cuo2020-" & codcu & ".pdf", in the program's folder.
std::string uscitaSintetica();
std::string uscitaAutonomi();

// The dialog's choices as typed.
struct Scelte {
  std::string dal, al;  // first and last record number
  std::string extra;    // stsint: "S" in either case adds cus9 and cus10;
                        // stlau: a value other than 0 adds cuo1 before each certificate
};

// Whether a worker record is printed: in use, and its fiscal code does not
// begin with nine blanks.
bool daStampare(std::string_view record);

// The run every certificate print shares: the worker archive `archivio` on
// its slot (left open; a missing one is reported, not created, and nothing is
// written), the document begun at `uscita`, and for each record from `dal`
// to `al` (box texts, kept within 1 and the archive's last record) that is
// to be printed, `certificato` with the record as read. The document opens in
// the viewer when written whole; returns whether it was.
using Certificato = std::function<void(print::Documento&, std::string_view record)>;
bool stampaLavoratori(std::string_view archivio, const std::string& uscita, const std::string& dal,
                      const std::string& al, const Certificato& certificato);

// The prints. Each reads its archive on its slot (never creating it: a
// missing one is reported and nothing is printed), writes the document, opens
// it on success, and returns whether a document was written.
bool stampacus(const print::DatiSostituto& sostituto, const Scelte& scelte);
bool stampacuaut(const print::DatiSostituto& sostituto, const Scelte& scelte);

}  // namespace printcu
