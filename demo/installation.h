#pragma once
// Writes a complete demo installation under a root folder: the installation
// file, the folder tree and the suite's tables.
#include <filesystem>
#include <string>

namespace demo {

struct Options {
  std::filesystem::path root;     // the folder that stands for the drives
  std::filesystem::path dataDir;  // where comuni-istat-2020.tsv lies
};

// Returns an empty text on success, else what went wrong.
std::string writeInstallation(const Options& options);

// comici.dat records built from the ISTAT table (UTF-8, tab-separated, with
// a header line); returns the number of municipalities written.
long writeComuni(const std::filesystem::path& tsv, const std::filesystem::path& comici);

// Stand-ins for the suite's companion programs: scripts that only say which
// role they play.
std::string writeCompanions(const std::filesystem::path& yearFolder);

}  // namespace demo
