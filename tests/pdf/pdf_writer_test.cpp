/*
 * Makes whole prints with pdf::PdfWriter and judges the files with outside readers: qpdf for the
 * structure, the pdf command line tools for fonts, word positions and rendered pages. A print is
 * set up by beginLikeAPrint, pages are begun, laid over a template and drawn on, EndDoc tells
 * whether the file was written, and OpenDoc then leads to the fake launcher or to a message in the
 * fake dialogs. Until EndDoc succeeds, the target keeps its earlier bytes while the new document
 * grows in a temporary file beside it. The later tests build template files object by object and
 * compare prints over them with the print over a plain one.
 */
#include "pdf/pdf_writer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <functional>
#include <regex>
#include <set>

#include <gtest/gtest.h>
#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include "demo/templates.h"
#include "platform/paths.h"
#include "tests/support/installation.h"
#include "tests/support/pdf_tools.h"

namespace {

namespace fs = std::filesystem;
using Kind = pdf::WriterError::Kind;

// The writer takes centimetres, the readers answer in points of 1/72 inch. A text at 5.3 cm is
// therefore expected at about 150.2 points.
constexpr double kPointsPerCm = 72.0 / 2.54;
// The box pdftotext gives a word reaches below the baseline, while DrawText is given the baseline.
// At 10 pt the difference is 1.57 points, which the position check takes off.
constexpr double kCourierDescent = 0.157;  // of the font size, below the baseline

using testing_support::find;
using testing_support::quoted;
using testing_support::run;
using testing_support::ToolRun;
using testing_support::Word;
using testing_support::wordsByPage;

class PdfWriterTest : public testing_support::InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    // The templates go into the folder that templatePath names in its Windows form; host() gives
    // the same folder as the test's own file system sees it.
    ASSERT_EQ(demo::writeTemplates(host("c/morvane/mv770/2019")), "");
  }

  // The set-up sequence every print makes.
  static void beginLikeAPrint(pdf::Writer& w, const std::string& path) {
    w.SetPageView(0);
    w.BeginDoc(path);
    // Set before any page is open and expected to hold on the pages that follow: a test that sets
    // no other font draws in 8 pt, and the tab test counts on that size.
    w.SetFont("CourierNew", 8, 1, 0);
    w.SetScale(3, 1.0);
    w.SetPaperSize(0, 0, 0);
    w.SetMargins(0, 0, 0, 0, -1);
    w.SetPageView(0);
    w.SetViewerPreferences(0);
  }

  static std::string templatePath(const std::string& name) { return "C:\\morvane\\mv770\\2019\\" + name; }
};

TEST_F(PdfWriterTest, WritesAnA4DocumentOverItsTemplates) {
  pdf::PdfWriter w;
  beginLikeAPrint(w, "C:\\morvane\\mv770\\2019\\770out.pdf");
  // One text to draw and what must be read back. x and y are centimetres from the top left corner,
  // y down to the baseline. The length of text is used for the width, so it must have one byte per
  // character.
  struct Drawn {
    int page;
    double x, y;
    std::string text;      // Windows-1252
    std::string expected;  // as pdftotext reads it back
    double size;
  };
  // The rows must be in page order without a gap, because the loop opens a new page whenever the
  // number changes and expects BeginPage to return that number.
  const std::vector<Drawn> drawn = {
      {1, 5.3, 1.1, "\xC0\xE8\xEC\xF2\xF9", "Àèìòù", 10},
      {1, 7.0, 1.1, "\x80", "€", 10},
      {1, 18.9, 27.4, "0", "0", 10},
      {2, 12.0, 5.0, "31", "31", 10},  // no SetFont on this page: 10 pt holds
      {3, 9.3, 1.5, "RSSMRA80A01H501U", "RSSMRA80A01H501U", 12},
      {4, 1.1, 14.7, "Citt\xE0", "Città", 12},  // begun while page 3 was open
  };
  // Indexed by page number less one. cuo4.pdf stands under pages 2 and 4, so that four pages have
  // three templates between them.
  const char* templates[] = {"cuo1.pdf", "cuo4.pdf", "770_4.pdf", "cuo4.pdf"};
  int page = 0;
  for (const Drawn& d : drawn) {
    if (d.page != page) {
      page = d.page;
      if (page == 2 || page == 3) w.EndPage();  // page 3 stays open: BeginPage ends it
      EXPECT_EQ(w.BeginPage(0), page);
      w.ImportPage(templatePath(templates[page - 1]), 1, 0, 0, 0, 0);
      if (page == 1) w.SetFont("CourierNew", 10, 1, 0);
      if (page == 3) w.SetFont("CourierNew", 12, 1, 0);
      w.SetColorText("Black");
    }
    w.DrawText(d.x, d.y, d.text, 1);
  }
  // Page 4 is still open here. EndDoc has to close it itself, and that must not count as an error.
  ASSERT_TRUE(w.EndDoc());
  EXPECT_TRUE(w.errors().empty());
  const fs::path file = host("c/morvane/mv770/2019/770out.pdf");
  const std::string bytes = readFile(file);
  EXPECT_EQ(bytes.substr(0, 8), "%PDF-1.3");

  const ToolRun check = run("qpdf --check " + quoted(file));
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_NE(check.output.find("No syntax or stream encoding errors found"), std::string::npos);

  const ToolRun info = run("pdfinfo " + quoted(file));
  EXPECT_TRUE(std::regex_search(info.output, std::regex("Encrypted: +no"))) << info.output;
  EXPECT_TRUE(std::regex_search(info.output, std::regex("Pages: +4\n"))) << info.output;
  // pdfinfo would show decimals if the box had them, so this asks for whole numbers, not for the
  // exact A4 measures of about 595.28 by 841.89 points.
  EXPECT_TRUE(std::regex_search(info.output, std::regex("Page size: +596 x 842 pts"))) << info.output;

  // Every font listed is not embedded; the text font is Courier-Bold.
  const ToolRun fonts = run("pdffonts " + quoted(file));
  std::istringstream lines(fonts.output);
  std::string line;
  bool courierBold = false;
  int listed = 0;
  for (int n = 0; std::getline(lines, line); ++n) {
    if (n < 2) continue;  // heading and rule
    std::vector<std::string> cols;
    std::istringstream words(line);
    for (std::string t; words >> t;) cols.push_back(t);
    // The columns are counted from the end, because a font type such as "Type 1" is itself two
    // words. The last two are the object number and generation, before them uni, sub and emb, so
    // emb is the fifth from the end and the encoding the sixth.
    ASSERT_GE(cols.size(), 7u) << line;
    ++listed;
    EXPECT_EQ(cols[cols.size() - 5], "no") << "embedded: " << line;
    if (cols[0] == "Courier-Bold") courierBold = cols[cols.size() - 6] == "WinAnsi";
  }
  EXPECT_GT(listed, 0);
  EXPECT_TRUE(courierBold) << fonts.output;

  // Each template is imported once however many pages show it.
  const std::regex form("/Subtype\\s*/Form");
  // Searching the raw bytes works because a form's dictionary is never compressed in a PDF 1.3
  // file. One form for each of the three templates is expected, not one for each of the four
  // pages.
  EXPECT_EQ(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), form), std::sregex_iterator()), 3);

  const auto pages = wordsByPage(file);
  ASSERT_EQ(pages.size(), 4u);
  for (int p = 0; p < 4; ++p) EXPECT_TRUE(find(pages[p], templates[p])) << "page " << p + 1;
  for (const Drawn& d : drawn) {
    const Word* word = find(pages[d.page - 1], d.expected);
    ASSERT_TRUE(word) << d.expected << " on page " << d.page;
    EXPECT_NEAR(word->xMin / kPointsPerCm, d.x, 0.05) << d.expected;
    // For the first text, 1.1 cm is 31.18 points; at 10 pt yMax is expected near 32.75, and taking
    // off 1.57 leads back to the baseline.
    EXPECT_NEAR((word->yMax - kCourierDescent * d.size) / kPointsPerCm, d.y, 0.05) << d.expected;
    // Courier is 0.6 of the size wide: the size in force shows in the width
    EXPECT_NEAR(word->xMax - word->xMin, 0.6 * d.size * static_cast<double>(d.text.size()), 0.1) << d.expected;
    // The height of the box is the 0.157 below the baseline and 0.629 above it, both as parts of
    // the font size.
    EXPECT_NEAR((word->yMax - word->yMin) / d.size, 0.786, 0.01) << d.expected;
  }
}

TEST_F(PdfWriterTest, OpensOnlyADocumentItWrote) {
  // Most cases give a bare file name, which lands in the program's folder, so the folder has to
  // exist before the first of them.
  std::filesystem::create_directories(platform::locations().programDir);
  struct Case {
    std::string name;
    std::string output;
    std::string templateName;
    Kind error;
    std::string message;  // "" when the viewer opens the file
  };
  // a name without a folder lies in the program's folder: the message names it whole
  const std::string inProgramma = platform::locations().programDir.string() + "/";
  // The cases share one folder and run in this order. The last one leaves a folder named
  // cuo2020-8.pdf behind, which the listing at the end of the test expects to find.
  const Case cases[] = {
      {"written", "cuo2020-7.pdf", "cuo1.pdf", {}, ""},
      {"template missing", "cuo2020-7.pdf", "cuo3.pdf", Kind::TemplateUnreadable,
       "Il file " + inProgramma +
           "cuo2020-7.pdf non e' stato scritto: manca o non si legge il modello "
           "C:\\morvane\\mv770\\2019\\cuo3.pdf"},
      {"output not writable", "C:\\morvane\\manca\\770out.pdf", "cuo1.pdf", Kind::OutputNotWritable,
       "Il file C:\\morvane\\manca\\770out.pdf non e' stato scritto: la cartella non esiste (errore 76)"},
      // the temporary of each run has a name of its own: what an earlier
      // version left under the plain name is in no one's way
      {"old temporary name taken", "cuo2020-7.pdf", "cuo1.pdf", {}, ""},
      {"not put in place", "cuo2020-8.pdf", "cuo1.pdf", Kind::OutputNotWritable,
       "Il file " + inProgramma + "cuo2020-8.pdf non e' stato scritto: al suo posto c'e' una cartella (errore 75)"},
  };
  // Written anew before each case. Where the output is another file, it shows that a failed print
  // touches nothing beside its own target.
  const fs::path older = platform::locations().programDir / "cuo2020-7.pdf";
  const fs::path folder = platform::locations().programDir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(older, "%PDF-1.3 an older print");
    // faults injected: a folder where the temporary file or the target goes
    fs::remove_all(folder / "cuo2020-7.pdf.tmp");
    // The planted folder is taken away by the remove_all of the next round, so this case must not
    // be the last one.
    if (c.name == "old temporary name taken") fs::create_directories(folder / "cuo2020-7.pdf.tmp");
    // The inner folder is there to be found again afterwards: the writer must not clear away a
    // folder that stands where its file should go.
    if (c.name == "not put in place") fs::create_directories(folder / "cuo2020-8.pdf" / "dentro");
    // Both fakes collect over the whole test; without clearing them a case would see the messages
    // and viewings of the cases before it.
    fake.dialogs->clear();
    fake.launcher->viewed.clear();
    pdf::PdfWriter w;
    beginLikeAPrint(w, c.output);
    w.BeginPage(0);
    w.ImportPage(templatePath(c.templateName), 1, 0, 0, 0, 0);
    w.DrawText(5.3, 1.1, "RSSMRA80A01H501U", 1);
    w.EndPage();
    // The calls before this one go on as if nothing had happened, even over a missing template.
    // Whatever failed on the way has to show in this result.
    EXPECT_EQ(w.EndDoc(), c.message.empty());
    // Called after a failure too, as it has to choose: the viewer for a written file, the message
    // for any other.
    w.OpenDoc();
    if (c.message.empty()) {
      EXPECT_TRUE(w.errors().empty());
      EXPECT_EQ(fake.launcher->viewed, std::vector<fs::path>{older});
      EXPECT_TRUE(fake.dialogs->shown.empty());
    } else {
      ASSERT_FALSE(w.errors().empty());
      EXPECT_EQ(w.errors().front().kind, c.error);
      EXPECT_TRUE(fake.launcher->viewed.empty());
      EXPECT_EQ(fake.dialogs->texts(), std::vector<std::string>{c.message});
      // a failed print keeps the earlier one byte for byte, and leaves no temporary file
      EXPECT_EQ(readFile(older), "%PDF-1.3 an older print");
      // The folder is asked for only in the case that made it; for the others the second half of
      // the condition is true.
      EXPECT_TRUE(fs::is_directory(folder / "cuo2020-8.pdf" / "dentro") || c.name != "not put in place");
    }
    // In the case left out, the folder planted under the plain temporary name is still lying
    // there, so an empty list cannot be asked for.
    if (c.name != "old temporary name taken") {
      EXPECT_TRUE(testing_support::temporariesOf(older).empty());
    }
    EXPECT_TRUE(testing_support::temporariesOf(folder / "cuo2020-8.pdf").empty());
  }
  // the written print replaced the earlier one
  pdf::PdfWriter w;
  // The last case left the placeholder text in cuo2020-7.pdf, so the new content found below can
  // only come from this print.
  beginLikeAPrint(w, "cuo2020-7.pdf");
  w.BeginPage(0);
  w.DrawText(5.3, 1.1, "RSSMRA80A01H501U", 1);
  w.EndPage();
  ASSERT_TRUE(w.EndDoc());
  EXPECT_EQ(readFile(older).substr(0, 8), "%PDF-1.3");
  EXPECT_NE(readFile(older), "%PDF-1.3 an older print");
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path().filename().string());
  // The whole folder is listed, so a stray file of whatever name would show. The second entry is
  // the folder planted by the last case, not a print.
  EXPECT_EQ(left, (std::set<std::string>{"cuo2020-7.pdf", "cuo2020-8.pdf"}));
}

TEST_F(PdfWriterTest, ADocumentThatCannotBeWrittenWholeKeepsTheEarlierFile) {
  const fs::path folder = host("c/morvane/mv770/2019");
  const fs::path older = folder / "770out.pdf";
  // a full disk gives the same path with its own words (see the device's test)
  struct Case {
    std::string name;
    long limit;  // bytes a file may grow to
  };
  const Case cases[] = {
      {"file-size limit", 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(older, "%PDF-1.3 an older print");
    // The callback gives back a single bool, which is true when the print failed, no viewer was
    // called and the one expected message was shown. The messages go to stderr as well, so that a
    // failed run shows what was said instead.
    EXPECT_TRUE(testing_support::underFileSizeLimit(c.limit, [&] {
      pdf::PdfWriter w;
      beginLikeAPrint(w, "C:\\morvane\\mv770\\2019\\770out.pdf");
      // Twenty pages over a template do not fit in the 3000 bytes allowed. No page is ended by
      // hand: BeginPage closes the one before it and EndDoc the last.
      for (int page = 0; page < 20; ++page) {
        w.BeginPage(0);
        w.ImportPage(templatePath("770_4.pdf"), 1, 0, 0, 0, 0);
        w.DrawText(5.3, 1.1, "RSSMRA80A01H501U", 1);
      }
      const bool failed = !w.EndDoc();
      w.OpenDoc();
      const std::vector<std::string> said = fake.dialogs->texts();
      for (const std::string& t : said) std::fprintf(stderr, "%s\n", t.c_str());
      return failed && fake.launcher->viewed.empty() &&
             said == std::vector<std::string>{
                         "Il file C:\\morvane\\mv770\\2019\\770out.pdf non e' stato scritto: "
                         "il file supera la dimensione massima consentita (errore 61)"};
    }));
    // The limit was hit by the temporary file. As the target is replaced only by a finished
    // document, it still holds the text written before the print.
    EXPECT_EQ(readFile(older), "%PDF-1.3 an older print");
    EXPECT_TRUE(testing_support::temporariesOf(older).empty());
  }
}

TEST_F(PdfWriterTest, ADocumentWithoutPagesIsNotWritten) {
  const fs::path older = host("c/morvane/mv770/2019/770out.pdf");
  writeFile(older, "%PDF-1.3 an older print");
  pdf::PdfWriter w;
  beginLikeAPrint(w, "C:\\morvane\\mv770\\2019\\770out.pdf");
  // With no page begun there is nothing to put in place: EndDoc refuses, the temporary file goes,
  // and OpenDoc gives the reason in place of calling the viewer.
  EXPECT_FALSE(w.EndDoc());
  EXPECT_FALSE(w.written());
  w.OpenDoc();
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{
                "Il file C:\\morvane\\mv770\\2019\\770out.pdf non e' stato scritto: nessuna pagina da stampare"});
  EXPECT_TRUE(fake.launcher->viewed.empty());
  EXPECT_EQ(readFile(older), "%PDF-1.3 an older print");
  EXPECT_TRUE(testing_support::temporariesOf(older).empty());
}

TEST_F(PdfWriterTest, AWrittenFileThatNoViewerOpensIsNamedWithItsFolder) {
  // Makes the fake viewer fail. The print itself must still count as written, so EndDoc stays true
  // and only OpenDoc has something to report.
  fake.launcher->viewerSucceeds = false;
  pdf::PdfWriter w;
  beginLikeAPrint(w, "C:\\morvane\\mv770\\2019\\770out.pdf");
  w.BeginPage(0);
  w.DrawText(5.3, 1.1, "RSSMRA80A01H501U", 1);
  ASSERT_TRUE(w.EndDoc());
  w.OpenDoc();
  const fs::path folder = host("c/morvane/mv770/2019");
  EXPECT_EQ(fake.launcher->viewed, std::vector<fs::path>{folder / "770out.pdf"});
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Il file 770out.pdf e' stato scritto nella cartella " + folder.string() +
                                     ", ma non si riesce ad aprirlo con un visualizzatore di PDF"});
  EXPECT_EQ(readFile(folder / "770out.pdf").substr(0, 8), "%PDF-1.3");
}

TEST_F(PdfWriterTest, AnAbandonedDocumentLeavesNoTemporaryFile) {
  const fs::path target = host("c/morvane/mv770/2019/impt.pdf");
  writeFile(target, "earlier");
  {
    // The writer lives in this block only: its destructor has to remove the second temporary file
    // before the checks that follow the block.
    pdf::PdfWriter w;
    beginLikeAPrint(w, "C:\\morvane\\mv770\\2019\\impt.pdf");
    w.BeginPage(0);
    EXPECT_EQ(testing_support::temporariesOf(target).size(), 1u);
    beginLikeAPrint(w, "C:\\morvane\\mv770\\2019\\impt2.pdf");  // a new document drops the first
    EXPECT_TRUE(testing_support::temporariesOf(target).empty());
    EXPECT_EQ(testing_support::temporariesOf(host("c/morvane/mv770/2019/impt2.pdf")).size(), 1u);
  }
  EXPECT_TRUE(testing_support::temporariesOf(host("c/morvane/mv770/2019/impt2.pdf")).empty());
  EXPECT_EQ(readFile(target), "earlier");
}

// Two prints of one file at once, as two users of a shared installation
// make them: each writes a file of its own, and the one in place is always
// one whole print.
TEST_F(PdfWriterTest, TwoPrintsOfOneFileAtOnceLeaveOneWholeFile) {
  const fs::path target = host("c/morvane/mv770/2019/770out.pdf");
  const std::string path = "C:\\morvane\\mv770\\2019\\770out.pdf";
  // Gives -1 when pdfinfo names no page count, for instance for an unreadable file, so that such a
  // file never matches an expected number.
  const auto pages = [](const fs::path& file) {
    const ToolRun info = run("pdfinfo " + quoted(file));
    std::smatch m;
    return std::regex_search(info.output, m, std::regex("Pages: +([0-9]+)\n")) ? std::stoi(m[1]) : -1;
  };
  const auto sound = [](const fs::path& file) {
    const ToolRun check = run("qpdf --check " + quoted(file));
    return check.status == 0 && check.output.find("No syntax or stream encoding errors found") != std::string::npos;
  };
  // Both writers live in one process and have the same target. Their temporary files need
  // different names all the same, so the process number alone could not tell them apart.
  pdf::PdfWriter a, b;
  beginLikeAPrint(a, path);
  beginLikeAPrint(b, path);
  // the long one begins first and ends last
  for (int page = 0; page < 40; ++page) {
    a.BeginPage(0);
    a.ImportPage(templatePath("770_4.pdf"), 1, 0, 0, 0, 0);
    a.DrawText(5.3, 1.1, "PRIMA STAMPA " + std::to_string(page), 1);
    a.EndPage();
    // The short print takes its three pages between the first pages of the long one, so both
    // temporary files are being written in turn.
    if (page < 3) {
      b.BeginPage(0);
      b.ImportPage(templatePath("770_5.pdf"), 1, 0, 0, 0, 0);
      b.DrawText(5.3, 1.1, "SECONDA STAMPA", 1);
      b.EndPage();
    }
  }
  // The last to end decides what stays: after b the file has its 3 pages, and after a the 40 of
  // the longer print. Each time it must be whole, never a mixture of the two.
  ASSERT_TRUE(b.EndDoc());
  EXPECT_TRUE(sound(target));
  EXPECT_EQ(pages(target), 3);
  ASSERT_TRUE(a.EndDoc());
  EXPECT_TRUE(sound(target));
  EXPECT_EQ(pages(target), 40);
  EXPECT_TRUE(testing_support::temporariesOf(target).empty());
  EXPECT_TRUE(fake.dialogs->shown.empty());
}

// A run killed while writing leaves its temporary file; the next run of the
// same file removes it, but never the file of a run still writing.
TEST_F(PdfWriterTest, AKilledPrintsTemporaryGoesWithTheNextPrint) {
  const fs::path target = host("c/morvane/mv770/2019/770out.pdf");
  const std::string path = "C:\\morvane\\mv770\\2019\\770out.pdf";
  // Empties the stdio buffers before the fork; otherwise the child would hold a copy of the
  // pending output and could write it a second time.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // SIGKILL cannot be caught, so no destructor runs in the child and its temporary file stays
  // behind. It also keeps the child from going on into the rest of the test.
  if (child == 0) {
    pdf::PdfWriter w;
    beginLikeAPrint(w, path);
    w.BeginPage(0);
    w.DrawText(5.3, 1.1, "UCCISA", 1);
    w.EndPage();
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  // The child must be dead and collected before the next print begins, since a temporary file
  // whose writer still runs has to be spared.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::vector<std::string> killed = testing_support::temporariesOf(target);
  ASSERT_EQ(killed.size(), 1u);
  // an unrelated file whose name only looks alike stays
  writeFile(target.parent_path() / "770out.pdf.copia.tmp", "mine");

  pdf::PdfWriter running;  // a print still writing
  beginLikeAPrint(running, path);
  std::vector<std::string> left = testing_support::temporariesOf(target);
  // temporariesOf lists the look-alike as well, so it is taken out before the rest is counted.
  std::erase(left, "770out.pdf.copia.tmp");
  ASSERT_EQ(left.size(), 1u);  // the killed one went, the running one's is there
  EXPECT_NE(left[0], killed[0]);
  {
    // Begun while the running print is still open, and dropped at the end of the block without
    // EndDoc. It may remove its own temporary file but not the one of the running print.
    pdf::PdfWriter next;
    beginLikeAPrint(next, path);
    std::vector<std::string> now = testing_support::temporariesOf(target);
    EXPECT_EQ(now.size(), 3u);  // the running print's, its own, the look-alike
    EXPECT_NE(std::find(now.begin(), now.end(), left[0]), now.end());
  }
  running.BeginPage(0);
  running.DrawText(5.3, 1.1, "IN CORSO", 1);
  // The running print must still be able to finish after another one for the same file has come
  // and gone.
  EXPECT_TRUE(running.EndDoc());
  EXPECT_EQ(testing_support::temporariesOf(target), std::vector<std::string>{"770out.pdf.copia.tmp"});
  EXPECT_EQ(readFile(target.parent_path() / "770out.pdf.copia.tmp"), "mine");
}

TEST_F(PdfWriterTest, KeepsCallsOutOfOrderInItsErrorStateAndGoesOn) {
  pdf::PdfWriter w;
  // Returns 0, which is no page number, since pages count from 1.
  EXPECT_EQ(w.BeginPage(0), 0);  // no document yet
  beginLikeAPrint(w, "C:\\morvane\\mv770\\2019\\impt.pdf");
  w.DrawText(1.1, 4.2, "before any page", 1);
  w.SetColorText("Magenta");
  w.BeginPage(0);
  w.ImportPage(templatePath("impegno.pdf"), 1, 0, 0, 0, 0);
  w.DrawText(1.1, 4.2, "CAF", 1);
  w.EndPage();
  w.EndPage();
  // The result speaks of the file, not of the list of errors: calls out of order and an unknown
  // colour are noted, yet the document is written.
  EXPECT_TRUE(w.EndDoc());
  const std::vector<Kind> kinds = [&] {
    std::vector<Kind> k;
    for (const auto& e : w.errors()) k.push_back(e.kind);
    return k;
  }();
  // The kinds stand in the order in which the calls were made; the one in the middle belongs to
  // the colour Magenta.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::OutOfOrder, Kind::Unsupported, Kind::OutOfOrder}));
  const auto pages = wordsByPage(host("c/morvane/mv770/2019/impt.pdf"));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(find(pages[0], "CAF"));
  // A text drawn while no page was open is dropped, not kept for the next page.
  EXPECT_FALSE(find(pages[0], "before"));
}

// Characters that PDF strings treat apart, and those earlier prints left out
// or widened, read back as the earlier prints showed them.
TEST_F(PdfWriterTest, ATextShowsTheCharactersEarlierPrintsShowed) {
  struct Case {
    std::string drawn, expected;
  };
  // Parentheses enclose a PDF string and the backslash escapes in it, so the first three rows come
  // back whole only if the writer escapes them. In the fourth, the literal is split before the 4,
  // which would otherwise be read as part of the hex escape. In the last, the length 4 carries the
  // NUL and the X into the string.
  const std::vector<Case> cases = {
      {"(A1)", "(A1)"},
      {"B\\2", "B\\2"},
      {"((C3", "((C3"},
      {"D\x81\x8D\x8F\x90\x9D"
       "4",
       "D4"},                           // the undefined bytes show nothing
      {std::string("E5\0X", 4), "E5"},  // a NUL ends the text
  };
  pdf::PdfWriter w;
  beginLikeAPrint(w, "C:\\morvane\\mv770\\2019\\770out.pdf");
  w.BeginPage(0);
  double y = 2;
  // y is raised before each text is drawn, so the five rows stand at 3 to 7 cm, clear of the row
  // at 10 cm.
  for (const Case& c : cases) w.DrawText(2, y += 1, c.drawn, 1);
  w.DrawText(2, 10, "F\tG", 1);  // a tab stands for four blanks
  ASSERT_TRUE(w.EndDoc());
  const auto pages = wordsByPage(host("c/morvane/mv770/2019/770out.pdf"));
  ASSERT_EQ(pages.size(), 1u);
  for (const Case& c : cases) EXPECT_TRUE(find(pages[0], c.expected)) << c.expected;
  EXPECT_FALSE(find(pages[0], "X"));
  const Word* f = find(pages[0], "F");
  const Word* g = find(pages[0], "G");
  ASSERT_TRUE(f && g);
  // Five places of 4.8 points make 24. If the tab were drawn as one blank, the distance would be
  // 9.6.
  EXPECT_NEAR(g->xMin - f->xMin, 5 * 0.6 * 8, 0.1);  // F, four blanks, then G in 8 pt Courier
}

// A print of thousands of pages: every page in order, the file clean.
TEST_F(PdfWriterTest, ALongDocumentKeepsEveryPageInOrder) {
  constexpr int kPages = 1200;
  pdf::PdfWriter w;
  beginLikeAPrint(w, "C:\\morvane\\mv770\\2019\\770out.pdf");
  for (int p = 1; p <= kPages; ++p) {
    // The next BeginPage ends the page before it, and the number it returns must keep step with
    // the loop through the whole document.
    ASSERT_EQ(w.BeginPage(0), p);
    w.ImportPage(templatePath(p % 2 ? "cuo1.pdf" : "cuo4.pdf"), 1, 0, 0, 0, 0);
    w.DrawText(3, 3, "P" + std::to_string(p), 1);
  }
  ASSERT_TRUE(w.EndDoc());
  const fs::path file = host("c/morvane/mv770/2019/770out.pdf");
  const ToolRun check = run("qpdf --check " + quoted(file));
  EXPECT_EQ(check.status, 0) << check.output;
  const auto pages = wordsByPage(file);
  ASSERT_EQ(pages.size(), static_cast<std::size_t>(kPages));
  // The two templates alternate, so a page out of its place would show a wrong number, and one
  // moved by an odd count also the wrong template.
  for (int p : {1, 256, 257, 512, 513, 1200}) {
    EXPECT_TRUE(find(pages[p - 1], "P" + std::to_string(p))) << p;
    EXPECT_TRUE(find(pages[p - 1], p % 2 ? "cuo1.pdf" : "cuo4.pdf")) << p;
  }
}

}  // namespace

namespace {

using testing_support::rawPdf;
using testing_support::rawStream;
using testing_support::rendered;

// What a plain template page draws: a frame and the word MODELLO in Helvetica.
const std::string kDisegno = "0.5 w 14 14 567 814 re S BT /F1 9 Tf 24 20 Td (MODELLO) Tj ET";

// The pieces of a one-page template drawing kDisegno, then what a case changes.
struct Modello {
  // The defaults make a plain A4 page. They refer to each other by object number, 2 for the page
  // tree, 3 for the page, 4 for the contents and 5 for the font, so a case that replaces one must
  // keep to these numbers.
  std::string catalog = "<</Type /Catalog /Pages 2 0 R>>";
  std::string pages = "<</Type /Pages /Kids [3 0 R] /Count 1>>";
  std::string page =
      "<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources <</Font <</F1 5 0 R>>>> /Contents 4 0 R>>";
  std::string contents = rawStream(kDisegno);
  std::vector<std::string> more;  // objects 6, ...

  // An object's number is its place in the list, counted from 1. The order must therefore stay as
  // it is, with the font fifth and the objects of `more` from 6 on. With `damaged` set, the cross
  // references name wrong places.
  std::string pdf(bool damaged = false) const {
    std::vector<std::string> objects = {catalog, pages, page, contents,
                                        "<</Type /Font /Subtype /Type1 /BaseFont /Helvetica>>"};
    objects.insert(objects.end(), more.begin(), more.end());
    return rawPdf(objects, damaged);
  }
};

// What in the PDF `file` names a file outside it, has filters that do not
// fit its bytes, or is a number past the writer's limit; "" for none.
std::string faultsOf(const fs::path& file) {
  QPDF read;
  // This only keeps the warnings from being printed. They are still counted, and anyWarnings()
  // below asks for them.
  read.setSuppressWarnings(true);
  read.processFile(file.c_str());
  // Faults are gathered, not thrown at the first one, so that a failed comparison with the empty
  // text lists them all with their object numbers.
  std::string faults;
  // Walks the values held directly in an object, calling itself for nested ones. References are
  // not followed: getAllObjects gives those objects in their turn, and following /Parent would
  // lead round in circles.
  std::function<void(const std::string&, QPDFObjectHandle)> look = [&](const std::string& where, QPDFObjectHandle o) {
    // A number passes when its size is below 1e27: 1e26 is accepted, 1e27 is named.
    if (o.isNumber() && !(std::fabs(o.getNumericValue()) < 1e27)) faults += where + ": " + o.unparse() + "; ";
    if (o.isDictionary() && o.getKey("/Type").isNameAndEquals("/Filespec")) faults += where + ": a file; ";
    // Only a string or a dictionary under /F can name a file. A number there, such as the flags of
    // an annotation, is left alone.
    if (o.isDictionary() && (o.getKey("/F").isString() || o.getKey("/F").isDictionary()))
      faults += where + ": names a file; ";
    if (o.isDictionary())
      for (auto& [key, v] : o.ditems())
        if (!v.isIndirect()) look(where + key, v);
    if (o.isArray())
      for (QPDFObjectHandle v : o.aitems())
        if (!v.isIndirect()) look(where + "[]", v);
  };
  for (QPDFObjectHandle o : read.getAllObjects()) {
    const std::string where = o.getObjGen().unparse(' ');
    look(where, o.isStream() ? o.getDict() : o);
    if (!o.isStream()) continue;
    QPDFObjectHandle keys = o.getDict();
    // In a stream's dictionary these three keys say that the data lies in another file, so their
    // mere presence is a fault, whatever their value.
    for (const char* key : {"/F", "/FFilter", "/FDecodeParms"})
      if (keys.hasKey(key)) faults += where + ": " + key + "; ";
    QPDFObjectHandle filter = keys.getKey("/Filter");
    if (keys.hasKey("/DecodeParms") && filter.isNull()) faults += where + ": /DecodeParms with no filter; ";
    // The text of the whole entry is searched, which finds the name both alone and inside an array
    // of filters.
    if (filter.unparse().find("/Crypt") != std::string::npos) faults += where + ": /Crypt; ";
    Pl_Discard discard;
    // Decodes the stream through all its filters and throws the bytes away. A false result means
    // that the filters named do not fit the data.
    if (!o.pipeStreamData(&discard, 0, qpdf_dl_all, true)) faults += where + ": not decoded; ";
  }
  if (read.anyWarnings()) faults += "qpdf warned; ";
  return faults;
}

// Adds to the writer's fixture a one-page print over a template of the test's own making, given by
// its name in the templates' folder.
class TemplateImportTest : public PdfWriterTest {
 protected:
  fs::path folder() { return host("c/morvane/mv770/2019"); }

  // One page over template `name` with a fiscal code drawn on it; whether it was written.
  bool printOver(const std::string& name, const std::string& output = "770out.pdf") {
    pdf::PdfWriter w;
    beginLikeAPrint(w, templatePath(output));
    w.BeginPage(0);
    w.ImportPage(templatePath(name), 1, 0, 0, 0, 0);
    w.DrawText(5.3, 1.1, "RSSMRA80A01H501U", 1);
    const bool written = w.EndDoc();
    // Copied because the writer ends with this function while the tests look at the errors
    // afterwards. OpenDoc follows whatever the result, so the fakes show either the viewer or the
    // message.
    errors_ = w.errors();
    w.OpenDoc();
    return written;
  }

  // Belongs to the latest printOver call; the next one replaces it.
  std::vector<pdf::WriterError> errors_;
};

// Template pages that every reader shows, however they are built, print as
// the print over the plain page.
TEST_F(TemplateImportTest, ATemplatePageReadersShowPrintsAsThePlainOne) {
  // The print that the cases are compared with. The same file is later the source of the encrypted
  // templates.
  writeFile(folder() / "piano.pdf", Modello().pdf());
  ASSERT_TRUE(printOver("piano.pdf", "piano-out.pdf"));
  const std::string plain = rendered(folder() / "piano-out.pdf");
  ASSERT_FALSE(plain.empty());
  {
    // The comparison proves something only if the reference shows the template and the text;
    // otherwise blank pages could agree with a blank page.
    const auto words = wordsByPage(folder() / "piano-out.pdf");
    ASSERT_EQ(words.size(), 1u);
    ASSERT_TRUE(find(words[0], "MODELLO"));
    ASSERT_TRUE(find(words[0], "RSSMRA80A01H501U"));
  }

  struct Case {
    std::string name;
    std::string pdf;
  };
  std::vector<Case> cases;
  {
    // content streams that end with no white space: "re" then "S"
    Modello m;
    m.page =
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources <</Font <</F1 5 0 R>>>> "
        "/Contents [4 0 R 6 0 R]>>";
    // Readers keep the pieces of a content array apart as if white space stood between them.
    // Joined directly, "re" and "S" would become "reS", which is no operator, and the frame would
    // be lost.
    m.contents = rawStream("0.5 w 14 14 567 814 re");
    m.more = {rawStream("S BT /F1 9 Tf 24 20 Td (MODELLO) Tj ET")};
    cases.push_back({"a content array", m.pdf()});
  }
  {
    Modello m;
    m.pages = "<</Type /Pages /Kids [3 0 R] /Count 1 /Resources <</Font <</F1 5 0 R>>>> /MediaBox [0 0 595 842]>>";
    // The page has no box and no resources of its own, so the import has to find both in its
    // parent.
    m.page = "<</Type /Page /Parent 2 0 R /Contents 4 0 R>>";
    cases.push_back({"resources and box inherited from the page tree", m.pdf()});
  }
  {
    Modello m;
    // The box is still 595 by 842, but its corner lies at 100, 200. The content moves its drawing
    // by as much, so the form has to be moved back to land where the plain one does.
    m.page =
        "<</Type /Page /Parent 2 0 R /MediaBox [100 200 695 1042] /Resources <</Font <</F1 5 0 R>>>> "
        "/Contents 4 0 R>>";
    m.contents = rawStream("1 0 0 1 100 200 cm 0.5 w 14 14 567 814 re S BT /F1 9 Tf 24 20 Td (MODELLO) Tj ET");
    cases.push_back({"a media box away from the origin", m.pdf()});
  }
  {
    // what lies outside the crop box is not shown
    Modello m;
    m.page =
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 900 1300] /CropBox [100 200 695 1042] "
        "/Resources <</Font <</F1 5 0 R>>>> /Contents 4 0 R>>";
    // The black strip covers x from 0 to 100, just left of the crop box. An import that went by
    // the larger media box would show it.
    m.contents =
        rawStream("0 0 100 1300 re f 1 0 0 1 100 200 cm 0.5 w 14 14 567 814 re S BT /F1 9 Tf 24 20 Td (MODELLO) Tj ET");
    cases.push_back({"a crop box away from the origin", m.pdf()});
  }
  cases.push_back({"cross references that name wrong places", Modello().pdf(true)});
  {
    // a number, names, a boolean and a string as objects of their own
    Modello m;
    m.page =
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources <</Font <</F1 6 0 R>> "
        "/ExtGState <</G1 7 0 R>>>> /Contents 4 0 R>>";
    // The line width is not set here but comes from /G1: object 7 refers for it to object 10,
    // which holds 0.5. The frame gets its right thickness only if the references between the
    // copied objects still hold.
    m.contents = rawStream("/G1 gs 14 14 567 814 re S BT /F1 9 Tf 24 20 Td (MODELLO) Tj ET");
    m.more = {"<</Type /Font /Subtype /Type1 /BaseFont 8 0 R>>",
              "<</Type 9 0 R /LW 10 0 R /Spessa 11 0 R /Nome 12 0 R>>",
              "/Helvetica",
              "/ExtGState",
              "0.5",
              "false",
              "(linea sottile)"};
    cases.push_back({"values as objects of their own", m.pdf()});
  }
  {
    // turned pages, their content drawn turned back: readers show the plain page
    struct Giro {
      // One way to turn a page: the /Rotate value as written, the size of the unturned box, and
      // the matrix that turns the drawing back. With inherited set, /Rotate stands in the page
      // tree.
      std::string rotate, box, back;
      bool inherited = false;
    };
    // Each matrix cancels its turn. With quarto the point 24, 20 goes to 822, 24 on a page 842
    // wide; turned by 90 degrees clockwise, it is seen at 24, 20 again.
    const std::string quarto = "0 1 -1 0 842 0 cm ", mezzo = "-1 0 0 -1 595 842 cm ", tre = "0 -1 1 0 0 595 cm ";
    // Several values mean one turn: 450 less 360 is 90, and -270 plus 360 is 90 too. All have to
    // be brought to the same quarter before the page is placed.
    for (const Giro& g : std::vector<Giro>{{"90", "842 595", quarto},
                                           {"-270", "842 595", quarto},
                                           {"450", "842 595", quarto},
                                           {"90.0", "842 595", quarto},
                                           {"180", "595 842", mezzo},
                                           {"-180", "595 842", mezzo},
                                           {"270", "842 595", tre},
                                           {"-90", "842 595", tre},
                                           {"-90", "842 595", tre, true},
                                           {"45", "595 842", ""}}) {  // no quarter of a turn: none
      Modello m;
      const std::string rotate = " /Rotate " + g.rotate;
      m.pages = "<</Type /Pages /Kids [3 0 R] /Count 1" + (g.inherited ? rotate : "") + ">>";
      m.page = "<</Type /Page /Parent 2 0 R /MediaBox [0 0 " + g.box + "]" + (g.inherited ? "" : rotate) +
               " /Resources <</Font <</F1 5 0 R>>>> /Contents 4 0 R>>";
      m.contents = rawStream(g.back + kDisegno);
      cases.push_back({rotate + (g.inherited ? " from the page tree" : ""), m.pdf()});
    }
  }
  {
    // a box that only printers read, too large for a 64-bit integer, on a turned page
    Modello m;
    // 9223372036854775808 is 2 to the 63rd, one more than the largest signed 64-bit integer. The
    // box has no part in what is shown, so its size must not stop the import.
    m.page =
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 842 595] /TrimBox [0 0 9223372036854775808.0 "
        "9223372036854775808.0] /Rotate 90 /Resources <</Font <</F1 5 0 R>>>> /Contents 4 0 R>>";
    m.contents = rawStream("0 1 -1 0 842 0 cm " + kDisegno);
    cases.push_back({"a huge trim box on a turned page", m.pdf()});
  }
  // The default unit is 1. Zero and a negative value make no usable scale, and the page is
  // expected to print as if the key were not there.
  for (const char* unit : {"0", "-1"}) {
    Modello m;
    m.page = std::string("<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /UserUnit ") + unit +
             " /Resources <</Font <</F1 5 0 R>>>> /Contents 4 0 R>>";
    cases.push_back({std::string("/UserUnit ") + unit, m.pdf()});
  }
  {
    // readers take a page of their own size; the prints are made for A4
    Modello m;
    m.page = "<</Type /Page /Parent 2 0 R /Resources <</Font <</F1 5 0 R>>>> /Contents 4 0 R>>";
    cases.push_back({"no media box anywhere", m.pdf()});
  }
  {
    // what a layer that is off draws, in the page and in a form of its own, readers leave out
    Modello m;
    m.catalog = "<</Type /Catalog /Pages 2 0 R /OCProperties <</OCGs [6 0 R 7 0 R] /D <</OFF [7 0 R]>>>>>>";
    m.page =
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources <</Font <</F1 5 0 R>> "
        "/Properties <</Si 6 0 R /No 7 0 R>> /XObject <</Nero 8 0 R>>>> /Contents 4 0 R>>";
    // Group 6 holds the plain drawing. Group 7 blackens the whole page twice, once in the page's
    // own content and once through the form /Nero, so leaving out only one of the two would still
    // give a black page.
    m.contents = rawStream("/OC /Si BDC " + kDisegno + " EMC /OC /No BDC 0 0 595 842 re f EMC /Nero Do");
    m.more = {"<</Type /OCG /Name (visibile)>>", "<</Type /OCG /Name (nascosto)>>",
              rawStream("0 0 595 842 re f", "/Type /XObject /Subtype /Form /BBox [0 0 595 842] /OC 7 0 R")};
    cases.push_back({"a layer set off", m.pdf()});
    // every layer off but the one named on
    m.catalog =
        "<</Type /Catalog /Pages 2 0 R /OCProperties <</OCGs [6 0 R 7 0 R] /D <</BaseState /OFF /ON [6 0 R]>>>>>>";
    cases.push_back({"layers off but one", m.pdf()});
  }
  {
    // streams that say their data lies in another file: readers show what they hold
    Modello m;
    m.page =
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources <</Font <</F1 5 0 R>> "
        "/XObject <</Cornice 6 0 R /Nome 7 0 R>>>> /Contents 4 0 R>>";
    // Frame and word come from a form each. The bytes in both streams are plain, so a copy that
    // ran them through the filters named for the outside file would lose them. The keys that name
    // a file must be gone from the print, which faultsOf checks.
    m.contents = rawStream("/Cornice Do /Nome Do");
    m.more = {rawStream("0.5 w 14 14 567 814 re S",
                        "/Type /XObject /Subtype /Form /BBox [0 0 595 842] /F (../../../../etc/passwd) "
                        "/FFilter /FlateDecode /FDecodeParms <</Columns 4>> "
                        "/Ref <</F (../../../../etc/passwd) /Page 0>> /OPI <</1.3 <</Type /OPI /Version 1.3 "
                        "/F (../../../../etc/passwd) /Size [1 1] /CropRect [0 0 1 1] /Position [0 0 1 0 1 1 0 1]>>>>"),
              rawStream("BT /F1 9 Tf 24 20 Td (MODELLO) Tj ET",
                        "/Type /XObject /Subtype /Form /BBox [0 0 595 842] /Resources <</Font <</F1 5 0 R>>>> "
                        "/F <</Type /Filespec /F (../../../../etc/passwd)>> /FFilter [/ASCIIHexDecode]")};
    cases.push_back({"external streams", m.pdf()});
  }
  {
    // filters and their parameters as the bytes in the copy need them
    Modello m;
    m.page =
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources <</Font <</F1 5 0 R>> "
        "/XObject <</Cornice 6 0 R /Nome 7 0 R>>>> /Contents 4 0 R>>";
    m.contents = rawStream("/Cornice Do /Nome Do");
    // The bytes of the first stream are plain, so its parameters have to go. In the second,
    // filters and parameters are parallel arrays: when /Crypt is dropped, its entry must go with
    // it, or the wrong parameters would fall to /ASCIIHexDecode.
    m.more = {rawStream("0.5 w 14 14 567 814 re S",
                        "/Type /XObject /Subtype /Form /BBox [0 0 595 842] /DecodeParms <</Predictor 12 /Columns 4>>"),
              rawStream("4254202F463120392054662032342032302054642028"
                        "4D4F44454C4C4F2920546A204554>",
                        "/Type /XObject /Subtype /Form /BBox [0 0 595 842] /Resources <</Font <</F1 5 0 R>>>> "
                        "/Filter [/Crypt /ASCIIHexDecode] /DecodeParms [<</Name /Identity>> null]")};
    cases.push_back({"parameters with no filter, a crypt filter", m.pdf()});
  }
  {
    // a stream of an encrypted template that its crypt filter, with no name or
    // one alone, leaves plain: qpdf encrypts a placeholder, which becomes the
    // filter and the plain bytes, each as long as before
    Modello m;
    m.page =
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources <</Font <</F1 5 0 R>> "
        "/XObject <</Cornice 6 0 R>>>> /Contents 4 0 R>>";
    m.contents = rawStream("/Cornice Do BT /F1 9 Tf 24 20 Td (MODELLO) Tj ET");
    // The long made-up key reserves room in the stream's dictionary. A filter entry written over
    // it can be padded to the same length, so the offsets in the cross references stay right.
    m.more = {rawStream("0.5 w 14 14 567 814 re S", "/Type /XObject /Subtype /Form /BBox [0 0 595 842] /Segnaposto" +
                                                        std::string(60, '_') + " true ")};
    writeFile(folder() / "in-chiaro.pdf", m.pdf());
    const fs::path encrypted = folder() / "cifrato.pdf";
    const ToolRun r = run("qpdf --encrypt '' proprietario 128 --use-aes=y --print=none -- --compress-streams=n " +
                          quoted(folder() / "in-chiaro.pdf") + " " + quoted(encrypted));
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string cifrato = readFile(encrypted);
    // The first range runs from the placeholder key to the end of its value, the second over the
    // encrypted bytes between "stream" and "endstream".
    const std::size_t chiave = cifrato.find("/Segnaposto"), fineChiave = cifrato.find("true", chiave) + 4;
    const std::size_t dati = cifrato.find("stream\n", fineChiave) + 7, fineDati = cifrato.find("endstream", dati);
    ASSERT_NE(chiave, std::string::npos);
    ASSERT_NE(fineDati, std::string::npos);
    // Pads with blanks, which mean nothing in a dictionary or in page content. The text must not
    // be longer than n, as the difference is unsigned.
    const auto lungo = [](std::string testo, std::size_t n) { return testo.append(n - testo.size(), ' '); };
    // The 24 bytes of the drawing fit easily, since encryption with AES made the stored stream
    // longer. A /Crypt filter without a name means /Identity, so both forms say that the bytes are
    // plain although the rest of the file is encrypted.
    for (const char* filtro : {"/Filter /Crypt /DecodeParms <</Name /Identity>>", "/Filter [/Crypt]"}) {
      std::string pdf = cifrato;
      pdf.replace(dati, fineDati - dati, lungo("0.5 w 14 14 567 814 re S", fineDati - dati));
      pdf.replace(chiave, fineChiave - chiave, lungo(filtro, fineChiave - chiave));
      cases.push_back({std::string("an encrypted template's stream left plain by ") + filtro, pdf});
    }
  }
  // restricted by an owner password, with no password to open
  for (const auto& [name, key] : std::vector<std::pair<std::string, std::string>>{
           {"RC4 of 40 bits", "40 --print=n --modify=n --extract=n"},
           {"RC4 of 128 bits", "128 --use-aes=n --print=none --modify=none"},
           {"AES of 128 bits", "128 --use-aes=y --print=none --modify=none"},
           {"AES of 256 bits", "256 --print=none --modify=none"}}) {
    const fs::path encrypted = folder() / "cifrato.pdf";
    // qpdf writes RC4 only when weak ciphers are allowed by name, and the first two rows need
    // that.
    const ToolRun r = run("qpdf --allow-weak-crypto --encrypt '' proprietario " + key + " -- " +
                          quoted(folder() / "piano.pdf") + " " + quoted(encrypted));
    ASSERT_EQ(r.status, 0) << r.output;
    // Makes sure that the file opens without a password, so that the case tests the restrictions
    // and not a template that cannot be read.
    ASSERT_NE(run("qpdf --show-encryption " + quoted(encrypted)).output.find("User password = \n"), std::string::npos);
    // The bytes are taken over at once, because the next round writes its file under the same
    // name.
    cases.push_back({name, readFile(encrypted)});
  }

  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const std::string name = "modello" + std::to_string(i) + ".pdf";
    const std::string output = "stampa" + std::to_string(i) + ".pdf";
    writeFile(folder() / name, c.pdf);
    // Goes on to the next case after a failure, where an assertion would end the test and leave
    // the remaining cases untried.
    if (!printOver(name, output)) {
      ADD_FAILURE() << "not written";
      continue;
    }
    EXPECT_TRUE(errors_.empty());
    const ToolRun check = run("qpdf --check " + quoted(folder() / output));
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(faultsOf(folder() / output), "");
    // The image is thrown away here; what is left in the output would be complaints of the reader,
    // and there must be none.
    EXPECT_EQ(run("pdftoppm -r 10 " + quoted(folder() / output) + " > /dev/null").output, "");
    // Compared with == inside EXPECT_TRUE, so that a difference does not fill the log with two
    // rendered pages.
    EXPECT_TRUE(rendered(folder() / output) == plain) << "rendered unlike the print over the plain template";
  }
}

// Two templates in one print, each with its layers: each page shows what its
// template shows, a group on in one template and off in the other alike.
TEST_F(TemplateImportTest, TheLayersOfEachTemplateKeepTheirStates) {
  writeFile(folder() / "piano.pdf", Modello().pdf());
  ASSERT_TRUE(printOver("piano.pdf", "piano-out.pdf"));
  const std::string plain = rendered(folder() / "piano-out.pdf");
  ASSERT_FALSE(plain.empty());
  // the same numbers in both files: group 6 draws the page, group 7 blackens it
  for (const auto& [name, d] : std::vector<std::pair<std::string, std::string>>{
           {"livelli1.pdf", "/D <</OFF [7 0 R]>>"}, {"livelli2.pdf", "/D <</BaseState /OFF /ON [6 0 R]>>"}}) {
    Modello m;
    // The first file turns group 7 off by name. The second turns all groups off and only 6 on
    // again. Both end up showing the drawing without the black.
    m.catalog = "<</Type /Catalog /Pages 2 0 R /OCProperties <</OCGs [6 0 R 7 0 R] " + d + ">>>>";
    m.page =
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources <</Font <</F1 5 0 R>> "
        "/Properties <</Si 6 0 R /No 7 0 R>>>> /Contents 4 0 R>>";
    m.contents = rawStream("/OC /Si BDC " + kDisegno + " EMC /OC /No BDC 0 0 595 842 re f EMC");
    m.more = {"<</Type /OCG /Name (disegno)>>", "<</Type /OCG /Name (nero)>>"};
    writeFile(folder() / name, m.pdf());
  }
  // and a template whose layer that is off blackens what the other's draws
  {
    // Here the numbers change sides: object 6 is the black group and is off, object 7 the drawing
    // and is on. States kept by the number in the template would mix up the groups of the files.
    Modello m;
    m.catalog = "<</Type /Catalog /Pages 2 0 R /OCProperties <</OCGs [6 0 R 7 0 R] /D <</OFF [6 0 R]>>>>>>";
    m.page =
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources <</Font <</F1 5 0 R>> "
        "/Properties <</Si 7 0 R /No 6 0 R>>>> /Contents 4 0 R>>";
    m.contents = rawStream("/OC /Si BDC " + kDisegno + " EMC /OC /No BDC 0 0 595 842 re f EMC");
    m.more = {"<</Type /OCG /Name (nero)>>", "<</Type /OCG /Name (disegno)>>"};
    writeFile(folder() / "livelli3.pdf", m.pdf());
  }
  // livelli1.pdf comes first and again last, to see that its states survive the templates imported
  // in between.
  const std::vector<std::string> order = {"livelli1.pdf", "livelli3.pdf", "livelli2.pdf", "livelli1.pdf"};
  pdf::PdfWriter w;
  beginLikeAPrint(w, templatePath("livelli-out.pdf"));
  for (const std::string& name : order) {
    w.BeginPage(0);
    w.ImportPage(templatePath(name), 1, 0, 0, 0, 0);
    w.DrawText(5.3, 1.1, "RSSMRA80A01H501U", 1);
  }
  ASSERT_TRUE(w.EndDoc());
  EXPECT_TRUE(w.errors().empty());
  const fs::path print = folder() / "livelli-out.pdf";
  EXPECT_EQ(run("qpdf --check " + quoted(print)).status, 0);
  EXPECT_EQ(faultsOf(print), "");
  for (std::size_t page = 1; page <= order.size(); ++page)
    EXPECT_TRUE(rendered(print, static_cast<int>(page)) == plain) << "page " << page << " over " << order[page - 1];
}

// A box past the 64-bit integers is written as numbers every reader reads
// back as that box.
TEST_F(TemplateImportTest, AHugeBoxIsWrittenAsANumberReadersRead) {
  struct Case {
    std::string box;
    double width, height;
  };
  // The first height is 2 to the 63rd, just past the signed 64-bit integers. The second box is
  // 1e26 wide, still under the 1e27 at which faultsOf names a number.
  const Case cases[] = {
      {"[0 0 595 9223372036854775808.0]", 595, 9223372036854775808.0},
      {"[0 0 100000000000000000000000000.0 842]", 1e26, 842},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    Modello m;
    m.page = "<</Type /Page /Parent 2 0 R /MediaBox " + c.box + " /Resources <</Font <</F1 5 0 R>>>> /Contents 4 0 R>>";
    writeFile(folder() / "grande.pdf", m.pdf());
    ASSERT_TRUE(printOver("grande.pdf", "grande-out.pdf"));
    const fs::path print = folder() / "grande-out.pdf";
    const ToolRun check = run("qpdf --check " + quoted(print));
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(faultsOf(print), "");
    QPDF read;
    read.processFile(print.c_str());
    // The form of the template hangs in the page's resources; its /BBox is where the size of the
    // template's box shows.
    QPDFObjectHandle forms =
        QPDFPageDocumentHelper(read).getAllPages().at(0).getAttribute("/Resources", false).getKey("/XObject");
    ASSERT_TRUE(forms.isDictionary());
    for (auto& [name, form] : forms.ditems()) {
      const QPDFObjectHandle::Rectangle box = form.getDict().getKey("/BBox").getArrayAsRectangle();
      // Width and height are compared, not the corners. Equality without a tolerance is meant: the
      // number written must read back as the very same double.
      EXPECT_EQ(box.urx - box.llx, c.width) << name;
      EXPECT_EQ(box.ury - box.lly, c.height) << name;
    }
  }
}

// A page with no content is a blank form, drawn as a page with an empty stream.
TEST_F(TemplateImportTest, APageWithoutContentsIsABlankForm) {
  Modello empty;
  // This page has a content stream of no bytes; the other one below has no /Contents at all. The
  // two have to give the same print.
  empty.contents = rawStream("");
  writeFile(folder() / "vuoto.pdf", empty.pdf());
  Modello none;
  none.page = "<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources <<>>>>";
  writeFile(folder() / "senza.pdf", none.pdf());
  ASSERT_TRUE(printOver("vuoto.pdf", "vuoto-out.pdf"));
  ASSERT_TRUE(printOver("senza.pdf", "senza-out.pdf"));
  for (const char* output : {"vuoto-out.pdf", "senza-out.pdf"}) {
    const ToolRun check = run("qpdf --check " + quoted(folder() / output));
    EXPECT_EQ(check.status, 0) << output << check.output;
    // the form drawn is a stream, as a form must be, and the reader says nothing of it
    QPDF read;
    read.processFile((folder() / output).string().c_str());
    QPDFObjectHandle forms =
        QPDFPageDocumentHelper(read).getAllPages().at(0).getAttribute("/Resources", false).getKey("/XObject");
    ASSERT_TRUE(forms.isDictionary()) << output;
    // The page must hold exactly one form, even for the template without contents. The blank page
    // is drawn like any other, not skipped.
    ASSERT_EQ(forms.getKeys().size(), 1u) << output;
    for (auto& [name, form] : forms.ditems()) {
      ASSERT_TRUE(form.isStream()) << output << " " << name;
      EXPECT_TRUE(form.getDict().getKey("/Subtype").isNameAndEquals("/Form")) << output;
    }
    const ToolRun render = run("pdftoppm -r 10 " + quoted(folder() / output) + " > /dev/null");
    EXPECT_EQ(render.status, 0) << output;
    EXPECT_EQ(render.output, "") << output;
    const ToolRun text = run("pdftotext " + quoted(folder() / output) + " -");
    EXPECT_EQ(text.status, 0) << output << text.output;
    // The text drawn over the blank form must still be there, so an empty template does not cost
    // the page its own content.
    EXPECT_NE(text.output.find("RSSMRA80A01H501U"), std::string::npos) << output;
  }
  const std::string blank = rendered(folder() / "vuoto-out.pdf");
  ASSERT_FALSE(blank.empty());
  EXPECT_EQ(rendered(folder() / "senza-out.pdf"), blank);
}

// A template that cannot be used is named, and nothing is written: the
// earlier file stays and no other file is left beside it.
TEST_F(TemplateImportTest, ATemplateThatCannotBeUsedIsNamedAndNothingIsWritten) {
  struct Case {
    std::string name;
    std::string pdf;
  };
  std::vector<Case> cases;
  cases.push_back({"page 1 is null",
                   rawPdf({"<</Type /Catalog /Pages 2 0 R>>", "<</Type /Pages /Kids [3 0 R] /Count 1>>", "null"})});
  cases.push_back({"no page", rawPdf({"<</Type /Catalog /Pages 2 0 R>>", "<</Type /Pages /Kids [] /Count 0>>"})});
  {
    Modello m;
    // The box is a valid number for a PDF, but 1e32 is past what the writer can write. The
    // template has to be refused, not printed with a wrong box.
    m.page =
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 100000000000000000000000000000000.0] "
        "/Resources <</Font <</F1 5 0 R>>>> /Contents 4 0 R>>";
    cases.push_back({"a box 1e32 high", m.pdf()});
  }
  cases.push_back({"not a PDF", "%PDF-1.4\nnothing more"});
  const fs::path older = folder() / "770out.pdf";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const std::string name = "guasto" + std::to_string(i) + ".pdf";
    writeFile(folder() / name, c.pdf);
    writeFile(older, "%PDF-1.3 an older print");
    std::set<std::string> before;
    // Listed after the template and the earlier print were written, so the only thing that could
    // change the list is the print itself.
    for (const auto& entry : fs::directory_iterator(folder())) before.insert(entry.path().filename().string());
    fake.dialogs->clear();
    EXPECT_FALSE(printOver(name));
    ASSERT_FALSE(errors_.empty());
    // The first error is the one that counts: it must name the template, by the same Windows path
    // that was given to ImportPage.
    EXPECT_EQ(errors_.front().kind, Kind::TemplateUnreadable);
    EXPECT_EQ(errors_.front().subject, templatePath(name));
    EXPECT_EQ(fake.dialogs->texts(),
              std::vector<std::string>{"Il file " + templatePath("770out.pdf") +
                                       " non e' stato scritto: manca o non si legge il modello " + templatePath(name)});
    EXPECT_TRUE(fake.launcher->viewed.empty());
    EXPECT_EQ(readFile(older), "%PDF-1.3 an older print");
    std::set<std::string> after;
    for (const auto& entry : fs::directory_iterator(folder())) after.insert(entry.path().filename().string());
    EXPECT_EQ(after, before);
  }
}

// Every Courier font gives every code its 600 units, so that a reader gives
// a control byte of the archive data its room as the earlier prints did.
TEST_F(PdfWriterTest, EveryCourierFontCarriesTheWidthsOfItsCodes) {
  pdf::PdfWriter w;
  beginLikeAPrint(w, "C:\\morvane\\mv770\\2019\\770out.pdf");
  w.BeginPage(0);
  double y = 2;
  // Two by two styles make four fonts, with two rows each, at 3 to 10 cm. Both rows have five
  // characters and differ in the fourth alone, a control byte in one and a blank in the other.
  for (int bold : {0, 1})
    for (int italic : {0, 1}) {
      w.SetFont("Courier New", 10, bold, italic);
      w.DrawText(2, y += 1, "ROS\x01I", 1);
      w.DrawText(2, y += 1, "ROS I", 1);
    }
  ASSERT_TRUE(w.EndDoc());
  const fs::path file = host("c/morvane/mv770/2019/770out.pdf");

  QPDF read;
  read.processFile(file.c_str());
  std::set<std::string> fonts;
  for (QPDFObjectHandle o : read.getAllObjects()) {
    // No template is imported in this test, so the fonts found in the file are the writer's own.
    if (!o.isDictionary() || !o.getKey("/Type").isNameAndEquals("/Font")) continue;
    const std::string name = o.getKey("/BaseFont").getName();
    fonts.insert(name);
    EXPECT_TRUE(o.getKey("/FirstChar").isInteger() && o.getKey("/FirstChar").getIntValue() == 0) << name;
    EXPECT_TRUE(o.getKey("/LastChar").isInteger() && o.getKey("/LastChar").getIntValue() == 255) << name;
    QPDFObjectHandle widths = o.getKey("/Widths");
    ASSERT_TRUE(widths.isArray()) << name;
    // One width for each code from 0 to 255. 600 thousandths of the size are 6 points at 10 pt.
    ASSERT_EQ(widths.getArrayNItems(), 256) << name;
    for (QPDFObjectHandle width : widths.aitems()) EXPECT_EQ(width.getNumericValue(), 600) << name;
  }
  EXPECT_EQ(fonts, (std::set<std::string>{"/Courier", "/Courier-Bold", "/Courier-Oblique", "/Courier-BoldOblique"}));

  // the I after the control byte stands where it stands after a blank
  const auto pages = wordsByPage(file);
  ASSERT_EQ(pages.size(), 1u);
  std::vector<double> rightEdges;
  // Whether a reader takes the control byte as part of the word or as a gap, the last word of each
  // row ends in I, so eight rows give eight right edges.
  for (const Word& word : pages[0])
    if (word.text.back() == 'I') rightEdges.push_back(word.xMax);
  ASSERT_EQ(rightEdges.size(), 8u);
  for (double edge : rightEdges) EXPECT_NEAR(edge, rightEdges.back(), 0.1);
  // Five characters of 6 points make 30 points, about 1.06 cm; from 2 cm on, the edge is expected
  // near 3.06 cm.
  EXPECT_NEAR(rightEdges.back() / kPointsPerCm, 2 + 5 * 0.6 * 10 / kPointsPerCm, 0.01);
}

}  // namespace
