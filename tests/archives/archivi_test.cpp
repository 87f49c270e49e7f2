/*
 * Tests the creation, numbering, opening and deletion of a set's four archives against real files
 * in a test installation. The shared basew().codcu says which set the calls work on, so each test
 * sets it before creating, opening or deleting. Results are checked twice, in the messages
 * gathered by fake.dialogs and in the files left on disk. The messages pile up, so a test clears
 * them before the step whose messages it compares.
 */
#include "archives/archivi.h"

#include <gtest/gtest.h>

#include "archives/attivita.h"
#include "archives/current_set.h"
#include "archives/percorsi.h"
#include "records/basew.h"
#include "tests/support/installation.h"

using records::basew;

namespace {

class ArchiviTest : public testing_support::InstallationTest {
 protected:
  // Gives the file's path on the host, while `dati` is the same folder as the program writes it in
  // its messages: FCU and 1 make FCU1.019 in both.
  std::filesystem::path archive(const std::string& prefix, int code) const {
    return host("c/morvane/mv770/2019/DATI/" + prefix + std::to_string(code) + ".019");
  }
  const std::string dati = "C:\\morvane\\mv770\\2019\\DATI\\";
};

}  // namespace

TEST_F(ArchiviTest, CreatesTheFourArchivesOfANewSet) {
  EXPECT_EQ(archives::proponiCodice(), 1);
  basew().codcu = "1";
  archives::creaArchivi({"3", "50", "50", "100"});
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Archivi correttamente creati"});
  // The first record is "$" and 1199 blanks, 1200 bytes. The parameters follow as "$", one
  // character and three fields of four, so the whole file is 1200 + 14 = 1214 bytes long.
  EXPECT_EQ(readFile(archive("FCU", 1)), "$" + std::string(1199, ' ') + "$3" + "50  " + "50  " + "100 ");
  for (const char* p : {"DCU", "ACU", "RCU"}) EXPECT_EQ(std::filesystem::file_size(archive(p, 1)), 0u);
  EXPECT_FALSE(basew().aperto(1));
  EXPECT_EQ(archives::proponiCodice(), 2);

  // again: four "Gia' esistente" and no closing message
  fake.dialogs->clear();
  archives::creaArchivi({"3", "50", "50", "100"});
  EXPECT_EQ(fake.dialogs->texts(), (std::vector<std::string>{
                                       "Archivio " + dati + "FCU1.019 Gia' esistente",
                                       "Archivio " + dati + "DCU1.019 Gia' esistente",
                                       "Archivio " + dati + "ACU1.019 Gia' esistente",
                                       "Archivio " + dati + "RCU1.019 Gia' esistente",
                                   }));
}

TEST_F(ArchiviTest, ParametersAreTrimmedAndFittedToTheirFields) {
  basew().codcu = "4";
  // Blanks are trimmed before the value is cut to its field: " 12345" becomes "12345" and then
  // "1234", where cutting first would leave " 123". An empty value fills its field with blanks.
  archives::creaArchivi({" 2 ", " 12345", "", "7"});
  EXPECT_EQ(readFile(archive("FCU", 4)).substr(1200),
            "$2"
            "1234"
            "    "
            "7   ");
}

TEST_F(ArchiviTest, ADeletedSetIsProposedAgainAndKeepsItsWithholdingRows) {
  for (int n = 1; n <= 5; ++n) {
    basew().codcu = std::to_string(n);
    archives::creaArchivi({"3", "50", "50", "100"});
  }
  writeFile(archive("RCU", 5), "$righe");
  basew().codcu = "5";
  fake.dialogs->clear();
  archives::eliminaArchivi();
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Certificazione eliminata"});
  EXPECT_FALSE(std::filesystem::exists(archive("FCU", 5)));
  EXPECT_EQ(readFile(archive("RCU", 5)), "$righe");
  // RCU5.019 is still on disk, so that archive alone does not make a code taken. Codes 1 to 4 are
  // in use and 5 is the lowest one free.
  EXPECT_EQ(archives::proponiCodice(), 5);

  fake.dialogs->clear();
  archives::creaArchivi({"3", "50", "50", "100"});
  // The rows that were kept are reported as already existing, and that message stands in place of
  // the closing one about success.
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Archivio " + dati + "RCU5.019 Gia' esistente"});
  EXPECT_EQ(readFile(archive("RCU", 5)), "$righe");
}

TEST_F(ArchiviTest, AFailedArchiveIsNamedInsteadOfSuccess) {
  std::filesystem::create_directories(archive("DCU", 2));  // a folder where the file should be
  basew().codcu = "2";
  archives::creaArchivi({"3", "50", "50", "100"});
  const auto texts = fake.dialogs->texts();
  ASSERT_FALSE(texts.empty());
  // Other messages may come before it, so only the last is compared, and the loop makes sure that
  // success is not announced among them.
  EXPECT_EQ(texts.back(), "Archivi non creati correttamente: " + dati + "DCU2.019");
  for (const auto& t : texts) EXPECT_NE(t, "Archivi correttamente creati");
}

TEST_F(ArchiviTest, AFailedCreationTakesBackWhatItMadeAndARetrySucceeds) {
  writeFile(archive("RCU", 5), "$righe");  // kept from a deleted set
  std::filesystem::create_directories(archive("DCU", 5));
  basew().codcu = "5";
  archives::creaArchivi({"3", "50", "50", "100"});
  EXPECT_EQ(fake.dialogs->texts().back(), "Archivi non creati correttamente: " + dati + "DCU5.019");
  // What this run created is removed again, while RCU5.019, which was there before it, keeps its
  // content.
  EXPECT_FALSE(std::filesystem::exists(archive("FCU", 5)));
  EXPECT_FALSE(std::filesystem::exists(archive("ACU", 5)));
  EXPECT_EQ(readFile(archive("RCU", 5)), "$righe");
  // With FCU5.019 taken back no code is in use, although RCU5.019 and the folder named DCU5.019
  // are still there.
  EXPECT_EQ(archives::proponiCodice(), 1);

  std::filesystem::remove(archive("DCU", 5));
  fake.dialogs->clear();
  archives::creaArchivi({"3", "50", "50", "100"});
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Archivio " + dati + "RCU5.019 Gia' esistente"});
  // The retry writes the agent archive in full, 1200 + 14 bytes, so the failed attempt left
  // nothing in its way.
  EXPECT_EQ(readFile(archive("FCU", 5)).size(), 1214u);
  EXPECT_EQ(readFile(archive("RCU", 5)), "$righe");
}

// A disk that fills while the agent archive is written (here a file-size
// limit, in a child process, with SIGXFSZ ignored as the program does).
TEST_F(ArchiviTest, ACreationOnAFullDiskLeavesNoFileBehind) {
  // The limit of 1000 bytes is below the 1214 of the FCU archive, and the other three are created
  // empty, so FCU is the one that fails. The outcome is returned as a bool because an expectation
  // failing in the child process would not be counted in this one.
  EXPECT_TRUE(testing_support::underFileSizeLimit(1000, [&] {
    basew().codcu = "7";
    archives::creaArchivi({"3", "50", "50", "100"});
    bool left = false;
    for (const char* p : {"FCU", "DCU", "ACU", "RCU"}) left = left || std::filesystem::exists(archive(p, 7));
    return !left && fake.dialogs->texts().back() == "Archivi non creati correttamente: " + dati + "FCU7.019";
  }));
}

TEST_F(ArchiviTest, AllCodesTakenProposesNone) {
  // An FCU file, even an empty one, is enough to take a code. With 1 to 499 taken the answer is 0,
  // which is no valid code but means that none is free.
  for (int n = 1; n <= 499; ++n) writeFile(archive("FCU", n), "");
  EXPECT_EQ(archives::proponiCodice(), 0);
}

TEST_F(ArchiviTest, DeletionNamesWhatCouldNotBeDeleted) {
  basew().codcu = "3";
  archives::creaArchivi({"3", "50", "50", "100"});
  std::filesystem::remove(archive("DCU", 3));  // already missing counts as gone
  std::filesystem::remove(archive("ACU", 3));
  // The inner folder is needed: an empty folder could be removed like a file, one with something
  // in it cannot.
  std::filesystem::create_directories(archive("ACU", 3) / "dentro");  // cannot be removed as a file
  fake.dialogs->clear();
  archives::eliminaArchivi();
  // Only ACU is named. DCU was already missing, and RCU is kept on purpose, so it does not count
  // as a remainder.
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Certificazione non eliminata: restano " + dati + "ACU3.019"});
  // One archive that cannot be deleted does not keep the others from being deleted.
  EXPECT_FALSE(std::filesystem::exists(archive("FCU", 3)));
}

TEST_F(ArchiviTest, WritesParametersAsRecordTwo) {
  basew().codcu = "6";
  archives::creaArchivi({"3", "50", "50", "100"});
  EXPECT_TRUE(archives::insiemeCorrente());
  EXPECT_TRUE(archives::salvaParamarchivi({"1", "", "20", "300"}));
  basew().chiuditutti();
  // The second record is replaced as a whole: the empty second value blanks out the "50" written
  // at creation.
  EXPECT_EQ(readFile(archive("FCU", 6)).substr(1200),
            "$1"
            "    "
            "20  "
            "300 ");
  // No current set is found either with an empty code or with one whose archives were never
  // created, such as 77.
  basew().codcu = "";
  EXPECT_FALSE(archives::insiemeCorrente());
  basew().codcu = "77";
  EXPECT_FALSE(archives::insiemeCorrente());
}

TEST_F(ArchiviTest, EachArchiveOpensWithItsRecordLength) {
  basew().codcu = "8";
  const std::pair<const char*, int> lengths[] = {{"FCU", 1200}, {"DCU", 6000}, {"ACU", 800}, {"RCU", 300}};
  for (const auto& [prefix, length] : lengths) {
    // Declared inside the loop, so each object is destroyed before the next archive is opened on
    // the same channel 3.
    records::Canale archivio = archives::archivio(3, prefix);
    ASSERT_TRUE(archivio.apri());
    EXPECT_EQ(basew().canale, 3);
    // The shared tables are indexed by channel number, so entry 3 describes whichever archive was
    // opened last on it.
    EXPECT_EQ(basew().lunrec[3], length) << prefix;
    EXPECT_EQ(basew().nomearc[3], dati + prefix + "8.019");
  }
}

TEST_F(ArchiviTest, PathsOfTheInstallationAndOfASetsArchives) {
  auto& bw = basew();
  bw.codcu = "12";
  EXPECT_EQ(archives::radice(), "C:\\morvane\\");
  EXPECT_EQ(archives::cartellaAnno(), "C:\\morvane\\mv770\\2019\\");
  // This path has no closing backslash, unlike the two above, so whoever appends a file name must
  // add one.
  EXPECT_EQ(archives::cartellaDati(), "C:\\morvane\\mv770\\2019\\DATI");
  EXPECT_EQ(archives::percorsoArchivio("FCU"), "C:\\morvane\\mv770\\2019\\DATI\\FCU12.019");
  // The code is read at each call: after the change from 12 to 7 the next path already names the
  // new set.
  bw.codcu = "7";
  EXPECT_EQ(archives::percorsoArchivio("RCU"), "C:\\morvane\\mv770\\2019\\DATI\\RCU7.019");
  EXPECT_EQ(archives::fileDcu(), "C:\\morvane\\dcu.dat");
  EXPECT_EQ(archives::tabcom("comici.dat"), "C:\\morvane\\tabcom\\comici.dat");
  EXPECT_EQ(archives::fileInstallazione(), "c:\\disco.ute");
  // the installation drive, but for the commitment's file
  bw.disco = "D:";
  EXPECT_EQ(archives::fileStampa770(), "D:\\morvane\\mv770\\2019\\770out.pdf");
  EXPECT_EQ(archives::fileAteco(), "D:\\morvane\\mv770\\2019\\ateco.dat");
  EXPECT_EQ(archives::fileImpegno(), "c:\\morvane\\mv770\\2019\\impt.pdf");
}
