/*
 * Gives a file test its own installation on disk and helps it judge what was left there. SetUp
 * makes a folder with a random name, points the platform at it and fills the process-wide Basew;
 * TearDown resets Basew and deletes the folder. The free functions need no fixture: one runs a
 * body in a forked child, so that the size limit ends with that child, and the other finds
 * leftovers by their names.
 */
#include "tests/support/installation.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/paths.h"
#include "records/basew.h"

namespace testing_support {

bool underFileSizeLimit(long bytes, const std::function<bool()>& body) {
  // Buffered output is flushed before the fork, or the child would hold a copy of it that could be
  // printed twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> temporariesOf(const std::filesystem::path& target) {
  std::vector<std::string> found;
  const std::string name = target.filename().string();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec)) {
    const std::string other = entry.path().filename().string();
    // a long name's temporaries may keep only its first 200 bytes
    const std::size_t kept = std::min<std::size_t>(name.size(), 200);
    // For TCU5, "TCU5.a.tmp" is alike and "TCU50.tmp" is not, since the dot belongs to the prefix.
    const bool alike =
        name.size() > kept ? other.compare(0, kept, name, 0, kept) == 0 : other.rfind(name + ".", 0) == 0;
    if (other != name && alike && other.size() >= kept + 4 && other.ends_with(".tmp")) found.push_back(other);
  }
  return found;
}

void InstallationTest::SetUp() {
  std::random_device rd;
  root = std::filesystem::temp_directory_path() / ("cu2020-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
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
  // The error code keeps a failed removal from throwing out of TearDown.
  std::filesystem::remove_all(root, ec);
}

std::string InstallationTest::readFile(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string, just as an empty file does.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void InstallationTest::writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
