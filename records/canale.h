#pragma once
// One slot of the table put to work on one file for as long as the handle
// lives. The handle sets the slot up (nomearc, lunrec), opens, reads and
// writes its records through the slot routines, which keep showing their own
// boxes and leaving canale, numrec, recin and recout as the other routines
// expect them, and closes the slot when it goes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace records {

class Canale {
 public:
  // Slot `numero` on the file at the Windows path `percorso`, of records of
  // `lunghezza` characters: canale, nomearc and lunrec set; nothing opened.
  Canale(int numero, std::string percorso, std::size_t lunghezza);
  // Closes the slot when this handle opened its file and no one has opened
  // another on it since, unless lasciaAperto() was called.
  ~Canale();
  Canale(Canale&& altro) noexcept;
  // Closes this handle's slot as the destructor does, then takes the other's.
  Canale& operator=(Canale&& altro) noexcept;
  Canale(const Canale&) = delete;
  Canale& operator=(const Canale&) = delete;

  int numero() const { return numero_; }
  const std::string& percorso() const;

  // Opens the slot's file (apricanale: a missing file is created empty).
  bool apri();
  // Opens the slot on a file this run has open already (apricanaleSu): its
  // boxes name percorso(), whatever name the file has.
  bool apriSu(int descrittore);
  // Creates or empties the file and leaves it closed (creafile).
  bool crea();

  // Record n as read into recin(numero), or nothing when the read failed
  // (its box shown): the buffer then holds no record of this file. The view
  // lasts until the slot's next read.
  std::optional<std::string_view> leggi(long n);
  // `immagine` written as record n (scrivirec); false after the box.
  bool scrivi(long n, std::string immagine);
  // The slot's write buffer recout(numero), as the routines composed it
  // there, written as record n.
  bool scrivi(long n);
  // `righe`, whole records one after another, written from record n on in
  // as few system calls as the system allows; a failure's box names the
  // record it reached.
  bool scriviSeguiti(long n, std::string_view righe);

  bool aperto() const;
  // The file's length in bytes; its records, a short last one counted, and
  // its whole records only.
  long long lunghezza() const;
  long records() const;
  long recordsInteri() const;

  // Closes the slot now (chiudicanale): false when what was written may not
  // have reached the disk.
  bool chiudi();
  // The slot stays open when the handle goes: for the routines that the
  // system has work on it afterwards (a page keeps its archive while shown).
  void lasciaAperto() { lascia_ = true; }
  // canale := this slot, for routines that work on the current slot.
  void rendiCorrente() const;

 private:
  // The destructor's close.
  void rilascia();

  int numero_;
  unsigned apertura_ = 0;  // the slot's opening this handle made, 0 for none
  bool lascia_ = false;
};

// canale and numrec as they were when it was made, put back when it goes:
// for a routine that must not move them (its callers rely on them) though a
// check it calls works on a slot of its own.
class CanaleConservato {
 public:
  CanaleConservato();
  ~CanaleConservato();
  CanaleConservato(const CanaleConservato&) = delete;
  CanaleConservato& operator=(const CanaleConservato&) = delete;

 private:
  int canale_;
  long numrec_;
};

}  // namespace records
