#include "print770/corsa.h"

#include <cctype>
#include <cmath>

#include "print/formati.h"
#include "platform/ui.h"
#include "records/checks.h"
#include "records/text.h"

namespace print770 {

namespace {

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

bool importoLungo(const std::string& stored) {
  const double valore = records::textValue(stored);
  const double modulo = records::arrotondato(std::fabs(valore));
  if (modulo == 0) return false;
  if (!(modulo < 1e10)) return true;
  const std::size_t cifre = std::to_string(std::llround(modulo * 100) / 100).size();
  return cifre + 3 + (valore < 0 ? 1 : 0) > print::kAmountWidth;
}

std::string importoStampato(const std::string& stored) {
  return importoLungo(stored) ? stored : print::formattaimporto(stored);
}

std::string importoDaRiscrivere(const std::string& stored) {
  if (!numeroSemplice(stored) || importoLungo(stored)) return stored;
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

}  // namespace print770
