/*
 * Scripts No and then Yes on a fake platform, and checks that the two confirmation functions turn
 * these into false and true while their boxes share text, icon and buttons but not the title.
 */
#include "platform/ui.h"

#include <gtest/gtest.h>

#include "tests/support/fake_platform.h"

TEST(Boxes, Confirmations) {
  testing_support::FakePlatform fake;
  fake.dialogs->answers = {platform::Answer::No, platform::Answer::Yes};
  EXPECT_FALSE(platform::confmod());
  EXPECT_TRUE(platform::confcanc());
  ASSERT_EQ(fake.dialogs->shown.size(), 2u);
  EXPECT_EQ(fake.dialogs->shown[0].title, "Modifica dei dati");
  EXPECT_EQ(fake.dialogs->shown[1].title, "Cancella dati");
  for (const auto& box : fake.dialogs->shown) {
    EXPECT_EQ(box.text, "Conferma ");
    EXPECT_EQ(box.icon, platform::Icon::Question);
    EXPECT_EQ(box.buttons, platform::Buttons::YesNo);
  }
}
