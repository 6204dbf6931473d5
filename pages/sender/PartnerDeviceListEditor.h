// The list of partner devices the search tries, edited on the partner page:
// IP address, optional serial number and port of each. Saving checks every
// row and stores the list in the settings only when all of them are usable,
// then writes the settings file at once.
#pragma once

#include <QList>
#include <QWidget>
#include <optional>

#include "platform/PartnerAddress.h"

class AppSettings;
class QLabel;
class QPushButton;
class QTableWidget;

class PartnerDeviceListEditor : public QWidget {
  Q_OBJECT

 public:
  PartnerDeviceListEditor(AppSettings& settings, QWidget* parent = nullptr);

 public slots:
  void onAddButtonClicked();
  void onRemoveButtonClicked();
  void onSaveButtonClicked();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void appendRow(const QString& ip, const QString& serial, const QString& port);
  // The rows as devices (rows left wholly empty are skipped), or nothing
  // after telling the user which row is wrong.
  std::optional<QList<PartnerAddress>> rowsAsDevices();

  AppSettings& settings;
  QLabel* partnerListTitle = nullptr;
  QLabel* partnerListHint = nullptr;
  QTableWidget* tbPartnerAddresses = nullptr;
  QPushButton* pbAddAddress = nullptr;
  QPushButton* pbRemoveAddress = nullptr;
  QPushButton* pbSaveAddresses = nullptr;
};
