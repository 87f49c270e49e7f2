#include "telematic/build.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "archives/archivi.h"
#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "archives/percorsi.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/layout.h"
#include "records/numeri.h"
#include "records/text.h"
#include "telematic/dipendente.h"
#include "telematic/fornitura.h"
#include "telematic/report.h"

namespace telematic {

namespace fs = std::filesystem;
using records::basew;
using records::padTo;
using records::textValue;
using records::trimBlanks;
using records::zeroPad;

namespace {

constexpr auto kCanali = records::canali::kTelematico;
constexpr const char* kTitoloControlli = "Accesso";
constexpr const char* kTitoloFine = "Creazione Telematico";
constexpr const char* kNessunDipendente = "Nessun dipendente da trasmettere al record indicato ";
constexpr const char* kInCorso =
    "Un'altra creazione del file telematico di questa certificazione e' in corso: riprovare al termine ";

bool ferma(const std::string& messaggio) {
  platform::msgBoxCritical(messaggio, kTitoloControlli);
  return false;
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Digits only, blanks around them allowed (a blank box too).
bool soloCifre(const std::string& testo) {
  const std::string t = trimBlanks(testo);
  return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string zeriASinistra(long numero, std::size_t cifre) { return zeroPad(std::to_string(numero), cifre); }

// The width of an agent field.
std::size_t larghezza(std::string_view nome) { return archives::frontespiziocuLayout().at(nome).width; }

// --- files the telematic file must never replace ---

std::string maiuscoloAscii(std::string testo) {
  for (char& c : testo)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return testo;
}

// A host path as a key that compares paths without regard to case, "..",
// or links.
std::string chiave(const fs::path& host) {
  // weakly_canonical also accepts a path whose last parts do not exist yet, as with a telematic
  // file still to be made. If it fails, the path is only tidied as text.
  std::error_code ec;
  fs::path p = fs::weakly_canonical(host, ec);
  if (ec) p = host.lexically_normal();
  return maiuscoloAscii(p.generic_string());
}
std::string chiave(const std::string& windowsPath) { return chiave(platform::hostPath(windowsPath)); }

bool archivioDiUnInsieme(const fs::path& host) {
  const auto& bw = basew();
  if (chiave(host.parent_path()) != chiave(archives::cartellaDati())) return false;
  const std::string nome = maiuscoloAscii(host.filename().string());
  const std::string estensione = maiuscoloAscii(bw.estensione);
  if (nome.size() <= 3 + estensione.size() || !nome.ends_with(estensione)) return false;
  const std::string_view prefisso(nome.data(), 3);
  if (prefisso != "FCU" && prefisso != "DCU" && prefisso != "ACU" && prefisso != "RCU") return false;
  for (std::size_t i = 3; i < nome.size() - estensione.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(nome[i]))) return false;
  return true;
}

bool fileDellInstallazione(const std::string& percorso) {
  const fs::path host = platform::hostPath(percorso);
  if (archivioDiUnInsieme(host)) return true;
  const std::string bersaglio = chiave(host);
  const std::string protetti[] = {
      archives::fileDcu(),
      archives::fileInstallazione(),
      archives::tabcom("comici.dat"),
      archives::tabcom("SOGGETO"),
      archives::cartellaAnno() + "ateco.dat",
      archives::radice() + "paghe\\dittp",
      archives::radice() + "pagmar\\dittp",
      archives::radice() + "coge\\dittg",
  };
  for (const std::string& p : protetti)
    if (chiave(p) == bersaglio) return true;
  return false;
}

// The build's own load of an employee record: every field of the layout,
// and nothing else, from the record in hand.
void caricaDipendente(std::string_view record) {
  auto& bw = basew();
  records::split(archives::cudipLayout(), record, bw.campicu, bw.campicu2);
}

// Record C: its fixed part, then the agent's contacts.
void recordC(Createlematico& build) {
  StatoTelematico& s = build.stato;
  inCorso() = tracciatoC().componi({s.campifcu});
  static const ElencoCampi campi(campiC());
  fields::Lettore dati;
  dati.imposta(fields::Archivio::sostituto, s.campifcu);
  campi.aggiungi(dati, s, build.totali, Forma::CD);
}

}  // namespace

// The letter in the box wins over `singola`: "A" gives a cancellation even when `singola` is
// false.
Fornitura fornituraDi(const std::string& casella1, bool singola) {
  if (casella1 == "A") return Fornitura::annullamento;
  if (casella1 == "S") return Fornitura::sostituzione;
  return singola ? Fornitura::singola : Fornitura::ordinaria;
}

Createlematico::Createlematico() : Createlematico(scriviDipendente, reportquadratura) {}

Createlematico::Createlematico(ScrittoreDipendente scrittore, Report report)
    : scrittore_(std::move(scrittore)), report_(std::move(report)) {}

std::string Createlematico::letteraFornitura() const {
  switch (fornitura_) {
    case Fornitura::annullamento:
      return "A";
    case Fornitura::sostituzione:
      return "S";
    default:
      return " ";
  }
}

std::string Createlematico::percorsoFile() const { return tx_[5] + "\\" + tx_[6]; }

// Reads the name from campicu, so it makes sense only after dipendente has loaded a record.
bool Createlematico::confermaDipendente() const {
  if (fornitura_ != Fornitura::annullamento && fornitura_ != Fornitura::sostituzione) return true;
  static const std::size_t cognomedip = archives::cudipLayout().at("cognomedip").index,
                           nomedip = archives::cudipLayout().at("nomedip").index;
  const auto& campicu = basew().campicu;
  return platform::askYesNo(
      "Confermi la funzione di Annul/Sostit. del dipendente " + campicu[cognomedip] + campicu[nomedip] + " ?", {},
      false);
}

Esito Createlematico::scriviFornitura(const Caselle& tx, bool singola, bool conreport) {
  tx_ = tx;
  fornitura_ = fornituraDi(tx_[1], singola);
  stato = StatoTelematico{};
  numrecb = numrecc = 0;
  basew().chiuditutti();
  dipendenti_.reset();
  uscita_.reset();
  // every check runs before the output is touched
  if (!controlli() || !apriUscita() || !scriviTesta() || !cicloDipendenti() || !concludi()) {
    abbandona();
    basew().chiuditutti();  // a stopped build, too, ends with every file closed
    return Esito::fermata;
  }
  const bool reportScritto = !conreport || report_(*this);
  esclusiva_.reset();
  return reportScritto ? Esito::completata : Esito::senzaReport;
}

bool Createlematico::prendiEsclusiva() {
  // on the agent archive, which every set has: no file of its own in the
  // data folder the companion programs share. Without the archive the build
  // stops at its check; on a system without locks it runs as it did.
  esclusiva_ = std::make_unique<platform::ExclusiveLock>(platform::hostPath(archives::percorsoArchivio("FCU")));
  // a question box may hold the other build for as long as its user wants:
  // this one does not wait
  if (esclusiva_->busy()) return ferma(kInCorso);
  return true;
}

bool Createlematico::controlli() {
  const bool singolo = fornitura_ != Fornitura::ordinaria;
  if (fornitura_ == Fornitura::annullamento || fornitura_ == Fornitura::sostituzione) {
    if (tx_[2].empty()) return ferma("Manca il numero Identificativo Entratel ");
    if (tx_[3].empty()) return ferma("Manca il numero di Protocollo Sostituz/Annullamento ");
    if (tx_[4].empty()) return ferma("Manca il numero di Record del dipendente da Annullare o Sostituire ");
  }
  // record D carries them as digits: the agency refuses anything else
  if (!soloCifre(tx_[2])) return ferma("Il campo 1-Protocollo Identificativo della CU deve contenere solo cifre ");
  if (!soloCifre(tx_[3])) return ferma("Il campo 2-Protocollo assegnato alla CU deve contenere solo cifre ");
  for (std::size_t i = 1; i < totali.size(); ++i) totali[i] = {};
  if (!prendiEsclusiva() || !prendiSostituto()) return false;

  dipendenti_.emplace(archives::archivio(kCanali.dipendenti, "DCU"));
  if (!platform::fileExists(dipendenti_->percorso())) return ferma("Archivio Dipendenti inesistente ");
  if (!dipendenti_->apri()) return false;
  // a single employee that is not there would leave a file without employees
  if (singolo) {
    const Lettura lettura = dipendenteSingolo();
    if (lettura == Lettura::errore) return false;
    if (lettura == Lettura::saltata) return ferma(kNessunDipendente);
  }

  const std::string percorso = percorsoFile();
  if (fileDellInstallazione(percorso))
    return ferma("Il file indicato e' un archivio della procedura: scegliere un altro nome ");
  std::error_code ec;
  if (fs::is_directory(platform::hostPath(percorso), ec)) return uscitaFallita();
  return true;
}

bool Createlematico::prendiSostituto() {
  records::Canale fcu = archives::archivio(kCanali.sostituto, "FCU");
  if (!platform::fileExists(fcu.percorso())) return ferma("Archivio inesistente ");
  if (!fcu.apri()) return false;
  // without its agent or its parameters a set would read as one without
  // employees, and an empty file would replace a good one
  if (!archives::sostitutoInUso(fcu, [](const std::string& rifiuto) { ferma(rifiuto); })) return false;
  const auto record1 = fcu.leggi(archives::kRecordFrontespizio);
  if (!record1) return false;

  records::Record& f = stato.campifcu = records::Record(archives::frontespiziocuLayout(), *record1);
  if (textValue(f["codcarica"]) == 0) {
    f["codcarica"] = "00";
    f["codfisrapp"] = blanks(16);
    f["cognomerapp"] = blanks(24);
    f["nomerapp"] = blanks(24);
  }
  for (const records::Field& campo : f.layout().fields())
    f[campo] = platform::upperCp1252(records::blankIfNul(f[campo]));

  const auto record2 = fcu.leggi(archives::kRecordParamarchivi);
  if (!record2) return false;
  const archives::Paramarchivi parametri = archives::paramarchiviDa(*record2);
  // the loop goes while its number is not above the maximum; a count
  // written as an exponent ("9D15") must not make it run for hours
  maxdip_ = records::interoEntro(std::floor(textValue(parametri.maxdip)), -1L, archives::kMassimoLavoratori);
  if (textValue(parametri.tipologiacu) == 2) return ferma("La CU deve essere per LD, quella selezionata e' per LA ");

  // typed commitments go into fixed columns of record B: fitted to them
  if (textValue(f["tipoimpegno"]) == 0) f["tipoimpegno"] = records::fieldText(tx_[8], larghezza("tipoimpegno"));
  if (textValue(f["dataimpegno"]) == 0) f["dataimpegno"] = records::fieldText(tx_[9], larghezza("dataimpegno"));
  if (textValue(f["dataimpegno"]) == 0) return ferma("Manca la data dell'impegno alla trasmissione ");
  if (textValue(f["tipoimpegno"]) == 0) return ferma("Manca la tipologia dell'impegno alla trasmissione ");
  if (trimBlanks(f["numcertdip"]).empty()) return ferma("Grave !! Numero dipendenti pari a zero ");
  return true;
}

bool Createlematico::apriUscita() {
  // a file of this run's own: another build of the same file at the same
  // time writes its own, and the one put in place is whole
  temporaneoFile_ = std::make_unique<platform::TemporaryFile>(platform::hostPath(percorsoFile()));
  if (!temporaneoFile_->creato()) {
    records::Basew::erroreCreazione(temporaneoFile_->error());
    temporaneoFile_.reset();
    return uscitaFallita();
  }
  // the slot's boxes name the file the user chose, not the temporary
  uscita_.emplace(kCanali.uscita, percorsoFile(), kLunghezzaRecord);
  inCorso().clear();
  stato.uscita = &*uscita_;
  stato.numrecord = 0;
  stato.lotto.clear();
  return uscita_->apriSu(temporaneoFile_->descriptor()) || uscitaFallita();
}

bool Createlematico::scriviTesta() {
  inCorso() = tracciatoA().componi({stato.campifcu});
  if (!scrivirecord(stato)) return uscitaFallita();
  inCorso() = tracciatoB().componi({stato.campifcu, fornitura_});
  ++numrecb;
  if (!scrivirecord(stato)) return uscitaFallita();
  if (stato.campifcu["quadroct"] == "X") {
    recordC(*this);
    ++numrecc;
    if (!scrivirecord(stato)) return uscitaFallita();
  }
  protocollo1 = padTo(tx_[2], larghezza("protocollo1"));
  protocollo2 = padTo(tx_[3], larghezza("protocollo2"));
  return true;
}

Createlematico::Lettura Createlematico::dipendente(long numero) {
  // a failed read leaves the previous employee in the buffer
  const auto record = dipendenti_->leggi(numero);
  if (!record) return Lettura::errore;
  if (record->empty() || (*record)[0] != records::kMarker) return Lettura::saltata;
  caricaDipendente(*record);
  static const std::size_t datanascdip = archives::cudipLayout().at("datanascdip").index;
  const bool nato = textValue(basew().campicu[datanascdip]) != 0;
  return nato ? Lettura::presa : Lettura::saltata;
}

Createlematico::Lettura Createlematico::dipendenteSingolo() {
  // a number below 1, with a fraction, or past every record names no employee
  const double numero = textValue(tx_[4]);
  if (maxdip_ < 1 || numero < 1 || numero >= static_cast<double>(records::kMassimoRecord) ||
      numero != std::floor(numero))
    return Lettura::saltata;
  return dipendente(records::interoEntro(numero, 1L, records::kMassimoRecord));
}

bool Createlematico::cicloDipendenti() {
  const bool singolo = fornitura_ != Fornitura::ordinaria;
  long presi = 0;
  // records past the end of the archive read as blanks: none is in use
  const long ultimo = singolo ? std::min(maxdip_, 1L) : std::min(maxdip_, dipendenti_->records());
  for (long numero = 1; numero <= ultimo; ++numero) {
    const Lettura lettura = singolo ? dipendenteSingolo() : dipendente(numero);
    if (lettura == Lettura::errore) return false;
    if (lettura == Lettura::saltata) {
      if (singolo) return ferma(kNessunDipendente);
      continue;
    }
    stato.campid = 0;
    stato.campig = 0;
    // Counts the employees taken, not the record numbers: with record 2 skipped, records 1 and 3
    // get 00001 and 00002.
    stato.progressivo = zeriASinistra(++presi, 5);
    stato.campifcu["protocollo1"] = protocollo1;
    stato.campifcu["protocollo2"] = protocollo2;
    // Repeated on every pass, after the employee has been read, because the writer expects the
    // output to be the current slot.
    uscita_->rendiCorrente();
    // False has two meanings, told apart by stato.fallito: a failed write gets the error box, a
    // stop chosen by the user ends without it.
    if (!scrittore_(*this)) return stato.fallito ? uscitaFallita() : false;
    if (stato.fallito) return uscitaFallita();
    if (singolo) break;
  }
  return true;
}

bool Createlematico::concludi() {
  inCorso() = tracciatoZ().componi({stato.campifcu, fornitura_, numrecb, numrecc, stato.numrecd, stato.numrecg});
  if (!scrivirecord(stato) || !svuota(stato)) return uscitaFallita();
  if (!basew().chiuditutti()) return uscitaFallita();
  // the set's earlier report describes another file: it goes first, so that
  // a build killed between the two leaves no report rather than the wrong one
  if (!rimuoviReport()) return uscitaFallita();
  const platform::FileError e = temporaneoFile_->replaceTarget();
  if (e != platform::FileError::None && !temporaneoFile_->placed()) return uscitaFallita();
  if (e == platform::FileError::None)
    platform::msgBox("Memorizazione regolarmente effettuata...", kTitoloFine);
  else
    platform::msgBoxCritical(platform::writtenUnconfirmed(percorsoFile(), e, temporaneoFile_->systemError()),
                             kTitoloFine);
  temporaneoFile_.reset();
  return true;
}

bool Createlematico::uscitaFallita() const {
  // the slot routine that failed has shown its own box; this one names the
  // file that was not made
  platform::msgBoxCritical("Impossibile creare il file telematico " + percorsoFile(), kTitoloFine);
  return false;
}

void Createlematico::abbandona() {
  uscita_.reset();
  temporaneoFile_.reset();
  esclusiva_.reset();
}

}  // namespace telematic
