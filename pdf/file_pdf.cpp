/*
 * Numbers PDF objects, writes them to the output one after another and closes the file with the
 * table of their offsets. A number is reserved first, so that an object can be named by others
 * before it is written; apri then records where it starts. Objects brought over from PoDoFo pass
 * through a worklist: turning one into text reserves numbers for the references in it and queues
 * them, until the queue is empty. termina comes last and needs every reserved number to have been
 * written.
 */
#include "pdf/file_pdf.h"

#include <podofo/podofo.h>

#include <charconv>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "pdf/uscita.h"

namespace pdf {

namespace {

// The binary comment tells transfer programs that the file is not text.
constexpr std::string_view kTestata = "%PDF-1.3\n%\xE2\xE3\xCF\xD3\n";

void intero(std::string& out, std::uint64_t n) {
  // The largest 64-bit value has 20 digits, so the conversion always fits.
  char buf[24];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

// The stream's bytes as they stand in the file (still encoded by its filters).
std::string datiGrezzi(const PoDoFo::PdfStream& stream) {
  char* buffer = nullptr;
  PoDoFo::pdf_long length = 0;
  stream.GetCopy(&buffer, &length);
  // GetCopy hands over a buffer allocated by PoDoFo, which its own podofo_free must release; the
  // holder does so even if building the string throws.
  std::unique_ptr<char, void (*)(void*)> own(buffer, PoDoFo::podofo_free);
  return std::string(buffer ? buffer : "", buffer ? static_cast<std::size_t>(length) : 0);
}

// Writes the objects reached from one root, giving each a number of the new
// file the first time a reference names it.
class Copiatura {
 public:
  Copiatura(FilePdf& file, const PoDoFo::PdfVecObjects* origine) : file_(file), origine_(origine) {}

  // The number is stored before the object is written, so objects that refer to each other in a
  // circle end here: the second mention finds the entry and queues nothing.
  int numero(const PoDoFo::PdfReference& ref) {
    auto [it, nuovo] = numeri_.try_emplace(ref, 0);
    if (nuovo) {
      it->second = file_.riserva();
      daScrivere_.emplace_back(ref, it->second);
    }
    return it->second;
  }

  void scriviTutti() {
    while (!daScrivere_.empty()) {
      // Copied out before the pop, since writing the object may add to the same vector.
      const auto [ref, n] = daScrivere_.back();
      daScrivere_.pop_back();
      const PoDoFo::PdfObject* o = origine_ ? origine_->GetObject(ref) : nullptr;
      if (!o) {
        file_.oggetto(n, "null");  // a reference to nothing reads as null
        continue;
      }
      scriviOggetto(n, *o);
    }
  }

  void scriviOggetto(int n, const PoDoFo::PdfObject& o) {
    std::string testo;
    // Making the text first also reserves the numbers of whatever the object refers to.
    valore(testo, o, o.HasStream());
    file_.apri(n);
    if (!o.HasStream()) {
      file_.scrivi(testo);
    } else {
      const std::string dati = datiGrezzi(*o.GetStream());
      // the dictionary ends with the length of the bytes as copied
      testo.resize(testo.size() - 2);
      testo += "/Length ";
      intero(testo, dati.size());
      testo += ">>\nstream\n";
      file_.scrivi(testo);
      file_.scrivi(dati);
      file_.scrivi("\nendstream");
    }
    file_.chiudi();
  }

 private:
  // `v` as PDF text; a stream's own /Length is left out (written again).
  void valore(std::string& out, const PoDoFo::PdfVariant& v, bool flusso = false) {
    switch (v.GetDataType()) {
      case PoDoFo::ePdfDataType_Dictionary:
        out += "<<";
        for (const auto& [chiave, oggetto] : v.GetDictionary().GetKeys()) {
          // Skipping the key also keeps a length held in a separate object from being numbered and
          // copied. Nested dictionaries are called without the flag and keep their /Length.
          if (flusso && chiave == PoDoFo::PdfName::KeyLength) continue;
          out += '/';
          out += chiave.GetEscapedName();
          out += ' ';
          valore(out, *oggetto);
        }
        out += ">>";
        return;
      case PoDoFo::ePdfDataType_Array:
        out += '[';
        for (const PoDoFo::PdfObject& elemento : v.GetArray()) {
          valore(out, elemento);
          out += ' ';
        }
        out += ']';
        return;
      case PoDoFo::ePdfDataType_Reference:
        intero(out, static_cast<std::uint64_t>(numero(v.GetReference())));
        out += " 0 R";
        return;
      default: {
        std::string s;
        v.ToString(s, PoDoFo::ePdfWriteMode_Compact);
        out += s;
        return;
      }
    }
  }

  FilePdf& file_;
  const PoDoFo::PdfVecObjects* origine_;
  std::map<PoDoFo::PdfReference, int> numeri_;
  std::vector<std::pair<PoDoFo::PdfReference, int>> daScrivere_;
};

}  // namespace

FilePdf::FilePdf(Uscita& uscita) : uscita_(uscita) {
  if (deflateInit(&zlib_, Z_DEFAULT_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit");
  uscita_.Write(kTestata.data(), kTestata.size());
}

FilePdf::~FilePdf() { deflateEnd(&zlib_); }

int FilePdf::riserva() {
  // The zero marks a number not yet written; no object can start at offset 0, where the header
  // stands. Numbers begin at 1, as entry 0 of the table is reserved by the format.
  posti_.push_back(0);
  return static_cast<int>(posti_.size());
}

void FilePdf::apri(int n) {
  const std::size_t posto = uscita_.Tell();
  if (posto > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("a PDF file of over 4 GiB");
  // at() throws for a number that was never reserved, 0 included.
  posti_.at(static_cast<std::size_t>(n) - 1) = static_cast<std::uint32_t>(posto);
  std::string testa;
  intero(testa, static_cast<std::uint64_t>(n));
  testa += " 0 obj\n";
  scrivi(testa);
}

void FilePdf::scrivi(std::string_view testo) { uscita_.Write(testo.data(), testo.size()); }

void FilePdf::chiudi() { scrivi("\nendobj\n"); }

void FilePdf::oggetto(int n, std::string_view valore) {
  apri(n);
  scrivi(valore);
  chiudi();
}

void FilePdf::flussoCompresso(int n, std::string_view chiavi, std::string_view dati) {
  // one deflate pass over the whole stream; the compressor is reset, not rebuilt
  if (deflateReset(&zlib_) != Z_OK) throw std::runtime_error("deflateReset");
  // With room for the worst case, a single Z_FINISH call can reach Z_STREAM_END. Compression
  // precedes apri because the length goes in front of the data.
  compressi_.resize(deflateBound(&zlib_, static_cast<uLong>(dati.size())));
  zlib_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati.data()));
  zlib_.avail_in = static_cast<uInt>(dati.size());
  zlib_.next_out = reinterpret_cast<Bytef*>(compressi_.data());
  zlib_.avail_out = static_cast<uInt>(compressi_.size());
  if (deflate(&zlib_, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate");
  const std::size_t lunghezza = compressi_.size() - zlib_.avail_out;

  std::string testa = "<<";
  testa += chiavi;
  testa += "/Filter /FlateDecode /Length ";
  intero(testa, lunghezza);
  testa += ">>\nstream\n";
  apri(n);
  scrivi(testa);
  scrivi(std::string_view(compressi_.data(), lunghezza));
  scrivi("\nendstream");
  chiudi();
}

int FilePdf::copia(const PoDoFo::PdfObject& radice) {
  // The map of numbers lasts for one call: an object shared by two roots copied separately is
  // written twice.
  Copiatura c(*this, radice.GetOwner());
  const int n = radice.Reference().IsIndirect() ? c.numero(radice.Reference()) : riserva();
  // A direct root has no reference to queue, so it is written here.
  if (!radice.Reference().IsIndirect()) c.scriviOggetto(n, radice);
  c.scriviTutti();
  return n;
}

void FilePdf::termina(int catalogo, int informazioni) {
  // Taken before the table is written, since startxref must point at its first byte.
  const std::uint64_t inizio = uscita_.Tell();
  std::string xref = "xref\n0 ";
  intero(xref, posti_.size() + 1);
  xref += "\n0000000000 65535 f \n";
  scrivi(xref);
  std::string righe;
  for (std::uint64_t posto : posti_) {
    if (posto == 0) throw std::logic_error("an object reserved but not written");
    // an entry is 20 bytes: ten digits of the offset, the generation, "n"
    char riga[] = "0000000000 00000 n \n";
    // Digits are filled in from the right: offset 15 puts 5 at index 9 and 1 at index 8, then
    // stops, giving 0000000015.
    for (int i = 9; i >= 0 && posto > 0; --i, posto /= 10) riga[i] = static_cast<char>('0' + posto % 10);
    righe.append(riga, 20);
    if (righe.size() >= 64 * 1024) {
      scrivi(righe);
      righe.clear();
    }
  }
  scrivi(righe);
  std::string coda = "trailer\n<</Size ";
  intero(coda, posti_.size() + 1);
  coda += "/Root ";
  intero(coda, static_cast<std::uint64_t>(catalogo));
  coda += " 0 R/Info ";
  intero(coda, static_cast<std::uint64_t>(informazioni));
  coda += " 0 R>>\nstartxref\n";
  intero(coda, inizio);
  coda += "\n%%EOF\n";
  scrivi(coda);
}

}  // namespace pdf
