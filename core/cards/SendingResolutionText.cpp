#include "core/cards/SendingResolutionText.h"

#include <string>

namespace {

// One zero-terminated UTF-16LE string from unit `start`; false when the area
// ends before its terminator.
bool ReadUnits(const uint8_t* data, size_t units, size_t start, std::u16string* out, size_t* next) {
  out->clear();
  for (size_t i = start; i < units; ++i) {
    const char16_t c = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    if (c == 0) {
      *next = i + 1;
      return true;
    }
    out->push_back(c);
  }
  return false;
}

// The leading decimal number of a text, as the card's firmware writes it: an
// optional sign, then digits; no digits give 0. Held within int range.
int DecimalValue(const std::u16string& text, size_t from, size_t to) {
  size_t i = from;
  bool negative = false;
  if (i < to && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  long long value = 0;
  for (; i < to && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    if (value > 0x7FFFFFFF) value = 0x7FFFFFFF;
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

ResolutionText ParseResolutionText(const uint8_t* data, size_t size) {
  ResolutionText result;
  const size_t units = size / 2;
  std::u16string size_text, rate_text;
  size_t next = 0;
  if (!ReadUnits(data, units, 0, &size_text, &next) || size_text.empty()) return result;
  result.hasSize = true;
  const size_t star = size_text.find(u'*');
  if (star != std::u16string::npos) {
    result.hasStar = true;
    result.width = DecimalValue(size_text, 0, star);
    result.height = DecimalValue(size_text, star + 1, size_text.size());
  }
  size_t unused = 0;
  if (ReadUnits(data, units, next, &rate_text, &unused) && !rate_text.empty() &&
      rate_text.size() <= 3) {
    result.rate = DecimalValue(rate_text, 0, rate_text.size());
  }
  return result;
}
