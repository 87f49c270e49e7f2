#pragma once
// The PDF tools a few tests read real files back with: qpdf, pdfinfo,
// pdffonts and pdftotext -bbox.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

inline constexpr double kPointsPerCm = 72.0 / 2.54;
inline constexpr double kCourierDescent = 0.157;  // of the font size, below the baseline

struct ToolRun {
  int status = -1;
  std::string output;
};

// Runs a command of the PDF tools (stderr joined to stdout).
ToolRun run(const std::string& command);
std::string quoted(const std::filesystem::path& p);

// A word as pdftotext -bbox reports it, in points from the top-left corner.
struct Word {
  std::string text;  // UTF-8
  double xMin, yMin, xMax, yMax;
};
std::vector<std::vector<Word>> wordsByPage(const std::filesystem::path& file);
const Word* find(const std::vector<Word>& words, const std::string& text);

}  // namespace testing_support
