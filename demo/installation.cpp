#include "demo/installation.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "pdf/templates.h"
#include "platform/cp1252.h"
#include "records/checks.h"
#include "records/text.h"
#include "shell/companions.h"

namespace demo {
namespace fs = std::filesystem;

long writeComuni(const fs::path& tsv, const fs::path& comici) {
  std::ifstream in(tsv);
  if (!in) return -1;
  std::ofstream out(comici, std::ios::binary | std::ios::trunc);
  if (!out) return -1;
  std::string line;
  std::getline(in, line);  // header
  long count = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    std::string code, name, province;
    if (!std::getline(fields, code, '\t') || !std::getline(fields, name, '\t')) continue;
    std::getline(fields, province, '\t');
    namespace c = records::comune;
    std::string rec(c::kLength, ' ');
    rec[0] = '$';
    rec.replace(c::kCatastale - 1, c::kCatastaleWidth, records::padTo(code, c::kCatastaleWidth));
    rec.replace(c::kNome - 1, c::kNomeWidth, records::padTo(platform::utf8ToCp1252(name), c::kNomeWidth));
    rec.replace(c::kProv - 1, c::kProvWidth, records::padTo(province, c::kProvWidth));
    out.write(rec.data(), static_cast<std::streamsize>(rec.size()));
    ++count;
  }
  return out ? count : -1;
}

std::string writeCompanions(const fs::path& yearFolder) {
  for (const auto& [file, role] : shell::tuttiIProgrammi()) {
    const fs::path path = yearFolder / file;
    std::ofstream script(path, std::ios::trunc);
    script << "#!/bin/sh\n"
              "# Stand-in for a companion program of the suite.\n"
              "msg='Programma di esempio: "
           << role << " (" << file << ")'\n"
              "if command -v xmessage >/dev/null 2>&1; then xmessage \"$msg\"; else echo \"$msg\"; fi\n";
    script.close();
    if (!script) return "cannot write " + path.string();
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec, ec);
    if (ec) return "cannot make " + path.string() + " executable: " + ec.message();
  }
  return {};
}

std::string writeInstallation(const Options& options) {
  const fs::path drive = options.root / "c";
  const fs::path morvane = drive / "morvane";
  const fs::path year = morvane / "mv770" / "2019";
  std::error_code ec;
  for (const fs::path& dir : {year / "DATI", morvane / "tabcom",
                              morvane / "paghe", morvane / "pagmar", morvane / "coge",
                              morvane / "mv770" / "programma"}) {
    fs::create_directories(dir, ec);
    if (ec) return "cannot create " + dir.string() + ": " + ec.message();
  }
  {
    std::ofstream disco(drive / "disco.ute", std::ios::binary | std::ios::trunc);
    disco << records::padTo("C:", 10);
    if (!disco) return "cannot write " + (drive / "disco.ute").string();
  }
  if (writeComuni(options.dataDir / "comuni-istat-2020.tsv", morvane / "tabcom" / "comici.dat") < 0)
    return "cannot build comici.dat from " + (options.dataDir / "comuni-istat-2020.tsv").string();
  if (std::string error = pdf::writeTemplates(year); !error.empty()) return error;
  if (std::string error = writeCompanions(year); !error.empty()) return error;
  {
    std::ofstream readme(options.root / "README.txt", std::ios::trunc);
    readme << "Demo installation of Certificazione Unica 2020.\n\n"
              "The municipality table c/morvane/tabcom/comici.dat is built from ISTAT, "
              "\"Elenco dei codici e delle denominazioni delle unita' territoriali\", released "
              "under the Creative Commons Attribution 3.0 Italy licence (CC BY 3.0 IT); restructured.\n";
  }
  return {};
}

}  // namespace demo
