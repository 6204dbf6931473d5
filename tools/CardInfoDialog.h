// Where one card of a free-position display goes: which sending card and
// net port drive it, its position and size, and its ID in that chain. The
// display is only read; after an accepted run the caller takes cardInfo()
// and applies it itself.
//
// Use: construct, setCardInfo() once, run it through the dialog seam.
#pragma once

#include "app/widgets/FramelessDialog.h"
#include "tools/CardInfo.h"

class DisplayRef;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class CardInfoDialog : public FramelessDialog {
  Q_OBJECT

 public:
  // display (not owned, may be null) is only read to propose IDs. editMode
  // is true for editing a placed card, false for creating one.
  CardInfoDialog(QWidget* parent, DisplayRef* display, bool editMode, const QString& title);

  // Populates the lists and shows info before wiring the lists' signals, so
  // populating triggers no suggestions. senderCount (sending cards known to
  // be connected) bounds the Sending list outside edit mode.
  void setCardInfo(int senderCount, const CardInfo& info);
  CardInfo cardInfo() const;

  // The 0-based ID proposed for a new card on the selected chain: the
  // chain's highest ID plus one, ignoring empty places.
  int nextCardId() const;

 public slots:
  void onSenderIndexChanged(int index);
  void onPortIndexChanged(int index);
  void onConfirmButtonClicked();
  void onCancleButtonClicked();

 protected:
  void retranslate() override;

 private:
  void fillLists(int senderCount, int sending);
  void setValues(const CardInfo& info);
  void connectSignals();
  void showNextCardId();

  DisplayRef* display;
  bool editMode;
  QString title;

  QLabel* labelItem[7] = {};
  QLabel* labelCardID = nullptr;
  QComboBox* cbbSender = nullptr;
  QComboBox* cbbPort = nullptr;
  QSpinBox* sbLocationX = nullptr;
  QSpinBox* sbLocationY = nullptr;
  QSpinBox* sbSizeW = nullptr;
  QSpinBox* sbSizeH = nullptr;
  QPushButton* pbConfirm = nullptr;
  QPushButton* pbCancel = nullptr;
};
