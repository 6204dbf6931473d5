// Widget look-ups and page rebuilds for the GUI tests.
// Qt only, so a header: the shared support library builds without Qt.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QObject>
#include <QString>
#include <QWidget>
#include <memory>

// The child of parent with the object name and type W; a missing one fails
// the test (naming it) and gives nullptr.
template <typename W = QWidget>
W* namedChild(const QObject& parent, const QString& name) {
  W* found = parent.findChild<W*>(name);
  EXPECT_NE(found, nullptr) << name.toStdString();
  return found;
}

// Shows window, makes it the active one and gives widget the focus, as a
// click of the user would.
inline void focusOn(QWidget& window, QWidget* widget) {
  window.show();
  QApplication::setActiveWindow(&window);
  widget->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(widget->hasFocus()) << widget->objectName().toStdString();
}

// A page built afresh in place of the one before. The old page may save a
// file as it goes; dropFile, when given, is removed after that, so the new
// page does not start from it.
template <typename Page>
Page& rebuildPage(std::unique_ptr<Page>& page, int edition, const QString& dropFile = QString()) {
  page.reset();
  if (!dropFile.isEmpty()) QFile::remove(dropFile);
  page = std::make_unique<Page>(edition);
  return *page;
}
