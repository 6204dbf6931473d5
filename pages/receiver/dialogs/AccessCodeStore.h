// The two access codes that open the controller-chip dialogs. No code is
// kept in the clear: each is an entry of a small JSON file in the app-data
// folder holding a random salt, an iteration count and the PBKDF2-HMAC-SHA256
// key of the lower-cased code, all but the count base64. The program only
// reads that file. Where it or an entry is missing or malformed, the entry
// shipped in the resources applies; a malformed entry is named in one log
// line. Typed text is never logged or kept.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class AccessCodeStore {
 public:
  enum class Code { AdvancedSettings, FlashUpdate };

  struct Entry {
    QByteArray salt;
    int iterations = 0;
    QByteArray key;
  };

  static constexpr int kSaltBytes = 16;
  static constexpr int kKeyBytes = 32;
  // Beyond this a comparison would stall the dialog: the entry is malformed.
  static constexpr int kMaxIterations = 10'000'000;

  // The user's file in the app-data folder and the shipped defaults.
  AccessCodeStore();
  AccessCodeStore(QString filePath, QString defaultsPath);

  static QString defaultFilePath();
  static QString shippedDefaultsPath();
  // The entry's name in the file: "advancedSettings" or "flashUpdate".
  static QString entryName(Code code);

  // Whether typed is the code, letter case aside. Both files are read anew.
  bool matches(Code code, const QString& typed) const;
  // The entry that applies now: the file's when well formed, else the
  // shipped one (none when even that is unusable).
  std::optional<Entry> entry(Code code) const;

  // The key of a code as an entry stores it.
  static QByteArray deriveKey(const QString& code, const QByteArray& salt, int iterations);

 private:
  QString filePath;
  QString defaultsPath;
};
