#pragma once
// Texts of the core are single-byte Windows-1252 strings: one character is one
// byte, so record positions and widths are exact. Conversion to Unicode
// happens only where a text meets the user (widgets) or the host file system.
#include <string>
#include <string_view>

namespace platform {

// Unicode code point of a Windows-1252 byte. The five bytes that the code page
// leaves undefined map to the C1 control of the same value, so that every byte
// survives a round trip.
char32_t cp1252ToUnicode(unsigned char byte);

// Windows-1252 byte of a code point, or '?' when the code page cannot hold it.
unsigned char unicodeToCp1252(char32_t code);

std::string cp1252ToUtf8(std::string_view text);
// A character the code page cannot hold becomes '?', and so does each byte
// of an invalid UTF-8 sequence (overlong forms and surrogates included).
std::string utf8ToCp1252(std::string_view text);

// Upper case as Windows-1252 knows it (à becomes À, š becomes Š).
char upperCp1252(char c);
std::string upperCp1252(std::string_view text);

}  // namespace platform
