/*
 * Draws one A4 page per template name with PoDoFo and writes it to disk. Each name in the list
 * serves as the file name, the text printed on the page and the document title. The batch stops at
 * the first file that fails and returns its message, leaving the pages already written in place.
 */
#include "pdf/templates.h"

#include <podofo/podofo.h>

#include "pdf/writer.h"

namespace pdf {

// Built on the first call and shared by later ones. The numbering has gaps: cuo runs 1, 2, then 4
// to 12, and 770_ skips 6 and 7.
const std::vector<std::string>& templateNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n{"cuo1.pdf", "cuo2.pdf"};
    for (int i = 4; i <= 12; ++i) n.push_back("cuo" + std::to_string(i) + ".pdf");
    for (int i = 1; i <= 10; ++i) n.push_back("cus" + std::to_string(i) + ".pdf");
    for (int i : {1, 2, 3, 4, 5, 8, 9}) n.push_back("770_" + std::to_string(i) + ".pdf");
    n.push_back("impegno.pdf");
    return n;
  }();
  return names;
}

std::string writeTemplatePage(const std::filesystem::path& file, const std::string& name) {
  PoDoFo::PdfError::EnableLogging(false);
  try {
    PoDoFo::PdfMemDocument doc;
    PoDoFo::PdfPage* page = doc.CreatePage(PoDoFo::PdfRect(0, 0, kA4Width, kA4Height));
    PoDoFo::PdfPainter painter;
    painter.SetPage(page);
    // a thin frame, and the name in the bottom margin, clear of the printed fields
    painter.SetStrokingColor(0.6, 0.6, 0.6);
    painter.SetStrokeWidth(0.5);
    painter.Rectangle(14, 14, kA4Width - 28, kA4Height - 28);
    painter.Stroke();
    PoDoFo::PdfFont* font =
        doc.CreateFont("Helvetica", false, false, false, PoDoFo::PdfEncodingFactory::GlobalWinAnsiEncodingInstance(),
                       PoDoFo::PdfFontCache::eFontCreationFlags_AutoSelectBase14, false);
    font->SetFontSize(9);
    painter.SetFont(font);
    painter.SetColor(0.4, 0.4, 0.4);
    // PDF coordinates start at the bottom-left corner, so y = 20 lies near the foot of the page,
    // just inside the frame at 14.
    painter.DrawText(24, 20, PoDoFo::PdfString(name.c_str()));
    painter.FinishPage();
    doc.GetInfo()->SetTitle(PoDoFo::PdfString(name.c_str()));
    doc.Write(file.c_str());
  } catch (const PoDoFo::PdfError& e) {
    const char* error = PoDoFo::PdfError::ErrorName(e.GetError());
    return "cannot write " + file.string() + ": " + (error ? error : "PdfError");
  }
  return {};
}

std::string writeTemplates(const std::filesystem::path& folder) {
  for (const std::string& name : templateNames()) {
    std::string error = writeTemplatePage(folder / name, name);
    if (!error.empty()) return error;
  }
  return {};
}

}  // namespace pdf
