#include "print/formati.h"

#include <gtest/gtest.h>

#include "records/basew.h"

namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }

TEST(PrintFormats, SpacedCharacters) {
  struct Case {
    std::string text;
    std::size_t n;
    std::string printed;
  } cases[] = {
      {"RSSMRA80A01H501U", 16, "R S S M R A 8 0 A 0 1 H 5 0 1 U "},
      // a partita IVA in the 16-character field
      {"12345678903     ", 16, "1 2 3 4 5 6 7 8 9 0 3 " + blanks(10)},
      {"123", 5, "1 2 3 " + blanks(2)},  // past the end: just the blank
      {"", 2, blanks(2)},
      {"ABCDEF", 3, "A B C "},
  };
  for (const auto& c : cases) EXPECT_EQ(print::caratteriSpaziati(c.text, c.n), c.printed) << c.text;
  EXPECT_EQ(print::caratteriSpaziati("RSSMRA80A01H501U", 16).size(), 32u);
}

TEST(PrintFormats, DatesInPieces) {
  struct Case {
    std::string date, first, second, slashed;
  } cases[] = {
      {"31122019", "31 12  2019", "31  12 2019", "31/12/2019"},
      {blanks(8), blanks(11), blanks(11), "  /  /    "},
      {"3112", "31 12  ", "31  12 ", "31/12/"},  // the pieces that exist, separators all the same
      {"3", "3   ", "3   ", "3//"},
      {"", "   ", "   ", "//"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(print::dataPrimaForma(c.date), c.first) << c.date;
    EXPECT_EQ(print::dataSecondaForma(c.date), c.second) << c.date;
    EXPECT_EQ(print::dataConBarre(c.date), c.slashed) << c.date;
  }
  EXPECT_EQ(print::dividiData("15032019"), (print::PezziData{"15", "03", "2019"}));
  EXPECT_EQ(print::dividiData(blanks(8)), (print::PezziData{"  ", "  ", "    "}));
  EXPECT_EQ(print::dividiData("150"), (print::PezziData{"15", "0", ""}));
}

TEST(PrintFormats, SmallPieces) {
  EXPECT_EQ(print::giornoEMese("01", "03"), "01 03");
  EXPECT_EQ(print::giornoEMese("  ", "  "), "     ");
  EXPECT_EQ(print::numeroConSpazio(12), " 12");
  EXPECT_EQ(print::numeroConSpazio(-3), "-3");
  // indicatori: a digit in position 1, blanks elsewhere; positions past a short field are empty
  EXPECT_EQ(print::carattereIndicatori("1" + blanks(11), 1), "1");
  EXPECT_EQ(print::carattereIndicatori("1" + blanks(11), 3), " ");
  EXPECT_EQ(print::carattereIndicatori("12", 3), "");
}

TEST(PrintFormats, SpacedPat) {
  struct Case {
    std::string pat, printed;
  } cases[] = {
      {"12345678901", "1 2 3  4 5 6  7 8 9 0 1 "},
      {blanks(11), blanks(24)},
      {"1234", "1 2 3  4 " + blanks(8)},  // the fixed blanks after the characters it has
      {"", blanks(13)},
  };
  for (const auto& c : cases) EXPECT_EQ(print::patSpaziato(c.pat), c.printed) << c.pat;
  EXPECT_EQ(print::patSpaziato("12345678901").size(), 24u);
}

TEST(PrintFormats, FormattaImporto) {
  struct Case {
    std::string stored, printed;
  } cases[] = {
      {"1234.5", blanks(5) + "1234.50"},
      {"0.5", blanks(8) + "0.50"},
      {"5.996", blanks(8) + "6.00"},  // rounded before it is formatted
      {"0.004", blanks(12)},
      {"0", blanks(12)},
      {blanks(12), blanks(12)},
      {"abc", blanks(12)},
      {"  1 500,75", blanks(5) + "1500.00"},  // blanks ignored, a comma ends it
      {"1500.00     ", blanks(5) + "1500.00"},
      {"7.05", blanks(8) + "7.05"},
      {"999999999.99", "999999999.99"},     // nine integer digits fill the field
      {"-1234.5", blanks(4) + "-1234.50"},  // the sign is not lost
      {"1234567890.5", "1234567890.5"},     // more than the field holds: as stored
      {"-999999999.9", "-999999999.9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(print::formattaimporto(c.stored), c.printed) << '"' << c.stored << '"';
    // a row rewritten in an earlier run prints unchanged
    EXPECT_EQ(print::formattaimporto(c.printed), c.printed) << '"' << c.printed << '"';
  }
}

TEST(PrintFormats, ShortForm) {
  struct Case {
    std::string stored, printed;
  } cases[] = {
      {"1234.56", blanks(5) + "1234"}, {"  1234.56   ", blanks(5) + "1234"},
      {"1234", blanks(8) + "1"},       {"123", blanks(9)},
      {blanks(12), blanks(9)},         {"123456789012", "123456789"},
  };
  for (const auto& c : cases) EXPECT_EQ(print::formaCorta(c.stored), c.printed) << '"' << c.stored << '"';
}

}  // namespace
