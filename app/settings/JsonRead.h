// Tolerant reading of the program's JSON files: a mistyped value reads as 0
// or an empty text, and a missing key leaves the caller's value alone.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace jsonread {

// The number under key, 0 when it is no number, current when absent.
inline int numberOr0(const QJsonObject& object, const QString& key, int current) {
  const auto it = object.constFind(key);
  if (it == object.constEnd()) return current;
  return it->isDouble() ? it->toInt(0) : 0;
}

// The string under key, empty when it is no string, current when absent.
inline QString stringOrEmpty(const QJsonObject& object, const QString& key,
                             const QString& current) {
  const auto it = object.constFind(key);
  if (it == object.constEnd()) return current;
  return it->isString() ? it->toString() : QString();
}

// The object under key; nothing when the key is absent or holds no object.
inline std::optional<QJsonObject> objectIfPresent(const QJsonObject& object, const QString& key) {
  const auto it = object.constFind(key);
  if (it == object.constEnd() || !it->isObject()) return std::nullopt;
  return it->toObject();
}

}  // namespace jsonread
