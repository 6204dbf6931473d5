// Busy indicator shown modally during long jobs: a ring of twelve dots that
// advances each 100 ms, with an optional progress text in the middle.
#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// The pure rules of the ring, kept apart from the widget.
namespace ringmath {
// Mode 0 "value/maximum", 1 the integer percentage, else the value.
QString text(int mode, int value, int maximum);
// Accepts "RRGGBB" with or without a leading "#"; on failure color is untouched.
bool parseColor(const QString& text, QColor& color);
int nextSpinStep(int step);
// Alpha of dot i: 255 - 30 i, never below 0.
int dotAlpha(int index);
// Dot i's ellipse around the origin for the given spin step.
QRect dotRect(int index, int spinStep, int radius, int ringWidth);
// The white disc behind the text.
QRect discRect(int radius, int ringWidth);
}  // namespace ringmath

class ProcessRing : public QDialog {
  Q_OBJECT

 public:
  explicit ProcessRing(QWidget* parent = nullptr);

  void setValue(int value);
  void setTextMode(bool showText, int mode);
  void setProgressColor(const QString& color);

  QString text() const { return ringText; }
  QColor textColor() const { return ringTextColor; }

  // Draws the ring with the origin at the middle of a size-sized area.
  void paintRing(QPainter& painter, const QSize& size) const;

 protected:
  void timerEvent(QTimerEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void rebuildText();

  int ringWidth = 5;
  int radius = 28;
  QColor dotColor{QStringLiteral("#006633")};
  QColor ringTextColor{QStringLiteral("#0099FF")};
  int step = 0;
  QFont font;
  bool showText = true;
  int textMode = 1;
  int maximum = 100;
  int value = 0;
  QString ringText = QStringLiteral("0%");
  QBasicTimer spinTimer;
};
