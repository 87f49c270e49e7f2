// Every record layout of the program, in one table: each builds (its table
// passes the layout's own checks) and its fields fill their columns without a
// gap, from the first to the last, inside the record.
#include <gtest/gtest.h>

#include <functional>

#include "agent/elenchi.h"
#include "archives/cuaut.h"
#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "records/layout.h"

namespace {

struct Shape {
  const char* name;
  std::function<const records::Layout&()> layout;
  std::size_t fields, first, last, recordLength;
};

TEST(LayoutsTest, EveryLayoutBuildsAndFillsItsColumnsWithoutAGap) {
  const Shape shapes[] = {
      {"frontespiziocu", archives::frontespiziocuLayout, 46, 2, 430, 1200},
      {"paramarchivi", archives::paramarchiviLayout, 4, 2, 14, 1200},
      {"cudip", archives::cudipLayout, 617, 2, 5425, 6000},
      {"cuaut", archives::cuautLayout, 55, 2, 584, 800},
      {"attivita", agent::attivitaLayout, 2, 3, 58, 80},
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
      EXPECT_EQ(f.pos, next) << f.label;
      next = f.end() + 1;
    }
    EXPECT_EQ(next - 1, s.last);
    EXPECT_EQ(layout->imageLength(), s.last);
    EXPECT_EQ(layout->recordLength(), s.recordLength);
  }
}

}  // namespace
