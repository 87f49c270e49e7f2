/*
 * Runs the checks of the two Italian codes, partita IVA and codice fiscale, over tables of inputs.
 * Each check returns whether the code passes and reports a refusal in a box: one message for a
 * malformed code, another with the computed check character for a wrong one. The fake dialogs
 * collect the boxes and are cleared before each call, so the texts compared belong to that call
 * alone.
 */
#include "records/checks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/installation.h"

namespace {

using ChecksTest = testing_support::InstallationTest;

}  // namespace

// For 12345678913 the odd places give 1+3+5+7+9 = 25 and the even ones, doubled with 9 taken off
// above 9, 4+8+3+7+2 = 24. The sum 49 needs 1 to reach 50, so the final 3 is refused and the box
// shows 1.
TEST_F(ChecksTest, PartitaIva) {
  struct Case {
    std::string code;
    bool passa;
    std::string message;  // empty: no box
  } cases[] = {
      {"12345678903", true, ""},
      {"12345678903     ", true, ""},  // as stored in a 16-character field
      {"12345678913", false, "Codice errato: il cin e'    1"},
      {"1234 678903", false, "Codice FORMALMENTE errato"},
      {"1234567890", false, "Codice FORMALMENTE errato"},
      {"", false, "Codice FORMALMENTE errato"},
      {"ABCDEFGHIJ0", true, ""},  // letters count 0, check digit 0
      {"00000000000", true, ""},
      // a doubled digit of exactly 10 counts as 1
      {"05000000009", true, ""},
      {"05000000000", false, "Codice errato: il cin e'    9"},
      {"15357595253", true, ""},
  };
  for (const auto& c : cases) {
    fake.dialogs->clear();
    EXPECT_EQ(records::ctrlpiva(c.code), c.passa) << c.code;
    EXPECT_EQ(fake.dialogs->texts(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.code;
  }
  // the stored placeholder of an absent code is skipped: it passes
  fake.dialogs->clear();
  EXPECT_TRUE(records::ctrlpiva("0          "));
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(ChecksTest, CodiceFiscale) {
  struct Case {
    std::string code;
    bool passa;
    std::string message;
  } cases[] = {
      {"RSSMRA80A01H501U", true, ""},
      {"RSSMRA80A01H501U   ", true, ""},
      {"RSSMRA80A01H501X", false, "Codice errato: il cin e'   U"},
      {"0", false, "Codice FORMALMENTE errato"},
      {"RSSMRA80A01H501", false, "Codice FORMALMENTE errato"},
      {"RSSMRA80 01H501U", false, "Codice FORMALMENTE errato"},
  };
  for (const auto& c : cases) {
    fake.dialogs->clear();
    EXPECT_EQ(records::ctrlcf(c.code), c.passa) << c.code;
    EXPECT_EQ(fake.dialogs->texts(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.code;
  }
  // lower case is not upper-cased here: the check character differs
  fake.dialogs->clear();
  EXPECT_FALSE(records::ctrlcf("rssmra80a01h501u"));
  ASSERT_EQ(fake.dialogs->shown.size(), 1u);
  // rfind from position 0 tests only the beginning; the computed character that follows is left
  // open.
  EXPECT_EQ(fake.dialogs->shown[0].text.rfind("Codice errato: il cin e'   ", 0), 0u);

  // Unlike ctrlpiva, ctrlcf lets an empty code pass. The placeholder is 0 filled with blanks to 16
  // columns; the bare "0" in the table above is refused.
  for (const std::string& skipped : {std::string(), "0" + std::string(15, ' ')}) {
    fake.dialogs->clear();
    EXPECT_TRUE(records::ctrlcf(skipped));
    EXPECT_TRUE(fake.dialogs->shown.empty());
  }
}
