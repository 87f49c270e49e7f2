#pragma once
// The annotation lines of the summary certificate (page cus6): the coded
// notes that the employee's record calls for, in their fixed order, then the
// seven free annotations.
#include <string>
#include <vector>

#include "fields/sorgenti.h"

namespace printcu {

// The lines of page cus6 for the employee record that `dati` holds (the
// dipendente archive), in drawing order: 13 to 28 lines.
std::vector<std::string> righeAnnotazioni(const fields::Lettore& dati);

// Line n (from 1) stands at x 5.1 cm, y 2 + 0.5 n cm.
inline constexpr double kXAnnotazioni = 5.1;
double yAnnotazione(int riga);

}  // namespace printcu
