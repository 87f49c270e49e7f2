/*
 * Drives a recording writer through the same calls a print makes, then checks both the text log of
 * those calls and the pages rebuilt from them, each with its template, its texts and the font size
 * in force.
 */
#include "tests/support/fake_pdf_writer.h"

#include <gtest/gtest.h>

namespace {

using testing_support::DrawnText;

TEST(FakePdfWriter, RecordsCallsAndReplaysThePagesWithTheWritersState) {
  // Has to exist before pdf::newWriter() is called, so that the writer handed out is a recording
  // one.
  testing_support::FakePdfWriters fakes;
  {
    auto w = pdf::newWriter();
    w->BeginDoc("C:\\morvane\\mv770\\2019\\770out.pdf");
    w->SetFont("CourierNew", 12, 1, 0);
    w->BeginPage(0);
    w->ImportPage("C:\\morvane\\mv770\\2019\\770_4.pdf", 1, 0, 0, 0, 0);
    w->DrawText(9.3, 1.5, "A B ", 1);
    w->BeginPage(0);                 // ends the open page
    w->DrawText(17.1, 3.1, "2", 1);  // the size stays in force
    w->SetFont("CourierNew", 10, 1, 0);
    w->DrawText(11.1, 4.5, "X", 1);
    w->EndPage();
    w->EndDoc();
    w->OpenDoc();
  }
  // The recording belongs to fakes and outlives the writer, which is gone by now.
  const auto& rec = *fakes.recording;
  EXPECT_EQ(rec.writersCreated, 1);
  // The log counts from 0: BeginDoc, SetFont and BeginPage come before this entry.
  EXPECT_EQ(rec.log().at(3), "ImportPage(\"C:\\morvane\\mv770\\2019\\770_4.pdf\", 1, 0, 0, 0, 0)");
  EXPECT_EQ(rec.log().at(4), "DrawText(9.3, 1.5, \"A B \", 1)");
  EXPECT_EQ(rec.log().back(), "OpenDoc()");
  const auto pages = rec.pages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].templatePath, "C:\\morvane\\mv770\\2019\\770_4.pdf");
  EXPECT_EQ(pages[0].texts, (std::vector<DrawnText>{{9.3, 1.5, "A B ", 12, 1}}));
  EXPECT_EQ(pages[1].templatePath, "");
  EXPECT_EQ(pages[1].texts, (std::vector<DrawnText>{{17.1, 3.1, "2", 12, 1}, {11.1, 4.5, "X", 10, 1}}));
}

}  // namespace
