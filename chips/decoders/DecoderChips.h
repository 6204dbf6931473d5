// Row-decoder dialog: anti-ghosting choices for the module's decoder, held in
// a single configuration word of the page's display record. There are no
// register tables, hex page or Send here; Apply stores the word and closes,
// and it travels to the cards whenever the page next sends its parameters.
// Which page, items and bit map apply follows from the board's decoder code,
// looked up in the decoder table each time they are used.
#pragma once

#include <array>

#include "chips/decoders/MosChipTable.h"
#include "chips/engine/RegisterEditor.h"

class ChipFamilyRegistrar;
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

void registerDecoderChips(const ChipFamilyRegistrar& add);
