#include "pdf/file_pdf.h"

#include <charconv>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDFObjectHandle.hh>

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

// The filters a stream's bytes need as qpdf reads them, each with its
// parameters (null for none): a /Crypt filter is undone by the reading.
struct Filtri {
  std::vector<QPDFObjectHandle> nomi, parametri;
  bool rifatti = false;  // not the template's own: a /Crypt filter left out
};

// The filters of the stream with dictionary `chiavi`. qpdf decrypts by the
// stream's own /Crypt filter only when the filter stands in an array with
// parameters that name it, where readers take it alone, or with no name
// (Identity), too: the template's dictionary is given that form here,
// before its bytes are read.
Filtri filtriDeiDati(QPDFObjectHandle chiavi) {
  QPDFObjectHandle filtro = chiavi.getKey("/Filter"), parametri = chiavi.getKey("/DecodeParms");
  std::vector<QPDFObjectHandle> nomi;
  if (filtro.isArray())
    nomi = filtro.getArrayAsVector();
  else if (!filtro.isNull())
    nomi.push_back(filtro);
  Filtri f;
  QPDFObjectHandle perQpdf = QPDFObjectHandle::newArray(), parametriPerQpdf = QPDFObjectHandle::newArray();
  for (std::size_t i = 0; i < nomi.size(); ++i) {
    QPDFObjectHandle p = parametri.isArray()             ? parametri.getArrayItem(static_cast<int>(i))
                         : i == 0 && !parametri.isNull() ? parametri
                                                         : QPDFObjectHandle::newNull();
    perQpdf.appendItem(nomi[i]);
    if (nomi[i].isNameAndEquals("/Crypt")) {
      f.rifatti = true;
      QPDFObjectHandle nome = p.isDictionary() ? p.getKey("/Name") : QPDFObjectHandle::newNull();
      QPDFObjectHandle crypt = QPDFObjectHandle::newDictionary();
      crypt.replaceKey("/Name", nome.isName() ? nome : QPDFObjectHandle::newName("/Identity"));
      parametriPerQpdf.appendItem(crypt);
      continue;
    }
    parametriPerQpdf.appendItem(p);
    f.nomi.push_back(nomi[i]);
    f.parametri.push_back(p);
  }
  if (f.rifatti) {
    chiavi.replaceKey("/Filter", perQpdf);
    chiavi.replaceKey("/DecodeParms", parametriPerQpdf);
  }
  return f;
}

// Writes the objects reached from one root, giving each a number of the new
// file the first time a reference names it.
class Copiatura {
 public:
  explicit Copiatura(FilePdf& file) : file_(file) {}

  // The new number of object `o`, which is written the first time it is named.
  int numero(QPDFObjectHandle o) {
    auto [it, nuovo] = numeri_.try_emplace(o.getObjGen(), 0);
    if (nuovo) {
      it->second = file_.riserva();
      daScrivere_.emplace_back(o, it->second);
    }
    return it->second;
  }

  void scriviTutti() {
    while (!daScrivere_.empty()) {
      auto [oggetto, n] = daScrivere_.back();
      daScrivere_.pop_back();
      scriviOggetto(n, oggetto);
    }
  }

  void scriviOggetto(int n, QPDFObjectHandle o) {
    if (!o.isStream()) {
      std::string testo;
      valore(testo, o, true);
      file_.oggetto(n, testo);
      return;
    }
    QPDFObjectHandle chiavi = o.getDict();
    const Filtri filtri = filtriDeiDati(chiavi);
    std::string testo;
    for (auto& [chiave, v] : chiavi.ditems()) {
      // the length is written again for the bytes as copied; the bytes are
      // the data, never a file the template names (nor a form or an image
      // for which a reader would fetch one: /Ref, /OPI)
      if (chiave == "/Length" || chiave == "/F" || chiave == "/FFilter" || chiave == "/FDecodeParms" ||
          chiave == "/Ref" || chiave == "/OPI")
        continue;
      if (chiave == "/DecodeParms" && (filtri.nomi.empty() || filtri.rifatti)) continue;
      if (chiave == "/Filter") {
        if (filtri.rifatti && !filtri.nomi.empty()) scriviFiltri(testo, filtri);
        if (filtri.rifatti || filtri.nomi.empty()) continue;
      }
      nome(testo, chiave);
      testo += ' ';
      valore(testo, v);
    }
    // read through the template's encryption, still encoded by its filters
    const std::shared_ptr<Buffer> grezzi = o.getRawStreamData();
    const std::string_view dati(reinterpret_cast<const char*>(grezzi->getBuffer()), grezzi->getSize());
    if (filtri.nomi.empty()) {
      file_.flussoCompresso(n, testo, dati);
      return;
    }
    testo = "<<" + testo + "/Length ";
    intero(testo, dati.size());
    testo += ">>\nstream\n";
    file_.apri(n);
    file_.scrivi(testo);
    file_.scrivi(dati);
    file_.scrivi("\nendstream");
    file_.chiudi();
  }

 private:
  static void nome(std::string& out, const std::string& chiave) { out += QPDFObjectHandle::newName(chiave).unparse(); }

  // The filters and parameters left: one filter alone, more in arrays.
  void scriviFiltri(std::string& out, const Filtri& filtri) {
    const bool uno = filtri.nomi.size() == 1;
    bool parametri = false;
    out += uno ? "/Filter " : "/Filter [";
    for (QPDFObjectHandle filtro : filtri.nomi) {
      valore(out, filtro);
      out += ' ';
    }
    if (!uno) out += ']';
    for (QPDFObjectHandle p : filtri.parametri) parametri = parametri || !p.isNull();
    if (!parametri) return;
    out += uno ? "/DecodeParms " : "/DecodeParms [";
    for (QPDFObjectHandle p : filtri.parametri) {
      valore(out, p);
      out += ' ';
    }
    if (!uno) out += ']';
  }

  // `v` as PDF text; an object of its own is named by its new number, and
  // written, when it is a number, a name, a string..., with its value.
  void valore(std::string& out, QPDFObjectHandle v, bool radice = false) {
    if (!radice && v.isIndirect()) {
      intero(out, static_cast<std::uint64_t>(numero(v)));
      out += " 0 R";
      return;
    }
    if (v.isDictionary()) {
      out += "<<";
      for (auto& [chiave, elemento] : v.ditems()) {
        nome(out, chiave);
        out += ' ';
        valore(out, elemento);
      }
      out += ">>";
    } else if (v.isArray()) {
      out += '[';
      for (QPDFObjectHandle elemento : v.aitems()) {
        valore(out, elemento);
        out += ' ';
      }
      out += ']';
    } else {
      out += v.unparseResolved();
    }
  }

  FilePdf& file_;
  std::map<QPDFObjGen, int> numeri_;
  std::vector<std::pair<QPDFObjectHandle, int>> daScrivere_;
};

}  // namespace

FilePdf::FilePdf(Uscita& uscita) : uscita_(uscita) {
  if (deflateInit(&zlib_, Z_DEFAULT_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit");
  uscita_.accoda(kTestata.data(), kTestata.size());
}

FilePdf::~FilePdf() { deflateEnd(&zlib_); }

int FilePdf::riserva() {
  // The zero marks a number not yet written; no object can start at offset 0, where the header
  // stands. Numbers begin at 1, as entry 0 of the table is reserved by the format.
  posti_.push_back(0);
  return static_cast<int>(posti_.size());
}

void FilePdf::apri(int n) {
  const std::size_t posto = uscita_.posizione();
  if (posto > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("a PDF file of over 4 GiB");
  posti_.at(static_cast<std::size_t>(n) - 1) = static_cast<std::uint32_t>(posto);
  std::string testa;
  intero(testa, static_cast<std::uint64_t>(n));
  testa += " 0 obj\n";
  scrivi(testa);
}

void FilePdf::scrivi(std::string_view testo) { uscita_.accoda(testo.data(), testo.size()); }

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

std::vector<int> FilePdf::copia(const std::vector<QPDFObjectHandle>& radici) {
  Copiatura c(*this);
  std::vector<int> numeri;
  for (const QPDFObjectHandle& radice : radici) {
    const int n = radice.isIndirect() ? c.numero(radice) : riserva();
    if (!radice.isIndirect()) c.scriviOggetto(n, radice);
    numeri.push_back(n);
  }
  c.scriviTutti();
  return numeri;
}

void FilePdf::termina(int catalogo, int informazioni) {
  const std::uint64_t inizio = uscita_.posizione();
  std::string xref = "xref\n0 ";
  intero(xref, posti_.size() + 1);
  xref += "\n0000000000 65535 f \n";
  scrivi(xref);
  std::string righe;
  for (std::uint64_t posto : posti_) {
    if (posto == 0) throw std::logic_error("an object reserved but not written");
    // an entry is 20 bytes: ten digits of the offset, the generation, "n"
    char riga[] = "0000000000 00000 n \n";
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
