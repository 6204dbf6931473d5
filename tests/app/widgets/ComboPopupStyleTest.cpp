// The program's style: a combo box's list, however long, opens within the
// screen, under or over the box, and scrolls.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include "app/widgets/ComboPopupStyle.h"

namespace {

TEST(ComboPopupStyle, ALongListOpensWithinTheScreenAndScrolls) {
  applyComboPopupStyle();
  applyComboPopupStyle();
  ASSERT_NE(qobject_cast<ComboPopupStyle*>(QApplication::style()), nullptr);

  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  // Under a style sheet of its window too, as every form of the program.
  for (const QString& sheet : {QString(), QStringLiteral("QComboBox { font-size: 13px; }")}) {
    // The box at the top, in the middle and at the bottom of the screen.
    for (const int top : {screen.top(), screen.center().y(), screen.bottom() - 40}) {
      SCOPED_TRACE(top);
      QWidget window;
      window.setStyleSheet(sheet);
      auto* combo = new QComboBox(&window);
      (new QVBoxLayout(&window))->addWidget(combo);
      // As many rates as the longest list of the program holds.
      for (int rate = 1; rate <= 40; ++rate) combo->addItem(QString::number(rate * 30));
      combo->setCurrentIndex(25);
      window.move(screen.left() + 100, top);
      window.show();
      QCoreApplication::processEvents();

      combo->showPopup();
      QCoreApplication::processEvents();
      QAbstractItemView* list = combo->view();
      const QWidget* popup = list->window();
      ASSERT_TRUE(popup->isVisible());
      EXPECT_TRUE(screen.contains(popup->frameGeometry()))
          << popup->frameGeometry().y() << " " << popup->frameGeometry().height();
      // Fewer rows show than the list holds; the rest is a scroll away.
      EXPECT_TRUE(list->verticalScrollBar()->isVisible());
      EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
      EXPECT_TRUE(list->viewport()->rect().intersects(
          list->visualRect(combo->model()->index(combo->currentIndex(), 0))));
      combo->hidePopup();
    }
  }
}

}  // namespace
