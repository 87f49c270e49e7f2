#include "pdf/pdf_writer.h"

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFMatrix.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include "pdf/contenuto.h"
#include "pdf/file_pdf.h"
#include "pdf/uscita.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "records/numeri.h"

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
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string callText(std::string_view op, double value) {
  std::string number = std::to_string(value);
  number.erase(number.find_last_not_of('0') + 1);
  if (!number.empty() && number.back() == '.') number.pop_back();
  return std::string(op) + "(" + number + ")";
}

// The moment as a PDF date in local time: D:YYYYMMDDHHmmSS+HH'mm'.
std::string dataPdf(std::time_t momento) {
  std::tm locale{};
  localtime_r(&momento, &locale);
  char giorno[32];
  std::strftime(giorno, sizeof giorno, "D:%Y%m%d%H%M%S", &locale);
  const long scarto = locale.tm_gmtoff / 60, minuti = scarto < 0 ? -scarto : scarto;
  char zona[48];
  std::snprintf(zona, sizeof zona, "%c%02ld'%02ld'", scarto < 0 ? '-' : '+', minuti / 60, minuti % 60);
  return std::string(giorno) + zona;
}

// The document's file in a message: a name without its folder
// ("cuo2020-1.pdf" lies in the program's folder) would leave the user
// looking for it.
std::string shownName(const std::string& path, const fs::path& host) {
  const bool intero = path.size() >= 2 && (path[1] == ':' || path[0] == '\\' || path[0] == '/');
  return intero ? path : platform::utf8ToCp1252(host.string());
}

// A template page as a form of this document.
struct Forma {
  int numero = 0;                                      // its object, named /T<numero> in the pages' resources
  double left = 0, bottom = 0, width = 0, height = 0;  // its box, in points
  std::vector<std::pair<int, bool>> livelli;           // the template's optional content: object, shown at first
};

}  // namespace

struct PdfWriter::Document {
  explicit Document(fs::path target) : temporaneo(std::move(target)), uscita(duplicato(temporaneo)) {}

  // the device has a descriptor of its own: closing it keeps the lock
  static int duplicato(const platform::TemporaryFile& t) {
    return t.creato() ? ::fcntl(t.descriptor(), F_DUPFD_CLOEXEC, 0) : -1;
  }

  platform::TemporaryFile temporaneo;              // this run's own file beside the target, removed unless put in place
  Uscita uscita;                                   // on the temporary file, open from BeginDoc; outlives the file below
  std::unique_ptr<FilePdf> file;                   // made once the temporary file is open
  int catalogo = 0, albero = 0, informazioni = 0;  // written at EndDoc
  // The page tree has two levels: the root, then nodes of up to kPerNode
  // pages, each written once full, so that no list grows with the pages.
  static constexpr std::size_t kPerNode = 256;
  long pages = 0;                // ended so far
  std::vector<int> nodes;        // the root's kids, the last one still filling
  std::vector<int> pagesOfNode;  // the kids of the last node
  bool pageOpen = false;
  std::string fontName;  // of the last text drawn, with its object and resource name
  int fontNumber = 0;
  std::string fontResource;
  Contenuto contenuto;                        // of the open page
  std::vector<int> fontsOfPage, formsOfPage;  // resources of the open page
  std::map<std::string, int> fonts;           // base-14 name -> its font object
  // host path and page -> the imported form, empty when it could not be read
  std::map<std::pair<std::string, int>, std::optional<Forma>> templates;
  std::vector<std::pair<int, bool>> livelli;  // of every template imported: object, shown at first

  void begin() {
    file = std::make_unique<FilePdf>(uscita);
    catalogo = file->riserva();
    albero = file->riserva();
    informazioni = file->riserva();
  }

  int font(const std::string& base14) {
    auto [it, nuovo] = fonts.try_emplace(base14, 0);
    if (nuovo) {
      it->second = file->riserva();
      file->oggetto(it->second, "<</Type /Font /Subtype /Type1 /BaseFont /" + base14 +
                                    " /Encoding /WinAnsiEncoding /FirstChar 0 /LastChar 255 /Widths " + larghezze() +
                                    ">>");
    }
    return it->second;
  }

  // Every code 600 wide, as Courier is: a reader then gives a control byte
  // of the archive data its room too.
  static const std::string& larghezze() {
    static const std::string widths = [] {
      std::string w = "[";
      for (int code = 0; code < 256; ++code) w += code % 16 == 15 ? "600\n" : "600 ";
      w.back() = ']';
      return w;
    }();
    return widths;
  }

  // The page's content stream and the page itself, written as it ends.
  void writePage(double width, double height) {
    contenuto.chiudi();
    const int stream = file->riserva();
    file->flussoCompresso(stream, "", contenuto.dati());
    const int page = file->riserva();
    if (nodes.empty() || pagesOfNode.size() == kPerNode) {
      if (!nodes.empty()) writeNode();
      nodes.push_back(file->riserva());
    }
    std::string d = "<</Type /Page /Parent ";
    d += std::to_string(nodes.back());
    d += " 0 R /MediaBox [0 0 " + numberText(width) + " " + numberText(height) + "]";
    d += " /Resources <</ProcSet [/PDF /Text /ImageB /ImageC /ImageI]";
    resources(d, "Font", "F", fontsOfPage);
    resources(d, "XObject", "T", formsOfPage);
    d += ">> /Contents " + std::to_string(stream) + " 0 R>>";
    file->oggetto(page, d);
    pagesOfNode.push_back(page);
    ++pages;
    pageOpen = false;
  }

  // The last node of the tree, with its pages.
  void writeNode() {
    file->oggetto(nodes.back(), "<</Type /Pages /Parent " + std::to_string(albero) + " 0 R /Count " +
                                    std::to_string(pagesOfNode.size()) + " /Kids [" + references(pagesOfNode) + "]>>");
    pagesOfNode.clear();
  }

  static std::string references(const std::vector<int>& objects) {
    std::string r;
    for (int n : objects) r += std::to_string(n) + " 0 R ";
    return r;
  }

  // The page tree, the catalogue, the information and the cross references.
  void end() {
    writeNode();
    file->oggetto(albero, "<</Type /Pages /Count " + std::to_string(pages) + " /Kids [" + references(nodes) + "]>>");
    file->oggetto(catalogo,
                  "<</Type /Catalog /Pages " + std::to_string(albero) + " 0 R" + contenutoFacoltativo() + ">>");
    std::string info = "<</Creator ";
    stringaLetterale(info, platform::kProgramTitle);
    info += " /Author ";
    stringaLetterale(info, platform::kProgramTitle);
    info += " /CreationDate ";
    stringaLetterale(info, dataPdf(std::time(nullptr)));
    info += ">>";
    file->oggetto(informazioni, info);
    file->termina(catalogo, informazioni);
  }

  // The templates' optional content, each group shown or hidden as in its
  // own template; nothing without any.
  std::string contenutoFacoltativo() const {
    if (livelli.empty()) return {};
    std::string gruppi, spenti;
    for (const auto& [n, acceso] : livelli) {
      gruppi += std::to_string(n) + " 0 R ";
      if (!acceso) spenti += std::to_string(n) + " 0 R ";
    }
    return " /OCProperties <</OCGs [" + gruppi + "] /D <</OFF [" + spenti + "]>>>>";
  }

  static std::string numberText(double v) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
  }

  static void resources(std::string& d, const char* kind, const char* prefix, const std::vector<int>& objects) {
    if (objects.empty()) return;
    d += std::string(" /") + kind + " <<";
    for (int n : objects) d += std::string("/") + prefix + std::to_string(n) + " " + std::to_string(n) + " 0 R";
    d += ">>";
  }
};

PdfWriter::PdfWriter() = default;

PdfWriter::~PdfWriter() { abandon(); }

void PdfWriter::fail(Kind kind, std::string subject) { errors_.push_back({kind, std::move(subject)}); }

bool PdfWriter::fatal() const {
  for (const WriterError& e : errors_)
    if (e.kind == Kind::OutputNotWritable || e.kind == Kind::TemplateUnreadable || e.kind == Kind::Failed ||
        e.kind == Kind::NoPages)
      return true;
  return false;
}

void PdfWriter::SetPageView(int mode) {
  if (mode != kPageViewNone) fail(Kind::Unsupported, callText("SetPageView", mode));
}

bool PdfWriter::BeginDoc(std::string_view path) {
  abandon();
  errors_.clear();
  written_ = false;
  writeError_ = platform::FileError::None;
  writeErrno_ = 0;
  begun_ = true;
  path_ = std::string(path);
  hostFile_ = platform::hostPath(path);
  // written beside the target and put in its place only when whole: a print
  // that fails leaves the earlier file as it was, and one that runs at the
  // same time writes a file of its own
  doc_ = std::make_unique<Document>(hostFile_);
  if (!doc_->uscita.aperta()) {
    writeError_ = doc_->temporaneo.creato() ? doc_->uscita.errore() : doc_->temporaneo.error();
    writeErrno_ = doc_->temporaneo.creato() ? 0 : doc_->temporaneo.systemError();
    doc_.reset();
    fail(Kind::OutputNotWritable, path_);
    return false;
  }
  try {
    doc_->begin();
  } catch (const std::exception& e) {
    fail(Kind::Failed, std::string("BeginDoc: ") + e.what());
  }
  return true;
}

void PdfWriter::abandon() { doc_.reset(); }

void PdfWriter::SetFont(std::string_view name, double size, int bold, int italic) {
  if (!isCourier(name) || !(size > 0)) {
    fail(Kind::Unsupported, "SetFont(\"" + std::string(name) + "\")");
    return;
  }
  fontName_ = base14Courier(bold != 0, italic != 0);
  fontSize_ = size;
}

void PdfWriter::SetScale(int unit, double factor) {
  const double points = unitPoints(unit) * factor;
  if (!(points > 0)) {
    fail(Kind::Unsupported, callText("SetScale", unit));
    return;
  }
  unit_ = points;
}

void PdfWriter::SetPaperSize(int paper, double, double) {
  if (paper != kPaperA4) {
    fail(Kind::Unsupported, callText("SetPaperSize", paper));
    return;
  }
  pageWidth_ = kA4Width;
  pageHeight_ = kA4Height;
}

void PdfWriter::SetMargins(double left, double top, double, double, int) {
  marginLeft_ = left * unit_;
  marginTop_ = top * unit_;
}

void PdfWriter::SetViewerPreferences(int preferences) {
  if (preferences != kViewerPreferencesNone) fail(Kind::Unsupported, callText("SetViewerPreferences", preferences));
}

int PdfWriter::BeginPage(int page) {
  if (!doc_ || !doc_->file) {
    fail(Kind::OutOfOrder, "BeginPage");
    return 0;
  }
  if (doc_->pageOpen) EndPage();
  const int next = static_cast<int>(doc_->pages) + 1;
  if (page != 0 && page != next) {
    fail(Kind::Unsupported, callText("BeginPage", page));
    return 0;
  }
  doc_->contenuto.inizia();
  doc_->fontsOfPage.clear();
  doc_->formsOfPage.clear();
  doc_->pageOpen = true;
  return next;
}

namespace {

// The quarter turn a reader gives a page for its /Rotate: a multiple of 90
// degrees of any sign, a whole number of either kind; anything else none.
int giro(QPDFObjectHandle rotate) {
  double gradi = 0;
  if (rotate.isInteger())
    gradi = static_cast<double>(rotate.getIntValue() % 360);
  else if (rotate.isReal())
    gradi = std::fmod(rotate.getNumericValue(), 360);  // NaN for an infinity
  if (gradi < 0) gradi += 360;
  return gradi == 90 || gradi == 180 || gradi == 270 ? static_cast<int>(gradi) : 0;
}

// A number of the form's dictionary as qpdf writes a real, a whole number
// past the integers readers hold keeping its point; none past the content's
// limit.
std::optional<QPDFObjectHandle> numeroForma(double v) {
  if (!scrivibile(v)) return std::nullopt;
  QPDFObjectHandle n = QPDFObjectHandle::newReal(v);
  const std::string testo = n.getRealValue();
  if (testo.find('.') == std::string::npos && std::fabs(v) > std::numeric_limits<std::int32_t>::max())
    return QPDFObjectHandle::newReal(testo + ".0");
  return n;
}

// `numeri` as an array of the form's dictionary, or none.
std::optional<QPDFObjectHandle> arrayForma(std::initializer_list<double> numeri) {
  QPDFObjectHandle array = QPDFObjectHandle::newArray();
  for (double v : numeri) {
    const std::optional<QPDFObjectHandle> n = numeroForma(v);
    if (!n) return std::nullopt;
    array.appendItem(*n);
  }
  return array;
}

// The optional content groups of a template, each with whether its readers
// show it at first; none when the template has no valid list of them.
std::vector<std::pair<QPDFObjectHandle, bool>> livelli(QPDF& source) {
  QPDFObjectHandle proprieta = source.getRoot().getKey("/OCProperties");
  if (!proprieta.isDictionary()) return {};
  QPDFObjectHandle gruppi = proprieta.getKey("/OCGs"), scelta = proprieta.getKey("/D");
  if (!gruppi.isArray() || !scelta.isDictionary()) return {};
  const auto nominati = [&](const char* chiave) {
    std::set<QPDFObjGen> insieme;
    QPDFObjectHandle elenco = scelta.getKey(chiave);
    if (elenco.isArray())
      for (QPDFObjectHandle g : elenco.aitems())
        if (g.isIndirect()) insieme.insert(g.getObjGen());
    return insieme;
  };
  const std::set<QPDFObjGen> accesi = nominati("/ON"), spenti = nominati("/OFF");
  const bool base = !scelta.getKey("/BaseState").isNameAndEquals("/OFF");
  std::vector<std::pair<QPDFObjectHandle, bool>> l;
  std::set<QPDFObjGen> visti;
  for (QPDFObjectHandle g : gruppi.aitems()) {
    if (!g.isIndirect() || !g.isDictionary() || !visti.insert(g.getObjGen()).second) continue;
    // the base state, then the groups named on, then those named off
    const bool acceso = spenti.count(g.getObjGen()) ? false : accesi.count(g.getObjGen()) ? true : base;
    l.emplace_back(g, acceso);
  }
  return l;
}

// Page `page` of the template at `host` as a form of `file`: qpdf reads the
// template (through an owner password, a damaged cross-reference table,
// attributes inherited from the page tree, a content array) and makes the
// form, which is copied into the file at once with the template's optional
// content groups.
std::optional<Forma> importForm(FilePdf& file, const fs::path& host, int page) {
  try {
    QPDF source;
    source.setSuppressWarnings(true);
    source.processFile(host.c_str());
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(source).getAllPages();
    // a damaged page tree may name something else than a page
    if (page < 1 || static_cast<std::size_t>(page) > pages.size()) return std::nullopt;
    QPDFPageObjectHelper pagina = pages[static_cast<std::size_t>(page) - 1];
    if (!pagina.getObjectHandle().isDictionary()) return std::nullopt;
    // readers show a page without a box as a page of their own size: A4 is the prints' own
    QPDFObjectHandle mediaBox = pagina.getMediaBox();
    if (!mediaBox.isNull() && !mediaBox.isRectangle()) return std::nullopt;
    QPDFObjectHandle::Rectangle box =
        mediaBox.isNull() ? QPDFObjectHandle::Rectangle(0, 0, kA4Width, kA4Height) : mediaBox.getArrayAsRectangle();
    // what a reader shows: the crop box, within the media box
    QPDFObjectHandle cropBox = pagina.getCropBox();
    if (cropBox.isRectangle()) {
      const QPDFObjectHandle::Rectangle crop = cropBox.getArrayAsRectangle();
      const QPDFObjectHandle::Rectangle both{
          std::max(box.llx, std::min(crop.llx, crop.urx)), std::max(box.lly, std::min(crop.lly, crop.ury)),
          std::min(box.urx, std::max(crop.llx, crop.urx)), std::min(box.ury, std::max(crop.lly, crop.ury))};
      // a crop box outside the media box counts for nothing
      if (both.urx > both.llx && both.ury > both.lly) box = both;
    }
    // a turned page, or one of larger units, is turned and scaled by the
    // form's matrix as readers show it, and its place is the turned box
    const int quarto = giro(pagina.getAttribute("/Rotate", false));
    QPDFObjectHandle unita = pagina.getObjectHandle().getKey("/UserUnit");
    const double scala = unita.isNumber() && unita.getNumericValue() > 0 ? unita.getNumericValue() : 1;
    // [a b -b a 0 0]: a quarter of a turn clockwise is [0 -1 1 0 0 0]
    const double a = quarto == 0 ? scala : quarto == 180 ? -scala : 0;
    const double b = quarto == 90 ? -scala : quarto == 270 ? scala : 0;
    const QPDFMatrix matrix(a, b, b == 0 ? 0 : -b, a, 0, 0);
    QPDFObjectHandle form = pagina.getFormXObjectForPage(false);
    const std::optional<QPDFObjectHandle> bbox = arrayForma({box.llx, box.lly, box.urx, box.ury});
    const std::optional<QPDFObjectHandle> matrice = arrayForma({matrix.a, matrix.b, matrix.c, matrix.d, 0, 0});
    if (!bbox || !matrice) return std::nullopt;
    form.getDict().replaceKey("/BBox", *bbox);
    if (quarto != 0 || scala != 1) {
      form.getDict().replaceKey("/Matrix", *matrice);
      box = matrix.transformRectangle(box);
    }
    std::vector<QPDFObjectHandle> radici{form};
    const std::vector<std::pair<QPDFObjectHandle, bool>> gruppi = livelli(source);
    for (const auto& [gruppo, acceso] : gruppi) radici.push_back(gruppo);
    const std::vector<int> numeri = file.copia(radici);
    Forma f;
    f.numero = numeri[0];
    for (std::size_t i = 0; i < gruppi.size(); ++i) f.livelli.emplace_back(numeri[i + 1], gruppi[i].second);
    f.left = box.llx;
    f.bottom = box.lly;
    f.width = box.urx - box.llx;
    f.height = box.ury - box.lly;
    return f;
  } catch (const std::exception&) {
    // a file missing, damaged past repair, a stream qpdf cannot decode
    return std::nullopt;
  }
}

}  // namespace

void PdfWriter::ImportPage(std::string_view templatePath, int page, double x, double y, double width, double height) {
  if (!doc_ || !doc_->pageOpen) {
    fail(Kind::OutOfOrder, "ImportPage(\"" + std::string(templatePath) + "\")");
    return;
  }
  const fs::path host = platform::hostPath(templatePath);
  auto key = std::make_pair(host.string(), page);
  auto it = doc_->templates.find(key);
  try {
    if (it == doc_->templates.end()) {
      it = doc_->templates.emplace(key, importForm(*doc_->file, host, page)).first;
      if (!it->second)
        fail(Kind::TemplateUnreadable, std::string(templatePath));
      else
        doc_->livelli.insert(doc_->livelli.end(), it->second->livelli.begin(), it->second->livelli.end());
    }
  } catch (const std::exception& e) {
    fail(Kind::Failed, std::string("ImportPage: ") + e.what());
    return;
  }
  if (!it->second) return;
  const Forma& form = *it->second;
  const double scaleX = width > 0 ? width * unit_ / form.width : 1;
  const double scaleY = height > 0 ? height * unit_ / form.height : 1;
  // the form's box may not start at the origin: its corner goes to the point
  const double left = marginLeft_ + x * unit_ - form.left * scaleX;
  const double bottom = pageHeight_ - (marginTop_ + y * unit_) - form.height * scaleY - form.bottom * scaleY;
  // a box far beyond any page cannot be placed: the template cannot be used
  if (!doc_->contenuto.forma("T" + std::to_string(form.numero), scaleX, scaleY, left, bottom)) {
    fail(Kind::TemplateUnreadable, std::string(templatePath));
    it->second.reset();  // said once
    return;
  }
  if (std::find(doc_->formsOfPage.begin(), doc_->formsOfPage.end(), form.numero) == doc_->formsOfPage.end())
    doc_->formsOfPage.push_back(form.numero);
}

void PdfWriter::SetColorText(std::string_view colour) {
  if (!equalsNoCase(colour, "Black")) fail(Kind::Unsupported, "SetColorText(\"" + std::string(colour) + "\")");
}

void PdfWriter::DrawText(double x, double y, std::string_view text, int align) {
  if (!doc_ || !doc_->pageOpen) {
    fail(Kind::OutOfOrder, "DrawText(\"" + std::string(text) + "\")");
    return;
  }
  if (align != kAlignLeft) fail(Kind::Unsupported, callText("DrawText alignment", align));
  try {
    if (fontName_ != doc_->fontName) {
      doc_->fontName = fontName_;
      doc_->fontNumber = doc_->font(fontName_);
      doc_->fontResource = "F" + std::to_string(doc_->fontNumber);
    }
    std::vector<int>& fonts = doc_->fontsOfPage;
    if (std::find(fonts.begin(), fonts.end(), doc_->fontNumber) == fonts.end()) fonts.push_back(doc_->fontNumber);
    if (!doc_->contenuto.testo(doc_->fontResource, fontSize_, marginLeft_ + x * unit_,
                               pageHeight_ - (marginTop_ + y * unit_), text))
      fail(Kind::Failed, "DrawText(\"" + std::string(text) + "\") out of the page");
  } catch (const std::exception& e) {
    fail(Kind::Failed, std::string("DrawText: ") + e.what());
  }
}

void PdfWriter::EndPage() {
  if (!doc_ || !doc_->pageOpen) {
    fail(Kind::OutOfOrder, "EndPage");
    return;
  }
  try {
    doc_->writePage(pageWidth_, pageHeight_);
  } catch (const std::exception& e) {
    doc_->pageOpen = false;
    fail(Kind::Failed, std::string("EndPage: ") + e.what());
  }
}

bool PdfWriter::EndDoc() {
  if (!doc_) {
    fail(Kind::OutOfOrder, "EndDoc");
    return false;
  }
  if (doc_->pageOpen) EndPage();
  // a PDF without pages is refused by the viewers: nothing is written, and
  // the earlier file of that name stays
  if (!fatal() && doc_->pages == 0) fail(Kind::NoPages, path_);
  if (!fatal()) {
    try {
      doc_->end();
      // the device tells whether every byte reached the disk
      writeError_ = doc_->uscita.chiudi();
      writeErrno_ = doc_->uscita.erroreSistema();
      if (writeError_ == platform::FileError::None) {
        writeError_ = doc_->temporaneo.replaceTarget();
        writeErrno_ = doc_->temporaneo.systemError();
        // in place even when its folder then could not be flushed
        written_ = doc_->temporaneo.placed();
      }
    } catch (const std::exception&) {
      // not written; the earlier file stays
    }
    if (!written_) fail(Kind::OutputNotWritable, path_);
  }
  abandon();
  return written_;
}

void PdfWriter::OpenDoc() {
  if (!written_) {
    platform::msgBox(notWrittenMessage());
    return;
  }
  if (writeError_ != platform::FileError::None)
    platform::msgBox(platform::writtenUnconfirmed(shownName(path_, hostFile_), writeError_, writeErrno_));
  // with no viewer to show it, the user still has to learn where the file is
  const std::string name = platform::utf8ToCp1252(hostFile_.filename().string());
  const std::string folder = platform::utf8ToCp1252(hostFile_.parent_path().string());
  auto nonMostrato = [message = "Il file " + name + " e' stato scritto nella cartella " + folder +
                                ", ma non si riesce ad aprirlo con un visualizzatore di PDF"] {
    platform::msgBox(message);
  };
  if (!platform::launcher().openInViewer(hostFile_, nonMostrato)) nonMostrato();
}

std::string PdfWriter::notWrittenMessage() const {
  if (!begun_) return "Nessun documento PDF da aprire";
  const std::string head = "Il file " + shownName(path_, hostFile_) + " non e' stato scritto";
  if (writeError_ != platform::FileError::None) return head + ": " + platform::failureReason(writeError_, writeErrno_);
  for (const WriterError& e : errors_) {
    if (e.kind == Kind::NoPages) return head + ": nessuna pagina da stampare";
    if (e.kind == Kind::OutputNotWritable)
      return head + ": non si riesce a crearlo (forse e' aperto in un altro programma)";
    if (e.kind == Kind::TemplateUnreadable) return head + ": manca o non si legge il modello " + e.subject;
  }
  if (fatal()) return head + ": errore nella composizione del documento";
  return head + ": il documento non e' stato completato";
}

}  // namespace pdf
