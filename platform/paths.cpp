#include "platform/paths.h"

#include <cstdlib>
#include <system_error>

#include "platform/cp1252.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

Locations& current() {
  static Locations loc = [] {
    std::vector<std::string> none;
    return locationsFromArguments(none);
  }();
  return loc;
}

fs::path defaultRoot() {
  if (const char* env = std::getenv("CU2020_ROOT"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "cu2020";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "cu2020";
  return fs::current_path() / "cu2020";
}

std::string takeOption(std::vector<std::string>& args, const std::string& name) {
  std::string value;
  for (std::size_t i = 0; i < args.size();) {
    if (args[i] == name && i + 1 < args.size()) {
      value = args[i + 1];
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    } else if (args[i].rfind(name + "=", 0) == 0) {
      value = args[i].substr(name.size() + 1);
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
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The existing entry of dir whose name equals `name` without regard to case,
// else `name` as written.
fs::path matchEntry(const fs::path& dir, const std::string& nameCp1252) {
  const std::string wanted = upperCp1252(nameCp1252);
  const std::string written = cp1252ToUtf8(nameCp1252);
  std::error_code ec;
  if (fs::exists(dir / written, ec)) return dir / written;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (upperCp1252(utf8ToCp1252(it->path().filename().string())) == wanted) return it->path();
  }
  return dir / written;
}

}  // namespace

Locations locationsFromArguments(std::vector<std::string>& args) {
  Locations loc;
  const std::string root = takeOption(args, "--root");
  loc.root = root.empty() ? defaultRoot() : fs::path(root);
  loc.root = fs::absolute(loc.root).lexically_normal();
  std::string program = takeOption(args, "--program-dir");
  if (program.empty())
    if (const char* env = std::getenv("CU2020_PROGRAM_DIR"); env && *env) program = env;
  loc.programDir = program.empty() ? loc.root / "c" / "morvane" / "mv770" / "programma"
                                   : fs::absolute(fs::path(program)).lexically_normal();
  return loc;
}

const Locations& locations() { return current(); }

void setLocations(Locations loc) { current() = std::move(loc); }

std::filesystem::path hostPath(std::string_view windowsPath) {
  const Locations& loc = locations();
  std::string_view rest = windowsPath;
  fs::path base;
  fs::path floor;  // ".." stops here
  const bool hasDrive = rest.size() >= 2 && rest[1] == ':' &&
                        ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'));
  if (hasDrive) {
    base = loc.root / std::string(1, static_cast<char>(rest[0] | 0x20));
    floor = base;
    rest.remove_prefix(2);
  } else if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) {
    base = loc.root / "c";
    floor = base;
  } else {
    base = loc.programDir;
    floor = loc.root;
  }
  std::vector<fs::path> stack;
  for (const std::string& part : components(rest)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!stack.empty()) stack.pop_back();
      else if (base != floor) base = base.parent_path();
      continue;
    }
    const fs::path dir = stack.empty() ? base : stack.back();
    stack.push_back(matchEntry(dir, part));
  }
  return stack.empty() ? base : stack.back();
}

bool fileExists(std::string_view windowsPath) {
  std::error_code ec;
  return fs::is_regular_file(hostPath(windowsPath), ec);
}

bool removeFile(std::string_view windowsPath) {
  const fs::path host = hostPath(windowsPath);
  std::error_code ec;
  fs::remove(host, ec);
  return !fs::exists(fs::symlink_status(host, ec));
}

}  // namespace platform
