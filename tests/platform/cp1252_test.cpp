#include "platform/cp1252.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Cp1252, EveryByteSurvivesTheTripToUtf8AndBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, MapsTheCodePageAndReplacesWhatItCannotHold) {
  struct Case {
    std::string utf8;
    std::string cp1252;
  } cases[] = {
      {"\u20AC", "\x80"},   // euro sign
      {"\u00C8", "\xC8"},   // È
      {"\u017E", "\x9E"},   // ž
      {"\u2019", "\x92"},   // right quote
      {"\u6F22", "?"},      // outside the code page
      {"\U0001F600", "?"},  // outside the BMP
      {"a\xFFz", "a?z"},    // invalid UTF-8 byte
      {"\xC3", "?"},        // truncated sequence
  };
  for (const auto& c : cases) EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
  EXPECT_EQ(cp1252ToUnicode(0x81), 0x81u);  // undefined byte keeps its value
}

// Host file names come through here: a byte sequence that only looks like
// UTF-8 must never turn into a separator, a dot or a NUL.
TEST(Cp1252, OverlongFormsAndSurrogatesAreInvalid) {
  struct Case {
    std::string utf8;
    std::string cp1252;
  } cases[] = {
      {"x\xC0\xAFz", "x??z"},                  // '/' in two bytes
      {"\xE0\x80\xAE\xE0\x80\xAE", "??????"},  // ".." in three bytes each
      {"x\xC0\x80y", "x??y"},                  // NUL in two bytes
      {"\xC1\xBF", "??"},                      // the largest two-byte overlong
      {"\xE0\x9F\xBF", "???"},                 // U+07FF in three bytes
      {"\xF0\x80\x80\xAF", "????"},            // '/' in four bytes
      {"\xF0\x8F\xBF\xBF", "????"},            // U+FFFF in four bytes
      {"\xED\xA0\x80", "???"},                 // a high surrogate
      {"\xED\xBF\xBF", "???"},                 // a low surrogate
      {"\xF4\x90\x80\x80", "????"},            // past U+10FFFF
      // the shortest forms around them still decode
      {"\xC2\xA0", "\xA0"},
      {"\xE2\x82\xAC", "\x80"},
      {"\xED\x9F\xBF\xEE\x80\x80", "??"},  // U+D7FF and U+E000: outside the code page
      {"\xF4\x8F\xBF\xBFz", "?z"},         // U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << testing::PrintToString(c.utf8);
}

TEST(Cp1252, UpperCaseFollowsTheCodePage) {
  EXPECT_EQ(upperCp1252(std::string("abc\xE0\xE8\xF9\x9A\xFF\xF7\xDF")),
            std::string("ABC\xC0\xC8\xD9\x8A\x9F\xF7\xDF"));
}
