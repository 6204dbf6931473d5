// What the register editors' tests share: an editor built by class name
// over a service over FakeRevCardOps, with patterned or zero tables, under a
// parent window named as the main window; widget lookups by object name,
// a combo's items, a label's text and a record word set before the opening;
// the page switch, Apply, Send and Default; the message recorder; images of
// both pages in both languages for a reviewer; and the one field-map suite,
// EditorFieldMap, to which each chip's test file adds its rows.
//
// The widths a form gives its row labels, their header blank and the
// dialog are the least: a text wider in the font of the moment (the tests'
// English texts in their default face) widens them, so the form facts hold
// those widths as at least the form's.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QWidget>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/AppSettings.h"
#include "chips/RegisterEditors.h"
#include "chips/engine/ChipRegistries.h"
#include "chips/engine/RegisterEditorEngine.h"
#include "tests/app/FakeRevCardOps.h"
#include "tests/app/receiver/dialogs/MessageRecorder.h"

namespace editor_test {

// The word a pattern puts in word n of colour c (0 red, 1 green, 2 blue):
// bit 31 and other bits above 15 set, and a low half different for every
// colour and word: 0x8c0n0000 | low, low = (0x1111 * (c + 1) + 0x0203 * n)
// & 0xFFFF, with c + 1 in bits 24-27 and n in bits 16-21.
inline uint32_t patternWord(int colour, int n) {
  const uint32_t low =
      (0x1111u * static_cast<uint32_t>(colour + 1) + 0x0203u * static_cast<uint32_t>(n)) & 0xFFFFu;
  return 0x80000000u | (static_cast<uint32_t>(colour + 1) << 24) |
         (static_cast<uint32_t>(n) << 16) | low;
}

enum class Tables { Patterned, Zero };

inline int32_t* colourTable(StructDispParam& d, int colour) {
  return colour == 0   ? d.tbl_DriverRegRed
         : colour == 1 ? d.tbl_DriverRegGreen
                       : d.tbl_DriverRegBlue;
}

inline uint32_t recordWord(StructDispParam& d, int colour, int n) {
  return static_cast<uint32_t>(colourTable(d, colour)[n]);
}

inline void fillTables(StructDispParam& d, Tables tables) {
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 64; ++n)
      colourTable(d, c)[n] =
          tables == Tables::Patterned ? static_cast<int32_t>(patternWord(c, n)) : 0;
}

// The window the page would be: the parent findTopLevelWindow stops at.
class MainWindow : public QWidget {
 public:
  MainWindow() { setObjectName(QStringLiteral("MainWindowClass")); }
};

// One editor over its own service and fake card calls.
class EditorHarness {
 public:
  explicit EditorHarness(uint16_t icType, Tables tables = Tables::Patterned)
      : service(RyxCoreAPI::instance(), ops) {
    service.boardParam()->icType = icType;
    fillTables(*service.dispParam(), tables);
  }

  // Builds the editor of the class, as the page's registry would.
  RegisterEditorEngine* open(const char* className) {
    RegisterEditorRegistry registry;
    addRegisterEditors(registry);
    std::unique_ptr<RegisterEditor> made =
        registry.create(QLatin1String(className), &window, &service);
    editor.reset(qobject_cast<RegisterEditorEngine*>(made.get()));
    if (editor) made.release();
    return editor.get();
  }

  template <typename W = QWidget>
  W* find(const QString& name) const {
    return editor ? editor->findChild<W*>(name) : nullptr;
  }
  template <typename W = QWidget>
  W* find(const char* name) const {
    return find<W>(QLatin1String(name));
  }

  QStackedWidget* pages() const { return find<QStackedWidget>("contentTop"); }
  int page() const { return pages()->currentIndex(); }
  void click(const char* button) const {
    QAbstractButton* b = find<QAbstractButton>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }
  void switchPage() const { click("pbSwitchMode"); }
  void apply() const { click("pbEffect"); }
  void send() const { click("pbSend"); }
  // Default, answered Yes (6) or No (7). An editor with two sets names the
  // button of the one it means; otherwise the one Default button is pressed,
  // pbDefault or, where it is numbered, pbDefault_1.
  void defaults(bool yes, const char* button = nullptr) {
    messages.answers << (yes ? QelMessageBox::ResultYes : QelMessageBox::ResultNo);
    click(button ? button : find("pbDefault") ? "pbDefault" : "pbDefault_1");
  }

  // Sets a widget as a user would: a combo's index, a spin or double spin
  // box's value, a check box checked for 1, a slider's value.
  void set(const char* name, double value) const {
    QWidget* w = find(name);
    ASSERT_NE(w, nullptr) << name;
    if (auto* combo = qobject_cast<QComboBox*>(w))
      combo->setCurrentIndex(static_cast<int>(value));
    else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w))
      dspin->setValue(value);
    else if (auto* spin = qobject_cast<QSpinBox*>(w))
      spin->setValue(static_cast<int>(value));
    else if (auto* check = qobject_cast<QCheckBox*>(w))
      check->setChecked(value != 0);
    else if (auto* slider = qobject_cast<QSlider*>(w))
      slider->setValue(static_cast<int>(value));
    else
      ADD_FAILURE() << name << " is no widget a value is set on";
  }

  // What a widget shows, in the same terms as set().
  std::optional<double> value(const char* name) const {
    QWidget* w = find(name);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentIndex();
    if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w)) return dspin->value();
    if (auto* spin = qobject_cast<QSpinBox*>(w)) return spin->value();
    if (auto* check = qobject_cast<QCheckBox*>(w)) return check->isChecked() ? 1 : 0;
    if (auto* slider = qobject_cast<QSlider*>(w)) return slider->value();
    return std::nullopt;
  }

  QString editText(int row, const char* colour) const {
    auto* edit = find<QLineEdit>(QStringLiteral("txtRegister_%1_%2").arg(row).arg(colour));
    return edit ? edit->text() : QStringLiteral("<none>");
  }
  void setEditText(int row, const char* colour, const QString& text) const {
    auto* edit = find<QLineEdit>(QStringLiteral("txtRegister_%1_%2").arg(row).arg(colour));
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
  }

  uint32_t working(int colour, int n) const {
    const register_tables::WorkingTables& t = editor->workingTables();
    return (colour == 0 ? t.red : colour == 1 ? t.green : t.blue)[n];
  }
  uint32_t record(int colour, int n) { return recordWord(*service.dispParam(), colour, n); }

  // Draws both pages into artefacts/editor-<class>-<page>-<lang>.png.
  void savePages(const QString& className, const QString& language) {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
    QDir().mkpath(folder);
    editor->show();
    const char* pageNames[2] = {"normal", "advanced"};
    for (int p = 0; p < 2; ++p) {
      if (page() != p) switchPage();
      // A widget that fits its text tells its parent's layout in a posted
      // event, which each pass delivers one level up: the rows, the page
      // and the dialog follow in a few passes.
      for (int pass = 0; pass < 8; ++pass) QCoreApplication::processEvents();
      const QImage image = editor->grab().toImage();
      EXPECT_FALSE(image.isNull());
      EXPECT_TRUE(image.save(folder + QStringLiteral("/editor-%1-%2-%3.png")
                                          .arg(className, QLatin1String(pageNames[p]), language)));
    }
    editor->hide();
  }

  MessageRecorder messages;
  FakeRevCardOps ops;
  ReceiverConfigService service;
  MainWindow window;
  std::unique_ptr<RegisterEditorEngine> editor;
};

// The texts of a combo's items, in order.
inline QStringList items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; box && i < box->count(); ++i) out << box->itemText(i);
  return out;
}
inline QStringList items(const EditorHarness& h, const char* name) {
  return items(h.find<QComboBox>(name));
}

inline QString labelText(const EditorHarness& h, const char* name) {
  auto* label = h.find<QLabel>(name);
  return label ? label->text() : QStringLiteral("<none>");
}

// Word n of each colour in the record, before the editor opens.
inline void setWord(EditorHarness& h, int n, uint32_t red, uint32_t green, uint32_t blue) {
  const uint32_t words[3] = {red, green, blue};
  for (int c = 0; c < 3; ++c)
    colourTable(*h.service.dispParam(), c)[n] = static_cast<int32_t>(words[c]);
}

// An editor opened over zero tables in which some words are set first, each
// a colour (0 red, 1 green, 2 blue), a word number and its value; with the
// lookups the per-chip tests read the form through.
struct OpenedEditor {
  using Words = std::initializer_list<std::tuple<int, int, uint32_t>>;

  OpenedEditor(uint16_t icType, const char* className, Words words = {})
      : harness(icType, Tables::Zero) {
    for (const auto& [colour, n, value] : words)
      colourTable(*harness.service.dispParam(), colour)[n] = static_cast<int32_t>(value);
    editor = harness.open(className);
  }

  QComboBox* combo(const char* name) const { return harness.find<QComboBox>(name); }
  QSpinBox* spin(const char* name) const { return harness.find<QSpinBox>(name); }
  QCheckBox* check(const char* name) const { return harness.find<QCheckBox>(name); }
  QString label(const char* name) const { return labelText(harness, name); }
  QStringList items(const char* name) const { return editor_test::items(combo(name)); }
  // Back from the advanced page after giving word n of a colour its text.
  void reloadWith(int colour, int n, const QString& text) {
    harness.switchPage();
    const char* colours[3] = {"Red", "Green", "Blue"};
    harness.setEditText(n, colours[colour], text);
    harness.switchPage();
  }

  EditorHarness harness;
  RegisterEditorEngine* editor = nullptr;
};

// ------------------------------------------------------------ field map ---

// A widget set as the user would (see EditorHarness::set).
struct WidgetSet {
  const char* widget;
  double value;
};

// A word of the working copy after the switch to the advanced page.
struct WordExpected {
  int colour;
  int word;
  uint32_t value;
};

// A language in which every text of one context reads "[<context>] text",
// installed while it lives.
class MarkingLanguage : public QTranslator {
 public:
  explicit MarkingLanguage(const char* context) : context(context) {
    QCoreApplication::installTranslator(this);
  }
  ~MarkingLanguage() override { QCoreApplication::removeTranslator(this); }
  bool isEmpty() const override { return false; }
  QString translate(const char* ctx, const char* source, const char*, int) const override {
    if (qstrcmp(ctx, context) != 0) return QString();
    return QStringLiteral("[%1] %2").arg(QLatin1String(ctx), QString::fromUtf8(source));
  }

 private:
  const char* context;
};

// One row of the field map: an editor opened over tables, widgets set (or
// Default answered Yes), the switch, and the words expected, worked out by
// hand. Every word not listed must still be what the tables put there.
struct FieldMapCase {
  const char* name;  // the case's name in the test's output
  const char* className;
  uint16_t icType;
  Tables tables;
  std::vector<WidgetSet> sets;
  std::vector<WordExpected> words;
  bool pressDefault = false;
  // The Default button pressed, for an editor with more than one.
  const char* defaultButton = nullptr;
};

inline void PrintTo(const FieldMapCase& c, std::ostream* os) { *os << c.name; }

class EditorFieldMap : public ::testing::TestWithParam<FieldMapCase> {};

inline std::string fieldMapName(const ::testing::TestParamInfo<FieldMapCase>& info) {
  return info.param.name;
}

}  // namespace editor_test
