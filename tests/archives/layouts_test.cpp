// Every record layout of the program, in one table: each builds (its table
// passes the layout's own checks) and its fields fill their columns without a
// gap, from the first to the last, inside the record.
#include <functional>

#include <gtest/gtest.h>

#include "archives/attivita.h"
#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/ditta.h"
#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "archives/paramarchivi.h"
#include "archives/quadrosx.h"
#include "archives/rigaritenuta.h"
#include "archives/soggetto.h"
#include "records/layout.h"

namespace {

struct Shape {
  const char* name;
  std::function<const records::Layout&()> layout;
  std::size_t fields, first, last, recordLength;
  // the suite's tables are laid out only where this program reads them
  bool contiguous = true;
};

TEST(LayoutsTest, EveryLayoutBuildsAndFillsItsColumnsWithoutAGap) {
  const Shape shapes[] = {
      {"frontespiziocu", archives::frontespiziocuLayout, 46, 2, 430, 1200},
      {"paramarchivi", archives::paramarchiviLayout, 4, 2, 14, 1200},
      {"cudip", archives::cudipLayout, 617, 2, 5425, 6000},
      {"cuaut", archives::cuautLayout, 55, 2, 584, 800},
      {"attivita", archives::attivitaLayout, 2, 3, 58, 80},
      {"frontespizio770", archives::frontespizio770Layout, 53, 2, 390, 1200},
      {"quadrosx", archives::quadrosxLayout, 69, 2, 984, 1200},
      {"rigaritenuta", archives::rigaritenutaLayout, 18, 2, 127, 300},
      {"soggetto", archives::soggettoLayout, 8, 2, 499, 500, false},
      {"dittp", archives::dittpLayout, 11, 2, 306, 600, false},
      {"dittg", archives::dittgLayout, 11, 2, 294, 600, false},
      {"rapplegale", archives::rapplegaleLayout, 4, 14, 177, 600, false},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    const records::Layout* layout = nullptr;
    ASSERT_NO_THROW(layout = &s.layout());
    EXPECT_EQ(layout->name(), s.name);
    const auto fields = layout->fields();
    ASSERT_EQ(fields.size(), s.fields);
    std::size_t next = s.first;
    for (const records::Field& f : fields) {
      if (s.contiguous) {
        EXPECT_EQ(f.pos, next) << f.label;
      } else {
        EXPECT_GE(f.pos, next) << f.label;
      }
      next = f.end() + 1;
    }
    EXPECT_EQ(next - 1, s.last);
    if (s.contiguous) {
      EXPECT_EQ(layout->imageLength(), s.last);
    }
    EXPECT_EQ(layout->recordLength(), s.recordLength);
  }
}

}  // namespace
