#pragma once
// The shared rules on texts: trimming and fitting a value to a field's
// width, cutting by position.
#include <string>
#include <string_view>

namespace records {

// Leading and trailing blanks (spaces only) removed.
std::string trimBlanks(std::string_view text);
// The same as a view into `text`, for reading without a copy.
std::string_view trimmedView(std::string_view text);
// Without leading blanks only, or trailing blanks only.
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);

// A value stored into a field of `width`: trimmed, then cut or padded on the
// right with blanks to exactly `width` characters.
std::string fieldText(std::string_view value, std::size_t width);

// Exactly `width` characters: cut, or padded on the right with blanks.
std::string padTo(std::string_view text, std::size_t width);

// The trimmed text with zeros on its left up to `width` characters; a longer
// text is kept whole.
std::string zeroPad(std::string_view text, std::size_t width);

// A field that no write ever reached (only NUL bytes) as as many blanks;
// any other text unchanged.
std::string blankIfNul(std::string_view field);

// Control characters (below 0x20, and 0x7F) become blanks in place: a CR LF
// stored inside a field must not break the record or list it is copied into.
void blankControls(std::string& text);

// Characters pos (from 1) to pos + width - 1, fewer when the text ends first.
std::string mid(std::string_view text, std::size_t pos, std::size_t width = std::string::npos);
// The same as a view into `text`.
std::string_view midView(std::string_view text, std::size_t pos, std::size_t width = std::string::npos);

}  // namespace records
