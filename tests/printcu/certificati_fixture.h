#pragma once
// A certificate set on disk for the certificate prints, whose fields hold
// distinct values: every field holds its own label (agent fields "F" and the
// number, self-employed fields "W" and the number), cut to its width.
#include <map>
#include <string>
#include <vector>

#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "records/basew.h"
#include "records/text.h"
#include "tests/support/fake_pdf_writer.h"
#include "tests/support/installation.h"

namespace printcu_testing {

using Valori = std::map<std::string, std::string>;

// The label of a field as its value: "A22", "F3", "W22"; the last characters
// of the label where the field is narrower.
inline std::string etichetta(const records::Layout& layout, const records::Field& f) {
  std::string l = std::string(layout.name() == archives::frontespiziocuLayout().name() ? "F"
                              : layout.name() == archives::cuautLayout().name()        ? "W"
                                                                                       : "") +
                  std::string(f.label);
  if (l.size() > f.width) l = l.substr(l.size() - f.width);
  return records::padTo(l, f.width);
}

// The record of `layout` with every field holding its label, then `valori`
// (by name or label) in their place; a record length of blanks for "vuoto".
inline std::string record(const records::Layout& layout, const Valori& valori = {}) {
  records::Fields campicu{}, campicu2{};
  for (const records::Field& f : layout.fields()) {
    auto& a = f.array == records::FieldArray::campicu ? campicu : campicu2;
    a[f.index] = etichetta(layout, f);
  }
  for (const auto& [chiave, valore] : valori) {
    const records::Field& f = layout.at(chiave);
    auto& a = f.array == records::FieldArray::campicu ? campicu : campicu2;
    a[f.index] = records::padTo(valore, f.width);
  }
  return records::padTo(records::image(layout, campicu, campicu2), layout.recordLength());
}

// The value that `record` gives to the field named `chiave` ("A22", "F3", "W22").
inline std::string valore(const std::string& chiave, const Valori& sostituto, const Valori& lavoratore) {
  const bool agente = chiave[0] == 'F', autonomo = chiave[0] == 'W';
  const records::Layout& layout = agente     ? archives::frontespiziocuLayout()
                                  : autonomo ? archives::cuautLayout()
                                             : archives::cudipLayout();
  const std::string label = agente || autonomo ? chiave.substr(1) : chiave;
  const records::Field& f = layout.at(label);
  const Valori& v = agente ? sostituto : lavoratore;
  for (const auto& [k, testo] : v)
    if (k == f.name || k == f.label) return records::padTo(testo, f.width);
  return etichetta(layout, f);
}

// The dates and the few fields the pages read as numbers hold real values.
inline Valori agente() {
  return {{"codfissost", "02847160161"}, {"dataconsegna", "16032020"}, {"dataimpegno", "15022020"},
          {"tipocomunicazione", "2"},    {"numcertdip", "3"},          {"numcertaut", "4"},
          {"codfissoc", "12345678901"}};
}
inline Valori dipendente(const std::string& cf) {
  return {{"cfdip", cf},
          {"datanascdip", "15041980"},
          {"datainizio", "01022019"},
          {"datafine", "30112019"},
          {"dataiscrfondo", "01012005"},
          {"indicatori", "ABCDEFGHIJKL"},
          {"db001412", "100"},  // else the loader blanks codprevcompl
          {"inailpat", "12345678901"}};
}
inline Valori autonomo(const std::string& cf) { return {{"cfaut", cf}, {"datanascaut", "08061975"}}; }

class CertificatiTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    writeFile(host("c/disco.ute"), "C:        ");
    writeFile(host("c/morvane/dcu.dat"), "$7      ");
  }
  std::filesystem::path dati(const std::string& nome) const { return host("c/morvane/mv770/2019/DATI/" + nome); }

  void scriviSostituto(const std::string& tipologia = "3", const std::string& maxdip = "9",
                       const std::string& maxaut = "9") {
    writeFile(dati("FCU7.019"), record(archives::frontespiziocuLayout(), agente()) +
                                    records::padTo(archives::immagineParamarchivi({tipologia, maxdip, maxaut, "0"}),
                                                   archives::frontespiziocuLayout().recordLength()));
  }
  void scriviDipendenti(const std::vector<std::string>& righe) { scriviArchivio("DCU7.019", righe); }
  void scriviAutonomi(const std::vector<std::string>& righe) { scriviArchivio("ACU7.019", righe); }
  void scriviArchivio(const std::string& nome, const std::vector<std::string>& righe) {
    std::string tutto;
    for (const std::string& r : righe) tutto += r;
    writeFile(dati(nome), tutto);
  }

  testing_support::FakePdfWriters writers;
};

}  // namespace printcu_testing
