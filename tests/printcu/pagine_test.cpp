// The page tables of the CU certificates: everything every page draws for an
// agent and workers whose fields all hold distinct values, kept as an
// expected output; which field lands on which page; the edge cases.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "print/formati.h"
#include "printcu/pagine_autonomi.h"
#include "printcu/pagine_comuni.h"
#include "printcu/pagine_ordinaria.h"
#include "printcu/pagine_sintetica.h"
#include "records/numeri.h"
#include "records/record.h"
#include "records/text.h"
#include "tests/support/fake_pdf_writer.h"
#include "tests/support/golden.h"
#include "tests/support/records_fixture.h"

namespace {

using print::PaginaRisolta;
using print::Testo;
using printcu::Lavoratore;

// Pages take their values through dati, which SetUp binds to the agent, employee and self-employed
// records held here. The binding follows later changes: a test alters a field and asks the page
// for its texts again, with no second call of imposta. Most tests compare those texts and their
// coordinates directly, without a PDF writer.
class PagineTest : public testing::Test {
 protected:
  void SetUp() override {
    // As no two fields share a value, a page that reads the wrong field draws a visibly different
    // text.
    testing_support::distinctValues(archives::cudipLayout(), campicu, campicu2);
    testing_support::distinctValues(archives::cuautLayout(), campiaut);
    records::Fields agente{};
    testing_support::distinctValues(archives::frontespiziocuLayout(), agente);
    campifcu =
        records::Record(archives::frontespiziocuLayout(), records::image(archives::frontespiziocuLayout(), agente));
    // the heirs' modules need a tax period above 0
    poni("B110", "2018");
    poni("B117", "2017");
    dati.imposta(fields::Archivio::sostituto, campifcu);
    dati.imposta(fields::Archivio::dipendente, campicu, campicu2);
    dati.imposta(fields::Archivio::autonomo, campiaut);
  }
  // Sets an employee field by its label. The fields are spread over two arrays, and the layout
  // tells which array and which index a label stands for.
  void poni(std::string_view campo, std::string valore) {
    const records::Field& f = archives::cudipLayout().at(campo);
    (f.array == records::FieldArray::campicu ? campicu : campicu2)[f.index] = std::move(valore);
  }
  std::string valore(std::string_view campo) const {
    const records::Field& f = archives::cudipLayout().at(campo);
    return (f.array == records::FieldArray::campicu ? campicu : campicu2)[f.index];
  }

  records::Fields campicu{}, campicu2{}, campiaut{};
  records::Record campifcu{archives::frontespiziocuLayout()};
  fields::Lettore dati;
};

// The tax pages: every page of the employee after the personal data page.
std::vector<const PaginaRisolta*> tasse() {
  std::vector<const PaginaRisolta*> out;
  for (const printcu::PaginaDipendente& p : printcu::pagineOrdinaria()) out.push_back(p.pagina);
  return {out.begin() + 2, out.end()};
}

TEST_F(PagineTest, EveryPageOfTheCertificatesDrawsAsKept) {
  // The distinct value that SetUp gave this field is replaced by a real mark.
  campifcu["quadroct"] = "X";
  testing_support::FakePdfWriter w;
  printcu::paginaFrontespizio().disegna(w, dati);
  // The pages are drawn directly, without asking for their conditions, so the CT page and both
  // heirs' modules are always part of the expected output.
  for (const printcu::PaginaDipendente& p : printcu::pagineOrdinaria()) p.pagina->disegna(w, dati);
  for (const print::Pagina* p : {&printcu::paginaCus2(), &printcu::paginaCus3(), &printcu::paginaCus4(),
                                 &printcu::paginaCus5(), &printcu::paginaCus9()})
    PaginaRisolta(*p).disegna(w, dati);
  printcu::disegnaAnnotazioni(w, dati);
  printcu::disegnaCus10(w);
  // The same personal data page as for employees, this time resolved for a self-employed worker,
  // so it draws from the other record.
  printcu::paginaCus1(Lavoratore::autonomo).disegna(w, dati);
  for (const print::Pagina* p : {&printcu::paginaCus7(), &printcu::paginaCus8()}) PaginaRisolta(*p).disegna(w, dati);
  // The whole call log is compared, so a moved text or a changed drawing order shows up as much as
  // a wrong value.
  EXPECT_TRUE(testing_support::comeAtteso("printcu", "pagine.txt", w.recording->log()));
}

// The kind of communication is one X, at the place its code chooses, and none
// for any other code.
TEST_F(PagineTest, TheKindOfCommunicationIsMarkedAtItsOnePlace) {
  // Places for codes 1, 2 and 3 in this order: code 2 puts its X at 12.6.
  const double posti[] = {6.8, 12.6, 16.8};
  for (const std::string codice : {"0", "1", "2", "3", "4", " "}) {
    SCOPED_TRACE(codice);
    campifcu["tipocomunicazione"] = codice;
    std::vector<double> segnati;
    for (const Testo& t : printcu::paginaFrontespizio().testi(dati))
      if (t.y == 5.0 && std::find(std::begin(posti), std::end(posti), t.x) != std::end(posti) && t.testo == "X")
        segnati.push_back(t.x);
    // A blank has the value 0. The range test comes before the lookup, so codes 0 and 4 never
    // index outside the three places.
    const int n = static_cast<int>(records::textValue(codice));
    EXPECT_EQ(segnati, n >= 1 && n <= 3 ? std::vector<double>{posti[n - 1]} : std::vector<double>{});
  }
}

// For every field of a record, the pages whose texts change when it changes.
template <typename Cambia>
std::map<std::string, std::set<std::string>> dovePrintato(const records::Layout& layout, Cambia cambia,
                                                          const fields::Lettore& dati,
                                                          const std::vector<const PaginaRisolta*>& pagine) {
  // Takes the texts of all pages once as a baseline, then changes one field at a time and notes
  // the pages that differ. A field that changes no page gets no entry, and the callers use that to
  // find what isn't printed.
  std::map<std::string, std::set<std::string>> dove;
  std::vector<std::vector<Testo>> prima;
  for (const PaginaRisolta* p : pagine) prima.push_back(p->testi(dati));
  // a template drawn more than once is named with its module number
  std::vector<std::string> nomi;
  // The first use of a template keeps its plain name and later ones get a number: the three
  // cuo6.pdf pages become "cuo6.pdf", "cuo6.pdf 2" and "cuo6.pdf 3".
  std::map<std::string_view, int> volte;
  for (const PaginaRisolta* p : pagine) {
    const int n = ++volte[p->pagina().modello];
    nomi.push_back(std::string(p->pagina().modello) + (n > 1 ? " " + std::to_string(n) : ""));
  }
  for (const records::Field& f : layout.fields()) {
    cambia(f, true);
    for (std::size_t i = 0; i < pagine.size(); ++i) {
      const std::string& nome = nomi[i];
      // Whole lists are compared, so a text that appears, disappears or moves counts as well as
      // one that reads differently.
      if (pagine[i]->testi(dati) != prima[i]) dove[std::string(f.label)].insert(nome);
    }
    // The old value has to come back before the next field is tried, or its change would be put
    // down to that field too.
    cambia(f, false);
  }
  return dove;
}

TEST_F(PagineTest, EachEmployeeFieldLandsOnAPageButThoseNoPagePrints) {
  std::vector<const PaginaRisolta*> pagine = {&printcu::paginaFrontespizio(), &printcu::paginaQuadroCt(),
                                              &printcu::paginaCus1(Lavoratore::dipendente)};
  for (const PaginaRisolta* p : tasse()) pagine.push_back(p);
  const auto dove = dovePrintato(
      archives::cudipLayout(),
      [this](const records::Field& f, bool cambiato) {
        auto& a = f.array == records::FieldArray::campicu ? campicu : campicu2;
        // Carries the old value from the first call to the second. One variable is enough because
        // each field is restored before the next is changed.
        static std::string tenuto;
        if (cambiato) {
          tenuto = a[f.index];
          // The two heirs' periods decide whether a module has anything to draw, so they get a 0
          // that switches it off. Every other field is filled over its full width with a character
          // that ordinary data doesn't contain.
          a[f.index] = f.label == "B110" || f.label == "B117" ? std::string("0   ") : std::string(f.width, '\x7F');
        } else {
          a[f.index] = tenuto;
        }
      },
      dati, pagine);
  // the personal data on the personal data page only, a module's condition on its module
  for (std::string_view l : {"A1", "A2", "A6", "A11", "A21"}) EXPECT_TRUE(dove.at(std::string(l)).contains("cus1.pdf"));
  EXPECT_TRUE(dove.at("B110").contains("cuo6.pdf 2"));
  EXPECT_TRUE(dove.at("B117").contains("cuo6.pdf 3"));

  // what no page prints
  std::vector<std::string> mai, attesiMai;
  // Collected in the order of the layout, so the ranges below have to follow that order for the
  // two lists to be equal.
  for (const records::Field& f : archives::cudipLayout().fields())
    if (!dove.contains(std::string(f.label))) mai.push_back(std::string(f.label));
  // Both ends of a range are included: {'A', 50, 52} stands for A50, A51 and A52. The check works
  // both ways: a field that a page starts to print fails it, and so does one that is no longer
  // printed.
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
  // Only the front page, the CT page and the personal data page are searched here, not the tax
  // pages.
  std::vector<const PaginaRisolta*> pagine = {&printcu::paginaFrontespizio(), &printcu::paginaQuadroCt(),
                                              &printcu::paginaCus1(Lavoratore::dipendente)};
  const auto dove = dovePrintato(
      archives::frontespiziocuLayout(),
      [this](const records::Field& f, bool cambiato) {
        static std::string tenuto;
        if (cambiato) {
          tenuto = campifcu[f];
          // Field 1 isn't printed as text but decides where an X goes, so it needs a code that
          // marks a place; the filler would mark none.
          campifcu[f] = f.label == "1" ? "1" : std::string(f.width, '\x7F');
        } else {
          campifcu[f] = tenuto;
        }
      },
      dati, pagine);
  // The maps must be equal as a whole, so a label without an entry here must not change any of the
  // three pages.
  const std::map<std::string, std::set<std::string>> attesi = {
      {"1", {"cuo1.pdf"}},
      {"3", {"cuo1.pdf", "cuo2.pdf", "cus1.pdf"}},
      {"5", {"cuo1.pdf", "cus1.pdf"}},
      {"6", {"cuo1.pdf", "cus1.pdf"}},
      {"7", {"cuo1.pdf", "cus1.pdf"}},
      {"8", {"cuo1.pdf", "cuo2.pdf", "cus1.pdf"}},
      {"9", {"cuo1.pdf", "cus1.pdf"}},
      {"10", {"cuo1.pdf"}},
      {"11", {"cuo1.pdf"}},
      {"12", {"cuo1.pdf"}},
      {"13", {"cuo1.pdf"}},
      {"14", {"cuo1.pdf"}},
      {"15", {"cuo1.pdf"}},
      {"16", {"cuo1.pdf", "cuo2.pdf"}},
      {"17", {"cuo1.pdf"}},
      {"20", {"cuo1.pdf", "cuo2.pdf"}},
      {"21", {"cuo1.pdf"}},
      {"22", {"cuo1.pdf"}},
      {"23", {"cuo1.pdf"}},
      {"26", {"cus1.pdf"}},
      {"27", {"cus1.pdf"}},
      {"28", {"cus1.pdf"}},
      {"29", {"cus1.pdf"}},
      {"30", {"cus1.pdf"}},
      {"31", {"cus1.pdf"}},
      {"32", {"cus1.pdf"}},
      {"34", {"cuo2.pdf"}},
      {"35", {"cuo2.pdf"}},
      {"37", {"cuo2.pdf"}},
      {"38", {"cuo2.pdf"}},
      {"39", {"cuo2.pdf"}},
      {"41", {"cuo2.pdf"}},
  };
  EXPECT_EQ(dove, attesi);
}

TEST_F(PagineTest, TheKindOfCommunicationMarksOnePlaceAtMost) {
  // Here every text on the row at 5.0 counts, not just an X at a known place, so a stray mark
  // elsewhere on the row would fail too. A letter has no value and marks nothing, like 0.
  const struct {
    std::string valore;
    std::vector<double> x;
  } casi[] = {{"0", {}}, {" ", {}}, {"1", {6.8}}, {"2", {12.6}}, {"3", {16.8}}, {"4", {}}, {"A", {}}};
  for (const auto& c : casi) {
    campifcu["1"] = c.valore;
    std::vector<double> x;
    for (const Testo& t : printcu::paginaFrontespizio().testi(dati))
      if (t.y == 5.0) x.push_back(t.x);
    EXPECT_EQ(x, c.x) << "'" << c.valore << "'";
  }
}

TEST_F(PagineTest, TheNumberOfCertificatesIsTheSumWithALeadingBlank) {
  // Each count is turned into a number before adding, and the blank stands where a minus sign
  // would go: 3 and 2 give " 5". Blank fields and letters count as 0, so "AB" with " 4" gives "
  // 4", and two blank fields still print " 0".
  const struct {
    std::string dip, aut, atteso;
  } casi[] = {{"12  ", "    ", " 12"}, {"    ", "    ", " 0"}, {"3   ", "2   ", " 5"}, {"AB  ", " 4  ", " 4"}};
  for (const auto& c : casi) {
    campifcu["14"] = c.dip;
    campifcu["15"] = c.aut;
    const auto testi = printcu::paginaFrontespizio().testi(dati);
    // Looks for the horizontal position alone and takes the first text found there.
    const auto it = std::find_if(testi.begin(), testi.end(), [](const Testo& t) { return t.x == 5.4; });
    // Has to stop the test here, as the next line reads through the iterator.
    ASSERT_NE(it, testi.end());
    EXPECT_EQ(it->testo, c.atteso) << c.dip << "+" << c.aut;
  }
}

TEST_F(PagineTest, ACompanysCodeIsSpacedToSixteenBoxes) {
  campifcu["3"] = records::padTo("02847160161", 16);
  const auto testi = printcu::paginaFrontespizio().testi(dati);
  // Every character is followed by a blank: 11 digits make 22 characters and the 5 blanks of
  // padding another 10, so all 16 boxes are covered by 32.
  EXPECT_EQ(testi[0].testo, "0 2 8 4 7 1 6 0 1 6 1 " + std::string(10, ' '));
  EXPECT_EQ(testi[1].testo, records::padTo("02847160161", 16));  // at (4.9, 6.3), as stored
  EXPECT_EQ(printcu::paginaQuadroCt().testi(dati)[0].testo, testi[0].testo);
}

// Which heirs' modules and whether the CT page an employee gets.
TEST_F(PagineTest, TheHeirsModulesAndTheCtPageFollowTheirFields) {
  // A module needs a period whose value is above 0: "0000", "-3" and letters give none, while " 1
  // " does. The CT page wants an X, large or small, and Y doesn't count. The two modules are
  // independent of each other.
  const struct {
    std::string quadroct, periodo2, periodo3;
    bool ct, modulo2, modulo3;
  } casi[] = {
      {"X", "    ", "    ", true, false, false},  {"x", "2018", "    ", true, true, false},
      {" ", "0   ", "5   ", false, false, true},  {"Y", "0000", "2017", false, false, true},
      {" ", "-3  ", "AB  ", false, false, false}, {" ", " 1  ", "2016", false, true, true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.quadroct + "|" + c.periodo2 + "|" + c.periodo3);
    campifcu["16"] = c.quadroct;
    poni("B110", c.periodo2);
    poni("B117", c.periodo3);
    std::vector<bool> disegnate;
    // Evaluates each page's condition without drawing it, in printing order.
    for (const printcu::PaginaDipendente& p : printcu::pagineOrdinaria())
      disegnate.push_back(dati.vale(p.condizione, p.provato, {}));
    // The CT page, the personal data page, cuo4 to cuo6, the two heirs' modules, then cuo7 to
    // cuo12, which are printed for everybody.
    const std::vector<bool> attese = {c.ct, true, true, true, true, c.modulo2, c.modulo3,
                                      true, true, true, true, true, true};
    EXPECT_EQ(disegnate, attese);
  }
  // Compares addresses, so these two entries must be the shared page objects themselves and not
  // copies. tasse() relies on this order.
  const auto& pagine = printcu::pagineOrdinaria();
  EXPECT_EQ(pagine[0].pagina, &printcu::paginaQuadroCt());
  EXPECT_EQ(pagine[1].pagina, &printcu::paginaCus1(Lavoratore::dipendente));
}

TEST_F(PagineTest, EdgeCasesOfTheEmployeesFormats) {
  // a short date, a short indicator field, a PAT of five characters, a blank
  // date, the module numbers
  poni("A29", "3112");
  // The field is printed piece by piece: with a single character stored, the first place shows 7
  // and the later ones get empty texts, not a read past the end.
  poni("A121", "7");
  poni("A441", "12345      ");
  poni("A461", std::string(8, ' '));
  const auto pagine = printcu::pagineOrdinaria();
  // The index is the place in pagineOrdinaria, counted from 0 with the CT page included: 2 is
  // cuo4, 4 to 6 are the three cuo6 modules, 9 is cuo9 and 10 is cuo10.
  const auto testoA = [&](std::size_t pagina, double x, double y) {
    for (const Testo& t : pagine[pagina].pagina->testi(dati))
      if (t.x == x && t.y == y) return t.testo;
    return std::string("(none)");
  };
  // Day and month keep their places and the missing year is simply empty.
  EXPECT_EQ(testoA(2, 12.0, 5.0), "31  12 ");
  EXPECT_EQ(testoA(2, 9.5, 10.7), "7");
  EXPECT_EQ(testoA(2, 7.9, 10.7), "");
  EXPECT_EQ(testoA(2, 11.2, 10.7), "");
  // Each character is followed by a blank, with one more after the third where the printed boxes
  // have a gap.
  EXPECT_EQ(testoA(9, 6.3, 19.5), "1 2 3  4 5 " + std::string(13, ' '));
  // A blank date is still drawn, as its eight blanks and the three that separate its parts.
  EXPECT_EQ(testoA(10, 5.1, 6.3), std::string(11, ' '));
  // the module's number, its two digits apart
  EXPECT_EQ(testoA(4, 18.9, 1.1), "0 1");
  EXPECT_EQ(testoA(5, 18.9, 1.1), "0 2");
  EXPECT_EQ(testoA(6, 18.9, 1.1), "0 3");
  EXPECT_EQ(testoA(5, 5.2, 18.3), "(none)");  // no year on module 2
}

}  // namespace
