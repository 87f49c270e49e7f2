#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/cp1252.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kNoName = 256;  // NAME_MAX + 1

Locations& current() {
  // Without an earlier setLocations, the first use fills this from the environment and defaults,
  // as the argument list is empty.
  static Locations loc = [] {
    std::vector<std::string> none;
    return locationsFromArguments(none);
  }();
  return loc;
}

// An empty variable counts as unset, and the search moves on to the next one.
fs::path defaultRoot() {
  if (const char* env = std::getenv("CU2020_ROOT"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "cu2020";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "cu2020";
  return fs::current_path() / "cu2020";
}

// A folder after its option: not empty, and not the next option.
bool aFolder(std::string_view value) { return !value.empty() && value.rfind("--", 0) != 0; }

std::string takeOption(std::vector<std::string>& args, std::string_view name) {
  const std::string withValue = std::string(name) + "=";
  std::string value;
  for (std::size_t i = 0; i < args.size();) {
    if (args[i] == name && i + 1 < args.size() && aFolder(args[i + 1])) {
      value = args[i + 1];
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    } else if (args[i].rfind(withValue, 0) == 0 && aFolder(std::string_view(args[i]).substr(withValue.size()))) {
      value = args[i].substr(withValue.size());
      args.erase(args.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  return value;
}

std::vector<std::string> components(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      // Empty parts are dropped, so doubled, leading and trailing separators have no effect.
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// An absolute, normal folder without a trailing separator, so that ".." can
// stop at it by comparison.
fs::path normalFolder(const fs::path& folder) {
  fs::path p = fs::absolute(folder).lexically_normal();
  // "/srv/data/" has an empty last component after normalising; its parent is "/srv/data". The
  // root folder itself is kept.
  if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
  return p;
}

bool inside(const fs::path& path, const fs::path& folder) {
  // Compares whole components, not characters, so "/srv/data2" does not count as inside
  // "/srv/data".
  const auto [end, unused] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end();
}

// NUL would end the host path early and the other control characters name
// nothing on the platform the paths come from.
bool namesNothing(const std::string& component) {
  for (char c : component)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

// Calls visit(name, regular file) for each entry of dir until it returns true.
template <typename Visit>
void eachEntry(const fs::path& dir, Visit visit) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    bool regular = e->d_type == DT_REG;
    // Some file systems report no type, and a link reports only itself; fstatat follows the link,
    // so a link to a regular file counts as regular.
    if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      struct stat st {};
      regular = ::fstatat(::dirfd(d), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
    }
    if (visit(name, regular)) break;
  }
  ::closedir(d);
}

// The existing entry of dir whose name equals `name` without regard to case,
// else `name` as written.
fs::path matchEntry(const fs::path& dir, const std::string& nameCp1252) {
  const std::string wanted = upperCp1252(nameCp1252);
  const std::string written = cp1252ToUtf8(nameCp1252);
  std::error_code ec;
  // An exact spelling wins over entries that differ only in case. With no match at all the name
  // comes back as written, so that a new file can be created under it.
  if (fs::exists(dir / written, ec)) return dir / written;
  fs::path found = dir / written;
  eachEntry(dir, [&](std::string_view name, bool) {
    if (upperCp1252(utf8ToCp1252(name)) != wanted) return false;
    found = dir / name;
    return true;
  });
  return found;
}

}  // namespace

Locations locationsFromArguments(std::vector<std::string>& args) {
  Locations loc;
  const std::string root = takeOption(args, kOpzioniCartella[0]);
  loc.root = normalFolder(root.empty() ? defaultRoot() : fs::path(root));
  std::string program = takeOption(args, kOpzioniCartella[1]);
  if (program.empty())
    if (const char* env = std::getenv("CU2020_PROGRAM_DIR"); env && *env) program = env;
  loc.programDir = program.empty() ? loc.root / "c" / "morvane" / "mv770" / "programma" : normalFolder(program);
  return loc;
}

const Locations& locations() { return current(); }

void setLocations(Locations loc) {
  loc.root = normalFolder(loc.root);
  loc.programDir = normalFolder(loc.programDir);
  current() = std::move(loc);
}

std::filesystem::path hostPath(std::string_view windowsPath) {
  const Locations& loc = locations();
  std::string_view rest = windowsPath;
  fs::path base;
  fs::path floor;  // ".." stops here
  const bool hasDrive =
      rest.size() >= 2 && rest[1] == ':' && ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'));
  if (hasDrive) {
    // Setting bit 0x20 lower-cases the letter: 'C' (0x43) becomes 'c' (0x63), so both "C:\a" and
    // "c:\a" lie under root/c.
    base = loc.root / std::string(1, static_cast<char>(rest[0] | 0x20));
    floor = base;
    rest.remove_prefix(2);
  } else if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) {
    base = loc.root / "c";
    floor = base;
  } else {
    // a relative path may climb to the root only when the program folder lies in it
    base = loc.programDir;
    floor = inside(loc.programDir, loc.root) ? loc.root : loc.programDir;
  }
  const std::vector<std::string> parts = components(rest);
  // most paths exist as written: one look instead of one per component
  if (!parts.empty() && std::none_of(parts.begin(), parts.end(), [](const std::string& part) {
        return part == "." || part == ".." || namesNothing(part);
      })) {
    fs::path written = base;
    for (const std::string& part : parts) written /= cp1252ToUtf8(part);
    if (std::error_code ec; fs::exists(written, ec)) return written;
  }
  std::vector<fs::path> stack;
  for (const std::string& part : parts) {
    // a name longer than any the system takes: it can be neither found nor created
    if (namesNothing(part)) return floor / std::string(kNoName, '_');
    if (part == ".") continue;
    if (part == "..") {
      // Steps back over a component already taken, else shortens base until it reaches floor;
      // further ".." are ignored. From the default program folder, "..\2019" leads to
      // c/morvane/mv770/2019 under the root.
      if (!stack.empty())
        stack.pop_back();
      else if (base != floor)
        base = base.parent_path();
      continue;
    }
    // Each name is looked up in the folder matched just before it, so differences in case are
    // settled from the top down.
    const fs::path dir = stack.empty() ? base : stack.back();
    stack.push_back(matchEntry(dir, part));
  }
  return stack.empty() ? base : stack.back();
}

// Names come back in upper-case Windows-1252, so look them up in that form, for example through
// upperCp1252.
std::unordered_set<std::string> fileNamesIn(std::string_view windowsFolder) {
  std::unordered_set<std::string> names;
  eachEntry(hostPath(windowsFolder), [&](std::string_view name, bool regular) {
    if (regular) names.insert(upperCp1252(utf8ToCp1252(name)));
    return false;
  });
  return names;
}

bool fileExists(std::string_view windowsPath) {
  std::error_code ec;
  return fs::is_regular_file(hostPath(windowsPath), ec);
}

bool removeFile(std::string_view windowsPath) {
  const fs::path host = hostPath(windowsPath);
  std::error_code ec;
  fs::remove(host, ec);
  // What counts is that nothing is left at the path, so a file that was already missing gives
  // true. symlink_status does not follow links, so a dangling link still counts as present.
  return !fs::exists(fs::symlink_status(host, ec));
}

}  // namespace platform
