/*
 * Turns INI text into one flat map from a lower-cased section and key to a trimmed value, and
 * answers lookups from that map. Load reads the whole file and hands it to Parse, which goes line
 * by line and carries the current section name forward. Find builds the same composite key again,
 * and both getters go through it, so they return their default until something has been parsed.
 */
#include "core/base/IniReader.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace {

std::string Trim(const std::string& s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Lines are split at newlines, so no parsed section or key can contain one, and the separator
// keeps pairs such as "a" + "bc" and "ab" + "c" apart.
std::string KeyOf(const std::string& section, const std::string& key) {
  return Lower(section) + "\n" + Lower(key);
}

}  // namespace

bool IniReader::Load(const std::string& path) {
  // Cleared before the file is opened, so a failed load leaves no values of an earlier one behind.
  values_.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  Parse(text.str());
  return true;
}

void IniReader::Parse(const std::string& text) {
  values_.clear();
  std::string section;
  std::istringstream lines(text);
  std::string line;
  bool first = true;
  while (std::getline(lines, line)) {
    // A UTF-8 byte-order mark is not whitespace to Trim; left in place it would hide a '[' that
    // opens the first line.
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    first = false;
    // This also removes the '\r' that a CRLF file leaves at the end of each line.
    line = Trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[') {
      const size_t close = line.find(']');
      // A header without ']' is skipped and the previous section stays in force.
      if (close != std::string::npos) section = Trim(line.substr(1, close - 1));
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = Trim(line.substr(0, eq));
    if (key.empty()) continue;
    // The first occurrence of a key wins, as with the profile readers.
    values_.emplace(KeyOf(section, key), Trim(line.substr(eq + 1)));
  }
}

const std::string* IniReader::Find(const std::string& section, const std::string& key) const {
  const auto it = values_.find(KeyOf(section, key));
  return it == values_.end() ? nullptr : &it->second;
}

int IniReader::GetInt(const std::string& section, const std::string& key, int def) const {
  const std::string* v = Find(section, key);
  if (!v) return def;
  size_t i = 0;
  bool negative = false;
  if (i < v->size() && ((*v)[i] == '-' || (*v)[i] == '+')) {
    negative = (*v)[i] == '-';
    ++i;
  }
  if (i >= v->size() || !std::isdigit(static_cast<unsigned char>((*v)[i]))) return def;
  // Saturates at the int's own limits, one further on the negative side.
  const long long limit = negative ? 0x80000000LL : 0x7FFFFFFFLL;
  // Wider than int, because the value may pass the limit by one digit before it is cut back:
  // "-2147483649" reaches 2147483649, is cut to 2147483648 and comes out as the lowest int.
  long long value = 0;
  for (; i < v->size() && std::isdigit(static_cast<unsigned char>((*v)[i])); ++i) {
    value = value * 10 + ((*v)[i] - '0');
    if (value > limit) value = limit;
  }
  return static_cast<int>(negative ? -value : value);
}

std::string IniReader::GetString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
  const std::string* v = Find(section, key);
  return v ? *v : def;
}
