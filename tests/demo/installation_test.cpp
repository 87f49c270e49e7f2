#include "demo/installation.h"

#include <gtest/gtest.h>

#include "agent/contacertificati.h"
#include "agent/elenchi.h"
#include "agent/sostituto.h"
#include "archives/comuni.h"
#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/current_set.h"
#include "archives/frontespizio.h"
#include "records/basew.h"
#include "records/checks.h"
#include "records/text.h"
#include "shell/companions.h"
#include "tests/support/installation.h"
#include "tests/support/pdf_tools.h"

namespace fs = std::filesystem;

class DemoInstallationTest : public testing_support::InstallationTest {};

TEST_F(DemoInstallationTest, EveryStandInIsASoundScriptThatSaysItsRole) {
  ASSERT_EQ(demo::writeCompanions(root), "");
  using testing_support::quoted;
  for (const auto& [file, role] : shell::tuttiIProgrammi()) {
    SCOPED_TRACE(file);
    const auto syntax = testing_support::run("sh -n " + quoted(root / file));
    EXPECT_EQ(syntax.status, 0) << syntax.output;
  }
  // a role with an apostrophe: in a window of xmessage where it can show
  // one; without xmessage, or where it fails (no display), on stderr and in
  // a file beside the stand-in, never silently
  const fs::path programma = root / shell::programmaDi(shell::Ruolo::PrelievoContabilita);
  const std::string ruolo = "Programma di esempio: Prelievo da Contabilita' (auprelcoge)";
  const fs::path bin = root / "bin", detto = root / "detto", err = root / "err";
  const auto xmessage = [&](int status) {
    writeFile(bin / "xmessage",
              "#!/bin/sh\nprintf '%s' \"$*\" > " + quoted(detto) + "\nexit " + std::to_string(status) + "\n");
    fs::permissions(bin / "xmessage", fs::perms::owner_all);
  };
  const struct {
    const char* caso;
    int xmessage;  // its status; -1: not installed
    bool finestra;
  } casi[] = {{"xmessage shows it", 0, true}, {"no display", 1, false}, {"no xmessage", -1, false}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    fs::remove_all(bin);
    fs::remove(detto);
    // Leftovers would blur the cases: the file written without a display would let the case
    // without xmessage pass even if it wrote nothing. The error file needs no removal, as the
    // redirection empties it.
    fs::remove(root / "programmi-di-esempio.txt");
    if (c.xmessage >= 0) xmessage(c.xmessage);
    // stdout to the pipe, stderr to its file
    const auto run =
        testing_support::run("(env PATH=" + quoted(bin) + " /bin/sh " + quoted(programma) + " 2>" + quoted(err) + ")");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
    // Without xmessage nothing writes this file, and the missing file reads as an empty string.
    EXPECT_EQ(readFile(detto), c.xmessage >= 0 ? ruolo : "");
    EXPECT_EQ(readFile(err), c.finestra ? "" : ruolo + "\n");
    EXPECT_EQ(readFile(root / "programmi-di-esempio.txt"), c.finestra ? "" : ruolo + "\n");
  }
}

TEST_F(DemoInstallationTest, WritesTheInstallationFileTreeAndMunicipalities) {
  ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
  EXPECT_EQ(readFile(host("c/disco.ute")), "C:        ");
  EXPECT_TRUE(std::filesystem::is_directory(host("c/morvane/mv770/2019/DATI")));
  const std::string comici = readFile(host("c/morvane/tabcom/comici.dat"));
  // The table is a run of records of 164 bytes with no line ends, so a wrong length in one would
  // shift those after it.
  ASSERT_EQ(comici.size(), 7904u * 164);
  // AGLIÈ keeps its accented letter as one Windows-1252 byte
  const std::string aglie = comici.substr(comici.find("$A074"), 164);
  // The name starts at offset 10 and has 25 columns, followed by the province at offset 35. In
  // UTF-8 the accented letter would take two bytes and push the province one column on.
  EXPECT_EQ(aglie.substr(10, 24), records::padTo("AGLI\xC8", 24));
  EXPECT_EQ(aglie.substr(35, 2), "TO");
  // long names are cut to the field
  const std::string appiano = comici.substr(comici.find("$A332"), 164);
  EXPECT_EQ(appiano.substr(10, 25), "APPIANO SULLA STRADA DEL ");

  // stand-ins for every companion program the menus start
  const auto stand = host("c/morvane/mv770/2019/cufamiliari");
  ASSERT_TRUE(std::filesystem::exists(stand));
  EXPECT_NE(std::filesystem::status(stand).permissions() & std::filesystem::perms::owner_exec,
            std::filesystem::perms::none);
  EXPECT_NE(readFile(stand).find("Dati familiari a carico"), std::string::npos);

  // the table serves the fiscal-code decoding
  archives::decodcf("RSSMRA80A01A074A");
  EXPECT_EQ(records::basew().descomune, records::padTo("AGLI\xC8", 24));
  EXPECT_EQ(records::basew().provcomune, "TO");
}

TEST_F(DemoInstallationTest, HoldsACurrentSetWithAnAgentAndWorkersThatTheRecountFinds) {
  ASSERT_EQ(demo::writeInstallation({root, CU2020_DATA_DIR}), "");
  auto& bw = records::basew();
  // This puts the code of the current set in codcu. The list of sets is checked before the
  // activities are listed, because both use elenco and nelenco.
  archives::leggicodcu();
  ASSERT_EQ(bw.codcu, "1");
  archives::elencocu();
  ASSERT_EQ(bw.nelenco, 1);
  // The code takes four columns and the name follows it, 4 + 24 = 28 characters. Entries count
  // from 1.
  EXPECT_EQ(bw.elenco[1].substr(0, 28), "1   LEGNOARTE ESEMPIO S.R.L.");

  int tipologia = 0;
  ASSERT_TRUE(agent::caricaSostituto(tipologia));
  EXPECT_EQ(tipologia, 3);
  const auto campo = [&](const char* name) {
    // Reads the agent's fields from campicu, so it needs the load above. Trimming matters because
    // the fields are padded with blanks.
    return records::trimBlanks(bw.campicu[archives::frontespiziocuLayout().at(name).index]);
  };
  EXPECT_TRUE(records::ctrlpiva(campo("codfissost")));
  EXPECT_TRUE(records::ctrlcf(campo("codfisrapp")));
  const std::string ateco = campo("codattivita");
  agent::elencoAttivita();
  EXPECT_GE(bw.nelenco, 12);
  bool listed = false;
  for (int i = 1; i <= bw.nelenco; ++i) listed = listed || agent::codiceAttivita(bw.elenco[i]) == ateco;
  EXPECT_TRUE(listed) << ateco;

  // every worker's code is sound, and a person's decodes to the stored sex,
  // birth date and birthplace
  struct Archivio {
    const char* file;
    const records::Layout* layout;
    // These are the labels of the fields to compare. A null tipo means that the archive has no
    // field telling companies from persons, so its records are all taken as persons.
    const char *sesso, *data, *comune, *prov, *tipo;
  } archivi[] = {
      {"DCU1.019", &archives::cudipLayout(), "A4", "A5", "A6", "A7", nullptr},
      {"ACU1.019", &archives::cuautLayout(), "4", "5", "6", "7", "20"},
  };
  int persone = 0, societa = 0;
  for (const Archivio& a : archivi) {
    const std::string bytes = readFile(host("c/morvane/mv770/2019/DATI/") / a.file);
    ASSERT_FALSE(bytes.empty()) << a.file;
    for (std::size_t at = 0; at < bytes.size(); at += a.layout->recordLength()) {
      const std::string record = bytes.substr(at, a.layout->recordLength());
      const auto valore = [&](std::string_view nome) { return records::cut(a.layout->at(nome), record); };
      // The code is the first field in both archives, so it is found by its place and not by a
      // label.
      const std::string codice = records::trimBlanks(valore(a.layout->fields()[0].label));
      if (a.tipo && valore(a.tipo) == "1") {
        ++societa;
        EXPECT_TRUE(records::ctrlpiva(codice)) << a.file << " " << at;
        // A company has an 11-digit VAT number in the 16 columns of a fiscal code: it must stand
        // at the left with five blanks after it. It has no sex or birth data to decode, so the
        // loop goes on to the next record.
        EXPECT_EQ(valore("1"), records::padTo(codice, 16));
        EXPECT_EQ(codice.size(), 11u);
        continue;
      }
      ++persone;
      EXPECT_TRUE(records::ctrlcf(codice)) << a.file << " " << at;
      // The decoding leaves its results in basew(). Stopping on a failure keeps the lines below
      // from comparing values left by the record before.
      ASSERT_TRUE(archives::decodcf(codice)) << codice;
      EXPECT_EQ(bw.sesso, valore(a.sesso)) << codice;
      // Day, month and year are joined in this order and compared untrimmed, so their widths must
      // fit the stored date too.
      EXPECT_EQ(bw.gnas + bw.mnas + bw.anas, valore(a.data)) << codice;
      EXPECT_EQ(bw.descomune, valore(a.comune)) << codice;
      EXPECT_EQ(bw.provcomune, valore(a.prov)) << codice;
    }
  }
  EXPECT_EQ(persone, 5);
  // Five persons and one company make six records, but the counts below add up to 3 + 2 = 5. They
  // are not simply the number of records, so a worker added to the demo data may change one check
  // and not the other.
  EXPECT_EQ(societa, 1);

  // the counts the agent record holds are the ones the recount finds
  const auto fcu = host("c/morvane/mv770/2019/DATI/FCU1.019");
  const std::string before = readFile(fcu);
  EXPECT_EQ(campo("numcertdip"), "3");
  EXPECT_EQ(campo("numcertaut"), "2");
  ASSERT_TRUE(agent::contacertificati());
  // Comparing the whole file shows that the recount left the same counts and disturbed nothing
  // else in either record.
  EXPECT_EQ(readFile(fcu), before);
  EXPECT_TRUE(fake.dialogs->shown.empty());
}
