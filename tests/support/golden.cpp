/*
 * Compares a test's output with a file kept in the source tree, or writes that file when
 * CU2020_SCRIVI_ATTESI is set. Both public functions go through atteso(), whose variant holds
 * either the text to compare or a result that already settles the matter.
 */
#include "tests/support/golden.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "platform/cp1252.h"

namespace testing_support {

namespace {

std::filesystem::path fileAtteso(const std::string& cartella, const std::string& nome) {
  return std::filesystem::path(CU2020_SOURCE_DIR) / "tests" / cartella / "atteso" / nome;
}

// With CU2020_SCRIVI_ATTESI set: writes `testo` as the expected file and
// gives the success to return; else the file's content, or the failure.
std::variant<std::string, ::testing::AssertionResult> atteso(const std::filesystem::path& file,
                                                             const std::string& testo) {
  // Only the variable's presence counts, so even CU2020_SCRIVI_ATTESI=0 overwrites the file and
  // reports success without comparing.
  if (std::getenv("CU2020_SCRIVI_ATTESI")) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << testo;
    return ::testing::AssertionSuccess() << "written " << file;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return ::testing::AssertionFailure() << "no expected output " << file << " (CU2020_SCRIVI_ATTESI=1 writes it)";
  std::stringstream contenuto;
  contenuto << in.rdbuf();
  return contenuto.str();
}

}  // namespace

::testing::AssertionResult comeAttesoEsatto(const std::string& cartella, const std::string& nome,
                                            const std::string& byte) {
  const std::filesystem::path file = fileAtteso(cartella, nome);
  auto letto = atteso(file, byte);
  // A result here means the file was just written or could not be opened; either way nothing is
  // left to compare.
  if (auto* esito = std::get_if<::testing::AssertionResult>(&letto)) return *esito;
  const std::string& a = std::get<std::string>(letto);
  if (a == byte) return ::testing::AssertionSuccess();
  // Stops at the end of the shorter text: "abc" against "abcd" differs from byte 3, counted from
  // 0.
  const auto diversi = std::mismatch(a.begin(), a.end(), byte.begin(), byte.end());
  return ::testing::AssertionFailure() << file << " differs from byte " << (diversi.first - a.begin()) << " ("
                                       << a.size() << " bytes expected, " << byte.size() << " written)";
}

::testing::AssertionResult comeAtteso(const std::string& cartella, const std::string& nome,
                                      const std::vector<std::string>& righe) {
  const std::filesystem::path file = fileAtteso(cartella, nome);
  std::string testo;
  for (const std::string& r : righe) testo += platform::cp1252ToUtf8(r) + "\n";
  auto letto = atteso(file, testo);
  if (auto* esito = std::get_if<::testing::AssertionResult>(&letto)) return *esito;
  const std::string& contenuto = std::get<std::string>(letto);
  if (contenuto == testo) return ::testing::AssertionSuccess();
  std::istringstream a(contenuto), b(testo);
  std::string ra, rb;
  for (int n = 1;; ++n) {
    const bool ha = static_cast<bool>(std::getline(a, ra)), hb = static_cast<bool>(std::getline(b, rb));
    if (!ha && !hb) break;
    if (ha != hb || ra != rb)
      return ::testing::AssertionFailure() << file << " line " << n << ": expected \"" << (ha ? ra : "(end)")
                                           << "\", drawn \"" << (hb ? rb : "(end)") << "\"";
  }
  // Reached when the lines agree but the bytes do not, as when the file lacks its last newline,
  // which getline does not tell.
  return ::testing::AssertionFailure() << file << " differs";
}

}  // namespace testing_support
