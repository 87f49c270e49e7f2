/*
 * Builds an A4 document in memory with PoDoFo and puts it on disk by way of a temporary file.
 * BeginDoc creates a Document, which holds the open file, the PoDoFo document and its caches;
 * BeginPage, ImportPage, DrawText and EndPage add to it, and EndDoc writes it, closes the file and
 * moves it over the target. Font, unit, paper size and margins live in the writer itself and
 * outlast a document. PoDoFo's failures are recorded in errors_; fatal() decides from them whether
 * EndDoc may write, and OpenDoc turns them into a message.
 */
#include "pdf/podofo_writer.h"

#include <podofo/podofo.h>

#include <cctype>
#include <map>
#include <utility>

#include "pdf/uscita.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace pdf {
namespace fs = std::filesystem;
using Kind = WriterError::Kind;

namespace {

constexpr double kPointsPerCentimetre = 72.0 / 2.54;

// Points in one unit of SetScale.
double unitPoints(int unit) {
  switch (unit) {
    case 0:
      return 1;
    case 1:
      return 72;
    case 2:
      return kPointsPerCentimetre / 10;
    case kScaleCentimetres:
      return kPointsPerCentimetre;
    default:
      // Zero marks an unknown unit: SetScale multiplies by it, finds the product not positive and
      // refuses the call.
      return 0;
  }
}

// "CourierNew", "Courier New" and "Courier" without regard to case.
bool isCourier(std::string_view name) {
  std::string squeezed;
  for (char c : name)
    if (c != ' ') squeezed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return squeezed == "couriernew" || squeezed == "courier";
}

std::string base14Courier(bool bold, bool italic) {
  if (bold && italic) return "Courier-BoldOblique";
  if (bold) return "Courier-Bold";
  if (italic) return "Courier-Oblique";
  return "Courier";
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  // Equal lengths keep b[i] in range in the loop below.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string callText(std::string_view op, double value) {
  // to_string gives six decimals, so 3 becomes "3.000000", then "3." and at last "3". The decimal
  // point stops the trimming, so 100 keeps its own zeros.
  std::string number = std::to_string(value);
  number.erase(number.find_last_not_of('0') + 1);
  if (!number.empty() && number.back() == '.') number.pop_back();
  return std::string(op) + "(" + number + ")";
}

// The failed call and PoDoFo's name for the error.
std::string libraryFailure(std::string_view op, const PoDoFo::PdfError& e) {
  const char* name = PoDoFo::PdfError::ErrorName(e.GetError());
  return std::string(op) + ": " + (name ? name : "PdfError");
}

// PoDoFo writes a line to stderr for every object it copies unless told not to.
void quietLibrary() {
  // The initialiser of a local static runs once, when the first writer is constructed.
  static const bool quiet = [] {
    PoDoFo::PdfError::EnableLogging(false);
    PoDoFo::PdfError::EnableDebug(false);
    return true;
  }();
  (void)quiet;
}

}  // namespace

// The state of one document, dropped as a whole by abandon(). Members are destroyed in reverse
// order, so the templates, the painter and the open page go before the PoDoFo document they were
// made with.
struct PodofoWriter::Document {
  explicit Document(const fs::path& temporary) : uscita(temporary) {}

  Uscita uscita;  // the temporary file, open from BeginDoc; outlives the document
  PoDoFo::PdfMemDocument pdf;
  std::vector<PoDoFo::PdfObject*> pages;  // ended pages, put into the tree at EndDoc
  std::unique_ptr<PoDoFo::PdfPage> page;  // the open page
  PoDoFo::PdfPainter painter;
  bool colourSet = false;                         // on the open page
  std::map<std::string, PoDoFo::PdfFont*> fonts;  // base-14 name -> font of this document
  // host path and page -> the imported form, null when it could not be read
  std::map<std::pair<std::string, int>, std::unique_ptr<PoDoFo::PdfXObject>> templates;

  ~Document() {
    // A document dropped in mid-page still has the painter at work on it. The page is finished
    // while both exist, and an error is swallowed because a destructor must not throw.
    if (page) {
      try {
        painter.FinishPage();
      } catch (const PoDoFo::PdfError&) {
      }
    }
  }

  PoDoFo::PdfFont* font(const std::string& base14) {
    auto it = fonts.find(base14);
    if (it != fonts.end()) return it->second;
    // Asked for by its base-14 name: "Courier" with the bold flag gives plain Courier.
    PoDoFo::PdfFont* f =
        pdf.CreateFont(base14.c_str(), false, false, false, PoDoFo::PdfEncodingFactory::GlobalWinAnsiEncodingInstance(),
                       PoDoFo::PdfFontCache::eFontCreationFlags_AutoSelectBase14, false);
    fonts.emplace(base14, f);
    return f;
  }
};

PodofoWriter::PodofoWriter() { quietLibrary(); }

PodofoWriter::~PodofoWriter() { abandon(); }

void PodofoWriter::fail(Kind kind, std::string subject) { errors_.push_back({kind, std::move(subject)}); }

// Unsupported and OutOfOrder are not in the list: a refused font or a stray EndPage is recorded,
// yet the document is still written.
bool PodofoWriter::fatal() const {
  for (const WriterError& e : errors_)
    if (e.kind == Kind::OutputNotWritable || e.kind == Kind::TemplateUnreadable || e.kind == Kind::Failed ||
        e.kind == Kind::NoPages)
      return true;
  return false;
}

void PodofoWriter::SetPageView(int mode) {
  if (mode != kPageViewNone) fail(Kind::Unsupported, callText("SetPageView", mode));
}

bool PodofoWriter::BeginDoc(std::string_view path) {
  // A document still in progress is given up first, and its temporary file removed, before the
  // names below are replaced.
  abandon();
  errors_.clear();
  written_ = false;
  writeError_ = platform::FileError::None;
  begun_ = true;
  path_ = std::string(path);
  hostFile_ = platform::hostPath(path);
  // written beside the target and put in its place only when whole: a print
  // that fails leaves the earlier file as it was
  temporary_ = hostFile_;
  temporary_ += ".tmp";
  doc_ = std::make_unique<Document>(temporary_);
  if (!doc_->uscita.aperta()) {
    // With the name cleared, abandon() will not delete a file this writer never opened. doc_
    // stays, so later drawing calls work as usual, but the recorded error is fatal and EndDoc
    // writes nothing.
    temporary_.clear();
    fail(Kind::OutputNotWritable, path_);
    return false;
  }
  return true;
}

void PodofoWriter::abandon() {
  // The Document goes first because its Uscita closes the descriptor; only then is the file
  // removed. An empty temporary_ means there is nothing to delete.
  doc_.reset();
  if (temporary_.empty()) return;
  std::error_code ec;
  fs::remove(temporary_, ec);
  temporary_.clear();
}

void PodofoWriter::SetFont(std::string_view name, double size, int bold, int italic) {
  // Written as !(size > 0) so that a NaN is refused along with zero and negative sizes. A refused
  // call leaves the earlier font in force.
  if (!isCourier(name) || !(size > 0)) {
    fail(Kind::Unsupported, "SetFont(\"" + std::string(name) + "\")");
    return;
  }
  fontName_ = base14Courier(bold != 0, italic != 0);
  fontSize_ = size;
}

void PodofoWriter::SetScale(int unit, double factor) {
  // For centimetres and factor 1 this is 72 / 2.54, about 28.35 points. A refused unit or factor
  // leaves the earlier scale in force.
  const double points = unitPoints(unit) * factor;
  if (!(points > 0)) {
    fail(Kind::Unsupported, callText("SetScale", unit));
    return;
  }
  unit_ = points;
}

void PodofoWriter::SetPaperSize(int paper, double, double) {
  if (paper != kPaperA4) {
    fail(Kind::Unsupported, callText("SetPaperSize", paper));
    return;
  }
  pageWidth_ = kA4Width;
  pageHeight_ = kA4Height;
}

void PodofoWriter::SetMargins(double left, double top, double, double, int) {
  // Margins are turned into points with the unit of this moment, so SetScale has to come before
  // SetMargins; a later SetScale does not move them.
  marginLeft_ = left * unit_;
  marginTop_ = top * unit_;
}

void PodofoWriter::SetViewerPreferences(int preferences) {
  if (preferences != kViewerPreferencesNone) fail(Kind::Unsupported, callText("SetViewerPreferences", preferences));
}

int PodofoWriter::BeginPage(int page) {
  if (!doc_) {
    fail(Kind::OutOfOrder, "BeginPage");
    return 0;
  }
  // The open page is ended before the number is checked, so even a refused call leaves no page
  // open.
  if (doc_->page) EndPage();
  const int next = static_cast<int>(doc_->pages.size()) + 1;
  // Pages can only be appended: with two pages ended, 0 and 3 are accepted and 5 is refused.
  if (page != 0 && page != next) {
    fail(Kind::Unsupported, callText("BeginPage", page));
    return 0;
  }
  try {
    doc_->page = std::make_unique<PoDoFo::PdfPage>(PoDoFo::PdfRect(0, 0, pageWidth_, pageHeight_), &doc_->pdf);
    doc_->painter.SetPage(doc_->page.get());
    // A new page starts with its own graphics state, so DrawText has to set the colour again.
    doc_->colourSet = false;
  } catch (const PoDoFo::PdfError& e) {
    doc_->page.reset();
    fail(Kind::Failed, libraryFailure("BeginPage", e));
    return 0;
  }
  return next;
}

void PodofoWriter::ImportPage(std::string_view templatePath, int page, double x, double y, double width,
                              double height) {
  if (!doc_ || !doc_->page) {
    fail(Kind::OutOfOrder, "ImportPage(\"" + std::string(templatePath) + "\")");
    return;
  }
  const fs::path host = platform::hostPath(templatePath);
  // The key uses the host path, so two spellings that map to the same path share one form.
  auto key = std::make_pair(host.string(), page);
  auto it = doc_->templates.find(key);
  if (it == doc_->templates.end()) {
    std::unique_ptr<PoDoFo::PdfXObject> form;
    try {
      PoDoFo::PdfMemDocument source;
      source.Load(host.c_str());
      // Callers count pages from 1 and PoDoFo from 0. A page outside the template leaves form
      // null, just as a failed load does.
      if (page >= 1 && page <= source.GetPageCount())
        form = std::make_unique<PoDoFo::PdfXObject>(source, page - 1, &doc_->pdf);
    } catch (const PoDoFo::PdfError&) {
      form.reset();
    }
    if (!form) fail(Kind::TemplateUnreadable, std::string(templatePath));
    // A null form is stored too: a template that cannot be read is tried and reported once per
    // document, not once per page.
    it = doc_->templates.emplace(key, std::move(form)).first;
  }
  PoDoFo::PdfXObject* form = it->second.get();
  if (!form) return;
  try {
    const PoDoFo::PdfRect box = form->GetPageSize();
    // A given width is stretched to fit: 10 cm is 283.46 points, which on a box 595 points wide
    // gives a scale of about 0.476. Width and height scale independently.
    const double scaleX = width > 0 ? width * unit_ / box.GetWidth() : 1;
    const double scaleY = height > 0 ? height * unit_ / box.GetHeight() : 1;
    // the form's box may not start at the origin: its corner goes to the point
    const double left = marginLeft_ + x * unit_ - box.GetLeft() * scaleX;
    // PDF measures upwards from the bottom edge, callers downwards from the top. With no margin, y
    // 0, scale 1 and a box 842 points high starting at 0, this gives 842 - 842 = 0; a box starting
    // at 10 gives -10, which brings its lower edge back to 0.
    const double bottom = pageHeight_ - (marginTop_ + y * unit_) - box.GetHeight() * scaleY - box.GetBottom() * scaleY;
    doc_->painter.DrawXObject(left, bottom, form, scaleX, scaleY);
  } catch (const PoDoFo::PdfError& e) {
    fail(Kind::Failed, libraryFailure("ImportPage", e));
  }
}

void PodofoWriter::SetColorText(std::string_view colour) {
  // Nothing is stored, since DrawText paints in black whatever was asked for.
  if (!equalsNoCase(colour, "Black")) fail(Kind::Unsupported, "SetColorText(\"" + std::string(colour) + "\")");
}

void PodofoWriter::DrawText(double x, double y, std::string_view text, int align) {
  if (!doc_ || !doc_->page) {
    fail(Kind::OutOfOrder, "DrawText(\"" + std::string(text) + "\")");
    return;
  }
  // Another alignment is only recorded; the text is still drawn starting at x.
  if (align != kAlignLeft) fail(Kind::Unsupported, callText("DrawText alignment", align));
  try {
    PoDoFo::PdfFont* font = doc_->font(fontName_);
    // One font object serves all sizes of a face, so the current size is set on it before each
    // text and before the painter takes the font.
    font->SetFontSize(static_cast<float>(fontSize_));
    doc_->painter.SetFont(font);
    if (!doc_->colourSet) {
      doc_->painter.SetColor(0, 0, 0);
      doc_->colourSet = true;
    }
    // As Unicode, so that the font's WinAnsi encoding maps every letter (a
    // plain char* would be read as PdfDocEncoding and turn the euro into a bullet).
    const std::string utf8 = platform::cp1252ToUtf8(text);
    const PoDoFo::PdfString string(reinterpret_cast<const PoDoFo::pdf_utf8*>(utf8.data()),
                                   static_cast<PoDoFo::pdf_long>(utf8.size()));
    // With centimetres and no margin, y = 2 puts the baseline at 842 - 56.69 = 785.31 points from
    // the bottom.
    doc_->painter.DrawText(marginLeft_ + x * unit_, pageHeight_ - (marginTop_ + y * unit_), string);
  } catch (const PoDoFo::PdfError& e) {
    fail(Kind::Failed, libraryFailure("DrawText", e));
  }
}

void PodofoWriter::EndPage() {
  if (!doc_ || !doc_->page) {
    fail(Kind::OutOfOrder, "EndPage");
    return;
  }
  try {
    doc_->painter.FinishPage();
    // EndDoc uses this pointer after the PdfPage below is gone: the object itself stays with the
    // PoDoFo document. A page that fails to finish is not added, and its error keeps the document
    // from being written.
    doc_->pages.push_back(doc_->page->GetObject());
  } catch (const PoDoFo::PdfError& e) {
    fail(Kind::Failed, libraryFailure("EndPage", e));
  }
  doc_->page.reset();
}

bool PodofoWriter::EndDoc() {
  if (!doc_) {
    fail(Kind::OutOfOrder, "EndDoc");
    return false;
  }
  // Comes before the fatal() tests, so that a failure while ending the last page still stops the
  // writing.
  if (doc_->page) EndPage();
  // a PDF without pages is refused by the viewers: nothing is written, and
  // the earlier file of that name stays
  if (!fatal() && doc_->pages.empty()) fail(Kind::NoPages, path_);
  if (!fatal()) {
    try {
      PoDoFo::PdfMemDocument& pdf = doc_->pdf;
      // The tree is still empty here, so inserting the whole list at the front keeps the pages in
      // the order they were ended.
      pdf.GetPagesTree()->InsertPages(PoDoFo::ePdfPageInsertionPoint_InsertBeforeFirstPage, doc_->pages);
      pdf.SetPdfVersion(PoDoFo::ePdfVersion_1_3);
      pdf.GetInfo()->SetCreator(PoDoFo::PdfString(platform::kProgramTitle));
      pdf.GetInfo()->SetAuthor(PoDoFo::PdfString(platform::kProgramTitle));
      pdf.Write(&doc_->uscita);
      // PoDoFo says nothing of a failed write: the device does
      writeError_ = doc_->uscita.chiudi();
      // The && matters: the earlier file is replaced only after the new one has been flushed,
      // synced and closed without error.
      written_ = writeError_ == platform::FileError::None &&
                 platform::replaceFile(temporary_, hostFile_) == platform::FileError::None;
    } catch (const PoDoFo::PdfError&) {
      // not written; the earlier file stays
    }
    if (!written_) fail(Kind::OutputNotWritable, path_);
  }
  // After the replacement the temporary name must not be deleted any more; on a failure it is kept
  // so that abandon() removes the partial file.
  if (written_) temporary_.clear();
  abandon();
  return written_;
}

void PodofoWriter::OpenDoc() {
  if (!written_) {
    platform::msgbox(notWrittenMessage());
    return;
  }
  // with no viewer to show it, the user still has to learn where the file is
  if (!platform::launcher().openInViewer(hostFile_)) {
    // Host names are UTF-8, while the message texts are Windows-1252.
    const std::string name = platform::utf8ToCp1252(hostFile_.filename().string());
    const std::string folder = platform::utf8ToCp1252(hostFile_.parent_path().string());
    platform::msgbox("Il file " + name + " e' stato scritto nella cartella " + folder +
                     ", ma non si riesce ad aprirlo con un visualizzatore di PDF");
  }
}

// The write error is looked at before errors_ because EndDoc records OutputNotWritable for a full
// disk as well, and that entry's text would blame another program. Among the recorded errors the
// earliest one with its own text wins.
std::string PodofoWriter::notWrittenMessage() const {
  if (!begun_) return "Nessun documento PDF da aprire";
  const std::string head = "Il file " + path_ + " non e' stato scritto";
  const std::string number = std::to_string(platform::errorNumber(writeError_));
  if (writeError_ == platform::FileError::DiskFull) return head + ": spazio su disco esaurito (errore " + number + ")";
  if (writeError_ != platform::FileError::None) return head + ": errore " + number + " nella scrittura sul disco";
  for (const WriterError& e : errors_) {
    if (e.kind == Kind::NoPages) return head + ": nessuna pagina da stampare";
    if (e.kind == Kind::OutputNotWritable)
      return head + ": non si riesce a crearlo (forse e' aperto in un altro programma)";
    if (e.kind == Kind::TemplateUnreadable) return head + ": manca o non si legge il modello " + e.subject;
  }
  // Only Failed can still be the cause here, as the loop has returned for the other fatal kinds.
  if (fatal()) return head + ": errore nella composizione del documento";
  // Reached, for example, when OpenDoc is called after BeginDoc but before EndDoc.
  return head + ": il documento non e' stato completato";
}

}  // namespace pdf
