/*
 * Keeps the office codes of the two CT sections in step with the chosen section, working on plain
 * texts without any widget. Both rules find the chosen code through one helper and change the
 * caller's `Sedi` in place.
 */
#include "agent/quadroct.h"

#include "platform/cp1252.h"
#include "records/text.h"

namespace agent {

namespace {

constexpr const char* kNessunaSede = "000";

// The chosen section's code, or null for a choice that is neither A nor B.
std::string* scelta(const std::string& tiposcelta, Sedi& sedi, std::string** altra) {
  // `altra` is set only together with a non-null result, so callers test the result first.
  const std::string s = platform::upperCp1252(tiposcelta);
  if (s == "A") {
    *altra = &sedi.intermediario;
    return &sedi.sostituto;
  }
  if (s == "B") {
    *altra = &sedi.sostituto;
    return &sedi.intermediario;
  }
  return nullptr;
}

}  // namespace

bool maiuscolo(std::string_view campo) { return campo == "tiposcelta" || campo == "fisconline" || campo == "entratel"; }

void proponiSede(const std::string& tiposcelta, Sedi& sedi) {
  std::string* altra = nullptr;
  std::string* sede = scelta(tiposcelta, sedi, &altra);
  if (sede && records::trimBlanks(*sede).empty()) *sede = kNessunaSede;
}

void sceltaSezione(const std::string& tiposcelta, Sedi& sedi) {
  std::string* altra = nullptr;
  std::string* sede = scelta(tiposcelta, sedi, &altra);
  // With neither A nor B chosen, both codes stay as they are.
  if (!sede) return;
  if (records::trimBlanks(*sede).empty()) *sede = kNessunaSede;
  *altra = "   ";
}

}  // namespace agent
