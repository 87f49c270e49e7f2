#pragma once
// The Windows paths of the installation's folders and of a set's archives,
// as the messages show them, built from the process-wide drive (disco), year
// (anno, estensione) and current set (codcu).
#include <string>

namespace archives {

std::string radice();        // disco\morvane\  .
std::string cartellaanno();  // disco\morvane\mv770\2019\  .
std::string cartelladati();  // disco\morvane\mv770\<anno>\DATI
// data folder\<prefisso><codcu><estensione>, such as ...\DATI\FCU1.019
std::string percorsoArchivio(const std::string& prefisso);
// The same for set `codice`.
std::string percorsoArchivio(const std::string& prefisso, int codice);
// <prefisso><codice><estensione>
std::string nomeArchivio(const std::string& prefisso, int codice);
std::string filedcu();                        // disco\morvane\dcu.dat
std::string tabcom(const std::string& nome);  // disco\morvane\tabcom\<nome>
inline std::string fileinstallazione() { return "c:\\disco.ute"; }

}  // namespace archives
