/*
 * Copies a company's master data from a payroll or accounting file into the agent fields of
 * campicu. `fonte` turns the procedure number into a source, `elencoDitte` scans that source's
 * company files into the shared pick list, and the line the user picks comes back to
 * `importaditta`. The first three characters of the line tie the two together, since the company
 * number is read back from them. Each company is a file of its own, with its data in record 1 and
 * the legal representative in a later record that depends on the source.
 */
#include "agent/importa.h"

#include <optional>

#include "archives/ditta.h"
#include "archives/frontespizio.h"
#include "archives/percorsi.h"
#include "platform/paths.h"
#include "records/basew.h"
#include "records/canale.h"
#include "records/canali.h"
#include "records/checks.h"
#include "records/numeri.h"
#include "records/text.h"

namespace agent {

using records::basew;

namespace {

// The highest company number must keep to three digits, because the pick list gives it three
// characters and the import reads back just those.
const Fonte kFonti[] = {
    {1, "paghe", "dittp", 999, 7, true, &archives::dittpLayout},
    {2, "pagmar", "dittp", 499, 7, true, &archives::dittpLayout},
    {3, "coge", "dittg", 499, 10, false, &archives::dittgLayout},
};

const records::Field& campo(std::string_view nome) { return archives::frontespiziocuLayout().at(nome); }

// A foreign file's bytes below 0x20 and 0x7F would reach the record and the
// telematic file: they become blanks.
std::string pulito(std::string testo) {
  records::blankControls(testo);
  return testo;
}

// Company n's file opened on its slot; nothing, with nothing created, when it does not exist.
std::optional<records::Canale> apriDitta(const Fonte& fonte, int n) {
  const std::string file = fileDitta(fonte, n);
  if (!platform::fileExists(file)) return std::nullopt;
  records::Canale ditta(records::canali::kSostituto.ditta, file, archives::kLunghezzaDitta);
  if (!ditta.apri()) return std::nullopt;
  return ditta;
}

// Record `n` of the open company file; nothing when it lies past the end of
// the file or cannot be read.
std::optional<std::string> leggiDitta(records::Canale& file, long n) {
  // The text handed back is a copy, so the company record stays usable while the representative's
  // record is read through the same channel.
  if (n > file.records()) return std::nullopt;
  const auto record = file.leggi(n);
  if (!record) return std::nullopt;
  return std::string(*record);
}

}  // namespace

const Fonte* fonte(double procedura) {
  // An exact comparison: 2 finds the second source, while 0 or 2.5 finds none.
  for (const Fonte& f : kFonti)
    if (procedura == f.procedura) return &f;
  return nullptr;
}

std::string fileDitta(const Fonte& fonte, int n) {
  const std::string numero = std::to_string(n);
  // Company 12 of the first source gives paghe\12\dittp12 below the root, followed by the current
  // extension.
  return archives::radice() + std::string(fonte.cartella) + "\\" + numero + "\\" + std::string(fonte.file) + numero +
         basew().estensione;
}

void elencoDitte(const Fonte& fonte) {
  auto& bw = basew();
  bw.nelenco = 0;
  const records::Field& nome = fonte.ditta().at("denomditta");
  for (int n = 1; n <= fonte.ultima; ++n) {
    std::optional<records::Canale> file = apriDitta(fonte, n);
    // Gaps in the numbering are normal, so a missing or unused company is skipped and the scan
    // goes on to the last number.
    if (!file) continue;
    const std::optional<std::string> ditta = leggiDitta(*file, 1);
    if (!ditta || !records::inUso(*ditta)) continue;
    // Entries count from 1, hence the increment before the store. Company 7 is listed as "7", two
    // blanks of padding, one separating blank and the name.
    bw.elenco[++bw.nelenco] = records::padTo(std::to_string(n), 3) + " " + pulito(records::cut(nome, *ditta));
  }
}

std::pair<std::string, std::string> dividiDenominazione(const std::string& nome) {
  // Padding to 34 guarantees that both cuts have their characters. The name is cut at a fixed
  // place, not at a blank, so joining the two fields gives it back unbroken.
  const std::string n = records::padTo(nome, 34);
  return {n.substr(0, 24), n.substr(24, 10) + std::string(14, ' ')};
}

std::pair<std::string, std::string> dividinome(const std::string& nome) {
  const std::string n = records::padTo(nome, 34);
  for (std::size_t i = 1; i <= n.size(); ++i) {
    const char c = n[i - 1];
    // A hyphen separates anywhere, a blank only after position 3, so that a short prefix stays
    // with the surname: "DI ABC XYZ" skips the blank at 3, splits at 7 and gives "DI ABC" and
    // "XYZ".
    const bool separatore = c == '-' || (c == ' ' && i > 3);
    if (!separatore) {
      // Position 24 is the last one tried. Without a separator by then the surname would not fit
      // its field, and the fixed cut of 24 and 10 characters is used.
      if (i >= 24) break;
      continue;
    }
    return {records::padTo(n.substr(0, i - 1), 24), records::padTo(n.substr(i, 24), 24)};
  }
  return dividiDenominazione(n);
}

std::string caricaDaByte(unsigned char byte) {
  // 7 gives "07" and 42 gives "42"; the empty text becomes blanks when `metti` pads it.
  if (byte == 0 || byte > 99) return "";
  return {static_cast<char>('0' + byte / 10), static_cast<char>('0' + byte % 10)};
}

Importazione importaditta(const Fonte& fonte, const std::string& scelta, const std::string& procedura, int tipologia,
                          records::Fields& campicu, std::string& codice) {
  // The bounds 0 and ultima + 1 both lie just outside the valid numbers, and the range test that
  // follows turns them away.
  const int n = records::interoEntro(records::textValue(records::mid(scelta, 1, 3)), 0, fonte.ultima + 1);
  std::optional<records::Canale> file;
  if (n >= 1 && n <= fonte.ultima) file = apriDitta(fonte, n);
  if (!file) return Importazione::nessuna;
  const std::optional<std::string> ditta = leggiDitta(*file, 1);
  // Up to this point neither campicu nor `codice` has been touched, which is what `nessuna`
  // promises; new refusals belong above the first `metti`.
  if (!ditta || !records::inUso(*ditta)) return Importazione::nessuna;
  const records::Layout& d = fonte.ditta();
  const auto da = [&](std::string_view nome) { return pulito(records::cut(d.at(nome), *ditta)); };
  // Fits a value to its field, padding or cutting as needed, so an empty value blanks the field.
  const auto metti = [&campicu](std::string_view nome, const std::string& valore) {
    campicu[campo(nome).index] = records::padTo(valore, campo(nome).width).substr(0, campo(nome).width);
  };
  codice = std::to_string(n);
  // The flag is a binary byte of value 1, not the digit "1", so it is compared before any
  // cleaning.
  const bool societa = records::cut(d.at("flagsoc"), *ditta) == "\x01";
  metti("tipocomunicazione", "0");
  metti("tipoditta", societa ? "S" : "D");
  metti("codfissost", societa ? da("pivaditta") : da("codfisditta"));
  metti("telefonosost", da("telditta"));
  metti("emailsost", da("emailditta"));
  metti("codattivita", da("atecoditta"));
  metti("comunesost", da("comuneditta"));
  metti("provsost", da("provditta"));
  metti("capsost", da("capditta"));
  metti("indirizzosost", da("indirizzoditta"));
  const auto [cognome, nome] = societa ? dividiDenominazione(da("denomditta")) : dividinome(da("denomditta"));
  metti("cognomesost", cognome);
  metti("nomesost", nome);

  const auto rappresentante = [&] {
    const std::optional<std::string> r = leggiDitta(*file, fonte.rappresentante);
    if (!r) return;  // a file that ends before it: the representative stays as it was
    const records::Layout& l = archives::rapplegaleLayout();
    metti("codfisrapp", pulito(records::cut(l.at("codfisleg"), *r)));
    metti("cognomerapp", pulito(records::cut(l.at("cognomeleg"), *r)));
    metti("nomerapp", pulito(records::cut(l.at("nomeleg"), *r)));
    // Taken raw, without `pulito`: the code is a number in one byte, and cleaning would turn
    // values below 32 into blanks.
    metti("codcarica", caricaDaByte(static_cast<unsigned char>(records::cut(l.at("caricaleg"), *r)[0])));
  };
  Importazione esito = Importazione::importata;
  if (fonte.paghe) {
    // One digit: a type outside 0 to 9 is stored as "0".
    metti("tipocertificazione", std::to_string(tipologia >= 0 && tipologia <= 9 ? tipologia : 0));
    campicu[campo("procedura").index] = procedura;
    metti("dittapaghe", codice);
    metti("dittacoge", "");
    const std::string codfis = campicu[campo("codfissost").index];
    // A company is checked by its VAT number, an individual by the fiscal code, matching what was
    // put into codfissost above. A failed check changes only the result; the fields stay filled.
    if (!(societa ? records::ctrlpiva(codfis) : records::ctrlcf(codfis))) esito = Importazione::controllofallito;
    // Payroll sources supply a representative for companies only, whereas the accounting branch
    // reads one for every company file.
    if (societa) rappresentante();
  } else {
    metti("procedura", "3");
    metti("dittacoge", codice);
    rappresentante();
  }
  return esito;
}

}  // namespace agent
