// Program-wide constants and look-ups in one singleton: file locations under
// the app-data folder, chip and decoder code tables, refresh multiples and
// the screen editors' colour lists. Nothing here talks to a device.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CommonService : public QObject {
  Q_OBJECT

 public:
  static CommonService& instance();

  static QString appDataPath();
  static QString receiverParamFilePath();
  static QString painterFilePath();
  static QString screenFilePath();
  static QString smartSettingFilePath();
  static QString systemSettingFilePath();
  static QString resourceDir();
  static QString standardBoardsDir();

  static QString chipName(quint16 code);
  static QString chipClass(quint16 code);
  static int chipChannels(quint16 code);
  static QString decoderName(quint16 code);

  // The chips and row decoders a user may pick. Not safe on two threads.
  const QHash<quint16, QString>& supportedChips();
  const QHash<quint16, QString>& decoderChips();

  static const QList<int>& refreshTimesOptions(int grayLevels, int priorityMode);
  static const QStringList& cardColors();
  static const QStringList& backgroundColors();

 private:
  CommonService() = default;

  QHash<quint16, QString> supportedChipTable;
  QHash<quint16, QString> decoderChipTable;
};
