// The boxes' Windows-1252 filter: what it drops and where it leaves the cursor.
// The texts are UTF-16 literals: QString::fromUtf8 drops a leading U+FEFF itself.
#include "ui/testo.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace {

TEST(SoloCp1252, TheCursorStaysWhereTheKeptTextBeforeItEnds) {
  const struct {
    const char* caso;
    QString testo;
    // Positions count UTF-16 units, so the character outside the BMP takes two: in that case
    // cursor 4 is the end of the text and becomes 2 once the pair is dropped.
    int cursore;
    QString tenuto;
    int dopo;
  } casi[] = {
      {"all kept", QStringLiteral("\u20AC\u00E0?"), 3, QStringLiteral("\u20AC\u00E0?"), 3},
      {"a CJK letter", QStringLiteral("a\u6F22b"), 3, "ab", 2},
      {"outside the BMP", QStringLiteral("a\U0001F600b"), 4, "ab", 2},
      {"a byte-order mark first", QStringLiteral("\uFEFFabc"), 4, "abc", 3},
      {"a byte-order mark inside", QStringLiteral("ab\uFEFFcd"), 5, "abcd", 4},
      {"two marks around the cursor", QStringLiteral("a\uFEFF\uFEFFb"), 2, "ab", 1},
      {"a mark after the cursor", QStringLiteral("ab\uFEFF\u6F22"), 1, "ab", 1},
  };
  ui::SoloCp1252 filtro(nullptr);
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    QString testo = c.testo;
    int cursore = c.cursore;
    // validate rewrites both arguments in place, which is why the loop hands it copies of the
    // constant case.
    EXPECT_EQ(filtro.validate(testo, cursore), QValidator::Acceptable);
    EXPECT_EQ(testo.toStdString(), c.tenuto.toStdString());
    EXPECT_EQ(cursore, c.dopo);
  }
}

TEST(SoloCp1252, TheKeyAfterAPastedByteOrderMarkLandsAfterThePaste) {
  QLineEdit box;
  ui::accettaSoloCp1252(&box);
  box.setText("xy");
  box.setCursorPosition(1);
  box.insert(QStringLiteral("\uFEFFa\uFEFFb"));  // as a paste gives it
  EXPECT_EQ(box.text().toStdString(), "xaby");
  // The cursor was at 1 and two letters of the four units pasted were kept, so it belongs at 3.
  // Counting the dropped marks as well would put it past the y.
  EXPECT_EQ(box.cursorPosition(), 3);
  // Typing shows where the next character really goes, between b and y.
  QTest::keyClicks(&box, "z");
  EXPECT_EQ(box.text().toStdString(), "xabzy");
}

}  // namespace
