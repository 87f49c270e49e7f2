/*
 * Draws one A4 page per template name in memory with qpdf and writes each to a PDF file of that
 * name. writeTemplates walks the list from templateNames and hands each entry to
 * writeTemplatePage, which wraps the drawing commands of contenuto into a page with its font and
 * title. Failures travel as text: exceptions are caught per page, and an empty string means the
 * file was written.
 */
#include "demo/templates.h"

#include <exception>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include "pdf/writer.h"
#include "print770/stampa770.h"
#include "printcu/pagine_comuni.h"
#include "records/numeri.h"

namespace demo {

namespace {

// A thin frame, and the name in the bottom margin, clear of the printed
// fields: grey, in Helvetica with WinAnsi codes.
std::string contenuto(const std::string& name) {
  // The frame starts 14 points in from the left and bottom edges, so taking 28 off each dimension
  // leaves 14 points on the right and at the top too.
  const std::string larghezza = records::numberText(pdf::kA4Width - 28);
  const std::string altezza = records::numberText(pdf::kA4Height - 28);
  // unparse gives the name as a PDF string with its delimiters and escapes, so a parenthesis in it
  // cannot end the Tj operand early.
  return "0.6 0.6 0.6 RG\n0.5 w\n14 14 " + larghezza + " " + altezza + " re\nS\n0.4 0.4 0.4 rg\nBT\n/F1 9 Tf\n" +
         "24 20 Td\n" + QPDFObjectHandle::newString(name).unparse() + " Tj\nET\n";
}

}  // namespace

const std::vector<std::string>& templateNames() {
  // from the page tables of the prints, so that a page added to a table has
  // its stand-in
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& modelli : {printcu::modelliCu(), print770::modelli770()})
      for (std::string_view m : modelli) n.emplace_back(m);
    return n;
  }();
  return names;
}

std::string writeTemplatePage(const std::filesystem::path& file, const std::string& name) {
  try {
    QPDF pdf;
    pdf.emptyPDF();
    pdf.setSuppressWarnings(true);
    QPDFObjectHandle font = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFObjectHandle page =
        QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 " + records::numberText(pdf::kA4Width) + " " +
                                records::numberText(pdf::kA4Height) + "] >>");
    QPDFObjectHandle risorse = QPDFObjectHandle::newDictionary();
    QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
    // The key must be the /F1 that the content stream selects with Tf; otherwise the text has no
    // font.
    fonts.replaceKey("/F1", font);
    risorse.replaceKey("/Font", fonts);
    page.replaceKey("/Resources", risorse);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, contenuto(name)));
    pdf.addPage(pdf.makeIndirectObject(page), false);
    QPDFObjectHandle info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    info.replaceKey("/Title", QPDFObjectHandle::newString(name));
    pdf.getTrailer().replaceKey("/Info", info);

    QPDFWriter writer(pdf, file.c_str());
    writer.setMinimumPDFVersion("1.3");
    writer.write();
  } catch (const std::exception& e) {
    return "cannot write " + file.string() + ": " + e.what();
  }
  return {};
}

std::string writeTemplates(const std::filesystem::path& folder) {
  for (const std::string& name : templateNames()) {
    std::string error = writeTemplatePage(folder / name, name);
    // Stops at the first failure; pages written before it stay in the folder.
    if (!error.empty()) return error;
  }
  return {};
}

}  // namespace demo
