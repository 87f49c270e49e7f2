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

// A PDF file of `objects` (the text of objects 1, 2, ..., a stream's
// dictionary, "stream", its bytes and "endstream" included) with object 1 as
// its catalogue and a cross-reference table; with `damaged`, every offset
// in the table is wrong.
std::string rawPdf(const std::vector<std::string>& objects, bool damaged = false);
// `text` as a stream object with its length, after the dictionary's `keys`.
std::string rawStream(const std::string& text, const std::string& keys = "");

// Page `page` of `file` rendered by pdftoppm as a grey map (a PGM file's
// bytes), empty when it cannot be rendered.
std::string rendered(const std::filesystem::path& file, int page = 1);

}  // namespace testing_support
