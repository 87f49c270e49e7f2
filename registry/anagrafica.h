#pragma once
// What the four registry pages do apart from their widgets: opening the
// worker archive, the record count, the box copy of the stores and the
// checks run on leaving the code box.
#include <string>
#include <string_view>

#include "records/canale.h"

namespace registry {

// The upper bound of the record buttons: maxdip or maxaut of the set's
// parameters, as a whole number; below 1 the set offers no slot. With it,
// the words of the box that says why the set offers no slot when its
// parameters were read but hold no maximum from 1 (empty otherwise: a failed
// read has had its own box).
enum class Massimo { dipendenti, autonomi };
struct Conteggio {
  long record = 0;
  std::string avviso;
};
Conteggio contaSlot(Massimo massimo);

// leggidisco and the data folder, then the worker archive `prefisso` ("DCU"
// or "ACU") of codcu opened on its slot, where it stays while a page is
// shown (a failed open has shown its box).
records::Canale apriArchivioAnagrafica(std::string_view prefisso);

// copiacampo: the box's text, upper case when asked, trimmed, cut to `width`
// and padded with blanks to exactly `width`.
std::string copiacampo(const std::string& testo, std::size_t width, bool maiuscolo);

// What leaving the code box did.
struct Controllo {
  std::string codice;         // the code box's new text
  bool torna = false;         // the focus goes back to the code box
  bool decodificato = false;  // sesso, descomune, provcomune, gnas, mnas, anas are the code's
};
// A codice fiscale: upper-cased and checked; only a code that passed is
// decoded. "0" and an empty box are no code and are not checked.
Controllo controllaCf(const std::string& testo);
// A partita IVA: checked as typed; a code that passed keeps its 11
// characters followed by 5 blanks. "0" and an empty box are not checked.
Controllo controllaPiva(const std::string& testo);

// The birth date the decoding gives, ggmmaaaa.
std::string dataDecodificata();

}  // namespace registry
