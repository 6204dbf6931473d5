// The wizard's answers, one record per wizard, and their file: read once
// when a wizard is built, written whole when it finishes.
#pragma once

#include <QJsonObject>
#include <QString>
#include <cstdint>

// What the first page describes of the module.
struct SmartSettingFirstStep {
  uint8_t isNormalBoard = 1;  // 1 regular, 0 irregular
  int width = 128;
  int chipCount = 0;  // driver chips per colour
  uint16_t driver = 256;
  uint16_t mos = 0;
  int port = 0;  // index into the signal-port list; -1 for none
  uint8_t isDoubleClock = 0;
  uint8_t dataType = 0;
  uint8_t connectionType = 1;
  int maxPortCount = 32;
};

// Which colour the module showed in each of the three states: 0 red,
// 1 green, 2 blue.
struct SmartSettingSecondStep {
  bool isAuto = true;
  int firstState = 0;
  int secondState = 1;
  int thirdState = 2;
};

struct SmartSettingState {
  SmartSettingFirstStep first;
  SmartSettingSecondStep second;
  int lightedRowNum = 16;
  int lightedBreakNum = 1;
};

namespace smartstate {

// Returns false, leaving the record as it was, unless a JSON document could
// be read; otherwise keys that are absent keep the record's values.
bool loadState(const QString& path, SmartSettingState& state);
// Written whole or not at all; false when it could not be.
bool saveState(const QString& path, const SmartSettingState& state);

QJsonObject writeFirstStep(const SmartSettingFirstStep& first);
void readFirstStep(const QJsonObject& object, SmartSettingFirstStep& first);
void readSecondStep(const QJsonObject& object, SmartSettingSecondStep& second);

}  // namespace smartstate
