/*
 * Stores the wizard's answers as a JSON file with one object per step and reads them back. Loading
 * works on top of the state it is given: a file that can't be opened or parsed leaves it
 * untouched, and a first or second step that is absent leaves its part alone. Saving writes every
 * answer and replaces the file only once all of it has been written. The key names are repeated on
 * the reading and the writing side and must be changed together.
 */
#include "wizard/SmartSettingState.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include "app/settings/JsonRead.h"

namespace smartstate {

namespace {

// A JSON boolean under key replaces value; anything else leaves it.
void readBool(const QJsonObject& object, const QString& key, bool& value) {
  const auto it = object.constFind(key);
  // The type is checked because toBool() answers false for anything that is not a boolean; a
  // stored 1 or "true" would otherwise switch the setting off.
  if (it != object.constEnd() && it->isBool()) value = it->toBool();
}

// A missing key and a value of another type both come out as an empty object, so callers need no
// separate check.
QJsonObject objectOrEmpty(const QJsonObject& object, const QString& key) {
  return object.value(key).toObject();
}

}  // namespace

void readFirstStep(const QJsonObject& object, SmartSettingFirstStep& first) {
  using jsonread::numberOr0;
  // Also reached when the key holds something other than an object, and then keeps the answers as
  // they were.
  if (object.isEmpty()) return;
  // Stored the other way round: 0 in the file means a normal board, any other number one that is
  // not. The check for the key keeps an absent entry from deciding the answer.
  if (object.contains(QStringLiteral("BoardType")))
    first.isNormalBoard = numberOr0(object, QStringLiteral("BoardType"), 0) == 0 ? 1 : 0;
  first.width = numberOr0(object, QStringLiteral("Width"), first.width);
  first.chipCount = numberOr0(object, QStringLiteral("ChipCount"), first.chipCount);
  first.driver = static_cast<uint16_t>(numberOr0(object, QStringLiteral("Driver"), first.driver));
  first.mos = static_cast<uint16_t>(numberOr0(object, QStringLiteral("Mos"), first.mos));
  first.port = numberOr0(object, QStringLiteral("Port"), first.port);
  // The field is a number while readBool needs a bool to refer to, hence the local copy. Writing
  // it back leaves 0 or 1, which finalRunBoard copies straight into the board.
  bool doubleClock = first.isDoubleClock != 0;
  readBool(object, QStringLiteral("IsDoubleClock"), doubleClock);
  first.isDoubleClock = doubleClock ? 1 : 0;
  first.dataType =
      static_cast<uint8_t>(numberOr0(object, QStringLiteral("DataType"), first.dataType));
  first.connectionType = static_cast<uint8_t>(
      numberOr0(object, QStringLiteral("ConnectionType"), first.connectionType));
  first.maxPortCount = numberOr0(object, QStringLiteral("MaxPortCount"), first.maxPortCount);
}

void readSecondStep(const QJsonObject& object, SmartSettingSecondStep& second) {
  using jsonread::numberOr0;
  if (object.isEmpty()) return;
  readBool(object, QStringLiteral("IsAuto"), second.isAuto);
  second.firstState = numberOr0(object, QStringLiteral("FirstState"), second.firstState);
  second.secondState = numberOr0(object, QStringLiteral("SecondState"), second.secondState);
  second.thirdState = numberOr0(object, QStringLiteral("ThirdState"), second.thirdState);
}

QJsonObject writeFirstStep(const SmartSettingFirstStep& first) {
  QJsonObject object;
  // The same inversion as in readFirstStep; changing only one of them would flip the board type on
  // every save and load.
  object.insert(QStringLiteral("BoardType"), first.isNormalBoard ? 0 : 1);
  object.insert(QStringLiteral("Width"), first.width);
  object.insert(QStringLiteral("ChipCount"), first.chipCount);
  object.insert(QStringLiteral("Driver"), int(first.driver));
  object.insert(QStringLiteral("Mos"), int(first.mos));
  object.insert(QStringLiteral("Port"), first.port);
  object.insert(QStringLiteral("IsDoubleClock"), first.isDoubleClock != 0);
  object.insert(QStringLiteral("DataType"), int(first.dataType));
  object.insert(QStringLiteral("ConnectionType"), int(first.connectionType));
  object.insert(QStringLiteral("MaxPortCount"), first.maxPortCount);
  return object;
}

bool loadState(const QString& path, SmartSettingState& state) {
  QFile file(path);
  if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  // An empty file ends here too, since it does not parse. No field of the state has been written
  // up to this point, so false means unchanged.
  if (document.isNull() || error.error != QJsonParseError::NoError) return false;
  // An array at the top gives no object, so nothing is read from it.
  const QJsonObject root = document.object();
  if (root.contains(QStringLiteral("FirstStep")))
    readFirstStep(objectOrEmpty(root, QStringLiteral("FirstStep")), state.first);
  if (root.contains(QStringLiteral("SecondStep")))
    readSecondStep(objectOrEmpty(root, QStringLiteral("SecondStep")), state.second);
  // Needs no check for the key, unlike the first two steps: the lookup works on an empty object as
  // well, with the current count handed along.
  const QJsonObject third = objectOrEmpty(root, QStringLiteral("ThirdStep"));
  state.lightedRowNum =
      jsonread::numberOr0(third, QStringLiteral("LightedRowNum"), state.lightedRowNum);
  const QJsonObject fourth = objectOrEmpty(root, QStringLiteral("FourthStep"));
  state.lightedBreakNum =
      jsonread::numberOr0(fourth, QStringLiteral("LightedBreakNum"), state.lightedBreakNum);
  // Step 5 keeps nothing: "FifthStep" is looked up only to be ignored.
  (void)root.value(QStringLiteral("FifthStep"));
  return true;
}

bool saveState(const QString& path, const SmartSettingState& state) {
  // QSaveFile writes to a temporary file, so the previous answers survive if saving stops before
  // commit().
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QJsonObject second;
  second.insert(QStringLiteral("IsAuto"), state.second.isAuto);
  second.insert(QStringLiteral("FirstState"), state.second.firstState);
  second.insert(QStringLiteral("SecondState"), state.second.secondState);
  second.insert(QStringLiteral("ThirdState"), state.second.thirdState);
  QJsonObject third;
  third.insert(QStringLiteral("LightedRowNum"), state.lightedRowNum);
  QJsonObject fourth;
  fourth.insert(QStringLiteral("LightedBreakNum"), state.lightedBreakNum);
  QJsonObject root;
  root.insert(QStringLiteral("FirstStep"), writeFirstStep(state.first));
  root.insert(QStringLiteral("SecondStep"), second);
  root.insert(QStringLiteral("ThirdStep"), third);
  root.insert(QStringLiteral("FourthStep"), fourth);
  // Written empty so that the file has an entry for each of the five steps.
  root.insert(QStringLiteral("FifthStep"), QJsonObject());
  file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
  // Also reports a failed write() above, whose own result is therefore not looked at.
  return file.commit();
}

}  // namespace smartstate
