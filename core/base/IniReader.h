// A small reader of INI files ("logConf.ini"): sections and keys are matched
// without regard to case, whitespace around names and values is trimmed, and
// a missing file, section or key gives the caller's default.
#pragma once

#include <map>
#include <string>

class IniReader {
 public:
  // Parses path; if it cannot be read the reader simply stays empty.
  bool Load(const std::string& path);
  void Parse(const std::string& text);

  // The integer made of the value's leading digits (an optional sign first);
  // the default when the key is missing or the value starts with no digit.
  int GetInt(const std::string& section, const std::string& key, int def) const;
  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& def) const;

 private:
  const std::string* Find(const std::string& section, const std::string& key) const;
  std::map<std::string, std::string> values_;  // "section\nkey" in lower case
};
