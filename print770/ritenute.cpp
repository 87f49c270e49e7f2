#include "print770/ritenute.h"

#include <span>
#include <string_view>

#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "archives/rigaritenuta.h"
#include "print/formati.h"
#include "print/pagina.h"
#include "print/stampa.h"
#include "print770/lettura.h"
#include "records/basew.h"
#include "records/text.h"

namespace print770 {

using records::basew;

namespace {

constexpr int kSlot = 2;
constexpr int kRighePerPagina = 12;
constexpr double kPasso = 1.7;  // from one row to the next
constexpr double kPuntiRighe = 10;
constexpr int kTipo = 11, kStampato = 18;
constexpr int kImporti[] = {3, 7, 8, 9};

// What a header item shows.
enum class Testata { cfspaziato, pagina, dich90, dich91, codfissost };
struct VoceTestata {
  Testata cosa;
  double x, y, punti;
};

constexpr VoceTestata kTestataStSv[] = {
    {Testata::cfspaziato, 9.3, 1.5, 12},
    {Testata::pagina, 17.1, 3.1, 12},
    {Testata::dich90, 11.1, 4.5, 10},
    {Testata::dich91, 19.3, 4.5, 10},
};
constexpr VoceTestata kTestata5Prima[] = {
    {Testata::pagina, 12.4, 0.3, 10},
    {Testata::codfissost, 4.2, 0.3, 10},
};
constexpr VoceTestata kTestata5Seguenti[] = {
    {Testata::codfissost, 3.9, 1.2, 10},
    {Testata::pagina, 11.9, 1.2, 10},
};

// One item of a row: a field (or a piece of the date rit16), its line, and
// its x on each kind of page; a negative x: not on that page.
enum class Pezzo { intero, giorno, mese, anno };
struct VoceRiga {
  int campo;
  Pezzo pezzo;
  int linea;  // 1 or 2
  double x770_4Prima, x770_4, x770_5, x770_8;
};
constexpr VoceRiga kVociRiga[] = {
    {1, Pezzo::intero, 1, 4.9, 4.9, 4.9, 4.9},
    {2, Pezzo::intero, 1, 6.1, 6.1, 6.0, 6.0},
    {3, Pezzo::intero, 1, 7.8, 7.8, 7.8, 7.8},
    {7, Pezzo::intero, 1, 10.9, 10.9, 10.7, 10.7},
    {8, Pezzo::intero, 1, 13.8, 13.9, 13.9, 13.9},
    {9, Pezzo::intero, 2, 4.8, 4.8, 4.8, 4.8},
    {10, Pezzo::intero, 2, 7.9, 7.9, 7.9, 7.9},
    {13, Pezzo::intero, 2, 8.8, 8.8, 8.7, 8.7},
    {14, Pezzo::intero, 2, 12.1, 12.1, 12.2, 12.3},
    {12, Pezzo::intero, 2, -1, -1, 13.9, -1},
    {16, Pezzo::giorno, 2, 13.9, 13.8, 15.5, 14.0},
    {16, Pezzo::mese, 2, 14.7, 14.7, 16.3, 14.8},
    {16, Pezzo::anno, 2, 15.5, 15.5, 17.1, 15.6},
};

// A kind of page: its row type, template, headers and where its rows lie.
struct TipoPagina {
  std::string_view tipo;
  std::string_view modello;
  std::span<const VoceTestata> testataPrima, testataSeguenti;
  double primaLinea1, primaLinea2;  // row 1
  double base1, base2;              // row r from 2: base + 1.7 r
};
constexpr TipoPagina kPagine[] = {
    {"1", "770_4.pdf", kTestataStSv, kTestataStSv, 5.8, 7.0, 4.5, 5.3},
    {"2", "770_5.pdf", kTestata5Prima, kTestata5Seguenti, 2.0, 3.16, 0.7, 1.5},
    {"3", "770_8.pdf", kTestataStSv, kTestataStSv, 5.7, 7.0, 4.5, 5.3},
};

class Sezione {
 public:
  explicit Sezione(Corsa770& corsa) : corsa_(corsa), w_(corsa.writer) {}

  // Every row in use: counted by its type, its mark cleared, rewritten.
  bool prepara() {
    auto& bw = basew();
    if (!leggiArchivio(kSlot, "RCU")) return false;
    // records past the end of the file are not in use: no need to read them
    corsa_.ultimaRiga = print::intervallo(1, static_cast<double>(corsa_.maxritenute), kSlot).ultimo;
    corsa_.righeDaStampare = {};
    for (long n = 1; n <= corsa_.ultimaRiga; ++n) {
      if (!leggi(n)) {
        if (fallita_) return false;
        continue;
      }
      for (std::size_t t = 0; t < std::size(kPagine); ++t)
        if (bw.campicu[kTipo] == kPagine[t].tipo) ++corsa_.righeDaStampare[t];
      bw.campicu[kStampato].assign(1, ' ');
      scriviriga();
    }
    return true;
  }

  bool stampa() {
    for (std::size_t t = 0; t < std::size(kPagine); ++t)
      if (!stampaTipo(kPagine[t], corsa_.righeDaStampare[t])) return false;
    return true;
  }

 private:
  // Whether record `numero` is a row in use, now in campicu; a read that
  // fails (its box shown) also sets fallita_.
  bool leggi(long numero) {
    auto& bw = basew();
    bw.canale = kSlot;
    bw.numrec = numero;
    if (!bw.leggirec()) {
      fallita_ = true;
      return false;
    }
    return leggiriga();
  }

  // The next row of type `tipo` not printed yet, after the one found last.
  bool cercariga(std::string_view tipo) {
    auto& bw = basew();
    while (++cercato_ <= corsa_.ultimaRiga) {
      if (!leggi(cercato_)) {
        if (fallita_) return false;
        continue;
      }
      if (bw.campicu[kStampato] == "X" || bw.campicu[kStampato] == "x") continue;
      if (bw.campicu[kTipo] == tipo) return true;
    }
    return false;
  }

  bool stampaTipo(const TipoPagina& tipo, long daStampare) {
    cercato_ = 0;
    for (int pagina = 1;; ++pagina) {
      iniziaPagina(tipo, pagina);
      int riga = 0;
      bool finito = false;
      while (riga < kRighePerPagina) {
        if (!cercariga(tipo.tipo)) {
          if (fallita_) return false;
          finito = true;
          break;
        }
        disegnaRiga(tipo, ++riga);
        basew().campicu[kStampato].assign(1, 'X');
        scriviriga();
        if (daStampare > 0) --daStampare;
      }
      w_.EndPage();
      if (finito || daStampare == 0) return true;
    }
  }

  void iniziaPagina(const TipoPagina& tipo, int pagina) {
    w_.BeginPage(0);
    w_.ImportPage(print::percorsoModello(tipo.modello), 1, 0, 0, 0, 0);
    const auto testata = pagina == 1 ? tipo.testataPrima : tipo.testataSeguenti;
    punti_ = testata.front().punti;
    w_.SetFont("CourierNew", punti_, 1, 0);
    w_.SetColorText("Black");
    for (const VoceTestata& v : testata) {
      font(v.punti);
      w_.DrawText(v.x, v.y, testoTestata(v.cosa, pagina), pdf::kAlignLeft);
    }
    font(kPuntiRighe);
  }

  std::string testoTestata(Testata cosa, int pagina) const {
    switch (cosa) {
      case Testata::cfspaziato: return corsa_.cfspaziato;
      case Testata::pagina: return std::to_string(pagina);
      case Testata::dich90: return archives::campo770(corsa_.campifcu, "dich90");
      case Testata::dich91: return archives::campo770(corsa_.campifcu, "dich91");
      case Testata::codfissost: return archives::campoSostituto(corsa_.campifcu, "codfissost");
    }
    return {};
  }

  void disegnaRiga(const TipoPagina& tipo, int riga) {
    const auto& bw = basew();
    const double y1 = riga == 1 ? tipo.primaLinea1 : tipo.base1 + kPasso * riga;
    const double y2 = riga == 1 ? tipo.primaLinea2 : tipo.base2 + kPasso * riga;
    for (const VoceRiga& v : kVociRiga) {
      const double x = tipo.modello == "770_5.pdf"   ? v.x770_5
                       : tipo.modello == "770_8.pdf" ? v.x770_8
                       : riga == 1                   ? v.x770_4Prima
                                                     : v.x770_4;
      if (x < 0) continue;
      const std::string& campo = bw.campicu[v.campo];
      std::string testo;
      switch (v.pezzo) {
        case Pezzo::intero: testo = importo(v.campo) ? stampato(v.campo) : campo; break;
        case Pezzo::giorno: testo = records::mid(campo, 1, 2); break;
        case Pezzo::mese: testo = records::mid(campo, 3, 2); break;
        case Pezzo::anno: testo = records::mid(campo, 5, 4); break;
      }
      w_.DrawText(x, v.linea == 1 ? y1 : y2, testo, pdf::kAlignLeft);
    }
  }

  static bool importo(int campo) {
    for (int k : kImporti)
      if (k == campo) return true;
    return false;
  }

  std::string stampato(int campo) {
    const std::string& stored = basew().campicu[campo];
    if (importoLungo(stored))
      segnalaImportoLungo(corsa_, "RCU record " + std::to_string(cercato_) + " " +
                                      std::string(archives::rigaritenutaLayout().at(std::to_string(campo)).name),
                          stored);
    return importoStampato(stored);
  }

  void font(double punti) {
    if (punti == punti_) return;
    punti_ = punti;
    w_.SetFont("CourierNew", punti_, 1, 0);
  }

  Corsa770& corsa_;
  pdf::Writer& w_;
  bool fallita_ = false;
  long cercato_ = 0;
  double punti_ = 0;
};

}  // namespace

bool leggiriga() {
  auto& bw = basew();
  const std::string& record = bw.recin[kSlot];
  const auto& layout = archives::rigaritenutaLayout();
  if (record.empty() || record[0] != records::kMarker) {
    records::split(layout, {}, bw.campicu);
    return false;
  }
  records::split(layout, record, bw.campicu);
  for (int k : kImporti) bw.campicu[k] = importoDaRiscrivere(bw.campicu[k]);
  return true;
}

bool scriviriga() {
  auto& bw = basew();
  bw.canale = kSlot;
  bw.recout[kSlot] = archives::immagineRiga(bw.campicu);
  return bw.scrivirec();
}

bool preparaRitenute(Corsa770& corsa) { return Sezione(corsa).prepara(); }

bool stampaRitenute(Corsa770& corsa) { return Sezione(corsa).stampa(); }

}  // namespace print770
