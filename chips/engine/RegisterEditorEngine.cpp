#include "chips/engine/RegisterEditorEngine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/ProgramClock.h"
#include "app/widgets/FitColumn.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/DescriptionNames.h"
#include "chips/engine/RegisterEditorColours.h"

using namespace editor_desc;
using editor_colours::kSuffix;
using editor_colours::validWord;

namespace {

const char* const kStyleSheet = ":/style/dialog/registerConfig.qss";

// Shows a wait cursor while it lives, on every way out of the scope.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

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

QWidget* RegisterEditorEngine::hookWidget(editor_desc::Hook hook, int colour) const {
  for (const editor_desc::HookWidgets& entry : desc.hooks)
    if (entry.hook == hook)
      return colour >= 0 && colour < 3 ? widget(entry.widgets[colour]) : nullptr;
  return nullptr;
}

QLineEdit* RegisterEditorEngine::registerEdit(int row, int colour) const {
  if (!registerPage) return nullptr;
  const QString name = QStringLiteral("txtRegister_%1_%2").arg(row).arg(kSuffix[colour]);
  return registerPage->findChild<QLineEdit*>(name);
}

bool RegisterEditorEngine::onNormalPage() const { return contentTop->currentIndex() == 0; }

void RegisterEditorEngine::build() {
  Q_ASSERT(QLatin1String(metaObject()->className()) == QLatin1String(desc.frame.classContext));
  buildForm();
  // A name the form lacks is refused here; each use of it finds no widget
  // and does nothing. Every use finds its widget through widget(), so the
  // check asks the same.
  const auto find = [this](const char* name) { return widget(name); };
  for (const description_names::NameUse& use : description_names::editorNames(desc, hooks()))
    if (!description_names::resolves(find, use))
      description_names::refuse(metaObject()->className(), use);
  initFrameless(QLatin1String(kStyleSheet));
  applyTitle();
  setUpWidgets();
  tables = register_tables::WorkingTables::copiedFrom(*service->dispParam());
  loadRegisters();
  connectSignals();
  // Their texts, items and the style sheet's font are in place only now.
  for (form::FitColumn* fit : boundedWidths) fit->fit();
  for (form::FitColumn* fit : comboWidths) {
    fit->fit();
    fit->setOnGrowth([this](int) { widenForBoxes(); });
  }
  widenForBoxes();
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
