// A dialog's own sheet comes once its form is built, after some of its
// widgets already took their looks and sizes from the rules above it. Every
// dialog and every register editor looks over the program's window, and
// over any window with a sheet of its own, as it does over a window without
// one: its own sheet reaches every widget it holds, and the program window's
// rules reach none.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/settings/AppSettings.h"
#include "app/widgets/WindowHelpers.h"
#include "shell/MainWindow.h"
#include "tests/app/DialogTable.h"
#include "tests/app/shell/DialogFixture.h"

namespace {

// A window dialogs open over, named as the program's window; with the
// program window's sheet set on itself or without a sheet.
class Owner : public QWidget {
 public:
  explicit Owner(bool withSheet) {
    setObjectName(QStringLiteral("MainWindowClass"));
    if (withSheet) loadStyleSheet(this, QStringLiteral(":/style/main/window.qss"));
  }
};

// Until what showing or a sheet posted has run: the layout and the paint.
void settle() {
  for (int pass = 0; pass < 16; ++pass) QCoreApplication::processEvents();
}

// The dialog as it stands once shown and laid out.
QImage shown(QWidget& dialog) {
  dialog.show();
  settle();
  QImage image = dialog.grab().toImage();
  dialog.hide();
  return image;
}

// Where two pictures of one size differ, as "x,y wxh".
QString differingRect(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return QStringLiteral("their sizes");
  QRect differs;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) differs |= QRect(x, y, 1, 1);
  return QStringLiteral("%1,%2 %3x%4")
      .arg(differs.x())
      .arg(differs.y())
      .arg(differs.width())
      .arg(differs.height());
}

// Both pictures go to the artefacts folder where they differ.
void expectSame(const QImage& bare, const QImage& styled, const QString& name,
                const char* where = "over the program's window") {
  EXPECT_FALSE(bare.isNull());
  EXPECT_TRUE(bare == styled) << name.toStdString() << " differs " << where << " in "
                              << differingRect(bare, styled).toStdString();
  if (bare == styled) return;
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
  QDir().mkpath(folder);
  bare.save(folder + QStringLiteral("/sheet-%1-bare.png").arg(name));
  styled.save(folder + QStringLiteral("/sheet-%1.png").arg(name));
}

class DialogSheets : public DialogTableFixture {
 protected:
  // Every register editor of the table in both languages, by its row and
  // the name its pictures take.
  void forEveryEditor(const std::function<void(const DialogRow&, const QString&)>& check) {
    const QString dir = QCoreApplication::applicationDirPath();
    for (const int language : {0, 1}) {
      AppSettings languages(2, dir);
      languages.setLanguage(language);
      for (const DialogRow& row : rows) {
        if (!row.editor) continue;
        const QString name = row.what + (language == 0 ? "-zh" : "-en");
        SCOPED_TRACE(name.toStdString());
        check(row, name);
      }
    }
  }
};

TEST_F(DialogSheets, EveryDialogLooksOverTheProgramsWindowAsOverABareOne) {
  Owner bare(false), styled(true);
  MainWindow program(2, &ops, false);
  for (const DialogRow& row : rows) {
    if (row.editor) continue;
    SCOPED_TRACE(row.what.toStdString());
    const QString name = row.what.toLower().replace(' ', '-');
    const QImage plain = shown(*row.open(&bare));
    expectSame(plain, shown(*row.open(&styled)), name + QStringLiteral("-styled"));
    expectSame(plain, shown(*row.open(&program)), name + QStringLiteral("-program"));
  }
}

TEST_F(DialogSheets, EveryRegisterEditorLooksOverTheProgramsWindowAsOverABareOne) {
  Owner bare(false), styled(true);
  MainWindow program(2, &ops, false);
  forEveryEditor([&](const DialogRow& row, const QString& name) {
    const auto picture = [&](QWidget* owner) {
      const std::unique_ptr<QDialog> editor = row.open(owner);
      return editor ? shown(*editor) : QImage();
    };
    const QImage plain = picture(&bare);
    expectSame(plain, picture(&styled), name + QStringLiteral("-styled"));
    expectSame(plain, picture(&program), name + QStringLiteral("-program"));
  });
}

// An editor takes its sheet before its form is built, so a widget that Qt
// polishes while it is made, before it has its name or its place, would
// miss the rules that name them. Polished again once all stand, as a sheet
// set anew polishes them, the editor must look as it did.
TEST_F(DialogSheets, EveryRegisterEditorLooksAsOnceEachWidgetIsPolishedAgain) {
  MainWindow program(2, &ops, false);
  forEveryEditor([&](const DialogRow& row, const QString& name) {
    const std::unique_ptr<QDialog> editor = row.open(&program);
    ASSERT_TRUE(editor);
    editor->show();
    settle();
    const QImage opened = editor->grab().toImage();
    editor->setStyleSheet(editor->styleSheet());
    settle();
    expectSame(opened, editor->grab().toImage(), name + QStringLiteral("-polished-again"),
               "once polished again");
  });
}

}  // namespace
