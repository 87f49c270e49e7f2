#pragma once
// What the benchmarks share: writing their input files, and message boxes
// that go to stderr instead of the screen.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <zlib.h>

#include "archives/cudip.h"
#include "archives/frontespizio.h"
#include "archives/paramarchivi.h"
#include "demo/templates.h"
#include "pdf/writer.h"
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
             archives::immagineFrontespizio(agente) + records::padTo(archives::immagineParamarchivi(parametri),
                                                                     archives::frontespiziocuLayout().recordLength()));
}

// DCU1.019 in `dati` with `employees` records: every field blank, then what
// `fill` stores for record n, whose codice fiscale is `cf`.
using Fill = std::function<void(long n, const std::string& cf, records::Fields& campicu, records::Fields& campicu2)>;
inline void writeEmployees(const std::filesystem::path& dati, long employees, const Fill& fill) {
  const auto& cudip = archives::cudipLayout();
  // record by record, so that the set costs the benchmark no memory of its own
  FILE* f = std::fopen((dati / "DCU1.019").c_str(), "wb");
  records::Fields campicu{}, campicu2{};
  for (long n = 1; n <= employees && f; ++n) {
    for (const records::Field& field : cudip.fields()) records::store(field, "", campicu, campicu2);
    char cf[17];
    std::snprintf(cf, sizeof cf, "RSSMRA80A01H%04ld", n % 10000);
    fill(n, cf, campicu, campicu2);
    const std::string record = records::padTo(archives::immagineCu(campicu, campicu2), cudip.recordLength());
    if (std::fwrite(record.data(), 1, record.size(), f) != record.size()) break;
  }
  if (!f || std::fclose(f) != 0) {
    std::fprintf(stderr, "cannot write %s\n", (dati / "DCU1.019").c_str());
    std::exit(1);
  }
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
  bool openInViewer(const std::filesystem::path&, std::function<void()>) override { return true; }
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
  if (std::string error = demo::writeTemplates(i.year); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(1);
  }
  return i;
}

// A benchmark's main: with "--one N" measures N in this process; otherwise
// prints `heading` and runs itself once for each count of the command line
// (1000 and 9999 when none), each in a process of its own, so that each peak
// memory is the count's own.
inline int perConteggio(int argc, char** argv, const char* heading, int (*misura)(long)) {
  if (argc == 3 && std::string(argv[1]) == "--one") return misura(std::atol(argv[2]));
  std::vector<std::string> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(argv[i]);
  if (counts.empty()) counts = {"1000", "9999"};
  std::printf("%s\n", heading);
  std::fflush(stdout);
  for (const std::string& c : counts) {
    const std::string command = "'" + std::string(argv[0]) + "' --one " + c;
    if (std::system(command.c_str()) != 0) return 1;
  }
  return 0;
}

// The largest peak memory of the children waited for so far, in MB.
inline double childrenPeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The same text pages with the templates laid under them by qpdf, one form
// per template: a document of the templates, a page each, and a map from
// the text pages to its pages (`modelli` names the pages of each template).
// The command to run; its files go into `cartella`.
inline std::string qpdfUnderTemplates(const std::filesystem::path& text,
                                      const std::map<std::string, std::vector<int>>& modelli,
                                      const std::filesystem::path& cartella, const std::filesystem::path& out) {
  std::vector<int> mappa;
  FILE* t = std::fopen((cartella / "modelli.txt").c_str(), "w");
  std::fprintf(t, "--empty\n--pages\n");
  int numero = 0;
  for (const auto& [modello, pagine] : modelli) {
    std::fprintf(t, "%s\n1\n", platform::hostPath(modello).c_str());
    ++numero;
    for (int p : pagine) {
      if (mappa.size() < static_cast<std::size_t>(p)) mappa.resize(static_cast<std::size_t>(p));
      mappa[static_cast<std::size_t>(p) - 1] = numero;
    }
  }
  std::fprintf(t, "--\n%s\n", (cartella / "modelli.pdf").c_str());
  std::fclose(t);
  FILE* a = std::fopen((cartella / "sotto.txt").c_str(), "w");
  std::fprintf(a, "%s\n--underlay\n%s\n--to=1-%zu\n--from=", text.c_str(), (cartella / "modelli.pdf").c_str(),
               mappa.size());
  for (std::size_t i = 0; i < mappa.size(); ++i) std::fprintf(a, "%s%d", i ? "," : "", mappa[i]);
  std::fprintf(a, "\n--\n%s\n", out.c_str());
  std::fclose(a);
  return "qpdf @'" + (cartella / "modelli.txt").string() + "' && qpdf @'" + (cartella / "sotto.txt").string() + "'";
}

// The least a PDF writer can do for the same pages, as a yardstick for the
// program's writer: text in base-14 Courier-Bold, each page's content
// compressed by zlib, no template, no checks. Never used by the program.
// The template each page asked for is noted in `modelli` (its pages).
class MinimoDiretto : public pdf::Writer {
 public:
  explicit MinimoDiretto(std::map<std::string, std::vector<int>>* modelli) : modelli_(modelli) {}
  void SetPageView(int) override {}
  bool BeginDoc(std::string_view path) override {
    file_ = std::fopen(platform::hostPath(path).c_str(), "wb");
    std::fputs("%PDF-1.3\n", file_);
    offsets_ = {0, 0, 0};  // 1 catalogue, 2 pages, 3 font, written at the end
    return file_ != nullptr;
  }
  void SetFont(std::string_view, double size, int, int) override { size_ = size; }
  void SetScale(int, double factor) override { unit_ = 72 / 2.54 * factor; }
  void SetPaperSize(int, double, double) override {}
  void SetMargins(double, double, double, double, int) override {}
  void SetViewerPreferences(int) override {}
  int BeginPage(int) override {
    content_.clear();
    return static_cast<int>(pages_.size()) + 1;
  }
  void ImportPage(std::string_view t, int, double, double, double, double) override {
    (*modelli_)[std::string(t)].push_back(static_cast<int>(pages_.size()) + 1);
  }
  void SetColorText(std::string_view) override {}
  void DrawText(double x, double y, std::string_view text, int) override {
    char head[96];
    std::snprintf(head, sizeof head, "BT /F1 %.3f Tf %.3f %.3f Td (", size_, x * unit_, 842 - y * unit_);
    content_ += head;
    for (char c : text) {
      if (c == '(' || c == ')' || c == '\\') content_ += '\\';
      content_ += c;
    }
    content_ += ") Tj ET\n";
  }
  void EndPage() override {
    std::vector<Bytef> packed(compressBound(static_cast<uLong>(content_.size())));
    uLongf length = static_cast<uLongf>(packed.size());
    compress(packed.data(), &length, reinterpret_cast<const Bytef*>(content_.data()),
             static_cast<uLong>(content_.size()));
    begin();
    std::fprintf(file_, "<</Length %lu /Filter /FlateDecode>>\nstream\n", static_cast<unsigned long>(length));
    std::fwrite(packed.data(), 1, length, file_);
    std::fputs("\nendstream\nendobj\n", file_);
    const int stream = static_cast<int>(offsets_.size());
    begin();
    std::fprintf(file_,
                 "<</Type /Page /Parent 2 0 R /MediaBox [0 0 596 842] /Resources <</Font <</F1 3 0 R>>>> "
                 "/Contents %d 0 R>>\nendobj\n",
                 stream);
    pages_.push_back(static_cast<int>(offsets_.size()));
  }
  bool EndDoc() override {
    offsets_[0] = std::ftell(file_);
    std::fputs("1 0 obj\n<</Type /Catalog /Pages 2 0 R>>\nendobj\n", file_);
    offsets_[1] = std::ftell(file_);
    std::fprintf(file_, "2 0 obj\n<</Type /Pages /Count %zu /Kids [", pages_.size());
    for (int p : pages_) std::fprintf(file_, "%d 0 R ", p);
    std::fputs("]>>\nendobj\n", file_);
    offsets_[2] = std::ftell(file_);
    std::fputs("3 0 obj\n<</Type /Font /Subtype /Type1 /BaseFont /Courier-Bold /Encoding /WinAnsiEncoding>>\nendobj\n",
               file_);
    const long xref = std::ftell(file_);
    std::fprintf(file_, "xref\n0 %zu\n0000000000 65535 f \n", offsets_.size() + 1);
    for (long o : offsets_) std::fprintf(file_, "%010ld 00000 n \n", o);
    std::fprintf(file_, "trailer\n<</Size %zu /Root 1 0 R>>\nstartxref\n%ld\n%%%%EOF\n", offsets_.size() + 1, xref);
    written_ = std::fclose(file_) == 0;
    return written_;
  }
  void OpenDoc() override {}
  const std::vector<pdf::WriterError>& errors() const override { return errors_; }
  bool written() const override { return written_; }

 private:
  void begin() {
    offsets_.push_back(std::ftell(file_));
    std::fprintf(file_, "%zu 0 obj\n", offsets_.size());
  }

  std::map<std::string, std::vector<int>>* modelli_;
  std::FILE* file_ = nullptr;
  std::vector<long> offsets_;
  std::vector<int> pages_;
  std::string content_;
  double size_ = 10, unit_ = 1;
  bool written_ = false;
  std::vector<pdf::WriterError> errors_;
};

}  // namespace bench
