#include "archives/comuni.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "records/basew.h"
#include "records/text.h"
#include "tests/support/installation.h"

using records::basew;

namespace {

class ComuniTest : public testing_support::InstallationTest {
 protected:
  // A comici.dat record with the four fields the system reads.
  static std::string comune(const std::string& code, const std::string& name, const std::string& prov,
                            const std::string& cap, char marker = '$') {
    std::string rec = archives::immagineComune({code, name, prov, cap});
    rec[0] = marker;
    return rec;
  }
  void writeComici(const std::string& bytes) { writeFile(host("c/morvane/tabcom/comici.dat"), bytes); }
  // The six result variables after decoding `code` over results marked
  // "g", "m", "a", "s", "d", "p": "gmasdp" when nothing changed.
  static std::string decodedOverMarks(const std::string& code) {
    auto& bw = basew();
    bw.gnas = "g";
    bw.mnas = "m";
    bw.anas = "a";
    bw.sesso = "s";
    bw.descomune = "d";
    bw.provcomune = "p";
    archives::decodcf(code);
    return bw.gnas + bw.mnas + bw.anas + bw.sesso + bw.descomune + bw.provcomune;
  }
};

}  // namespace

TEST_F(ComuniTest, DecodesBirthDateSexAndPlace) {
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
    archives::decodcf(c.code);
    const auto& bw = basew();
    EXPECT_EQ(bw.gnas, c.gnas) << c.code;
    EXPECT_EQ(bw.mnas, c.mnas) << c.code;
    EXPECT_EQ(bw.anas, c.anas) << c.code;
    EXPECT_EQ(bw.sesso, c.sesso) << c.code;
    EXPECT_EQ(bw.descomune, records::padTo("ROMA", 24));
    EXPECT_EQ(bw.provcomune, "RM");
    EXPECT_EQ(bw.canale, 10);
    EXPECT_EQ(bw.numrec, 2);
    EXPECT_FALSE(bw.aperto(10));
  }
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(ComuniTest, ACodeWhoseDateIsNotDigitsDecodesNothing) {
  writeComici(comune("A001", "ABANO TERME", "PD", "35031") + comune("H501", "ROMA", "RM", "00100"));
  auto& bw = basew();
  for (const char* code : {"RSSMRA85A-5H501X", "RSSMRA-5A45H501X", "RSSMRA85A4EH501X", "RSSMRAXXA45H501X",
                           "RSSMRA85A  H501X", "RSSMRA85A.5H501X"}) {
    EXPECT_EQ(decodedOverMarks(code), "gmasdp") << code;
    EXPECT_FALSE(bw.aperto(10));
  }
  archives::decodcf("RSSMRA8 A 5H501X");  // blanks count for nothing, as in the value of a text
  EXPECT_EQ(bw.gnas + bw.anas, "052008");
}

TEST_F(ComuniTest, NoMatchChangesNothing) {
  writeComici(comune("A001", "ABANO TERME", "PD", "35031") + comune("F205", "MILANO", "MI", "20100", ' '));
  auto& bw = basew();
  for (const char* code : {"RSSMRA85A45Z999X", "RSSMRA85A45F205X", "RSSMRA85A45ABCDX", "RSS"}) {
    EXPECT_EQ(decodedOverMarks(code), "gmasdp") << code;
    EXPECT_EQ(bw.numrec, 3) << code;
  }
  for (const std::string& table : {std::string(), std::string(163, '$')}) {
    writeComici(table);
    archives::decodcf("RSSMRA85A45A001X");
    EXPECT_EQ(bw.gnas, "g");
    EXPECT_EQ(bw.numrec, 1);
  }
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

TEST_F(ComuniTest, MissingTableIsCreatedEmptyAndDecodesNothing) {
  basew().gnas = "g";
  archives::decodcf("RSSMRA85A45H501X");
  EXPECT_EQ(basew().gnas, "g");
  EXPECT_TRUE(std::filesystem::exists(host("c/morvane/tabcom/comici.dat")));
}

TEST(ComuneLayout, FieldsStandInTheColumnsOfTheSuitesTable) {
  const std::string rec = archives::immagineComune({"H501", "ROMA", "RM", "00100"});
  EXPECT_EQ(rec, "$H501     " + records::padTo("ROMA", 24) + " RM00100" + std::string(122, ' '));
  const archives::Comune c = archives::comuneDa(rec);
  EXPECT_EQ(c.catastale + c.nome + c.prov + c.cap, "H501" + records::padTo("ROMA", 24) + "RM00100");
}
