// The dialogs' keys as a user meets them, over the table of every dialog.
// A value typed into a field and confirmed with Enter is kept, and Escape
// cancels. Every dialog with an accepting button makes that button the one
// Enter presses, and in every dialog no button that resets, replaces what
// was entered or opens another dialog takes Enter. Whatever Enter presses
// can be seen. A question that starts what cannot be taken back answers
// No. And every dialog the sources build is in the table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "app/widgets/QelMessageBox.h"
#include "tests/app/DialogTable.h"
#include "tests/app/FocusLook.h"
#include "tests/app/shell/DialogFixture.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/WidgetTestHelpers.h"

namespace {

// Answers every message box through hook while it lives.
struct BoxAnswers {
  explicit BoxAnswers(QelMessageBox::AnswerHook hook) {
    QelMessageBox::setAnswerHook(std::move(hook));
  }
  ~BoxAnswers() { QelMessageBox::setAnswerHook({}); }
  BoxAnswers(const BoxAnswers&) = delete;
  BoxAnswers& operator=(const BoxAnswers&) = delete;
};

BoxAnswers answeringEvery(int answer) {
  return BoxAnswers(
      [answer](QWidget*, const QString&, const QString&, int, int) { return answer; });
}

class DialogKeys : public DialogTableFixture {
 protected:
  // The row's dialog, shown over the owner as the active window.
  std::unique_ptr<QDialog> shownDialog(const DialogRow& row) {
    std::unique_ptr<QDialog> dialog = row.open(&owner);
    EXPECT_TRUE(dialog);
    if (!dialog) return dialog;
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QCoreApplication::processEvents();
    return dialog;
  }

  // The row's field with the focus in it; null where the row names none.
  static QWidget* focusField(const DialogRow& row, QDialog& dialog) {
    QWidget* field = rowField(row, dialog);
    if (row.field) {
      EXPECT_NE(field, nullptr) << "no field " << row.field;
    }
    if (!field) return nullptr;
    field->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(field->hasFocus()) << field->objectName().toStdString();
    return field;
  }

  // Where keys go: the field, else whatever holds the focus, else the window.
  static QWidget* keyTarget(const DialogRow& row, QDialog& dialog) {
    if (QWidget* field = focusField(row, dialog)) return field;
    QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == &dialog ? focused : &dialog;
  }

  // Records the name of every button of the dialog pressed from now on.
  static void recordPresses(QDialog& dialog, QStringList& pressed) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      QObject::connect(button, &QPushButton::clicked, &dialog,
                       [&pressed, name = button->objectName()] { pressed << name; });
    }
  }

  DialogAnswers nested;
};

TEST_F(DialogKeys, EnterInAFieldConfirmsWithTheTypedValue) {
  for (const DialogRow& row : rows) {
    if (!row.kept) continue;
    SCOPED_TRACE(row.what.toStdString());
    std::unique_ptr<QDialog> dialog = shownDialog(row);
    QWidget* field = focusField(row, *dialog);
    ASSERT_NE(field, nullptr);
    row.type(field);
    EXPECT_TRUE(namedChild<QPushButton>(*dialog, QLatin1String(row.accepting))->isDefault());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(row.kept(*dialog));
  }
}

TEST_F(DialogKeys, EscapeCancelsAndAJobsWindowStays) {
  nested.onExec([](QDialog&) { return int(QDialog::Rejected); });
  // Leaving with work undone is asked about: the user means it.
  const BoxAnswers boxes = answeringEvery(QelMessageBox::ResultYes);
  for (const DialogRow& row : rows) {
    SCOPED_TRACE(row.what.toStdString());
    std::unique_ptr<QDialog> dialog = shownDialog(row);
    QWidget* target = keyTarget(row, *dialog);
    if (row.type) row.type(target);
    dialog->setResult(QDialog::Accepted);
    QTest::keyClick(target, Qt::Key_Escape);
    if (row.escape == DialogRow::Escape::Cancels) {
      EXPECT_FALSE(dialog->isVisible());
      EXPECT_EQ(dialog->result(), QDialog::Rejected);
    } else {
      EXPECT_TRUE(dialog->isVisible());
    }
  }
}

// Relative luminance of a colour as the web's accessibility rules reckon it.
double luminance(const QColor& colour) {
  const auto channel = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The button as its window shows it: grabbed alone, a button would have
// its whole rectangle filled with its own colour, corners and all.
QImage pictureOf(QPushButton* button) {
  QWidget* window = button->window();
  return window->grab(QRect(button->mapTo(window, QPoint()), button->size())).toImage();
}

// The colour most of the button's face has: its fill.
QColor fillOf(const QImage& button) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < button.height(); ++y)
    for (int x = 0; x < button.width(); ++x) ++counts[button.pixel(x, y)];
  QRgb most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > counts.value(most)) most = it.key();
  return QColor::fromRgb(most);
}

// A mark a user sees: along the middle row of the button's edge, a pixel
// that stands 3:1 from the button's own fill and from the same pixel of
// the button unmarked, as the boundary of a control must to be seen.
::testing::AssertionResult visiblyMarked(QPushButton* button, const QImage& marked,
                                         const QImage& plain) {
  if (marked.size() != plain.size() || marked.isNull())
    return ::testing::AssertionFailure() << button->objectName().toStdString() << " not grabbed";
  const QColor fill = fillOf(plain);
  const int y = marked.height() / 2;
  for (int x = 0; x < std::min(6, marked.width()); ++x) {
    const QColor pixel = marked.pixelColor(x, y);
    if (contrast(pixel, fill) >= 3 && contrast(pixel, plain.pixelColor(x, y)) >= 3)
      return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << button->objectName().toStdString() << " wears no mark to be seen on its fill "
         << fill.name().toStdString();
}

// Whichever button Enter would press wears a mark that stands out from its
// own fill: the default while the focus is in a field, and a focused
// button that takes Enter for itself while it holds the focus (Qt makes it
// the default for that while). Each focus is tried with Enter itself, and
// Enter presses the accepting button or, focused, the closing one, never
// another.
TEST_F(DialogKeys, TheButtonEnterPressesWearsAMarkThatCanBeSeen) {
  nested.onExec([](QDialog&) { return int(QDialog::Rejected); });
  nested.answerFiles({});
  const BoxAnswers boxes = answeringEvery(QelMessageBox::Closed);
  for (const DialogRow& row : rows) {
    SCOPED_TRACE(row.what.toStdString());
    std::unique_ptr<QDialog> dialog = shownDialog(row);
    focusField(row, *dialog);
    QImage acceptingPlain;
    if (row.accepting) {
      auto* accepting = namedChild<QPushButton>(*dialog, QLatin1String(row.accepting));
      ASSERT_NE(accepting, nullptr);
      // Where it is not the default, EnterPressesTheAcceptingButtonAndNoOther
      // says so.
      if (!accepting->isDefault()) continue;
      const QImage marked = pictureOf(accepting);
      accepting->setDefault(false);
      acceptingPlain = pictureOf(accepting);
      accepting->setDefault(true);
      EXPECT_TRUE(visiblyMarked(accepting, marked, acceptingPlain)) << "with the focus in a field";
    }
    QStringList names;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->isVisibleTo(dialog.get()) && button->isEnabled() &&
          (button->focusPolicy() & Qt::TabFocus))
        names << button->objectName();
    QStringList pressed;
    bool recording = false;
    for (const QString& name : names) {
      SCOPED_TRACE("focus on " + name.toStdString());
      // Enter may have closed it, or moved it on to where the button is
      // not to be pressed.
      auto* focused = namedChild<QPushButton>(*dialog, name);
      if (!dialog->isVisible() || !focused->isVisible() || !focused->isEnabled()) {
        dialog = shownDialog(row);
        focused = namedChild<QPushButton>(*dialog, name);
        recording = false;
      }
      QApplication::setActiveWindow(dialog.get());
      const QImage before = pictureOf(focused);
      focused->setFocus(Qt::TabFocusReason);
      QCoreApplication::processEvents();
      EXPECT_TRUE(focused->hasFocus());
      QPushButton* presses = nullptr;
      for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible() && button->isEnabled()) presses = button;
      if (presses == focused && name != QLatin1String(row.accepting)) {
        EXPECT_TRUE(visiblyMarked(focused, pictureOf(focused), before));
      } else if (presses) {
        EXPECT_TRUE(visiblyMarked(presses, pictureOf(presses), acceptingPlain));
      }
      pressed.clear();
      if (!recording) recordPresses(*dialog, pressed);
      recording = true;
      QTest::keyClick(focused, Qt::Key_Return);
      EXPECT_EQ(pressed, presses ? QStringList{presses->objectName()} : QStringList{})
          << "the button that shows it is not the one Enter presses";
      const bool allowed = pressed.isEmpty() || pressed[0] == QLatin1String(row.accepting) ||
                           (pressed[0] == name && name == QLatin1String(row.closing));
      EXPECT_TRUE(allowed) << "Enter pressed " << pressed.join(' ').toStdString();
    }
  }
}

// Each dialog with its accepting button (the one Enter presses) and the one
// that closes it, either absent where it has none. No other button of it may
// take Enter, even with the focus on it; Enter in its first field (or, in a
// window with none, wherever the focus is) presses the accepting button and
// nothing else. Every dialog the sources build is one of them.
TEST_F(DialogKeys, EnterPressesTheAcceptingButtonAndNoOther) {
  nested.onExec([](QDialog&) { return int(QDialog::Rejected); });
  nested.answerFiles({});
  const BoxAnswers boxes = answeringEvery(QelMessageBox::Closed);
  QSet<QString> covered;
  for (const DialogRow& row : rows) {
    SCOPED_TRACE(row.what.toStdString());
    std::unique_ptr<QDialog> dialog = shownDialog(row);
    for (const QMetaObject* meta = dialog->metaObject(); meta; meta = meta->superClass())
      covered.insert(QLatin1String(meta->className()));
    for (const QString& finding : row.covers) covered.insert(finding);

    QStringList pressed;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      const QString name = button->objectName();
      if (!button->isVisibleTo(dialog.get())) continue;
      SCOPED_TRACE(name.toStdString());
      const bool accepting = row.accepting && name == QLatin1String(row.accepting);
      const bool closing = row.closing && name == QLatin1String(row.closing);
      EXPECT_EQ(button->isDefault(), accepting);
      if (!accepting && !closing) {
        EXPECT_FALSE(button->autoDefault());
      }
    }
    recordPresses(*dialog, pressed);
    QWidget* target = keyTarget(row, *dialog);
    dialog->setResult(QDialog::Rejected);
    QTest::keyClick(target, Qt::Key_Return);
    // A field may accept on its own Enter, as the accepting button does.
    if (pressed.isEmpty() && dialog->result() == QDialog::Accepted && row.accepting)
      pressed << QLatin1String(row.accepting);
    EXPECT_EQ(pressed, row.accepting ? QStringList{QLatin1String(row.accepting)} : QStringList{})
        << "Enter in " << target->objectName().toStdString();
    if (!row.accepting) {
      EXPECT_TRUE(dialog->isVisible()) << "Enter closed it";
    }
  }

  const QStringList found = dialogsInTheSources();
  ASSERT_TRUE(found.contains(QStringLiteral("PortExchangeDialog"))) << "no sources read";
  QStringList missing;
  for (const QString& dialog : found) {
    if (!covered.contains(dialog) && !heldByTheirOwnSuite(dialog)) missing << dialog;
  }
  EXPECT_TRUE(missing.isEmpty()) << "dialogs the table does not open: "
                                 << missing.join(", ").toStdString();
}

// The scan over a small tree of its own: each way a dialog comes to be is
// found, and what only names one is not.
TEST(DialogScan, FindsEveryWayTheSourcesBuildADialog) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const auto plant = [&root](const QString& path, const char* text) {
    QDir().mkpath(QFileInfo(root.filePath(path)).path());
    QFile file(root.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  plant("app/widgets/Base.h", "class Base : public QDialog {\n};\nclass Helper;\n");
  plant("app/jobs/JobDialog.h",
        "class Q_DECL_EXPORT JobDialog final\n    : public QObject, protected Base {\n};\n");
  plant("tools/Plain.cpp",
        "struct Plain : FramelessDialog {};\nstruct FramelessDialog : Base {};\n"
        "void ask(QWidget* w) {\n  QDialog dialog(w);\n  auto* other = new QMessageBox(w);\n"
        "  auto box = std::make_unique<QInputDialog>();\n"
        "  if (QMessageBox::question(w, \"a\", \"b\", QMessageBox::Yes | QMessageBox::No,\n"
        "                            QMessageBox::Yes) == QMessageBox::Yes) {}\n}\n");
  // Names alone build nothing: a comment, a text, a base's call, a pointer.
  plant("pages/Names.cpp",
        "// QDialog dialog(w); class Old : public QDialog {};\n"
        "const char* t = \"new QDialog(w)\";\nWidget::Widget() : QWidget(nullptr) {}\n"
        "auto r = R\"x(\" QDialog raw(w); \")x\";\n"
        "void f(QDialog* d, QDialog& e) { d->QDialog::accept(); QDialog::changeEvent(0); }\n"
        "class Plain2 : public QWidget {};\n");
  const QStringList found = dialogsInTheSources(root.path(), {"app", "tools", "pages"});
  EXPECT_EQ(found,
            (QStringList{
                "Base", "FramelessDialog", "JobDialog", "Plain", "QDialog built in tools/Plain.cpp",
                "QInputDialog built in tools/Plain.cpp", "QMessageBox built in tools/Plain.cpp",
                "QMessageBox::question in tools/Plain.cpp"}))
      << found.join(", ").toStdString();
}

// The questions before what cannot be taken back or what drops work, each
// asked in a real box: Enter answers No, and the work goes on as before.
TEST_F(DialogKeys, AQuestionBeforeWhatCannotBeTakenBackAnswersNoToEnter) {
  nested.onExec([](QDialog&) { return int(QDialog::Rejected); });
  QStringList asked;
  std::vector<int> answers;
  const BoxAnswers boxes(
      [&](QWidget* parent, const QString& title, const QString& text, int buttons, int icon) {
        QelMessageBox box(parent, title, text, buttons, icon);
        box.show();
        QApplication::setActiveWindow(&box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        asked << text;
        answers.push_back(box.buttonResult());
        return box.buttonResult();
      });
  const struct {
    const char* what;
    const char* dialog;
    const char* button;
  } cases[] = {
      {"brightness and gamma into the cards", "brightness and gamma", "pbSave"},
      {"leaving the smart setting wizard", "smart setting wizard", "titleBar_CloseButton"},
      {"a port order with ports left out or repeated", "port swap", "pbEffect"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    asked.clear();
    answers.clear();
    std::unique_ptr<QDialog> dialog = dialogRow(rows, QLatin1String(c.dialog)).open(&owner);
    dialog->show();
    QTest::mouseClick(namedChild<QPushButton>(*dialog, QLatin1String(c.button)), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1) << asked.join(" | ").toStdString();
    EXPECT_EQ(answers[0], QelMessageBox::ResultNo) << asked[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
  }
}

// Their sheets give the fields a border of their own, which takes the
// native focus frame with it; a chip picker's list kept Tab to itself.
TEST_F(DialogKeys, EveryWidgetTabReachesShowsItsFocus) {
  for (const DialogRow& row : rows) {
    if (row.editor || !row.field) continue;
    SCOPED_TRACE(row.what.toStdString());
    std::unique_ptr<QDialog> dialog = row.open(&owner);
    const QStringList reached = expectEveryTabStopShowsItsFocus(*dialog);
    EXPECT_GE(reached.size(), 2) << reached.join(' ').toStdString();
  }
}

}  // namespace
