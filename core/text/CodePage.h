#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Code page of texts in the .dat file and the radio image. Texts are held in
// memory as bytes of this code page and converted to UTF-8 for display.
enum class CodePage { Cp936, Cp1252, Cp1251 };

// The rule: code page 936 when the locale code is "404" or "804" or the
// system major version is 6 or more, unless the locale code is "407"
// (Windows-1252) or "419" (Windows-1251).
CodePage codePageFor(std::string_view localeCode, int osMajor);

// The code page chosen from gLocaleCode and gOSMajor.
CodePage textCodePage();

// UTF-8 to code-page bytes; characters the code page cannot hold become "?".
std::string encodeText(std::string_view utf8, CodePage cp);
std::string encodeText(std::string_view utf8);

// Code-page bytes to UTF-8; undecodable bytes become "?".
std::string decodeText(std::string_view bytes, CodePage cp);
std::string decodeText(std::string_view bytes);

// Length of the longest prefix of bytes that is at most maxBytes long and
// does not end inside a two-byte character.
std::size_t wholeCharPrefix(std::string_view bytes, std::size_t maxBytes, CodePage cp);

// UTF-8 text encoded and cut to at most maxBytes without splitting a character.
std::string encodeCut(std::string_view utf8, std::size_t maxBytes, CodePage cp);
std::string encodeCut(std::string_view utf8, std::size_t maxBytes);
