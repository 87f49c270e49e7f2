/*
 * Builds each path anew from the shared drive, year, extension and current code, so a change to
 * any of them shows in the next call; they must be set beforehand.
 */
#include "archives/percorsi.h"

#include "records/basew.h"

namespace archives {

using records::basew;

std::string radice() { return basew().disco + "\\morvane\\"; }
std::string cartellaAnno() { return basew().disco + "\\morvane\\mv770\\2019\\"; }
std::string cartellaDati() { return basew().disco + "\\morvane\\mv770\\" + basew().anno + "\\DATI"; }
std::string percorsoArchivio(const std::string& prefisso) {
  return cartellaDati() + "\\" + prefisso + basew().codcu + basew().estensione;
}
// Takes the code from the argument, so another set's archive can be named without changing codcu.
std::string percorsoArchivio(const std::string& prefisso, int codice) {
  return cartellaDati() + "\\" + nomeArchivio(prefisso, codice);
}
std::string nomeArchivio(const std::string& prefisso, int codice) {
  return prefisso + std::to_string(codice) + basew().estensione;
}
// Differs from cartellaDati only in the case of the last folder, which Windows treats as the same
// name.
std::string cartellaTelematico() { return basew().disco + "\\morvane\\mv770\\" + basew().anno + "\\dati"; }
std::string fileReport() {
  return basew().disco + "\\" + std::string(kCartellaReport) + "\\rept" + basew().codcu + ".txt";
}
std::string fileStampa770() { return basew().disco + "\\morvane\\mv770\\" + basew().anno + "\\770out.pdf"; }
std::string fileDcu() { return basew().disco + "\\morvane\\dcu.dat"; }
std::string tabcom(const std::string& nome) { return basew().disco + "\\morvane\\tabcom\\" + nome; }

}  // namespace archives
