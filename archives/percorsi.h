#pragma once
// The Windows paths of the installation's folders and of a set's archives,
// as the messages show them, built from the process-wide drive (disco), year
// (anno, estensione) and current set (codcu).
#include <string>
#include <string_view>

namespace archives {

std::string radice();        // disco\morvane\  .
std::string cartellaAnno();  // disco\morvane\mv770\2019\  .
std::string cartellaDati();  // disco\morvane\mv770\<anno>\DATI
// data folder\<prefisso><codcu><estensione>, such as ...\DATI\FCU1.019
std::string percorsoArchivio(const std::string& prefisso);
// The same for set `codice`.
std::string percorsoArchivio(const std::string& prefisso, int codice);
// <prefisso><codice><estensione>
std::string nomeArchivio(const std::string& prefisso, int codice);
std::string fileDcu();                        // disco\morvane\dcu.dat
std::string tabcom(const std::string& nome);  // disco\morvane\tabcom\<nome>
inline std::string fileInstallazione() { return "c:\\disco.ute"; }
// The folder createl proposes for the telematic file:
// disco\morvane\mv770\<anno>\dati.
std::string cartellaTelematico();
// The folder of the telematic file's totals report, as its message names it,
// without the drive.
inline constexpr std::string_view kCartellaReport = "morvane\\MV770\\2019\\dati";
// disco\morvane\MV770\2019\dati\rept<codcu>.txt
std::string fileReport();
// The 770 print: disco\morvane\mv770\<anno>\770out.pdf.
std::string fileStampa770();
// Both commitment prints: c:\morvane\mv770\2019\impt.pdf, on drive C whatever
// the installation drive.
inline std::string fileImpegno() { return "c:\\morvane\\mv770\\2019\\impt.pdf"; }

}  // namespace archives
