#include "records/layout.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace {

using records::Field;
using records::FieldArray;

constexpr auto A = FieldArray::campicu;
constexpr auto B = FieldArray::campicu2;

// A small record over both arrays: "$", A1 (3), A3 (1), B2 (4), in 10 columns.
constexpr Field kFields[] = {
    {"A1", "primo", A, 1, 2, 3},
    {"A3", "", A, 3, 5, 1},
    {"B2", "secondo", B, 2, 6, 4},
};
// The layout refers to kFields and does not copy it, as the addresses checked below show, so the
// table must live as long as the layout.
const records::Layout kLayout("prova", 10, kFields);

// A record is in use only with the marker in column 1: a record past the
// end of the file, a blanked one and one of NULs (a file grown by a write
// further on) are not.
TEST(LayoutTest, OnlyARecordWithTheMarkerIsInUse) {
  using namespace std::string_view_literals;
  EXPECT_TRUE(records::inUso("$"));
  EXPECT_TRUE(records::inUso("$ROSSI"));
  for (std::string_view record : {""sv, "   "sv, "\0\0$"sv, " $"sv, "ROSSI$"sv})
    EXPECT_FALSE(records::inUso(record)) << record;
}

TEST(LayoutTest, FindsFieldsByLabelOrName) {
  EXPECT_EQ(kLayout.find("A1"), &kFields[0]);
  EXPECT_EQ(kLayout.find("primo"), &kFields[0]);
  EXPECT_EQ(&kLayout.at("secondo"), &kFields[2]);
  // The place in the table counting from 0, not the entry number in the array.
  EXPECT_EQ(kLayout.indexOf("B2"), 2u);
  EXPECT_EQ(kLayout.find("A2"), nullptr);
  EXPECT_EQ(kLayout.find(""), nullptr);  // unnamed fields are found by label only
  EXPECT_THROW(kLayout.at("A2"), std::out_of_range);
  // The marker and the widths: 1 + 3 + 1 + 4 = 9, one less than the record, as no field covers
  // column 10. With a count only the first fields are added: 1 + 3 + 1 = 5 for two, the marker
  // alone for none.
  EXPECT_EQ(kLayout.imageLength(), 9u);
  EXPECT_EQ(kLayout.imageLength(2), 5u);
  EXPECT_EQ(kLayout.imageLength(0), 1u);
}

TEST(LayoutTest, ATableThatWouldMoveOrOverwriteFieldsIsRefused) {
  struct Case {
    const char* fault;
    std::vector<Field> fields;
  };
  const Case cases[] = {
      {"over the marker", {{"A1", "", A, 1, 1, 3}}},
      {"no width", {{"A1", "", A, 1, 2, 0}}},
      {"no label", {{"", "primo", A, 1, 2, 3}}},
      {"overlapping", {{"A1", "", A, 1, 2, 3}, {"A2", "", A, 2, 4, 2}}},
      {"out of order", {{"A1", "", A, 1, 6, 2}, {"A2", "", A, 2, 2, 2}}},
      {"past the record", {{"A1", "", A, 1, 2, 3}, {"A2", "", A, 2, 5, 7}}},
      {"label twice", {{"A1", "", A, 1, 2, 3}, {"A1", "", A, 2, 5, 1}}},
      {"name twice", {{"A1", "primo", A, 1, 2, 3}, {"A2", "primo", A, 2, 5, 1}}},
      {"name is a label", {{"A1", "", A, 1, 2, 3}, {"A2", "A1", A, 2, 5, 1}}},
      {"entry twice", {{"A1", "", A, 1, 2, 3}, {"A2", "", A, 1, 5, 1}}},
  };
  for (const Case& c : cases) EXPECT_THROW(records::Layout("guasto", 10, c.fields), std::logic_error) << c.fault;
  // the same entry number in the two arrays, a gap, and a field up to the
  // record's last column are sound
  const std::vector<Field> sound = {{"A1", "uno", A, 1, 2, 3}, {"B1", "", B, 1, 7, 4}};
  EXPECT_NO_THROW(records::Layout("sano", 10, sound));
}

TEST(LayoutTest, CutsFieldsWithBlankTailsOfShortRecords) {
  EXPECT_EQ(records::cut(kFields[0], "$abcdefgh"), "abc");
  EXPECT_EQ(records::cut(kFields[2], "$abcdef"), "ef  ");
  EXPECT_EQ(records::cut(kFields[2], "$ab"), "    ");
  // The length is given because a plain literal would end at the first NUL. NULs that are in the
  // record stay; only missing columns become blanks.
  EXPECT_EQ(records::cut(kFields[0], std::string("$\0\0\0", 4)), std::string(3, '\0'));
}

// A1 takes " ab", A3 "c" and B2 "defg"; the "h" in column 10 belongs to no field and is dropped.
TEST(LayoutTest, SplitSetsOnlyTheLayoutsEntries) {
  records::Fields campicu, campicu2;
  campicu[2] = "keep";
  campicu2[1] = "keep too";
  records::split(kLayout, "$ abcdefgh", campicu, campicu2);
  EXPECT_EQ(campicu[1], " ab");
  EXPECT_EQ(campicu[2], "keep");
  EXPECT_EQ(campicu[3], "c");
  EXPECT_EQ(campicu2[1], "keep too");
  EXPECT_EQ(campicu2[2], "defg");
}

TEST(LayoutTest, SplitNeedsTheSecondArrayWhenTheLayoutUsesIt) {
  records::Fields campicu;
  // Without the second array B2 would have nowhere to go, and the call throws instead of losing
  // it.
  EXPECT_THROW(records::split(kLayout, "$", campicu), std::out_of_range);
}

TEST(LayoutTest, ImagePlacesFieldsAtExactlyTheirWidths) {
  records::Fields campicu, campicu2;
  campicu[1] = " a";  // carried as it stands: leading blank kept
  campicu[2] = "not in the layout";
  campicu[3] = "toolong";  // cut, the fields after it stay in place
  campicu2[2] = "";        // padded
  // " a" is filled to three columns, "toolong" is cut to its one column and B2 is four blanks, so
  // the image has its 9 columns whatever the lengths of the values.
  EXPECT_EQ(records::image(kLayout, campicu, campicu2), "$ a t    ");
  EXPECT_EQ(records::image(kLayout, campicu, campicu2, 2), "$ a t");
}

TEST(LayoutTest, ImageReadsBackTheSameFields) {
  records::Fields campicu, campicu2;
  records::split(kLayout, "$abcdefgh", campicu, campicu2);
  const std::string image = records::image(kLayout, campicu, campicu2);
  EXPECT_EQ(image, "$abcdefgh");
  records::Fields again, again2;
  records::split(kLayout, image, again, again2);
  EXPECT_EQ(again, campicu);
  EXPECT_EQ(again2, campicu2);
}

// Unlike image(), which takes values as they stand, store() trims first and then fits the width: "
// abcdef" becomes "abcdef" and then "abc". Blanks inside a value stay.
TEST(LayoutTest, StoreTrimsAndFitsTypedValues) {
  records::Fields campicu, campicu2;
  struct Case {
    const Field& field;
    std::string typed, stored;
  } const cases[] = {
      {kFields[0], " 5 ", "5  "},
      {kFields[0], "", "   "},
      {kFields[0], "  abcdef", "abc"},
      {kFields[2], "x y", "x y "},
  };
  for (const Case& c : cases) {
    records::store(c.field, c.typed, campicu, campicu2);
    const auto& array = c.field.array == A ? campicu : campicu2;
    EXPECT_EQ(array[c.field.index], c.stored) << c.typed;
  }
}

}  // namespace
