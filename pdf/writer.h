#pragma once
// The PDF writer that the prints draw through: an A4 page measured from its
// top-left corner, page 1 of a template PDF as each page's background, text
// at given points. Settings (font, size, colour, unit, paper, margins) belong
// to the writer object and stay in force across pages and documents until
// changed. The writer never stops the caller: what goes wrong is kept in its
// error state, and OpenDoc tells the user when the document was not written.
//
// Paths are the program's Windows path strings (Windows-1252), mapped onto
// the host by platform::hostPath: "C:\morvane\mv770\2019\cuo4.pdf" lies under
// the installation root, and a bare name such as "cuo2020-12.pdf" lies in the
// program's own folder. Texts are Windows-1252 and drawn exactly as passed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {

// The argument values the prints pass.
inline constexpr int kPageViewNone = 0;      // SetPageView: the viewer's default
inline constexpr int kScaleCentimetres = 3;  // SetScale: unit of 72 / 2.54 points
inline constexpr int kPaperA4 = 0;           // SetPaperSize: A4 portrait
inline constexpr int kMarginsAllPages = -1;  // SetMargins: last argument
inline constexpr int kViewerPreferencesNone = 0;
inline constexpr int kAlignLeft = 1;     // DrawText: text starts at x
inline constexpr double kA4Width = 596;  // points
inline constexpr double kA4Height = 842;

struct WriterError {
  enum class Kind {
    OutputNotWritable,   // the output file could not be created or written
    TemplateUnreadable,  // a template file is missing, unreadable or lacks the page
    OutOfOrder,          // a call that needs an open document or page came without one
    Unsupported,         // an argument value this writer does not offer
    Failed,              // the PDF library failed while building the document
    NoPages,             // the document ended with no page: there is nothing to write
  };
  Kind kind;
  std::string subject;  // the path or the call concerned, Windows-1252
  bool operator==(const WriterError&) const = default;
};

class Writer {
 public:
  virtual ~Writer() = default;

  // Page mode the viewer opens the document in; only kPageViewNone.
  virtual void SetPageView(int mode) = 0;
  // Starts a document written to `path`, checking at once that a file can be
  // written there; false when it cannot (the document then is not written).
  // The file at `path` is replaced only once EndDoc has written the whole
  // document, so a document that fails leaves the earlier file as it was.
  virtual bool BeginDoc(std::string_view path) = 0;
  // Font of the texts drawn afterwards: "CourierNew" with bold and italic
  // flags (non-zero = on), size in points.
  virtual void SetFont(std::string_view name, double size, int bold, int italic) = 0;
  // Unit of every later coordinate and length: kScaleCentimetres (or 0
  // points, 1 inches, 2 millimetres), times `factor`. Points until set.
  virtual void SetScale(int unit, double factor) = 0;
  // Size of the pages begun afterwards; kPaperA4 (596 x 842 points, the
  // default) is the only paper, so width and height are not used.
  virtual void SetPaperSize(int paper, double width, double height) = 0;
  // Margins in the current unit: positions are measured from the left and top
  // margin. No margins until set.
  virtual void SetMargins(double left, double top, double right, double bottom, int pages) = 0;
  virtual void SetViewerPreferences(int preferences) = 0;
  // Adds a page after the last one and makes it current, ending a page that
  // is still open. `page` 0 asks for the next page; returns its number (from 1),
  // or 0 when no page was begun.
  virtual int BeginPage(int page) = 0;
  // Draws page `page` (from 1) of the template PDF as the current page's
  // background, its top-left corner at (x, y); width and height 0 keep the
  // template page's own size. A template is read once per document.
  virtual void ImportPage(std::string_view templatePath, int page, double x, double y, double width, double height) = 0;
  // "Black" is the colour the prints use (and the default).
  virtual void SetColorText(std::string_view colour) = 0;
  // The text's baseline starts x across and y down from the page's top-left
  // corner (kAlignLeft); blanks and all are drawn as passed.
  virtual void DrawText(double x, double y, std::string_view text, int align) = 0;
  virtual void EndPage() = 0;
  // Ends an open page and writes the whole document; false when the document
  // was not written (see errors()). A document with no page is not written,
  // and any earlier file at its path stays.
  virtual bool EndDoc() = 0;
  // Opens the written document in the system's viewer without waiting; when it
  // was not written, a message box says so instead of showing an older file,
  // and when no viewer can be started, a box says where the file is.
  virtual void OpenDoc() = 0;

  // Error state of the current document (cleared by BeginDoc).
  virtual const std::vector<WriterError>& errors() const = 0;
  // True once EndDoc has written the current document in full.
  virtual bool written() const = 0;
};

// A new writer object: the PDF file writer unless a test installed another kind.
std::unique_ptr<Writer> newWriter();
using WriterFactory = std::function<std::unique_ptr<Writer>()>;
// Installs the kind newWriter() creates (an empty factory restores the PDF file writer);
// returns the one installed before.
WriterFactory setWriterFactory(WriterFactory factory);

}  // namespace pdf
