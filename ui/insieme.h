#pragma once
// The set pick of every window that works on one certificate set ("Cerca CU",
// "Seleziona CU", "Seleziona Certificazione"): the list of the sets, the pick
// list, and the window reloaded from the picked set, so that no window shows
// one set while it would store into another.
#include <functional>

namespace ui {

enum class Dcu {
  invariato,  // the pick changes codcu only
  scrivi,     // dcu.dat names the picked set before the window reloads
};

// Lists the sets (archives::elencocu) and shows the pick list. On a
// pick: codcu := the picked code, dcu.dat rewritten when `dcu` says so, then
// `ricarica` reloads the window from set codcu; returns true. A cancelled list
// changes nothing (codcu included) and returns false.
bool scegliInsieme(const std::function<void()>& ricarica, Dcu dcu = Dcu::invariato);

}  // namespace ui
