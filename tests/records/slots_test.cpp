/*
 * Exercises the numbered file slots of the one shared Basew object, checking both the bytes on
 * disk and the message boxes. A caller chooses a slot in canale, gives it a path and a record
 * length, opens it, then sets numrec and reads into recin or writes from recout at the slot's
 * index. These settings stay in the shared object from one call to the next, so steps within a
 * test depend on their order. A failure comes back as false or as a slot left closed, and its text
 * is collected by the fake dialogs.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui.h"
#include "records/basew.h"
#include "tests/support/guasti.h"
#include "tests/support/installation.h"

using records::basew;
using records::Basew;

namespace {

const char* kFcu = "C:\\morvane\\mv770\\2019\\DATI\\FCU12.019";

class SlotsTest : public testing_support::InstallationTest {
 protected:
  // The same file as kFcu seen from the host: tests prepare and inspect bytes through this path,
  // while the slots get the Windows one.
  std::filesystem::path fcuHost() const { return host("c/morvane/mv770/2019/DATI/FCU12.019"); }

  // Opens slot 1 on `path` with record length `length`.
  Basew& open(const std::string& path, std::int16_t length, int slot = 1) {
    // The reference is to the shared object, so a bw taken from an earlier open still serves after
    // a later one, and calling open without keeping the result is enough.
    Basew& bw = basew();
    bw.canale = slot;
    bw.nomearc[slot] = path;
    bw.lunrec[slot] = length;
    // apricanale takes no arguments: the slot, its path and its length must be set before the
    // call.
    bw.apricanale();
    return bw;
  }
};

}  // namespace

TEST_F(SlotsTest, ShortRecordsReadWithBlankTails) {
  writeFile(host("c/morvane/dcu.dat"), "$12");
  Basew& bw = open("C:\\morvane\\dcu.dat", 8, 6);
  bw.numrec = 1;
  EXPECT_TRUE(bw.leggirec());
  EXPECT_EQ(bw.recin[6], "$12     ");

  // The second record holds just 14 bytes, so 1186 blanks complete it to 1200. Record 3 would
  // start at byte 2400, past the end at 1214, and still reads successfully, as blanks.
  writeFile(fcuHost(), std::string(1200, 'a') + "$1 10  5  20  ");
  open(kFcu, 1200);
  bw.numrec = 2;
  ASSERT_TRUE(bw.leggirec());
  EXPECT_EQ(bw.recin[1], "$1 10  5  20  " + std::string(1186, ' '));
  bw.numrec = 3;
  ASSERT_TRUE(bw.leggirec());
  EXPECT_EQ(bw.recin[1], std::string(1200, ' '));
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(SlotsTest, WritesOnlyTheImageAndLeavesNulHoles) {
  writeFile(fcuHost(), std::string(1200, 'a'));
  Basew& bw = open(kFcu, 1200);
  // An image shorter than the record is not padded on disk: the file ends at 1200 + 14 bytes.
  bw.recout[1] = "$1 10  5  20  ";
  bw.numrec = 2;
  EXPECT_TRUE(bw.scrivirec());
  bw.chiudicanale(1);
  EXPECT_EQ(readFile(fcuHost()), std::string(1200, 'a') + "$1 10  5  20  ");

  writeFile(fcuHost(), std::string(1200, 'a'));
  open(kFcu, 1200);
  bw.recout[1] = std::string(1200, 'c');
  // Writing record 3 at byte 2400 of a 1200-byte file leaves bytes 1200 to 2399 as NUL. They are
  // now part of the file, so record 2 reads back as NULs and not as the blanks given past the end.
  bw.numrec = 3;
  EXPECT_TRUE(bw.scrivirec());
  bw.numrec = 2;
  ASSERT_TRUE(bw.leggirec());
  EXPECT_EQ(bw.recin[1], std::string(1200, '\0'));
  bw.chiudicanale(1);
  EXPECT_EQ(std::filesystem::file_size(fcuHost()), 3600u);
}

TEST_F(SlotsTest, RecordPositionsAndEveryByteValue) {
  std::string record(6000, ' ');
  // The 256 byte values, among them NUL, line ends and the end-of-file character 26, must pass
  // through unchanged, as they would not in text mode.
  for (int i = 0; i < 256; ++i) record[i] = static_cast<char>(i);
  Basew& bw = open("C:\\morvane\\mv770\\2019\\DATI\\DCU12.019", 6000);
  bw.recout[1] = record;
  bw.numrec = 3;
  ASSERT_TRUE(bw.scrivirec());
  bw.chiudicanale(1);
  const std::string bytes = readFile(host("c/morvane/mv770/2019/DATI/DCU12.019"));
  ASSERT_EQ(bytes.size(), 18000u);
  // Records count from 1, so record 3 of length 6000 starts at 2 * 6000 = 12000.
  EXPECT_EQ(bytes.substr(12000), record);

  // The path differs from the first one in case alone and must lead to the same file, as on
  // Windows.
  open("c:\\MORVANE\\mv770\\2019\\dati\\dcu12.019", 6000);
  bw.numrec = 3;
  ASSERT_TRUE(bw.leggirec());
  EXPECT_EQ(bw.recin[1], record);

  // the largest archive lies far beyond 32-bit positions of 16-bit lengths
  bw.recout[1] = "$";
  bw.numrec = 9999;
  ASSERT_TRUE(bw.scrivirec());
  // Record 9999 starts at 9998 * 6000 = 59988000, and the image of one byte makes the file one
  // byte longer than that.
  EXPECT_EQ(bw.lunghezzaFile(1), 9998LL * 6000 + 1);
}

TEST_F(SlotsTest, OpenCreatesAMissingFileAndCreateEmptiesAnExistingOne) {
  Basew& bw = open(kFcu, 1200);
  EXPECT_TRUE(bw.aperto(1));
  EXPECT_TRUE(std::filesystem::exists(fcuHost()));
  EXPECT_EQ(std::filesystem::file_size(fcuHost()), 0u);

  writeFile(fcuHost(), "something");
  // creafile uses the slot and path left by open, though the slot is still open here. It leaves
  // the slot closed, so a write needs a new open first.
  bw.creafile();
  EXPECT_FALSE(bw.aperto(1));
  EXPECT_EQ(std::filesystem::file_size(fcuHost()), 0u);
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(SlotsTest, FailuresShowTheirExactTexts) {
  Basew& bw = basew();
  // The cases run in this order on the shared object, and one leans on another: the write on a
  // closed slot reuses the path and length that the read case put in slot 3.
  struct Case {
    std::string name;
    std::function<void()> action;
    std::vector<std::string> texts;
  } cases[] = {
      {"open in a missing folder",
       [&] { open("C:\\nessuna\\cartella\\FCU1.019", 1200); },
       {"Errore tipo  76 nell'apertura del  file binarioC:\\nessuna\\cartella\\FCU1.019"}},
      {"create in a missing folder",
       [&] {
         bw.canale = 2;
         bw.nomearc[2] = "C:\\nessuna\\FCU1.019";
         bw.creafile();
       },
       {"Errore tipo  76 nella creazione del file "}},
      {"read on a closed slot",
       [&] {
         bw.canale = 3;
         bw.nomearc[3] = kFcu;
         bw.lunrec[3] = 1200;
         bw.numrec = 5;
         // On a closed slot the same box appears twice, for a read and for a write alike; a record
         // number below 1 shows it once.
         EXPECT_FALSE(bw.leggirec());
       },
       {"Errore di lettura tipo  52 nel file binario C:\\morvane\\mv770\\2019\\DATI\\FCU12.019 al record  5",
        "Errore di lettura tipo  52 nel file binario C:\\morvane\\mv770\\2019\\DATI\\FCU12.019 al record  5"}},
      {"write on a closed slot",
       [&] {
         bw.canale = 3;
         bw.numrec = 5;
         bw.recout[3] = "$";
         EXPECT_FALSE(bw.scrivirec());
       },
       {"Errore di lettura tipo  52 nel file binario C:\\morvane\\mv770\\2019\\DATI\\FCU12.019 al record  5",
        "Errore di lettura tipo  52 nel file binario C:\\morvane\\mv770\\2019\\DATI\\FCU12.019 al record  5"}},
      {"record number below 1",
       [&] {
         open(kFcu, 1200);
         bw.numrec = 0;
         EXPECT_FALSE(bw.leggirec());
       },
       {"Errore di lettura tipo  63 nel file binario C:\\morvane\\mv770\\2019\\DATI\\FCU12.019 al record  0"}},
      {"image longer than the record",
       [&] {
         writeFile(fcuHost(), std::string(24, 'a'));
         open(kFcu, 8);
         bw.numrec = 2;
         // Nine bytes for a record of eight would put the last b on the first byte of record 3.
         // The write is refused whole instead of being cut to fit.
         bw.recout[1] = "$" + std::string(8, 'b');
         EXPECT_FALSE(bw.scrivirec());
         bw.chiudicanale(1);
         EXPECT_EQ(readFile(fcuHost()), std::string(24, 'a'));  // record 3 untouched, nothing written
       },
       {"Errore di scrittura: record troppo lungo C:\\morvane\\mv770\\2019\\DATI\\FCU12.019 al record  2"}},
  };
  for (auto& c : cases) {
    // Without this the boxes of the case before would be counted in this one.
    fake.dialogs->clear();
    c.action();
    EXPECT_EQ(fake.dialogs->texts(), c.texts) << c.name;
    for (const auto& box : fake.dialogs->shown) {
      EXPECT_EQ(box.title, platform::kProgramTitle) << c.name;
      EXPECT_EQ(box.icon, platform::Icon::None) << c.name;
      EXPECT_EQ(box.buttons, platform::Buttons::Ok) << c.name;
    }
  }
  // Neither the failed open nor the failed create may leave the missing folder behind.
  EXPECT_FALSE(std::filesystem::exists(host("c/nessuna")));
}

// The limit itself is allowed: eight bytes fit a record of eight. The file starts empty, so the
// skipped record 1 becomes eight NULs.
TEST_F(SlotsTest, AnImageOfExactlyTheRecordLengthIsWritten) {
  Basew& bw = open(kFcu, 8);
  bw.numrec = 2;
  bw.recout[1] = "$1234567";
  EXPECT_TRUE(bw.scrivirec());
  EXPECT_TRUE(bw.chiudicanale(1));
  EXPECT_EQ(readFile(fcuHost()), std::string(8, '\0') + "$1234567");
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

// The program ignores SIGXFSZ at start; a write past the file-size limit then
// fails like any other, with the disk-full number, instead of killing the
// program. Run in a child process so that the limit stays there.
TEST_F(SlotsTest, AWritePastTheFileSizeLimitFailsWithABox) {
  EXPECT_TRUE(testing_support::underFileSizeLimit(1000, [&] {
    Basew& bw = open(kFcu, 1200);
    bw.numrec = 1;
    bw.recout[1] = "$" + std::string(1199, 'x');
    const bool written = bw.scrivirec();
    // The outcome goes back as one bool, because a failed expectation recorded in the child
    // process would not reach the test in the parent.
    return !written &&
           fake.dialogs->texts() == std::vector<std::string>{"Errore di lettura tipo  61 nel file binario " +
                                                             std::string(kFcu) + " al record  1"};
  }));
}

// A caller that ignores the false result would go on with the previous record, since recin still
// holds it.
TEST_F(SlotsTest, AFailedReadKeepsTheBufferAndSaysSo) {
  Basew& bw = open(kFcu, 1200);
  bw.recin[1] = "vecchio";
  bw.chiudicanale(1);
  bw.numrec = 1;
  EXPECT_FALSE(bw.leggirec());
  EXPECT_EQ(bw.recin[1], "vecchio");
}

TEST_F(SlotsTest, APathThatNamesAFolderCannotBeOpened) {
  // The last part of the path becomes a folder too, so the archive's own name is taken by a
  // folder.
  std::filesystem::create_directories(fcuHost());
  open(kFcu, 1200);
  EXPECT_FALSE(basew().aperto(1));
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Errore tipo  75 nell'apertura del  file binario" + std::string(kFcu)});
}

TEST_F(SlotsTest, CloseAllClosesEverySlot) {
  Basew& bw = open(kFcu, 1200, 1);
  open("C:\\morvane\\dcu.dat", 8, 6);
  bw.chiuditutti();
  EXPECT_FALSE(bw.aperto(1));
  EXPECT_FALSE(bw.aperto(6));
  bw.chiudicanale(6);  // closing a closed slot does nothing
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

// A data folder on a read-only share or a CD: an archive that is there reads
// as on any disk; a write to it, each kind of write, is refused with the
// slot routine's box and one that says why; nothing missing is made there.
TEST_F(SlotsTest, AnArchiveOnAReadOnlyDiskReadsAndRefusesWritesSayingWhy) {
  writeFile(fcuHost(), std::string(1200, 'a') + std::string(1200, 'b'));
  // The folder stays read-only while this object lives, which is to the end of the test; the
  // archive has to be written before it.
  const testing_support::SolaLettura solaLettura(host("c/morvane/mv770/2019/DATI"));
  Basew& bw = open(kFcu, 1200);
  EXPECT_TRUE(bw.aperto(1));
  EXPECT_TRUE(fake.dialogs->shown.empty());
  bw.numrec = 2;
  ASSERT_TRUE(bw.leggirec());
  EXPECT_EQ(bw.recin[1], std::string(1200, 'b'));

  const std::string perche =
      std::string("Il file ") + kFcu + " non si puo' scrivere: il disco e' in sola lettura (errore 70)";
  const struct {
    const char* nome;
    std::function<bool()> scrivi;
  } scritture[] = {
      {"one record",
       [&] {
         bw.recout[1] = "$changed";
         return bw.scrivirec();
       }},
      {"records one after another", [&] { return bw.scriviSeguiti(std::string(2400, 'c')); }},
  };
  for (const auto& s : scritture) {
    SCOPED_TRACE(s.nome);
    fake.dialogs->clear();
    // Slot and record are set again for each kind of write, so the second does not depend on what
    // the first left behind.
    bw.canale = 1;
    bw.numrec = 1;
    EXPECT_FALSE(s.scrivi());
    // The order counts: first the routine's usual box with the number, then the one with the
    // reason.
    EXPECT_EQ(fake.dialogs->texts(),
              (std::vector<std::string>{
                  std::string("Errore di lettura tipo  70 nel file binario ") + kFcu + " al record  1", perche}));
  }
  fake.dialogs->clear();
  EXPECT_TRUE(bw.chiudicanale(1));
  EXPECT_TRUE(fake.dialogs->shown.empty());
  EXPECT_EQ(readFile(fcuHost()), std::string(1200, 'a') + std::string(1200, 'b'));

  // a missing archive is not made, nor an existing one emptied
  open("C:\\morvane\\mv770\\2019\\DATI\\DCU12.019", 6000);
  EXPECT_FALSE(bw.aperto(1));
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{
                "Errore tipo  70 nell'apertura del  file binarioC:\\morvane\\mv770\\2019\\DATI\\DCU12.019"});
  EXPECT_FALSE(std::filesystem::exists(host("c/morvane/mv770/2019/DATI/DCU12.019")));
  fake.dialogs->clear();
  bw.canale = 1;
  // The failed open above left the path of the other archive in slot 1, so it must be set back
  // before creafile.
  bw.nomearc[1] = kFcu;
  EXPECT_FALSE(bw.creafile());
  EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{"Errore tipo  70 nella creazione del file "});
  EXPECT_EQ(readFile(fcuHost()).size(), 2400u);
}
