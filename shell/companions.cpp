/*
 * Finds and starts the external program that belongs to a menu role. One constant table ties each
 * role to a file name and a description, and the name look-up, the full listing and the start all
 * read it. A start joins the year folder and the file name, checks that the file is there and only
 * then hands it to the launcher; the caller gets the outcome back as a bool.
 */
#include "shell/companions.h"

#include "archives/percorsi.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "records/basew.h"

namespace shell {
namespace {

struct Programma {
  Ruolo ruolo;
  const char* file;
  const char* descrizione;
};

// One row for each Ruolo. Rows are found by their role, not by position, so their order need not
// follow the enum; it does set the order of tuttiIProgrammi. A new role needs a row here.
constexpr Programma kProgrammi[] = {
    {Ruolo::Familiari, "cufamiliari", "Dati familiari a carico"},
    {Ruolo::FiscaliDipendenti, "cufiscali", "Dati fiscali lavoro dipendente"},
    {Ruolo::AssistenzaFiscale, "cuassistenza", "Assistenza Fiscale"},
    {Ruolo::Tfr, "cutfr", "Dati del TFR"},
    {Ruolo::PrevidenzaInps, "cuinps", "Dati previdenziali INPS/INAIL"},
    {Ruolo::PrevidenzaCococo, "cucococo", "Dati previdenziali Co.Co.Co"},
    {Ruolo::RapportoBonus, "curapporto", "Dati rapporto di lavoro Bonus"},
    {Ruolo::Annotazioni, "cuannotazioni", "Annotazioni"},
    {Ruolo::PrelievoPaghe, "cuprelpaghe", "Prelievo da Paghe & Contributi"},
    {Ruolo::PrelievoMarittimi, "cuprelmarittimi", "Prelievo da Paghe Marittimi"},
    {Ruolo::TabulatoDipendenti, "cutabulato", "Tabulato Controllo Certificazione dipendenti"},
    {Ruolo::DistintaDipendenti, "cudistinta", "Distinta Certificazione Dipendenti"},
    {Ruolo::Arretrati, "cuarretrati", "Arretrati anni precedenti"},
    {Ruolo::FiscaliAutonomi, "aufiscali", "Dati fiscali lavoro autonomo"},
    {Ruolo::TelematicoAutonomi, "autelematico", "Telematico Lavoro Autonomo"},
    {Ruolo::DistintaAutonomi, "audistinta", "Distinta Certificazioni lavoro autonomo"},
    {Ruolo::TabulatoAutonomi, "autabulato", "Tabulato Controllo Certificazione lavoro autonomo"},
    {Ruolo::PrelievoContabilita, "auprelcoge", "Prelievo da Contabilita'"},
    {Ruolo::Frontespizio770, "m77frontespizio", "Frontespizio 770"},
    {Ruolo::ProspettoSx, "m77sx", "Prospetto SX"},
    {Ruolo::RitenuteStSv, "m77stsv", "Ritenute prospetti ST/SV"},
    {Ruolo::Blocco770, "m77blocca", "Blocca/Sblocca dichiarazione"},
    {Ruolo::Telematico770, "m77telematico", "Creazione telematico 770"},
    {Ruolo::VerificaTelematico, "m77verifica", "Verifica file telematico"},
    {Ruolo::Quadratura770, "m77quadratura", "Dati quadratura dichiarazione"},
    {Ruolo::ElencoSostituti, "m77sostituti", "Elenco Sostituti"},
    {Ruolo::Indici770, "m77indici", "Creazione indici dichiarazioni"},
    {Ruolo::Elimina770, "m77elimina", "Elimina dichiarazione"},
};

}  // namespace

const char* programmaDi(Ruolo ruolo) {
  for (const auto& p : kProgrammi)
    if (p.ruolo == ruolo) return p.file;
  // An empty text, not null: lanciaprogramma appends the result to a std::string, which a null
  // pointer would break.
  return "";
}

std::vector<std::pair<std::string, std::string>> tuttiIProgrammi() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& p : kProgrammi) files.emplace_back(p.file, p.descrizione);
  return files;
}

bool lanciaprogramma(Ruolo ruolo) {
  const std::string cartella = archives::cartellaAnno();
  // Joined without a separator, so the folder text must bring its own; Ruolo::Tfr gives the folder
  // followed by "cutfr".
  const std::string percorso = cartella + programmaDi(ruolo);
  // The launcher is not called when the file is missing. Both failures end in the same message,
  // which shows the path as it was before hostPath.
  const bool avviato = platform::fileExists(percorso) &&
                       platform::launcher().startProgram(platform::hostPath(percorso), platform::hostPath(cartella));
  if (!avviato) platform::msgBox("Impossibile avviare il programma " + percorso);
  return avviato;
}

}  // namespace shell
