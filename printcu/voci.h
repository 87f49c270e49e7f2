#pragma once
// The row makers of the certificate page tables: a field of the agent or of
// the employee, or a literal, at a place in centimetres and a size in points.
#include <cstdint>
#include <string_view>

#include "fields/sorgenti.h"
#include "print/formati.h"
#include "print/pagina.h"

namespace printcu::voci {

inline constexpr auto kSpaziato16 = print::spaziato(16);
inline constexpr auto kData1 = print::dataPezzi(1);  // gg mm  aaaa
inline constexpr auto kData = print::dataPezzi(2);   // gg  mm aaaa

// The agent's field at 10 or 11 points.
constexpr print::Voce s(double x, double y, std::uint8_t punti, std::string_view nome,
                        print::Formato formato = print::kTesto) {
  return {x, y, punti, fields::sostituto(nome), formato};
}
// The employee's field at 10 points.
constexpr print::Voce d(double x, double y, std::string_view nome, print::Formato formato = print::kTesto) {
  return {x, y, 10, fields::dipendente(nome), formato};
}
// A literal at 10 points.
constexpr print::Voce k(double x, double y, std::string_view testo) { return {x, y, 10, fields::costante(testo)}; }

}  // namespace printcu::voci
