/*
 * Lets the user pick a municipality or a foreign state from a list. Both searches fill
 * basew().elenco from element 1, set nelenco, call archives::mostraScrol() and return nullopt when
 * nothing is picked. They share those list fields, so each search writes over the list of the one
 * before. The municipality search scans the table by the start of the name and reads the picked
 * record again; the state search hands back the chosen row, which codiceStato() and nomeStato()
 * cut into code and name.
 */
#include "registry/ricerche.h"

#include <utility>
#include <vector>

#include "archives/comuni.h"
#include "archives/current_set.h"
#include "platform/cp1252.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/canale.h"
#include "records/canali.h"
#include "records/text.h"

namespace registry {

using records::basew;

namespace {

// clang-format off
constexpr std::string_view kStati[] = {
    "238 ABU DHABI", "002 AFGHANISTAN", "239 AJMAN (EMIRATI ARABI UNITI)", "292 ALAND ISOLE", "087 ALBANIA",
    "794 ALDERNEY C.I.", "003 ALGERIA", "148 AMERICAN SAMOA", "004 ANDORRA", "133 ANGOLA",
    "209 ANGUILLA (LEEWARD ISLANDS)", "197 ANTIGUA e BARBUDA (LEEWARD ISLANDS)", "251 ANTILLE OLANDESI",
    "999 APOLIDE", "005 ARABIA SAUDITA", "006 ARGENTINA", "266 ARMENIA", "212 ARUBA (ISOLA)",
    "227 ASCENSION (ISOLA) (GB)", "007 AUSTRALIA", "008 AUSTRIA", "268 AZERBAIGIAN", "234 AZZORRE (ISOLE)",
    "160 BAHAMAS (ISOLE)", "169 BAHRAYN o BAHREIN (ISOLE)", "130 BANGLADESH", "118 BARBADOS (ISOLE)",
    "795 BARBUDA", "009 BELGIO", "198 BELIZE o HONDURAS BRITANNICO", "158 BENIN", "207 BERMUDA (ISOLE)",
    "097 BHUTAN", "264 BIELORUSSIA", "010 BOLIVIA", "295 BONAIRE S.EUSTATIUS AND SABA",
    "274 BOSNIA ERZEGOVINA", "098 BOTSWANA", "280 BOUVET ISLAND", "011 BRASILE", "125 BRUNEI DARUSSALAM",
    "012 BULGARIA", "142 BURKINA FASO", "025 BURUNDI", "135 CAMBOGIA(KAMPUCHEA)", "119 CAMERUN",
    "139 CAMPIONE d'ITALIA", "013 CANADA", "100 CANARIE (ISOLE)", "188 CAPO VERDE (ISOLE)",
    "256 CAROLINE (ISOLE) (USA)", "211 CAYMAN (ISOLE)", "275 CECA (REPUBBLICA)",
    "143 CENTRAFRICANA REPUBBLICA", "246 CEUTA", "230 CHAFARINAS (ISOLE)", "255 CHAGOS (ISOLE)",
    "282 CHRISTMAS ISLAND", "144 CIAD", "015 CILE", "016 CINA", "101 CIPRO",
    "279 CISGIORDANIA/STRISCIA DI GAZA", "093 CITTA' DEL VATICANO", "223 CLIPPERTON (ISOLA) (FR)",
    "281 COCOS(KEELING) ISLAND", "017 COLOMBIA", "176 COMORE (ISOLE)", "145 CONGO REPUBBLICA DEMOCRATICA",
    "018 CONGO REPUBBLICA POPOLARE", "237 COOK (ISOLE) (NUOVA ZELANDA)", "074 COREA DEL NORD",
    "084 COREA DEL SUD", "146 COSTA d'AVORIO", "019 COSTA RICA", "261 CROAZIA", "020 CUBA", "296 CURACAO",
    "021 DANIMARCA", "192 DOMINICA (ISOLA di)", "063 DOMINICANA (REPUBBLICA)", "240 DUBAI", "287 EAST TIMOR",
    "024 ECUADOR", "023 EGITTO", "064 EL SALVADOR", "796 EMIRATI ARABI UNITI UAE", "277 ERITREA",
    "257 ESTONIA", "026 ETIOPIA", "204 FAER OER (ISOLE)", "190 FALKLAND o MALVINE (ISOLE)", "161 FIJI",
    "027 FILIPPINE", "028 FINLANDIA", "029 FRANCIA", "241 FUIJAYRAH", "157 GABON", "164 GAMBIA", "267 GEORGIA",
    "094 GERMANIA", "112 GHANA", "082 GIAMAICA", "088 GIAPPONE", "102 GIBILTERRA", "113 GIBUTI",
    "122 GIORDANIA", "228 GOUGH (ISOLA)", "031 GRAN BRETAGNA", "032 GRECIA", "156 GRENADA", "200 GROENLANDIA",
    "214 GUADALUPA", "154 GUAM", "033 GUATEMALA", "201 GUERNESEY", "137 GUINEA", "185 GUINEA BISSAU",
    "167 GUINEA EQUATORIALE", "159 GUYANA", "123 GUYANA FRANCESE", "034 HAITI",
    "284 HEARD AND MCDONALD ISLAND", "797 HERM C.I.", "035 HONDURAS", "103 HONG KONG", "114 INDIA",
    "129 INDONESIA", "039 IRAN", "038 IRAQ", "040 IRLANDA", "041 ISLANDA", "252 ISOLE AMERICANE DEL PACIFICO",
    "182 ISRAELE", "202 JERSEY (CHANNEL ISLANDS)", "043 JUGOSLAVIA", "269 KAZAIGSTAN", "116 KENYA",
    "270 KIRGHISTAN", "194 KIRIBATI", "291 KOSOVO", "126 KUWAIT", "136 LAOS", "089 LESOTHO", "258 LETTONIA",
    "095 LIBANO", "044 LIBERIA", "045 LIBIA", "090 LIECHTENSTEIN", "259 LITUANIA", "092 LUSSEMBURGO",
    "059 MACAO", "278 MACEDONIA", "104 MADAGASCAR", "235 MADEIRA", "056 MALAWI", "106 MALAYSIA",
    "127 MALDIVE (ISOLE)", "149 MALI", "105 MALTA, COMINO e GOZO", "203 MAN (ISOLA)",
    "219 MARIANNE SETTENTRIONALI", "107 MAROCCO", "217 MARSHALL (ISOLE)", "213 MARTINICA", "141 MAURITANIA",
    "128 MAURITIUS (ISOLA)", "226 MAYOTTE (ISOLA)", "231 MELILLA", "046 MESSICO",
    "215 MICRONESIA, STATI FEDERATI", "177 MIDWAY (ISOLE)", "265 MOLDAVIA", "091 MONACO (PRINCIPATO di)",
    "110 MONGOLIA (REPUBBLICA POPOLARE)", "290 MONTENEGRO", "208 MONTSERRAT (ISOLA) (LEEWARD)",
    "134 MOZAMBICO", "083 MYANMAR", "206 NAMIBIA", "109 NAURU", "115 NEPAL", "047 NICARAGUA", "150 NIGER",
    "117 NIGERIA", "205 NIUE", "285 NORFOLK ISLAND", "048 NORVEGIA", "253 NUOVA CALENDONIA (ISOLE)",
    "049 NUOVA ZELANDA", "050 OLANDA (PAESI BASSI)", "163 OMAN", "799 PAESE NON CODIFICATO", "036 PAKISTAN",
    "216 PALAU (REPUBBLICA di)", "051 PANAMA", "250 PANAMA (zona del CANALE)", "186 PAPUA NUOVA GUINEA",
    "052 PARAGUAY", "232 PENON de ALHUCEMAS", "233 PENON de VELEZ DE LA GOMERA", "053 PERU'",
    "175 PITCAIRN (ISOLE)", "225 POLINESIA FRANCESE", "054 POLONIA", "055 PORTOGALLO", "220 PORTORICO",
    "168 QATAR", "242 RAS EL KHAYMAH", "247 REUNION (ISOLE)", "061 ROMANIA", "151 RUANDA", "262 RUSSIA",
    "166 SAHARA", "196 SAINT VINCENT e GRENADINE", "293 SAINT BARTHELEMY", "254 SAINT. ELENA (ISOLA)",
    "195 SAINT KITTS e NEVIS", "199 SAINT LUCIA", "222 SAINT MARTIN SETTENTRIONALE",
    "248 SAINT PIERRE et MIQUELON", "191 SALOMONE (ISOLE)", "131 SAMOA", "037 SAN MARINO",
    "187 SAO TOME' e PRINCIPE", "798 SARK C.I.", "152 SENEGAL", "288 SERBIA E MONTENEGRO",
    "289 SERBIA (Repubblica di)", "189 SEYCHELLES (ISOLE)", "243 SHARJAH (EMIRATI ARABI UNITI)",
    "153 SIERRA LEONE", "147 SINGAPORE", "294 SINT MAARTEN (DUTCH PAR)", "065 SIRIA",
    "276 SLOVACCA (REPUBBLICA)", "260 SLOVENIA", "066 SOMALIA", "283 SOUTH GEORGIA AND SOUTH SANDWICH",
    "067 SPAGNA", "085 SRI LANKA", "069 STATI UNITI d'AMERICA", "297 SUD SUDAN", "078 SUDAFRICA REPUBBLICA",
    "070 SUDAN", "124 SURINAME", "286 SVALBARD AND JAN MAYEN ISLANDS", "068 SVEZIA", "071 SVIZZERA",
    "138 SWAZILAND", "272 TAGIKISTAN", "022 TAIWAN", "057 TANZANIA", "180 TERRITORIO ANTARTICO BRITANNICO",
    "183 TERRITORIO ANTARTICO FRANCESE", "245 TERRITORIO BRITANNICO OCEANO INDIANO", "072 THAILANDIA",
    "155 TOGO", "162 TONGA", "236 TPKELAU", "120 TRINIDAD e TOBAGO", "229 TRISTAN da CUNHA", "075 TUNISIA",
    "076 TURCHIA", "273 TURKMENISTAN", "210 TURKS e CAICOS (WINDWARD ISLANDS)", "193 TUVALU", "263 UCRAINA",
    "132 UGANDA", "244 UMM AL QAIWAIN (EMIRATI ARABI UNITI)", "077 UNGHERIA", "080 URUGUAY", "271 UZBEKISTAN",
    "121 VANUATU (ISOLE)", "081 VENEZUELA", "221 VERGINI AMERICANE (ISOLE)", "249 VERGINI BRITANNICHE (ISOLE)",
    "062 VIETNAM", "178 WAKE, ISLAND", "218 WALLIS e FUTUNA (ISOLE)", "042 YEMEN", "058 ZAMBIA",
    "073 ZIMBABWE",
};
// clang-format on

}  // namespace

// Only for display: cercacomune() finds the pick by its row number, so nothing here takes this
// text apart again.
std::string rigaComune(std::string_view record) {
  const archives::Comune c = archives::comuneDa(record);
  return c.nome + " " + c.prov + " " + c.cap + " " + c.catastale;
}

// Returns nullopt when the table does not open, when nothing is picked and when the pick cannot be
// read again; the registry page then leaves its boxes as they are.
std::optional<archives::Comune> cercacomune(const std::string& testo) {
  static const records::Field& nome = archives::comuneLayout().at("nome");
  auto& bw = basew();
  // The typed text is trimmed and upper-cased but the record is not, so letters match only names
  // stored in upper case. Typing "rom " looks for ROM.
  const std::string cercato = platform::upperCp1252(records::trimBlanks(testo));
  // the list holds only the matches, and never more than it has room for
  std::vector<long> reccomuni;
  bool troppi = false;
  {
    // The block ends this channel before the list is shown; the pick opens the table anew.
    records::Canale comuni = archives::tabellaComuni();
    if (!comuni.apri()) {
      // the open has shown its message; there is nothing to list
      return std::nullopt;
    }
    const long n = comuni.recordsInteri();
    for (long numero = 1; numero <= n; ++numero) {
      const auto record = comuni.leggi(numero);
      // Unreadable records and those not in use are passed over without a message, and the scan
      // goes on.
      if (!record || !records::inUso(*record)) continue;
      // Compares as many bytes as were typed, from the start of the name: ROM finds ROMA but not
      // SAN ROMANO. An empty search compares nothing and so takes every record in use, up to the
      // limit.
      if (records::midView(*record, nome.pos, cercato.size()) != cercato) continue;
      // Tested after the match but before adding it, so the message needs one match more than
      // fits: exactly kMaxComuni matches fill the list without it.
      if (static_cast<int>(reccomuni.size()) == kMaxComuni) {
        troppi = true;
        break;
      }
      reccomuni.push_back(numero);
      // The record number goes in first, so the new size is the row: the first match is
      // reccomuni[0] and elenco[1]. The two must stay in step for the pick to find its record.
      bw.elenco[reccomuni.size()] = rigaComune(*record);
    }
  }
  // Replaces the count left by an earlier search. With no match it is 0, and the list is still
  // shown.
  bw.nelenco = static_cast<int>(reccomuni.size());
  if (troppi)
    platform::msgBox("Trovati piu' di " + std::to_string(kMaxComuni) + " comuni: sono elencati i primi " +
                     std::to_string(kMaxComuni) + ". Digitare altri caratteri del nome per restringere la ricerca");
  const std::optional<archives::Scelta> scelta = archives::mostraScrol();
  if (!scelta) return std::nullopt;
  // the pick is read again from the table, as it stands now
  records::Canale comuni = archives::tabellaComuni();
  // The index counts rows from 1: a pick of row 3 reads reccomuni[2].
  const auto record =
      comuni.apri() ? comuni.leggi(reccomuni[static_cast<std::size_t>(scelta->indice - 1)]) : std::nullopt;
  // a pick that could not be read fills nothing
  if (!record) return std::nullopt;
  return archives::comuneDa(*record);
}

// The rows have a fixed form that codiceStato() and nomeStato() rely on: three digits, one blank,
// the name. A new row must keep it. The span views a constant array and stays valid for the whole
// run.
std::span<const std::string_view> statiEsteri() { return kStati; }

std::optional<std::string> sceltastato() {
  auto& bw = basew();
  const auto stati = statiEsteri();
  // Rows go in from element 1, so "238 ABU DHABI" lands in elenco[1]; elenco needs room for one
  // element more than there are states.
  for (std::size_t i = 0; i < stati.size(); ++i) bw.elenco[i + 1] = std::string(stati[i]);
  bw.nelenco = static_cast<int>(stati.size());
  std::optional<archives::Scelta> scelta = archives::mostraScrol();
  if (!scelta) return std::nullopt;
  // The row itself is the answer, not its index, as the code and the name are cut from it.
  return std::move(scelta->riga);
}

// Positions count from 1: "094 GERMANIA" gives "094".
std::string codiceStato(const std::string& riga) { return records::mid(riga, 1, 3); }
// Starts after the blank and keeps at most 24 characters: "245 TERRITORIO BRITANNICO OCEANO
// INDIANO" gives "TERRITORIO BRITANNICO OC".
std::string nomeStato(const std::string& riga) { return records::mid(riga, 5, 24); }

}  // namespace registry
