/*
 * Checks that the recount of a set's certificates stores its two totals in record 1 of the FCU
 * archive and disturbs nothing else. Each test writes FCU and, where needed, the DCU and ACU
 * archives to disk, makes the call and compares the bytes on disk with expected ones. Record 2 of
 * FCU carries the set's type and the two maxima, which decide what is read and how far. The set
 * itself is picked through the shared basew() state, which has to name it before the call.
 */
#include "agent/contacertificati.h"

#include <vector>

#include <gtest/gtest.h>

#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "records/basew.h"
#include "records/text.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

using records::basew;
using testing_support::FieldValues;
using testing_support::fullRecord;

namespace {

class ContacertificatiTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    // archive() has the same 3 fixed in its file names ("FCU" gives FCU3.019), so the two must
    // change together.
    basew().codcu = "3";
  }
  std::filesystem::path archive(const std::string& prefix) const {
    return host("c/morvane/mv770/2019/DATI/" + prefix + "3.019");
  }
  // Record 1 with fields that other pages own, and old counts.
  static std::string agentRecord() {
    // The old counts 99 and 88 differ from the totals the tests expect, so a recount that writes
    // nothing is noticed.
    return fullRecord(archives::frontespiziocuLayout(), {{"3", "02847160161"},
                                                         {"5", "ROSSI"},
                                                         {"14", "99"},
                                                         {"15", "88"},
                                                         {"17", "X"},
                                                         {"18", "4"},
                                                         {"40", "R"},
                                                         {"42", " PROT 1"},
                                                         {"46", "E"}});
  }
  void writeSet(const std::string& tipo, const std::string& maxdip, const std::string& maxaut) {
    // Record 1 comes first and the parameters follow as record 2. The tests split the file at byte
    // 1200, so agentRecord() must keep that length.
    writeFile(archive("FCU"), agentRecord() + archives::immagineParamarchivi({tipo, maxdip, maxaut, "100"}));
  }
  static std::string join(const std::vector<std::string>& records) {
    std::string out;
    for (const auto& r : records) out += r;
    return out;
  }
  static std::string dip(FieldValues values, char marker = '$') {
    return fullRecord(archives::cudipLayout(), values, marker);
  }
  static std::string aut(FieldValues values, char marker = '$') {
    return fullRecord(archives::cuautLayout(), values, marker);
  }
  // Record 1 as the recount must leave it.
  static std::string counted(const std::string& dipendenti, const std::string& autonomi) {
    // Built from the full old record, so a change to a field owned by another page shows up as a
    // difference too.
    std::string expected = agentRecord();
    const auto& layout = archives::frontespiziocuLayout();
    for (const auto& [key, value] : {std::pair{"numcertdip", dipendenti}, std::pair{"numcertaut", autonomi}}) {
      const records::Field& f = layout.at(key);
      // Field positions count from 1 and string offsets from 0, hence the minus one. Padding to
      // the field's width clears what is left of an old count and keeps the record's length.
      expected.replace(f.pos - 1, f.width, records::padTo(value, f.width));
    }
    return expected;
  }
  std::string recordOne() const { return readFile(archive("FCU")).substr(0, 1200); }
  static void expectAllSlotsClosed() {
    // basew() outlives a single call, so a slot left open here would still be open for the next
    // one.
    for (int slot = 0; slot < records::kSlots; ++slot) EXPECT_FALSE(basew().aperto(slot)) << slot;
  }
};

TEST_F(ContacertificatiTest, CountsRecordsInUseWhoseAmountsDoNotAddUpToNothing) {
  // DCU gets 13 records against a maximum of 12, and ACU 9 against a maximum of 10, so one count
  // stops at the maximum and the other at the end of the file.
  writeSet("3", "12", "10");
  // each of the six amounts makes a certificate on its own
  std::vector<std::string> dipendenti;
  for (const char* amount : {"reddind", "redddet", "impostalorda", "arrdet", "arrnodet", "imponprev"})
    dipendenti.push_back(dip({{amount, "5"}}));
  dipendenti.push_back(dip({{"A1", "RSSMRA80A01H501U"}}));                  // no amounts
  dipendenti.push_back(dip({{"reddind", "+100"}, {"imponprev", "-100"}}));  // they cancel out
  // Added as binary doubles these can leave a tiny remainder, such as 5.6E-17, and the record
  // would then be counted. The expected total requires them to cancel exactly.
  dipendenti.push_back(dip({{"arrdet", "0.10"}, {"arrnodet", "0.20"}, {"redddet", "-0.30"}}));
  dipendenti.push_back(dip({{"reddind", "1500"}}, ' '));  // not in use
  dipendenti.push_back(dip({{"A24", "1500"}}));           // not one of the six
  dipendenti.push_back(std::string(6000, ' '));           // deleted
  dipendenti.push_back(dip({{"reddind", "1500"}}));       // record 13: past maxdip
  writeFile(archive("DCU"), join(dipendenti));

  std::vector<std::string> autonomi;
  for (const char* amount : {"aut22", "aut23", "aut24", "aut25", "aut26"}) autonomi.push_back(aut({{amount, "12.50"}}));
  autonomi.push_back(aut({{"aut28", "1000"}}));
  autonomi.push_back(aut({{"aut22", "50"}, {"aut26", "-50"}}));
  autonomi.push_back(aut({{"aut22", "50"}}, ' '));
  autonomi.push_back(aut({{"aut22", "50"}}).substr(0, 300));  // a short last record; 10 is past the end
  writeFile(archive("ACU"), join(autonomi));
  const std::string before = readFile(archive("FCU"));

  EXPECT_TRUE(agent::contacertificati());
  // In DCU records 1 to 6 count. In ACU records 1 to 5 count, and so does the short record 9,
  // whose amount lies within the 300 bytes that are there.
  EXPECT_EQ(recordOne(), counted("6", "6"));
  EXPECT_EQ(readFile(archive("FCU")).substr(1200), before.substr(1200));  // record 2 untouched
  EXPECT_EQ(readFile(archive("DCU")), join(dipendenti));
  EXPECT_TRUE(fake.dialogs->shown.empty());
  expectAllSlotsClosed();
}

// Maxima and amounts beyond every integer: the count stops at the archive's
// end, and an amount of 9E99 is one that does not add up to nothing.
TEST_F(ContacertificatiTest, HugeMaximaAndAmountsCountAsTheyRead) {
  // The negative maximum lets no ACU record be visited, so the one written below is not counted
  // although it holds an amount.
  writeSet("3", "9E99", "-9E9");
  writeFile(archive("DCU"), join({dip({{"reddind", "9E99"}}), dip({{"reddind", "-9E99"}, {"redddet", "9E99"}}),
                                  dip({{"imponprev", "1D400"}})}));
  writeFile(archive("ACU"), join({aut({{"aut22", "50"}})}));
  EXPECT_TRUE(agent::contacertificati());
  // DCU records 1 and 3 count, the latter although 1D400 is beyond the range of a double. In
  // record 2 the two amounts cancel.
  EXPECT_EQ(recordOne(), counted("2", "0"));
  EXPECT_TRUE(fake.dialogs->shown.empty());
  expectAllSlotsClosed();
}

TEST_F(ContacertificatiTest, TheSetsTypeSaysWhichArchivesAreCounted) {
  struct Case {
    std::string tipo, dipendenti, autonomi;
    bool dcuOpened, acuOpened;
  } cases[] = {
      {"1", "1", "0", true, false},
      {"2", "0", "2", false, true},
      {"3", "1", "2", true, true},
      {" ", "0", "0", false, false},
  };
  for (const Case& c : cases) {
    // An earlier case may have left these behind. Only with both gone does their existence after
    // the call tell which ones were opened.
    std::filesystem::remove(archive("DCU"));
    std::filesystem::remove(archive("ACU"));
    writeSet(c.tipo, "50", "50");
    EXPECT_TRUE(agent::contacertificati()) << c.tipo;
    EXPECT_EQ(recordOne(), counted("0", "0")) << c.tipo;
    // an archive that is counted but missing is created empty
    EXPECT_EQ(std::filesystem::exists(archive("DCU")), c.dcuOpened) << c.tipo;
    EXPECT_EQ(std::filesystem::exists(archive("ACU")), c.acuOpened) << c.tipo;

    // Puts the old counts back, so that the zeros stored by the first run cannot pass for the
    // result of the second.
    writeSet(c.tipo, "50", "50");
    // The second DCU record has no amounts, so the totals are 1 and 2 where the type includes the
    // archive, and 0 where it does not.
    writeFile(archive("DCU"), dip({{"reddind", "10"}}) + dip({}));
    writeFile(archive("ACU"), aut({{"aut22", "10"}}) + aut({{"aut23", "10"}}));
    EXPECT_TRUE(agent::contacertificati()) << c.tipo;
    EXPECT_EQ(recordOne(), counted(c.dipendenti, c.autonomi)) << c.tipo;
  }
}

TEST_F(ContacertificatiTest, AReadThatFailsLeavesTheRecordAsItWas) {
  writeSet("3", "50", "50");
  std::filesystem::create_directories(archive("DCU"));  // cannot be opened
  const std::string before = readFile(archive("FCU"));
  EXPECT_FALSE(agent::contacertificati());
  // FCU itself can be read here, so this shows that a failure in DCU keeps even the old counts 99
  // and 88 in place.
  EXPECT_EQ(readFile(archive("FCU")), before);
  EXPECT_FALSE(fake.dialogs->shown.empty());
  expectAllSlotsClosed();
}

TEST_F(ContacertificatiTest, WithoutASetNothingIsReadOrWritten) {
  for (const std::string& code : {std::string(), std::string("0"), std::string("3")}) {
    basew().codcu = code;  // set 3 has no archives
    EXPECT_FALSE(agent::contacertificati()) << code;
  }
  // Unlike a missing DCU or ACU, a missing FCU must not be created by the attempt. The folder has
  // to exist, because is_empty throws on a path that does not.
  EXPECT_TRUE(std::filesystem::is_empty(host("c/morvane/mv770/2019/DATI")));
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

}  // namespace
