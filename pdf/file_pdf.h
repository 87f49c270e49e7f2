#pragma once
// A PDF file written object by object as the document is made: each object
// goes to the output when it is finished, and only its place in the file is
// kept for the cross-reference table at the end, so a document of any
// number of pages costs the same memory. Objects read by qpdf (the template
// forms) are copied in with their numbers renewed.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <qpdf/QPDFObjectHandle.hh>
#include <zlib.h>

namespace pdf {

class Uscita;

class FilePdf {
 public:
  // Writes the header of a PDF 1.3 file to `uscita`.
  explicit FilePdf(Uscita& uscita);
  ~FilePdf();
  FilePdf(const FilePdf&) = delete;
  FilePdf& operator=(const FilePdf&) = delete;

  // A new object number, for an object written later.
  int riserva();
  // Writes object `n`: its value as PDF text (a dictionary, an array, ...).
  void oggetto(int n, std::string_view valore);
  // Writes object `n` as a stream with the keys `chiavi` (no /Length), its
  // `dati` compressed with Flate.
  void flussoCompresso(int n, std::string_view chiavi, std::string_view dati);
  // Copies each of `radici` (objects of one file) and every object they refer
  // to, however deep, an object named twice once; the numbers the roots have
  // here, in their order. A stream is written with what its bytes hold, with
  // the filters they still need (compressed on the way when they need none),
  // and without naming a file of its data outside the print.
  std::vector<int> copia(const std::vector<QPDFObjectHandle>& radici);

  // Object `n` written in pieces: apri, then scrivi as often as needed, then chiudi.
  void apri(int n);
  void scrivi(std::string_view testo);
  void chiudi();

  // Writes the cross-reference table and the trailer naming the catalogue
  // and the document information; the file is then complete.
  void termina(int catalogo, int informazioni);

 private:
  Uscita& uscita_;
  // Where object n begins, at n - 1; 0 until written. Four bytes an object
  // keep the table small beside the pages: a file stops at 4 GiB.
  std::deque<std::uint32_t> posti_;
  z_stream zlib_{};
  std::string compressi_;  // reused by every stream
};

}  // namespace pdf
