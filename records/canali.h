#pragma once
// Which slot of the table each file is read and written on: every subsystem's
// slots in one table, so that two files a routine keeps open together never
// share one, and a reader sees at once where each file goes.
namespace records::canali {

// Start-up, the current set and the archives of a set.
inline constexpr struct {
  int installazione = 10;  // c:\disco.ute, read at the load steps
  int dcu = 6;             // dcu.dat, read
  int dcuScritto = 10;     // dcu.dat, written
  int archivio = 1;        // a set's archives: creation, the list of sets, parameters, deletion
  int comuni = 10;         // comici.dat: the fiscal-code decoding, the municipality search
} kInsieme;

// The agent pages, the recount and the import.
inline constexpr struct {
  int sostituto = 1;   // the agent archive FCU
  int dipendenti = 2;  // DCU, counted
  int autonomi = 3;    // ACU, counted
  int ateco = 4;       // ateco.dat
  int ditta = 2;       // a company file of the payroll or accounting products
  int soggetto = 5;    // SOGGETO, the intermediaries
} kSostituto;

// The worker registry pages.
inline constexpr struct {
  int lavoratori = 1;  // DCU or ACU, open while the pages are shown
  int parametri = 2;   // FCU, for the maximum of workers
  int installazione = 10;
} kAnagrafica;

// The telematic build.
inline constexpr struct {
  int sostituto = 1;   // FCU
  int dipendenti = 2;  // DCU
  int uscita = 8;      // the telematic file; recout(8) holds the record under way
} kTelematico;

// The CU certificate prints.
inline constexpr struct {
  int lavoratori = 1;  // DCU or ACU, left open after the run
  int sostituto = 2;   // FCU, at the dialogs' load step
} kStampeCu;

// The 770 print and the commitment prints.
inline constexpr struct {
  int sostituto = 1;             // FCU: records 1 to 3
  int righe = 2;                 // RCU, rewritten by the print
  int quadrosx = 4;              // FCU again, for record 4
  int installazione = 10;        // c:\disco.ute at the 770 print's load step
  int installazioneImpegno = 5;  // c:\disco.ute at the commitment's load step
} kStampe770;

}  // namespace records::canali
