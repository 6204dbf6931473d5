/*
 * Checks a typed code by deriving a key from it and comparing that with a stored one. matches gets
 * the entry that applies from entry, which tries the user's file and then the shipped one, while
 * parseEntry decides whether an entry is usable. The object keeps just the two paths, so a changed
 * file counts from the next check on. With no usable entry in either file, no code matches.
 */
#include "pages/receiver/dialogs/AccessCodeStore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPasswordDigestor>
#include <QtDebug>

#include "app/settings/CommonService.h"

namespace {

enum class Read { Missing, Malformed, Good };

QJsonObject readObject(const QString& path, bool* present) {
  QFile file(path);
  *present = file.open(QIODevice::ReadOnly);
  if (!*present) return {};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  // Text that is not JSON gives a null document and so an empty object: the file counts as
  // present, its entries as Missing.
  return document.object();
}

Read parseEntry(const QJsonObject& file, const QString& name, AccessCodeStore::Entry* out) {
  const QJsonValue value = file.value(name);
  if (value.isUndefined()) return Read::Missing;
  // A value of another type becomes an empty object here and fails the type test below as
  // Malformed.
  const QJsonObject object = value.toObject();
  const QJsonValue salt = object.value(QStringLiteral("salt"));
  const QJsonValue key = object.value(QStringLiteral("key"));
  const QJsonValue iterations = object.value(QStringLiteral("iterations"));
  if (!salt.isString() || !key.isString() || !iterations.isDouble()) return Read::Malformed;
  const double count = iterations.toDouble();
  // The range is tested before the cast because converting an out-of-range double to int is
  // undefined. The last test refuses fractions: 1000.5 becomes 1000 and differs.
  if (count < 1 || count > AccessCodeStore::kMaxIterations || count != double(int(count)))
    return Read::Malformed;
  const auto decoded = [](const QJsonValue& text, int bytes, QByteArray* into) {
    const auto result = QByteArray::fromBase64Encoding(text.toString().toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!result || result.decoded.size() != bytes) return false;
    *into = result.decoded;
    return true;
  };
  // Filled aside, so out stays untouched unless the whole entry is good.
  AccessCodeStore::Entry entry;
  entry.iterations = int(count);
  if (!decoded(salt, AccessCodeStore::kSaltBytes, &entry.salt) ||
      !decoded(key, AccessCodeStore::kKeyBytes, &entry.key))
    return Read::Malformed;
  *out = entry;
  return Read::Good;
}

// Compares every byte whatever the first difference, so the time taken
// says nothing about how much of a key matched.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
  // Both sides are kKeyBytes long when matches calls this; the test keeps the loop's indexing in
  // range.
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (int i = 0; i < a.size(); ++i) difference |= uchar(a[i]) ^ uchar(b[i]);
  return difference == 0;
}

}  // namespace

AccessCodeStore::AccessCodeStore() : AccessCodeStore(defaultFilePath(), shippedDefaultsPath()) {}

AccessCodeStore::AccessCodeStore(QString filePath, QString defaultsPath)
    : filePath(std::move(filePath)), defaultsPath(std::move(defaultsPath)) {}

QString AccessCodeStore::defaultFilePath() {
  return CommonService::appDataPath() + QStringLiteral("/accessCodes.json");
}

QString AccessCodeStore::shippedDefaultsPath() {
  return QStringLiteral(":/config/accessCodes.json");
}

// Every code but AdvancedSettings gets the second name, so a new Code needs its own branch or it
// would share the flashUpdate entry.
QString AccessCodeStore::entryName(Code code) {
  return code == Code::AdvancedSettings ? QStringLiteral("advancedSettings")
                                        : QStringLiteral("flashUpdate");
}

std::optional<AccessCodeStore::Entry> AccessCodeStore::entry(Code code) const {
  const QString name = entryName(code);
  bool present = false;
  const QJsonObject own = readObject(filePath, &present);
  Entry found;
  if (present) {
    const Read read = parseEntry(own, name, &found);
    if (read == Read::Good) return found;
    if (read == Read::Malformed)
      qWarning().noquote() << QStringLiteral(
                                  "The access-code entry \"%1\" in %2 is malformed; the shipped "
                                  "default applies.")
                                  .arg(name, filePath);
  }
  const QJsonObject shipped = readObject(defaultsPath, &present);
  if (present && parseEntry(shipped, name, &found) == Read::Good) return found;
  return std::nullopt;
}

bool AccessCodeStore::matches(Code code, const QString& typed) const {
  const std::optional<Entry> stored = entry(code);
  if (!stored) return false;
  return sameBytes(deriveKey(typed, stored->salt, stored->iterations), stored->key);
}

QByteArray AccessCodeStore::deriveKey(const QString& code, const QByteArray& salt, int iterations) {
  // Stored keys must be made by these same steps: "AbC" and "abc" give one key.
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, code.toLower().toUtf8(),
                                            salt, iterations, kKeyBytes);
}
