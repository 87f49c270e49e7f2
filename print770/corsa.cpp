#include "print770/corsa.h"

#include "archives/rigaritenuta.h"
#include "platform/ui.h"
#include "print/formati.h"
#include "records/numeri.h"
#include "records/text.h"

namespace print770 {

namespace {

// What a row keeps of its image: up to its last field.
std::size_t lunghezzaImmagine() {
  static const std::size_t lunghezza = archives::rigaritenutaLayout().imageLength();
  return lunghezza;
}

// Digits, optionally a point and at most two decimals, blanks around: no
// sign, and at least one digit.
bool numeroSemplice(std::string_view stored) {
  const auto numero = records::plainDecimal(stored);
  return numero && !numero->negative && numero->decimals <= 2 &&
         stored.find_first_of("0123456789") != std::string_view::npos;
}

}  // namespace

std::string importoDaRiscrivere(const std::string& stored) {
  // Negative amounts fail the plain number test, so they come back unchanged.
  if (!numeroSemplice(stored) || print::importoLungo(stored)) return stored;
  return print::formattaimporto(stored);
}

void segnalaImportoLungo(Corsa770& corsa, const std::string& dove, const std::string& stored) {
  corsa.importiLunghi.push_back(dove + " (" + records::trimBlanks(stored) + ")");
}

void mostraImportiLunghi(const Corsa770& corsa) {
  if (corsa.importiLunghi.empty()) return;
  std::string testo = "Importi troppo lunghi per la stampa, stampati e lasciati come memorizzati:";
  for (const std::string& voce : corsa.importiLunghi) testo += "\n" + voce;
  platform::msgBox(testo);
}

void Righe::aggiungi(long numero, std::string_view immagine) {
  numeri_.push_back(numero);
  // Cutting and padding to one width is what lets immagine find row i at i times that width.
  immagini_.append(records::padTo(immagine.substr(0, lunghezzaImmagine()), lunghezzaImmagine()));
}

// The view points into immagini_, so a later aggiungi may leave it dangling.
std::string_view Righe::immagine(std::size_t i) const {
  return std::string_view(immagini_).substr(i * lunghezzaImmagine(), lunghezzaImmagine());
}

}  // namespace print770
