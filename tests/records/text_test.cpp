/*
 * Checks the fixed-width text helpers at their edges: fieldText trims before it pads or cuts,
 * zeroPad leaves a longer text whole, mid counts from 1, and blankIfNul changes a text of NULs but
 * not a partly filled one.
 */
#include "records/text.h"

#include <gtest/gtest.h>

using namespace records;

TEST(FieldText, TrimsPadsAndCutsToTheWidth) {
  EXPECT_EQ(fieldText("  ab ", 4), "ab  ");
  EXPECT_EQ(fieldText("abcdef", 4), "abcd");
  EXPECT_EQ(fieldText("", 3), "   ");
  EXPECT_EQ(padTo(" a", 3), " a ");
  EXPECT_EQ(trimBlanks("  a b  "), "a b");
  EXPECT_EQ(blankIfNul(std::string(3, '\0')), "   ");
  EXPECT_EQ(blankIfNul(std::string("a\0", 2)), std::string("a\0", 2));
  EXPECT_EQ(zeroPad(" 42 ", 5), "00042");
  EXPECT_EQ(zeroPad("", 3), "000");
  EXPECT_EQ(zeroPad("123456", 3), "123456");
  EXPECT_EQ(mid("abcdef", 2, 3), "bcd");
  EXPECT_EQ(mid("abc", 2, 10), "bc");
  EXPECT_EQ(mid("abc", 4, 1), "");
  EXPECT_EQ(mid("abc", 0, 1), "");
}
