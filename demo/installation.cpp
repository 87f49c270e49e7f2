#include "demo/installation.h"

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "archives/attivita.h"
#include "archives/comuni.h"
#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/current_set.h"
#include "archives/ditta.h"
#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "archives/paramarchivi.h"
#include "archives/quadrosx.h"
#include "archives/rigaritenuta.h"
#include "archives/soggetto.h"
#include "demo/templates.h"
#include "platform/cp1252.h"
#include "records/basew.h"
#include "records/text.h"
#include "shell/companions.h"

namespace demo {
namespace fs = std::filesystem;

// Turns a tab-separated table into fixed records and returns how many it wrote, or -1 when either
// file cannot be opened or the output stream has failed by the end. A count of 0 is a valid
// result, for a table with only its header.
long writeComuni(const fs::path& tsv, const fs::path& comici) {
  std::ifstream in(tsv);
  if (!in) return -1;
  std::ofstream out(comici, std::ios::binary | std::ios::trunc);
  if (!out) return -1;
  std::string line;
  std::getline(in, line);  // header
  long count = 0;
  while (std::getline(in, line)) {
    // std::getline removes only the line feed, so a file with CR LF endings would otherwise leave
    // the carriage return in the last field, normally the province.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    std::string code, name, province;
    // A line needs at least a code and a name. "A794" alone is skipped and not counted, while
    // "A794", a tab and "BERGAMO" is kept: the third getline then fails and leaves the province
    // empty.
    if (!std::getline(fields, code, '\t') || !std::getline(fields, name, '\t')) continue;
    std::getline(fields, province, '\t');
    // The name is converted before the record is laid out, because an accented letter takes two
    // bytes in UTF-8 and one in code page 1252, which would shift whatever follows it in a fixed
    // record.
    const std::string rec = archives::immagineComune({code, platform::utf8ToCp1252(name), province, ""});
    out.write(rec.data(), static_cast<std::streamsize>(rec.size()));
    ++count;
  }
  return out ? count : -1;
}

namespace {

// A text as one word of the shell: in single quotes, each quote of its own
// closed, escaped and opened again ("Contabilita'" must not end the word).
std::string citato(const std::string& testo) {
  // Inside single quotes the shell interprets no character, so the quote itself is the one that
  // needs treatment. Contabilita' becomes 'Contabilita'\''': the word is closed, an escaped quote
  // is added, the word is opened again and the final quote closes it.
  std::string out = "'";
  for (char c : testo) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

// Writes one script for each file and role pair the shell module lists, replacing a file of the
// same name. Returns an empty text on success; on the first failure it returns the message and
// leaves the scripts already written in place.
std::string writeCompanions(const fs::path& yearFolder) {
  for (const auto& [file, role] : shell::tuttiIProgrammi()) {
    const fs::path path = yearFolder / file;
    std::ofstream script(path, std::ios::trunc);
    // The message goes through citato because the role may hold an apostrophe. In the script, exit
    // 0 is reached early only if xmessage both exists and succeeds; otherwise the fallback runs.
    // The folder comes from cutting $0 at its last slash, so /a/b/prog gives /a/b, and a name
    // without a slash gives the current folder.
    script << "#!/bin/sh\n"
              "# Stand-in for a companion program of the suite: says its role in a\n"
              "# window of xmessage (x11-utils); where that shows none (not installed,\n"
              "# no display), on stderr and in programmi-di-esempio.txt beside it.\n"
              "msg="
           << citato("Programma di esempio: " + role + " (" + file + ")")
           << "\n"
              "command -v xmessage >/dev/null 2>&1 && xmessage \"$msg\" 2>/dev/null && exit 0\n"
              "case $0 in */*) dir=${0%/*} ;; *) dir=. ;; esac\n"
              "echo \"$msg\" >&2\n"
              "echo \"$msg\" >>\"$dir/programmi-di-esempio.txt\"\n"
              "exit 0\n";
    // Closing before the test flushes the buffer, so a full disk shows up here as a failed stream
    // instead of going unseen in the destructor.
    script.close();
    if (!script) return "cannot write " + path.string();
    std::error_code ec;
    // Sets the mode to exactly 0755, replacing what the file had, since a newly created stream
    // file has no execute bit. The error_code overload reports a failure as a value, which keeps
    // the function's errors in its returned text.
    fs::permissions(path,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                        fs::perms::others_exec,
                    ec);
    if (ec) return "cannot make " + path.string() + " executable: " + ec.message();
  }
  return {};
}

namespace {

using Valori = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// A record's field arrays: every field of `layout` blank, then the named ones
// (written in UTF-8) stored as a window stores them.
struct Campi {
  // A certificate's fields are spread over both arrays; the other records here are built from
  // campicu alone and ignore the second.
  records::Fields campicu{}, campicu2{};
};
// The blanking pass comes first, so a caller names just the fields it needs and the rest hold what
// records::store makes of an empty text. After it the named values are stored in list order, so a
// name given twice keeps its last value. The caller owns the result.
std::unique_ptr<Campi> campi(const records::Layout& layout, Valori valori) {
  auto c = std::make_unique<Campi>();
  for (const records::Field& f : layout.fields()) records::store(f, "", c->campicu, c->campicu2);
  for (const auto& [nome, valore] : valori)
    records::store(layout.at(nome), platform::utf8ToCp1252(valore), c->campicu, c->campicu2);
  return c;
}

// A record file: each image padded to the record length but the last one.
bool writeRecords(const fs::path& file, std::size_t length, const std::vector<std::string>& images) {
  // Binary mode and no separators: record n begins at (n - 1) * length, so a line-end translation
  // or a short image in the middle would displace the records after it.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // With three images of a 100-byte record the starts are 0, 100 and 200, and the file ends where
  // the third image ends. An image that must fill its record even in last place has to arrive at
  // full length. An empty list gives an empty file.
  for (std::size_t i = 0; i < images.size(); ++i)
    out << (i + 1 < images.size() ? records::padTo(images[i], length) : images[i]);
  return static_cast<bool>(out);
}

// the demo records are laid out as they read
// clang-format off
// The 770 frontispiece record of set 1: a company's ordinary return,
// prepared by the intermediary that transmits it.
std::string frontespizio770() {
  // The temporary that campi returns lives until the end of the full expression, so campicu stays
  // valid while records::image reads it. Binding that array to a reference and using it in a later
  // statement would leave it dangling.
  return records::image(archives::frontespizio770Layout(),
                        campi(archives::frontespizio770Layout(),
                              {{"tipodich", "C"}, {"naturagiur", "50"}, {"sessorapp", "M"}, {"dich61", "12031970"},
                               {"dich62", "ALBINO"}, {"dich63", "BG"}, {"dich64", "A794"},
                               {"dich65", "VIA ROMA 8"}, {"dich66", "BERGAMO"}, {"dich67", "24121"},
                               {"dich69", "X"}, {"dich72", "X"}, {"tipoimpegno770", "1"},
                               {"dataimpegno770", "10032020"}, {"dich87", "01"}, {"dich90", "BNCLRA70B41F205D"},
                               {"dich91", "01"}})
                            ->campicu);
}

// The quadro SX of set 1: credits and their use.
std::string quadrosx() {
  // Same pattern as frontespizio770: the unnamed sx fields stay blank, and the image is complete
  // before the temporary arrays are destroyed.
  return records::image(archives::quadrosxLayout(),
                        campi(archives::quadrosxLayout(),
                              {{"sx1", "1520.00"}, {"sx2", "310.5"}, {"sx3", "1210.00"}, {"sx4", "480.00"},
                               {"sx7", "730.00"}, {"sx12", "95.40"}, {"sx15", "1500.00"}, {"sx17", "210.00"},
                               {"sx18", "01"}, {"sx21", "022020"}, {"sx23", "1830.50"}, {"sx24", "640.00"},
                               {"sx39", "250.00"}, {"sx43", "120.00"}, {"sx51", "75.25"}, {"sx59", "60.00"}})
                            ->campicu);
}

// The withholding rows of set 1, spread over the archive: 15 monthly
// payments of quadro ST section I (two pages), none of section II, three of
// quadro SV, a deleted row and a row of a type the pages do not print.
std::vector<std::string> righeRitenute() {
  const records::Layout& layout = archives::rigaritenutaLayout();
  // All 70 rows start as full-length blanks and the calls below overwrite some of them. Rows 12 to
  // 19, for instance, stay blank, so data rows are not contiguous and a reader cannot take the
  // first blank as the end.
  std::vector<std::string> righe(70, std::string(archives::kLunghezzaRiga, ' '));
  // numero counts from 1 and must lie between 1 and 70, as it indexes righe without a check. Each
  // call replaces a whole row, so the order of the calls has no effect unless two use the same
  // number.
  const auto riga = [&](std::size_t numero, const std::string& tipo, int mese, double ritenute,
                        const std::string& tributo) {
    char importo[16], giorno[12];
    std::snprintf(importo, sizeof importo, "%.2f", ritenute);
    // The day is the 16th of the month after mese, with the year moving on after December: mese 3
    // gives 3 % 12 + 1 = 4, hence 16042019, and mese 12 gives 0 + 1 = 1, hence 16012020.
    std::snprintf(giorno, sizeof giorno, "16%02d%04d", mese % 12 + 1, mese == 12 ? 2020 : 2019);
    char periodo[4];
    std::snprintf(periodo, sizeof periodo, "%02d", mese);
    // Valori holds string views, not copies. The text built for rit13 (R0145 for row 45) is a
    // temporary that lasts until this statement ends, by which time campi has stored it; keeping
    // the list in a variable first would leave that view dangling.
    const auto c = campi(layout, {{"rit1", periodo}, {"rit2", "2019"}, {"rit3", importo}, {"rit7", importo},
                                  {"rit10", tipo == "1" ? "" : "A"}, {"tiporiga", tipo},
                                  {"rit13", "R0" + std::to_string(100 + numero)}, {"rit14", tributo},
                                  {"rit16", giorno}});
    righe[numero - 1] = archives::immagineRiga(c->campicu);
  };
  // Rows 1 to 10 take the months in order, with amounts rising from 1187.50 in January to 1525.00
  // in October.
  for (int mese = 1; mese <= 10; ++mese) riga(static_cast<std::size_t>(mese), "1", mese, 1150 + 37.5 * mese, "1001");
  // November and December go to rows 20 and 21 (mese + 9), after the gap, with 1331.40 and
  // 1332.40.
  for (int mese = 11; mese <= 12; ++mese) riga(static_cast<std::size_t>(mese + 9), "1", mese, 1320.4 + mese, "1001");
  // Three more December rows, 22 to 24, of 85.50, 86.50 and 87.50, bring type 1 to 15 rows. The
  // first has tributo 1012 and the other two 1040.
  for (int n = 0; n < 3; ++n) riga(static_cast<std::size_t>(22 + n), "1", 12, 85.5 + n, n == 0 ? "1012" : "1040");
  riga(30, "3", 3, 412.8, "3802");
  riga(45, "3", 7, 398.15, "3848");
  // Row 70 is the last element of righe; a higher number needs a larger vector above.
  riga(70, "3", 12, 405.0, "3847");
  // Sits directly after the ten monthly rows, so code that reads the archive meets a row of
  // another type before it has seen all those of type 1.
  riga(11, "4", 1, 50, "1001");
  return righe;
}

// ateco.dat with a few ATECO 2007 activities, and certificate set 1, made
// current: a company as withholding agent, four employees (one not paid yet)
// and two self-employed workers (a person and a company).
std::string writeAgentSet(const fs::path& morvane, const fs::path& year) {
  const std::pair<std::string_view, std::string_view> attivita[] = {
      {"011110", "Coltivazione di cereali (escluso il riso)"},
      {"107110", "Produzione di prodotti di panetteria freschi"},
      {"162320", "Fabbricazione di altri elementi in legno e di falegnameria per l'edilizia"},
      {"256200", "Lavori di meccanica generale"},
      {"412000", "Costruzione di edifici residenziali e non residenziali"},
      {"452010", "Riparazioni meccaniche di autoveicoli"},
      {"471140", "Minimercati ed altri esercizi non specializzati di alimentari vari"},
      {"477310", "Farmacie"},
      {"551000", "Alberghi"},
      {"561011", "Ristorazione con somministrazione"},
      {"620100", "Produzione di software non connesso all'edizione"},
      {"692011", "Servizi forniti da dottori commercialisti"},
      {"960201", "Servizi dei saloni di barbiere e parrucchiere"},
  };
  std::vector<std::string> righe;
  const records::Layout& atecoLayout = archives::attivitaLayout();
  for (const auto& [codice, descrizione] : attivita) {
    const auto c = campi(atecoLayout, {{"codateco", codice}, {"descateco", descrizione}});
    righe.push_back(records::image(atecoLayout, c->campicu));
  }
  righe.push_back(std::string(atecoLayout.recordLength(), ' '));  // the end of the table
  // The 13 activities and the blank record make 14 records. The blank one is built at full length
  // because writeRecords does not pad the last image.
  if (!writeRecords(year / "ateco.dat", atecoLayout.recordLength(), righe)) return "cannot write ateco.dat";

  // Several values here repeat other demo data and must change together with them: dittapaghe 12
  // is the company file that writeSuiteTables puts under paghe, with the same tax code, address
  // and representative, and codattivita 162320 is a row of the table above. numcertdip is 3
  // although four employees are written, because the fourth has no certificate.
  const auto sostituto = campi(archives::frontespiziocuLayout(), {
      {"tipocomunicazione", "0"}, {"tipoditta", "S"}, {"codfissost", "02847160161"},
      {"tipocertificazione", "3"}, {"cognomesost", "LEGNOARTE ESEMPIO S.R.L."},
      {"telefonosost", "035 4123456"}, {"emailsost", "amministrazione@legnoarte.example"},
      {"codfisrapp", "BNCGPP70C12A794B"}, {"codcarica", "01"}, {"codfissoc", "02847160161"},
      {"cognomerapp", "BIANCHI"}, {"nomerapp", "GIUSEPPE"}, {"numcertdip", "3"}, {"numcertaut", "2"},
      {"firma", "X"}, {"procedura", "1"}, {"dittapaghe", "12"}, {"dataconsegna", "16032020"},
      {"codattivita", "162320"}, {"comunesost", "BERGAMO"}, {"provsost", "BG"}, {"capsost", "24121"},
      {"indirizzosost", "VIA DEI MILLE 12"},
      // the commitment to transmit: intermediary 1 of SOGGETO, prepared by it
      {"codinter", "1"}, {"tipoforn", "10"}, {"codfisinter", "BNCLRA70B41F205D"}, {"tipoimpegno", "2"},
      {"dataimpegno", "10032020"},
  });
  const fs::path dati = year / "DATI";
  const std::string fcu = archives::immagineFrontespizio(sostituto->campicu);
  const std::string parametri = archives::immagineParamarchivi({"3", "50", "50", "100"});
  // Four records of different kinds share one file, and the length of the first image sets the
  // step for all. Their order is their only identification here, so a record added in front would
  // shift the others.
  if (!writeRecords(dati / "FCU1.019", fcu.size(), {fcu, parametri, frontespizio770(), quadrosx()}))
    return "cannot write FCU1.019";

  std::vector<std::string> dipendenti;
  for (const Valori& d : std::initializer_list<Valori>{
           {{"cfdip", "RSSMRA80D15A794D"}, {"cognomedip", "ROSSI"}, {"nomedip", "MARIO"}, {"sessodip", "M"},
            {"datanascdip", "15041980"}, {"comnascdip", "BERGAMO"}, {"provnascdip", "BG"},
            {"reddind", "28500.00"}, {"impostalorda", "6585.00"}, {"imponprev", "31150.00"},
            {"detrlavoro", "1126.00"}, {"totdetrazioni", "1126.00"}, {"matricolainps", "4812345678"},
            {"inps", "X"}, {"emenstutti", "X"}, {"contribdip", "2862.00"},
            // a dependent spouse and child
            {"coniugecar", "C"}, {"cfconiuge", "BNCLRA82E52A794S"}, {"mesiconiuge", "12"},
            {"fam1figlio", "F"}, {"fam1cf", "RSSGLI12P15A794K"}, {"fam1mesi", "12"}, {"fam1minore", "12"},
            {"fam1perc", "100"}},
           {{"cfdip", "VRDNNA85S42F205F"}, {"cognomedip", "VERDI"}, {"nomedip", "ANNA"}, {"sessodip", "F"},
            {"datanascdip", "02111985"}, {"comnascdip", "MILANO"}, {"provnascdip", "MI"},
            {"redddet", "12400.00"}, {"impostalorda", "2852.00"}, {"imponprev", "13550.00"},
            {"detrlavoro", "1395.00"}, {"totdetrazioni", "1395.00"}, {"inps", "X"}, {"emenstutti", "X"},
            {"tfrindenn", "950.00"}, {"tfrinizio", "01012019"}, {"tfrfine", "31102019"},
            {"annlibcod1", "ZZ"}, {"annlibtesto1", "CONTRATTO A TERMINE FINO AL 31/12/2019"}},
           {{"cfdip", "CLMLCU92L23B157Z"}, {"cognomedip", "COLOMBO"}, {"nomedip", "LUCA"}, {"sessodip", "M"},
            {"datanascdip", "23071992"}, {"comnascdip", "BRESCIA"}, {"provnascdip", "BS"},
            {"reddind", "21000.00"}, {"impostalorda", "4830.00"}, {"arrdet", "650.00"},
            {"imponprev", "22950.00"}},
           // hired in December, nothing paid in 2019 yet: no certificate
           {{"cfdip", "GLLSRA98A50A794X"}, {"cognomedip", "GALLI"}, {"nomedip", "SARA"}, {"sessodip", "F"},
            {"datanascdip", "10011998"}, {"comnascdip", "BERGAMO"}, {"provnascdip", "BG"}},
       }) {
    // Both arrays are passed on because the certificate's image is made from the two together; the
    // single-array records below need only campicu.
    const auto c = campi(archives::cudipLayout(), d);
    dipendenti.push_back(archives::immagineCu(c->campicu, c->campicu2));
  }
  if (!writeRecords(dati / "DCU1.019", archives::cudipLayout().recordLength(), dipendenti))
    return "cannot write DCU1.019";

  std::vector<std::string> autonomi;
  for (const Valori& a : std::initializer_list<Valori>{
           {{"cfaut", "FRRPLA75H08L219X"}, {"cognomeaut", "FERRARI"}, {"nomeaut", "PAOLO"}, {"sessoaut", "M"},
            {"datanascaut", "08061975"}, {"comnascaut", "TORINO"}, {"provnascaut", "TO"},
            {"comdomannoaut", "TORINO"}, {"provdomannoaut", "TO"}, {"coddomannoaut", "L219"},
            {"comdomsuccaut", "TORINO"}, {"provdomsuccaut", "TO"}, {"coddomsuccaut", "L219"},
            {"tiposoggaut", "0"}, {"aut22", "4000.00"}, {"aut52", "A"}, {"aut25", "4000.00"}, {"aut26", "800.00"}},
           // a company: its partita IVA, 11 characters and 5 blanks, and no birth data
           {{"cfaut", "07145890161"}, {"cognomeaut", "STUDIO TECNICO ALPI SRL"},
            {"comdomannoaut", "BERGAMO"}, {"provdomannoaut", "BG"}, {"coddomannoaut", "A794"},
            {"comdomsuccaut", "BERGAMO"}, {"provdomsuccaut", "BG"}, {"coddomsuccaut", "A794"},
            {"tiposoggaut", "1"}, {"aut22", "2500.00"}, {"aut52", "M"}, {"aut25", "2500.00"}, {"aut26", "500.00"}},
       })
    autonomi.push_back(archives::immagineAcu(campi(archives::cuautLayout(), a)->campicu));
  if (!writeRecords(dati / "ACU1.019", archives::cuautLayout().recordLength(), autonomi))
    return "cannot write ACU1.019";
  if (!writeRecords(dati / "RCU1.019", archives::kLunghezzaRiga, righeRitenute())) return "cannot write RCU1.019";
  // Written after the files of the set, so a failure in one of those returns before this file
  // names set 1. The single image is also the last one, so writeRecords leaves it unpadded: it
  // holds just the marker and the digit 1.
  if (!writeRecords(morvane / "dcu.dat", archives::kLunghezzaDcu, {std::string(1, records::kMarker) + "1"}))
    return "cannot write dcu.dat";
  return {};
}

// The suite's intermediaries (SOGGETO: a person, a company, an unused record,
// another person) and one company file for each source of the agent import.
std::string writeSuiteTables(const fs::path& morvane) {
  const records::Layout& soggetto = archives::soggettoLayout();
  std::vector<std::string> soggetti;
  for (const Valori& v : std::initializer_list<Valori>{
           {{"tipofornsogg", "10"}, {"codfissogg", "BNCLRA70B41F205D"}, {"cognomesogg", "BIANCHI"},
            {"nomesogg", "LAURA"}, {"emailsogg", "studio@bianchi.example"}, {"cellsogg", "3339876543"}},
           {{"tipofornsogg", "10"}, {"codfissogg", "12345678903"}, {"cognomesogg", "CAF SERVIZI"},
            {"nomesogg", "FISCALI"}, {"denomsogg", "CAF SERVIZI FISCALI LOMBARDIA S.R.L."}, {"persgiursogg", "\x01"},
            {"emailsogg", "invii@caflombardia.example"}, {"cellsogg", "02 7654321"}},
           {},
           {{"tipofornsogg", "10"}, {"codfissogg", "FRRGLI60T10L736D"}, {"cognomesogg", "FERRO"},
            {"nomesogg", "GIULIO"}, {"emailsogg", "giulio.ferro@commercialisti.example"}, {"cellsogg", "3471122334"}},
       }) {
    // An empty list stands for the unused record. It is written as blanks rather than left out, so
    // the next intermediary stays at record 4 and does not move up to 3.
    if (v.size() == 0) {
      soggetti.push_back(std::string(soggetto.recordLength(), ' '));
      continue;
    }
    // the legal-person mark is a byte of value 1
    soggetti.push_back(records::image(soggetto, campi(soggetto, v)->campicu));
  }
  if (!writeRecords(morvane / "tabcom" / "SOGGETO", soggetto.recordLength(), soggetti)) return "cannot write SOGGETO";

  struct Ditta {
    // Describes one company file: folder, file stem and number give its path, and rappresentante
    // is the record, counted from 1, that holds the legal representative. The two Valori only
    // refer to lists that live as long as the ditte array, and layout is a reference, so a copy
    // kept beyond this function would dangle.
    const char* cartella;
    const char* file;
    int numero;
    bool societa;
    const records::Layout& layout;
    long rappresentante;
    Valori ditta, legale;
  };
  const Ditta ditte[] = {
      {"paghe", "dittp", 12, true, archives::dittpLayout(), 7,
       {{"denomditta", "LEGNOARTE ESEMPIO S.R.L."}, {"indirizzoditta", "VIA DEI MILLE 12"}, {"capditta", "24121"},
        {"comuneditta", "BERGAMO"}, {"provditta", "BG"}, {"codfisditta", "02847160161"},
        {"pivaditta", "02847160161"}, {"atecoditta", "162320"}, {"emailditta", "amministrazione@legnoarte.example"},
        {"telditta", "035 4123456"}},
       {{"codfisleg", "BNCGPP70C12A794B"}, {"cognomeleg", "BIANCHI"}, {"nomeleg", "GIUSEPPE"}}},
      {"pagmar", "dittp", 3, false, archives::dittpLayout(), 7,
       {{"denomditta", "MARINO GIANNI"}, {"indirizzoditta", "VIA DEL PORTO 4"}, {"capditta", "90133"},
        {"comuneditta", "PALERMO"}, {"provditta", "PA"}, {"codfisditta", "MRNGNN65A01G273K"},
        {"pivaditta", "07654321095"}, {"atecoditta", "501000"}, {"emailditta", "gianni.marino@pesca.example"},
        {"telditta", "091 3344556"}},
       {}},
      {"coge", "dittg", 5, false, archives::dittgLayout(), 10,
       {{"denomditta", "DE LUCA ANNA"}, {"indirizzoditta", "VIA TASSO 20"}, {"capditta", "24121"},
        {"comuneditta", "BERGAMO"}, {"provditta", "BG"}, {"codfisditta", "DLCNNA78M52A794O"},
        {"pivaditta", "01234567897"}, {"atecoditta", "692011"}, {"emailditta", "studio@deluca.example"},
        {"telditta", "035 2223344"}},
       {{"codfisleg", "DLCNNA78M52A794O"}, {"cognomeleg", "DE LUCA"}, {"nomeleg", "ANNA"}}},
  };
  for (const Ditta& d : ditte) {
    // The number appears in both the folder and the file name: paghe, dittp and 12 give
    // paghe/12/dittp12.019.
    const fs::path cartella = morvane / d.cartella / std::to_string(d.numero);
    std::error_code ec;
    fs::create_directories(cartella, ec);
    if (ec) return "cannot create " + cartella.string() + ": " + ec.message();
    // campi has to run before the company flag is set, as it blanks every field of the layout,
    // flagsoc included. The flag is then put straight into the array, without records::store.
    auto uno = campi(d.layout, d.ditta);
    // a company is marked by a byte of value 1, an individual by anything else
    uno->campicu[d.layout.at("flagsoc").index] = d.societa ? "\x01" : "0";
    // The vector is as long as the representative's record number, so front is the company and
    // back the representative. With 7, records 2 to 6 stay blank. The number must be at least 2:
    // with 1, both would be the same record and the representative would overwrite the company.
    std::vector<std::string> immagini(static_cast<std::size_t>(d.rappresentante),
                                      std::string(archives::kLunghezzaDitta, ' '));
    immagini.front() = records::image(d.layout, uno->campicu);
    const records::Layout& legale = archives::rapplegaleLayout();
    // The list may be empty, as for pagmar: the record then has blank fields but still gets the
    // value set in caricaleg below.
    auto r = campi(legale, d.legale);
    r->campicu[legale.at("caricaleg").index] = "\x01";  // codice carica 01
    immagini.back() = records::image(legale, r->campicu);
    const std::string nome = std::string(d.file) + std::to_string(d.numero) + ".019";
    if (!writeRecords(cartella / nome, archives::kLunghezzaDitta, immagini)) return "cannot write " + nome;
  }
  return {};
}

// clang-format on
}  // namespace

// Returns an empty text on success, otherwise the message of the first step that failed. Nothing
// is rolled back, so a failed run leaves the files written up to then. Running it again over the
// same root rewrites the demo files.
std::string writeInstallation(const Options& options) {
  const fs::path drive = options.root / "c";
  const fs::path morvane = drive / "morvane";
  const fs::path year = morvane / "mv770" / "2019";
  std::error_code ec;
  // The folders come before every writer because opening an output stream does not create missing
  // directories. create_directories also makes the parents, root included, and accepts folders
  // that already exist.
  for (const fs::path& dir : {year / "DATI", morvane / "tabcom", morvane / "paghe", morvane / "pagmar",
                              morvane / "coge", morvane / "mv770" / "programma"}) {
    fs::create_directories(dir, ec);
    if (ec) return "cannot create " + dir.string() + ": " + ec.message();
  }
  {
    // The inner block closes the file before the next step. The text is padded here because this
    // record does not pass through writeRecords.
    std::ofstream disco(drive / "disco.ute", std::ios::binary | std::ios::trunc);
    disco << records::padTo("C:", archives::kLunghezzaInstallazione);
    if (!disco) return "cannot write " + (drive / "disco.ute").string();
  }
  // Just a negative count is an error; a table without municipalities passes and yields an empty
  // comici.dat.
  if (writeComuni(options.dataDir / "comuni-istat-2020.tsv", morvane / "tabcom" / "comici.dat") < 0)
    return "cannot build comici.dat from " + (options.dataDir / "comuni-istat-2020.tsv").string();
  if (std::string error = demo::writeTemplates(year); !error.empty()) return error;
  if (std::string error = writeCompanions(year); !error.empty()) return error;
  // Needs DATI under the year folder, created above, and makes set 1 the current one as its last
  // act.
  if (std::string error = writeAgentSet(morvane, year); !error.empty()) return error;
  if (std::string error = writeSuiteTables(morvane); !error.empty()) return error;
  {
    // The credit travels with the installation because comici.dat is derived from data under a
    // licence that requires attribution; if the source table changes, this text has to follow.
    std::ofstream readme(options.root / "README.txt", std::ios::trunc);
    readme << "Demo installation of Certificazione Unica 2020.\n\n"
              "The municipality table c/morvane/tabcom/comici.dat is built from ISTAT, "
              "\"Elenco dei codici e delle denominazioni delle unita' territoriali\", released "
              "under the Creative Commons Attribution 3.0 Italy licence (CC BY 3.0 IT); restructured.\n";
  }
  return {};
}

}  // namespace demo
