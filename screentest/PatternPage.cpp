/*
 * Ties a page's work to its visibility. A show or hide that the program itself makes is turned
 * into the loaded or unloaded signal, and the page's own slots answer by connecting and loading,
 * or by disconnecting and unloading. Derived pages fill in load, unload, sendPattern and
 * retranslate, and use the timer, colour and text helpers here.
 */
#include "screentest/PatternPage.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QHideEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#include "app/settings/ColorText.h"
#include "app/settings/PatternSettings.h"
#include "app/widgets/DialogSeam.h"

// Only the formContext pointer is kept, so the text must outlive the page, as a string literal
// does.
PatternPage::PatternPage(int patternCode, const char* formContext, QWidget* parent)
    : QWidget(parent), code(patternCode), context(formContext) {
  connect(this, &PatternPage::loaded, this, &PatternPage::onLoaded);
  connect(this, &PatternPage::unloaded, this, &PatternPage::onUnloaded);
}

// Integer milliseconds: speed 4 gives 250 and speed 3 gives 333. Zero or a negative speed counts
// as 1, giving 1000 and avoiding a division by zero.
int PatternPage::intervalForSpeed(int speed) { return 1000 / std::max(speed, 1); }

void PatternPage::startSteps(QTimer* timer, int speed) { timer->start(intervalForSpeed(speed)); }

// The page is the timer's parent and deletes it. The timer comes back stopped and unconnected.
QTimer* PatternPage::namedTimer(const char* name) {
  auto* timer = new QTimer(this);
  timer->setObjectName(QLatin1String(name));
  return timer;
}

void PatternPage::switchAutoRun(QTimer* timer, PatternHeader& header, bool on) {
  header.isAuto = on;
  if (on) {
    startSteps(timer, header.Speed);
  } else {
    timer->stop();
  }
}

// The flag in the record, not the timer's state, decides whether the run resumes. Going from speed
// 2 to 5 during a run changes the interval from 500 to 200 ms.
void PatternPage::changeSpeed(QTimer* timer, PatternHeader& header, int speed) {
  timer->stop();
  header.Speed = speed;
  if (header.isAuto) startSteps(timer, speed);
}

void PatternPage::paintSwatch(QPushButton* swatch, const QString& value) {
  swatch->setStyleSheet(QStringLiteral("background-color:") + value + QStringLiteral(";"));
}

// True tells the caller that value has changed; sending the pattern again is left to the caller.
bool PatternPage::pickColor(QPushButton* swatch, QString& value) {
  QColorDialog dialog(swatch->palette().color(QPalette::Window), this);
  dialog.setOption(QColorDialog::ShowAlphaChannel);
  if (DialogSeam::exec(dialog) != QDialog::Accepted) return false;
  value = colorToHex(dialog.currentColor());
  paintSwatch(swatch, value);
  return true;
}

QString PatternPage::formText(const char* text) const {
  return QCoreApplication::translate(context, text);
}

void PatternPage::onLoaded() {
  PatternSettings::instance().SelectedType = code;
  whileLoaded(connect(this, &PatternPage::refresh, this, [this] { sendPattern(); }));
  load();
}

// Clearing the list matters as much as disconnecting: the next load fills it afresh, and a refresh
// connection left over would draw the pattern twice.
void PatternPage::onUnloaded() {
  for (const QMetaObject::Connection& connection : connections) disconnect(connection);
  connections.clear();
  unload();
}

void PatternPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window system's own show and hide (a restore, a minimize) are not
  // the page's.
  if (!event->spontaneous()) emit loaded();
}

void PatternPage::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) emit unloaded();
}

void PatternPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}
