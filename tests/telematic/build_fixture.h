/*
 * Writes a small set of archives under the test's root, runs a telematic build over it and cuts
 * the resulting file back into records and fields. Data goes from field values through recordDi to
 * padded record images, which scrivi joins into the FCU5 and DCU5 archives; caselle gives the
 * window boxes that name the output. After the build, records splits the file and campiDi reads
 * the coded fields of one record. EmployeeBuildTest chains these steps, so that a test gives an
 * employee's values and reads back what was written.
 */
#pragma once
// A small certificate set on disk for the telematic build: agent record,
// archive parameters and employee records, and the boxes of the window.
#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "records/basew.h"
#include "records/layout.h"
#include "records/text.h"
#include "telematic/build.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

namespace telematic_testing {

// Field label or name -> value, padded to the field's width.
using Valori = std::map<std::string, std::string>;

// Starts from blank arrays, puts each padded value in the array and at the index that the layout
// gives for its key, then pads the image to the full record length. Records are found by position
// in their archive, so a shorter image would shift those after it.
inline std::string recordDi(const records::Layout& layout, const Valori& valori) {
  auto arrays = testing_support::fieldArrays(layout, {});
  for (const auto& [chiave, valore] : valori) {
    const records::Field& f = layout.at(chiave);
    auto& array = f.array == records::FieldArray::campicu ? arrays.campicu : arrays.campicu2;
    array[f.index] = records::padTo(valore, f.width);
  }
  return records::padTo(records::image(layout, arrays.campicu, arrays.campicu2), layout.recordLength());
}

// A company with a legal representative that presents the CT section
// through its intermediary.
inline Valori agenteBase() {
  // The two stored protocols differ from the numbers the tests type in boxes 2 and 3, so a test
  // can tell which of them reached an employee.
  return {{"tipocomunicazione", "0"},
          {"tipoditta", " "},
          {"codfissost", "01234567890"},
          {"cognomesost", "Rossi Costruzioni srl"},
          {"telefonosost", "0612345678"},
          {"emailsost", "amministrazione@rossicostruzioni.it"},
          {"codfisrapp", "RSSMRA80A01H501U"},
          {"codcarica", "01"},
          {"cognomerapp", "ROSSI"},
          {"nomerapp", "MARIO"},
          {"numcertdip", "3"},
          {"quadroct", "X"},
          {"tipoforn", "10"},
          {"codfisinter", "BNCLRA70B41F205X"},
          {"tipoimpegno", "1"},
          {"dataimpegno", "15022020"},
          {"tiposcelta", "B"},
          {"cellsost", "3331234567"},
          {"sedeentratel", "123"},
          {"sedeinter", "456"},
          {"cellinter", "3339876543"},
          {"emailinter", "studio@bianchi.it"},
          {"protocollo1", "stored protocol"},
          {"protocollo2", "999999"}};
}

inline std::string dipendente(const std::string& cf, const std::string& cognome, const std::string& nome,
                              const std::string& nascita) {
  return recordDi(archives::cudipLayout(),
                  {{"cfdip", cf}, {"cognomedip", cognome}, {"nomedip", nome}, {"datanascdip", nascita}});
}
// As long as one employee record, so that it takes a whole place in the archive and the records
// after it keep their numbers.
inline std::string nonInUso() { return std::string(6000, ' '); }

// What scrivi puts on disk; a test changes single members before the call. An fcu or dcu of false
// leaves that archive unwritten. For record2, no value means the normal parameters, an empty
// string ends the archive after the agent record, and 1200 blanks make a record that is not in
// use.
struct Insieme {
  Valori agente = agenteBase();
  std::string tipologia = "1", maxdip = "3";
  // record 1 taken, 2 not in use, 3 taken
  std::vector<std::string> dipendenti = {recordDi(archives::cudipLayout(), {{"cfdip", "BNCLCU85M01F205Z"},
                                                                            {"cognomedip", "BIANCHI"},
                                                                            {"nomedip", "LUCA"},
                                                                            {"sessodip", "M"},
                                                                            {"datanascdip", "01081985"},
                                                                            {"reddind", "28500.00"},
                                                                            {"ggdetraz", "365"},
                                                                            {"ritirpef", "6100.50"},
                                                                            {"addreg", "420.10"},
                                                                            {"addcomacc", "95"}}),
                                         nonInUso(),
                                         recordDi(archives::cudipLayout(), {{"cfdip", "VRDNNA90A41L219K"},
                                                                            {"cognomedip", "VERDI"},
                                                                            {"nomedip", "ANNA"},
                                                                            {"sessodip", "F"},
                                                                            {"datanascdip", "01011990"},
                                                                            {"redddet", "12400"},
                                                                            {"ggdetraz", "180"},
                                                                            {"datainizio", "01072019"},
                                                                            {"periodipart", "2"},
                                                                            {"irpefrimb", "310.00"}})};
  bool fcu = true, dcu = true;
  // record 2 as the parameters make it, unless this text is given instead
  std::optional<std::string> record2;
};

// Ends in "dati" while the folder on disk is "DATI", so the build has to find the folder whatever
// its case.
inline const std::string kDati = "C:\\morvane\\mv770\\2019\\dati";

class BuildTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    // The set number is part of the archive names: with 5 the build reads FCU5.019 and DCU5.019,
    // the names scrivi writes.
    records::basew().codcu = "5";
  }

  std::filesystem::path dati(const std::string& name) const { return host("c/morvane/mv770/2019/DATI/" + name); }
  std::filesystem::path output() const { return dati("TCU5"); }

  // Record 1 of the FCU archive is the agent and record 2 the parameters, joined in that order. An
  // archive that is switched off is not written, but one left by an earlier call is not removed
  // either: a test that needs it absent must clear the folder first.
  void scrivi(const Insieme& insieme) {
    const std::string parametri =
        recordDi(archives::paramarchiviLayout(), {{"tipologiacu", insieme.tipologia}, {"maxdip", insieme.maxdip}});
    if (insieme.fcu)
      writeFile(dati("FCU5.019"),
                recordDi(archives::frontespiziocuLayout(), insieme.agente) + insieme.record2.value_or(parametri));
    std::string dcu;
    for (const std::string& r : insieme.dipendenti) dcu += r;
    if (insieme.dcu) writeFile(dati("DCU5.019"), dcu);
  }

  // Box 1 is the kind of supply, box 5 the folder and box 6 the file name; the boxes not set here
  // keep their initial value.
  static telematic::Caselle caselle(const std::string& fornitura = "N") {
    telematic::Caselle tx;
    tx[0] = "5";
    tx[1] = fornitura;
    tx[5] = kDati;
    tx[6] = "TCU5";
    return tx;
  }

  // The records of the telematic file; every one must be framed.
  std::vector<std::string> records() const {
    const std::string bytes = readFile(output());
    std::vector<std::string> out;
    // These checks do not end the test: an incomplete last record is reported and then left out of
    // the result. A missing file gives no records and no failure here, so callers check the count.
    EXPECT_EQ(bytes.size() % 1900, 0u);
    for (std::size_t at = 0; at + 1900 <= bytes.size(); at += 1900) {
      out.push_back(bytes.substr(at, 1900));
      EXPECT_EQ(out.back().substr(1897), "A\r\n") << "record " << out.size();
    }
    return out;
  }
};

// A whole record: blanks with `pieces` at their positions (from 1), then the
// terminator.
inline std::string atteso(std::initializer_list<std::pair<std::size_t, std::string>> pieces) {
  // Positions count from 1 as in the record layout: {16, "CUR20"} fills columns 16 to 20. A piece
  // must end by column 1897, or the record would grow and the terminator move.
  std::string r(1897, ' ');
  for (const auto& [pos, text] : pieces) r.replace(pos - 1, text.size(), text);
  return r + "A\r\n";
}

inline std::string blanks(std::size_t n) { return std::string(n, ' '); }

// The key-value fields of a C, D or G record, each as its code and its
// value, up to the first slot without a code.
struct Scritto {
  std::string codice, valore;
  bool operator==(const Scritto&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Scritto& s) {
  return out << s.codice << "[" << s.valore << "]";
}
inline std::vector<Scritto> campiDi(const std::string& record) {
  std::vector<Scritto> out;
  // Slots are 24 bytes, 8 of code and 16 of value, from column 90. The last of the 75 starts at
  // offset 1865 and ends with column 1889.
  for (std::size_t at = 89; at + 24 <= 1889 + 1 && at + 24 <= record.size(); at += 24) {
    if (record.compare(at, 8, blanks(8)) == 0) break;
    out.push_back({record.substr(at, 8), record.substr(at + 8, 16)});
  }
  return out;
}

// The text must have at most 16 characters, because the unsigned difference would wrap for a
// longer one.
inline std::string aDestra(const std::string& testo) { return blanks(16 - testo.size()) + testo; }
inline std::string aSinistra(const std::string& testo) { return testo + blanks(16 - testo.size()); }
inline const std::string kFlag = blanks(15) + "1";

// The agent of the base set with every field that record D carries.
inline Valori agenteCompleto() {
  Valori a = telematic_testing::agenteBase();
  a["nomesost"] = "Edilizia e restauri";
  a["comunesost"] = "Roma";
  a["provsost"] = "RM";
  a["capsost"] = "00185";
  a["indirizzosost"] = "Via Nazionale 200";
  a["codattivita"] = "412000";
  a["codsede"] = "001";
  a["dataconsegna"] = "16032020";
  return a;
}

// Codes and values in file order without separators, so the result can be compared with a stretch
// of the record itself.
inline std::string testo(const std::vector<Scritto>& campi) {
  std::string out;
  for (const Scritto& c : campi) out += c.codice + c.valore;
  return out;
}

template <typename T>
std::vector<T> concat(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class EmployeeBuildTest : public BuildTest {
 protected:
  // A supply over the agent `agente` and the employee records `dipendenti`;
  // the records after A, B and C (when due) up to Z, which is kept apart.
  std::vector<std::string> fornitura(const Valori& agente, const std::vector<Valori>& dipendenti, telematic::Caselle tx,
                                     bool singola = false) {
    // The maximum is set to the number of employees given, so each of them is within reach of the
    // loop.
    Insieme insieme;
    insieme.agente = agente;
    insieme.dipendenti.clear();
    for (const Valori& d : dipendenti) insieme.dipendenti.push_back(recordDipendente(d));
    insieme.maxdip = std::to_string(dipendenti.size());
    scrivi(insieme);
    fake.dialogs->clear();
    build = telematic::Createlematico();
    EXPECT_EQ(build.scriviFornitura(tx, singola, false), telematic::Esito::completata);
    auto r = records();
    // A, B and C come before the employees when the CT section is marked, only A and B otherwise.
    // With fewer records than these and Z the result is empty and z keeps its earlier value.
    const std::size_t testa = agente.count("quadroct") && agente.at("quadroct") == "X" ? 3 : 2;
    if (r.size() < testa + 1) return {};
    z = r.back();
    return {r.begin() + static_cast<long>(testa), r.end() - 1};
  }
  std::vector<std::string> fornitura(const std::vector<Valori>& dipendenti) {
    return fornitura(agenteCompleto(), dipendenti, caselle());
  }

  static std::string recordDipendente(const Valori& valori) {
    // These defaults make a record that the loop takes, which needs a birth date; the values of
    // the test replace them key by key.
    Valori v = {
        {"cfdip", "BNCLCU85M01F205Z"}, {"cognomedip", "BIANCHI"}, {"nomedip", "LUCA"}, {"datanascdip", "01081985"}};
    for (const auto& [k, val] : valori) v[k] = val;
    return telematic_testing::recordDi(archives::cudipLayout(), v);
  }

  // The one employee's fields: of its D record, and of its G records run
  // together.
  struct Campi {
    std::vector<Scritto> d, g;
    // Gives the first field with the code. A long value is spread over several fields of one code,
    // so the rest of it has to be read from the list, and quanti tells how many there are.
    std::optional<std::string> valore(const std::vector<Scritto>& campi, const std::string& codice) const {
      for (const Scritto& c : campi)
        if (c.codice == codice) return c.valore;
      return std::nullopt;
    }
    std::optional<std::string> operator[](const std::string& codice) const {
      // Codes that start with DA are looked up in the D record and all others in the G records.
      return valore(codice.starts_with("DA") ? d : g, codice);
    }
    std::size_t quanti(const std::string& codice) const {
      const auto& campi = codice.starts_with("DA") ? d : g;
      return static_cast<std::size_t>(
          std::count_if(campi.begin(), campi.end(), [&](const Scritto& c) { return c.codice == codice; }));
    }
  };
  Campi campiDelDipendente(const Valori& dipendente, const Valori& agente = agenteCompleto()) {
    const auto r = fornitura(agente, {dipendente}, caselle());
    Campi out;
    if (r.empty()) return out;
    // With a single employee the first record is its D and those that follow are its G records,
    // joined here as if they were one.
    out.d = campiDi(r[0]);
    for (std::size_t i = 1; i < r.size(); ++i) out.g = concat(out.g, campiDi(r[i]));
    return out;
  }

  telematic::Createlematico build;
  std::string z;
};

}  // namespace telematic_testing
