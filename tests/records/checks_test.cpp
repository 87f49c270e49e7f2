#include "records/checks.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cfloat>

#include "records/basew.h"
#include "records/text.h"
#include "tests/support/installation.h"

using records::basew;

namespace {

class ChecksTest : public testing_support::InstallationTest {
 protected:
  // A comici.dat record with the four fields the system reads.
  static std::string comune(const std::string& code, const std::string& name, const std::string& prov,
                            const std::string& cap, char marker = '$') {
    std::string rec(records::comune::kLength, ' ');
    rec[0] = marker;
    rec.replace(1, 4, records::padTo(code, 4));
    rec.replace(10, 24, records::padTo(name, 24));
    rec.replace(35, 2, prov);
    rec.replace(37, 5, cap);
    return rec;
  }
  void writeComici(const std::string& bytes) { writeFile(host("c/morvane/tabcom/comici.dat"), bytes); }
  // The seven result variables after decoding `code` over results marked
  // "g", "m", "a", "s", "d", "p", "c": "gmasdpc" when nothing changed.
  static std::string decodedOverMarks(const std::string& code) {
    auto& bw = basew();
    bw.gnas = "g";
    bw.mnas = "m";
    bw.anas = "a";
    bw.sesso = "s";
    bw.descomune = "d";
    bw.provcomune = "p";
    bw.capcomune = "c";
    records::decodcf(code);
    return bw.gnas + bw.mnas + bw.anas + bw.sesso + bw.descomune + bw.provcomune + bw.capcomune;
  }
};

}  // namespace

TEST_F(ChecksTest, PartitaIva) {
  struct Case {
    std::string code;
    int esito;
    std::string message;  // empty: no box
  } cases[] = {
      {"12345678903", 0, ""},
      {"12345678903     ", 0, ""},  // as stored in a 16-character field
      {"12345678913", 1, "Codice errato: il cin e'    1"},
      {"1234 678903", 1, "Codice FORMALMENTE errato"},
      {"1234567890", 1, "Codice FORMALMENTE errato"},
      {"", 1, "Codice FORMALMENTE errato"},
      {"ABCDEFGHIJ0", 0, ""},  // letters count 0, check digit 0
      {"00000000000", 0, ""},
  };
  for (const auto& c : cases) {
    fake.dialogs->clear();
    basew().esito = 5;
    records::ctrlpiva(c.code);
    EXPECT_EQ(basew().esito, c.esito) << c.code;
    EXPECT_EQ(fake.dialogs->texts(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.code;
  }
  // the stored placeholder of an absent code is skipped: esito untouched
  fake.dialogs->clear();
  basew().esito = 1;
  records::ctrlpiva("0          ");
  EXPECT_EQ(basew().esito, 1);
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(ChecksTest, CodiceFiscale) {
  struct Case {
    std::string code;
    int esito;
    std::string message;
  } cases[] = {
      {"RSSMRA80A01H501U", 0, ""},
      {"RSSMRA80A01H501U   ", 0, ""},
      {"RSSMRA80A01H501X", 1, "Codice errato: il cin e'   U"},
      {"0", 1, "Codice FORMALMENTE errato"},
      {"RSSMRA80A01H501", 1, "Codice FORMALMENTE errato"},
      {"RSSMRA80 01H501U", 1, "Codice FORMALMENTE errato"},
  };
  for (const auto& c : cases) {
    fake.dialogs->clear();
    basew().esito = 5;
    records::ctrlcf(c.code);
    EXPECT_EQ(basew().esito, c.esito) << c.code;
    EXPECT_EQ(fake.dialogs->texts(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.code;
  }
  // lower case is not upper-cased here: the check character differs
  fake.dialogs->clear();
  records::ctrlcf("rssmra80a01h501u");
  EXPECT_EQ(basew().esito, 1);
  ASSERT_EQ(fake.dialogs->shown.size(), 1u);
  EXPECT_EQ(fake.dialogs->shown[0].text.rfind("Codice errato: il cin e'   ", 0), 0u);

  for (const std::string& skipped : {std::string(), "0" + std::string(15, ' ')}) {
    fake.dialogs->clear();
    basew().esito = 1;
    records::ctrlcf(skipped);
    EXPECT_EQ(basew().esito, 1);
    EXPECT_TRUE(fake.dialogs->shown.empty());
  }
}

TEST_F(ChecksTest, DecodesBirthDateSexAndPlace) {
  writeComici(comune("A001", "ABANO TERME", "PD", "35031") + comune("H501", "ROMA", "RM", "00100") +
              comune("F205", "MILANO", "MI", "20100", ' '));
  struct Case {
    std::string code;
    std::string gnas, mnas, anas, sesso;
  } cases[] = {
      {"RSSMRA85A45H501X", "05", "01", "1985", "F"}, {"RSSMRA05A41H501X", "01", "01", "2005", "F"},
      {"RSSMRA09T40H501X", "40", "12", "2009", "M"}, {"RSSMRA10F07H501X", "07", "00", "1910", "M"},
      {"RSSMRA99H3 H501X", "03", "06", "1999", "M"},
  };
  for (const auto& c : cases) {
    records::decodcf(c.code);
    const auto& bw = basew();
    EXPECT_EQ(bw.gnas, c.gnas) << c.code;
    EXPECT_EQ(bw.mnas, c.mnas) << c.code;
    EXPECT_EQ(bw.anas, c.anas) << c.code;
    EXPECT_EQ(bw.sesso, c.sesso) << c.code;
    EXPECT_EQ(bw.descomune, records::padTo("ROMA", 24));
    EXPECT_EQ(bw.provcomune, "RM");
    EXPECT_EQ(bw.capcomune, "00100");
    EXPECT_EQ(bw.canale, 10);
    EXPECT_EQ(bw.numrec, 2);
    EXPECT_FALSE(bw.aperto(10));
  }
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(ChecksTest, ACodeWhoseDateIsNotDigitsDecodesNothing) {
  writeComici(comune("A001", "ABANO TERME", "PD", "35031") + comune("H501", "ROMA", "RM", "00100"));
  auto& bw = basew();
  for (const char* code : {"RSSMRA85A-5H501X", "RSSMRA-5A45H501X", "RSSMRA85A4EH501X", "RSSMRAXXA45H501X",
                           "RSSMRA85A  H501X", "RSSMRA85A.5H501X"}) {
    EXPECT_EQ(decodedOverMarks(code), "gmasdpc") << code;
    EXPECT_FALSE(bw.aperto(10));
  }
  records::decodcf("RSSMRA8 A 5H501X");  // blanks count for nothing, as in the value of a text
  EXPECT_EQ(bw.gnas + bw.anas, "052008");
}

TEST_F(ChecksTest, NoMatchChangesNothing) {
  writeComici(comune("A001", "ABANO TERME", "PD", "35031") + comune("F205", "MILANO", "MI", "20100", ' '));
  auto& bw = basew();
  for (const char* code : {"RSSMRA85A45Z999X", "RSSMRA85A45F205X", "RSSMRA85A45ABCDX", "RSS"}) {
    EXPECT_EQ(decodedOverMarks(code), "gmasdpc") << code;
    EXPECT_EQ(bw.numrec, 3) << code;
  }
  for (const std::string& table : {std::string(), std::string(163, '$')}) {
    writeComici(table);
    records::decodcf("RSSMRA85A45A001X");
    EXPECT_EQ(bw.gnas, "g");
    EXPECT_EQ(bw.numrec, 1);
  }
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(ChecksTest, MissingTableIsCreatedEmptyAndDecodesNothing) {
  basew().gnas = "g";
  records::decodcf("RSSMRA85A45H501X");
  EXPECT_EQ(basew().gnas, "g");
  EXPECT_TRUE(std::filesystem::exists(host("c/morvane/tabcom/comici.dat")));
}

TEST(Rounding, TwoStepsThroughThousandths) {
  struct Case {
    double in, out;
  } cases[] = {
      {1.005, 1.00},
      {1.0055, 1.00},
      {1.006, 1.01},
      {2.675, 2.67},
      {10.126, 10.13},
      {0.0049, 0.00},
      {-1.004, -1.00},
      {-1.005, -1.01},
      {12.3456, 12.35},
      {12.999, 13},
      {0.004, 0},
      {1234567.891, 1234567.89},
      // whole already, and finite: no step may pass the largest double
      {9e99, 9e99},
      {DBL_MAX, DBL_MAX},
      {-DBL_MAX, -DBL_MAX},
  };
  for (const auto& c : cases) {
    basew().importo = c.in;
    records::arrotonda();
    EXPECT_DOUBLE_EQ(basew().importo, c.out) << c.in;
    basew().importo = 99;
    EXPECT_DOUBLE_EQ(records::arrotondato(c.in), c.out) << c.in;
    EXPECT_EQ(basew().importo, 99);  // the pure form leaves importo alone
  }
}

TEST(Rounding, FloorInLineIsTheLibraryFloorToTheBit) {
  // the amounts' rounding takes it for std::floor: any difference (a sign of
  // zero, a value past 2^52, an infinity) would change a total
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                -0.5,
                                0.499,
                                -0.499,
                                1.0,
                                -1.0,
                                std::nextafter(1.0, 0.0),
                                std::nextafter(-1.0, 0.0),
                                4503599627370495.5,
                                -4503599627370495.5,
                                4503599627370496.0,
                                -4503599627370497.0,
                                9007199254740993.0,
                                9.3e18,
                                -9.3e18,
                                1e300,
                                -1e300,
                                std::numeric_limits<double>::denorm_min(),
                                -std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  std::uint64_t x = 88172645463325252ull;
  for (int i = 0; i < 100000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    double d;
    std::memcpy(&d, &x, sizeof d);  // any bit pattern: every magnitude and sign
    values.push_back(d);
    values.push_back(static_cast<double>(x % 100000000) / 1000 * (i % 2 ? 1 : -1) + 0.499);
  }
  for (const double v : values) {
    const double ours = records::floorOf(v), library = std::floor(v);
    if (std::isnan(library)) {
      EXPECT_TRUE(std::isnan(ours)) << v;
      continue;
    }
    EXPECT_EQ(std::memcmp(&ours, &library, sizeof ours), 0) << v << ": " << ours << " for " << library;
  }
}

TEST(Rounding, AmountsInCentsAreWhatTheRoundingGives) {
  // the file's amounts skip the rounding when the text holds exact cents:
  // that must give the rounding's own double, to the bit
  struct Case {
    const char* text;
    std::optional<std::int64_t> cents;
  } cases[] = {
      {"12.5", 1250},
      {"  1234.56   ", 123456},
      {"-0.05", -5},
      {"7", 700},
      {"-0", 0},
      {".5", 50},
      {"5.", 500},
      {"", 0},
      {"999999999999.99", 99999999999999},
      {"1000000000000", std::nullopt},  // 10^12: past the proven range
      {"1.234", std::nullopt},          // a third decimal needs the rounding
      {"1E3", std::nullopt},
      {"12,50", std::nullopt},
      {"- 5", std::nullopt},
      {"1.2.3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(records::centesimi(c.text), c.cents) << '"' << c.text << '"';

  std::uint64_t x = 2463534242ull;
  for (int i = 0; i < 300000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    // every size up to the limit, the top of the range the most
    const std::uint64_t limit = i % 4 == 0 ? 1000000000000ull : std::uint64_t{1} << (x % 40);
    std::string text = std::to_string(x / 5 % limit);
    if (x % 3 != 0) text += "." + std::to_string(x / 7 % (x % 3 == 1 ? 10 : 100));
    if (x % 2 == 0) text.insert(0, "-");
    const auto cents = records::centesimi(text);
    ASSERT_TRUE(cents) << text;
    const double rounded = records::arrotondato(records::textValue(text)),
                 fromCents = static_cast<double>(*cents) / 100;
    ASSERT_EQ(std::memcmp(&rounded, &fromCents, sizeof rounded), 0) << text;
    ASSERT_EQ(std::llround(rounded * 100), *cents) << text;  // what the totals add
  }
}
