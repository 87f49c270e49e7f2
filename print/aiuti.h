#pragma once
// The help texts of the employee print dialogs' boxes (ordinary and summary
// certificates), shown in the status bar when a box takes the focus.
#include <map>
#include <string>

namespace print {

// Box 1 "Dal record", 2 "Al record", 3 "Data rilascio", 4 "Stampa scelte
// (N=No)": the texts of boxes 1 to `caselle`. Box 0 has none.
std::map<int, std::string> aiutiStampa(int caselle);

}  // namespace print
