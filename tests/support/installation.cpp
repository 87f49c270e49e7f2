#include "tests/support/installation.h"

#include <fstream>
#include <iterator>
#include <random>

#include "platform/paths.h"
#include "records/basew.h"

namespace testing_support {

void InstallationTest::SetUp() {
  std::random_device rd;
  root = std::filesystem::temp_directory_path() /
         ("cu2020-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(root / "c" / "morvane" / "mv770" / "2019" / "DATI");
  std::filesystem::create_directories(root / "c" / "morvane" / "tabcom");
  platform::setLocations({root, root / "c" / "morvane" / "mv770" / "programma"});
  records::Basew& bw = records::basew();
  bw.reset();
  bw.disco = "C:";
  bw.anno = "2019";
  bw.estensione = ".019";
}

void InstallationTest::TearDown() {
  records::basew().reset();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

std::string InstallationTest::readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void InstallationTest::writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
