#include "screentest/PatternPage.h"

#include <QHideEvent>
#include <QShowEvent>
#include <algorithm>

#include "app/PatternSettings.h"

PatternPage::PatternPage(int patternCode, QWidget* parent) : QWidget(parent), code(patternCode) {
  connect(this, &PatternPage::loaded, this, &PatternPage::onLoaded);
  connect(this, &PatternPage::unloaded, this, &PatternPage::onUnloaded);
}

int PatternPage::intervalForSpeed(int speed) { return 1000 / std::max(speed, 1); }

void PatternPage::onLoaded() {
  PatternSettings::instance().SelectedType = code;
  whileLoaded(connect(this, &PatternPage::refresh, this, [this] { sendPattern(); }));
  load();
}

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
