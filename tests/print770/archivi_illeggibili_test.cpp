// The 770 print and the two commitment prints over an archive that cannot be
// opened or read: the box, no document, the earlier PDF kept, no viewer.
#include <functional>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "demo/installation.h"
#include "pdf/pdf_writer.h"
#include "print770/impegno.h"
#include "print770/stampa770.h"
#include "records/basew.h"
#include "tests/support/guasti.h"
#include "tests/support/installation.h"

namespace {

namespace fs = std::filesystem;

const std::string kDati = "C:\\morvane\\mv770\\2019\\DATI\\";
constexpr const char* kPerche = "*";  // the box of the archive's failure

bool stampa770() {
  print770::Dati770 dati;
  print770::carica770(dati);
  return print770::stampa770(dati, {});
}
bool impe77() {
  print770::CaselleImpegno tx;
  const print770::Lettura letto = print770::caricaImpe(print770::kImpe77, tx);
  return print770::stampaimpegno(print770::kImpe77, tx, letto);
}
// As the window: no set until one is picked, here set 1.
bool impeCU() {
  print770::CaselleImpegno tx;
  print770::Lettura letto = print770::caricaImpe(print770::kImpeCU, tx);
  records::basew().codcu = "1";
  letto = print770::caricaimpegno(tx);
  return print770::stampaimpegno(print770::kImpeCU, tx, letto);
}

enum class Guasto { mancante, cartella, scritturaNegata };

class ArchiviIlleggibiliTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
    // the prints of before, which a print that fails leaves as they are
    ASSERT_TRUE(stampa770());
    ASSERT_TRUE(impe77());
    prima770 = readFile(anno() / "770out.pdf");
    primaImpt = readFile(anno() / "impt.pdf");
    nomiPrima = nomi();
  }

  fs::path anno() const { return host("c/morvane/mv770/2019"); }
  std::set<std::string> nomi() const {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(anno())) out.insert(e.path().filename().string());
    return out;
  }

  void verifica(Guasto guasto) {
    struct Caso {
      const char* nome;
      std::function<bool()> stampa;
      std::string archivio;
      std::vector<std::string> messaggi;  // from the load step to the print
    } const casi[] = {
        {"770 FCU", stampa770, "FCU1.019", {kPerche, kPerche}},
        {"770 RCU", stampa770, "RCU1.019", {kPerche}},
        {"Impe77", impe77, "FCU1.019", {kPerche, "Contrllare Dati intermediario", kPerche}},
        {"ImpeCU", impeCU, "FCU1.019", {kPerche, kPerche}},
    };
    for (const Caso& c : casi) {
      SCOPED_TRACE(c.nome);
      const fs::path archivio = anno() / "DATI" / c.archivio;
      const std::string contenuto = readFile(archivio);
      const std::string perche = guasto == Guasto::scritturaNegata
                                     ? "Errore tipo  70 nell'apertura del  file binario" + kDati + c.archivio
                                     : "Archivio inesistente " + kDati + c.archivio;
      fs::remove(archivio);
      if (guasto == Guasto::cartella) fs::create_directory(archivio);
      std::optional<testing_support::ScritturaNegata> negata;
      if (guasto == Guasto::scritturaNegata) {
        writeFile(archivio, contenuto);
        negata.emplace(archivio);
      }
      fake.dialogs->clear();
      fake.launcher->viewed.clear();

      EXPECT_FALSE(c.stampa());
      std::vector<std::string> attesi = c.messaggi;
      for (std::string& m : attesi)
        if (m == kPerche) m = perche;
      EXPECT_EQ(fake.dialogs->texts(), attesi);
      EXPECT_EQ(readFile(anno() / "770out.pdf"), prima770);
      EXPECT_EQ(readFile(anno() / "impt.pdf"), primaImpt);
      EXPECT_EQ(nomi(), nomiPrima);  // no temporary file left
      EXPECT_TRUE(fake.launcher->viewed.empty());
      EXPECT_EQ(fs::exists(archivio), guasto != Guasto::mancante);

      negata.reset();
      fs::remove_all(archivio);
      writeFile(archivio, contenuto);
    }
  }

  std::string prima770, primaImpt;
  std::set<std::string> nomiPrima;
};

TEST_F(ArchiviIlleggibiliTest, AMissingArchiveOrAFolderInItsPlacePrintsNothing) {
  verifica(Guasto::mancante);
  verifica(Guasto::cartella);
}

TEST_F(ArchiviIlleggibiliTest, AnArchiveThatCannotBeOpenedPrintsNothing) { verifica(Guasto::scritturaNegata); }

// An FCU archive whose record 1 or record 2 is missing (cut to half of
// record 1, to record 1, to nothing) or not in use (NULs or blanks): every
// set's archive holds records 1 and 2 in use, and one without them would
// print blank pages. Each print says so, prints nothing and keeps the
// earlier file.
TEST_F(ArchiviIlleggibiliTest, AnAgentArchiveWithoutRecordsOneAndTwoInUsePrintsNothing) {
  const std::string senzaFrontespizio = "Frontespizio mancante (record 1 non in uso): " + kDati + "FCU1.019 ";
  const std::string senzaParametri = "Parametri dell'archivio mancanti (record 2 non in uso): " + kDati + "FCU1.019 ";
  const struct Caso {
    const char* nome;
    std::function<bool()> stampa;
    std::vector<std::string> messaggi;  // kPerche: the refusal
  } casi[] = {
      {"770", stampa770, {kPerche, kPerche}},
      {"Impe77", impe77, {kPerche, "Contrllare Dati intermediario", kPerche}},
      {"ImpeCU", impeCU, {kPerche, kPerche}},
  };
  const fs::path archivio = anno() / "DATI" / "FCU1.019";
  const std::string contenuto = readFile(archivio);
  const struct {
    const char* nome;
    std::string contenuto;
    const std::string& rifiuto;
  } archivi[] = {
      {"0 bytes", "", senzaFrontespizio},
      {"600 bytes", contenuto.substr(0, 600), senzaParametri},
      {"1200 bytes", contenuto.substr(0, 1200), senzaParametri},
      {"record 1 of NULs", std::string(1200, '\0') + contenuto.substr(1200), senzaFrontespizio},
      {"record 1 of blanks", std::string(1200, ' ') + contenuto.substr(1200), senzaFrontespizio},
      {"record 2 of blanks", contenuto.substr(0, 1200) + std::string(1200, ' ') + contenuto.substr(2400),
       senzaParametri},
  };
  for (const auto& a : archivi) {
    writeFile(archivio, a.contenuto);
    for (const Caso& c : casi) {
      SCOPED_TRACE(std::string(c.nome) + " over " + a.nome);
      fake.dialogs->clear();
      fake.launcher->viewed.clear();
      EXPECT_FALSE(c.stampa());
      std::vector<std::string> attesi = c.messaggi;
      for (std::string& m : attesi)
        if (m == kPerche) m = a.rifiuto;
      EXPECT_EQ(fake.dialogs->texts(), attesi);
      EXPECT_EQ(readFile(anno() / "770out.pdf"), prima770);
      EXPECT_EQ(readFile(anno() / "impt.pdf"), primaImpt);
      EXPECT_EQ(nomi(), nomiPrima);
      EXPECT_TRUE(fake.launcher->viewed.empty());
      EXPECT_EQ(readFile(archivio), a.contenuto);  // nothing written to it
    }
  }
  // records 1 and 2, as a new set's archive: the 770 data (record 3) blank, printed
  writeFile(archivio, contenuto.substr(0, 2400));
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.nome) + " over records 1 and 2");
    fake.dialogs->clear();
    EXPECT_TRUE(c.stampa()) << (fake.dialogs->shown.empty() ? "" : fake.dialogs->texts().front());
  }
}

// A writer that closes the RCU archive as the first page of rows begins, so
// that the next row cannot be read.
class WriterChiudeRcu : public pdf::PdfWriter {
 public:
  void ImportPage(std::string_view templatePath, int page, double x, double y, double width, double height) override {
    if (templatePath.ends_with("770_4.pdf")) records::basew().chiudicanale(2);
    PdfWriter::ImportPage(templatePath, page, x, y, width, height);
  }
};

TEST_F(ArchiviIlleggibiliTest, ARowThatCannotBeReadDuringTheRunAbandonsTheDocument) {
  const pdf::WriterFactory prima = pdf::setWriterFactory([] { return std::make_unique<WriterChiudeRcu>(); });
  fake.dialogs->clear();
  fake.launcher->viewed.clear();
  EXPECT_FALSE(stampa770());
  pdf::setWriterFactory(prima);
  // the placing step and the read step
  const std::string errore = "Errore di lettura tipo  52 nel file binario " + kDati + "RCU1.019 al record  1";
  // then what it means for the print: the row's mark could not be written back
  EXPECT_EQ(fake.dialogs->texts(),
            (std::vector<std::string>{errore, errore,
                                      "Il file C:\\morvane\\mv770\\2019\\770out.pdf non e' stato scritto: non si "
                                      "riesce a riscrivere l'archivio " +
                                          kDati + "RCU1.019"}));
  EXPECT_EQ(readFile(anno() / "770out.pdf"), prima770);
  EXPECT_EQ(nomi(), nomiPrima);
  EXPECT_TRUE(fake.launcher->viewed.empty());
}

}  // namespace
