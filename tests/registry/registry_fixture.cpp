/*
 * Builds the bytes of worker records, the parameter file and the municipality table from record
 * layouts, and reads them back for comparison. SetUp writes the drive, parameter and municipality
 * files over the base installation, and tests then add worker archives with join and look at
 * single slots with stored. Layout positions count from 1, so the code takes one off wherever it
 * indexes a string. File names carry the set number, which is why SetUp makes set 1 current.
 */
#include "tests/registry/registry_fixture.h"

#include "archives/comuni.h"
#include "archives/paramarchivi.h"
#include "records/basew.h"
#include "records/text.h"

namespace testing_support {

// Fields are appended one after the other, so they land at their positions only in a layout
// without gaps from column 2 on. With `upper`, a field "A2" at position 5 and 6 wide becomes
// "FA2IJK": the first filler letter is 'A' + (5 + 3) % 26.
std::string distinctRecord(const records::Layout& layout, bool upper) {
  std::string rec(1, records::kMarker);
  for (const records::Field& f : layout.fields()) {
    std::string v = (upper ? "F" : "z") + std::string(f.label);
    while (v.size() < f.width) v += static_cast<char>((upper ? 'A' : 'a') + (f.pos + v.size()) % 26);
    rec += v.substr(0, f.width);
  }
  return rec + std::string(layout.recordLength() - rec.size(), '#');
}

// `record` is taken by value, so the caller's copy stays as it was. Padding to the exact width
// keeps all later fields in place.
std::string withFields(const records::Layout& layout, std::string record, FieldValues values) {
  for (const auto& [name, value] : values) {
    const records::Field& f = layout.at(name);
    record.replace(f.pos - 1, f.width, records::padTo(value, f.width));
  }
  return record;
}

std::string fieldOf(const records::Layout& layout, const std::string& record, std::string_view name) {
  return records::cut(layout.at(name), record);
}

::testing::AssertionResult sameRecord(const records::Layout& layout, const std::string& actual,
                                      const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  // Stays so when the difference is in the marker at column 1 or past the last field.
  std::string where = "no field";
  for (const records::Field& f : layout.fields())
    if (at + 1 >= f.pos && at + 1 <= f.end()) where = std::string(f.label);
  return ::testing::AssertionFailure() << "lengths " << actual.size() << " and " << expected.size()
                                       << ", first difference at column " << at + 1 << " (" << where << "): \""
                                       << actual.substr(at, 20) << "\" instead of \"" << expected.substr(at, 20)
                                       << "\"";
}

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

// The parameters are the second record: the first, 1200 bytes long, is only a marker and blanks.
void RegistryTest::writeParameters(const std::string& maxdip, const std::string& maxaut) {
  writeFile(archive("FCU"),
            "$" + std::string(1199, ' ') + archives::immagineParamarchivi({"3", maxdip, maxaut, "100"}));
}

std::string RegistryTest::join(const std::vector<std::string>& records, std::size_t length) {
  std::string out;
  // The last record keeps its own length, so a test can end a file in the middle of a record.
  for (std::size_t i = 0; i < records.size(); ++i)
    out += i + 1 < records.size() ? records::padTo(records[i], length) : records[i];
  return out;
}

std::string RegistryTest::stored(const std::string& prefix, long n, std::size_t length) const {
  const std::string bytes = readFile(archive(prefix));
  const std::size_t at = static_cast<std::size_t>(n - 1) * length;
  // substr throws when it starts beyond the end, so a slot the file does not reach gives an empty
  // string instead.
  return at >= bytes.size() ? std::string() : bytes.substr(at, length);
}

std::string RegistryTest::comune(const std::string& code, const std::string& name, const std::string& prov,
                                 const std::string& cap, char marker) {
  std::string rec = archives::immagineComune({code, name, prov, cap});
  // The first byte says whether the record is in use: '$' if it is, a blank if not.
  rec[0] = marker;
  return rec;
}

void RegistryTest::writeComuni(const std::vector<std::string>& records) {
  std::string bytes;
  for (const auto& r : records) bytes += r;
  writeFile(host("c/morvane/tabcom/comici.dat"), bytes);
}

}  // namespace testing_support
