// Small pieces the screen test's forms are built from: widgets created with
// their object names, the group captions, the colour rows and the rows of
// the automatic run.
#pragma once

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <cstddef>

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

// A group's caption, width x 30, as the column's next item.
inline QLabel* groupCaption(QWidget* page, QVBoxLayout* column, const char* name, int width = 60) {
  auto* caption = namedChild<QLabel>(page, name, width, 30);
  column->addWidget(caption);
  return caption;
}

// A row of colour choices on row: each a box (21 x 21) and its swatch
// (82 x 27), then a stretch. Returns the row's layout, without margins.
template <typename Box, std::size_t N>
QHBoxLayout* colorChoiceRow(QWidget* row, const char* const (&boxNames)[N],
                            const char* const (&swatchNames)[N], std::array<Box*, N>& boxes,
                            std::array<QPushButton*, N>& swatches) {
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < N; ++i) {
    boxes[i] = namedChild<Box>(row, boxNames[i], 21, 21);
    swatches[i] = namedChild<QPushButton>(row, swatchNames[i], 82, 27);
    layout->addWidget(boxes[i]);
    layout->addWidget(swatches[i]);
    layout->addStretch();
  }
  return layout;
}

// The automatic run's row on row: the "Is Auto" box, at least 80 wide, and
// the speed slider over low..high, 50 apart and without margins.
inline void autoRunRow(QWidget* row, const char* boxName, QCheckBox*& box, const char* sliderName,
                       QSlider*& slider, int low, int high, int tickInterval) {
  auto* layout = new QHBoxLayout(row);
  layout->setSpacing(50);
  layout->setContentsMargins(0, 0, 0, 0);
  box = namedChild<QCheckBox>(row, boxName);
  box->setMinimumWidth(80);
  slider = speedSlider(row, sliderName, low, high, tickInterval);
  layout->addWidget(box);
  layout->addWidget(slider);
}
