/*
 * Takes all 256 byte values through QString and back, and checks that characters outside the code
 * page become "?".
 */
#include "platform/qt_platform.h"

#include <gtest/gtest.h>

TEST(QtText, EveryByteCrossesTheWidgetBoundaryUnchanged) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(platform::fromQString(platform::toQString(all)), all);
  EXPECT_EQ(platform::toQString("\x80"), QString(QChar(0x20AC)));
  EXPECT_EQ(platform::fromQString(QString::fromUtf8("Citt\u00E0 \u6F22")), "Citt\xE0 ?");
}
