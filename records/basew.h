#pragma once
// The process-wide state of the program and the record-file slot routines.
// Every window reads and writes its data through this one object; windows
// hand data to one another only through it, the data files, and opening the
// next window.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_errors.h"

namespace records {

inline constexpr int kSlots = 11;  // slots 0 to 10; slot 0 is never used

// Every variable starts empty or zero at each start of the program.
struct BasewState {
  // --- slot table ---
  std::array<std::string, kSlots> nomearc{};    // Windows path of each slot's file
  std::array<std::int16_t, kSlots> lunrec{};    // record length of each slot's file
  std::array<std::string, kSlots + 1> recin{};  // read buffers (entry 11 unused)
  std::array<std::string, kSlots> recout{};     // write buffers
  int canale = 0;                               // the current slot
  long numrec = 0;                              // the current record number, from 1

  // --- installation settings and shared values ---
  std::string disco;       // installation drive, such as "C:"
  std::string anno;        // year folder, "2019"
  std::string estensione;  // ".019"
  std::string codcu;       // current certificate set, "1" to "499"
  std::string ragsoc;      // display name of the current agent
  std::array<std::string, 1001> campicu{};
  std::array<std::string, 1001> campicu2{};
  std::array<std::string, 9001> elenco{};
  int nelenco = 0;
  long recdip = 0;
  std::string descomune, provcomune;
  std::string sesso, gnas, mnas, anas;
  std::string testostato;
};

class Basew : public BasewState {
 public:
  Basew() = default;
  ~Basew();
  Basew(const Basew&) = delete;
  Basew& operator=(const Basew&) = delete;

  // --- slot routines: they work on slot `canale` and record `numrec` ---
  // Each failure is shown in a box and the routine carries on; each also tells
  // the caller whether it succeeded, so that no window writes back a record
  // whose read failed or reports a file that was never created.
  // On a read-only disk an existing file opens for reading only: it reads
  // as any other, and a write to it is refused with a box that says why.
  bool apricanale();
  // apricanale on a file this run has open already: the slot takes its own
  // copy of `descriptor`, and its boxes name nomearc(canale), the file as
  // the user knows it (the target that a temporary file is written for).
  bool apricanaleSu(int descriptor);
  bool creafile();
  // creafile's box for a file that could not be created.
  static void erroreCreazione(platform::FileError e);
  bool leggirec();
  // An image longer than the record length is refused (it would overwrite the
  // next record): a box, and nothing is written.
  bool scrivirec();
  // Whole records of slot canale written one after another from record
  // numrec on (see records::Canale::scriviSeguiti).
  bool scriviSeguiti(std::string_view righe);
  // A slot written to is flushed to the disk before it is closed; false (after
  // a box) when the data may not have reached it.
  bool chiudicanale(int slot);
  bool chiuditutti();
  bool aperto(int slot) const;
  // Length in bytes of the slot's open file (0 when closed).
  long long lunghezzaFile(int slot) const;
  // How many times the slot was opened: a handle closes only what it opened.
  unsigned aperture(int slot) const { return aperture_[static_cast<std::size_t>(slot)]; }

  // estensione := "." followed by characters 2 to 4 of anno (".019").
  void impostaEstensione();

  // Back to the state of a fresh start: every file closed, every variable empty.
  void reset();

 private:
  void erroreRecord(platform::FileError e) const;
  bool slotValido() const { return canale >= 0 && canale < kSlots; }
  // Closes slot canale and opens its file with `flags` added; -1 and `e` on failure.
  int apri(int flags, platform::FileError& e);
  // The placing step of leggirec and scrivirec: where record numrec starts.
  std::optional<long long> posizione() const;
  // Reads or writes `size` bytes at `position` of slot canale, again after an
  // interruption; a read that meets the end of the file stops there. The
  // bytes moved go to `fatti` when given.
  bool trasferisci(char* data, std::size_t size, long long position, bool scrittura, std::size_t* fatti = nullptr);
  void recordTroppoLungo() const;
  // A slot opened for reading only refuses a write: false after its boxes.
  bool scrivibile() const;

  std::array<int, kSlots> fd_ = [] {
    std::array<int, kSlots> a{};
    a.fill(-1);
    return a;
  }();
  std::array<bool, kSlots> scritto_{};     // written since it was opened
  std::array<int, kSlots> solaLettura_{};  // why the slot's file is open for reading only (errno), 0 when not
  // leggirec reads here, beside recin, which keeps the previous record when
  // a read fails; the two change places after a good read
  std::array<std::string, kSlots> letto_{};
  std::array<unsigned, kSlots> aperture_{};
};

// The one process-wide instance; inline, as the builds reach it for every
// field they write.
inline Basew& basew() {
  static Basew instance;
  return instance;
}

}  // namespace records
