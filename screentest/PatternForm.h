// Small pieces the screen test's forms are built from: widgets created with
// their object names, the group captions and the speed sliders.
#pragma once

#include <QLabel>
#include <QSlider>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

template <typename W>
W* namedChild(QWidget* parent, const char* name) {
  auto* widget = new W(parent);
  widget->setObjectName(QLatin1String(name));
  return widget;
}

template <typename W>
W* namedChild(QWidget* parent, const char* name, int width, int height) {
  W* widget = namedChild<W>(parent, name);
  widget->setFixedSize(width, height);
  return widget;
}

// A horizontal slider over low..high with its ticks below.
inline QSlider* speedSlider(QWidget* parent, const char* name, int low, int high,
                            int tickInterval) {
  auto* slider = namedChild<QSlider>(parent, name);
  slider->setOrientation(Qt::Horizontal);
  slider->setRange(low, high);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(tickInterval);
  return slider;
}

// The column every page stacks its groups in, on a page 600 wide.
inline QVBoxLayout* pageColumn(QWidget* page, int height) {
  page->resize(600, height);
  auto* column = new QVBoxLayout(page);
  column->setSpacing(0);
  column->setContentsMargins(40, 0, 40, 0);
  return column;
}
