#include "app/settings/PatternSettings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <algorithm>
#include <type_traits>

#include "app/settings/JsonRead.h"

namespace {

// The keys "painter.json" stores, one list per record that load and save
// both walk: each(record, visit) calls visit(key, field) for every stored
// field, a nested record standing for an object of its own. A field named
// nowhere here (a type code, isAuto) is never stored.
template <typename Record>
struct StoredKeys;

template <>
struct StoredKeys<PatternColor> {
  template <typename R, typename Visit>
  static void each(R& color, Visit& visit) {
    visit("Value", color.Value);
    visit("IsChecked", color.IsChecked);
  }
};

// The lines that the grid pattern and the ageing run's grid both draw.
template <typename R, typename Visit>
void gridLineKeys(R& pattern, Visit& visit) {
  visit("IsHorizontal", pattern.IsHorizontal);
  visit("IsVertical", pattern.IsVertical);
  visit("IsLeftInclin", pattern.IsLeftInclin);
  visit("IsRightInclin", pattern.IsRightInclin);
  visit("LineWidth", pattern.LineWidth);
  visit("GridDistance", pattern.GridDistance);
}

template <>
struct StoredKeys<GrayPattern> {
  template <typename R, typename Visit>
  static void each(R& pattern, Visit& visit) {
    visit("Speed", pattern.Speed);
    visit("Color", pattern.Color);
    visit("Value", pattern.Value);
    visit("HideValue", pattern.HideValue);
  }
};

template <>
struct StoredKeys<GridPattern> {
  template <typename R, typename Visit>
  static void each(R& pattern, Visit& visit) {
    visit("Speed", pattern.Speed);
    visit("FirstColor", pattern.FirstColor);
    visit("SecondColor", pattern.SecondColor);
    visit("ThirdColor", pattern.ThirdColor);
    visit("FourthColor", pattern.FourthColor);
    gridLineKeys(pattern, visit);
  }
};

template <>
struct StoredKeys<VittaPattern> {
  template <typename R, typename Visit>
  static void each(R& pattern, Visit& visit) {
    visit("Speed", pattern.Speed);
    visit("IsRed", pattern.IsRed);
    visit("IsGreen", pattern.IsGreen);
    visit("IsBlue", pattern.IsBlue);
    visit("IsWhite", pattern.IsWhite);
    visit("Height", pattern.Height);
    visit("GrayNum", pattern.GrayNum);
    visit("StretchNum", pattern.StretchNum);
    visit("Direction", pattern.Direction);
  }
};

template <>
struct StoredKeys<BlurPattern> {
  template <typename R, typename Visit>
  static void each(R& pattern, Visit& visit) {
    visit("Speed", pattern.Speed);
    visit("ShowMode", pattern.ShowMode);
  }
};

template <>
struct StoredKeys<AgeingPattern> {
  template <typename R, typename Visit>
  static void each(R& pattern, Visit& visit) {
    visit("ShowColor", pattern.ShowColor);
    visit("ColorRetention", pattern.ColorRetention);
    visit("FirstColor", pattern.FirstColor);
    visit("SecondColor", pattern.SecondColor);
    visit("ThirdColor", pattern.ThirdColor);
    visit("FourthColor", pattern.FourthColor);
    visit("FifthColor", pattern.FifthColor);
    visit("SixthColor", pattern.SixthColor);
    visit("SeventhColor", pattern.SeventhColor);
    visit("EighthColor", pattern.EighthColor);
    visit("ShowGrid", pattern.ShowGrid);
    visit("GridRetention", pattern.GridRetention);
    gridLineKeys(pattern, visit);
    visit("GridSpeed", pattern.GridSpeed);
  }
};

template <>
struct StoredKeys<PatternSettings> {
  template <typename R, typename Visit>
  static void each(R& settings, Visit& visit) {
    visit("X", settings.X);
    visit("Y", settings.Y);
    visit("Width", settings.Width);
    visit("Height", settings.Height);
    visit("TopMost", settings.TopMost);
    visit("IsHide", settings.IsHide);
    visit("SelectedType", settings.SelectedType);
    visit("GrayPattern", settings.GrayPattern);
    visit("GridPattern", settings.GridPattern);
    visit("VittaPattern", settings.VittaPattern);
    visit("BlurPattern", settings.BlurPattern);
    visit("AgeingPattern", settings.AgeingPattern);
  }
};

// Takes each key that is present into its field, by the field's type; a
// nested record reads only from an object.
class KeyReader {
 public:
  explicit KeyReader(const QJsonObject& from) : object(from) {}

  // A number; any other type reads as 0.
  void operator()(const char* key, int& field) const {
    field = jsonread::numberOr0(object, QLatin1String(key), field);
  }
  // Only a true or false changes a flag.
  void operator()(const char* key, bool& field) const {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isBool()) field = value.toBool();
  }
  // Stored as a double but read as an int, as the files have always been.
  void operator()(const char* key, double& field) const {
    if (object.contains(QLatin1String(key)))
      field = jsonread::numberOr0(object, QLatin1String(key), 0);
  }
  // Only a text changes a text.
  void operator()(const char* key, QString& field) const {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString()) field = value.toString();
  }
  template <typename Record>
  void operator()(const char* key, Record& nested) const {
    if (const auto inner = jsonread::objectIfPresent(object, QLatin1String(key))) {
      const KeyReader reader(*inner);
      StoredKeys<Record>::each(nested, reader);
    }
  }

 private:
  const QJsonObject& object;
};

// Writes every field under its key, a nested record as an object.
class KeyWriter {
 public:
  explicit KeyWriter(QJsonObject& into) : object(into) {}

  template <typename Field>
  void operator()(const char* key, const Field& field) const {
    if constexpr (std::is_constructible_v<QJsonValue, Field>) {
      object.insert(QLatin1String(key), QJsonValue(field));
    } else {
      QJsonObject inner;
      const KeyWriter writer(inner);
      StoredKeys<Field>::each(field, writer);
      object.insert(QLatin1String(key), inner);
    }
  }

 private:
  QJsonObject& object;
};

}  // namespace

int PatternHeader::stepIntervalMs() const { return 1000 / std::max(Speed, 1); }

int AgeingPattern::shakeIntervalMs() const {
  return static_cast<int>(1000.0 / std::max(GridSpeed, 1.0));
}

PatternSettings& PatternSettings::instance() {
  static PatternSettings settings;
  return settings;
}

bool PatternSettings::load(const QString& path) {
  QFile file(path);
  if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  // The parser skips a UTF-8 byte-order mark itself.
  const QByteArray text = file.readAll();
  file.close();
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
  if (doc.isNull() || error.error != QJsonParseError::NoError) return false;

  const QJsonObject root = doc.object();
  const KeyReader reader(root);
  StoredKeys<PatternSettings>::each(*this, reader);
  return true;
}

bool PatternSettings::save(const QString& path) const {
  QJsonObject root;
  const KeyWriter writer(root);
  StoredKeys<PatternSettings>::each(*this, writer);

  // Written whole or not at all: a crash during the quit-time save must not
  // leave a truncated file that drops every pattern setting at the next start.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
  return file.commit();
}
