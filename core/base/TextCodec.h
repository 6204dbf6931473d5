// Text conversions at the library's edges: paths arrive as UTF-16, the file
// system and the logs inside work in UTF-8, dump and log files are UTF-16LE.
#pragma once

#include <string>

// UTF-16 (zero-terminated) to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(const char16_t* text);
std::string Utf16ToUtf8(const std::u16string& text);

// UTF-8 to UTF-16; invalid sequences become U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(const std::string& text);

// UTF-8 text as UTF-16LE bytes, without a byte-order mark.
std::string Utf8ToUtf16LeBytes(const std::string& text);
