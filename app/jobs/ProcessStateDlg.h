// Shows how far a firmware transfer has come: a line of text over a bar,
// with a Cancel button that only reports its press, as Escape does; Enter
// presses nothing. Stopping and closing are the caller's business.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class ProcessStateDlg : public QDialog {
  Q_OBJECT

 public:
  explicit ProcessStateDlg(QWidget* parent = nullptr);

  void setMinimum(int minimum);
  void setMaximum(int maximum);
  void setValue(int value);
  void setInfo(bool visible, const QString& text);

 signals:
  void processCancel();

 public slots:
  void onButtonCancel();

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void retranslate();

  QLabel* label_info = nullptr;
  QProgressBar* progressBar = nullptr;
  QPushButton* pbCancel = nullptr;
};
