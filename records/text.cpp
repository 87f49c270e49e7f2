/*
 * Trims, pads and cuts fixed-width text and replaces control bytes. The functions build on one
 * another: trimBlanks copies what trimmedView finds, fieldText trims before padTo fits the width,
 * and mid copies what midView cuts. Only the space counts as a blank here, so tabs and NULs
 * survive trimming. The two view functions point into the caller's text, which must outlive the
 * result.
 */
#include "records/text.h"

namespace records {

std::string_view trimmedView(std::string_view text) {
  // plain loops: find_first_not_of searches a set for every character
  std::size_t first = 0, end = text.size();
  while (first < end && text[first] == ' ') ++first;
  while (end > first && text[end - 1] == ' ') --end;
  // For a text of blanks only, first has reached end, so this is an empty view and not an error.
  return text.substr(first, end - first);
}

std::string trimBlanks(std::string_view text) { return std::string(trimmedView(text)); }

std::string trimLeft(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string trimRight(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string padTo(std::string_view text, std::size_t width) {
  // substr stops at the text's end, so only the resize below lengthens: "ab" at width 4 becomes
  // "ab" and two blanks.
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string fieldText(std::string_view value, std::size_t width) { return padTo(trimBlanks(value), width); }

std::string zeroPad(std::string_view text, std::size_t width) {
  std::string out = trimBlanks(text);
  // "7" at width 3 becomes "007", and an empty or blank text becomes all zeros.
  if (out.size() < width) out.insert(0, width - out.size(), '0');
  return out;
}

void blankControls(std::string& text) {
  // without branches and over a plain pointer (a char store could alias the
  // string's own length), so that the compiler does whole vectors at a time
  char* p = text.data();
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto u = static_cast<unsigned char>(p[i]);
    const bool control = (u < 0x20) | (u == 0x7F);
    p[i] = control ? ' ' : p[i];
  }
}

std::string blankIfNul(std::string_view field) {
  // One byte other than NUL is enough to keep the whole field, its NULs included.
  if (field.find_first_not_of('\0') == std::string_view::npos) return std::string(field.size(), ' ');
  return std::string(field);
}

std::string_view midView(std::string_view text, std::size_t pos, std::size_t width) {
  // Position 0 would wrap round in pos - 1 and make substr throw; both ends give an empty view
  // instead.
  if (pos < 1 || pos > text.size()) return {};
  return text.substr(pos - 1, width);
}

std::string mid(std::string_view text, std::size_t pos, std::size_t width) {
  return std::string(midView(text, pos, width));
}

}  // namespace records
