// Cost of the summary certificate print over a large set: N employee records
// (default 9999, the most a set holds) with their personal data, amounts on
// every tax page, dependants and annotations, printed by stampacus into one
// PDF of 6 pages per employee (8 with the extra pages). Reports pages per
// second, the file's size and the peak memory of the process, beside a
// minimal direct writer of the same text pages and those pages with the
// templates laid under them by qpdf (one form per template).
// Run a Release build: cu2020_printcu_bench [employees ...] (default 1000 9999).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "bench/support.h"
#include "pdf/writer.h"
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

// Fills DATI with the agent file and the employee file. The count given in the agent file's second
// record has to match the number of employee records written after it.
void writeSet(const fs::path& dati, long employees) {
  bench::writeAgent(dati,
                    {{"codfissost", "01234567890"},
                     {"cognomesost", "ROSSI COSTRUZIONI SRL"},
                     {"comunesost", "ROMA"},
                     {"dataconsegna", "16032020"}},
                    {"1", std::to_string(employees), "0", "0"});
  // The fixed seed gives the same amounts on every run of a build, so timings can be compared. The
  // generator is shared by all the records, so the amounts vary from one employee to the next.
  std::mt19937 random(7);
  const auto& cudip = archives::cudipLayout();
  // writeEmployees blanks every field before each call, so nothing carries over from the previous
  // record and only the fields stored here are filled. An amount is at most 99999.99, eight
  // characters, and so fits its 12-character field.
  bench::writeEmployees(
      dati, employees, [&](long, const std::string& cf, records::Fields& campicu, records::Fields& campicu2) {
        // The employee's own code serves for the spouse and the child too; it comes from the
        // record number, as in RSSMRA80A01H0001 for the first, and is distinct up to 9999 records.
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
        // The named fields go in first, so one that also met the conditions of the loop below
        // would end up holding an amount.
        for (const auto& [name, value] : fields) records::store(cudip.at(name), value, campicu, campicu2);
        // an amount in every 12-character field of the tax pages
        for (const records::Field& f : cudip.fields())
          if (f.width == 12 && f.array == records::FieldArray::campicu && f.index >= 22 && f.index <= 460 &&
              f.name != "indicatori")
            records::store(f, std::to_string(random() % 100000) + "." + std::to_string(random() % 100), campicu,
                           campicu2);
      });
}

// Runs in a process started for this one count; a nonzero return makes perConteggio stop before
// the remaining counts.
int misura(long employees) {
  const bench::Installation installation = bench::install("cu2020-printcu-bench");
  const fs::path& programma = installation.programma;
  records::basew().anno = "2019";  // as the program sets it at start-up
  writeBytes(installation.root / "c" / "disco.ute", "C:        ");
  writeBytes(installation.root / "c" / "morvane" / "dcu.dat", "$1      ");
  writeSet(installation.dati, employees);
  const std::string n = std::to_string(employees);
  // Both passes share this process and the peak never falls, so the figure for S also includes
  // whatever the N pass reached, its minimal writer included.
  for (const char* extra : {"N", "S"}) {
    // Loaded anew for each pass and before the clock starts, so reading the set is not part of the
    // time.
    const printcu::Insieme insieme = printcu::caricaInsieme();
    const Clock::time_point start = Clock::now();
    if (!printcu::stampacus(insieme.dati, {"1", n, extra})) {
      std::fprintf(stderr, "the print failed\n");
      return 1;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Taken before the minimal writer runs, so that in the first pass its memory does not enter
    // our figure.
    const double peak = bench::peakMegabytes();
    const fs::path ours = programma / ("ours-" + n + ".pdf");
    // stampacus gives its output the same name each time; without the rename the minimal run below
    // would overwrite our file before its size is read.
    fs::rename(programma / "cus2020-1.pdf", ours);
    // Worked out from the count, not read from the PDF: 9999 employees make 59994 pages, or 79992
    // with the extra ones.
    const long pages = employees * (extra[0] == 'S' ? 8 : 6);

    std::map<std::string, std::vector<int>> modelli;
    // The same stampacus call now drives the minimal writer, so the two times differ by the writer
    // and not by the printing code. The map is new in each pass, which keeps the page numbers of N
    // and S apart.
    pdf::setWriterFactory([&modelli] { return std::make_unique<bench::MinimoDiretto>(&modelli); });
    const Clock::time_point startText = Clock::now();
    // The result is kept and not acted on at once, so that the factory is reset whether or not the
    // print succeeded.
    const bool minimal = printcu::stampacus(insieme.dati, {"1", n, extra});
    const double text = std::chrono::duration<double>(Clock::now() - startText).count();
    // The factory refers to `modelli`, which dies at the end of this pass, and the next pass must
    // start with the program's own writer.
    pdf::setWriterFactory({});
    // Building the command also writes the two argument files, outside the timed part. The timed
    // part is two qpdf runs: one gathers the templates into a single PDF, the other lays its pages
    // under the text.
    const std::string command =
        bench::qpdfUnderTemplates(programma / "cus2020-1.pdf", modelli, programma, programma / "qpdf.pdf");
    const Clock::time_point startQpdf = Clock::now();
    // qpdf is not started when the minimal print failed; if it is absent or fails, only its row is
    // left out.
    const bool qpdf = minimal && std::system(command.c_str()) == 0;
    const double underlay = std::chrono::duration<double>(Clock::now() - startQpdf).count();

    std::printf("%9ld %6s %7ld  %-34s %8.2f %8.0f %8.1f %8.1f\n", employees, extra, pages, "our writer over templates",
                seconds, static_cast<double>(pages) / seconds,
                static_cast<double>(fs::file_size(ours)) / 1e3 / static_cast<double>(pages), peak);
    if (minimal)
      std::printf("%9ld %6s %7ld  %-34s %8.2f %8.0f %8s %8s  ours/this %.2f\n", employees, extra, pages,
                  "minimal direct writer, text only", text, static_cast<double>(pages) / text, "", "", seconds / text);
    if (qpdf)
      std::printf("%9ld %6s %7ld  %-34s %8.2f %8.0f %8s %8.1f  ours/this %.2f\n", employees, extra, pages,
                  "minimal + qpdf, a form a template", text + underlay, static_cast<double>(pages) / (text + underlay),
                  "", bench::childrenPeakMegabytes(), seconds / (text + underlay));
    // Shows the rows of a finished pass at once even when the output goes to a file or a pipe.
    std::fflush(stdout);
  }
  std::error_code ec;
  fs::remove_all(installation.root, ec);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  char heading[160];
  // The widths repeat those of the rows printed by misura and must change together with them. The
  // parent process prints this heading once; the runs with --one do not.
  std::snprintf(heading, sizeof heading, "%9s %6s %7s  %-34s %8s %8s %8s %8s", "employees", "extra", "pages", "method",
                "seconds", "pages/s", "KB/page", "peak MB");
  return bench::perConteggio(argc, argv, heading, misura);
}
