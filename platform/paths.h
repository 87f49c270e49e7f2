#pragma once
// The program builds its paths as the Windows strings it always used (they
// appear in messages); hostPath() maps them onto the installation root.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace platform {

struct Locations {
  std::filesystem::path root;        // stands for the drives: X: is <root>/x
  std::filesystem::path programDir;  // the program's own folder (certificate PDFs)
};

// The options that take a folder, as "--root DIR" or "--root=DIR".
inline constexpr std::string_view kOpzioniCartella[] = {"--root", "--program-dir"};

// --root DIR, else CU2020_ROOT, else <XDG data home>/cu2020; --program-dir DIR,
// else CU2020_PROGRAM_DIR, else <root>/c/morvane/mv770/programma.
// Recognised options are removed from args with their folders; one whose
// folder is missing, empty or another option stays there.
Locations locationsFromArguments(std::vector<std::string>& args);

const Locations& locations();
// Both folders are made absolute and normal, without a trailing separator.
void setLocations(Locations locations);

// Maps a Windows path (Windows-1252) to the host: "X:" becomes the folder x
// under the root, "\" and "/" separate components, and every component is
// matched to an existing entry without regard to case; components that do
// not exist are taken as written. A path without a drive lies on drive C; a
// relative one in the program's own folder. ".." stops at the drive's folder,
// and for a relative path at the root (the program folder when that lies
// outside the root). A component holding a control character (NUL included)
// names nothing: the path maps to a name that no file can have.
std::filesystem::path hostPath(std::string_view windowsPath);

// The names of the regular files in the folder at a Windows path, upper-cased
// (Windows-1252), from one listing of the folder; empty when it is missing.
// For asking after many names in one folder.
std::unordered_set<std::string> fileNamesIn(std::string_view windowsFolder);

// Whether a regular file exists at a Windows path.
bool fileExists(std::string_view windowsPath);
// Deletes the file at a Windows path; true when no file is left there (one
// that was already missing counts as deleted).
bool removeFile(std::string_view windowsPath);

}  // namespace platform
