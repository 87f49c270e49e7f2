#pragma once
// The suite's table of activity codes ateco.dat (record `attivita`), kept
// outside the program; it is only read.
#include <cstddef>
#include <string>

#include "records/layout.h"

namespace archives {

inline constexpr std::size_t kLunghezzaAttivita = 80;

// "$", one unread column, the 6-character activity code and its
// 50-character description, in 80 characters.
const records::Layout& attivitaLayout();

// disco\morvane\mv770\2019\ateco.dat: the table lives in the 2019 folder
// whatever the year setting.
std::string fileAteco();

}  // namespace archives
