// Cost of the 770 print over a large set: N withholding rows in RCU (the
// three types in turn, every amount filled; default 1000 and 9999, the most
// a set holds), printed by stampa770 with the frontispiece and the quadro SX
// into 770out.pdf, each row marked printed in the archive as it is drawn.
// Reports the time, the pages (as qpdf counts them), the file's size and the
// peak memory; each count runs in a process of its own, so that its peak is
// its own.
// Run a Release build: cu2020_stampa770_bench [rows ...].
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "archives/quadrosx.h"
#include "archives/rigaritenuta.h"
#include "bench/support.h"
#include "print770/stampa770.h"
#include "records/basew.h"
#include "records/layout.h"
#include "records/text.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Record `layout` of FCU with a value in every field.
std::string recordPieno(const records::Layout& layout, std::mt19937& random) {
  records::Fields campi{}, campi2{};
  for (const records::Field& f : layout.fields())
    records::store(f, f.width >= 12 ? std::to_string(random() % 100000) + ".50" : std::string(f.width, '1'), campi,
                   campi2);
  return records::padTo(records::image(layout, campi, campi2), archives::frontespiziocuLayout().recordLength());
}

void writeSet(const fs::path& dati, long righe) {
  bench::writeAgent(dati, {{"codfissost", "01234567890"}, {"cognomesost", "ROSSI COSTRUZIONI SRL"}},
                    {"1", "1", "0", std::to_string(righe)});
  std::mt19937 random(7);
  std::string fcu;
  {
    FILE* f = std::fopen((dati / "FCU1.019").c_str(), "rb");
    char buffer[65536];
    for (std::size_t n; f && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) fcu.append(buffer, n);
    if (f) std::fclose(f);
  }
  fcu += recordPieno(archives::frontespizio770Layout(), random) + recordPieno(archives::quadrosxLayout(), random);
  bench::writeBytes(dati / "FCU1.019", fcu);

  // row by row, so that the set costs the benchmark no memory of its own
  const auto& riga = archives::rigaritenutaLayout();
  FILE* rcu = std::fopen((dati / "RCU1.019").c_str(), "wb");
  for (long n = 1; n <= righe && rcu; ++n) {
    records::Fields campi{};
    for (const records::Field& f : riga.fields()) {
      std::string value(f.width, '1');
      if (f.width == 12) value = std::to_string(random() % 1000000) + "." + std::to_string(random() % 100);
      records::store(f, value, campi);
    }
    records::store(riga.at("tiporiga"), std::to_string(1 + n % 3), campi);
    records::store(riga.at("stampato"), "", campi);
    records::store(riga.at("rit13"), "RIGA" + std::to_string(n), campi);
    const std::string record = archives::immagineRiga(campi);
    if (std::fwrite(record.data(), 1, record.size(), rcu) != record.size()) break;
  }
  if (!rcu || std::fclose(rcu) != 0) {
    std::fprintf(stderr, "cannot write RCU1.019\n");
    std::exit(1);
  }
}

// The pages of a PDF as qpdf counts them; 0 when it cannot.
long pdfPages(const fs::path& pdf) {
  const std::string command = "qpdf --show-npages '" + pdf.string() + "'";
  FILE* p = popen(command.c_str(), "r");
  long pages = 0;
  if (p && std::fscanf(p, "%ld", &pages) != 1) pages = 0;
  if (p) pclose(p);
  return pages;
}

int misura(long righe) {
  const bench::Installation installation = bench::install("cu2020-stampa770-bench");
  bench::writeBytes(installation.root / "c" / "disco.ute", "C:        ");
  bench::writeBytes(installation.root / "c" / "morvane" / "dcu.dat", "$1      ");
  writeSet(installation.dati, righe);

  print770::Dati770 dati;
  print770::carica770(dati);
  const Clock::time_point start = Clock::now();
  if (!print770::stampa770(dati, {})) {
    std::fprintf(stderr, "the print failed\n");
    return 1;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const fs::path pdf = installation.year / "770out.pdf";
  const long pages = pdfPages(pdf);
  std::printf("%9ld %7ld %8.3f %8.0f %8.1f %8.1f\n", righe, pages, seconds, static_cast<double>(pages) / seconds,
              static_cast<double>(fs::file_size(pdf)) / 1e3 / static_cast<double>(pages), bench::peakMegabytes());
  std::error_code ec;
  fs::remove_all(installation.root, ec);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  char heading[160];
  std::snprintf(heading, sizeof heading, "%9s %7s %8s %8s %8s %8s", "rows", "pages", "seconds", "pages/s", "KB/page",
                "peak MB");
  return bench::perConteggio(argc, argv, heading, misura);
}
