// Copies two pieces of a controller-chip image file to one card: bytes 80
// to 109 land in the voltage block and the version byte in the product
// block; the rest of both blocks stays as the card had it. A file once
// loaded may go to one card after another.
#pragma once

#include "app/widgets/FramelessDialog.h"
#include "tools/Qel7720FlashImage.h"
#include "tools/Qel7720Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class QEL7720_UpdateFlash : public FramelessDialog {
  Q_OBJECT

 public:
  explicit QEL7720_UpdateFlash(QWidget* parent = nullptr);

  bool isFileLoaded() const { return fileLoaded; }

 public slots:
  void init();
  void onWriteButtonClicked();
  void onCloseButtonClicked();
  void onOpenFileClicked();

 protected:
  void retranslate() override;

 private:
  void buildForm();

  // The blocks, the shown path and fileLoaded change together, and only
  // when a whole file was read.
  qel7720::FlashBlock paramBlock{};
  qel7720::FlashBlock infoBlock{};
  bool fileLoaded = false;

  qel7720::CardSelectors selectors;
  QLabel* label = nullptr;
  QLineEdit* editFilePath = nullptr;
  QPushButton* pbOpenFile = nullptr;
  QPushButton* pbWrite = nullptr;
  QPushButton* pbClose = nullptr;
};
