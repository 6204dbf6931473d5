/*
 * Keeps the test-pattern settings in a JSON file. load lays the file's values over the current
 * ones: the read functions change a field only for what the file holds, so a short or older file
 * leaves the rest at their present values. save goes the other way and builds the complete
 * document from the members through the write functions. The two sides are tied together only by
 * their key texts, so a new field needs the same key in its reader and its writer.
 */
#include "app/PatternSettings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <algorithm>

#include "app/JsonRead.h"

namespace {

using jsonread::numberOr0;
using jsonread::objectIfPresent;

// Takes only a real JSON true or false; a number such as 1 or the text "true" leaves the field as
// it was.
void readBool(const QJsonObject& object, const QString& key, bool& field) {
  const QJsonValue value = object.value(key);
  if (value.isBool()) field = value.toBool();
}

// The field's current value goes in as the fallback, so an absent key changes nothing.
void readInt(const QJsonObject& object, const QString& key, int& field) {
  field = numberOr0(object, key, field);
}

// An absent key keeps the double as it is; a present one reads as an int.
void readIntAsDouble(const QJsonObject& object, const QString& key, double& field) {
  // The key is tested first because the helper works in int: handing it the current value as
  // fallback, as readInt does, would cut 2.5 down to 2.
  if (object.contains(key)) field = numberOr0(object, key, 0);
}

// The four line directions under the keys that both the grid and the ageing reader expect, so the
// two writers cannot drift apart.
QJsonObject lineFlags(bool horizontal, bool vertical, bool left, bool right) {
  return QJsonObject{{QStringLiteral("IsHorizontal"), horizontal},
                     {QStringLiteral("IsVertical"), vertical},
                     {QStringLiteral("IsLeftInclin"), left},
                     {QStringLiteral("IsRightInclin"), right}};
}

// Adds the entries of one object to another; a key that is already there would be replaced.
void insertAll(QJsonObject& into, const QJsonObject& from) {
  for (auto it = from.constBegin(); it != from.constEnd(); ++it) into.insert(it.key(), it.value());
}

}  // namespace

// Speed counts steps per second: 4 gives 250 ms, and 3 gives 333 because the division drops the
// fraction. Zero and negative speeds count as 1, which avoids a division by zero and gives 1000
// ms; above 1000 the result is 0.
int PatternHeader::stepIntervalMs() const { return 1000 / std::max(Speed, 1); }

// Same rule for a fractional speed: 2.5 gives 400 ms, and anything below 1.0 counts as 1.0 and
// gives 1000 ms.
int AgeingPattern::shakeIntervalMs() const {
  return static_cast<int>(1000.0 / std::max(GridSpeed, 1.0));
}

// Created on the first call and shared from then on, so what load reads is what save later writes.
PatternSettings& PatternSettings::instance() {
  static PatternSettings settings;
  return settings;
}

// Reads the part the patterns have in common; they are passed in as their PatternHeader base.
void PatternSettings::readPatternHeader(const QJsonObject& object, PatternHeader& header) {
  if (object.isEmpty()) return;
  readInt(object, QStringLiteral("Speed"), header.Speed);
}

// The colour stays text and is stored as found, without a check that it names a colour. Text and
// check mark are independent: either may be missing.
void PatternSettings::readColor(const QJsonObject& object, PatternColor& color) {
  if (object.isEmpty()) return;
  const QJsonValue value = object.value(QStringLiteral("Value"));
  if (value.isString()) color.Value = value.toString();
  readBool(object, QStringLiteral("IsChecked"), color.IsChecked);
}

// The leading :: is needed because the class has a member called GrayPattern too, which would hide
// the type of that name. The same holds for the grid, vitta and ageing types.
void PatternSettings::readGrayPattern(const QJsonObject& object, ::GrayPattern& pattern) {
  if (object.isEmpty()) return;
  readPatternHeader(object, pattern);
  readInt(object, QStringLiteral("Color"), pattern.Color);
  readInt(object, QStringLiteral("Value"), pattern.Value);
  readBool(object, QStringLiteral("HideValue"), pattern.HideValue);
}

// Reads one nested colour object; when the key gives no object, the slot keeps its text and its
// check mark.
void PatternSettings::readColorSlot(const QJsonObject& object, const char* key,
                                    PatternColor& slot) {
  if (const auto color = objectIfPresent(object, QLatin1String(key))) readColor(*color, slot);
}

// Colours are nested objects, while the line directions lie flat beside the numbers, just as
// writeGridPattern lays them out.
void PatternSettings::readGridPattern(const QJsonObject& object, ::GridPattern& pattern) {
  if (object.isEmpty()) return;
  readPatternHeader(object, pattern);
  readColorSlot(object, "FirstColor", pattern.FirstColor);
  readColorSlot(object, "SecondColor", pattern.SecondColor);
  readColorSlot(object, "ThirdColor", pattern.ThirdColor);
  readColorSlot(object, "FourthColor", pattern.FourthColor);
  readBool(object, QStringLiteral("IsHorizontal"), pattern.IsHorizontal);
  readBool(object, QStringLiteral("IsVertical"), pattern.IsVertical);
  readBool(object, QStringLiteral("IsLeftInclin"), pattern.IsLeftInclin);
  readBool(object, QStringLiteral("IsRightInclin"), pattern.IsRightInclin);
  readInt(object, QStringLiteral("LineWidth"), pattern.LineWidth);
  readInt(object, QStringLiteral("GridDistance"), pattern.GridDistance);
}

// Numbers are stored as read; no range is applied here.
void PatternSettings::readVittaPattern(const QJsonObject& object, ::VittaPattern& pattern) {
  if (object.isEmpty()) return;
  readPatternHeader(object, pattern);
  readBool(object, QStringLiteral("IsRed"), pattern.IsRed);
  readBool(object, QStringLiteral("IsGreen"), pattern.IsGreen);
  readBool(object, QStringLiteral("IsBlue"), pattern.IsBlue);
  readBool(object, QStringLiteral("IsWhite"), pattern.IsWhite);
  readInt(object, QStringLiteral("Height"), pattern.Height);
  readInt(object, QStringLiteral("GrayNum"), pattern.GrayNum);
  readInt(object, QStringLiteral("StretchNum"), pattern.StretchNum);
  readInt(object, QStringLiteral("Direction"), pattern.Direction);
}

// Has no Speed of its own to read: the grid's movement comes from GridSpeed, which shakeIntervalMs
// turns into milliseconds. Colours and grid each have their own on/off flag and retention value.
void PatternSettings::readAgeingPattern(const QJsonObject& object, ::AgeingPattern& pattern) {
  if (object.isEmpty()) return;
  readBool(object, QStringLiteral("ShowColor"), pattern.ShowColor);
  readInt(object, QStringLiteral("ColorRetention"), pattern.ColorRetention);
  readColorSlot(object, "FirstColor", pattern.FirstColor);
  readColorSlot(object, "SecondColor", pattern.SecondColor);
  readColorSlot(object, "ThirdColor", pattern.ThirdColor);
  readColorSlot(object, "FourthColor", pattern.FourthColor);
  readColorSlot(object, "FifthColor", pattern.FifthColor);
  readColorSlot(object, "SixthColor", pattern.SixthColor);
  readColorSlot(object, "SeventhColor", pattern.SeventhColor);
  readColorSlot(object, "EighthColor", pattern.EighthColor);
  readBool(object, QStringLiteral("ShowGrid"), pattern.ShowGrid);
  readInt(object, QStringLiteral("GridRetention"), pattern.GridRetention);
  readBool(object, QStringLiteral("IsHorizontal"), pattern.IsHorizontal);
  readBool(object, QStringLiteral("IsVertical"), pattern.IsVertical);
  readBool(object, QStringLiteral("IsLeftInclin"), pattern.IsLeftInclin);
  readBool(object, QStringLiteral("IsRightInclin"), pattern.IsRightInclin);
  readInt(object, QStringLiteral("LineWidth"), pattern.LineWidth);
  readInt(object, QStringLiteral("GridDistance"), pattern.GridDistance);
  // GridSpeed is a double, so it cannot go through readInt like the numbers above.
  readIntAsDouble(object, QStringLiteral("GridSpeed"), pattern.GridSpeed);
}

// Returns false when the file is missing, cannot be opened or is not valid JSON, and in those
// cases no field has been touched. True means that the text was parsed, not that each key was
// found.
bool PatternSettings::load(const QString& path) {
  QFile file(path);
  if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  // The parser skips a UTF-8 byte-order mark itself.
  const QByteArray text = file.readAll();
  file.close();
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
  // Checked before the first field is read, so broken text never leaves the settings half changed.
  if (doc.isNull() || error.error != QJsonParseError::NoError) return false;

  // When the top level is an array, object() gives an empty object: the fields keep their values
  // and the result is still true.
  const QJsonObject root = doc.object();
  readInt(root, QStringLiteral("X"), X);
  readInt(root, QStringLiteral("Y"), Y);
  readInt(root, QStringLiteral("Width"), Width);
  readInt(root, QStringLiteral("Height"), Height);
  readBool(root, QStringLiteral("TopMost"), TopMost);
  readBool(root, QStringLiteral("IsHide"), IsHide);
  readInt(root, QStringLiteral("SelectedType"), SelectedType);
  // Each pattern group is optional and is merged field by field: a GridPattern holding only
  // LineWidth 3 changes that width and leaves the colours and flags alone. Unqualified, the names
  // here mean the members.
  if (const auto gray = objectIfPresent(root, QStringLiteral("GrayPattern")))
    readGrayPattern(*gray, GrayPattern);
  if (const auto grid = objectIfPresent(root, QStringLiteral("GridPattern")))
    readGridPattern(*grid, GridPattern);
  if (const auto vitta = objectIfPresent(root, QStringLiteral("VittaPattern")))
    readVittaPattern(*vitta, VittaPattern);
  // Two values are all the blur pattern stores, so it is read in place; save writes it in place as
  // well.
  if (const auto blur = objectIfPresent(root, QStringLiteral("BlurPattern"))) {
    readPatternHeader(*blur, BlurPattern);
    readInt(*blur, QStringLiteral("ShowMode"), BlurPattern.ShowMode);
  }
  if (const auto ageing = objectIfPresent(root, QStringLiteral("AgeingPattern")))
    readAgeingPattern(*ageing, AgeingPattern);
  return true;
}

// Counterpart of readColor; the text goes out unchanged.
QJsonObject PatternSettings::writeColor(const PatternColor& color) {
  return QJsonObject{{QStringLiteral("Value"), color.Value},
                     {QStringLiteral("IsChecked"), color.IsChecked}};
}

// Writes each key that readGridPattern reads, including colours that are not checked, so their
// texts survive a save and load.
QJsonObject PatternSettings::writeGridPattern(const ::GridPattern& pattern) {
  QJsonObject object{{QStringLiteral("Speed"), pattern.Speed},
                     {QStringLiteral("LineWidth"), pattern.LineWidth},
                     {QStringLiteral("GridDistance"), pattern.GridDistance},
                     {QStringLiteral("FirstColor"), writeColor(pattern.FirstColor)},
                     {QStringLiteral("SecondColor"), writeColor(pattern.SecondColor)},
                     {QStringLiteral("ThirdColor"), writeColor(pattern.ThirdColor)},
                     {QStringLiteral("FourthColor"), writeColor(pattern.FourthColor)}};
  // The flags are merged into the same level, not nested, because the reader looks for them there.
  // QJsonObject sorts its keys, so the order of insertion does not show in the file.
  insertAll(object, lineFlags(pattern.IsHorizontal, pattern.IsVertical, pattern.IsLeftInclin,
                              pattern.IsRightInclin));
  return object;
}

QJsonObject PatternSettings::writeVittaPattern(const ::VittaPattern& pattern) {
  return QJsonObject{{QStringLiteral("Speed"), pattern.Speed},
                     {QStringLiteral("IsRed"), pattern.IsRed},
                     {QStringLiteral("IsGreen"), pattern.IsGreen},
                     {QStringLiteral("IsBlue"), pattern.IsBlue},
                     {QStringLiteral("IsWhite"), pattern.IsWhite},
                     {QStringLiteral("Height"), pattern.Height},
                     {QStringLiteral("GrayNum"), pattern.GrayNum},
                     {QStringLiteral("StretchNum"), pattern.StretchNum},
                     {QStringLiteral("Direction"), pattern.Direction}};
}

// Writes the colours and the grid values even when ShowColor or ShowGrid is off, so switching one
// off does not lose its settings.
QJsonObject PatternSettings::writeAgeingPattern(const ::AgeingPattern& pattern) {
  QJsonObject object{{QStringLiteral("ShowColor"), pattern.ShowColor},
                     {QStringLiteral("ColorRetention"), pattern.ColorRetention},
                     {QStringLiteral("ShowGrid"), pattern.ShowGrid},
                     {QStringLiteral("GridRetention"), pattern.GridRetention},
                     {QStringLiteral("LineWidth"), pattern.LineWidth},
                     {QStringLiteral("GridDistance"), pattern.GridDistance},
                     {QStringLiteral("GridSpeed"), pattern.GridSpeed},
                     {QStringLiteral("FirstColor"), writeColor(pattern.FirstColor)},
                     {QStringLiteral("SecondColor"), writeColor(pattern.SecondColor)},
                     {QStringLiteral("ThirdColor"), writeColor(pattern.ThirdColor)},
                     {QStringLiteral("FourthColor"), writeColor(pattern.FourthColor)},
                     {QStringLiteral("FifthColor"), writeColor(pattern.FifthColor)},
                     {QStringLiteral("SixthColor"), writeColor(pattern.SixthColor)},
                     {QStringLiteral("SeventhColor"), writeColor(pattern.SeventhColor)},
                     {QStringLiteral("EighthColor"), writeColor(pattern.EighthColor)}};
  insertAll(object, lineFlags(pattern.IsHorizontal, pattern.IsVertical, pattern.IsLeftInclin,
                              pattern.IsRightInclin));
  return object;
}

// Writes all groups from the current members, whatever the file held before; keys unknown to this
// class are therefore dropped. False means that the file at path was not replaced.
bool PatternSettings::save(const QString& path) const {
  const QJsonObject gray{{QStringLiteral("Speed"), GrayPattern.Speed},
                         {QStringLiteral("Color"), GrayPattern.Color},
                         {QStringLiteral("Value"), GrayPattern.Value},
                         {QStringLiteral("HideValue"), GrayPattern.HideValue}};
  const QJsonObject blur{{QStringLiteral("ShowMode"), BlurPattern.ShowMode},
                         {QStringLiteral("Speed"), BlurPattern.Speed}};
  const QJsonObject root{{QStringLiteral("X"), X},
                         {QStringLiteral("Y"), Y},
                         {QStringLiteral("Width"), Width},
                         {QStringLiteral("Height"), Height},
                         {QStringLiteral("TopMost"), TopMost},
                         {QStringLiteral("IsHide"), IsHide},
                         {QStringLiteral("SelectedType"), SelectedType},
                         {QStringLiteral("GrayPattern"), gray},
                         {QStringLiteral("GridPattern"), writeGridPattern(GridPattern)},
                         {QStringLiteral("VittaPattern"), writeVittaPattern(VittaPattern)},
                         {QStringLiteral("BlurPattern"), blur},
                         {QStringLiteral("AgeingPattern"), writeAgeingPattern(AgeingPattern)}};

  // Written whole or not at all: a crash during the quit-time save must not
  // leave a truncated file that drops every pattern setting at the next start.
  QSaveFile file(path);
  // QSaveFile writes to a temporary file beside the target, so the old settings stay in place
  // until commit.
  if (!file.open(QIODevice::WriteOnly)) return false;
  // The result of write needs no test here: QSaveFile remembers a write error, and commit then
  // fails and discards the temporary file.
  file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
  return file.commit();
}
