/*
 * Compares a test's lines with a stored UTF-8 file and reports the first line that differs. With
 * the environment variable set, the same call writes the file and succeeds.
 */
#include "tests/support/golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/cp1252.h"

namespace testing_support {

::testing::AssertionResult comeAtteso(const std::string& cartella, const std::string& nome,
                                      const std::vector<std::string>& righe) {
  const std::filesystem::path file = std::filesystem::path(CU2020_SOURCE_DIR) / "tests" / cartella / "atteso" / nome;
  std::string testo;
  for (const std::string& r : righe) testo += platform::cp1252ToUtf8(r) + "\n";
  if (std::getenv("CU2020_SCRIVI_ATTESI")) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << testo;
    return ::testing::AssertionSuccess() << "written " << file;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no expected output " << file;
  std::stringstream atteso;
  atteso << in.rdbuf();
  if (atteso.str() == testo) return ::testing::AssertionSuccess();
  std::istringstream a(atteso.str()), b(testo);
  std::string ra, rb;
  for (int n = 1;; ++n) {
    // Both streams are read on each turn, so when one text is shorter its side shows as (end)
    // against the other's line.
    const bool ha = static_cast<bool>(std::getline(a, ra)), hb = static_cast<bool>(std::getline(b, rb));
    if (!ha && !hb) break;
    if (ha != hb || ra != rb)
      return ::testing::AssertionFailure() << file << " line " << n << ": expected \"" << (ha ? ra : "(end)")
                                           << "\", drawn \"" << (hb ? rb : "(end)") << "\"";
  }
  // Reached when the lines agree but the bytes do not, for example when the stored file lacks its
  // final line break.
  return ::testing::AssertionFailure() << file << " differs";
}

}  // namespace testing_support
