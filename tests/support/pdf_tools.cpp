/*
 * Runs command-line tools through a pipe and turns the word boxes printed by pdftotext into lists
 * by page, which tests then search by text.
 */
#include "tests/support/pdf_tools.h"

#include <cstdio>
#include <regex>
#include <sstream>

namespace testing_support {

ToolRun run(const std::string& command) {
  ToolRun r;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
  // This is the wait status from pclose, not a bare exit code; it stays -1 if the pipe could not
  // be opened.
  r.status = pclose(pipe);
  return r;
}

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

std::vector<std::vector<Word>> wordsByPage(const std::filesystem::path& file) {
  const ToolRun r = run("pdftotext -bbox " + quoted(file) + " -");
  std::vector<std::vector<Word>> pages;
  const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::istringstream lines(r.output);
  std::string line;
  while (std::getline(lines, line)) {
    std::smatch m;
    // A page tag opens a new list, so later words belong to it and a page without words keeps its
    // place.
    if (line.find("<page ") != std::string::npos)
      pages.emplace_back();
    else if (std::regex_search(line, m, word) && !pages.empty())
      pages.back().push_back({m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
  }
  return pages;
}

const Word* find(const std::vector<Word>& words, const std::string& text) {
  for (const Word& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

}  // namespace testing_support
