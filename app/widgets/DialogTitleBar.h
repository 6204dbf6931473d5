// Shared dark header for dialogs: dragging it moves the window, and its
// close button asks the dialog first and may be refused.
#pragma once

#include <QWidget>

class ClickableLabel;
class QPushButton;

class DialogTitleBar : public QWidget {
  Q_OBJECT

 public:
  explicit DialogTitleBar(QWidget* parent = nullptr);

  void setTitle(const QString& title);
  QString title() const;

 signals:
  void loaded();
  // The dialog answers true to let itself be closed; unanswered it stays.
  bool closeDialog();
  void changeState();

 public slots:
  void onLoaded();
  void onCloseButtonClicked();
  void onChangeDialogState();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  ClickableLabel* lDialogTitle = nullptr;
  QPushButton* titleBar_CloseButton = nullptr;
  bool titleSet = false;
};
