#include "chips/engine/RegisterEditorEngine.h"

#include <QApplication>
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
#include <cmath>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/ChipNames.h"
#include "app/settings/ProgramClock.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/FitColumn.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/DescriptionNames.h"
#include "chips/engine/PackedPage.h"
#include "chips/engine/RegisterCodecs.h"
#include "chips/engine/RegisterGains.h"
#include "chips/engine/RegisterPatterns.h"

using namespace editor_desc;
using register_tables::Colour;

namespace {

constexpr int kHeaderHeight = 35;
constexpr int kGainGroupHeight = 160;
constexpr int kButtonBarHeight = 45;
constexpr int kRowHeight = 40;
constexpr int kRegisterLabelWidth = 80;
constexpr Qt::Alignment kLabelAlignment = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kUnitGainGap = 8;
constexpr int kUnitGainValueWidth = 56;
constexpr Qt::Alignment kHeaderAlignment = Qt::AlignHCenter | Qt::AlignBottom;
const char* const kColourSuffix[3] = {"Red", "Green", "Blue"};
const char* const kStyleSheet = ":/style/dialog/registerConfig.qss";

constexpr Colour kColours[3] = {Colour::Red, Colour::Green, Colour::Blue};

QMargins margins(const Margins& m) { return {m.left, m.top, m.right, m.bottom}; }

QString suffixed(const char* stem, int colour) {
  return QLatin1String(stem) + QLatin1Char('_') + QLatin1String(kColourSuffix[colour]);
}

QWidget* namedWidget(QWidget* parent, const QString& name) {
  auto* widget = new QWidget(parent);
  widget->setObjectName(name);
  return widget;
}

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

void applySize(QWidget* widget, int width, int height) {
  if (width > 0) setWidth(widget, width);
  if (height > 0) setHeight(widget, height);
}

// Shows a wait cursor while it lives, on every way out of the scope.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

int colourCount(const Field& field) { return field.scope == Scope::PerColour ? 3 : 1; }

bool isSplit(const Field& field) { return field.split.count > 0; }

// The bits of a field in one colour's table, joined into one number.
uint32_t fieldBits(const Field& field, const register_tables::Table& table) {
  if (isSplit(field)) return register_patterns::readSplit(table, field.split);
  return register_tables::readField(table, field.word, field.bits);
}

int fieldWidth(const Field& field) {
  return isSplit(field) ? register_patterns::width(field.split) : field.bits.width();
}

bool validWord(int word) { return word >= 0 && word < register_tables::kWordsPerColour; }

}  // namespace

RegisterEditorEngine::RegisterEditorEngine(QWidget* parent, ReceiverConfigService* service,
                                           const Editor& description)
    : RegisterEditor(parent), desc(description), service(service) {}

RegisterEditorEngine::~RegisterEditorEngine() = default;

QString RegisterEditorEngine::codeText(const char* text) const {
  return QCoreApplication::translate(metaObject()->className(), text);
}

QString RegisterEditorEngine::formText(const char* text) const {
  return QCoreApplication::translate(desc.frame.formContext, text);
}

QWidget* RegisterEditorEngine::widget(const char* name) const {
  return name ? named.value(QLatin1String(name)) : nullptr;
}

QLineEdit* RegisterEditorEngine::registerEdit(int row, int colour) const {
  if (!registerPage) return nullptr;
  const QString name = QStringLiteral("txtRegister_%1_%2").arg(row).arg(kColourSuffix[colour]);
  return registerPage->findChild<QLineEdit*>(name);
}

bool RegisterEditorEngine::onNormalPage() const { return contentTop->currentIndex() == 0; }

void RegisterEditorEngine::build() {
  Q_ASSERT(QLatin1String(metaObject()->className()) == QLatin1String(desc.frame.classContext));
  buildForm();
  // A name the form lacks is refused here; each use of it finds no widget
  // and does nothing.
  for (const description_names::NameUse& use : description_names::editorNames(desc, hookNames()))
    if (!description_names::resolves(*this, use))
      description_names::refuse(metaObject()->className(), use);
  initFrameless(QLatin1String(kStyleSheet));
  applyTitle();
  setUpWidgets();
  tables = register_tables::WorkingTables::copiedFrom(*service->dispParam());
  loadRegisters();
  connectSignals();
}

// ----------------------------------------------------------------- form ---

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
  contentTop->addWidget(configPage);
  // The advanced page is built at the first switch to it: every editor
  // opens on the normal page, and the hex edits are filled at the switch.

  // The button bar under both pages.
  QHBoxLayout* bar = namedRow(content, "contentBottom", {15, 0, 15, 0}, 10);
  QWidget* contentBottom = remember(bar->parentWidget());
  setHeight(contentBottom, kButtonBarHeight);
  auto button = [&](const char* name, int width) {
    auto* b = new QPushButton(contentBottom);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(width, 26);
    remember(b);
    bar->addWidget(b);
    return b;
  };
  pbSwitchMode = button("pbSwitchMode", 120);
  switchModeWidth = new form::FitColumn(this, 120);
  switchModeWidth->add(pbSwitchMode);
  pbDefault = button(desc.defaultButtons == DefaultButtons::One ? "pbDefault" : "pbDefault_1", 70);
  if (desc.defaultButtons == DefaultButtons::Two) pbSecondDefault = button("pbDefault_2", 70);
  addExpanding(bar);
  pbSend = button("pbSend", 70);
  pbEffect = button("pbEffect", 70);
  pbClose = button("pbClose", 70);
  body->addWidget(contentBottom);

  retranslateForm();
}

QWidget* RegisterEditorEngine::remember(QWidget* w) {
  named.insert(w->objectName(), w);
  return w;
}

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
  buildRows(commonItems);
  commonScroll->setWidget(commonItems);
  form::keepContentWidth(commonScroll);
  commonLayout->addWidget(commonScroll);
  configLayout->addWidget(groupCommon);
}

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
  for (int value = gain.minimum; value <= gain.maximum; ++value) texts << gain.text(value);
  gainTexts->measureTexts(texts);
  for (int c = 0; c < 3; ++c) {
    QWidget* item = remember(namedWidget(groupGain, suffixed("gainItem", c)));
    QHBoxLayout* itemLayout = hbox(item, {15, 0, 15, 0}, 0);
    auto* caption = new QLabel(item);
    caption->setObjectName(QLatin1String("labelGain") + QLatin1String(kColourSuffix[c]));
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
  gainTexts->fit();
  configLayout->addWidget(groupGain);
}

void RegisterEditorEngine::buildRegisterPage() {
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

  retranslateRegisterPage();
  registerCaptions->fit();
  const QRegularExpression pattern(QStringLiteral("^0x[A-Fa-f0-9]{4}$"));
  for (int c = 0; c < 3; ++c) {
    auto* validator = new QRegularExpressionValidator(pattern, this);
    for (int i = 0; i < desc.frame.registerCount; ++i)
      if (QLineEdit* edit = registerEdit(i, c)) edit->setValidator(validator);
  }
}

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
    if (row.wrapper) {
      cellParent = namedWidget(rowWidget, QLatin1String(row.wrapper));
      named.insert(cellParent->objectName(), cellParent);
      cellLayout = hbox(cellParent, {}, 0);
    }
    for (const Cell& cell : row.cells) {
      if (row.oneContainer && &cell != &row.cells[0]) break;
      QWidget* cellWidget = namedWidget(cellParent, QLatin1String(cell.name));
      named.insert(cellWidget->objectName(), cellWidget);
      QHBoxLayout* layout = hbox(cellWidget, {}, cell.spacing);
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
        if (!w.name) break;
        QWidget* made = nullptr;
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
    if (row.hidden) rowWidget->hide();
    itemsLayout->addWidget(rowWidget);
  }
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
    label->setObjectName(QStringLiteral("registerLabel%1").arg(i));
    label->setAlignment(kLabelAlignment);
    setWidth(label, kRegisterLabelWidth);
    registerCaptions->add(label);
    named.insert(label->objectName(), label);
    rowLayout->addWidget(label);
    for (int c = 0; c < 3; ++c) {
      QWidget* cell = namedWidget(
          rowWidget, QStringLiteral("register_%1_%2").arg(i).arg(QLatin1String(kColourSuffix[c])));
      named.insert(cell->objectName(), cell);
      QHBoxLayout* cellLayout = hbox(cell, {}, 0);
      addExpanding(cellLayout);
      auto* edit = new QLineEdit(cell);
      edit->setObjectName(
          QStringLiteral("txtRegister_%1_%2").arg(i).arg(QLatin1String(kColourSuffix[c])));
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
    setFormText(QLatin1String("labelGain") + QLatin1String(kColourSuffix[c]), captions[c]);
    if (gainValues[c]) gainValues[c]->clear();
    setFormText(suffixed("gainPercent", c), t.percent);
  }
  retranslateRegisterPage();
  setFormText(QStringLiteral("pbSwitchMode"), t.advancedMode);
  if (t.defaults) pbDefault->setText(formText(t.defaults));
  if (pbSecondDefault && t.secondDefaults) pbSecondDefault->setText(formText(t.secondDefaults));
  setFormText(QStringLiteral("pbSend"), t.send);
  setFormText(QStringLiteral("pbEffect"), t.apply);
  setFormText(QStringLiteral("pbClose"), t.close);
  for (form::FitColumn* captions : {commonCaptions, registerCaptions, switchModeWidth})
    if (captions) captions->fit();
}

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
  resize(width() + growth - widened, height());
  widened = growth;
}

void RegisterEditorEngine::retranslateRegisterPage() {
  if (!registerPage) return;
  const FormTexts& t = desc.formTexts;
  const char* headers[3] = {t.headerRed, t.headerGreen, t.headerBlue};
  for (int c = 0; c < 3; ++c) setFormText(suffixed("registerHeader", c), headers[c]);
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
    switchModeWidth->fit();
  }
  if (!hasGain()) return;
  const register_gains::GainCodec& gain = desc.gain.codec();
  for (int c = 0; c < 3; ++c) {
    const uint32_t word = validWord(gain.word) ? tables.of(kColours[c])[gain.word] : 0;
    const bool unmoved = desc.gain.labelFromDecodedValue &&
                         gainSliders[c]->value() == register_gains::shownValue(gain, word);
    gainValues[c]->setText(gain.text(unmoved ? gain.decode(word) : gainSliders[c]->value()));
  }
}

void RegisterEditorEngine::applyTitle() {
  QString title = codeText(desc.frame.title);
  if (desc.frame.titleKind == TitleKind::ChipName)
    title = title.arg(CommonService::chipName(service->boardParam()->icType));
  titleBar()->setTitle(title);
}

// --------------------------------------------------------------- set-up ---

void RegisterEditorEngine::setUpWidgets() {
  for (const Field& field : desc.fields) {
    QStandardItemModel* shared = nullptr;
    if (field.kind == WidgetKind::Combo && field.items.sharedModel) {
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
  for (const Behaviour& b : desc.behaviours) {
    if (b.kind == BehaviourKind::ToolTipFollowsText && (b.onIndexChangeOnly || b.setUpOnly))
      refreshToolTips(b, nullptr);
    if (b.kind == BehaviourKind::ToolTipFromText)
      for (const char* name : b.source)
        if (auto* button = qobject_cast<QAbstractButton*>(widget(name)))
          button->setToolTip(button->text());
    if (b.kind == BehaviourKind::CheckRebuildsList && b.itemsTranslatedOnce)
      for (const Items* items : {&b.checkedItems, &b.uncheckedItems})
        if (items->translated)
          for (const char* text : items->texts) builtTexts.insert(text, codeText(text));
  }

  if (hasGain()) {
    const register_gains::GainCodec& gain = desc.gain.codec();
    for (QSlider* slider : gainSliders) slider->setRange(gain.minimum, gain.maximum);
  }
}

// ------------------------------------------------------- load and store ---

namespace {

// The value a widget shows as a field value: the combo's index (-1 without
// item), the spin value, 1 for a checked box.
int widgetValue(QWidget* w) {
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentIndex();
  if (auto* spin = qobject_cast<QSpinBox*>(w)) return spin->value();
  if (auto* check = qobject_cast<QCheckBox*>(w)) return check->isChecked() ? 1 : 0;
  return -1;
}

void showValue(QWidget* w, int value) {
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    // An index past the items leaves the box without a current item.
    combo->setCurrentIndex(value < combo->count() ? value : -1);
  } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
    spin->setValue(value);
  } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
    check->setChecked(value != 0);
  }
}

// The value a double spin box shows. Its arrows add the step without
// rounding, so after 0.7 and one step up the box shows 0.8 but holds
// 0.7999..., which a truncation to tenths would store as 0.7.
double doubleValue(QWidget* w) {
  auto* spin = qobject_cast<QDoubleSpinBox*>(w);
  if (!spin) return 0.0;
  const double scale = std::pow(10.0, spin->decimals());
  return std::round(spin->value() * scale) / scale;
}

void showDouble(QWidget* w, double value) {
  if (auto* spin = qobject_cast<QDoubleSpinBox*>(w)) spin->setValue(value);
}

// showValue, with a combo's index past its items held to the last item
// when the field says so.
void showIndexOrValue(QWidget* w, int value, bool clampToLastItem) {
  if (auto* combo = qobject_cast<QComboBox*>(w))
    if (clampToLastItem && combo->count() > 0 && value >= combo->count())
      value = combo->count() - 1;
  showValue(w, value);
}

bool isChecked(QWidget* w) {
  auto* check = qobject_cast<QAbstractButton*>(w);
  return check && check->isChecked();
}

}  // namespace

int RegisterEditorEngine::dclkMegahertz() const {
  return register_codecs::dclkWholeMegahertz(static_cast<int>(service->dispParam()->uDclk));
}

void RegisterEditorEngine::loadRegisters() {
  beforeLoadHook();
  loading = true;
  int megahertz = 0;
  for (const Field& field : desc.fields)
    if (field.codec == Codec::ClockCoefficient) megahertz = dclkMegahertz();
  for (const Field& field : desc.fields) loadField(field, megahertz);

  if (hasGain()) {
    const register_gains::GainCodec& gain = desc.gain.codec();
    for (int c = 0; c < 3; ++c) {
      const uint32_t word = validWord(gain.word) ? tables.of(kColours[c])[gain.word] : 0;
      gainSliders[c]->setValue(register_gains::shownValue(gain, word));
      gainValues[c]->setText(
          gain.text(desc.gain.labelFromDecodedValue ? gain.decode(word) : gainSliders[c]->value()));
    }
  }
  loading = false;
  syncBehaviours();
  afterLoadHook();
}

void RegisterEditorEngine::loadField(const Field& field, int megahertz) {
  if (!field.bound) return;
  if (field.onlyWhileChecked && !isChecked(widget(field.onlyWhileChecked))) return;
  for (int c = 0; c < colourCount(field); ++c) {
    QWidget* w = widget(field.widgets[c]);
    if (!w) continue;
    const register_tables::Table& table = tables.of(kColours[c]);
    const uint32_t bits = fieldBits(field, table);
    const uint32_t word = validWord(field.word) ? table[field.word] : 0;
    switch (field.codec) {
      case Codec::Plain:
        showIndexOrValue(w, static_cast<int>(bits) + field.offset, field.clampToLastItem);
        break;
      case Codec::InvertedNumber:
        showIndexOrValue(w,
                         static_cast<int>(register_codecs::invertedNumber(static_cast<int>(bits),
                                                                          fieldWidth(field))),
                         field.clampToLastItem);
        break;
      case Codec::Pattern: {
        if (!field.pattern) break;
        const register_patterns::Loaded loaded =
            register_patterns::loadPattern(table, *field.pattern);
        if (!loaded.changes) break;
        // Only a combo can show "no item"; other widgets keep their value.
        if (loaded.value >= 0 || qobject_cast<QComboBox*>(w))
          showIndexOrValue(w, loaded.value, field.clampToLastItem);
        break;
      }
      case Codec::InvertedCheck:
        showValue(w, register_codecs::isChecked(bits, true) ? 1 : 0);
        break;
      case Codec::GammaSplit:
        showValue(w, register_codecs::gammaLevel(bits));
        break;
      case Codec::GammaSplitFlagged:
        showValue(w, register_codecs::gammaLevelFlagged(bits));
        break;
      case Codec::CoefficientTable:
        showDouble(w, register_codecs::coefficientTenths(static_cast<int>(bits)) / 10.0);
        break;
      case Codec::ClockCoefficient:
        showDouble(w, register_codecs::loadClockCoefficient(word, megahertz));
        break;
      case Codec::SwitchList: {
        const register_codecs::SwitchList state =
            register_codecs::switchListOf(field.switchList, bits);
        showValue(w, state.checked ? 1 : 0);
        for (const Behaviour& b : desc.behaviours)
          if (b.kind == BehaviourKind::CheckRebuildsList && b.runInLoad && b.source[0] &&
              qstrcmp(b.source[0], field.widgets[c]) == 0)
            rebuildList(b, state.checked);
        if (auto* list = qobject_cast<QComboBox*>(widget(field.list))) {
          list->setEnabled(state.checked);
          if (state.checked)
            list->setCurrentIndex(state.index >= 0 && state.index < list->count() ? state.index
                                                                                  : -1);
          else if (!field.offKeepsIndex)
            list->setCurrentIndex(0);
        }
        break;
      }
      case Codec::CodeTable: {
        int index = field.codes ? field.codes->loadMiss : -1;
        if (field.codes)
          for (int i = 0; i < field.codes->codes.count; ++i)
            if (static_cast<uint32_t>(field.codes->codes[i]) == bits) {
              index = i;
              break;
            }
        showValue(w, index);
        break;
      }
    }
  }
}

void RegisterEditorEngine::storeRegisters() {
  beforeStoreHook();
  int megahertz = 0;
  for (const Field& field : desc.fields)
    if (field.codec == Codec::ClockCoefficient) megahertz = dclkMegahertz();
  for (const Field& field : desc.fields) storeField(field, megahertz);

  if (hasGain()) {
    const register_gains::GainCodec& gain = desc.gain.codec();
    if (validWord(gain.word))
      for (int c = 0; c < 3; ++c) {
        uint32_t& word = tables.of(kColours[c])[gain.word];
        word = register_gains::storeGain(gain, word, gainSliders[c]->value());
      }
  }
  afterStoreHook();
}

void RegisterEditorEngine::storeField(const Field& field, int megahertz) {
  if (!field.bound) return;
  if (field.onlyWhileChecked && !isChecked(widget(field.onlyWhileChecked))) return;
  for (int c = 0; c < colourCount(field); ++c) {
    QWidget* w = widget(field.widgets[c]);
    if (!w) continue;
    // The value to write, or -1 to leave the field as it is.
    int value = -1;
    switch (field.codec) {
      case Codec::Plain:
        value = widgetValue(w);
        if (value >= 0 && qobject_cast<QSpinBox*>(w)) value -= field.offset;
        break;
      case Codec::InvertedNumber:
        value = widgetValue(w);
        if (value >= 0)
          value = static_cast<int>(register_codecs::invertedNumber(value, fieldWidth(field)));
        break;
      case Codec::Pattern: {
        const int shown = widgetValue(w);
        if (!field.pattern || shown < 0) continue;
        if (field.scope == Scope::Shared) {
          for (const Colour colour : kColours)
            register_patterns::storePattern(tables.of(colour), *field.pattern, shown);
        } else {
          register_patterns::storePattern(tables.of(kColours[c]), *field.pattern, shown);
        }
        continue;
      }
      case Codec::InvertedCheck:
        value = static_cast<int>(register_codecs::checkBit(isChecked(w), true));
        break;
      case Codec::GammaSplit:
      case Codec::GammaSplitFlagged:
        value = static_cast<int>(register_codecs::gammaCode(widgetValue(w)));
        break;
      case Codec::CoefficientTable:
        value = register_codecs::coefficientCode(register_codecs::tenthsOf(doubleValue(w)));
        break;
      case Codec::ClockCoefficient:
        if (validWord(field.word)) {
          uint32_t& word = tables.of(kColours[c])[field.word];
          word = register_codecs::storeClockCoefficient(word, doubleValue(w), megahertz);
        }
        continue;
      case Codec::SwitchList: {
        auto* list = qobject_cast<QComboBox*>(widget(field.list));
        const std::optional<uint32_t> code = register_codecs::switchListCode(
            field.switchList, isChecked(w), list ? list->currentIndex() : -1);
        if (code) value = static_cast<int>(*code);
        break;
      }
      case Codec::CodeTable: {
        const int index = widgetValue(w);
        if (field.codes && index >= 0 && index < field.codes->codes.count)
          value = field.codes->codes[index];
        break;
      }
    }
    if (value < 0) continue;
    if (isSplit(field)) {
      if (field.scope == Scope::Shared)
        for (const Colour colour : kColours)
          register_patterns::writeSplit(tables.of(colour), field.split, value);
      else
        register_patterns::writeSplit(tables.of(kColours[c]), field.split, value);
    } else if (field.scope == Scope::Shared) {
      register_tables::writeShared(tables, field.word, field.bits, value);
    } else {
      register_tables::writeField(tables.of(kColours[c]), field.word, field.bits, value);
    }
  }
}

void RegisterEditorEngine::syncBehaviours() {
  for (const Behaviour& b : desc.behaviours) {
    switch (b.kind) {
      case BehaviourKind::CheckEnables:
        for (int i = 0; i < 3; ++i)
          if (QWidget* target = widget(b.target[i]))
            if (QWidget* source = widget(b.source[i])) target->setEnabled(isChecked(source));
        break;
      case BehaviourKind::ComboDrivesFollower:
        for (int c = 0; c < 3; ++c) {
          auto* leader = qobject_cast<QComboBox*>(widget(b.source[c]));
          auto* follower = qobject_cast<QComboBox*>(widget(b.target[c]));
          if (leader && follower) follower->setCurrentIndex(leader->currentIndex());
        }
        break;
      case BehaviourKind::ShownWhileIndex: {
        auto* combo = qobject_cast<QComboBox*>(widget(b.source[0]));
        if (QWidget* target = widget(b.target[0]))
          target->setVisible(combo && combo->currentIndex() == b.index);
        break;
      }
      case BehaviourKind::ToolTipFollowsText:
        if (!b.onIndexChangeOnly && !b.setUpOnly) refreshToolTips(b, nullptr);
        break;
      case BehaviourKind::CheckRebuildsList:
      case BehaviourKind::ToolTipFromText:
        break;
    }
  }
}

void RegisterEditorEngine::rebuildList(const Behaviour& b, bool checked) {
  auto* list = qobject_cast<QComboBox*>(widget(b.target[0]));
  if (!list) return;
  const Items& items = checked ? b.checkedItems : b.uncheckedItems;
  if (!b.checkedItems.texts.empty() || !b.uncheckedItems.texts.empty()) {
    list->clear();
    for (const char* text : items.texts) {
      const QString shown = !items.translated       ? QString::fromUtf8(text)
                            : b.itemsTranslatedOnce ? builtTexts.value(text)
                                                    : codeText(text);
      list->addItem(shown);
      if (items.itemToolTips) list->setItemData(list->count() - 1, shown, Qt::ToolTipRole);
    }
  }
  list->setCurrentIndex(0);
  list->setEnabled(checked);
}

void RegisterEditorEngine::refreshToolTips(const Behaviour& b, QComboBox* changed) {
  for (const char* name : b.source) {
    auto* combo = qobject_cast<QComboBox*>(widget(name));
    if (!combo) continue;
    if (changed && !b.allOnAnyChange && combo != changed) continue;
    combo->setToolTip(combo->currentText());
  }
}

// ------------------------------------------------------- advanced page ---

void RegisterEditorEngine::fillHexEdits() {
  if (desc.packed) {
    if (QLineEdit* edit = registerEdit(0, 0))
      edit->setText(register_tables::wordText(packed_page::pack(*desc.packed, tables)));
    return;
  }
  for (int i = 0; i < desc.frame.registerCount; ++i)
    for (int c = 0; c < 3; ++c)
      if (QLineEdit* edit = registerEdit(i, c))
        edit->setText(register_tables::wordText(tables.of(kColours[c])[i]));
}

void RegisterEditorEngine::parseHexEdits() {
  if (desc.packed) {
    if (QLineEdit* edit = registerEdit(0, 0))
      if (const std::optional<uint32_t> word = packed_page::parse(*desc.packed, edit->text()))
        packed_page::unpack(*desc.packed, tables, *word);
    return;
  }
  for (int i = 0; i < desc.frame.registerCount; ++i)
    for (int c = 0; c < 3; ++c)
      if (QLineEdit* edit = registerEdit(i, c))
        if (const std::optional<uint32_t> word = register_tables::parseWordText(edit->text()))
          tables.of(kColours[c])[i] = *word;
}

bool RegisterEditorEngine::applyRegisters(QString& error) {
  if (onNormalPage()) {
    storeRegisters();
  } else {
    for (int i = 0; i < desc.frame.registerCount; ++i)
      for (int c = 0; c < 3; ++c) {
        QLineEdit* edit = registerEdit(i, c);
        if (edit && edit->text().isEmpty()) {
          error = codeText(desc.codeTexts.emptyRegister);
          return false;
        }
      }
    parseHexEdits();
  }
  tables.copyInto(*service->dispParam());
  return true;
}

// ------------------------------------------------------------- commands ---

void RegisterEditorEngine::onSwitchModeClicked() {
  if (onNormalPage()) {
    storeRegisters();
    if (!registerPage) buildRegisterPage();
    contentTop->setCurrentIndex(1);
    pbDefault->hide();
    if (pbSecondDefault) pbSecondDefault->hide();
    pbSwitchMode->setText(codeText(desc.codeTexts.normalMode));
    switchModeWidth->fit();
    fillHexEdits();
  } else {
    parseHexEdits();
    contentTop->setCurrentIndex(0);
    pbDefault->show();
    if (pbSecondDefault) pbSecondDefault->show();
    pbSwitchMode->setText(codeText(desc.codeTexts.advancedMode));
    switchModeWidth->fit();
    loadRegisters();
  }
}

void RegisterEditorEngine::onResetButtonClicked() { askAndSetDefaults(desc.defaults, false); }

void RegisterEditorEngine::onReset_1_ButtonClicked() { askAndSetDefaults(desc.defaults, false); }

void RegisterEditorEngine::onReset_2_ButtonClicked() {
  askAndSetDefaults(desc.secondDefaults, true);
}

void RegisterEditorEngine::askAndSetDefaults(const List<DefaultRow>& defaults, bool second) {
  const int answer = QelMessageBox::showMessage(this, codeText(desc.defaultQuestionTitle),
                                                codeText(desc.codeTexts.defaultQuestion),
                                                QelMessageBox::YesNo, QelMessageBox::Question);
  if (answer != QelMessageBox::ResultYes) return;
  beforeDefaultsHook();
  for (const DefaultRow& row : defaults)
    for (int c = 0; c < 3; ++c)
      if (row.widgets[c]) setDefaultValue(row.widgets[c], row.values[c]);
  if (hasGain()) {
    const int gain = second ? desc.gain.secondDefaultValue : desc.gain.defaultValue;
    for (QSlider* slider : gainSliders) slider->setValue(gain);
    if (desc.gain.defaultWritesTexts)
      for (int c = 0; c < 3; ++c)
        gainValues[c]->setText(desc.gain.codec().text(gainSliders[c]->value()));
  }
  afterDefaultsHook();
}

void RegisterEditorEngine::setDefaultValue(const char* name, double value) {
  QWidget* w = widget(name);
  if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w))
    dspin->setValue(value);
  else
    showValue(w, static_cast<int>(value));
}

void RegisterEditorEngine::onSendButtonClicked() {
  QString error;
  if (!applyRegisters(error)) {
    QelMessageBox::showMessage(this, codeText(desc.codeTexts.error), error, QelMessageBox::Ok,
                               QelMessageBox::Error);
    return;
  }
  int code = 0;
  {
    const WaitCursor wait;
    code = service->writeDriverRegisters();
  }
  QWidget* parent = findTopLevelWindow(this);
  if (code != 0) {
    QelMessageBox::showMessage(parent, codeText(desc.codeTexts.error),
                               QStringLiteral("%1%2").arg(codeText(desc.codeTexts.sendFailed),
                                                          RyxCoreAPI::errorString(code)),
                               QelMessageBox::Ok, QelMessageBox::Error);
  } else if (!chip_dispatch::chipRow(service->boardParam()->icType).registerBlock) {
    // The core had nothing to send for this chip and said so with 0.
    QelMessageBox::showMessage(parent, codeText(desc.codeTexts.tips),
                               codeText(desc.codeTexts.nothingSent), QelMessageBox::Ok,
                               QelMessageBox::Information);
  } else {
    QelMessageBox::showMessage(parent, codeText(desc.codeTexts.tips),
                               codeText(desc.codeTexts.sentOk), QelMessageBox::Ok,
                               QelMessageBox::Information);
  }
  // The record holds the commit whether or not the cards took it, so the
  // page must refresh from it either way.
  if (desc.emitsParamChanged) emit paramChanged();
}

void RegisterEditorEngine::onEffectButtonClicked() {
  QString error;
  if (!applyRegisters(error)) {
    QelMessageBox::showMessage(this, codeText(desc.codeTexts.error), error, QelMessageBox::Ok,
                               QelMessageBox::Error);
    return;
  }
  if (desc.emitsParamChanged) emit paramChanged();
  if (desc.applyCloses)
    close();
  else
    accept();
}

void RegisterEditorEngine::onCloseButtonClicked() { reject(); }

void RegisterEditorEngine::done(int result) {
  closingHook();
  RegisterEditor::done(result);
}

// ----------------------------------------------------------------- gain ---

void RegisterEditorEngine::onRedGainValueChanged(int value) { onGainValueChanged(0, value); }
void RegisterEditorEngine::onGreenGainValueChanged(int value) { onGainValueChanged(1, value); }
void RegisterEditorEngine::onBlueGainValueChanged(int value) { onGainValueChanged(2, value); }

void RegisterEditorEngine::onGainValueChanged(int colour, int value) {
  gainValues[colour]->setText(desc.gain.codec().text(value));
  // A load shows each colour's own gain; only a move or Default carries
  // one slider's value to the others.
  if (loading || !cbSynchronization->isChecked()) return;
  for (int other = 0; other < 3; ++other)
    if (other != colour) gainSliders[other]->setValue(value);
}

// ----------------------------------------------------------------- hook ---

void RegisterEditorEngine::runPulse() {
  const PulseHook& pulse = *desc.pulse;
  QString error;
  if (!applyRegisters(error)) {
    QelMessageBox::showMessage(this, codeText(desc.codeTexts.error), error, QelMessageBox::Ok,
                               QelMessageBox::Error);
    return;
  }
  StructDispParam* disp = service->dispParam();
  int32_t* colourTables[3] = {disp->tbl_DriverRegRed, disp->tbl_DriverRegGreen,
                              disp->tbl_DriverRegBlue};
  const bool inTable = validWord(pulse.word) && pulse.bit >= 0 && pulse.bit < 16;
  const uint32_t mask = inTable ? 1u << pulse.bit : 0u;
  int first = 0;
  int second = 0;
  {
    const WaitCursor wait;
    if (inTable)
      for (int32_t* table : colourTables)
        table[pulse.word] = static_cast<int32_t>(static_cast<uint32_t>(table[pulse.word]) | mask);
    first = service->writeDriverRegisters();
    ProgramClock::current().sleepMs(pulse.waitMs);
    if (inTable)
      for (int32_t* table : colourTables)
        table[pulse.word] = static_cast<int32_t>(static_cast<uint32_t>(table[pulse.word]) & ~mask);
    second = service->writeDriverRegisters();
  }
  QWidget* parent = findTopLevelWindow(this);
  const int failed = first != 0 ? first : second;
  if (failed == 0) {
    QelMessageBox::showMessage(parent, codeText(desc.codeTexts.tips), codeText(pulse.successText),
                               QelMessageBox::Ok, QelMessageBox::Information);
  } else {
    QelMessageBox::showMessage(
        parent, codeText(desc.codeTexts.error),
        QStringLiteral("%1%2").arg(codeText(pulse.failureText), RyxCoreAPI::errorString(failed)),
        QelMessageBox::Ok, QelMessageBox::Error);
  }
}

// ---------------------------------------------------------- connections ---

void RegisterEditorEngine::connectSignals() {
  for (const Behaviour& b : desc.behaviours) {
    switch (b.kind) {
      case BehaviourKind::CheckEnables:
        for (int i = 0; i < 3; ++i) {
          auto* check = qobject_cast<QAbstractButton*>(widget(b.source[i]));
          QWidget* target = widget(b.target[i]);
          if (check && target)
            connect(check, &QAbstractButton::toggled, target, &QWidget::setEnabled);
        }
        break;
      case BehaviourKind::ComboDrivesFollower:
        for (int c = 0; c < 3; ++c) {
          auto* leader = qobject_cast<QComboBox*>(widget(b.source[c]));
          auto* follower = qobject_cast<QComboBox*>(widget(b.target[c]));
          if (leader && follower)
            connect(leader, QOverload<int>::of(&QComboBox::currentIndexChanged), follower,
                    &QComboBox::setCurrentIndex);
        }
        break;
      case BehaviourKind::CheckRebuildsList:
        if (auto* check = qobject_cast<QAbstractButton*>(widget(b.source[0])))
          connect(check, &QAbstractButton::toggled, this,
                  [this, &b](bool checked) { rebuildList(b, checked); });
        break;
      case BehaviourKind::ShownWhileIndex: {
        auto* combo = qobject_cast<QComboBox*>(widget(b.source[0]));
        QWidget* target = widget(b.target[0]);
        if (combo && target)
          connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), target,
                  [target, &b](int index) { target->setVisible(index == b.index); });
        break;
      }
      case BehaviourKind::ToolTipFromText:
        break;
      case BehaviourKind::ToolTipFollowsText:
        if (b.setUpOnly) break;
        for (const char* name : b.source)
          if (auto* combo = qobject_cast<QComboBox*>(widget(name)))
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    [this, &b, combo](int) { refreshToolTips(b, combo); });
        break;
    }
  }
  if (desc.pulse)
    if (auto* button = qobject_cast<QAbstractButton*>(widget(desc.pulse->button)))
      connect(button, &QAbstractButton::clicked, this, &RegisterEditorEngine::runPulse);

  if (hasGain()) {
    connect(gainSliders[0], &QSlider::valueChanged, this,
            &RegisterEditorEngine::onRedGainValueChanged);
    connect(gainSliders[1], &QSlider::valueChanged, this,
            &RegisterEditorEngine::onGreenGainValueChanged);
    connect(gainSliders[2], &QSlider::valueChanged, this,
            &RegisterEditorEngine::onBlueGainValueChanged);
  }
  connect(pbSwitchMode, &QPushButton::clicked, this, &RegisterEditorEngine::onSwitchModeClicked);
  if (desc.defaultButtons == DefaultButtons::Two) {
    connect(pbDefault, &QPushButton::clicked, this, &RegisterEditorEngine::onReset_1_ButtonClicked);
    connect(pbSecondDefault, &QPushButton::clicked, this,
            &RegisterEditorEngine::onReset_2_ButtonClicked);
  } else {
    connect(pbDefault, &QPushButton::clicked, this, &RegisterEditorEngine::onResetButtonClicked);
  }
  connect(pbSend, &QPushButton::clicked, this, &RegisterEditorEngine::onSendButtonClicked);
  connect(pbEffect, &QPushButton::clicked, this, &RegisterEditorEngine::onEffectButtonClicked);
  connect(pbClose, &QPushButton::clicked, this, &RegisterEditorEngine::onCloseButtonClicked);
  connectHook();
}
