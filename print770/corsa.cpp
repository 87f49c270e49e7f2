#include "print770/corsa.h"

#include <cctype>
#include <cmath>

#include "archives/rigaritenuta.h"
#include "print/formati.h"
#include "platform/ui.h"
#include "records/text.h"

namespace print770 {

namespace {

// What a row keeps of its image: up to its last field.
std::size_t lunghezzaImmagine() {
  static const std::size_t lunghezza = archives::rigaritenutaLayout().imageLength();
  return lunghezza;
}

// Digits, optionally a point and at most two decimals, blanks around.
bool numeroSemplice(const std::string& stored) {
  const std::string t = records::trimBlanks(stored);
  std::size_t cifre = 0, decimali = 0;
  bool punto = false;
  for (char c : t) {
    if (c == '.' && !punto) {
      punto = true;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      ++(punto ? decimali : cifre);
    } else {
      return false;
    }
  }
  return cifre + decimali > 0 && decimali <= 2;
}

}  // namespace

std::string importoDaRiscrivere(const std::string& stored) {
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
  platform::msgbox(testo);
}

void Righe::aggiungi(long numero, std::string_view immagine) {
  numeri_.push_back(numero);
  immagini_.append(records::padTo(immagine.substr(0, lunghezzaImmagine()), lunghezzaImmagine()));
}

std::string_view Righe::immagine(std::size_t i) const {
  return std::string_view(immagini_).substr(i * lunghezzaImmagine(), lunghezzaImmagine());
}

}  // namespace print770
