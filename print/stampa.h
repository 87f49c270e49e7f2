#pragma once
// What every print run shares: its one writer with the set-up calls, its
// pages, its end (each unreadable template reported once, the viewer opened
// only on a document written whole), and the record range kept within the
// archive it reads.
#include <memory>
#include <string>
#include <string_view>

#include "fields/sorgenti.h"
#include "pdf/writer.h"
#include "print/pagina.h"
#include "records/canale.h"

namespace print {

class Documento {
 public:
  Documento();  // a new writer object (pdf::newWriter)

  // SetPageView(0); BeginDoc(path); SetFont("CourierNew", 8, 1, 0);
  // SetScale(centimetres, 1.0); SetPaperSize(A4); SetMargins(0, 0, 0, 0, -1);
  // SetPageView(0); SetViewerPreferences(0). The writer puts the file in place
  // only once EndDoc has written it whole.
  void inizia(const std::string& percorso);
  void pagina(const PaginaRisolta& pagina, const fields::Lettore& dati) { pagina.disegna(*writer_, dati); }
  pdf::Writer& writer() { return *writer_; }

  // EndDoc, then OpenDoc: the viewer opens only on a document written whole;
  // otherwise one box says why it was not written (a missing template by its
  // path, once however many pages use it; a full disk; no page to print) and
  // any earlier file stays. A written file that no viewer can show is named
  // in a box with its folder. Returns whether it was written.
  bool concludi();

 private:
  std::unique_ptr<pdf::Writer> writer_;
};

// The records a run visits: from `dal` (at least 1) to `al`, but not past the
// last record of the open archive. An empty range has primo > ultimo.
struct Intervallo {
  long primo = 1, ultimo = 0;
};
Intervallo intervallo(double dal, double al, const records::Canale& archivio);

}  // namespace print
