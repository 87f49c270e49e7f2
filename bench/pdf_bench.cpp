// Cost of large prints: N pages over one template written by our writer,
// beside a minimal direct writer of the same text pages and qpdf --underlay
// of the template (one form) under them.
// Run a Release build: cu2020_pdf_bench [pages ...] (default 1000 10000).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/support.h"
#include "demo/templates.h"
#include "pdf/pdf_writer.h"
#include "platform/paths.h"
#include "print/formati.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The writers are given paths in this form, while main reads the results back through `year`, the
// same folder under the temporary root, so the two spellings must stay in step.
constexpr const char* kYearFolder = "C:\\morvane\\mv770\\2019\\";
constexpr int kTextsPerPage = 60;  // about what a tax data page draws

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Writes `pages` pages of amounts through `w`, over the template unless `templateName` is empty.
double writePages(pdf::Writer& w, const std::string& output, int pages, const std::string& templateName) {
  // The clock runs from before BeginDoc until EndDoc has returned, so setting up and closing the
  // file count as well as the pages.
  const Clock::time_point start = Clock::now();
  w.SetPageView(0);
  w.BeginDoc(output);
  w.SetFont("CourierNew", 8, 1, 0);
  w.SetScale(pdf::kScaleCentimetres, 1.0);
  w.SetPaperSize(pdf::kPaperA4, 0, 0);
  w.SetMargins(0, 0, 0, 0, pdf::kMarginsAllPages);
  w.SetPageView(0);
  w.SetViewerPreferences(0);
  for (int p = 1; p <= pages; ++p) {
    w.BeginPage(0);
    // Imported before any text is drawn, so that the amounts lie over the template. With an empty
    // name the page carries text alone, ready for qpdf.
    if (!templateName.empty()) w.ImportPage(kYearFolder + templateName, 1, 0, 0, 0, 0);
    w.SetFont("CourierNew", 10, 1, 0);
    w.SetColorText("Black");
    // Four columns by fifteen rows, filled left to right: on page 2, i = 7 gives 207.5 at x = 16.1
    // cm, y = 2.3 cm. As i stays below 100, no amount repeats within a document, so no two pages
    // share the same content.
    for (int i = 0; i < kTextsPerPage; ++i)
      w.DrawText(5.3 + (i % 4) * 3.6, 1.1 + (i / 4) * 1.2, print::formattaimporto(std::to_string(p * 100 + i) + ".5"),
                 pdf::kAlignLeft);
    w.EndPage();
  }
  // Ending the process here means no time is reported for a failed document; the temporary folder
  // then stays on disk.
  if (!w.EndDoc()) {
    std::fprintf(stderr, "the document %s was not written\n", output.c_str());
    std::exit(1);
  }
  return secondsSince(start);
}

double megabytes(const fs::path& file) { return static_cast<double>(fs::file_size(file)) / 1e6; }

}  // namespace

int main(int argc, char* argv[]) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {1000, 10000};

  std::random_device rd;
  const fs::path root = fs::temp_directory_path() / ("cu2020-bench-" + std::to_string(rd()));
  const fs::path year = root / "c" / "morvane" / "mv770" / "2019";
  fs::create_directories(year);
  // Has to come before the first BeginDoc, because the C: paths are resolved to host files through
  // these locations.
  platform::setLocations({root, root / "c" / "morvane" / "mv770" / "programma"});
  if (std::string error = demo::writeTemplatePage(year / "cuo4.pdf", "cuo4.pdf"); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const bool haveQpdf = std::system("qpdf --version >/dev/null 2>&1") == 0;

  std::printf("%8s  %-34s %9s %10s\n", "pages", "method", "seconds", "MB");
  for (int pages : counts) {
    const std::string n = std::to_string(pages);
    pdf::PdfWriter ours;
    const double writer = writePages(ours, kYearFolder + ("writer-" + n + ".pdf"), pages, "cuo4.pdf");
    std::printf("%8d  %-34s %9.2f %10.2f\n", pages, "our writer, template imported", writer,
                megabytes(year / ("writer-" + n + ".pdf")));

    // Stays empty, since the text run imports no template, but MinimoDiretto holds the pointer and
    // so the map must outlive it.
    std::map<std::string, std::vector<int>> modelli;
    bench::MinimoDiretto minimal(&modelli);
    const double text = writePages(minimal, kYearFolder + ("text-" + n + ".pdf"), pages, "");
    std::printf("%8d  %-34s %9.2f %10.2f  ours/this %.2f\n", pages, "minimal direct writer, text only", text,
                megabytes(year / ("text-" + n + ".pdf")), writer / text);
    if (!haveQpdf) continue;
    // An empty --from with --repeat=1 takes no pages once and then repeats page 1, so the single
    // template goes under every text page.
    const std::string command = "qpdf '" + (year / ("text-" + n + ".pdf")).string() + "' --underlay '" +
                                (year / "cuo4.pdf").string() + "' --from= --repeat=1 -- '" +
                                (year / ("qpdf-" + n + ".pdf")).string() + "'";
    const Clock::time_point start = Clock::now();
    // A failure costs only the two qpdf rows of this count; the loop goes on to the next one.
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "qpdf failed: %s\n", command.c_str());
      continue;
    }
    const double underlay = secondsSince(start);
    std::printf("%8d  %-34s %9.2f %10.2f\n", pages, "qpdf --underlay of the text pages", underlay,
                megabytes(year / ("qpdf-" + n + ".pdf")));
    // Below 1 our writer is the faster: 2 s against 1 s of text plus 3 s of qpdf prints 0.50.
    std::printf("%8d  %-34s %9.2f %10s  ours/this %.2f\n", pages, "text pages + qpdf --underlay", text + underlay, "",
                writer / (text + underlay));
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
