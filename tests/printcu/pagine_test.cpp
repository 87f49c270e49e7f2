// The page tables of the ordinary certificate: every item of every page for
// an employee and an agent whose fields all hold distinct values, which
// field lands on which page, and the edge cases of each page.
#include "printcu/pagine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "print/caricafcu.h"
#include "print/formati.h"
#include "records/text.h"

namespace {

using print::PaginaRisolta;
using Testo = PaginaRisolta::Testo;

// A distinct value for every field of a layout, exactly its width: the label
// and dots where the width allows, else a code of its own.
void valoriDistinti(const records::Layout& layout, std::span<std::string> a, std::span<std::string> b = {}) {
  const std::string simboli =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#%&()*+,-./:;<=>?@[]^_{|}~"
      "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD8"
      "\xD9\xDA\xDB\xDC\xDD\xDE\xDF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF";
  std::size_t uno = 0, k = 0;
  for (const records::Field& f : layout.fields()) {
    std::string v;
    if (f.width == 1) {
      v = simboli.substr(uno++ % simboli.size(), 1);
    } else if (f.width >= f.label.size() + 1) {
      v = std::string(f.label) + std::string(f.width - f.label.size(), '.');
    } else {
      v = std::string(f.width, '~');
      for (std::size_t i = 0, n = k; i < f.width; ++i, n /= simboli.size()) v[f.width - 1 - i] = simboli[n % 88];
    }
    ++k;
    (f.array == records::FieldArray::campicu ? a : b)[f.index] = v;
  }
}

class PagineTest : public testing::Test {
 protected:
  void SetUp() override {
    valoriDistinti(archives::cudipLayout(), campicu, campicu2);
    valoriDistinti(archives::frontespiziocuLayout(), campifcu);
    // the heirs' modules need a tax period above 0
    poni("B110", "2018");
    poni("B117", "2017");
    dati.imposta(fields::Archivio::sostituto, campifcu);
    dati.imposta(fields::Archivio::dipendente, campicu, campicu2);
  }
  void poni(std::string_view campo, std::string valore) {
    const records::Field& f = archives::cudipLayout().at(campo);
    (f.array == records::FieldArray::campicu ? campicu : campicu2)[f.index] = std::move(valore);
  }
  std::string valore(std::string_view campo) const {
    const records::Field& f = archives::cudipLayout().at(campo);
    return (f.array == records::FieldArray::campicu ? campicu : campicu2)[f.index];
  }
  std::string agente(int campo) const { return campifcu[campo]; }

  records::Fields campicu{}, campicu2{};
  print::Campifcu campifcu{};
  fields::Lettore dati;
};

// What an expected item draws, by the employee's field labels.
struct Pezzo {
  enum Tipo { campo, costante, data, pat, carattere, giornoMese } tipo;
  std::string_view a, b{};
  std::size_t n = 0;
};
constexpr Pezzo campo(std::string_view l) { return {Pezzo::campo, l}; }
constexpr Pezzo costante(std::string_view t) { return {Pezzo::costante, t}; }
constexpr Pezzo data(std::string_view l) { return {Pezzo::data, l}; }
constexpr Pezzo pat(std::string_view l) { return {Pezzo::pat, l}; }
constexpr Pezzo carattere(std::string_view l, std::size_t n) { return {Pezzo::carattere, l, {}, n}; }
constexpr Pezzo giornoMese(std::string_view g, std::string_view m) { return {Pezzo::giornoMese, g, m}; }
struct Atteso {
  double x, y;
  Pezzo pezzo;
};

// clang-format off
const Atteso kAttesoCuo4[] = {
    {5.3, 1.1, campo("A1")}, {18.9, 1.1, costante("0 1")}, {5.3, 3.5, campo("A22")}, {8.9, 3.5, campo("A23")}, {12.6, 3.5, campo("A24")}, {16.2, 3.5, campo("A25")}, {5.3, 5.0, campo("A26")}, {8.9, 5.0, campo("A27")}, {10.4, 5.0, campo("A28")}, {12.0, 5.0, data("A29")}, {14.9, 5.0, data("A30")}, {18.0, 5.0, campo("A31")}, {19.0, 5.0, campo("A32")}, {5.3, 6.3, campo("A33")}, {8.2, 6.3, campo("A34")}, {11.2, 6.3, campo("A35")}, {14.2, 6.3, campo("A36")}, {5.3, 7.5, campo("A37")}, {8.2, 7.5, campo("A38")}, {11.2, 7.5, campo("A39")}, {14.2, 7.5, campo("A40")}, {17.2, 7.5, campo("A41")}, {5.3, 8.7, campo("A42")}, {8.2, 8.7, campo("A43")}, {11.2, 8.7, campo("A44")}, {5.3, 9.9, campo("A45")}, {8.2, 9.9, campo("A46")}, {11.2, 9.9, campo("A47")}, {14.6, 9.9, campo("A48")}, {5.3, 10.7, campo("A53")}, {6.7, 10.7, campo("A54")}, {7.9, 10.7, carattere("A121", 3)}, {9.5, 10.7, carattere("A121", 1)}, {11.2, 10.7, carattere("A121", 2)}, {5.3, 11.9, campo("A55")}, {8.2, 11.9, campo("A56")}, {11.2, 11.9, campo("A57")}, {14.6, 11.9, campo("A58")}, {5.3, 13.1, campo("A59")}, {8.2, 13.1, campo("A60")}, {11.2, 13.1, campo("A61")}, {14.6, 13.1, campo("A62")}, {17.9, 13.1, campo("A63")}, {5.3, 14.3, campo("A64")}, {8.2, 14.3, campo("A65")}, {11.2, 14.3, campo("A66")}, {14.6, 14.3, campo("A67")}, {17.9, 14.3, campo("A68")}, {5.3, 15.5, campo("A69")}, {8.2, 15.5, campo("A70")}, {11.2, 15.5, campo("A71")}, {14.6, 15.5, campo("A72")}, {5.3, 16.7, campo("A75")}, {8.8, 16.7, campo("A76")}, {13.2, 16.7, campo("A77")}, {16.8, 16.7, campo("A78")}, {5.3, 17.9, campo("A79")}, {8.1, 17.9, campo("A80")}, {10.8, 17.9, campo("A81")}, {12.3, 17.9, campo("A82")}, {14.9, 17.9, campo("A83")}, {17.2, 17.9, campo("A84")}, {5.3, 19.1, campo("A85")}, {8.5, 19.1, campo("A86")}, {10.3, 19.1, campo("A87")}, {13.9, 19.1, campo("A88")}, {17.3, 19.1, campo("A89")}, {5.3, 20.3, campo("A90")}, {8.4, 20.3, campo("A91")}, {11.5, 20.3, campo("A92")}, {5.3, 21.5, campo("A93")}, {8.4, 21.5, campo("A94")}, {11.5, 21.5, campo("A95")}, {5.3, 22.3, campo("A96")}, {8.4, 22.3, campo("A97")}, {11.5, 22.3, campo("A98")}, {14.5, 22.3, campo("A99")}, {5.3, 23.0, campo("A101")},
};
const Atteso kAttesoCuo5[] = {
    {5.3, 1.1, campo("A1")}, {18.9, 1.1, costante("0 1")}, {5.5, 2.7, campo("A103")}, {8.6, 2.7, campo("A104")}, {11.7, 2.7, campo("A105")}, {15.1, 2.7, campo("A106")}, {5.5, 3.9, campo("A107")}, {8.6, 3.9, campo("A108")}, {11.7, 3.9, campo("A109")}, {15.1, 3.9, campo("A110")}, {18.2, 3.9, campo("A111")}, {5.5, 5.1, campo("A112")}, {8.6, 5.1, campo("A113")}, {11.7, 5.1, campo("A114")}, {15.1, 5.1, campo("A115")}, {18.2, 5.1, campo("A116")}, {5.5, 6.3, campo("A117")}, {8.6, 6.3, campo("A118")}, {11.7, 6.3, campo("A119")}, {15.1, 6.3, campo("A120")}, {5.5, 7.5, campo("A123")}, {8.9, 7.5, campo("A124")}, {13.2, 7.5, campo("A125")}, {16.6, 7.5, campo("A126")}, {5.5, 8.7, campo("A127")}, {8.2, 8.7, campo("A128")}, {10.7, 8.7, campo("A129")}, {12.3, 8.7, campo("A130")}, {15.0, 8.7, campo("A131")}, {17.3, 8.7, campo("A132")}, {5.5, 9.9, campo("A133")}, {8.5, 9.9, campo("A134")}, {10.5, 9.9, campo("A135")}, {13.9, 9.9, campo("A136")}, {17.3, 9.9, campo("A137")}, {5.2, 10.7, campo("A138")}, {6.4, 10.7, campo("A139")}, {9.1, 10.7, campo("A140")}, {10.5, 10.7, campo("A141")}, {5.5, 12.3, campo("A150")}, {9.1, 12.3, campo("A151")}, {13.2, 12.3, campo("A152")}, {16.6, 12.3, campo("A153")}, {5.5, 13.1, campo("A154")}, {9.1, 13.1, campo("A155")}, {13.2, 13.1, campo("A156")}, {16.6, 13.1, campo("A157")}, {5.5, 13.9, campo("A158")}, {9.1, 13.9, campo("A159")}, {13.2, 13.9, campo("A160")}, {16.6, 13.9, campo("A161")}, {5.5, 14.7, campo("A162")}, {9.1, 14.7, campo("A163")}, {13.2, 14.7, campo("A164")}, {16.6, 14.7, campo("A165")}, {5.5, 15.9, campo("A166")}, {9.1, 15.9, campo("A167")}, {5.2, 19.5, campo("A168")}, {6.7, 19.5, campo("A169")}, {9.7, 19.5, campo("A170")}, {12.7, 19.5, campo("A171")}, {15.6, 19.5, campo("A172")}, {16.8, 19.5, campo("A173")}, {5.5, 20.2, campo("A174")}, {12.7, 20.2, campo("A175")}, {5.1, 21.4, campo("A176")}, {6.7, 21.4, campo("A177")}, {10.6, 21.4, campo("A178")}, {17.1, 21.4, data("A180")}, {5.5, 25.4, campo("A190")},
};
const Atteso kAttesoCuo6Modulo1[] = {
    {5.3, 1.1, campo("A1")}, {18.9, 1.1, costante("0 1")}, {5.5, 2.7, campo("A193")}, {8.6, 2.7, campo("A194")}, {10.1, 2.7, campo("A195")}, {5.5, 3.9, campo("A200")}, {9.0, 3.9, campo("A201")}, {12.3, 3.9, campo("A202")}, {15.8, 3.9, campo("A203")}, {5.5, 5.1, campo("A204")}, {9.0, 5.1, campo("A205")}, {12.1, 5.1, campo("A206")}, {12.6, 6.3, campo("A216")}, {5.5, 9.1, campo("A226")}, {8.5, 9.1, campo("A227")}, {11.5, 9.1, campo("A228")}, {14.2, 9.1, campo("A229")}, {15.7, 9.1, campo("A230")}, {17.8, 9.1, campo("A231")}, {5.5, 10.3, campo("A232")}, {9.0, 10.3, campo("A233")}, {13.1, 10.3, campo("A234")}, {5.1, 11.1, campo("A235")}, {6.6, 11.1, campo("A236")}, {9.7, 11.1, campo("A237")}, {11.3, 11.1, campo("A238")}, {14.3, 11.1, campo("A239")}, {17.3, 11.1, campo("A240")}, {17.9, 11.1, campo("A241")}, {5.1, 12.3, campo("A242")}, {6.6, 12.3, campo("A243")}, {15.6, 12.3, campo("A244")}, {5.5, 13.5, campo("A245")}, {9.0, 13.5, campo("A246")}, {13.0, 13.5, campo("A247")}, {16.5, 13.5, campo("A248")}, {5.5, 14.3, campo("A249")}, {9.0, 14.3, campo("A250")}, {5.5, 15.9, campo("A256")}, {9.3, 15.9, campo("A257")}, {13.0, 15.9, campo("A258")}, {16.8, 15.9, campo("A259")}, {5.2, 18.3, campo("A255")}, {9.2, 18.3, campo("A256")}, {13.2, 18.3, campo("A257")}, {17.2, 18.3, campo("A258")}, {5.5, 19.1, campo("A259")}, {9.3, 19.1, campo("A260")}, {13.0, 19.1, campo("A261")}, {15.6, 19.1, campo("A262")}, {5.5, 20.7, campo("A263")}, {8.5, 20.7, campo("A264")}, {11.5, 20.7, campo("A265")}, {14.5, 20.7, campo("A266")}, {17.5, 20.7, campo("A267")}, {5.5, 21.5, campo("A268")}, {12.6, 21.5, campo("A269")}, {14.0, 21.5, campo("A270")}, {17.0, 21.5, campo("A271")}, {5.5, 22.3, campo("A272")}, {8.5, 22.3, campo("A273")}, {11.5, 22.3, campo("A274")}, {14.5, 22.3, campo("A275")}, {5.5, 23.1, campo("A276")}, {8.5, 23.1, campo("A277")}, {11.5, 23.1, campo("A278")}, {5.5, 23.9, campo("A279")}, {8.5, 23.9, campo("A280")}, {11.5, 23.9, campo("A281")}, {14.5, 23.9, campo("A282")},
};
const Atteso kAttesoCuo6Modulo2[] = {
    {5.3, 1.1, campo("A1")}, {18.9, 1.1, costante("0 2")}, {5.5, 15.9, campo("B105")}, {9.3, 15.9, campo("B106")}, {13.0, 15.9, campo("B107")}, {16.8, 15.9, campo("B108")}, {9.2, 18.3, campo("B105")}, {13.2, 18.3, campo("B106")}, {17.2, 18.3, campo("B107")}, {5.5, 19.1, campo("B108")}, {9.3, 19.1, campo("B109")}, {13.0, 19.1, campo("B110")}, {15.6, 19.1, campo("B111")},
};
const Atteso kAttesoCuo6Modulo3[] = {
    {5.3, 1.1, campo("A1")}, {18.9, 1.1, costante("0 3")}, {5.5, 15.9, campo("B112")}, {9.3, 15.9, campo("B113")}, {13.0, 15.9, campo("B114")}, {16.8, 15.9, campo("B115")}, {9.2, 18.3, campo("B112")}, {13.2, 18.3, campo("B113")}, {17.2, 18.3, campo("B114")}, {5.5, 19.1, campo("B115")}, {9.3, 19.1, campo("B116")}, {13.0, 19.1, campo("B117")}, {15.6, 19.1, campo("B118")},
};
const Atteso kAttesoCuo7[] = {
    {5.3, 1.1, campo("A1")}, {18.9, 1.1, costante("0 1")}, {5.2, 2.7, campo("A283")}, {6.5, 2.7, campo("A284")}, {8.8, 2.7, campo("A285")}, {9.9, 2.7, campo("A286")}, {5.5, 3.9, campo("A287")}, {9.3, 3.9, campo("A288")}, {13.0, 3.9, campo("A289")}, {16.8, 3.9, campo("A290")}, {5.5, 4.7, campo("A291")}, {8.7, 4.7, campo("A292")}, {5.2, 5.9, campo("A211")}, {6.9, 5.9, campo("A212")}, {9.6, 5.9, campo("A213")}, {17.7, 5.9, campo("A214")}, {5.2, 15.9, campo("A293")}, {13.2, 15.9, campo("A294")}, {5.5, 17.1, campo("A295")}, {9.0, 17.1, campo("A296")}, {15.1, 17.1, campo("A297")}, {5.5, 17.5, campo("A298")}, {8.0, 17.5, campo("A299")}, {9.0, 17.5, campo("A300")}, {15.1, 17.5, campo("A301")}, {16.3, 17.5, campo("A302")}, {17.5, 17.5, campo("A303")}, {18.7, 17.5, campo("A304")}, {5.5, 17.9, campo("A305")}, {6.8, 17.9, campo("A306")}, {8.1, 17.9, campo("A307")}, {9.0, 17.9, campo("A308")}, {15.1, 17.9, campo("A309")}, {16.3, 17.9, campo("A310")}, {17.5, 17.9, campo("A311")}, {18.7, 17.9, campo("A312")}, {5.5, 18.3, campo("A313")}, {6.8, 18.3, campo("A314")}, {8.1, 18.3, campo("A315")}, {9.0, 18.3, campo("A316")}, {15.1, 18.3, campo("A317")}, {16.3, 18.3, campo("A318")}, {17.5, 18.3, campo("A319")}, {18.7, 18.3, campo("A320")}, {5.5, 18.7, campo("A321")}, {6.8, 18.7, campo("A322")}, {8.1, 18.7, campo("A323")}, {9.0, 18.7, campo("A324")}, {15.1, 18.7, campo("A325")}, {16.3, 18.7, campo("A326")}, {17.5, 18.7, campo("A327")}, {18.7, 18.7, campo("A328")}, {5.5, 19.1, campo("A329")}, {6.8, 19.1, campo("A330")}, {8.1, 19.1, campo("A331")}, {9.0, 19.1, campo("A332")}, {15.1, 19.1, campo("A333")}, {16.3, 19.1, campo("A334")}, {17.5, 19.1, campo("A335")}, {18.7, 19.1, campo("A336")}, {5.5, 19.5, campo("A337")}, {6.8, 19.5, campo("A338")}, {8.1, 19.5, campo("A339")}, {9.0, 19.5, campo("A340")}, {15.1, 19.5, campo("A341")}, {16.3, 19.5, campo("A342")}, {17.5, 19.5, campo("A343")}, {18.7, 19.5, campo("A344")}, {13.8, 20.7, campo("A361")},
};
const Atteso kAttesoCuo8[] = {
    {5.3, 1.1, campo("A1")}, {18.9, 1.1, costante("0 1")},
};
const Atteso kAttesoCuo9[] = {
    {5.3, 1.1, campo("A1")}, {18.9, 1.1, costante("0 1")}, {5.5, 2.7, campo("A362")}, {8.5, 2.7, campo("A363")}, {10.1, 2.7, campo("A364")}, {11.4, 2.7, campo("A365")}, {14.9, 2.7, campo("A366")}, {17.9, 2.7, campo("A367")}, {13.2, 3.9, campo("A368")}, {14.0, 3.9, campo("A369")}, {14.4, 3.9, campo("A370")}, {14.8, 3.9, campo("A371")}, {15.4, 3.9, campo("A372")}, {15.8, 3.9, campo("A373")}, {16.2, 3.9, campo("A374")}, {16.8, 3.9, campo("A375")}, {17.3, 3.9, campo("A376")}, {17.8, 3.9, campo("A377")}, {18.2, 3.9, campo("A378")}, {18.7, 3.9, campo("A379")}, {19.2, 3.9, campo("A380")}, {5.5, 13.9, campo("A381")}, {9.3, 13.9, campo("A382")}, {13.2, 13.9, campo("A383")}, {17.0, 13.9, campo("A384")}, {5.1, 15.0, campo("A385")}, {5.8, 15.0, campo("A386")}, {6.3, 15.0, campo("A387")}, {6.8, 15.0, campo("A388")}, {7.3, 15.0, campo("A389")}, {7.8, 15.0, campo("A390")}, {8.3, 15.0, campo("A391")}, {8.6, 15.0, campo("A392")}, {9.1, 15.0, campo("A393")}, {9.6, 15.0, campo("A394")}, {10.1, 15.0, campo("A395")}, {10.6, 15.0, campo("A396")}, {11.1, 15.0, campo("A397")}, {12.1, 15.0, campo("B101")}, {14.1, 15.0, campo("B102")}, {5.1, 19.5, campo("A440")}, {6.3, 19.5, pat("A441")}, {12.1, 19.5, giornoMese("A442", "A443")}, {14.5, 19.5, giornoMese("A444", "A445")}, {17.1, 19.5, campo("A446")}, {19.1, 19.5, campo("A447")},
};
const Atteso kAttesoCuo10[] = {
    {5.3, 1.1, campo("A1")}, {18.9, 1.1, costante("0 1")}, {5.3, 3.1, campo("A448")}, {8.3, 3.1, campo("A449")}, {11.3, 3.1, campo("A450")}, {14.1, 3.1, campo("A451")}, {17.0, 3.1, campo("A452")}, {5.3, 3.9, campo("A453")}, {8.3, 3.9, campo("A454")}, {11.3, 3.9, campo("A455")}, {14.1, 3.9, campo("A456")}, {17.0, 3.9, campo("A457")}, {5.3, 4.7, campo("A458")}, {8.3, 4.7, campo("A459")}, {11.3, 4.7, campo("A460")}, {5.1, 6.3, data("A461")}, {7.9, 6.3, data("A462")}, {10.9, 6.3, campo("A463")}, {13.8, 6.3, campo("A464")}, {15.4, 6.3, campo("A465")}, {16.1, 6.3, campo("A466")}, {5.1, 11.5, campo("A482")}, {5.9, 11.5, campo("A483")}, {7.1, 11.5, campo("A496")}, {7.7, 11.5, campo("A497")}, {8.6, 11.5, campo("A484")}, {9.4, 11.5, campo("A485")}, {10.2, 11.5, campo("A486")}, {11.8, 11.5, campo("A488")}, {14.8, 11.5, campo("A489")}, {17.4, 11.5, campo("A490")}, {18.1, 11.5, campo("A491")}, {18.7, 11.5, campo("A492")}, {5.5, 12.7, campo("A493")}, {8.7, 12.7, campo("A498")}, {10.3, 12.7, campo("A499")}, {13.5, 12.7, campo("A500")}, {15.2, 12.7, campo("B1")}, {5.5, 14.3, campo("B2")}, {8.1, 14.3, campo("B3")}, {9.6, 14.3, campo("B4")}, {12.1, 14.3, campo("B5")}, {14.4, 14.3, campo("B6")}, {5.3, 15.8, campo("B7")}, {7.0, 15.8, campo("B8")}, {9.2, 15.8, campo("B9")}, {5.1, 17.0, campo("B10")}, {5.9, 17.0, campo("B11")}, {7.8, 17.0, campo("B12")}, {8.4, 17.0, campo("B13")}, {10.3, 17.0, campo("B14")}, {11.2, 17.0, campo("B15")}, {12.1, 17.0, campo("B16")}, {14.7, 17.0, campo("B17")}, {17.3, 17.0, campo("B18")}, {5.1, 18.2, campo("B19")}, {5.7, 18.2, campo("B20")}, {6.3, 18.2, campo("B21")}, {7.9, 18.2, campo("B22")}, {14.5, 18.2, campo("B23")}, {16.5, 18.2, campo("B24")}, {5.5, 19.8, campo("B25")}, {8.1, 19.8, campo("B26")}, {9.3, 19.8, campo("B27")}, {12.1, 19.8, campo("B28")}, {15.1, 19.8, campo("B29")},
};
const Atteso kAttesoCuo11[] = {
    {5.3, 1.1, campo("A1")}, {18.9, 1.1, costante("0 1")}, {5.3, 3.1, campo("B52")}, {9.9, 3.1, campo("B53")}, {11.1, 3.1, campo("B54")}, {11.9, 3.1, campo("B55")}, {13.3, 3.1, campo("B56")}, {13.9, 3.1, campo("B57")}, {15.3, 3.1, campo("B58")}, {5.3, 4.3, campo("B59")}, {8.2, 4.3, campo("B60")}, {11.3, 4.3, campo("B61")}, {13.9, 4.3, campo("B62")}, {16.9, 4.3, campo("B63")}, {5.3, 5.5, campo("B64")}, {8.2, 5.5, campo("B65")}, {11.3, 5.5, campo("B66")}, {14.3, 5.5, campo("B67")}, {17.3, 5.5, campo("B68")}, {5.3, 6.7, campo("B69")}, {8.2, 6.7, campo("B70")}, {11.3, 6.7, campo("B71")}, {5.3, 8.3, campo("B72")}, {11.3, 8.3, campo("B73")}, {16.9, 8.3, campo("B74")}, {5.3, 9.5, campo("B103")},
};
const Atteso kAttesoCuo12[] = {
    {5.3, 1.1, campo("A1")}, {18.9, 1.1, costante("0 1")}, {5.9, 2.3, campo("B75")}, {6.6, 2.3, campo("B76")}, {7.3, 2.3, campo("B77")}, {8.0, 2.3, campo("B78")}, {8.7, 2.3, campo("B79")}, {9.4, 2.3, campo("B80")}, {10.1, 2.3, campo("B81")}, {10.8, 2.3, campo("B82")}, {11.5, 2.3, campo("B83")}, {12.2, 2.3, campo("B84")}, {12.9, 2.3, campo("B85")}, {13.7, 2.3, campo("B86")}, {14.4, 2.3, campo("B87")}, {15.1, 2.3, campo("B88")}, {15.8, 2.3, campo("B89")}, {16.5, 2.3, campo("B90")}, {17.2, 2.3, campo("B91")}, {17.9, 2.3, campo("B92")}, {18.6, 2.3, campo("B93")},
};
// clang-format on

struct PaginaAttesa {
  std::string_view modello;
  std::span<const Atteso> voci;
};
const PaginaAttesa kDipendente[] = {
    {"cuo4.pdf", kAttesoCuo4},   {"cuo5.pdf", kAttesoCuo5},   {"cuo6.pdf", kAttesoCuo6Modulo1},
    {"cuo6.pdf", kAttesoCuo6Modulo2}, {"cuo6.pdf", kAttesoCuo6Modulo3}, {"cuo7.pdf", kAttesoCuo7},
    {"cuo8.pdf", kAttesoCuo8},   {"cuo9.pdf", kAttesoCuo9},   {"cuo10.pdf", kAttesoCuo10},
    {"cuo11.pdf", kAttesoCuo11}, {"cuo12.pdf", kAttesoCuo12},
};

class PagineDipendenteTest : public PagineTest {
 protected:
  std::string testo(const Pezzo& p) const {
    switch (p.tipo) {
      case Pezzo::campo: return valore(p.a);
      case Pezzo::costante: return std::string(p.a);
      case Pezzo::data: return print::dateSecondForm(valore(p.a));
      case Pezzo::pat: return print::spacedPat(valore(p.a));
      case Pezzo::carattere: return records::mid(valore(p.a), p.n, 1);
      case Pezzo::giornoMese: return valore(p.a) + " " + valore(p.b);
    }
    return {};
  }
  std::vector<Testo> attesi(std::span<const Atteso> voci) const {
    std::vector<Testo> out;
    for (const Atteso& a : voci) out.push_back({a.x, a.y, 10, testo(a.pezzo)});
    return out;
  }
  // The tax pages: every page of the employee after the personal data page.
  static std::vector<const PaginaRisolta*> tasse() {
    std::vector<const PaginaRisolta*> out;
    for (const printcu::PaginaDipendente& p : printcu::pagineOrdinaria()) out.push_back(p.pagina);
    return {out.begin() + 2, out.end()};
  }
};

TEST_F(PagineDipendenteTest, EveryTaxPageDrawsItsItemsWhereTheFormHasThem) {
  const auto pagine = tasse();
  ASSERT_EQ(pagine.size(), std::size(kDipendente));
  for (std::size_t i = 0; i < pagine.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pagine[i]->pagina().modello, kDipendente[i].modello);
    EXPECT_EQ(pagine[i]->pagina().punti, 10);
    const std::vector<Testo> disegnati = pagine[i]->testi(dati);
    const std::vector<Testo> attesi = this->attesi(kDipendente[i].voci);
    ASSERT_EQ(disegnati.size(), attesi.size());
    for (std::size_t j = 0; j < attesi.size(); ++j) EXPECT_EQ(disegnati[j], attesi[j]) << "item " << j;
  }
}

TEST_F(PagineTest, AgentPagesDrawTheAgentsFieldsInTheirFormats) {
  campifcu[1] = "2";
  campifcu[14] = "12  ";
  campifcu[15] = "7   ";
  campifcu[22] = "15032020";
  const std::vector<Testo> cuo1 = {
      {12.0, 3.8, 11, print::spaced(agente(3), 16)}, {12.6, 5.0, 11, "X"},
      {4.9, 6.3, 10, agente(3)},   {4.9, 7.5, 10, agente(5)},   {12.8, 7.5, 10, agente(6)},
      {4.9, 8.7, 10, agente(7)},   {9.1, 8.7, 10, agente(8)},   {4.9, 9.9, 10, agente(9)},
      {12.0, 9.9, 10, agente(10)}, {14.5, 9.9, 11, print::spaced(agente(11), 11)},
      {4.9, 11.1, 10, agente(12)}, {12.8, 11.1, 10, agente(13)}, {5.4, 12.3, 10, " 19"},
      {9.4, 12.3, 10, agente(16)}, {13.2, 12.3, 10, agente(17)}, {8.4, 13.5, 10, agente(20)},
      {18.9, 14.2, 10, agente(21)}, {6.7, 15.0, 10, "15 03  2020"}, {13.2, 15.0, 10, agente(23)},
  };
  EXPECT_EQ(printcu::paginaFrontespizio().testi(dati), cuo1);
  EXPECT_EQ(printcu::paginaFrontespizio().pagina().modello, "cuo1.pdf");
  const std::vector<Testo> cuo2 = {
      {4.9, 5.5, 11, print::spaced(agente(3), 16)}, {4.9, 6.7, 11, agente(34)}, {10.0, 6.7, 11, agente(8)},
      {9.4, 9.1, 11, agente(35)},   {17.4, 9.1, 11, agente(37)},  {10.5, 11.1, 11, agente(20)},
      {17.4, 11.1, 11, agente(38)}, {4.9, 12.3, 11, agente(39)},  {10.2, 12.3, 11, agente(41)},
      {12.9, 14.6, 11, agente(16)},
  };
  EXPECT_EQ(printcu::paginaQuadroCt().testi(dati), cuo2);
  EXPECT_EQ(printcu::paginaQuadroCt().pagina().modello, "cuo2.pdf");
  EXPECT_EQ(printcu::paginaQuadroCt().pagina().punti, 11);
}

TEST_F(PagineTest, PersonalDataPageJoinsTheAgentAndTheEmployee) {
  poni("A5", "05041980");
  campifcu[26] = "16032020";
  const std::vector<Testo> cus1 = {
      {17.0, 2.7, 10, "2019"},
      {5.1, 5.1, 10, agente(3)},   {9.8, 5.1, 10, agente(5)},   {15.5, 5.1, 10, agente(6)},
      {5.1, 5.9, 10, agente(28)},  {11.5, 5.9, 10, agente(29)}, {12.5, 5.9, 10, agente(30)},
      {14.0, 5.9, 10, agente(31)}, {5.1, 6.7, 10, agente(7)},   {9.8, 6.7, 10, agente(8)},
      {16.5, 6.7, 10, agente(27)}, {18.2, 6.7, 10, agente(32)},
      {5.1, 7.5, 10, valore("A1")},  {9.8, 7.5, 10, valore("A2")},  {15.5, 7.5, 10, valore("A3")},
      {5.1, 8.7, 10, valore("A4")},  {5.8, 8.7, 10, "05 04  1980"}, {8.6, 8.7, 10, valore("A6")},
      {12.9, 8.7, 10, valore("A7")}, {15.7, 8.7, 10, valore("A8")}, {17.1, 8.7, 10, valore("A9")},
      {18.5, 8.7, 10, valore("A10")},
      {5.1, 9.9, 10, valore("A11")},  {15.4, 9.9, 10, valore("A12")},  {16.5, 9.9, 10, valore("A13")},
      {5.1, 11.1, 10, valore("A14")}, {15.5, 11.1, 10, valore("A15")}, {16.5, 11.1, 10, valore("A16")},
      {5.1, 12.3, 10, agente(9)},
      {5.1, 13.5, 10, valore("A17")}, {9.8, 13.5, 10, valore("A18")},
      {5.1, 14.7, 10, valore("A19")}, {16.5, 14.7, 10, valore("A20")}, {18.2, 14.7, 10, valore("A21")},
      {5.1, 15.9, 10, "16 03  2020"},
  };
  EXPECT_EQ(printcu::paginaAnagrafica().testi(dati), cus1);
  EXPECT_EQ(printcu::paginaAnagrafica().pagina().modello, "cus1.pdf");
}

// For every field of a record, the pages whose texts change when it changes.
template <typename Cambia>
std::map<std::string, std::set<std::string>> dovePrintato(const records::Layout& layout, Cambia cambia,
                                                         const fields::Lettore& dati,
                                                         const std::vector<const PaginaRisolta*>& pagine) {
  std::map<std::string, std::set<std::string>> dove;
  std::vector<std::vector<Testo>> prima;
  for (const PaginaRisolta* p : pagine) prima.push_back(p->testi(dati));
  // a template drawn more than once is named with its module number
  std::vector<std::string> nomi;
  std::map<std::string_view, int> volte;
  for (const PaginaRisolta* p : pagine) {
    const int n = ++volte[p->pagina().modello];
    nomi.push_back(std::string(p->pagina().modello) + (n > 1 ? " " + std::to_string(n) : ""));
  }
  for (const records::Field& f : layout.fields()) {
    cambia(f, true);
    for (std::size_t i = 0; i < pagine.size(); ++i) {
      const std::string& nome = nomi[i];
      if (pagine[i]->testi(dati) != prima[i]) dove[std::string(f.label)].insert(nome);
    }
    cambia(f, false);
  }
  return dove;
}

TEST_F(PagineDipendenteTest, EachEmployeeFieldLandsOnThePagesThatPrintIt) {
  std::vector<const PaginaRisolta*> pagine = {&printcu::paginaFrontespizio(), &printcu::paginaQuadroCt(),
                                              &printcu::paginaAnagrafica()};
  for (const PaginaRisolta* p : tasse()) pagine.push_back(p);
  // where the expected tables say each field goes
  std::map<std::string, std::set<std::string>> attesi;
  for (std::string_view l : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "A12", "A13",
                             "A14", "A15", "A16", "A17", "A18", "A19", "A20", "A21"})
    attesi[std::string(l)].insert("cus1.pdf");
  for (std::size_t i = 0; i < std::size(kDipendente); ++i) {
    const std::string nome = std::string(kDipendente[i].modello) + (i == 3 ? " 2" : i == 4 ? " 3" : "");
    for (const Atteso& a : kDipendente[i].voci) {
      if (a.pezzo.tipo == Pezzo::costante) continue;
      attesi[std::string(a.pezzo.a)].insert(nome);
      if (a.pezzo.tipo == Pezzo::giornoMese) attesi[std::string(a.pezzo.b)].insert(nome);
    }
  }
  // a module's condition is its field too
  attesi["B110"].insert("cuo6.pdf 2");
  attesi["B117"].insert("cuo6.pdf 3");
  const auto dove = dovePrintato(
      archives::cudipLayout(),
      [this](const records::Field& f, bool cambiato) {
        auto& a = f.array == records::FieldArray::campicu ? campicu : campicu2;
        static std::string tenuto;
        if (cambiato) {
          tenuto = a[f.index];
          a[f.index] = f.label == "B110" || f.label == "B117" ? std::string("0   ") : std::string(f.width, '\x7F');
        } else {
          a[f.index] = tenuto;
        }
      },
      dati, pagine);
  EXPECT_EQ(dove, attesi);

  // what no page prints
  std::vector<std::string> mai, attesiMai;
  for (const records::Field& f : archives::cudipLayout().fields())
    if (!dove.contains(std::string(f.label))) mai.push_back(std::string(f.label));
  const std::tuple<char, int, int> assenti[] = {
      {'A', 50, 52},   {'A', 73, 74},   {'A', 100, 100}, {'A', 102, 102}, {'A', 122, 122}, {'A', 142, 149},
      {'A', 179, 179}, {'A', 181, 189}, {'A', 191, 192}, {'A', 196, 199}, {'A', 207, 210}, {'A', 215, 215},
      {'A', 217, 225}, {'A', 251, 254}, {'A', 345, 360}, {'A', 398, 439}, {'A', 467, 481}, {'A', 487, 487},
      {'A', 494, 495}, {'B', 30, 51},   {'B', 94, 100},  {'B', 104, 104},
  };
  for (const auto& [lettera, da, a] : assenti)
    for (int i = da; i <= a; ++i) attesiMai.push_back(lettera + std::to_string(i));
  EXPECT_EQ(mai, attesiMai);
}

TEST_F(PagineTest, EachAgentFieldLandsOnThePagesThatPrintIt) {
  std::vector<const PaginaRisolta*> pagine = {&printcu::paginaFrontespizio(), &printcu::paginaQuadroCt(),
                                              &printcu::paginaAnagrafica()};
  const auto dove = dovePrintato(
      archives::frontespiziocuLayout(),
      [this](const records::Field& f, bool cambiato) {
        static std::string tenuto;
        if (cambiato) {
          tenuto = campifcu[f.index];
          campifcu[f.index] = f.label == "1" ? "1" : std::string(f.width, '\x7F');
        } else {
          campifcu[f.index] = tenuto;
        }
      },
      dati, pagine);
  const std::map<std::string, std::set<std::string>> attesi = {
      {"1", {"cuo1.pdf"}},  {"3", {"cuo1.pdf", "cuo2.pdf", "cus1.pdf"}}, {"5", {"cuo1.pdf", "cus1.pdf"}},
      {"6", {"cuo1.pdf", "cus1.pdf"}},  {"7", {"cuo1.pdf", "cus1.pdf"}},  {"8", {"cuo1.pdf", "cuo2.pdf", "cus1.pdf"}},
      {"9", {"cuo1.pdf", "cus1.pdf"}},  {"10", {"cuo1.pdf"}}, {"11", {"cuo1.pdf"}}, {"12", {"cuo1.pdf"}},
      {"13", {"cuo1.pdf"}}, {"14", {"cuo1.pdf"}}, {"15", {"cuo1.pdf"}}, {"16", {"cuo1.pdf", "cuo2.pdf"}},
      {"17", {"cuo1.pdf"}}, {"20", {"cuo1.pdf", "cuo2.pdf"}}, {"21", {"cuo1.pdf"}}, {"22", {"cuo1.pdf"}},
      {"23", {"cuo1.pdf"}}, {"26", {"cus1.pdf"}}, {"27", {"cus1.pdf"}}, {"28", {"cus1.pdf"}},
      {"29", {"cus1.pdf"}}, {"30", {"cus1.pdf"}}, {"31", {"cus1.pdf"}}, {"32", {"cus1.pdf"}},
      {"34", {"cuo2.pdf"}}, {"35", {"cuo2.pdf"}}, {"37", {"cuo2.pdf"}}, {"38", {"cuo2.pdf"}},
      {"39", {"cuo2.pdf"}}, {"41", {"cuo2.pdf"}},
  };
  EXPECT_EQ(dove, attesi);
}

TEST_F(PagineTest, TheKindOfCommunicationMarksOnePlaceAtMost) {
  const struct {
    std::string valore;
    std::vector<double> x;
  } casi[] = {{"0", {}}, {" ", {}}, {"1", {6.8}}, {"2", {12.6}}, {"3", {16.8}}, {"4", {}}, {"A", {}}};
  for (const auto& c : casi) {
    campifcu[1] = c.valore;
    std::vector<double> x;
    for (const Testo& t : printcu::paginaFrontespizio().testi(dati))
      if (t.y == 5.0) x.push_back(t.x);
    EXPECT_EQ(x, c.x) << "'" << c.valore << "'";
  }
}

TEST_F(PagineTest, TheNumberOfCertificatesIsTheSumWithALeadingBlank) {
  const struct {
    std::string dip, aut, atteso;
  } casi[] = {{"12  ", "    ", " 12"}, {"    ", "    ", " 0"}, {"3   ", "2   ", " 5"}, {"AB  ", " 4  ", " 4"}};
  for (const auto& c : casi) {
    campifcu[14] = c.dip;
    campifcu[15] = c.aut;
    const auto testi = printcu::paginaFrontespizio().testi(dati);
    const auto it = std::find_if(testi.begin(), testi.end(), [](const Testo& t) { return t.x == 5.4; });
    ASSERT_NE(it, testi.end());
    EXPECT_EQ(it->testo, c.atteso) << c.dip << "+" << c.aut;
  }
}

TEST_F(PagineTest, ACompanysCodeIsSpacedToSixteenBoxes) {
  campifcu[3] = records::padTo("02847160161", 16);
  const auto testi = printcu::paginaFrontespizio().testi(dati);
  EXPECT_EQ(testi[0].testo, "0 2 8 4 7 1 6 0 1 6 1 " + std::string(10, ' '));
  EXPECT_EQ(testi[1].testo, records::padTo("02847160161", 16));  // at (4.9, 6.3), as stored
  EXPECT_EQ(printcu::paginaQuadroCt().testi(dati)[0].testo, testi[0].testo);
}

// Which heirs' modules and whether the CT page an employee gets.
TEST_F(PagineTest, TheHeirsModulesAndTheCtPageFollowTheirFields) {
  const struct {
    std::string quadroct, periodo2, periodo3;
    bool ct, modulo2, modulo3;
  } casi[] = {
      {"X", "    ", "    ", true, false, false}, {"x", "2018", "    ", true, true, false},
      {" ", "0   ", "5   ", false, false, true}, {"Y", "0000", "2017", false, false, true},
      {" ", "-3  ", "AB  ", false, false, false}, {" ", " 1  ", "2016", false, true, true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.quadroct + "|" + c.periodo2 + "|" + c.periodo3);
    campifcu[16] = c.quadroct;
    poni("B110", c.periodo2);
    poni("B117", c.periodo3);
    std::vector<bool> disegnate;
    for (const printcu::PaginaDipendente& p : printcu::pagineOrdinaria())
      disegnate.push_back(dati.vale(p.condizione, p.provato, {}));
    const std::vector<bool> attese = {c.ct, true, true, true, true, c.modulo2, c.modulo3,
                                      true, true, true, true, true, true};
    EXPECT_EQ(disegnate, attese);
  }
  const auto& pagine = printcu::pagineOrdinaria();
  EXPECT_EQ(pagine[0].pagina, &printcu::paginaQuadroCt());
  EXPECT_EQ(pagine[1].pagina, &printcu::paginaAnagrafica());
}

TEST_F(PagineTest, EdgeCasesOfTheEmployeesFormats) {
  // a short date, a short indicator field, a PAT of five characters, a blank
  // date, the module numbers
  poni("A29", "3112");
  poni("A121", "7");
  poni("A441", "12345      ");
  poni("A461", std::string(8, ' '));
  const auto pagine = printcu::pagineOrdinaria();
  const auto testoA = [&](std::size_t pagina, double x, double y) {
    for (const Testo& t : pagine[pagina].pagina->testi(dati))
      if (t.x == x && t.y == y) return t.testo;
    return std::string("(none)");
  };
  EXPECT_EQ(testoA(2, 12.0, 5.0), "31  12 ");
  EXPECT_EQ(testoA(2, 9.5, 10.7), "7");
  EXPECT_EQ(testoA(2, 7.9, 10.7), "");
  EXPECT_EQ(testoA(2, 11.2, 10.7), "");
  EXPECT_EQ(testoA(9, 6.3, 19.5), "1 2 3  4 5 " + std::string(13, ' '));
  EXPECT_EQ(testoA(10, 5.1, 6.3), std::string(11, ' '));
  for (std::size_t p : {4u, 5u, 6u}) EXPECT_EQ(testoA(p, 18.9, 1.1), print::moduleNumber(static_cast<int>(p) - 3));
  EXPECT_EQ(testoA(5, 5.2, 18.3), "(none)");  // no year on module 2
}

}  // namespace
