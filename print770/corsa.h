#pragma once
// What a run of the 770 print hands to its sections: the document, the
// agent's and the 770 frontispiece data, the number of withholding rows, the
// header text and what the sections read before the document was begun; and
// what the sections report back.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "pdf/writer.h"

namespace print770 {

struct Corsa770 {
  pdf::Writer& writer;
  std::span<const std::string> campifcu;  // campifcu(0) to campifcu(102) at least
  long maxritenute = 0;
  std::string cfspaziato;  // codfissost, each character followed by a blank
  // Amounts that their 12 characters cannot hold: printed and kept as stored.
  std::vector<std::string> importiLunghi;
  // Read before the document: the last RCU record the rows section visits,
  // the rows of types "1", "2" and "3" to print, and record 4 of the FCU
  // archive (quadro SX).
  long ultimaRiga = 0;
  std::array<long, 3> righeDaStampare{};
  std::string recordSx{};
};

// The 770 print form of a stored amount as the page shows it: right-aligned
// in 12 characters with two decimals, 12 blanks for 0, a negative amount with
// its "-"; an amount the 12 characters cannot hold is drawn as stored, whole.
std::string importoStampato(const std::string& stored);
// Whether the 12 characters cannot hold the amount's print form.
bool importoLungo(const std::string& stored);
// What a rewrite stores: the print form when it holds the same value as the
// stored text (a plain number, not negative, at most two decimals, fitting its
// 12 characters); otherwise the stored text, untouched.
std::string importoDaRiscrivere(const std::string& stored);

// The texts of the boxes of the report of amounts too long: "record 5 rit3".
void segnalaImportoLungo(Corsa770& corsa, const std::string& dove, const std::string& stored);
// One box for the whole run, when any amount was too long.
void mostraImportiLunghi(const Corsa770& corsa);

}  // namespace print770
