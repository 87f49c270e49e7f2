#include "tests/registry/registry_fixture.h"

#include "archives/paramarchivi.h"
#include "records/basew.h"
#include "records/checks.h"
#include "records/text.h"

namespace testing_support {

void RegistryTest::SetUp() {
  InstallationTest::SetUp();
  writeFile(host("c/disco.ute"), "C:        ");
  auto& bw = records::basew();
  bw.codcu = "1";
  bw.ragsoc = "LEGNOARTE ESEMPIO";
  writeParameters("50", "50");
  writeComuni({
      comune("A794", "BERGAMO", "BG", "24121"),
      comune("H501", "ROMA", "RM", "00118"),
      comune("H502", "ROMAGNANO SESIA", "NO"),
      comune("Z999", "ROMANO CHIUSO", "RM", "", ' '),  // not in use
      comune("A074", "AGLI\xC8", "TO"),
      comune("F205", "MILANO", "MI", "20121"),
      comune("H509", "ROMANO DI LOMBARDIA", "BG"),
  });
}

void RegistryTest::writeParameters(const std::string& maxdip, const std::string& maxaut) {
  writeFile(archive("FCU"), "$" + std::string(1199, ' ') + archives::immagineParametri({"3", maxdip, maxaut, "100"}));
}

std::string RegistryTest::join(const std::vector<std::string>& records, std::size_t length) {
  std::string out;
  for (std::size_t i = 0; i < records.size(); ++i)
    out += i + 1 < records.size() ? records::padTo(records[i], length) : records[i];
  return out;
}

std::string RegistryTest::stored(const std::string& prefix, long n, std::size_t length) const {
  const std::string bytes = readFile(archive(prefix));
  const std::size_t at = static_cast<std::size_t>(n - 1) * length;
  return at >= bytes.size() ? std::string() : bytes.substr(at, length);
}

std::string RegistryTest::comune(const std::string& code, const std::string& name, const std::string& prov,
                                 const std::string& cap, char marker) {
  namespace c = records::comune;
  std::string rec(c::kLength, ' ');
  rec[0] = marker;
  rec.replace(c::kCatastale - 1, c::kCatastaleWidth, records::padTo(code, c::kCatastaleWidth));
  rec.replace(c::kNome - 1, c::kNomeWidth, records::padTo(name, c::kNomeWidth));
  rec.replace(c::kProv - 1, c::kProvWidth, records::padTo(prov, c::kProvWidth));
  rec.replace(c::kCap - 1, c::kCapWidth, records::padTo(cap, c::kCapWidth));
  return rec;
}

void RegistryTest::writeComuni(const std::vector<std::string>& records) {
  std::string bytes;
  for (const auto& r : records) bytes += r;
  writeFile(host("c/morvane/tabcom/comici.dat"), bytes);
}

}  // namespace testing_support
