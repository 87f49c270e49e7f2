// Cost of the set list and of the code proposal over an installation with 50
// sets and with 499 sets (every code taken). Run a Release build:
// cu2020_elenco_bench [rounds].
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "archives/archivi.h"
#include "archives/current_set.h"
#include "bench/support.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "records/basew.h"
#include "records/text.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using records::basew;

namespace {

void writeAgent(const fs::path& file, int code) {
  std::string rec(1200, ' ');
  rec[0] = records::kMarker;
  rec.replace(20, 24, records::padTo("AGENTE " + std::to_string(code), 24));
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f || std::fwrite(rec.data(), 1, rec.size(), f) != rec.size()) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    std::exit(1);
  }
  std::fclose(f);
}

// Milliseconds of one call, the best of `rounds`.
template <typename Call>
double best(int rounds, Call call) {
  double least = 1e9;
  for (int r = 0; r < rounds; ++r) {
    const auto start = Clock::now();
    call();
    least = std::min(least, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return least;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  platform::setDialogs(std::make_shared<bench::Silent>());
  for (const int sets : {50, 499}) {
    const fs::path root = fs::temp_directory_path() / ("cu2020-elenco-bench-" + std::to_string(::getpid()));
    const fs::path dati = root / "c" / "morvane" / "mv770" / "2019" / "DATI";
    fs::create_directories(dati);
    platform::setLocations({root, root / "c" / "morvane" / "mv770" / "programma"});
    auto& bw = basew();
    bw.reset();
    bw.disco = "C:";
    bw.anno = "2019";
    bw.impostaEstensione();
    // the set archives and the other archives of each set, as an installation holds them
    for (int n = 1; n <= sets; ++n) {
      writeAgent(dati / ("FCU" + std::to_string(n) + ".019"), n);
      for (const char* other : {"DCU", "ACU", "RCU"})
        std::fclose(std::fopen((dati / (other + std::to_string(n) + ".019")).c_str(), "wb"));
    }
    const double list = best(rounds, [] { archives::elencocu(); });
    int proposed = 0;
    const double proposal = best(rounds, [&] { proposed = archives::proponiCodice(); });
    std::printf("%3d sets: set list %.2f ms (%d lines), code proposal %.2f ms (code %d)\n", sets, list, bw.nelenco,
                proposal, proposed);
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  return 0;
}
