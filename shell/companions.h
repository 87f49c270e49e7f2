#pragma once
// The suite's companion programs: one program file per role, started from
// the year folder, detached and without arguments.
#include <string>
#include <utility>
#include <vector>

namespace shell {

enum class Ruolo {
  // employee menu
  Familiari,
  FiscaliDipendenti,
  AssistenzaFiscale,
  Tfr,
  PrevidenzaInps,
  PrevidenzaCococo,
  RapportoBonus,
  Annotazioni,
  PrelievoPaghe,
  PrelievoMarittimi,
  TabulatoDipendenti,
  DistintaDipendenti,
  Arretrati,
  // self-employed menu
  FiscaliAutonomi,
  TelematicoAutonomi,
  DistintaAutonomi,
  TabulatoAutonomi,
  PrelievoContabilita,
  // 770 menu
  Frontespizio770,
  ProspettoSx,
  RitenuteStSv,
  Blocco770,
  Telematico770,
  VerificaTelematico,
  Quadratura770,
  ElencoSostituti,
  Indici770,
  Elimina770,
};

// Program file of a role, in the year folder.
const char* programmaDi(Ruolo ruolo);
// Every program file with what its program does, for the demo installation's
// stand-ins.
std::vector<std::pair<std::string, std::string>> tuttiIProgrammi();

// Starts the companion program of `ruolo`; a program that is missing or
// cannot be started is named in a message box and the program carries on.
bool lanciaprogramma(Ruolo ruolo);

}  // namespace shell
