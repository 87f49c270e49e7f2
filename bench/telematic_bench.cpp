// Cost of the telematic build over a large set: a set of N employee records
// (default 10000, of which the set's maximum takes at most 9999), each with
// its personal data and every field of the certificate filled, built by the
// program into D and G records, beside copying the file built (in the
// process, and by the cp command).
// Run a Release build: cu2020_telematic_bench [employees] [keep], where the
// file built is copied to `keep` (to compare the builds of two versions).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "bench/support.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/layout.h"
#include "records/text.h"
#include "telematic/build.h"
#include "telematic/quadri.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using records::basew;

namespace {

class Silent : public platform::Dialogs {
 public:
  platform::Answer show(const platform::MessageBox& box) override {
    if (box.buttons == platform::Buttons::Ok && box.text != "Memorizazione regolarmente effettuata...")
      std::fprintf(stderr, "message: %s\n", box.text.c_str());
    return box.buttons == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::Yes;
  }
};

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void writeSet(const fs::path& dati, long employees) {
  // maxdip has four digits: a set reaches 9999 employees at most
  bench::writeAgent(dati,
                    {{"codfissost", "01234567890"},
                     {"cognomesost", "ROSSI COSTRUZIONI SRL"},
                     {"codcarica", "01"},
                     {"numcertdip", "9999"},
                     {"quadroct", "X"},
                     {"tiposcelta", "A"},
                     {"fisconline", "X"},
                     {"codfisinter", "BNCLRA70B41F205X"},
                     {"tipoimpegno", "1"},
                     {"dataimpegno", "15022020"},
                     {"emailsost", "amministrazione@rossicostruzioni.it"}},
                    {"1", std::to_string(std::min(employees, 9999L)), "0", "0"});
  std::mt19937 random(7);
  const auto& cudip = archives::cudipLayout();
  // the employee fields that the G records' tables read
  std::set<std::string_view> nomiCampiG;
  const auto leggi = [&](std::span<const telematic::Campo> tabella) {
    for (const telematic::Campo& c : tabella)
      if (!c.codice.empty() && c.sorgente.archivio == fields::Archivio::dipendente) nomiCampiG.insert(c.sorgente.nome);
  };
  for (const auto tabella : {telematic::campiRedditi(), telematic::campiDetrazioni(), telematic::campiPrevidenza(),
                             telematic::campiTfr(), telematic::campiAnnotazioni()})
    leggi(tabella);
  for (const telematic::ModuloEredi& m : telematic::moduliEredi()) leggi(m.campi);
  bench::writeEmployees(dati, employees,
                        [&](long, const std::string& cf, records::Fields& campicu, records::Fields& campicu2) {
                          const std::pair<const char*, std::string> fields[] = {
                              {"A1", cf},
                              {"A2", "COGNOME DI UN DIPENDENTE"},
                              {"A3", "NOME"},
                              {"A4", "M"},
                              {"A5", "01011980"},
                              {"A6", "ROMA"},
                              {"A7", "RM"},
                              {"A11", "ROMA"},
                              {"A12", "RM"},
                              {"A13", "H501"},
                              // days, dates and flags of the employment and of the assistance
                              {"A27", "200"},
                              {"A29", "01012019"},
                              {"A30", "31122019"},
                              {"A31", "X"},
                              {"A32", "1"},
                              {"A81", "X"},
                              {"A86", "X"}};
                          for (const auto& [label, value] : fields)
                            records::store(cudip.at(label), value, campicu, campicu2);
                          // every field that a G table reads, each in a form its code
                          // writes: the whole certificate, some 400 G fields over six records and
                          // the two heirs' modules
                          for (const records::Field& f : cudip.fields()) {
                            if (!nomiCampiG.contains(f.name)) continue;
                            std::string value;
                            switch (f.width) {
                              case 1:
                                value = "X";
                                break;
                              case 8:
                                value = "01062019";
                                break;
                              case 12:
                                value = std::to_string(random() % 100000) + "." + std::to_string(random() % 100);
                                break;
                              case 16:
                                value = "RSSMRA80A01H501U";
                                break;
                              case 4:
                                value = "2019";
                                break;
                              case 6:
                                value = "12.5";
                                break;
                              default:
                                value = std::string(f.width, '1');
                            }
                            records::store(f, value, campicu, campicu2);
                          }
                        });
}

// User and system time of the process so far.
double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Run {
  double seconds;
  double cpu;
  long employees;  // taken by the loop
  long records;
  std::uintmax_t bytes;
};

Run build(telematic::Createlematico& c, const fs::path& output) {
  telematic::Caselle tx;
  tx[0] = "1";
  tx[1] = "N";
  tx[5] = "C:\\morvane\\mv770\\2019\\dati";
  tx[6] = "TCU1";
  const double cpu = cpuSeconds();
  const Clock::time_point start = Clock::now();
  if (c.scriviFornitura(tx, false, false) != telematic::Esito::completata) {
    std::fprintf(stderr, "the build stopped\n");
    std::exit(1);
  }
  const double seconds = secondsSince(start);
  return {seconds, cpuSeconds() - cpu, std::stol(c.stato.progressivo), c.stato.numrecord, fs::file_size(output)};
}

double timedCopy(const fs::path& from, const fs::path& to) {
  const Clock::time_point start = Clock::now();
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  return secondsSince(start);
}

// The same copy by the cp command, as a user would make it: started without
// a shell, waited for; negative when cp could not run.
double timedCp(const fs::path& from, const fs::path& to) {
  std::string a = from.string(), b = to.string();
  char cp[] = "cp";
  char* argv[] = {cp, a.data(), b.data(), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, "cp", nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return secondsSince(start);
}

void report(const char* what, const Run& r, double copied, double cp) {
  std::printf("%s\n", what);
  std::printf("  %ld employee records read, loaded and taken in %.3f s (cpu %.3f s): %.0f employee records/s\n",
              r.employees, r.seconds, r.cpu, static_cast<double>(r.employees) / r.seconds);
  std::printf("  %ld telematic records written (%.1f MB): %.0f records/s\n", r.records,
              static_cast<double>(r.bytes) / 1e6, static_cast<double>(r.records) / r.seconds);
  std::printf("  copying the file written: in this process %.4f s (build/copy %.1fx)", copied, r.seconds / copied);
  if (cp > 0)
    std::printf(", by cp %.4f s (build/cp %.1fx)\n", cp, r.seconds / cp);
  else
    std::printf(", cp could not run\n");
}

}  // namespace

int main(int argc, char** argv) {
  const long employees = argc > 1 ? std::atol(argv[1]) : 10000;
  const fs::path root = fs::temp_directory_path() / ("cu2020-telematic-bench-" + std::to_string(::getpid()));
  const fs::path dati = root / "c" / "morvane" / "mv770" / "2019" / "DATI";
  platform::setLocations({root, root / "c" / "morvane" / "mv770" / "programma"});
  platform::setDialogs(std::make_shared<Silent>());
  auto& bw = basew();
  bw.disco = "C:";
  bw.anno = "2019";
  bw.estensione = ".019";
  bw.codcu = "1";
  writeSet(dati, employees);
  std::printf("set of %ld employee records (DCU %.1f MB)\n\n", employees,
              static_cast<double>(fs::file_size(dati / "DCU1.019")) / 1e6);

  telematic::Createlematico own;
  const Run run = build(own, dati / "TCU1");
  const double copied = timedCopy(dati / "TCU1", dati / "copy");
  report("the build with its D and G records", run, copied, timedCp(dati / "TCU1", dati / "copia-cp"));
  if (argc > 2) fs::copy_file(dati / "TCU1", argv[2], fs::copy_options::overwrite_existing);

  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
