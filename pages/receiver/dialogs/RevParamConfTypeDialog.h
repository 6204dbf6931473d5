// The target of a Send or a data-group exchange: all receiving cards at
// once, or a list the user builds by clicking cards on each display's
// layout drawing. The list is the rows of the cards table, and the
// drawing's marks follow those rows for the display it shows. Nothing here
// talks to a device: after OK the caller reads the answer with sendTarget.
#pragma once

#include <QList>

#include "app/corelink/DisplayRef.h"
#include "app/widgets/FramelessDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QWidget;
class ScreenGraphicsView;

class RevParamConfTypeDialog : public FramelessDialog {
  Q_OBJECT

 public:
  // showReset offers the reset-coordinates choice of the all-cards page.
  explicit RevParamConfTypeDialog(bool showReset, QWidget* parent = nullptr);

  // Fills only the outputs that matter for the chosen target; the rest keep
  // the caller's values. sendType is always set (0 everything, 1 a single
  // display, 2 chosen cards). Type 0 also sets resetCoordinates, type 1
  // selector and displayIndex, and type 2 appends one encoded entry per
  // table row, in row order, skipping rows that cannot be encoded.
  void sendTarget(int* sendType, int* selector, int* displayIndex, bool* resetCoordinates,
                  QList<int>* cards) const;

 public slots:
  void onRadioBoxToggled(bool checked);
  void onDisplaySelectChanged(int index);
  void onRevCardItemSelected(int sid, int pid, int rid, int x, int y, int width, int height,
                             bool selected);
  void onCardsClearButtonClicked();
  void onConfirmButtonClicked();
  void onCancelButtonClicked();

 protected:
  void retranslate() override;

 private:
  void setupForm();
  void initWidgets();
  void initCardsTable();
  void fitCardsTableColumns();
  void connectSignals();
  // 0 and 1 the small size, 2 the large one, around the same centre.
  void applyPageSize(int mode);
  void showDisplay(int index);
  void addCardRow(const QString& screen, int sid, int pid, int rid, int x, int y, int width,
                  int height);
  void removeCardRow(const QString& screen, int sid, int pid, int rid);
  // Whether row holds this card of the named screen.
  bool rowIsCard(int row, const QString& screen, int sid, int pid, int rid) const;
  int rowNumber(int row, int column) const;
  void updateRowButtons();
  void showDisplayType();

  DisplayRef display;

  QWidget* topLeft = nullptr;
  QRadioButton* rbAllRev = nullptr;
  QRadioButton* rbOneDisplay = nullptr;
  QRadioButton* rbRevList = nullptr;
  QStackedWidget* confTypeStackedWidget = nullptr;
  QWidget* pageAllCards = nullptr;
  QCheckBox* cbResetCoor = nullptr;
  QWidget* pageCardsByDisplay = nullptr;
  QComboBox* cbDisplayIndex = nullptr;
  QComboBox* cbRevType = nullptr;
  QWidget* pageCardsInDisplays = nullptr;
  QLabel* labDisplay = nullptr;
  QComboBox* cbbDisplayList = nullptr;
  QLabel* labType = nullptr;
  QLabel* txtType = nullptr;
  QLabel* dispMessage = nullptr;
  ScreenGraphicsView* screenGraphicsView = nullptr;
  QPushButton* pbCardDelete = nullptr;
  QPushButton* pbCardClear = nullptr;
  QLabel* cardsMessage = nullptr;
  QTableWidget* cardsTable = nullptr;
  QPushButton* pbConfirm = nullptr;
  QPushButton* pbCancel = nullptr;
  bool showReset;
};
