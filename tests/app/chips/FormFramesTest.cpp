// Every panel and register editor of this build, taken from the chip table
// and the registries, built in Chinese and in English and checked against
// its own description: the object name, the size and the layouts its frame
// gives, every row with its label, cells and fields, the spin ranges and
// lists its fields give, and, for an editor, the advanced page with one
// captioned row of three edits per register word and none past them. Each case
// draws its form: the editors' pages go to the artefacts folder for a
// reviewer. A chip's own values (a field's bits, a gain, a hook) are its
// own tests'.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/AppSettings.h"
#include "chips/Registration.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipPanelEngine.h"
#include "chips/engine/ChipRegistries.h"
#include "chips/engine/RegisterEditorEngine.h"
#include "tests/app/chips/EditorFixture.h"
#include "tests/app/chips/FakeChips.h"
#include "tests/app/chips/PanelFixture.h"

namespace {

// Holds two suites that walk a form's description and look up each widget it names by object name
// in the form really built. Editor cases come from the chip table and go through the editor
// harness: the common page is checked first, then the page switch builds the register page and
// that is checked. Panel cases come from the page numbers: each panel is checked unbound, then
// bound to a filled record, drawn, and its rows checked again. The expect helpers use fatal
// assertions, which end only the helper they stand in, so the test body goes on to its next step.
// Every form is built inside an EachLanguage scope, because its expected texts are translated in
// the language then set.
const char* const kColours[3] = {"Red", "Green", "Blue"};

// Chinese (0) and English (1), the English one left in place at the end.
class EachLanguage {
 public:
  // In a test this object must be declared before the form it covers: the form is then built in
  // the chosen language, and is destroyed before the destructor switches back.
  explicit EachLanguage(int language)
      : settings(2, QCoreApplication::applicationDirPath()), language(language) {
    settings.setLanguage(language);
  }
  // Goes to English whatever was set before, so later tests start from one known language even
  // when an assertion leaves the loop early.
  ~EachLanguage() { settings.setLanguage(1); }
  // A copy's destructor would switch to English while the original scope was still in use.
  EachLanguage(const EachLanguage&) = delete;
  EachLanguage& operator=(const EachLanguage&) = delete;

  const char* name() const { return language == 0 ? "zh" : "en"; }

 private:
  AppSettings settings;
  int language;
};

// Translates through the same context as the form. Where no translation is found, Qt hands back
// the source text, so that is what the widget is then expected to show.
QString formText(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

// ------------------------------------------------------------- editors ---

using editor_test::EditorHarness;

// A combo whose items a behaviour rebuilds shows the list of the load, not
// the description's first list.
bool rebuiltByBehaviour(const editor_desc::Editor& d, const char* name) {
  // Targets are compared by content, not by pointer, and empty target slots are skipped.
  for (const editor_desc::Behaviour& b : d.behaviours)
    if (b.kind == editor_desc::BehaviourKind::CheckRebuildsList)
      for (const char* target : b.target)
        if (target && qstrcmp(target, name) == 0) return true;
  return false;
}

// Must run while the common page is showing, since it compares each row's visibility with the
// description. The first missing row, label, named cell or widget ends the check of all later
// rows.
void expectRows(const EditorHarness& h, const editor_desc::Editor& d) {
  const char* context = d.frame.formContext;
  for (const editor_desc::Row& row : d.rows) {
    SCOPED_TRACE(row.name);
    QWidget* rowWidget = h.find(row.name);
    ASSERT_NE(rowWidget, nullptr);
    EXPECT_EQ(rowWidget->height(), 40);
    // isVisibleTo asks whether the row would show if the editor did, so the result does not depend
    // on the dialog being on screen.
    EXPECT_EQ(rowWidget->isVisibleTo(h.editor.get()), !row.hidden);
    auto* label = h.find<QLabel>(row.label);
    ASSERT_NE(label, nullptr) << row.label;
    EXPECT_EQ(label->text(), formText(context, row.labelText));
    // Both limits are lower bounds: a long caption may widen the label, but nothing may hold it
    // below the described width. With a labelWidth of 100, a label fixed at 130 passes and one
    // fixed at 90 fails.
    EXPECT_GE(label->minimumWidth(), d.frame.labelWidth);
    EXPECT_GE(label->maximumWidth(), d.frame.labelWidth);
    // A labelHeight of 0 means the description sets none, and the height is left unchecked.
    if (d.frame.labelHeight > 0) {
      EXPECT_EQ(label->minimumHeight(), d.frame.labelHeight);
      EXPECT_EQ(label->maximumHeight(), d.frame.labelHeight);
    }
    if (row.wrapper) {
      EXPECT_NE(h.find(row.wrapper), nullptr) << row.wrapper;
    }
    // A row in one container uses only cells[0]; any other row has a cell for each of the three
    // colours.
    for (int c = 0; c < (row.oneContainer ? 1 : 3); ++c) {
      const editor_desc::Cell& cell = row.cells[c];
      // A cell the form leaves unnamed is only looked for through its widgets.
      QWidget* cellWidget = cell.name ? h.find(cell.name) : nullptr;
      if (cell.name) {
        ASSERT_NE(cellWidget, nullptr) << cell.name;
      }
      for (const editor_desc::Widget& w : cell.widgets) {
        // The named widgets fill the array from the front, so the first slot without a name ends
        // the list.
        if (!w.name) break;
        QWidget* made = h.find(w.name);
        ASSERT_NE(made, nullptr) << w.name;
        // The cell must be the direct parent; a widget that sits in a holder nested inside the
        // cell fails here.
        if (cellWidget) {
          EXPECT_EQ(made->parentWidget(), cellWidget) << w.name;
        }
        auto* button = qobject_cast<QAbstractButton*>(made);
        // Only buttons, check boxes among them, have their text compared; a text given for another
        // kind of widget is passed over.
        if (w.text && button) {
          EXPECT_EQ(button->text(), formText(context, w.text)) << w.name;
        }
      }
    }
  }
}

// Item texts are looked up under the class context, unlike the captions, which use the form
// context. Texts not marked as translated are expected as they stand, in UTF-8, in both languages.
QString codeText(const editor_desc::Editor& d, const char* text, bool translated) {
  return translated ? QCoreApplication::translate(d.frame.classContext, text)
                    : QString::fromUtf8(text);
}

void expectFields(const EditorHarness& h, const editor_desc::Editor& d) {
  for (const editor_desc::Field& field : d.fields) {
    for (const char* name : field.widgets) {
      // An empty slot is skipped rather than ending the list, so a field may name a widget after a
      // gap.
      if (!name) continue;
      SCOPED_TRACE(name);
      QWidget* w = h.find(name);
      ASSERT_NE(w, nullptr);
      // These two checks go one way: a field not marked disabled or hidden may still be either,
      // and that is not reported.
      if (field.disabled) {
        EXPECT_FALSE(w->isEnabled());
      }
      if (field.hidden) {
        EXPECT_FALSE(w->isVisibleTo(h.editor.get()));
      }
      if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w)) {
        EXPECT_DOUBLE_EQ(dspin->minimum(), field.range.minimum);
        EXPECT_DOUBLE_EQ(dspin->maximum(), field.range.maximum);
        EXPECT_EQ(dspin->decimals(), field.decimals);
      } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        // The description keeps every range as floating point; for an integer box the limits are
        // cut to whole numbers before comparing.
        EXPECT_EQ(spin->minimum(), static_cast<int>(field.range.minimum));
        EXPECT_EQ(spin->maximum(), static_cast<int>(field.range.maximum));
      } else if (auto* combo = qobject_cast<QComboBox*>(w);
                 combo && field.items.texts.count > 0 && !rebuiltByBehaviour(d, name)) {
        // Reached only for a combo with a described list that no behaviour rebuilds. The whole
        // list is compared in order, so a missing, extra or moved item fails.
        QStringList expected;
        for (const char* text : field.items.texts)
          expected << codeText(d, text, field.items.translated);
        EXPECT_EQ(editor_test::items(combo), expected);
      }
    }
  }
}

void expectGain(const EditorHarness& h, const editor_desc::Editor& d) {
  // Holds both ways: a gain group without a codec fails just as a codec without its group does.
  EXPECT_EQ(h.find("groupGain") != nullptr, d.gain.codec != nullptr);
  if (!d.gain.codec) return;
  // The codec is given as a function, so it is called only after the null check above.
  const register_gains::GainCodec& gain = d.gain.codec();
  for (const char* colour : kColours) {
    auto* slider = h.find<QSlider>(QStringLiteral("gainSlider_%1").arg(QLatin1String(colour)));
    ASSERT_NE(slider, nullptr) << colour;
    EXPECT_EQ(slider->minimum(), gain.minimum) << colour;
    EXPECT_EQ(slider->maximum(), gain.maximum) << colour;
  }
}

// The advanced page: a captioned row of three edits for each of the frame's
// register words and no row past them; a packed word has its one edit.
void expectRegisterPage(const EditorHarness& h, const editor_desc::Editor& d) {
  const editor_desc::Frame& f = d.frame;
  // The group exists only once the editor has been switched to its second page, so the caller must
  // switch first.
  auto* group = h.find("groupRegister");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->layout()->contentsMargins(), chip_desc::qMargins(f.registerMargins));
  EXPECT_EQ(group->layout()->spacing(), f.registerSpacing);
  // A packed word's one edit carries the Red name. It returns here because the loop below would
  // demand Green and Blue edits too.
  if (d.packed) {
    EXPECT_EQ(f.registerCount, 1);
    EXPECT_NE(h.find<QLineEdit>("txtRegister_0_Red"), nullptr);
    EXPECT_EQ(h.find<QLineEdit>("txtRegister_0_Green"), nullptr);
    return;
  }
  // With a count of 0 the loop below would check nothing and still pass.
  ASSERT_GT(f.registerCount, 0);
  QWidget* blank = h.find("registerHeaderBlank");
  ASSERT_NE(blank, nullptr);
  EXPECT_GE(blank->maximumWidth(), f.registerHeaderBlankWidth);
  for (int i = 0; i < f.registerCount; ++i) {
    auto* label = h.find<QLabel>(QStringLiteral("registerLabel%1").arg(i));
    ASSERT_NE(label, nullptr) << i;
    EXPECT_TRUE(label->text().endsWith(QStringLiteral(" ："))) << i << label->text().toStdString();
    for (const char* colour : kColours)
      EXPECT_NE(h.find<QLineEdit>(QStringLiteral("txtRegister_%1_%2").arg(i).arg(colour)), nullptr)
          << i << colour;
  }
  // Rows count from 0, so registerCount is itself the first index past the end: with 16 words,
  // rows 0 to 15 must exist and row 16 must not.
  for (const char* colour : kColours)
    EXPECT_EQ(
        h.find<QLineEdit>(QStringLiteral("txtRegister_%1_%2").arg(f.registerCount).arg(colour)),
        nullptr)
        << colour;
  EXPECT_EQ(h.find(QStringLiteral("registerLabel%1").arg(f.registerCount)), nullptr);
}

struct EditorCase {
  std::string className;
  uint16_t icType;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside EditorCase. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const EditorCase& c, std::ostream* os) { *os << c.className; }

// Each editor class the chip table names, once, over the first code that
// opens it.
std::vector<EditorCase> editorCases() {
  std::vector<EditorCase> cases;
  for (const chip_dispatch::ChipRow& row : chip_dispatch::chipRows()) {
    // The code check also guards front() below, which must not be called on an empty list.
    if (!row.editor || row.codes.empty()) continue;
    bool seen = false;
    // Class names become the test names, which must be unique within the suite. Of two rows naming
    // one class, the first in table order supplies the chip code.
    for (const EditorCase& c : cases) seen = seen || c.className == row.editor;
    if (!seen) cases.push_back({row.editor, row.codes.front()});
  }
  return cases;
}

class EditorFrame : public ::testing::TestWithParam<EditorCase> {};

TEST_P(EditorFrame, BothPagesInBothLanguagesStandAsItsDescriptionSays) {
  const char* className = GetParam().className.c_str();
  for (const int language : {0, 1}) {
    const EachLanguage shown(language);
    SCOPED_TRACE(shown.name());
    EditorHarness h(GetParam().icType);
    RegisterEditorEngine* editor = h.open(className);
    ASSERT_NE(editor, nullptr);
    const editor_desc::Editor& d = editor->description();
    const editor_desc::Frame& f = d.frame;
    EXPECT_EQ(editor->objectName(), QLatin1String(f.formContext));
    EXPECT_EQ(editor->height(), f.height);
    // The height is exact but the width only a minimum, since longer texts may widen the dialog.
    EXPECT_GE(editor->width(), f.width);
    EXPECT_EQ(h.page(), 0);

    QWidget* group = h.find("groupCommon");
    ASSERT_EQ(group != nullptr, f.commonGroup);
    if (group) {
      EXPECT_EQ(group->layout()->contentsMargins(), chip_desc::qMargins(f.commonMargins));
      EXPECT_EQ(group->layout()->spacing(), f.commonSpacing);
      QWidget* blank = h.find("commonHeaderBlank");
      ASSERT_NE(blank, nullptr);
      EXPECT_GE(blank->maximumWidth(), f.commonHeaderBlankWidth);
    }
    expectRows(h, d);
    expectFields(h, d);
    expectGain(h, d);
    // The register page is built on the first switch, so this has to be asked before savePages,
    // which makes that switch.
    EXPECT_EQ(h.find("registerPage"), nullptr) << "built before the first switch";

    // Leaves the editor on page 1, which expectRegisterPage below relies on.
    h.savePages(QLatin1String(className), QLatin1String(shown.name()));
    EXPECT_EQ(h.page(), 1);
    expectRegisterPage(h, d);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, EditorFrame, ::testing::ValuesIn(editorCases()),
                         [](const ::testing::TestParamInfo<EditorCase>& info) {
                           return info.param.className;
                         });

// -------------------------------------------------------------- panels ---

using panel_test::colourTable;
using panel_test::patternWord;

void expectColumn(const ChipPanelEngine& panel, const panel_desc::ColumnShape& shape) {
  SCOPED_TRACE(shape.name);
  auto* holder = panel.findChild<QWidget*>(QLatin1String(shape.name));
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(holder->layout(), nullptr);
  // The holder's own layout is expected under layoutName when there is no grid, or when the grid's
  // rows come first. With a grid and gridRowsFirst false this name is not checked, only the grid's
  // below.
  if (shape.layoutName && !(shape.gridName && !shape.gridRowsFirst)) {
    EXPECT_EQ(holder->layout()->objectName(), QLatin1String(shape.layoutName));
  }
  if (shape.gridName) {
    EXPECT_NE(holder->findChild<QLayout*>(QLatin1String(shape.gridName)), nullptr)
        << shape.gridName;
  }
}

void expectPanelRows(const ChipPanelEngine& panel, const panel_desc::Description& d) {
  const panel_desc::Frame& f = d.frame;
  for (const panel_desc::Row& row : d.rows) {
    SCOPED_TRACE(row.fieldName ? row.fieldName : row.rowName ? row.rowName : "row");
    // A row that joins the previous holder has no holder of its own to look for.
    if (!row.joinsPreviousHolder && row.rowName) {
      EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(row.rowName)), nullptr) << row.rowName;
    }
    if (row.labelName) {
      auto* label = panel.findChild<QLabel*>(QLatin1String(row.labelName));
      ASSERT_NE(label, nullptr) << row.labelName;
      EXPECT_EQ(label->text(), formText(d.formName, row.labelText));
      if (f.layout == panel_desc::Layout::Columns) {
        const panel_desc::ColumnShape& shape =
            row.column == panel_desc::Column::Left ? f.left : f.right;
        // A row's own labelWidth wins over its column's, and 0 means none: 0 in a column of 120
        // asks for at least 120, while 150 asks for at least 150.
        EXPECT_GE(label->minimumWidth(), row.labelWidth ? row.labelWidth : shape.labelWidth);
      }
    }
    if (row.unitName) {
      auto* unit = panel.findChild<QLabel*>(QLatin1String(row.unitName));
      ASSERT_NE(unit, nullptr) << row.unitName;
      EXPECT_EQ(unit->text(), formText(d.formName, row.unitText));
    }
    if (row.holderName && !row.joinsPreviousItem) {
      EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(row.holderName)), nullptr);
    }
    // A row may consist of a label or unit alone; the rest concerns its field.
    if (!row.fieldName) continue;
    QWidget* field = panel.findChild<QWidget*>(QLatin1String(row.fieldName));
    ASSERT_NE(field, nullptr) << row.fieldName;
    switch (row.kind) {
      case panel_desc::WidgetKind::Combo:
        EXPECT_NE(qobject_cast<QComboBox*>(field), nullptr);
        // As with the label width, 0 in the row falls back to the frame's value, but here the size
        // must match exactly.
        EXPECT_EQ(field->height(), row.fieldHeight ? row.fieldHeight : f.comboHeight);
        break;
      case panel_desc::WidgetKind::Spin:
        EXPECT_NE(qobject_cast<QSpinBox*>(field), nullptr);
        EXPECT_EQ(field->width(), row.fieldWidth ? row.fieldWidth : f.spinWidth);
        EXPECT_EQ(field->height(), row.fieldHeight ? row.fieldHeight : f.spinHeight);
        break;
      case panel_desc::WidgetKind::Check: {
        auto* box = qobject_cast<QCheckBox*>(field);
        ASSERT_NE(box, nullptr);
        if (row.checkText) {
          EXPECT_EQ(box->text(), formText(d.formName, row.checkText));
        }
        // Only a lower bound, so a longer caption may widen the box; a fieldWidth of 0 asks for
        // nothing.
        EXPECT_GE(box->width(), row.fieldWidth);
        break;
      }
      case panel_desc::WidgetKind::Label:
        EXPECT_NE(qobject_cast<QLabel*>(field), nullptr);
        break;
      // The kinds only editors build.
      case panel_desc::WidgetKind::None:
      case panel_desc::WidgetKind::DoubleSpin:
      case panel_desc::WidgetKind::Push:
      case panel_desc::WidgetKind::Blank:
        break;
    }
  }
}

void expectPanelFields(const ChipPanelEngine& panel, const panel_desc::Description& d) {
  for (const panel_desc::Field& field : d.fields) {
    SCOPED_TRACE(field.name);
    auto* w = panel.findChild<QWidget*>(QLatin1String(field.name));
    ASSERT_NE(w, nullptr);
    // A maximum not above the minimum, such as 0 and 0, means the description gives no range, and
    // the box's limits are left alone.
    if (auto* spin = qobject_cast<QSpinBox*>(w);
        spin && field.range.maximum > field.range.minimum) {
      EXPECT_EQ(spin->minimum(), static_cast<int>(field.range.minimum));
      EXPECT_EQ(spin->maximum(), static_cast<int>(field.range.maximum));
    }
  }
}

class PanelFrame : public ::testing::TestWithParam<int> {
 protected:
  // The member below has already copied the registries by the time SetUp runs, so its destructor
  // takes these registrations out again after each case.
  void SetUp() override { registerChipClasses(); }

  KeptRegistries kept;
};

// Built and drawn unbound, as the page's stack holds it before the first
// chip, and bound to a record in which every word is set.
TEST_P(PanelFrame, BuiltAndBoundInBothLanguagesStandsAsItsDescriptionSays) {
  // The same number indexes the table of stack pages and keys the panel registry, so the class
  // name check below proves that the two agree.
  const int page = GetParam();
  const chip_dispatch::PanelPage& stackPage = chip_dispatch::panelPages()[page];
  for (const int language : {0, 1}) {
    const EachLanguage shown(language);
    SCOPED_TRACE(shown.name());
    std::unique_ptr<ChipPanel> made(ChipPanelRegistry::instance().create(page));
    auto* panel = qobject_cast<ChipPanelEngine*>(made.get());
    // Also catches a page with no panel registered, since casting a null pointer gives null.
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->metaObject()->className(), stackPage.className);
    const panel_desc::Description& d = panel->description();
    const panel_desc::Frame& f = d.frame;
    EXPECT_EQ(panel->objectName(), QLatin1String(d.formName));
    if (d.windowTitle) {
      EXPECT_EQ(panel->windowTitle(), formText(d.formName, d.windowTitle));
    }
    EXPECT_EQ(panel->size(), QSize(800, 400));
    ASSERT_NE(panel->layout(), nullptr);
    if (f.layoutName) {
      EXPECT_EQ(panel->layout()->objectName(), QLatin1String(f.layoutName));
    }
    if (f.layout == panel_desc::Layout::Columns) {
      EXPECT_EQ(panel->layout()->contentsMargins(), chip_desc::qMargins(f.margins));
      // A negative spacing means the description leaves it to the layout's default.
      if (f.spacing >= 0) {
        EXPECT_EQ(panel->layout()->spacing(), f.spacing);
      }
      expectColumn(*panel, f.left);
      expectColumn(*panel, f.right);
    } else {
      for (const panel_desc::Section& section : d.frame.sections) {
        auto* widget = panel->findChild<QWidget*>(QLatin1String(section.name));
        ASSERT_NE(widget, nullptr) << section.name;
        EXPECT_EQ(widget->layout()->objectName(), QLatin1String(section.layoutName));
        EXPECT_EQ(widget->layout()->contentsMargins(), chip_desc::qMargins(section.margins));
      }
      for (const panel_desc::Group& group : d.frame.groups) {
        auto* widget = panel->findChild<QWidget*>(QLatin1String(group.name));
        ASSERT_NE(widget, nullptr) << group.name;
        EXPECT_EQ(widget->layout()->objectName(), QLatin1String(group.layoutName));
      }
    }
    expectPanelRows(*panel, d);
    expectPanelFields(*panel, d);

    FakeRevCardOps ops;
    ReceiverConfigService service(RyxCoreAPI::instance(), ops);
    StructDispParam& disp = *service.dispParam();
    // The record is filled before setService, so that the panel loads these words when it is
    // bound.
    for (int c = 0; c < 3; ++c)
      for (int n = 0; n < 64; ++n) colourTable(disp, c)[n] = patternWord(c, n);
    panel->setService(&service);
    panel->show();
    // Lets the pending layout and paint events run, so the picture shows the panel as laid out.
    QCoreApplication::processEvents();
    const QImage image = panel->grab().toImage();
    // The picture is measured in device pixels: at a ratio of 2, a panel of 800 by 400 must give
    // 1600 by 800.
    EXPECT_EQ(image.size(), panel->size() * image.devicePixelRatio());
    // Loading a record must not have changed the captions or the field sizes checked before
    // binding.
    expectPanelRows(*panel, d);
    panel->hide();
  }
}

// Range leaves out its end, so the pages run from 0 to kChipPageCount - 1, the valid indexes of
// the page table.
INSTANTIATE_TEST_SUITE_P(EveryPanel, PanelFrame,
                         ::testing::Range(0, static_cast<int>(chip_dispatch::kChipPageCount)),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(chip_dispatch::panelPages()[info.param].className);
                         });

}  // namespace
