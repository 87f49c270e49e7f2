#pragma once
// A recording fake of the PDF writer: every call is kept with its arguments,
// so page tests assert what was drawn where without reading PDF.
#include <memory>
#include <string>
#include <vector>

#include "pdf/writer.h"

namespace testing_support {

// One writer call: its operation, its one text argument (path, font name,
// colour or text) and its numbers in the order of the call.
struct PdfCall {
  std::string op;
  std::string text;
  std::vector<double> numbers;
  bool operator==(const PdfCall&) const = default;
  // As written in code: SetFont("CourierNew", 10, 1, 0), DrawText(5.3, 1.1, "X", 1).
  std::string describe() const;
};

// A text as drawn, with the font that was in force.
struct DrawnText {
  double x = 0, y = 0;
  std::string text;
  double size = 0;
  int bold = 0;
  bool operator==(const DrawnText&) const = default;
};

struct DrawnPage {
  std::string templatePath;  // the first ImportPage of the page
  std::vector<DrawnText> texts;
};

// What one or more fakes recorded.
struct PdfRecording {
  std::vector<PdfCall> calls;
  int writersCreated = 0;

  std::vector<std::string> log() const;  // every call described
  // The pages begun, replayed with the writer's rules: font kept across
  // pages, BeginPage ending an open page.
  std::vector<DrawnPage> pages() const;
  void clear() { calls.clear(); }
};

class FakePdfWriter : public pdf::Writer {
 public:
  explicit FakePdfWriter(std::shared_ptr<PdfRecording> into = std::make_shared<PdfRecording>());

  void SetPageView(int mode) override;
  bool BeginDoc(std::string_view path) override;
  void SetFont(std::string_view name, double size, int bold, int italic) override;
  void SetScale(int unit, double factor) override;
  void SetPaperSize(int paper, double width, double height) override;
  void SetMargins(double left, double top, double right, double bottom, int pages) override;
  void SetViewerPreferences(int preferences) override;
  int BeginPage(int page) override;
  void ImportPage(std::string_view templatePath, int page, double x, double y, double width, double height) override;
  void SetColorText(std::string_view colour) override;
  void DrawText(double x, double y, std::string_view text, int align) override;
  void EndPage() override;
  bool EndDoc() override;
  void OpenDoc() override;

  const std::vector<pdf::WriterError>& errors() const override { return errors_; }
  bool written() const override { return written_; }

  std::shared_ptr<PdfRecording> recording;

 private:
  void record(std::string op, std::string_view text, std::vector<double> numbers);
  std::vector<pdf::WriterError> errors_;
  bool written_ = false;
  int pagesBegun_ = 0;
};

// While alive, pdf::newWriter() hands out fakes that all record into
// `recording`; the writer kind installed before comes back afterwards.
class FakePdfWriters {
 public:
  FakePdfWriters();
  ~FakePdfWriters();
  FakePdfWriters(const FakePdfWriters&) = delete;
  FakePdfWriters& operator=(const FakePdfWriters&) = delete;

  std::shared_ptr<PdfRecording> recording = std::make_shared<PdfRecording>();

 private:
  pdf::WriterFactory before_;
};

}  // namespace testing_support
