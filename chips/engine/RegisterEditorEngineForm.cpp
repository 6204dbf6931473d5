// The register editor's form: the normal page's rows and gain group, the
// advanced page built at its first showing, the button bar, and the texts
// of both pages, set again on a language change.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/corelink/ReceiverConfigService.h"
#include "app/settings/ChipNames.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/FitColumn.h"
#include "chips/engine/RegisterEditorColours.h"
#include "chips/engine/RegisterEditorEngine.h"
#include "chips/engine/RegisterGains.h"

using namespace editor_desc;
using editor_colours::kColours;
using editor_colours::kSuffix;
using editor_colours::validWord;

namespace {

constexpr int kHeaderHeight = 35;
constexpr int kGainGroupHeight = 160;
constexpr int kButtonBarHeight = 45;
// Rows of both pages share this height, as their headers share kHeaderHeight, so a change to
// either constant moves both pages.
constexpr int kRowHeight = 40;
constexpr int kRegisterLabelWidth = 80;
constexpr Qt::Alignment kLabelAlignment = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kUnitGainGap = 8;
constexpr int kUnitGainValueWidth = 56;
constexpr Qt::Alignment kHeaderAlignment = Qt::AlignHCenter | Qt::AlignBottom;

QMargins margins(const Margins& m) { return {m.left, m.top, m.right, m.bottom}; }

// Joins stem and colour with an underscore: "gainItem" and 0 give "gainItem_Red". The colour must
// be 0 to 2. Widgets are found again by these names, so a stem has to be spelled alike where the
// widget is made and where its text is set.
QString suffixed(const char* stem, int colour) {
  return QLatin1String(stem) + QLatin1Char('_') + QLatin1String(kSuffix[colour]);
}

QWidget* namedWidget(QWidget* parent, const QString& name) {
  auto* widget = new QWidget(parent);
  widget->setObjectName(name);
  return widget;
}

// Given an owner, the layout installs itself on it, which a widget accepts only once. The margins
// are set even when they are empty, because a layout left alone takes the style's margins instead
// of zero.
QHBoxLayout* hbox(QWidget* owner, const QMargins& m, int spacing) {
  auto* layout = new QHBoxLayout(owner);
  layout->setContentsMargins(m);
  layout->setSpacing(spacing);
  return layout;
}

QVBoxLayout* vbox(QWidget* owner, const QMargins& m, int spacing) {
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(m);
  layout->setSpacing(spacing);
  return layout;
}

// Takes up the spare width: one spacer after the widgets keeps them at the left, one on each side
// centres them. The 40 by 20 is only its preferred size.
void addExpanding(QBoxLayout* layout) {
  layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void addVerticalExpanding(QBoxLayout* layout) {
  layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void setHeight(QWidget* widget, int height) {
  widget->setMinimumHeight(height);
  widget->setMaximumHeight(height);
}

void setWidth(QWidget* widget, int width) {
  widget->setMinimumWidth(width);
  widget->setMaximumWidth(width);
}

// A width or height of 0 or less leaves that direction to the layout, so a description can fix one
// and not the other.
void applySize(QWidget* widget, int width, int height) {
  if (width > 0) setWidth(widget, width);
  if (height > 0) setHeight(widget, height);
}

// A field of any other scope has its one widget in widgets[0], so loops over the colours stop
// after it.
int colourCount(const Field& field) { return field.scope == Scope::PerColour ? 3 : 1; }

}  // namespace

// Makes every widget except those of the advanced page and enters each under its object name in
// named, through which setFormText() finds it later. The texts come last, once there are widgets
// to take them.
void RegisterEditorEngine::buildForm() {
  if (objectName().isEmpty()) setObjectName(QLatin1String(desc.frame.formContext));
  resize(desc.frame.width, desc.frame.height);
  outerLayout()->setSpacing(0);
  QVBoxLayout* body = addContentBody({0, 0, 0, 0}, 0);
  QWidget* content = body->parentWidget();
  named.insert(content->objectName(), content);

  contentTop = new QStackedWidget(content);
  contentTop->setObjectName(QStringLiteral("contentTop"));
  remember(contentTop);
  body->addWidget(contentTop);

  // The normal page: the field rows, then the gain group; an editor may
  // lack either.
  auto* configPage = new QWidget;
  configPage->setObjectName(QStringLiteral("configPage"));
  remember(configPage);
  QVBoxLayout* configLayout = vbox(configPage, {12, 6, 12, 6}, 12);
  if (desc.frame.commonGroup) buildCommonGroup(configPage, configLayout);
  if (hasGain()) buildGainGroup(configPage, configLayout);
  // The page was made without a parent; the stack takes ownership of it here. As the first page
  // added it also becomes the current one, so the editor opens on it.
  contentTop->addWidget(configPage);
  // The advanced page is built at the first switch to it: every editor
  // opens on the normal page, and the hex edits are filled at the switch.

  // The button bar under both pages.
  QHBoxLayout* bar = namedRow(content, "contentBottom", {15, 0, 15, 0}, 10);
  QWidget* contentBottom = remember(bar->parentWidget());
  setHeight(contentBottom, kButtonBarHeight);
  // The buttons stand in the order of these calls. The spacer added between them holds the switch
  // and Default buttons at the left end of the bar and the other three at the right.
  auto button = [&](const char* name, int width) {
    auto* b = new QPushButton(contentBottom);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(width, 26);
    remember(b);
    bar->addWidget(b);
    return b;
  };
  pbSwitchMode = button("pbSwitchMode", 120);
  // This button shows two texts in turn, the name of one page or the other, so its width is fitted
  // to the text instead of staying at 120.
  switchModeWidth = new form::FitColumn(this, 120);
  switchModeWidth->add(pbSwitchMode);
  // The object name depends on the number of Default buttons, but pbDefault points to the first
  // one either way. Code that sets its text goes through the pointer for that reason.
  pbDefault = button(desc.defaultButtons == DefaultButtons::One ? "pbDefault" : "pbDefault_1", 70);
  if (desc.defaultButtons == DefaultButtons::Two) pbSecondDefault = button("pbDefault_2", 70);
  addExpanding(bar);
  pbSend = button("pbSend", 70);
  pbEffect = button("pbEffect", 70);
  pbClose = button("pbClose", 70);
  body->addWidget(contentBottom);

  // Has to follow all the building above: setFormText() passes over a name it does not find, so a
  // widget made after this call would stay without its text until the next language change.
  retranslateForm();
}

// The object name is the key, so it must be set before this call. A second widget of the same name
// takes the first one's place in the lookup, so names have to be unique across both pages.
QWidget* RegisterEditorEngine::remember(QWidget* w) {
  named.insert(w->objectName(), w);
  return w;
}

// The colour headers stand above the scroll area, not in it, so they stay in view while the rows
// scroll.
void RegisterEditorEngine::buildCommonGroup(QWidget* configPage, QVBoxLayout* configLayout) {
  auto* groupCommon = new QFrame(configPage);
  groupCommon->setObjectName(QStringLiteral("groupCommon"));
  remember(groupCommon);
  QVBoxLayout* commonLayout =
      vbox(groupCommon, margins(desc.frame.commonMargins), desc.frame.commonSpacing);
  QWidget* commonHeader = remember(namedWidget(groupCommon, QStringLiteral("commonHeader")));
  setHeight(commonHeader, kHeaderHeight);
  QHBoxLayout* commonHeaderLayout = hbox(commonHeader, {}, 0);
  QWidget* commonBlank = remember(namedWidget(commonHeader, QStringLiteral("commonHeaderBlank")));
  setWidth(commonBlank, desc.frame.commonHeaderBlankWidth);
  // The blank over the row labels keeps the colour headers over their cells
  // however wide the labels grow.
  commonCaptions = fittedCaptions(desc.frame.labelWidth);
  commonCaptions->follow(commonBlank, desc.frame.commonHeaderBlankWidth);
  commonHeaderLayout->addWidget(commonBlank);
  QWidget* commonHeaderContent =
      remember(namedWidget(commonHeader, QStringLiteral("commonHeaderContent")));
  QHBoxLayout* commonHeaderContentLayout = hbox(commonHeaderContent, {}, 0);
  for (int c = 0; c < 3; ++c) {
    auto* label = new QLabel(commonHeaderContent);
    label->setObjectName(suffixed("commonHeader", c));
    label->setAlignment(kHeaderAlignment);
    remember(label);
    commonHeaderContentLayout->addWidget(label);
  }
  commonHeaderLayout->addWidget(commonHeaderContent);
  commonLayout->addWidget(commonHeader);
  auto* commonScroll = new QScrollArea(groupCommon);
  commonScroll->setObjectName(QStringLiteral("commonScroll"));
  commonScroll->setWidgetResizable(true);
  remember(commonScroll);
  auto* commonItems = new QWidget;
  commonItems->setObjectName(QStringLiteral("commonItems"));
  remember(commonItems);
  // Each row's label joins commonCaptions, so that column has to exist before the rows are built.
  buildRows(commonItems);
  // A scroll area wants the layout of its widget in place when the widget is set, so the rows are
  // built first. From here on the scroll area owns commonItems.
  commonScroll->setWidget(commonItems);
  form::keepContentWidth(commonScroll);
  commonLayout->addWidget(commonScroll);
  configLayout->addWidget(groupCommon);
}

// Called only where hasGain() holds, because the codec is called below without another check.
void RegisterEditorEngine::buildGainGroup(QWidget* configPage, QVBoxLayout* configLayout) {
  auto* groupGain = new QFrame(configPage);
  groupGain->setObjectName(QStringLiteral("groupGain"));
  remember(groupGain);
  setHeight(groupGain, kGainGroupHeight);
  QVBoxLayout* gainLayout = vbox(groupGain, {15, 0, 15, 0}, 0);
  QWidget* gainHeader = remember(namedWidget(groupGain, QStringLiteral("gainHeader")));
  setHeight(gainHeader, kHeaderHeight);
  QHBoxLayout* gainHeaderLayout = hbox(gainHeader, {}, 0);
  auto* groupNameGain = new QLabel(gainHeader);
  groupNameGain->setObjectName(QStringLiteral("groupNameGain"));
  remember(groupNameGain);
  gainHeaderLayout->addWidget(groupNameGain);
  addExpanding(gainHeaderLayout);
  cbSynchronization = new QCheckBox(gainHeader);
  cbSynchronization->setObjectName(QStringLiteral("cbSynchronization"));
  remember(cbSynchronization);
  gainHeaderLayout->addWidget(cbSynchronization);
  gainLayout->addWidget(gainHeader);
  // The value labels hold every gain their sliders can show.
  auto* gainTexts = new form::FitColumn(this, 40);
  const register_gains::GainCodec& gain = desc.gain.codec();
  QStringList texts;
  // Measures each text from the least gain to the greatest, both included: a range of 0 to 63
  // gives 64 texts. The width is settled before the slider moves, so the slider beside the label
  // does not change length while it is dragged.
  for (int value = gain.minimum; value <= gain.maximum; ++value) texts << gain.text(value);
  gainTexts->measureTexts(texts);
  for (int c = 0; c < 3; ++c) {
    QWidget* item = remember(namedWidget(groupGain, suffixed("gainItem", c)));
    QHBoxLayout* itemLayout = hbox(item, {15, 0, 15, 0}, 0);
    auto* caption = new QLabel(item);
    // Joined without the underscore of suffixed(): labelGainRed stands beside gainSlider_Red.
    // retranslateForm() puts the same name together, so the two places must change together.
    caption->setObjectName(QLatin1String("labelGain") + QLatin1String(kSuffix[c]));
    caption->setAlignment(kLabelAlignment);
    setWidth(caption, 30);
    remember(caption);
    itemLayout->addWidget(caption);
    gainSliders[c] = new QSlider(Qt::Horizontal, item);
    gainSliders[c]->setObjectName(suffixed("gainSlider", c));
    remember(gainSliders[c]);
    itemLayout->addWidget(gainSliders[c]);
    // A text that carries its unit ("6.5mA") needs more room than a bare
    // number, and a gap keeps the handle at the slider's end off its first
    // digit.
    if (!desc.gain.unitLabels) itemLayout->addSpacing(kUnitGainGap);
    gainValues[c] = new QLabel(item);
    gainValues[c]->setObjectName(suffixed("gainValue", c));
    gainValues[c]->setAlignment(kLabelAlignment);
    // Where the unit has a label of its own, this one holds the bare number and starts at 40; a
    // text that carries its unit starts at 56.
    setWidth(gainValues[c], desc.gain.unitLabels ? 40 : kUnitGainValueWidth);
    gainTexts->add(gainValues[c]);
    remember(gainValues[c]);
    itemLayout->addWidget(gainValues[c]);
    if (desc.gain.unitLabels) {
      auto* percent = new QLabel(item);
      percent->setObjectName(suffixed("gainPercent", c));
      remember(percent);
      itemLayout->addWidget(percent);
    }
    gainLayout->addWidget(item);
  }
  // Called after the loop so that one fit covers the labels of all three colours.
  gainTexts->fit();
  configLayout->addWidget(groupGain);
}

// Must run no more than once: a second call would add another page to the stack and put its
// widgets in the place of the first ones in the name lookup. registerPage is set early on and
// tells retranslateRegisterPage() that there is a page to give texts to.
void RegisterEditorEngine::buildRegisterPage() {
  // Made before anything else, because the blank of the header follows this column and the label
  // of every row joins it.
  registerCaptions = fittedCaptions(kRegisterLabelWidth);
  registerPage = new QWidget;
  registerPage->setObjectName(QStringLiteral("registerPage"));
  remember(registerPage);
  QVBoxLayout* registerLayout = vbox(registerPage, {12, 6, 12, 6}, 12);
  auto* groupRegister = new QFrame(registerPage);
  groupRegister->setObjectName(QStringLiteral("groupRegister"));
  remember(groupRegister);
  QVBoxLayout* groupRegisterLayout =
      vbox(groupRegister, margins(desc.frame.registerMargins), desc.frame.registerSpacing);
  // A packed word belongs to no colour: its page has no colour headers.
  if (!desc.packed) {
    QWidget* registerHeader =
        remember(namedWidget(groupRegister, QStringLiteral("registerHeader")));
    setHeight(registerHeader, kHeaderHeight);
    QHBoxLayout* registerHeaderLayout = hbox(registerHeader, {}, 0);
    QWidget* registerBlank =
        remember(namedWidget(registerHeader, QStringLiteral("registerHeaderBlank")));
    setWidth(registerBlank, desc.frame.registerHeaderBlankWidth);
    registerCaptions->follow(registerBlank, desc.frame.registerHeaderBlankWidth);
    registerHeaderLayout->addWidget(registerBlank);
    QWidget* registerHeaderContent =
        remember(namedWidget(registerHeader, QStringLiteral("registerHeaderContent")));
    QHBoxLayout* registerHeaderContentLayout = hbox(registerHeaderContent, {}, 0);
    for (int c = 0; c < 3; ++c) {
      auto* label = new QLabel(registerHeaderContent);
      label->setObjectName(suffixed("registerHeader", c));
      label->setAlignment(kHeaderAlignment);
      remember(label);
      registerHeaderContentLayout->addWidget(label);
    }
    registerHeaderLayout->addWidget(registerHeaderContent);
    groupRegisterLayout->addWidget(registerHeader);
  }
  auto* registersScroll = new QScrollArea(groupRegister);
  registersScroll->setObjectName(QStringLiteral("registersScroll"));
  registersScroll->setWidgetResizable(true);
  remember(registersScroll);
  auto* scrollContents = new QWidget;
  scrollContents->setObjectName(QStringLiteral("scrollContents"));
  remember(scrollContents);
  if (desc.packed)
    buildPackedRow(scrollContents);
  else
    buildRegisterRows(scrollContents);
  registersScroll->setWidget(scrollContents);
  form::keepContentWidth(registersScroll);
  groupRegisterLayout->addWidget(registersScroll);
  registerLayout->addWidget(groupRegister);
  contentTop->addWidget(registerPage);

  // retranslateForm() ran before this page existed and passed it over, so the page gets its texts
  // here. The fit comes after them, since it measures what the labels show.
  retranslateRegisterPage();
  registerCaptions->fit();
  // Takes 0x and exactly four hex digits in either case, such as 0x1aF0. A beginning like 0x1F may
  // stand in the edit while it is typed, so the validator alone does not ensure a complete word;
  // text that cannot become a match, such as 12, is refused as it is typed.
  const QRegularExpression pattern(QStringLiteral("^0x[A-Fa-f0-9]{4}$"));
  for (int c = 0; c < 3; ++c) {
    auto* validator = new QRegularExpressionValidator(pattern, this);
    // One validator serves all the edits of a colour. A place without an edit is passed over.
    for (int i = 0; i < desc.frame.registerCount; ++i)
      if (QLineEdit* edit = registerEdit(i, c)) edit->setValidator(validator);
  }
}

// Turns each row of the description into a line of a label and its cells, in the description's
// order. Rows, labels, cells and field widgets are all entered in named, which the texts need
// later.
void RegisterEditorEngine::buildRows(QWidget* items) {
  QVBoxLayout* itemsLayout = vbox(items, {}, 0);
  for (const Row& row : desc.rows) {
    QWidget* rowWidget = namedWidget(items, QLatin1String(row.name));
    named.insert(rowWidget->objectName(), rowWidget);
    setHeight(rowWidget, kRowHeight);
    QHBoxLayout* rowLayout = hbox(rowWidget, margins(desc.frame.rowMargins), desc.frame.rowSpacing);
    auto* label = new QLabel(rowWidget);
    label->setObjectName(QLatin1String(row.label));
    label->setAlignment(kLabelAlignment);
    applySize(label, desc.frame.labelWidth, desc.frame.labelHeight);
    commonCaptions->add(label);
    named.insert(label->objectName(), label);
    rowLayout->addWidget(label);

    QWidget* cellParent = rowWidget;
    QHBoxLayout* cellLayout = rowLayout;
    // With a wrapper the cells get a layout of their own without spacing, so the row's spacing
    // lies only between the label and the wrapper and no longer between the cells.
    if (row.wrapper) {
      cellParent = namedWidget(rowWidget, QLatin1String(row.wrapper));
      named.insert(cellParent->objectName(), cellParent);
      cellLayout = hbox(cellParent, {}, 0);
    }
    for (const Cell& cell : row.cells) {
      // A row of one container builds its first cell alone; the comparison by address stops the
      // loop at the second.
      if (row.oneContainer && &cell != &row.cells[0]) break;
      QWidget* cellWidget = namedWidget(cellParent, QLatin1String(cell.name));
      named.insert(cellWidget->objectName(), cellWidget);
      QHBoxLayout* layout = hbox(cellWidget, {}, cell.spacing);
      // The lead sets where the first widget of the cell starts. Fixed keeps its width exactly,
      // Minimum takes it as the least, and Expanding shares the spare width with the spacer after
      // the widgets, which moves them towards the middle.
      switch (cell.lead.kind) {
        case LeadKind::None:
          break;
        case LeadKind::Fixed:
          layout->addItem(
              new QSpacerItem(cell.lead.width, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
          break;
        case LeadKind::Minimum:
          layout->addItem(
              new QSpacerItem(cell.lead.width, 20, QSizePolicy::Minimum, QSizePolicy::Minimum));
          break;
        case LeadKind::Expanding:
          addExpanding(layout);
          break;
      }
      for (const Widget& w : cell.widgets) {
        // The first entry without a name ends the list of the cell, and entries behind it are not
        // built. retranslateForm() stops at the same place, so the two loops must agree.
        if (!w.name) break;
        QWidget* made = nullptr;
        // Every kind a description uses needs its case here: made is used right after the switch,
        // so a new WidgetKind without a case would leave it null.
        switch (w.kind) {
          case WidgetKind::Combo:
            made = new QComboBox(cellWidget);
            break;
          case WidgetKind::Spin:
            made = new QSpinBox(cellWidget);
            break;
          case WidgetKind::DoubleSpin:
            made = new QDoubleSpinBox(cellWidget);
            break;
          case WidgetKind::Check:
            made = new QCheckBox(cellWidget);
            break;
          case WidgetKind::Push:
            made = new QPushButton(cellWidget);
            break;
        }
        made->setObjectName(QLatin1String(w.name));
        applySize(made, w.width, w.height);
        // A check box's form width held its text in the form's font; it
        // widens for a longer one once its text and font are set.
        if (w.kind == WidgetKind::Check && w.width > 0)
          (new form::FitColumn(made, w.width))->add(made);
        named.insert(made->objectName(), made);
        // In a row's one container each widget is centred in its share.
        if (row.oneContainer) addExpanding(layout);
        layout->addWidget(made);
        if (row.oneContainer) addExpanding(layout);
      }
      if (!row.oneContainer) addExpanding(layout);
      cellLayout->addWidget(cellWidget, cell.stretch);
    }
    if (row.wrapper) rowLayout->addWidget(cellParent);
    // A hidden row is built and named like the others, so fields and texts that refer to its
    // widgets still find them; it only takes no room on the page.
    if (row.hidden) rowWidget->hide();
    itemsLayout->addWidget(rowWidget);
  }
  // Takes the height left over, so a few rows stay together at the top instead of spreading over
  // the page.
  addVerticalExpanding(itemsLayout);
}

void RegisterEditorEngine::buildRegisterRows(QWidget* items) {
  QVBoxLayout* itemsLayout = vbox(items, {}, 0);
  for (int i = 0; i < desc.frame.registerCount; ++i) {
    QWidget* rowWidget = namedWidget(items, QStringLiteral("register_%1").arg(i));
    named.insert(rowWidget->objectName(), rowWidget);
    setHeight(rowWidget, kRowHeight);
    QHBoxLayout* rowLayout = hbox(rowWidget, {}, 0);
    auto* label = new QLabel(rowWidget);
    // The number in the name is the register's index, by which retranslateRegisterPage() finds the
    // label again: registerLabel3 takes the fourth entry of registerLabels.
    label->setObjectName(QStringLiteral("registerLabel%1").arg(i));
    label->setAlignment(kLabelAlignment);
    setWidth(label, kRegisterLabelWidth);
    registerCaptions->add(label);
    named.insert(label->objectName(), label);
    rowLayout->addWidget(label);
    for (int c = 0; c < 3; ++c) {
      QWidget* cell = namedWidget(
          rowWidget, QStringLiteral("register_%1_%2").arg(i).arg(QLatin1String(kSuffix[c])));
      named.insert(cell->objectName(), cell);
      QHBoxLayout* cellLayout = hbox(cell, {}, 0);
      // With its partner after the edit this centres the edit in its cell, as the colour header
      // above is centred in its own.
      addExpanding(cellLayout);
      auto* edit = new QLineEdit(cell);
      // The name carries register and colour: row 2 in green is txtRegister_2_Green.
      edit->setObjectName(
          QStringLiteral("txtRegister_%1_%2").arg(i).arg(QLatin1String(kSuffix[c])));
      edit->setFixedSize(100, 30);
      named.insert(edit->objectName(), edit);
      cellLayout->addWidget(edit);
      addExpanding(cellLayout);
      rowLayout->addWidget(cell);
    }
    itemsLayout->addWidget(rowWidget);
  }
  addVerticalExpanding(itemsLayout);
}

// The one packed word takes the names of the first register in red, so retranslateRegisterPage()
// gives its label a text without a case for packed editors.
void RegisterEditorEngine::buildPackedRow(QWidget* items) {
  QVBoxLayout* itemsLayout = vbox(items, {}, 0);
  QWidget* rowWidget = remember(namedWidget(items, QStringLiteral("register_0")));
  setHeight(rowWidget, kRowHeight);
  QHBoxLayout* rowLayout = hbox(rowWidget, {}, 0);
  auto* label = new QLabel(rowWidget);
  label->setObjectName(QStringLiteral("registerLabel0"));
  label->setAlignment(kLabelAlignment);
  setWidth(label, kRegisterLabelWidth);
  registerCaptions->add(label);
  remember(label);
  rowLayout->addWidget(label);
  auto* edit = new QLineEdit(rowWidget);
  edit->setObjectName(QStringLiteral("txtRegister_0_Red"));
  edit->setFixedSize(100, 30);
  remember(edit);
  rowLayout->addWidget(edit);
  addExpanding(rowLayout);
  itemsLayout->addWidget(rowWidget);
  addVerticalExpanding(itemsLayout);
}

// A name without a widget, or a null text, changes nothing. That lets retranslateForm() go through
// all the texts even where an editor has no gain group or no common group. Labels and every kind
// of button, check boxes included, take the text; a combo box or spin box keeps what it shows.
void RegisterEditorEngine::setFormText(const QString& name, const char* text) {
  QWidget* w = named.value(name);
  if (!w || !text) return;
  if (auto* label = qobject_cast<QLabel*>(w)) label->setText(formText(text));
  if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(formText(text));
}

void RegisterEditorEngine::retranslateForm() {
  const FormTexts& t = desc.formTexts;
  setWindowTitle(formText(desc.frame.windowTitle));
  const char* headers[3] = {t.headerRed, t.headerGreen, t.headerBlue};
  const char* captions[3] = {t.gainRed, t.gainGreen, t.gainBlue};
  for (int c = 0; c < 3; ++c) setFormText(suffixed("commonHeader", c), headers[c]);
  for (const Row& row : desc.rows) {
    setFormText(QLatin1String(row.label), row.labelText);
    for (const Cell& cell : row.cells)
      for (const Widget& w : cell.widgets) {
        if (!w.name) break;
        setFormText(QLatin1String(w.name), w.text);
      }
  }
  setFormText(QStringLiteral("groupNameGain"), t.gainGroup);
  setFormText(QStringLiteral("cbSynchronization"), t.synchronize);
  for (int c = 0; c < 3; ++c) {
    setFormText(QLatin1String("labelGain") + QLatin1String(kSuffix[c]), captions[c]);
    // Gain values are not form texts: they depend on the slider or the register, so the old text
    // is only removed here. On a language change retranslate() writes the new one afterwards.
    if (gainValues[c]) gainValues[c]->clear();
    setFormText(suffixed("gainPercent", c), t.percent);
  }
  retranslateRegisterPage();
  setFormText(QStringLiteral("pbSwitchMode"), t.advancedMode);
  // Set through the pointer because the object name is either pbDefault or pbDefault_1.
  if (t.defaults) pbDefault->setText(formText(t.defaults));
  if (pbSecondDefault && t.secondDefaults) pbSecondDefault->setText(formText(t.secondDefaults));
  setFormText(QStringLiteral("pbSend"), t.send);
  setFormText(QStringLiteral("pbEffect"), t.apply);
  setFormText(QStringLiteral("pbClose"), t.close);
  // Comes after all the texts, because the fit measures them. An editor without a common group has
  // no commonCaptions, and registerCaptions arrives only with the advanced page, hence the test
  // for null.
  for (form::FitColumn* captions : {commonCaptions, registerCaptions, switchModeWidth})
    if (captions) captions->fit();
}

// The growth handed to the callback is left unused: the dialog's width depends on the caption
// columns of both pages, so widenForCaptions() asks each of them itself.
form::FitColumn* RegisterEditorEngine::fittedCaptions(int formWidth) {
  auto* captions = new form::FitColumn(this, formWidth);
  captions->setOnGrowth([this](int) { widenForCaptions(); });
  return captions;
}

void RegisterEditorEngine::widenForCaptions() {
  // The dialog is as much wider than its form as the wider page's labels.
  int growth = registerCaptions ? registerCaptions->growth() : 0;
  if (commonCaptions) growth = std::max(growth, commonCaptions->growth());
  if (growth == widened) return;
  // widened is the growth the window already carries, so only the difference is added and a size
  // the user chose is kept. If the columns grow by 30 and 12, the dialog gains 30; if a shorter
  // language then brings them to 18 and 12, it changes by 18 - 30 and loses 12.
  resize(width() + growth - widened, height());
  widened = growth;
}

void RegisterEditorEngine::retranslateRegisterPage() {
  if (!registerPage) return;
  const FormTexts& t = desc.formTexts;
  const char* headers[3] = {t.headerRed, t.headerGreen, t.headerBlue};
  // A packed page has no colour headers; setFormText() finds none and moves on.
  for (int c = 0; c < 3; ++c) setFormText(suffixed("registerHeader", c), headers[c]);
  // Held to both counts, so a short list of labels is never read past its end: with 8 registers
  // and 6 texts, labels 0 to 5 are set and the last two are left alone.
  for (int i = 0; i < desc.frame.registerCount && i < desc.frame.registerLabels.count; ++i)
    setFormText(QStringLiteral("registerLabel%1").arg(i), desc.frame.registerLabels[i]);
}

void RegisterEditorEngine::retranslate() {
  // A language change before the form exists has nothing to set.
  if (!contentTop) return;
  retranslateForm();
  // The form text names the advanced page; on that page the button must
  // name the normal one, and the gain labels show their sliders again. A
  // label that tells the register's own gain keeps telling it while its
  // slider stands where the load put it, as the load wrote it.
  if (!onNormalPage()) {
    pbSwitchMode->setText(codeText(desc.codeTexts.normalMode));
    // Fitted once more because retranslateForm() fitted the button to the name of the advanced
    // page, which has just been replaced.
    switchModeWidth->fit();
  }
  if (!hasGain()) return;
  const register_gains::GainCodec& gain = desc.gain.codec();
  for (int c = 0; c < 3; ++c) {
    // A codec whose word lies outside the table reads as 0 instead of reaching past the table.
    const uint32_t word = validWord(gain.word) ? tables.of(kColours[c])[gain.word] : 0;
    // shownValue() is the slider position that stands for the word, so a slider still there counts
    // as unmoved, even if it was moved away and back. The label then tells decode(word), which may
    // differ: where the word decodes to 70 and shows as 63, the label reads the text of 70 until
    // the slider leaves 63.
    const bool unmoved = desc.gain.labelFromDecodedValue &&
                         gainSliders[c]->value() == register_gains::shownValue(gain, word);
    gainValues[c]->setText(gain.text(unmoved ? gain.decode(word) : gainSliders[c]->value()));
  }
}

void RegisterEditorEngine::applyTitle() {
  QString title = codeText(desc.frame.title);
  if (desc.frame.titleKind == TitleKind::ChipName)
    title = title.arg(CommonService::chipName(service->boardParam()->icType));
  // This is the dialog's own title bar; the window title is a separate text that retranslateForm()
  // sets.
  titleBar()->setTitle(title);
}

// --------------------------------------------------------------- set-up ---

void RegisterEditorEngine::setUpWidgets() {
  // Has to run before values are loaded: a combo box cannot select an item it does not have yet,
  // and a spin box holds a value to its current range, which is 0 to 99 until it is set.
  for (const Field& field : desc.fields) {
    QStandardItemModel* shared = nullptr;
    if (field.kind == WidgetKind::Combo && field.items.sharedModel) {
      // The combo boxes of all the field's colours show this one model, so its items exist once,
      // while each box keeps a current index of its own. The dialog is the model's parent and
      // deletes it.
      shared = new QStandardItemModel(this);
      for (const char* text : field.items.texts) {
        const QString shown = field.items.translated ? codeText(text) : QString::fromUtf8(text);
        auto* item = new QStandardItem(shown);
        if (field.items.itemToolTips) item->setToolTip(shown);
        shared->appendRow(item);
      }
      models << shared;
    }
    for (int c = 0; c < colourCount(field); ++c) {
      QWidget* w = widget(field.widgets[c]);
      // A name that finds no widget is skipped, and the field's other colours are still set up.
      if (!w) continue;
      if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (shared) {
          combo->setModel(shared);
        } else {
          for (const char* text : field.items.texts) {
            const QString shown = field.items.translated ? codeText(text) : QString::fromUtf8(text);
            combo->addItem(shown);
            if (field.items.itemToolTips)
              combo->setItemData(combo->count() - 1, shown, Qt::ToolTipRole);
          }
        }
      } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w)) {
        // The decimals come first because a double spin box rounds its range to the decimals in
        // force: under the default of two, a least value of 0.001 would become 0.00.
        dspin->setDecimals(field.decimals);
        dspin->setRange(field.minimum, field.maximum);
        dspin->setSingleStep(field.step);
      } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        spin->setRange(static_cast<int>(field.minimum), static_cast<int>(field.maximum));
      }
      if (field.disabled) w->setEnabled(false);
      if (field.hidden) w->hide();
    }
    // A switch's list gets its items the same way when the field names
    // them (the list of the first load).
    if (field.codec == Codec::SwitchList) {
      // The list is named apart from the field's own widgets, so the loop above does not fill it.
      // The order of the items counts, since the field stores the index plus the codec's offset:
      // with an offset of 1, the third item is stored as 3.
      if (auto* list = qobject_cast<QComboBox*>(widget(field.list))) {
        for (const char* text : field.items.texts) {
          const QString shown = field.items.translated ? codeText(text) : QString::fromUtf8(text);
          list->addItem(shown);
          if (field.items.itemToolTips)
            list->setItemData(list->count() - 1, shown, Qt::ToolTipRole);
        }
      }
    }
  }
  // Follows the loop over the fields, because tool tips are taken from texts and those of the
  // lists have only now been filled in.
  for (const Behaviour& b : desc.behaviours) {
    if (b.kind == BehaviourKind::ToolTipFollowsText && (b.onIndexChangeOnly || b.setUpOnly))
      refreshToolTips(b, nullptr);
    if (b.kind == BehaviourKind::ToolTipFromText)
      for (const char* name : b.source)
        if (auto* button = qobject_cast<QAbstractButton*>(widget(name)))
          button->setToolTip(button->text());
    // Keeps the translations in force at this moment under their source texts, so a list rebuilt
    // from builtTexts stays in the language the editor was built in.
    if (b.kind == BehaviourKind::CheckRebuildsList && b.itemsTranslatedOnce)
      for (const Items* items : {&b.checkedItems, &b.uncheckedItems})
        if (items->translated)
          for (const char* text : items->texts) builtTexts.insert(text, codeText(text));
  }

  if (hasGain()) {
    const register_gains::GainCodec& gain = desc.gain.codec();
    // A slider holds its value to its range, 0 to 99 by default, so the codec's range has to be
    // set before a gain is loaded; otherwise a gain of 200 would end at 99.
    for (QSlider* slider : gainSliders) slider->setRange(gain.minimum, gain.maximum);
  }
}
