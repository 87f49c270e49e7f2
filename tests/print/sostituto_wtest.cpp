// Every print window over an agent archive whose record 1 or record 2 is
// missing or not in use, or over no archive at all: the load step and the
// print button say so (with the telematic build's message), nothing is
// printed, no archive is written or created and every earlier file stays as
// it was.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "archives/paramarchivi.h"
#include "demo/installation.h"
#include "print770/finestre/impe.h"
#include "print770/finestre/laser770.h"
#include "print770/impegno.h"
#include "printcu/finestre/stlau.h"
#include "printcu/finestre/stordn.h"
#include "printcu/finestre/stsint.h"
#include "tests/support/installation.h"
#include "tests/support/modal.h"

namespace {

namespace fs = std::filesystem;
using testing_support::child;

const std::string kFcu = "C:\\morvane\\mv770\\2019\\DATI\\FCU1.019";
const std::string kIntermediario = "Contrllare Dati intermediario";

class SostitutoMancanteTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
    // what earlier prints left, which a refused print keeps
    for (const char* file : {"2019/770out.pdf", "2019/impt.pdf", "programma/cuo2020-1.pdf", "programma/cus2020-1.pdf"})
      writeFile(host("c/morvane/mv770/") / file, std::string("earlier ") + file);
  }

  // Every file of the year and program folders, archives and prints, with its bytes.
  std::map<fs::path, std::string> files() const {
    std::map<fs::path, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(host("c/morvane/mv770")))
      if (e.is_regular_file()) out[e.path()] = readFile(e.path());
    return out;
  }
};

TEST_F(SostitutoMancanteTest, EveryPrintSaysWhyPrintsNothingAndKeepsTheEarlierFiles) {
  const std::string senzaFrontespizio = archives::frontespizioMancante(kFcu);
  const std::string senzaParametri = archives::parametriMancanti(kFcu);
  const std::string inesistente = "Archivio inesistente " + kFcu;
  const fs::path fcu = host("c/morvane/mv770/2019/DATI/FCU1.019");
  const std::string intero = readFile(fcu);
  ASSERT_GE(intero.size(), 2400u);
  const struct Archivio {
    const char* nome;
    std::optional<std::string> contenuto;  // nothing: no archive
    const std::string& rifiuto;
  } archivi[] = {
      {"no archive", std::nullopt, inesistente},
      {"0 bytes", "", senzaFrontespizio},
      {"600 bytes", intero.substr(0, 600), senzaParametri},
      {"1200 bytes", intero.substr(0, 1200), senzaParametri},
      {"record 1 of NULs", std::string(1200, '\0') + intero.substr(1200), senzaFrontespizio},
      {"record 1 of blanks", std::string(1200, ' ') + intero.substr(1200), senzaFrontespizio},
  };
  const struct Finestra {
    const char* nome;
    std::function<std::unique_ptr<ui::Finestra>()> apri;
    bool intervallo;                       // boxes 1 and 2 hold the record range
    std::vector<std::string> dopoRifiuto;  // what the load step says after the refusal
    bool sceltaCu = false;                 // no set until "Cerca CU" picks one
  } finestre[] = {
      {"laser770", [] { return std::make_unique<print770::Laser770>(nullptr); }, false, {}},
      {"Impe77", [] { return std::make_unique<print770::Impe>(nullptr, print770::kImpe77); }, false, {kIntermediario}},
      {"ImpeCU", [] { return std::make_unique<print770::Impe>(nullptr, print770::kImpeCU); }, false, {}, true},
      {"stordn", [] { return std::make_unique<printcu::Stordn>(nullptr); }, true, {}},
      {"stsint", [] { return std::make_unique<printcu::Stsint>(nullptr); }, true, {}},
      {"stlau", [] { return std::make_unique<printcu::Stlau>(nullptr); }, true, {}},
  };
  testing_support::ScriptedPicks picks;
  for (const Archivio& a : archivi) {
    fs::remove(fcu);
    if (a.contenuto) writeFile(fcu, *a.contenuto);
    // the pick list offers only the sets whose record 1 is in use
    const bool elencato = a.contenuto && a.contenuto->starts_with('$');
    for (const Finestra& f : finestre) {
      SCOPED_TRACE(std::string(f.nome) + " over " + a.nome);
      const auto prima = files();
      fake.dialogs->clear();
      fake.launcher->viewed.clear();
      const auto w = f.apri();
      w->show();
      std::vector<std::string> attesi = {a.rifiuto}, stampa = {a.rifiuto};
      if (f.sceltaCu) {
        EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{});
        fake.dialogs->clear();
        picks.picker->answers = {{true, 0}};
        QTest::mouseClick(child<QPushButton>(w.get(), "Command10"), Qt::LeftButton);
        if (!elencato) {  // nothing picked: the print asks for a pick
          attesi.clear();
          stampa = {std::string(print770::kScegliCu)};
        }
      }
      attesi.insert(attesi.end(), f.dopoRifiuto.begin(), f.dopoRifiuto.end());
      EXPECT_EQ(fake.dialogs->texts(), attesi);

      if (f.intervallo) {
        w->Tx(1)->setText("1");
        w->Tx(2)->setText("4");
      }
      fake.dialogs->clear();
      QTest::mouseClick(child<QPushButton>(w.get(), "Command1"), Qt::LeftButton);
      EXPECT_EQ(fake.dialogs->texts(), stampa);
      EXPECT_TRUE(w->isVisible());
      EXPECT_TRUE(fake.launcher->viewed.empty());
      EXPECT_EQ(files(), prima);
    }
  }
}

// The same steps over the whole archive print and replace the earlier files.
TEST_F(SostitutoMancanteTest, OverTheWholeArchiveTheSameStepsPrint) {
  const std::function<std::unique_ptr<ui::Finestra>()> aperture[] = {
      [] { return std::make_unique<print770::Laser770>(nullptr); },
      [] { return std::make_unique<print770::Impe>(nullptr, print770::kImpe77); },
      [] { return std::make_unique<printcu::Stordn>(nullptr); },
      [] { return std::make_unique<printcu::Stsint>(nullptr); },
      [] { return std::make_unique<printcu::Stlau>(nullptr); },
  };
  for (const auto& apri : aperture) {
    const auto prima = files();
    const auto w = apri();
    SCOPED_TRACE(w->objectName().toStdString());
    w->show();
    QTest::mouseClick(child<QPushButton>(w.get(), "Command1"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_NE(files(), prima);
  }
  EXPECT_EQ(fake.launcher->viewed.size(), std::size(aperture));
}

}  // namespace
