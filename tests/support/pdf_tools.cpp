/*
 * Runs command-line PDF tools and turns what they print or write into values a test can compare;
 * it also builds small PDF texts by hand. Both wordsByPage and rendered go through run, with their
 * paths passed through quoted for the shell. A failed rendering gives an empty string, and output
 * without a page line gives no pages.
 */
#include "tests/support/pdf_tools.h"

#include <cstdio>
#include <fstream>
#include <iterator>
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
  // The wait status is 0 when the command exits with 0; it stays -1 when the pipe cannot be
  // opened.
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
    // A page line opens a new list and later words join the last one, so a page without words
    // keeps its place.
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

std::string rawPdf(const std::vector<std::string>& objects, bool damaged) {
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // Object 1 follows the 9-byte header, so its offset is 9, or 16 when damaged.
    places.push_back(pdf.size() + (damaged ? 7 : 0));
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t place : places) {
    char line[32];
    // A cross-reference entry is exactly 20 bytes, so the blank before the newline is needed.
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", place);
    pdf += line;
  }
  pdf += "trailer\n<</Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R>>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

std::string rawStream(const std::string& text, const std::string& keys) {
  // The length counts the text alone, not the newline before endstream.
  return "<<" + keys + "/Length " + std::to_string(text.size()) + ">>\nstream\n" + text + "\nendstream";
}

std::string rendered(const std::filesystem::path& file, int page) {
  const std::filesystem::path root = file.string() + "-pagina";
  const std::string n = std::to_string(page);
  const ToolRun r =
      run("pdftoppm -r 50 -gray -singlefile -f " + n + " -l " + n + " " + quoted(file) + " " + quoted(root));
  const std::filesystem::path pgm = root.string() + ".pgm";
  std::ifstream in(pgm, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::error_code ec;
  std::filesystem::remove(pgm, ec);
  return r.status == 0 ? bytes : std::string();
}

}  // namespace testing_support
