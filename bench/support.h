#pragma once
// What the benchmarks share: writing their input files, and message boxes
// that go to stderr instead of the screen.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <initializer_list>
#include <string>
#include <utility>

#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "pdf/templates.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "records/layout.h"
#include "records/text.h"

namespace bench {

// Writes `bytes` to `file` (its folders created), or ends the benchmark.
inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    std::exit(1);
  }
  std::fclose(f);
}

// FCU1.019 in `dati`: the agent record with these fields, and record 2.
inline void writeAgent(const std::filesystem::path& dati,
                       std::initializer_list<std::pair<const char*, const char*>> values,
                       const archives::Paramarchivi& parametri) {
  records::Fields agente{};
  const auto& layout = archives::frontespiziocuLayout();
  for (const records::Field& f : layout.fields()) records::store(f, "", agente);
  for (const auto& [name, value] : values) records::store(layout.at(name), value, agente);
  writeBytes(dati / "FCU1.019",
             archives::immaginefrontespizio(agente) + records::padTo(archives::immagineParametri(parametri),
                                                                     archives::frontespiziocuLayout().recordLength()));
}

// DCU1.019 in `dati` with `employees` records: every field blank, then what
// `fill` stores for record n, whose codice fiscale is `cf`.
using Fill = std::function<void(long n, const std::string& cf, records::Fields& campicu, records::Fields& campicu2)>;
inline void writeEmployees(const std::filesystem::path& dati, long employees, const Fill& fill) {
  const auto& cudip = archives::cudipLayout();
  std::string dcu;
  dcu.reserve(static_cast<std::size_t>(employees) * archives::cudipLayout().recordLength());
  records::Fields campicu{}, campicu2{};
  for (long n = 1; n <= employees; ++n) {
    for (const records::Field& f : cudip.fields()) records::store(f, "", campicu, campicu2);
    char cf[17];
    std::snprintf(cf, sizeof cf, "RSSMRA80A01H%04ld", n % 10000);
    fill(n, cf, campicu, campicu2);
    dcu += records::padTo(archives::immaginecu(campicu, campicu2), archives::cudipLayout().recordLength());
  }
  writeBytes(dati / "DCU1.019", dcu);
}

// Every box is printed to stderr and answered OK.
class Silent : public platform::Dialogs {
 public:
  platform::Answer show(const platform::MessageBox& box) override {
    std::fprintf(stderr, "message: %s\n", box.text.c_str());
    return platform::Answer::Ok;
  }
};

}  // namespace bench

namespace bench {

// The peak resident memory of the process so far, in MB.
inline double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

class NoViewer : public platform::Launcher {
 public:
  bool startProgram(const std::filesystem::path&, const std::filesystem::path&) override { return true; }
  bool openInViewer(const std::filesystem::path&) override { return true; }
};

// An installation of its own for a benchmark, in a new temporary folder: the
// year folder with its data folder and the template pages, the program's
// folder; boxes go to stderr and no viewer opens.
struct Installation {
  std::filesystem::path root, year, dati, programma;
};
inline Installation install(const std::string& name) {
  namespace fs = std::filesystem;
  std::random_device rd;
  Installation i;
  i.root = fs::temp_directory_path() / (name + "-" + std::to_string(rd()));
  i.year = i.root / "c" / "morvane" / "mv770" / "2019";
  i.dati = i.year / "DATI";
  i.programma = i.root / "c" / "morvane" / "mv770" / "programma";
  fs::create_directories(i.dati);
  fs::create_directories(i.programma);
  platform::setLocations({i.root, i.programma});
  platform::setDialogs(std::make_shared<Silent>());
  platform::setLauncher(std::make_shared<NoViewer>());
  if (std::string error = pdf::writeTemplates(i.year); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(1);
  }
  return i;
}

}  // namespace bench
