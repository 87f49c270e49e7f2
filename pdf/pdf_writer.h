#pragma once
// The writer: PDF 1.3 without encryption, text in the standard Courier
// fonts (WinAnsi encoding, not embedded; Courier-Bold has the metrics of bold
// Courier New). Each template page is read by qpdf's library and copied into
// the document once, as a form reused on every page that names it. A page's
// content is built in one buffer and written to the file, compressed, as the
// page ends, so memory stays flat however many pages a print has. The
// document is written into a temporary file of this run's own beside the
// target (platform::TemporaryFile: another print of the same file at the same
// time writes its own), through a device that checks every write
// (pdf/uscita.h), and renamed into place only when every byte reached the
// disk. A document without pages is not written.
#include <filesystem>
#include <memory>
#include <string>

#include "pdf/writer.h"
#include "platform/file_errors.h"

namespace pdf {

class PdfWriter : public Writer {
 public:
  PdfWriter();
  ~PdfWriter() override;
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;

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

  const std::vector<WriterError>& errors() const override { return errors_; }
  bool written() const override { return written_; }

 private:
  struct Document;  // the document under way, alive from BeginDoc to EndDoc

  void fail(WriterError::Kind kind, std::string subject);
  bool fatal() const;  // an error that keeps the document from being written
  std::string notWrittenMessage() const;
  // The document and its temporary file dropped.
  void abandon();

  std::unique_ptr<Document> doc_;
  std::string path_;  // as passed to BeginDoc
  std::filesystem::path hostFile_;
  bool begun_ = false;
  bool written_ = false;
  platform::FileError writeError_ = platform::FileError::None;  // of the temporary file or its rename
  int writeErrno_ = 0;                                          // the system's reason for it, 0 for none
  std::vector<WriterError> errors_;

  // settings kept across pages and documents
  std::string fontName_ = "Courier";  // base-14 name
  double fontSize_ = 10;
  double unit_ = 1;                        // points per unit
  double marginLeft_ = 0, marginTop_ = 0;  // points
  double pageWidth_ = kA4Width, pageHeight_ = kA4Height;
};

}  // namespace pdf
