/*
 * Begins and ends a print document around one writer, and fits a requested record range to the
 * archive. inizia comes before the pages, concludi after the last.
 */
#include "print/stampa.h"

#include <cmath>
#include <limits>

#include "records/numeri.h"
#include "records/text.h"

namespace print {

namespace {
constexpr double kSetupFontSize = 8;
}

Documento::Documento() : writer_(pdf::newWriter()) {}

void Documento::inizia(const std::string& percorso) {
  pdf::Writer& w = *writer_;
  w.SetPageView(pdf::kPageViewNone);
  w.BeginDoc(percorso);
  w.SetFont("CourierNew", kSetupFontSize, 1, 0);
  w.SetScale(pdf::kScaleCentimetres, 1.0);
  w.SetPaperSize(pdf::kPaperA4, 0, 0);
  w.SetMargins(0, 0, 0, 0, pdf::kMarginsAllPages);
  w.SetPageView(pdf::kPageViewNone);
  w.SetViewerPreferences(pdf::kViewerPreferencesNone);
}

bool Documento::concludi() {
  const bool scritto = writer_->EndDoc();
  // Called whatever EndDoc returned; the result was kept first for the caller.
  writer_->OpenDoc();
  return scritto;
}

Intervallo intervallo(double dal, double al, const records::Canale& archivio) {
  // a short last record is a record too
  const long records = archivio.records();
  Intervallo r;
  // A bound that is not finite leaves its side open. With 10 records, 0 to 50 becomes 1 to 10.
  r.primo = std::isfinite(dal) ? records::interoEntro(dal, 1L, records::kMassimoRecord) : 1;
  r.ultimo = std::isfinite(al) ? records::interoEntro(al, std::numeric_limits<long>::min(), records) : records;
  return r;
}

}  // namespace print
