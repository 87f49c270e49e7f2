#pragma once
// What a run of the 770 print hands to its sections: the document, the
// agent's and the 770 frontispiece data, the number of withholding rows and
// what the sections read before the document was begun; and what the
// sections report back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/writer.h"
#include "print/caricafcu.h"
#include "records/canale.h"
#include "records/record.h"

namespace print770 {

// The withholding rows in use of a printed type, as the print rewrites them:
// each row's record and its image up to the last field, the images one after
// another (some 130 characters a row, so that the 9,999 rows a set may hold
// stay small while the document is made).
class Righe {
 public:
  void clear() {
    numeri_.clear();
    immagini_.clear();
  }
  void aggiungi(long numero, std::string_view immagine);
  std::size_t size() const { return numeri_.size(); }
  long numero(std::size_t i) const { return numeri_[i]; }
  std::string_view immagine(std::size_t i) const;

 private:
  std::vector<long> numeri_;
  std::string immagini_;
};

struct Corsa770 {
  pdf::Writer& writer;
  const print::DatiSostituto& sostituto;
  long maxritenute = 0;
  // Amounts that their 12 characters cannot hold: printed and kept as stored.
  std::vector<std::string> importiLunghi;
  // Read before the document: the RCU archive, left open for the marks, and
  // its rows in use of a printed type in record order; record 4 of the FCU
  // archive.
  std::optional<records::Canale> rcu;
  Righe righe;
  std::optional<records::Record> quadrosx;
  // A row of RCU could not be written back: the print stopped there.
  bool rcuNonRiscritto = false;
};

// What a rewrite stores: the print form when it holds the same value as the
// stored text (a plain number, not negative, at most two decimals, fitting its
// 12 characters); otherwise the stored text, untouched.
std::string importoDaRiscrivere(const std::string& stored);

// The texts of the boxes of the report of amounts too long: "record 5 rit3".
void segnalaImportoLungo(Corsa770& corsa, const std::string& dove, const std::string& stored);
// One box for the whole run, when any amount was too long.
void mostraImportiLunghi(const Corsa770& corsa);

}  // namespace print770
