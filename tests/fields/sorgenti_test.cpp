// The shared field vocabulary: sources read from the loaded records, tests on
// the own or another field, computed values and tests, and group gates.
#include "fields/sorgenti.h"

#include <string>

#include <gtest/gtest.h>

#include "archives/cudip.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/layout.h"
#include "telematic/campi.h"

namespace {

using namespace fields;

// The arrays behind one reader. The tests fill them first and call lettore() afterwards; an entry
// nobody fills stays empty.
struct Dati {
  records::Fields campicu{}, campicu2{}, campifcu{};
  Lettore lettore() const {
    Lettore l;
    l.imposta(Archivio::dipendente, campicu, campicu2);
    l.imposta(Archivio::sostituto, campifcu);
    return l;
  }
  // Finds a field's place by its name in the cudip layout, so that the tests need not know which
  // of the two employee arrays holds it.
  void poni(std::string_view nome, std::string valore) {
    const records::Field& f = archives::cudipLayout().at(nome);
    (f.array == records::FieldArray::campicu ? campicu : campicu2)[f.index] = std::move(valore);
  }
};

std::string doppioNome(const Lettore& d) { return d.testo(dipendente("nomedip")) + d.testo(dipendente("nomedip")); }
bool maschio(const Lettore& d) { return d.testo(dipendente("sessodip")) == "M"; }

TEST(SorgentiTest, SourcesReadTheirRecordTheirCharacterAConstantOrAComputedValue) {
  Dati d;
  d.poni("nomedip", "LUCA");
  d.poni("indicatori", "ABC");
  d.campifcu[5] = "ROSSI";
  const Lettore l = d.lettore();
  EXPECT_EQ(l.testo(dipendente("nomedip")), "LUCA");
  // The second argument picks one character, counted from 1: the 2 in ABC is B.
  EXPECT_EQ(l.testo(dipendente("indicatori", 2)), "B");
  EXPECT_EQ(l.testo(sostituto("5")), "ROSSI");
  EXPECT_EQ(l.testo(costante("0 1")), "0 1");
  EXPECT_EQ(l.testo(calcolato(doppioNome)), "LUCALUCA");
  // A name the layout does not know is found out when the source is resolved, not when it is
  // built.
  EXPECT_THROW(campoDi(dipendente("nessuno")), std::out_of_range);
}

TEST(SorgentiTest, TestsTakeTheOwnValueOrTheFieldTheyName) {
  Dati d;
  // The leading blanks belong to the case: the text must still count as the number 5. nomedip
  // stays empty, so a condition on it fails even when the own value is 9.
  d.poni("statoestero", "  5");
  d.poni("sessodip", "M");
  const Lettore l = d.lettore();
  struct Caso {
    Condizione c;
    std::string proprio;
    bool atteso;
  } casi[] = {
      {kSempre, "", true},
      {quando(Prova::positivo), "0,00", false},
      {quando(Prova::positivo), " 1.5", true},
      {quando(Prova::nonVuoto), "   ", false},
      {quando(Prova::dueCaratteri), " A ", false},
      {quando(Prova::unCarattere), " A ", true},
      {quando(Prova::segnato), "X", true},
      {quando(Prova::segnato), "x", false},
      {quando(Prova::esclusione), "2", true},
      {quando(Prova::esclusione), "3", false},
      {quando(Prova::positivo, dipendente("statoestero")), "", true},  // another field's value
      {quando(Prova::positivo, dipendente("nomedip")), "9", false},    // not the own one
      {vale(sostituto("1"), 2), "", false},
      {vale(dipendente("statoestero"), 5), "", true},
      {se(maschio), "", true},
      {unoDi("AB"), " B ", true},
      {unoDi("AB"), "C", false},
      {unoDi("AB"), "AB", false},  // one character, not a text holding one
      {unoDi("C", dipendente("sessodip")), "C", false},
      {nessunoDi("C"), "   ", true},
      {nessunoDi("MF", dipendente("sessodip")), "", false},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.proprio);
    // k.c.su is the source the condition names, and campoDi resolves it to its field. The own
    // value is passed beside it and counts only for conditions that name no other field.
    EXPECT_EQ(l.vale(k.c, campoDi(k.c.su), k.proprio), k.atteso);
  }
}

// An empty statoestero has to count as 0 here, which is what closes the gate in the first round of
// the test below.
bool estero(const Lettore& d) { return d.valore(dipendente("statoestero")) > 0; }

TEST(SorgentiTest, AGateLetsThroughTheRowsOfItsGroupOnlyWhenItHolds) {
  using telematic::Campo;
  // A gruppo row writes nothing itself; it gates the rows after it up to the next gruppo row. The
  // one with kSempre therefore ends the foreign group, and DA003002 is written in both rounds.
  static constexpr Campo tabella[] = {
      {"DA002001", dipendente("cfdip"), telematic::kTesto},
      telematic::gruppo(se(estero)),
      {"DA002041", dipendente("locestera"), telematic::kTesto},
      {"DA002042", dipendente("indestero"), telematic::kTesto, telematic::nonVuoto},
      telematic::gruppo(kSempre),
      {"DA003002", kCostante, telematic::kFlag},
  };
  const telematic::ElencoCampi elenco(tabella);
  for (const bool fuori : {false, true}) {
    Dati d;
    d.poni("cfdip", "RSSMRA80A01H501U");
    d.poni("locestera", "PARIS");
    d.poni("statoestero", fuori ? "215" : "");
    telematic::StatoTelematico s;
    telematic::Totali totali{};
    // The output record is shared through basew(), so what the round before wrote is taken out
    // first.
    records::basew().recout[records::canali::kTelematico.uscita].clear();
    elenco.aggiungi(d.lettore(), s, totali, telematic::Forma::CD);
    // Open, the gate lets DA002041 through between DA002001 and DA003002, which makes 3. DA002042
    // adds nothing even then, as indestero is empty and the row asks for nonVuoto. Closed, 2 are
    // left.
    EXPECT_EQ(s.campid, fuori ? 3 : 2);
    // a range that begins inside the group keeps its gate
    telematic::StatoTelematico t;
    elenco.aggiungi(d.lettore(), t, totali, telematic::Forma::CD, 2, 3);
    EXPECT_EQ(t.campid, fuori ? 1 : 0);
  }
}

}  // namespace
