/*
 * Holds the table that ties family, INPS, co.co.co. and INAIL data of the employee to the field
 * codes of the telematic file. A row gives the code, the source of the value, its encoding and,
 * where needed, a condition; gruppo rows set a condition for the rows that follow, up to the next
 * gruppo. Values that no single stored field holds are worked out by the small functions at the
 * top, which the table names through calcolatoDa. They read the employee through the Lettore they
 * are given and keep no state. campiPrevidenza hands the table out.
 */
#include <array>

#include "records/text.h"
#include "telematic/quadri.h"

namespace telematic {

namespace {

using fields::Lettore;

// The relation of a dependants' row: F a child, A another family member, D a
// disabled child. Row 1 has no flag for another member and is D unless a
// child; in the other rows the last flag set wins.
constexpr std::array<std::array<std::string_view, 3>, 6> kRelazioni = {{
    {"fam1figlio", "", ""},
    {"fam2figlio", "fam2altro", "fam2disab"},
    {"fam3figlio", "fam3altro", "fam3disab"},
    {"fam4figlio", "fam4altro", "fam4disab"},
    {"fam5figlio", "fam5altro", "fam5disab"},
    {"fam6figlio", "fam6altro", "fam6disab"},
}};

// The row is a template argument so that relazione<1> to relazione<6> are plain functions of the
// Lettore alone, the same shape as mesiEmens and the others given to calcolatoDa. riga must be 1
// to 6, as it indexes kRelazioni less one.
template <int riga>
std::string relazione(const Lettore& d) {
  const auto& flag = kRelazioni[riga - 1];
  // Only an exact "X" counts as marked. Inside this function the name hides the condition segnato
  // that the table uses.
  const auto segnato = [&](std::string_view nome) { return d.testo(dipendente(nome)) == "X"; };
  // Row 1 has to leave here: its second and third names in kRelazioni are empty, and the loop
  // below would look them up as fields.
  if (riga == 1) return segnato(flag[0]) ? "F" : "D";
  std::string codice;  // unset when no flag is set: the record marks one
  // Runs parallel to the columns of kRelazioni (child, other member, disabled), so the two must be
  // reordered together.
  const char codici[] = {'F', 'A', 'D'};
  // There is no break, so a later column overrides an earlier one: with fam2figlio and fam2disab
  // both "X" the code is first "F", then "D", and "D" is returned.
  for (std::size_t i = 0; i < flag.size(); ++i)
    if (segnato(flag[i])) codice = std::string(1, codici[i]);
  return codice;
}

// Twelve month flags, January first: "1" for a month marked.
std::string mesi(const Lettore& d, const std::array<std::string_view, 12>& nomi) {
  // The result has one character for each name, 12 in all, which is the width the table gives to
  // allineato. With only January and March marked it is "101000000000".
  std::string flag;
  for (std::string_view nome : nomi) flag += d.testo(dipendente(nome)) == "X" ? '1' : '0';
  return flag;
}
// The order of the names is the order of the digits. A name left out would still compile, since
// std::array fills the missing last element with an empty name, so the list has to be kept at
// twelve.
std::string mesiEmens(const Lettore& d) {
  return mesi(d, {"emensgen", "emensfeb", "emensmar", "emensapr", "emensmag", "emensgiu", "emenslug", "emensago",
                  "emensset", "emensott", "emensnov", "emensdic"});
}
// The same for the co.co.co. months, sent as DC001048 under the condition kMesiCoco.
std::string mesiCoco(const Lettore& d) {
  return mesi(d, {"cocogen", "cocofeb", "cocomar", "cocoapr", "cocomag", "cocogiu", "cocolug", "cocoago", "cocoset",
                  "cocoott", "coconov", "cocodic"});
}

// A day and a month of the INAIL period, ggmm.
std::string giornoMese(const Lettore& d, std::string_view giorno, std::string_view mese) {
  // Both parts are padded to two digits so that the text fills the 4 characters of allineato(4):
  // day "5" and month "3" give "0503". The table asks only that the day be positive before it
  // sends the pair.
  return records::zeroPad(d.testo(dipendente(giorno)), 2) + records::zeroPad(d.testo(dipendente(mese)), 2);
}
std::string inizioInail(const Lettore& d) { return giornoMese(d, "inailiniziogg", "inailiniziomm"); }
std::string fineInail(const Lettore& d) { return giornoMese(d, "inailfinegg", "inailfinemm"); }

// The month flags of a group go out when its all-months flag does not.
constexpr Condizione kMesiEmens = fields::nessunoDi("X", dipendente("emenstutti", 1)),
                     kMesiCoco = fields::nessunoDi("X", dipendente("cocotutti", 1));

// Codes are 8 characters, as the record framing expects. A dependant's percentage has two codes
// with opposite conditions: "C" in fam1perc sends DB602B07 as text, anything else DB602A07 as an
// amount. The all-months flag and the twelve months exclude each other likewise, and kMesiCoco
// also governs DC001049 and DC001050. gruppo(sempre) before DB610001 ends the condition of row 6;
// without it percfamnum would depend on fam6mesi. A new dependants' row needs its own gruppo, its
// line in kRelazioni and its own relazione.
constexpr Campo kCampiPrevidenza[] = {
    // the spouse
    gruppo(fields::quando(Prova::segnato, dipendente("coniugecar", 1))),
    {"DB601001", dipendente("coniugecar"), kFlag},
    {"DB601004", dipendente("cfconiuge"), kCodiceFiscale},
    {"DB601005", dipendente("mesiconiuge"), zeri(2)},
    // dependants, row 1
    gruppo(fields::quando(Prova::positivo, dipendente("fam1mesi"))),
    {"DB602001", calcolatoDa("fam1figlio", relazione<1>), kTesto},
    {"DB602004", dipendente("fam1cf"), kCodiceFiscale},
    {"DB602005", dipendente("fam1mesi"), zeri(2)},
    {"DB602006", dipendente("fam1minore"), zeri(2), positivo},
    {"DB602B07", dipendente("fam1perc", 1), kTesto, fields::unoDi("C")},
    {"DB602A07", dipendente("fam1perc"), kImporto, fields::nessunoDi("C", dipendente("fam1perc", 1))},
    {"DB602008", dipendente("fam1affid"), kFlag, segnato},
    // dependants, row 2
    gruppo(fields::quando(Prova::positivo, dipendente("fam2mesi"))),
    {"DB603001", calcolatoDa("fam2figlio", relazione<2>), kTesto},
    {"DB603004", dipendente("fam2cf"), kCodiceFiscale},
    {"DB603005", dipendente("fam2mesi"), zeri(2)},
    {"DB603006", dipendente("fam2minore"), zeri(2), positivo},
    {"DB603B07", dipendente("fam2perc", 1), kTesto, fields::unoDi("C")},
    {"DB603A07", dipendente("fam2perc"), kImporto, fields::nessunoDi("C", dipendente("fam2perc", 1))},
    {"DB603008", dipendente("fam2affid"), kFlag, segnato},
    // dependants, row 3
    gruppo(fields::quando(Prova::positivo, dipendente("fam3mesi"))),
    {"DB604001", calcolatoDa("fam3figlio", relazione<3>), kTesto},
    {"DB604004", dipendente("fam3cf"), kCodiceFiscale},
    {"DB604005", dipendente("fam3mesi"), zeri(2)},
    {"DB604006", dipendente("fam3minore"), zeri(2), positivo},
    {"DB604B07", dipendente("fam3perc", 1), kTesto, fields::unoDi("C")},
    {"DB604A07", dipendente("fam3perc"), kImporto, fields::nessunoDi("C", dipendente("fam3perc", 1))},
    {"DB604008", dipendente("fam3affid"), kFlag, segnato},
    // dependants, row 4
    gruppo(fields::quando(Prova::positivo, dipendente("fam4mesi"))),
    {"DB605001", calcolatoDa("fam4figlio", relazione<4>), kTesto},
    {"DB605004", dipendente("fam4cf"), kCodiceFiscale},
    {"DB605005", dipendente("fam4mesi"), zeri(2)},
    {"DB605006", dipendente("fam4minore"), zeri(2), positivo},
    {"DB605B07", dipendente("fam4perc", 1), kTesto, fields::unoDi("C")},
    {"DB605A07", dipendente("fam4perc"), kImporto, fields::nessunoDi("C", dipendente("fam4perc", 1))},
    {"DB605008", dipendente("fam4affid"), kFlag, segnato},
    // dependants, row 5
    gruppo(fields::quando(Prova::positivo, dipendente("fam5mesi"))),
    {"DB606001", calcolatoDa("fam5figlio", relazione<5>), kTesto},
    {"DB606004", dipendente("fam5cf"), kCodiceFiscale},
    {"DB606005", dipendente("fam5mesi"), zeri(2)},
    {"DB606006", dipendente("fam5minore"), zeri(2), positivo},
    {"DB606B07", dipendente("fam5perc", 1), kTesto, fields::unoDi("C")},
    {"DB606A07", dipendente("fam5perc"), kImporto, fields::nessunoDi("C", dipendente("fam5perc", 1))},
    {"DB606008", dipendente("fam5affid"), kFlag, segnato},
    // dependants, row 6
    gruppo(fields::quando(Prova::positivo, dipendente("fam6mesi"))),
    {"DB607001", calcolatoDa("fam6figlio", relazione<6>), kTesto},
    {"DB607004", dipendente("fam6cf"), kCodiceFiscale},
    {"DB607005", dipendente("fam6mesi"), zeri(2)},
    {"DB607006", dipendente("fam6minore"), zeri(2), positivo},
    {"DB607B07", dipendente("fam6perc", 1), kTesto, fields::unoDi("C")},
    {"DB607A07", dipendente("fam6perc"), kImporto, fields::nessunoDi("C", dipendente("fam6perc", 1))},
    {"DB607008", dipendente("fam6affid"), kFlag, segnato},
    gruppo(sempre),
    {"DB610001", dipendente("percfamnum"), kImporto},
    // INPS
    gruppo(fields::quando(Prova::positivo, dipendente("matricolainps"))),
    {"DC001001", dipendente("matricolainps"), allineato(10)},
    {"DC001002", dipendente("inps"), kFlag, segnato},
    {"DC001003", dipendente("altroente"), kFlag, segnato},
    {"DC001004", dipendente("imponprev"), kImporto, sempre, {imponibileInps}},
    {"DC001005", dipendente("imponivs"), kImporto},
    {"DC001006", dipendente("contribdip"), kImporto},
    {"DC001007", dipendente("emenstutti", 1), kFlag, segnato},
    {"DC001008", calcolatoDa("emensgen", mesiEmens), allineato(12), kMesiEmens},
    // co.co.co.
    gruppo(fields::quando(Prova::positivo, dipendente("compcoco"))),
    {"DC001043", dipendente("compcoco"), kImporto, sempre, {compensiCoco}},
    {"DC001044", dipendente("contrdovcoco"), kImporto},
    {"DC001045", dipendente("contrtrattcoco"), kImporto},
    {"DC001046", dipendente("contrverscoco"), kImporto},
    {"DC001047", dipendente("cocotutti", 1), kFlag, segnato},
    {"DC001048", calcolatoDa("cocogen", mesiCoco), allineato(12), kMesiCoco},
    {"DC001049", dipendente("dc001049"), kTesto, kMesiCoco},
    {"DC001050", dipendente("dc001050"), kCodiceFiscale, kMesiCoco},
    // INAIL
    gruppo(fields::quando(Prova::positivo, dipendente("inailpat"))),
    {"DC001071", dipendente("inailqualifica"), kTesto, nonVuoto},
    {"DC001072", dipendente("inailpat"), allineato(11)},
    {"DC001073", calcolatoDa("inailiniziogg", inizioInail), allineato(4),
     fields::quando(Prova::positivo, dipendente("inailiniziogg"))},
    {"DC001074", calcolatoDa("inailfinegg", fineInail), allineato(4),
     fields::quando(Prova::positivo, dipendente("inailfinegg"))},
    {"DC001075", dipendente("inailcomune"), kTesto, nonVuoto},
    {"DC001076", dipendente("inailviagg", 1), kFlag, segnato},
};

}  // namespace

// The span points into the constant table, which lasts as long as the program, so callers may keep
// it; the rows come in the order written above.
std::span<const Campo> campiPrevidenza() { return kCampiPrevidenza; }

}  // namespace telematic
