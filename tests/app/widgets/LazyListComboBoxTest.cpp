// A fixed-size combo box that makes its list when first opened: under a
// style sheet it looks, opens and follows a later change of sheet as a plain
// box does, and an editor's opening makes none of its boxes' lists.
#include "app/widgets/LazyListComboBox.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "tests/app/chips/EditorFixture.h"

namespace {

void settle() {
  for (int pass = 0; pass < 16; ++pass) QCoreApplication::processEvents();
}

bool listMade(const QComboBox& box) { return box.findChild<QAbstractItemView*>() != nullptr; }

// A window under a sheet that sets the boxes' font and the lists' look,
// holding one box of the given kind.
struct Window {
  explicit Window(std::unique_ptr<QComboBox> made) : box(made.release()) {
    window.setStyleSheet(
        QStringLiteral("QComboBox { font-size: 19px; padding: 1px 6px; }"
                       "QComboBox QAbstractItemView { background: #FFEEDD; font-size: 17px; }"));
    box->setFixedSize(150, 32);
    box->setParent(&window);
    box->addItems({QStringLiteral("Effect First"), QStringLiteral("Low Power First")});
    (new QVBoxLayout(&window))->addWidget(box);
    window.show();
    settle();
  }

  QImage popup() {
    box->showPopup();
    settle();
    const QImage image = box->view()->window()->grab().toImage();
    box->hidePopup();
    settle();
    return image;
  }

  QWidget window;
  QComboBox* box;
};

TEST(LazyListComboBox, LooksOpensAndFollowsASheetAsAPlainBox) {
  Window plain(std::make_unique<QComboBox>());
  Window lazy(std::make_unique<form::LazyListComboBox>());
  EXPECT_FALSE(listMade(*lazy.box));
  EXPECT_EQ(lazy.box->grab().toImage(), plain.box->grab().toImage());

  const QImage opened = plain.popup();
  EXPECT_EQ(lazy.popup(), opened);
  EXPECT_TRUE(listMade(*lazy.box));
  EXPECT_EQ(lazy.box->view()->font(), plain.box->view()->font());

  // Once the list is made, a new sheet reaches it as it reaches a plain
  // box's list.
  const QString sheet = QStringLiteral(
      "QComboBox { font-size: 13px; } QComboBox QAbstractItemView { background: #DDEEFF; }");
  plain.window.setStyleSheet(sheet);
  lazy.window.setStyleSheet(sheet);
  settle();
  EXPECT_EQ(lazy.box->grab().toImage(), plain.box->grab().toImage());
  EXPECT_EQ(lazy.popup(), plain.popup());
  EXPECT_NE(plain.popup(), opened);
}

TEST(LazyListComboBox, AnEditorsOpeningMakesNoList) {
  editor_test::EditorHarness h(2065);
  ASSERT_NE(h.open("WinRegister_ICN2065"), nullptr);
  h.editor->show();
  settle();
  const QList<QComboBox*> boxes = h.editor->findChildren<QComboBox*>();
  ASSERT_FALSE(boxes.isEmpty());
  for (const QComboBox* box : boxes)
    EXPECT_FALSE(listMade(*box)) << box->objectName().toStdString();
}

}  // namespace
