#include "pdf/contenuto.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// A number with no PDF text is refused and nothing of the drawing is
// written; every number a page can hold is written in full.
TEST(ContenutoTest, RefusesANumberItCannotWriteAndWritesNothingOfItsDrawing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {nan, inf, -inf, 1e27, -1e27, 1e28, 1e32, -1e300, std::numeric_limits<double>::max()}) {
    SCOPED_TRACE(bad);
    pdf::Contenuto c;
    c.inizia();
    ASSERT_TRUE(c.testo("F1", 10, 1, 2, "A"));
    const std::string before = c.dati();
    EXPECT_FALSE(c.forma("T9", 1, 1, 0, bad));
    EXPECT_FALSE(c.forma("T9", bad, 1, 0, 0));
    EXPECT_FALSE(c.testo("F1", 10, bad, 2, "B"));
    EXPECT_FALSE(c.testo("F1", bad, 1, 2, "B"));
    EXPECT_FALSE(c.testo("F2", 12, 1, bad, "B"));
    EXPECT_EQ(c.dati(), before);
    // the page goes on as if the refused drawings had not been asked
    ASSERT_TRUE(c.testo("F1", 10, 3, 4, "C"));
    c.chiudi();
    EXPECT_EQ(c.dati(),
              "0 0 0 rg\nBT\n/F1 10.000 Tf\n1 0 0 1 1.000 2.000 Tm\n(A) Tj\n1 0 0 1 3.000 4.000 Tm\n(C) Tj\nET\n");
  }
}

TEST(ContenutoTest, WritesLargeAndSmallNumbersInFull) {
  pdf::Contenuto c;
  c.inizia();
  // 2^89 has 27 digits: the longest a place may have, written to the unit
  ASSERT_TRUE(c.forma("T3", 0.0004, -0.0004, std::ldexp(1.0, 89), -std::ldexp(1.0, 89)));
  ASSERT_TRUE(c.forma("T4", 1.5, 2.25, -0.0006, 123456789.125));
  EXPECT_EQ(c.dati(),
            "q\n0.000 0 0 0.000 618970019642690137449562112.000 -618970019642690137449562112.000 cm\n/T3 Do\nQ\n"
            "q\n1.500 0 0 2.250 -0.001 123456789.125 cm\n/T4 Do\nQ\n");
}

}  // namespace
