// Checks the driver-chip panels share beyond the fixture: a user's change
// to each field with the focus rule around it, and a translator that marks
// every text of one context so a language change shows what it re-texted.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QSpinBox>
#include <QTranslator>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "tests/app/chips/PanelFixture.h"
#include "tests/support/WidgetTestHelpers.h"

namespace panel_test {

// Moves a field to another value: the next item, one step, or a toggle. A
// box without items (a list a load fills) stays as it is.
inline void changeField(QWidget* widget) {
  if (auto* box = qobject_cast<QComboBox*>(widget)) {
    if (box->count() > 0) box->setCurrentIndex((box->currentIndex() + 1) % box->count());
  } else if (auto* spinBox = qobject_cast<QSpinBox*>(widget))
    spinBox->setValue(spinBox->value() < spinBox->maximum() ? spinBox->value() + 1
                                                            : spinBox->value() - 1);
  else if (auto* checkBox = qobject_cast<QCheckBox*>(widget))
    checkBox->toggle();
}

// On a bound panel wired like the page: a focused change of a watched field
// takes the page's step once, a focused change of an unwatched one never,
// and a change of a watched field made from code while an unwatched field
// holds the focus never either.
inline void expectFocusRule(const Factory& make, ReceiverConfigService& service,
                            std::initializer_list<const char*> watched,
                            std::initializer_list<const char*> unwatched) {
  std::unique_ptr<ChipPanel> panel = make();
  int steps = 0;
  ChipPanel* raw = panel.get();
  QObject::connect(raw, &ChipPanel::paramChanged, raw, [&steps, raw] {
    ++steps;
    raw->saveParam();
    raw->updateDerivedValues();
  });
  panel->setService(&service);
  ASSERT_EQ(steps, 0) << "the load emitted";
  const auto field = [&](const char* name) {
    QWidget* widget = panel->findChild<QWidget*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  };
  for (const char* name : watched) {
    SCOPED_TRACE(std::string("watched ") + name);
    QWidget* widget = field(name);
    focusOn(*panel, widget);
    const int before = steps;
    changeField(widget);
    EXPECT_EQ(steps, before + 1);
  }
  for (const char* name : unwatched) {
    SCOPED_TRACE(std::string("unwatched ") + name);
    QWidget* widget = field(name);
    focusOn(*panel, widget);
    const int before = steps;
    changeField(widget);
    EXPECT_EQ(steps, before);
  }
  focusOn(*panel, field(*unwatched.begin()));
  const int before = steps;
  for (const char* name : watched) changeField(field(name));
  EXPECT_EQ(steps, before) << "a change from code emitted";
}

// A panel never bound builds, follows a language change, lets a focused
// change of each watched field emit, and saves and refreshes nothing.
inline void expectUnboundIsHarmless(const Factory& make, ReceiverConfigService& service,
                                    std::initializer_list<const char*> watched) {
  // Bytes, padding included, so any write shows.
  StructDispParam kept;
  std::memcpy(&kept, service.dispParam(), sizeof kept);
  std::unique_ptr<ChipPanel> panel = make();
  int emitted = 0;
  QObject::connect(panel.get(), &ChipPanel::paramChanged, [&emitted] { ++emitted; });
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(panel.get(), &change);
  for (const char* name : watched) {
    QWidget* widget = panel->findChild<QWidget*>(QLatin1String(name));
    ASSERT_NE(widget, nullptr) << name;
    focusOn(*panel, widget);
    changeField(widget);
  }
  EXPECT_EQ(emitted, static_cast<int>(watched.size()));
  panel->saveParam();
  panel->updateDerivedValues();
  EXPECT_EQ(std::memcmp(&kept, service.dispParam(), sizeof kept), 0);
}

}  // namespace panel_test
