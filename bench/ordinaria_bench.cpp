// Cost of the ordinary certificate print: N employees, each with every field
// the pages print filled, written by the run over its templates; beside it,
// the same run through a minimal direct writer of the text pages only, and
// those pages with the templates laid under them by qpdf (one form per
// template). Peak memory of the process (getrusage). Run a Release build:
//   cu2020_ordinaria_bench [employees ...]   (default 1000 9999)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "archives/archivi.h"
#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "bench/support.h"
#include "demo/templates.h"
#include "pdf/pdf_writer.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "printcu/ordinaria.h"
#include "records/basew.h"
#include "records/canali.h"
#include "records/text.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }
double megabytes(const fs::path& file) { return static_cast<double>(fs::file_size(file)) / 1e6; }

// A set 9 with `n` employees whose every field holds a text of its width.
void scriviInsieme(const fs::path& dati, int n) {
  records::Fields campicu{}, campicu2{};
  for (const records::Field& f : archives::cudipLayout().fields()) {
    const std::string v = records::padTo(std::string(f.label) + "12345678901234567890", f.width);
    (f.array == records::FieldArray::campicu ? campicu : campicu2)[f.index] = v;
  }
  records::Fields agente{};
  for (const records::Field& f : archives::frontespiziocuLayout().fields())
    agente[f.index] = records::padTo("AGENT" + std::string(f.label), f.width);
  agente[16] = "X";  // the CT page too
  std::ofstream fcu(dati / "FCU9.019", std::ios::binary);
  fcu << archives::immagineFrontespizio(agente) << records::padTo("$3" + std::to_string(n), 1200);
  std::ofstream dcu(dati / "DCU9.019", std::ios::binary);
  for (int i = 1; i <= n; ++i) {
    campicu[1] = records::padTo("CF" + std::to_string(i), 16);
    dcu << records::padTo(archives::immagineCu(campicu, campicu2), 6000);
  }
}

int misura(long conteggio) {
  const int impiegati = static_cast<int>(conteggio);
  const bench::Installation installazione = bench::install("cu2020-bench");
  const fs::path& root = installazione.root;
  const fs::path& programma = installazione.programma;
  scriviInsieme(installazione.dati, impiegati);
  auto& bw = records::basew();
  bw.disco = "C:";
  bw.anno = "2019";
  bw.estensione = ".019";
  bw.codcu = "9";
  print::DatiSostituto campifcu;
  {
    records::Canale fcu = archives::archivio(records::canali::kStampeCu.sostituto, "FCU");
    fcu.apri();
    print::caricafcu(fcu, campifcu);
  }
  const std::string n = std::to_string(impiegati);

  const Clock::time_point start = Clock::now();
  if (!printcu::stampacuo(campifcu, "1", n, "writer-" + n + ".pdf")) return 1;
  const double writer = secondsSince(start);
  const fs::path file = programma / ("writer-" + n + ".pdf");
  const int pagine = 1 + impiegati * 11;  // front page, then CT, personal data and nine tax pages
  const double memoria = bench::peakMegabytes();

  std::map<std::string, std::vector<int>> modelli;
  pdf::setWriterFactory([&modelli] { return std::make_unique<bench::MinimoDiretto>(&modelli); });
  const Clock::time_point startText = Clock::now();
  if (!printcu::stampacuo(campifcu, "1", n, "text-" + n + ".pdf")) return 1;
  const double text = secondsSince(startText);
  pdf::setWriterFactory({});
  const std::string command = bench::qpdfUnderTemplates(programma / ("text-" + n + ".pdf"), modelli, programma,
                                                        programma / ("qpdf-" + n + ".pdf"));
  const Clock::time_point startQpdf = Clock::now();
  const bool qpdf = std::system(command.c_str()) == 0;
  const double underlay = secondsSince(startQpdf);

  std::printf("%9d %7d  %-34s %8.2f %8.0f %8.1f %8.1f\n", impiegati, pagine, "our writer over templates", writer,
              pagine / writer, megabytes(file) * 1000 / pagine, memoria);
  std::printf("%9d %7d  %-34s %8.2f %8.0f %8.1f %8s  ours/this %.2f\n", impiegati, pagine,
              "minimal direct writer, text only", text, pagine / text,
              megabytes(programma / ("text-" + n + ".pdf")) * 1000 / pagine, "", writer / text);
  if (qpdf)
    std::printf("%9d %7d  %-34s %8.2f %8.0f %8.1f %8.1f  ours/this %.2f\n", impiegati, pagine,
                "minimal + qpdf, a form a template", text + underlay, pagine / (text + underlay),
                megabytes(programma / ("qpdf-" + n + ".pdf")) * 1000 / pagine, bench::childrenPeakMegabytes(),
                writer / (text + underlay));
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  char heading[160];
  std::snprintf(heading, sizeof heading, "%9s %7s  %-34s %8s %8s %8s %8s", "employees", "pages", "method", "seconds",
                "pages/s", "KB/page", "peak MB");
  return bench::perConteggio(argc, argv, heading, misura);
}
