#pragma once
// The program builds its paths as the Windows strings it always used (they
// appear in messages); hostPath() maps them onto the installation root.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Locations {
  std::filesystem::path root;        // stands for the drives: X: is <root>/x
  std::filesystem::path programDir;  // the program's own folder (certificate PDFs)
};

// --root DIR, else CU2020_ROOT, else <XDG data home>/cu2020; --program-dir DIR,
// else CU2020_PROGRAM_DIR, else <root>/c/morvane/mv770/programma.
// Recognised options are removed from args.
Locations locationsFromArguments(std::vector<std::string>& args);

const Locations& locations();
void setLocations(Locations locations);

// Maps a Windows path (Windows-1252) to the host: "X:" becomes the folder x
// under the root, "\" and "/" separate components, and every component is
// matched to an existing entry without regard to case; components that do
// not exist are taken as written. A path without a drive lies on drive C; a
// relative one in the program's own folder. ".." never leaves the root.
std::filesystem::path hostPath(std::string_view windowsPath);

// Whether a regular file exists at a Windows path.
bool fileExists(std::string_view windowsPath);
// Deletes the file at a Windows path; true when no file is left there (one
// that was already missing counts as deleted).
bool removeFile(std::string_view windowsPath);

}  // namespace platform
