/*
 * Stands in for the PDF writer without producing a file: each document or drawing call goes
 * through record() as an operation with its text and numbers. Several fakes can share one
 * recording, which either describes the calls as text or replays them into pages. FakePdfWriters
 * replaces the writer factory for its lifetime, so code asking for a new writer gets a fake. A
 * fake itself tracks just the pages begun and whether the document was ended.
 */
#include "tests/support/fake_pdf_writer.h"

#include <algorithm>
#include <charconv>

namespace testing_support {
namespace {

std::string number(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Operations whose text argument comes first, and those without one.
bool textFirst(const std::string& op) {
  return op == "BeginDoc" || op == "SetFont" || op == "ImportPage" || op == "SetColorText";
}
bool hasText(const std::string& op) { return textFirst(op) || op == "DrawText"; }

}  // namespace

// For DrawText the text goes in after x and y, so 5.3, 1.1, 1 with X gives DrawText(5.3, 1.1, "X",
// 1). min keeps the position valid when a call holds fewer than two numbers.
std::string PdfCall::describe() const {
  std::vector<std::string> args;
  for (double n : numbers) args.push_back(number(n));
  const std::string quoted = "\"" + text + "\"";
  if (textFirst(op))
    args.insert(args.begin(), quoted);
  else if (hasText(op))
    args.insert(args.begin() + std::min<std::size_t>(2, args.size()), quoted);
  std::string out = op + "(";
  for (std::size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + args[i];
  return out + ")";
}

std::vector<std::string> PdfRecording::log() const {
  std::vector<std::string> out;
  for (const PdfCall& c : calls) out.push_back(c.describe());
  return out;
}

// Texts drawn while no page is open are left out. The font starts at size 10, not bold, and
// carries over into later documents too, as BeginDoc only closes the page.
std::vector<DrawnPage> PdfRecording::pages() const {
  std::vector<DrawnPage> out;
  bool open = false;
  double size = 10;
  int bold = 0;
  for (const PdfCall& c : calls) {
    if (c.op == "BeginPage") {
      out.emplace_back();
      open = true;
    } else if (c.op == "EndPage" || c.op == "EndDoc" || c.op == "BeginDoc") {
      open = false;
    } else if (c.op == "SetFont") {
      size = c.numbers.at(0);
      bold = static_cast<int>(c.numbers.at(1));
    } else if (c.op == "ImportPage" && open && out.back().templatePath.empty()) {
      out.back().templatePath = c.text;
    } else if (c.op == "DrawText" && open) {
      out.back().texts.push_back({c.numbers.at(0), c.numbers.at(1), c.text, size, bold});
    }
  }
  return out;
}

FakePdfWriter::FakePdfWriter(std::shared_ptr<PdfRecording> into) : recording(std::move(into)) {
  ++recording->writersCreated;
}

// The text is copied, because the caller's view may not outlive the call.
void FakePdfWriter::record(std::string op, std::string_view text, std::vector<double> numbers) {
  recording->calls.push_back({std::move(op), std::string(text), std::move(numbers)});
}

void FakePdfWriter::SetPageView(int mode) { record("SetPageView", {}, {double(mode)}); }

bool FakePdfWriter::BeginDoc(std::string_view path) {
  written_ = false;
  pagesBegun_ = 0;
  record("BeginDoc", path, {});
  return true;
}

void FakePdfWriter::SetFont(std::string_view name, double size, int bold, int italic) {
  record("SetFont", name, {size, double(bold), double(italic)});
}

void FakePdfWriter::SetScale(int unit, double factor) { record("SetScale", {}, {double(unit), factor}); }

void FakePdfWriter::SetPaperSize(int paper, double width, double height) {
  record("SetPaperSize", {}, {double(paper), width, height});
}

void FakePdfWriter::SetMargins(double left, double top, double right, double bottom, int pages) {
  record("SetMargins", {}, {left, top, right, bottom, double(pages)});
}

void FakePdfWriter::SetViewerPreferences(int preferences) { record("SetViewerPreferences", {}, {double(preferences)}); }

// The argument is only recorded; the result counts from 1 and starts again with each BeginDoc.
int FakePdfWriter::BeginPage(int page) {
  record("BeginPage", {}, {double(page)});
  return ++pagesBegun_;
}

void FakePdfWriter::ImportPage(std::string_view templatePath, int page, double x, double y, double width,
                               double height) {
  record("ImportPage", templatePath, {double(page), x, y, width, height});
}

void FakePdfWriter::SetColorText(std::string_view colour) { record("SetColorText", colour, {}); }

void FakePdfWriter::DrawText(double x, double y, std::string_view text, int align) {
  record("DrawText", text, {x, y, double(align)});
}

void FakePdfWriter::EndPage() { record("EndPage", {}, {}); }

bool FakePdfWriter::EndDoc() {
  record("EndDoc", {}, {});
  written_ = true;
  return true;
}

void FakePdfWriter::OpenDoc() { record("OpenDoc", {}, {}); }

FakePdfWriters::FakePdfWriters() {
  // The lambda holds its own share of the recording, so fakes still in use can record after this
  // object is gone.
  before_ = pdf::setWriterFactory([rec = recording] { return std::make_unique<FakePdfWriter>(rec); });
}

// Nested instances must end in reverse order, or an earlier factory would be put back too soon.
FakePdfWriters::~FakePdfWriters() { pdf::setWriterFactory(std::move(before_)); }

}  // namespace testing_support
