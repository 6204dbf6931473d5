// Text of the screen file: display names are UTF-8; names written by older
// programs in a Chinese code page are taken as GB18030.
#pragma once

#include <string>

// UTF-8 when the bytes are valid UTF-8, else GB18030; bytes that neither
// decodes become U+FFFD.
std::u16string DecodeFileText(const std::string& bytes);
