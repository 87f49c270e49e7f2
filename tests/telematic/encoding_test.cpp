/*
 * Pins down how values become 16-character field texts and how fields gather into fixed-length
 * records of the output file. The value tests share no state. The record tests share two places:
 * the text of the record under way, kept in a slot of the global basew(), and a StatoTelematico
 * with the counters, the current field and the failure flag. A record is begun, fields are
 * appended to the slot, scrivirecord takes the finished text, and svuota sends what was taken to
 * the file. The bytes can be compared only after svuota and the closing of the channel.
 */
#include "telematic/encoding.h"

#include <optional>

#include <gtest/gtest.h>

#include "records/basew.h"
#include "records/canali.h"
#include "records/numeri.h"
#include "records/text.h"
#include "tests/support/installation.h"

using records::basew;
using telematic::Forma;
using telematic::StatoTelematico;

namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// The fields that the values make under `code`.
std::vector<std::string> fieldsOf(const std::string& code, const telematic::Valori& values) {
  std::vector<std::string> fields;
  // A long value yields several texts, and each gets the full code in front, so a continuation is
  // a complete field.
  for (const telematic::Valore& v : values.tutti()) fields.push_back(code + std::string(v.testo()));
  return fields;
}

TEST(TelematicValuesTest, AmountsAreThirteenDigitsACommaAndTwoDecimals) {
  // An amount from 1 up is right-aligned in blanks, one below 1 is filled with zeros: 0.07 gives
  // 13 zeros, the comma and 07, while 100 gives 10 blanks and 100,00, both 16 characters.
  const struct {
    double amount;
    std::string value;
  } cases[] = {
      {1234.5, blanks(9) + "1234,50"},    {100, blanks(10) + "100,00"}, {0.07, "0000000000000,07"},
      {0.5, "0000000000000,50"},          {0.05, "0000000000000,05"},   {12.35, blanks(11) + "12,35"},
      {999999999999, " 999999999999,00"}, {0.99, "0000000000000,99"},
  };
  for (const auto& c : cases) EXPECT_EQ(telematic::valore::importo(c.amount).testo(), c.value) << c.amount;
}

TEST(TelematicValuesTest, FixedValueKinds) {
  EXPECT_EQ(telematic::valoreFlag(), blanks(15) + "1");
  EXPECT_EQ(telematic::valore::flag().testo(), blanks(15) + "1");
  EXPECT_EQ(telematic::valore::data("01021980").testo(), blanks(8) + "01021980");
  EXPECT_EQ(telematic::valore::data("").testo(), blanks(16));
  const struct {
    std::string value;
    // The width asked for, applied before the value is fitted to 16 characters. With n = 3, "12"
    // first gets one blank behind it and only then moves right. With n = 20, "12" becomes 18 zeros
    // and 12, and its first 16 characters are all zeros.
    std::size_t n;
    std::optional<bool> cut;  // nullopt: right-aligned, else zero-padded
    std::string expected;
  } cases[] = {
      {"203", 3, std::nullopt, blanks(13) + "203"},
      {"1", 1, std::nullopt, blanks(15) + "1"},
      {"2 ", 1, std::nullopt, blanks(15) + "2"},  // the n characters only
      {"12", 3, std::nullopt, blanks(13) + "12 "},
      {" 12 ", 5, false, blanks(11) + "00012"},
      {"", 4, false, blanks(12) + "0000"},
      {"1234567", 5, true, blanks(11) + "12345"},
      {"1234567", 5, false, blanks(9) + "1234567"},  // longer, not cut: kept whole
      // wider than a value: its first 16 characters
      {"abc", 20, std::nullopt, "abc" + blanks(13)},
      {"12", 20, false, std::string(16, '0')},
      {"123456789012345678", 20, false, "00" + std::string("12345678901234")},
  };
  for (const auto& c : cases) {
    const std::string got(c.cut ? telematic::valore::zeri(c.value, c.n, *c.cut).testo()
                                : telematic::valore::allineato(c.value, c.n).testo());
    EXPECT_EQ(got, c.expected) << "'" << c.value << "' " << c.n;
    EXPECT_EQ(got.size(), 16u);
  }
}

// The first field takes 16 characters, the second a + and up to 15 more, so at most 31 survive.
// Trailing blanks open no second field, but a value of blanks alone still gives one blank field,
// unlike an e-mail address.
TEST(TelematicValuesTest, LongTextsTakeASecondFieldPastSixteenCharacters) {
  const std::string code = "DA001002";
  const std::string s24 = "ABCDEFGHIJKLMNOPQRSTUVWX";
  const std::string s40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
  const struct {
    std::string value;
    std::vector<std::string> fields;
  } cases[] = {
      {s24, {code + "ABCDEFGHIJKLMNOP", code + "+QRSTUVWX" + blanks(7)}},
      {s40, {code + "ABCDEFGHIJKLMNOP", code + "+QRSTUVWXYZ01234"}},  // the last 9 are lost
      {"ABCDEFGHIJKLMNOP" + blanks(8), {code + "ABCDEFGHIJKLMNOP"}},
      {blanks(24), {code + blanks(16)}},
      {"ROSSI", {code + "ROSSI" + blanks(11)}},
  };
  for (const auto& c : cases) EXPECT_EQ(fieldsOf(code, telematic::valore::testoLungo(c.value)), c.fields) << c.value;
}

// The split is 16 characters, then 15 behind a +, then the rest behind another +: 45 is 16 + 15 +
// 14, which leaves one blank in the third field. Blanks around the address go before it is cut,
// and an address of blanks alone gives no field.
TEST(TelematicValuesTest, EmailsTakeUpToThreeFieldsAndLoseNothingOfFortyFive) {
  const std::string code = "CT003004";
  const std::string e45 =
      "abcdefghijklmnop"
      "qrstuvwxyz01234"
      "56789@esempio.";
  ASSERT_EQ(e45.size(), 45u);
  const struct {
    std::string value;
    std::vector<std::string> fields;
  } cases[] = {
      {e45, {code + "abcdefghijklmnop", code + "+qrstuvwxyz01234", code + "+56789@esempio." + blanks(1)}},
      {"  mario.rossi@esempio.it ", {code + "mario.rossi@esem", code + "+pio.it" + blanks(9)}},  // 20 characters
      {"abcdefgh@esempio", {code + "abcdefgh@esempio"}},                                         // exactly 16
      {blanks(35), {}},
      {"abcdefghijklmnop"
       "qrstuvwxyz01234" +
           blanks(10),
       {code + "abcdefghijklmnop", code + "+qrstuvwxyz01234"}},
      // a 35-character address: 16, then 15, then the last 4
      {"abcdefghijklmnop"
       "qrstuvwxyz01234"
       "5678",
       {code + "abcdefghijklmnop", code + "+qrstuvwxyz01234", code + "+5678" + blanks(11)}},
  };
  for (const auto& c : cases) EXPECT_EQ(telematic::campiEmail(code, c.value), c.fields) << c.value;
}

// The operations that work on the record under way and on the output slot.
class TelematicRecordTest : public testing_support::InstallationTest {
 protected:
  // The base class must set up first, because the channel's file lives in the installation it
  // prepares; uscita is an optional so that it can be built here, after that step.
  void SetUp() override {
    InstallationTest::SetUp();
    auto& bw = basew();
    uscita.emplace(records::canali::kTelematico.uscita, "C:\\morvane\\prova", telematic::kLunghezzaRecord);
    ASSERT_TRUE(uscita->crea());
    ASSERT_TRUE(uscita->apri());
    s.uscita = &*uscita;
    s.campifcu["codfissost"] = "01234567890     ";
    s.progressivo = "00007";
    bw.campicu[1] = "RSSMRA80A01H501U";
  }
  // Closes the channel as well, so a test that writes again afterwards has to reopen it.
  // EXPECT_TRUE is used because ASSERT_TRUE needs a function that returns nothing.
  std::string file() {
    EXPECT_TRUE(telematic::svuota(s));
    uscita->chiudi();
    return readFile(host("c/morvane/prova"));
  }
  static std::string& underway() { return basew().recout[records::canali::kTelematico.uscita]; }
  // Fields appended after the fixed part of the record under way.
  static std::string fields() { return underway().substr(telematic::kParteFissa); }
  // Replaces the record under way by a bare fixed part and sets campig to 0. fields() needs such a
  // start: on a shorter text substr throws.
  void beginG() { telematic::iniziaRecordG(s); }

  std::optional<records::Canale> uscita;
  StatoTelematico s;
};

TEST_F(TelematicRecordTest, EveryRecordIs1897CharactersThenACrLf) {
  // One text shorter than 1897 characters, one exact and one longer: the first is filled with
  // blanks, the last loses 53 characters.
  for (const std::string& content : {std::string("Z"), std::string(1897, 'x'), std::string(1950, 'y')}) {
    underway() = content;
    ASSERT_TRUE(telematic::scrivirecord(s));
  }
  EXPECT_EQ(s.numrecord, 3);
  const std::string bytes = file();
  ASSERT_EQ(bytes.size(), 3u * 1900);
  EXPECT_EQ(bytes.substr(0, 1900), "Z" + blanks(1896) + "A\r\n");
  EXPECT_EQ(bytes.substr(1900, 1900), std::string(1897, 'x') + "A\r\n");
  EXPECT_EQ(bytes.substr(3800, 1900), std::string(1897, 'y') + "A\r\n");
}

TEST_F(TelematicRecordTest, ControlCharactersOfATextBecomeBlanks) {
  std::string stored = "RIGA\r\nDUE";
  stored += '\0';
  stored += "\x01\x1f\x7f\t\xe8";  // the last is a Windows-1252 letter and stays
  underway() = "D" + stored;
  ASSERT_TRUE(telematic::scrivirecord(s));
  const std::string bytes = file();
  ASSERT_EQ(bytes.size(), 1900u);
  // Each control character becomes exactly one blank, so later columns stay in place: CR LF gives
  // 2, the five after DUE give 5.
  EXPECT_EQ(bytes.substr(0, 16), "DRIGA  DUE     \xe8");
  EXPECT_EQ(bytes.substr(1897), "A\r\n");
}

TEST_F(TelematicRecordTest, AWriteThatFailsStopsEveryLaterWrite) {
  uscita->chiudi();
  underway() = "A";
  EXPECT_TRUE(telematic::scrivirecord(s));  // gathered, not yet written
  EXPECT_FALSE(telematic::svuota(s));
  EXPECT_TRUE(s.fallito);
  const std::size_t shown = fake.dialogs->shown.size();
  ASSERT_GE(shown, 1u);
  EXPECT_EQ(fake.dialogs->shown[0].text, "Errore di lettura tipo  52 nel file binario C:\\morvane\\prova al record  1");
  EXPECT_FALSE(telematic::scrivirecord(s));
  EXPECT_EQ(fake.dialogs->shown.size(), shown);
}

// Records are written a batch at a time; what fails is named by its record.
TEST_F(TelematicRecordTest, RecordsWrittenInBatchesKeepTheirOrderAndAFailureNamesItsRecord) {
  constexpr int kRecords = 1300;  // more than two batches
  for (int i = 1; i <= kRecords; ++i) {
    underway() = "D" + std::to_string(i);
    ASSERT_TRUE(telematic::scrivirecord(s));
  }
  const std::string bytes = file();
  ASSERT_EQ(bytes.size(), kRecords * 1900u);
  for (int i : {1, 512, 513, 1024, 1025, kRecords})
    EXPECT_EQ(bytes.substr((i - 1) * 1900u, 6), records::padTo("D" + std::to_string(i), 6)) << i;

  // a file that takes only 3 records and a half: the box names record 4
  StatoTelematico limited;
  // A state of its own, so that its records count from 1 again; s has already counted 1300.
  limited.uscita = &*uscita;
  ASSERT_TRUE(uscita->apri());
  // The limit is 6650 bytes: three records take 5700 and the fourth finds room for 950 of its
  // 1900. All five are taken and only the flush fails, yet the box must name record 4, not the
  // last one taken.
  EXPECT_TRUE(testing_support::underFileSizeLimit(3 * 1900 + 950, [&] {
    for (int i = 1; i <= 5; ++i) {
      underway() = "D";
      if (!telematic::scrivirecord(limited)) return false;
    }
    if (telematic::svuota(limited)) return false;
    return fake.dialogs->shown.size() == 1 && fake.dialogs->shown[0].text.find("al record  4") != std::string::npos;
  }));
}

TEST_F(TelematicRecordTest, GFixedPartCarriesAgentModuleEmployeeAndNumber) {
  s.modulo = "00000002";
  s.campig = 3;
  const long contati = s.numrecg;
  telematic::iniziaRecordG(s);
  EXPECT_EQ(underway(), "G01234567890     00000002RSSMRA80A01H501U00007" + blanks(43));
  EXPECT_EQ(s.campig, 0);
  EXPECT_EQ(s.numrecg, contati + 1);
}

TEST_F(TelematicRecordTest, AmountsAreRoundedAndOnlyThoseAboveZeroWritten) {
  // rounded is what campoimporto leaves in valorecampo even when no field is written: -25.5 stays
  // there for the caller. 0.004 writes nothing, since the comparison with zero comes after the
  // rounding.
  const struct {
    double value;
    double rounded;
    std::optional<std::string> written;
  } cases[] = {
      {1234.5, 1234.5, blanks(9) + "1234,50"},
      {12.3456, 12.35, blanks(11) + "12,35"},
      {12.999, 13, blanks(11) + "13,00"},
      {0.07, 0.07, "0000000000000,07"},
      {0.5, 0.5, "0000000000000,50"},
      {0.004, 0, std::nullopt},
      {0, 0, std::nullopt},
      {-25.5, -25.5, std::nullopt},
  };
  for (const auto& c : cases) {
    beginG();
    s.campig = 0;
    s.codicecampo = "DB001021";
    s.valorecampo = c.value;
    telematic::campoimporto(s);
    EXPECT_DOUBLE_EQ(s.valorecampo, c.rounded) << c.value;
    EXPECT_EQ(fields(), c.written ? "DB001021" + *c.written : "") << c.value;
    EXPECT_EQ(s.campig, c.written ? 1 : 0) << c.value;
  }
}

TEST_F(TelematicRecordTest, AnAmountInCentsIsWrittenAsItsRoundedDouble) {
  // the cents form must leave the record and valorecampo as the rounding of
  // the same amount does
  for (const char* text : {"1234.5", "0.07", "12", "-25.5", "0", "999999999999.99", "0.5", "100.01"}) {
    beginG();
    s.codicecampo = "DB001021";
    s.valorecampo = records::textValue(text);
    telematic::campoimporto(s);
    const std::string rounded = fields();
    const double valore = s.valorecampo;
    beginG();
    const auto cents = records::centesimi(text);
    ASSERT_TRUE(cents) << text;
    telematic::campoimporto(s, "DB001021", *cents);
    EXPECT_EQ(fields(), rounded) << text;
    EXPECT_EQ(s.valorecampo, valore) << text;
  }
}

TEST_F(TelematicRecordTest, IntegersAreRightAlignedAndBelowOneWrittenBlank) {
  // 0.5 is above 0, so its code is written, but below 1, so the 16 characters behind it are blank;
  // 0 and -3 write not even the code. 12.999 is rounded, not cut.
  const struct {
    double value;
    std::optional<std::string> written;
  } cases[] = {
      {365, blanks(13) + "365"}, {12.999, blanks(14) + "13"}, {0.5, blanks(16)}, {0, std::nullopt}, {-3, std::nullopt},
  };
  for (const auto& c : cases) {
    beginG();
    s.campig = 0;
    s.codicecampo = "DB001006";
    s.valorecampo = c.value;
    telematic::campointero(s);
    EXPECT_EQ(fields(), c.written ? "DB001006" + *c.written : "") << c.value;
  }
}

TEST_F(TelematicRecordTest, FiscalCodesOfElevenOrSixteenCharactersPass) {
  // Blanks around the code go first, then the length decides: 11 is filled to 16, 16 stays, and
  // 12, 15, 17 or nothing set cferrato to 1. A refused code is left trimmed but not filled up.
  const struct {
    std::string code;
    std::string encoded;
    int error;
  } cases[] = {
      {"01234567890", "01234567890     ", 0},
      {"  01234567890  ", "01234567890     ", 0},
      {"RSSMRA80A01H501U", "RSSMRA80A01H501U", 0},
      {"012345678901", "012345678901", 1},
      {"RSSMRA80A01H501", "RSSMRA80A01H501", 1},
      {"RSSMRA80A01H501UX", "RSSMRA80A01H501UX", 1},
      {blanks(16), "", 1},
  };
  for (const auto& c : cases) {
    s.cfcampo = c.code;
    telematic::normalizzacf(s);
    EXPECT_EQ(s.cfcampo, c.encoded) << c.code;
    EXPECT_EQ(s.cferrato, c.error) << c.code;
  }
  EXPECT_EQ(underway(), "");  // it appends nothing
}

// 75 fields of 24 characters fill 1800 columns after the 89 fixed ones; the 8 that remain up to
// 1897 cannot hold another. The record is written as soon as the 75th field arrives, not when a
// 76th needs room, so a continuation is begun even if no field follows.
TEST_F(TelematicRecordTest, TheSeventyFifthGFieldWritesTheRecordAndBeginsItsContinuation) {
  beginG();
  const std::string fixed = underway();
  for (int i = 1; i <= 75; ++i) telematic::aggiungi(s, Forma::G, "DB00" + std::to_string(1000 + i), "V");
  EXPECT_EQ(s.numrecord, 1);
  EXPECT_EQ(s.numrecg, 2);  // the record begun and its continuation
  EXPECT_EQ(s.campig, 0);
  EXPECT_EQ(underway(), fixed);  // the continuation repeats module and number
  telematic::aggiungi(s, Forma::G, "DB002000", "76");
  EXPECT_EQ(s.campig, 1);
  ASSERT_TRUE(telematic::scrivirecord(s));

  // a continuation that receives no field is written all the same
  beginG();
  for (int i = 1; i <= 75; ++i) telematic::aggiungi(s, Forma::G, "DB003000", "");
  ASSERT_TRUE(telematic::scrivirecord(s));

  const std::string bytes = file();
  ASSERT_EQ(bytes.size(), 4u * 1900);
  const std::string first = bytes.substr(0, 1900);
  EXPECT_EQ(first.substr(0, 89), fixed);
  EXPECT_EQ(first.substr(89, 24), "DB001001V" + blanks(15));
  EXPECT_EQ(first.substr(89 + 74 * 24, 24), "DB001075V" + blanks(15));
  EXPECT_EQ(first.substr(1889), blanks(8) + "A\r\n");
  const std::string second = bytes.substr(1900, 1900);
  EXPECT_EQ(second.substr(0, 89), fixed);
  EXPECT_EQ(second.substr(89, 24), "DB00200076" + blanks(14));
  EXPECT_EQ(second.substr(113, 1784), blanks(1784));
  EXPECT_EQ(bytes.substr(3 * 1900), fixed + blanks(1897 - 89) + "A\r\n");
}

TEST_F(TelematicRecordTest, CAndDFieldsAreCountedApartAndNeverContinued) {
  underway() = "D" + blanks(88);
  s.campo = "DA001001" + std::string(20, 'x');  // cut to 24
  telematic::aggiungicampo(s, Forma::CD);
  s.campo = "DA001005MI";
  telematic::aggiungicampo(s, Forma::CD);
  // Both fields take 24 characters: the first loses 4 of its 28, the second gets 14 blanks behind
  // its 10.
  EXPECT_EQ(fields(), "DA001001" + std::string(16, 'x') + "DA001005MI" + blanks(14));
  EXPECT_EQ(s.campid, 2);
  EXPECT_EQ(s.campig, 0);
  EXPECT_EQ(s.numrecord, 0);
}

}  // namespace
