/*
 * Turns bytes of unknown encoding into UTF-16 by trying UTF-8 first and GB18030 second.
 */
#include "core/settings/FileText.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "core/base/TextCodec.h"

namespace {

// GB18030 to UTF-8 through iconv; false when the converter is missing or
// the bytes are not GB18030.
bool Gb18030ToUtf8(const std::string& bytes, std::string& out) {
  iconv_t cd = ::iconv_open("UTF-8", "GB18030");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in = bytes;
  // Four output bytes for each input byte exceed what GB18030 text needs, so one iconv call is
  // enough; the extra 4 keep the buffer non-empty for empty input.
  std::vector<char> buffer(in.size() * 4 + 4);
  char* src = in.data();
  size_t srcLeft = in.size();
  char* dst = buffer.data();
  size_t dstLeft = buffer.size();
  const size_t r = ::iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  ::iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return false;
  out.assign(buffer.data(), buffer.size() - dstLeft);
  return true;
}

}  // namespace

std::u16string DecodeFileText(const std::string& bytes) {
  // This test must come first, as valid UTF-8 can also pass as GB18030 with different characters.
  if (IsValidUtf8(bytes)) return Utf8ToUtf16(bytes);
  std::string utf8;
  if (Gb18030ToUtf8(bytes, utf8)) return Utf8ToUtf16(utf8);
  return Utf8ToUtf16(bytes);
}
