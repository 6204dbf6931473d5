// Walks a shown window's tab chain with the Tab key, as a keyboard user
// does, and expects each widget it reaches to look different while it holds
// the focus. A style sheet's border replaces the native focus frame, so a
// sheet that styles a field's border must style its focus too.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Returns the names of the widgets reached, in order. The bound only stops a
// chain that never closes; a page or an editor of many rows passes its own.
inline QStringList expectEveryTabStopShowsItsFocus(QWidget& window, int mostStops = 60) {
  QStringList reached;
  window.show();
  QApplication::setActiveWindow(&window);
  QWidget* const first = QApplication::focusWidget();
  EXPECT_NE(first, nullptr);
  if (!first) return reached;
  QWidget* widget = first;
  do {
    SCOPED_TRACE(widget->objectName().toStdString());
    reached << widget->objectName();
    const QImage focused = widget->grab().toImage();
    QTest::keyClick(widget, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), widget);
    EXPECT_NE(widget->grab().toImage(), focused);
    widget = QApplication::focusWidget();
  } while (widget && widget != first && reached.size() < mostStops);
  EXPECT_EQ(widget, first) << reached.join(' ').toStdString();
  return reached;
}
