#pragma once
// The PDF tools the tests read real files with (qpdf, pdfinfo, pdffonts,
// pdftotext), run as commands.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct ToolRun {
  int status = -1;
  std::string output;  // stderr joined to stdout
};
ToolRun run(const std::string& command);

std::string quoted(const std::filesystem::path& p);

// A word as pdftotext -bbox reports it, in points from the top-left corner.
struct Word {
  std::string text;  // UTF-8
  double xMin, yMin, xMax, yMax;
};
std::vector<std::vector<Word>> wordsByPage(const std::filesystem::path& file);
// The first word of `words` with this text, or nullptr.
const Word* find(const std::vector<Word>& words, const std::string& text);

}  // namespace testing_support
