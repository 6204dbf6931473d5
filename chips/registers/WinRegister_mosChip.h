// The row-decoder setting: the ghost-elimination options of the module's
// row decoder, kept in one configuration word of the page's display record.
// Unlike the driver chips' editors it has no register tables, no advanced
// page and no Send: Apply writes the word into the record and closes, and
// the word reaches the cards with the page's next send of its parameters.
// The board's decoder code picks the page, the items and the bit map from
// the decoder table, read afresh every time they are needed.
#pragma once

#include <array>

#include "chips/engine/RegisterEditor.h"
#include "chips/registers/MosChipTable.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class ReceiverConfigService;

class WinRegister_mosChip : public RegisterEditor {
  Q_OBJECT

 public:
  WinRegister_mosChip(QWidget* parent, ReceiverConfigService* service);

 public slots:
  void onClearTypeSelectChanged(int index);
  void onResetButtonClicked();
  void onEffectButtonClicked();
  void onCloseButtonClicked();
  void loadParam();

 protected:
  // The form's texts; the items, tool tips and title keep the language they
  // were made in.
  void retranslate() override;

 private:
  void setupUi();
  void initWidgets();
  void connectSignals();

  const mos_chip::Decoder* boardDecoder() const;
  QWidget* fieldWidget(const mos_chip::Field& field) const;
  // A field's value as its widget shows it; -1 for a combo box without a
  // current item.
  int fieldValue(const mos_chip::Field& field) const;
  void setFieldValue(const mos_chip::Field& field, int value);

  ReceiverConfigService* const service;

  QStackedWidget* contentTop = nullptr;
  std::array<QWidget*, 3> pages = {};
  QLabel* label_vol_icn2018 = nullptr;
  QLabel* label_vol_sm5368 = nullptr;
  QLabel* lable_clear_sm5366 = nullptr;
  QLabel* label_vol_list_sm5366 = nullptr;
  QComboBox* cb_clearList_icn2018 = nullptr;
  QCheckBox* cb_clear_en_icn2018 = nullptr;
  QComboBox* cb_clearList_sm5368 = nullptr;
  QComboBox* cb_clearType_sm5366 = nullptr;
  QComboBox* cb_clearList_sm5366 = nullptr;
  QPushButton* pbDefault = nullptr;
  QPushButton* pbEffect = nullptr;
  QPushButton* pbClose = nullptr;
};
