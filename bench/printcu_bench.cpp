// Cost of the summary certificate print over a large set: N employee records
// (default 9999, the most a set holds) with their personal data, amounts on
// every tax page, dependants and annotations, printed by stampacus into one
// PDF of 6 pages per employee (8 with the extra pages). Reports pages per
// second, the file's size and the peak memory of the process.
// Run a Release build: cu2020_printcu_bench [employees].
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "archives/cudip.h"
#include "bench/support.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "printcu/certificati.h"
#include "records/basew.h"
#include "records/layout.h"
#include "records/text.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::writeBytes;

void writeSet(const fs::path& dati, long employees) {
  bench::writeAgent(dati,
                    {{"codfissost", "01234567890"},
                     {"cognomesost", "ROSSI COSTRUZIONI SRL"},
                     {"comunesost", "ROMA"},
                     {"dataconsegna", "16032020"}},
                    {"1", std::to_string(employees), "0", "0"});
  std::mt19937 random(7);
  const auto& cudip = archives::cudipLayout();
  bench::writeEmployees(
      dati, employees, [&](long, const std::string& cf, records::Fields& campicu, records::Fields& campicu2) {
        const std::pair<const char*, std::string> fields[] = {{"cfdip", cf},
                                                              {"cognomedip", "COGNOME DI UN DIPENDENTE"},
                                                              {"nomedip", "NOME"},
                                                              {"sessodip", "M"},
                                                              {"datanascdip", "01011980"},
                                                              {"comnascdip", "ROMA"},
                                                              {"provnascdip", "RM"},
                                                              {"ggdetraz", "200"},
                                                              {"datainizio", "01012019"},
                                                              {"datafine", "31072019"},
                                                              {"coniugecar", "C"},
                                                              {"cfconiuge", cf},
                                                              {"fam1figlio", "F"},
                                                              {"fam1cf", cf},
                                                              {"annlibcod1", "ZZ"},
                                                              {"annlibtesto1", "ANNOTAZIONE LIBERA"}};
        for (const auto& [name, value] : fields) records::store(cudip.at(name), value, campicu, campicu2);
        // an amount in every 12-character field of the tax pages
        for (const records::Field& f : cudip.fields())
          if (f.width == 12 && f.array == records::FieldArray::campicu && f.index >= 22 && f.index <= 460 &&
              f.name != "indicatori")
            records::store(f, std::to_string(random() % 100000) + "." + std::to_string(random() % 100), campicu,
                           campicu2);
      });
}

}  // namespace

int main(int argc, char** argv) {
  const long employees = argc > 1 ? std::atol(argv[1]) : 9999;
  const bench::Installation installation = bench::install("cu2020-printcu-bench");
  const fs::path& programma = installation.programma;
  records::basew().anno = "2019";  // as the program sets it at start-up
  writeBytes(installation.root / "c" / "disco.ute", "C:        ");
  writeBytes(installation.root / "c" / "morvane" / "dcu.dat", "$1      ");
  writeSet(installation.dati, employees);
  std::printf("set of %ld employees written; peak memory so far %.0f MB\n", employees, bench::peakMegabytes());

  for (const char* extra : {"N", "S"}) {
    const printcu::Insieme insieme = printcu::caricaInsieme();
    const Clock::time_point start = Clock::now();
    if (!printcu::stampacus(insieme.dati, {"1", std::to_string(employees), extra})) {
      std::fprintf(stderr, "the print failed\n");
      return 1;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const long pages = employees * (extra[0] == 'S' ? 8 : 6);
    std::printf("extra pages %s: %ld pages in %.2f s, %.0f pages/s, %.1f MB, peak memory %.0f MB\n", extra, pages,
                seconds, static_cast<double>(pages) / seconds,
                static_cast<double>(fs::file_size(programma / "cus2020-1.pdf")) / 1e6, bench::peakMegabytes());
  }
  std::error_code ec;
  fs::remove_all(installation.root, ec);
  return 0;
}
