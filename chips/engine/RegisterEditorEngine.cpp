/*
 * Runs one editing session on a driver chip's registers: the form keeps the widgets, the binding
 * keeps a working copy of the tables, and the commands here decide when values move between them
 * and the service's record. build() lays out, checks and fills everything and connects the signals
 * last. After that the shown page decides the path: the normal page is stored through
 * storeRegisters(), the advanced page is read from its hex edits. Both meet in applyRegisters(),
 * whose commit() Send, Apply and the pulse need before they go on. Loads, stores and defaults run
 * between the subclass's hooks.
 */
#include "chips/engine/RegisterEditorEngine.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/ChipNames.h"
#include "app/settings/ProgramClock.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/QelMessageBox.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/DescriptionNames.h"
#include "chips/engine/RegisterEditorColours.h"

using namespace editor_desc;
using editor_colours::validWord;

namespace {

const char* const kStyleSheet = ":/style/dialog/registerConfig.qss";

// Shows a wait cursor while it lives, on every way out of the scope.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor a second time and so take an entry off Qt's stack of override
  // cursors that it never put there.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// Builds no widgets yet: the meta-object and the virtual hooks are still the base class's here, so
// the subclass calls build() itself. The description is kept by reference and the service by
// pointer, so both must outlive the dialog.
RegisterEditorEngine::RegisterEditorEngine(QWidget* parent, ReceiverConfigService* service,
                                           const Editor& description)
    : RegisterEditor(parent),
      desc(description),
      service(service),
      form(*this, description),
      binding(*this, form, description, service) {}

RegisterEditorEngine::~RegisterEditorEngine() = default;

QString RegisterEditorEngine::codeText(const char* text) const { return binding.codeText(text); }

QWidget* RegisterEditorEngine::widget(const char* name) const { return form.widget(name); }

// The first entry for the hook decides. A colour outside 0 to 2 gives nullptr instead of reading
// past the three names.
QWidget* RegisterEditorEngine::hookWidget(editor_desc::Hook hook, int colour) const {
  for (const editor_desc::HookWidgets& entry : desc.hooks)
    if (entry.hook == hook)
      return colour >= 0 && colour < 3 ? widget(entry.widgets[colour]) : nullptr;
  return nullptr;
}

// The order matters. The names are checked after form.build(), because the check looks for the
// widgets themselves; copyRecord() comes before loadRegisters(), which fills the widgets from that
// copy; the signals come after the load, so filling the widgets starts no command.
void RegisterEditorEngine::build() {
  Q_ASSERT(QLatin1String(metaObject()->className()) == QLatin1String(desc.frame.classContext));
  if (objectName().isEmpty()) setObjectName(QLatin1String(desc.frame.formContext));
  resize(desc.frame.width, desc.frame.height);
  outerLayout()->setSpacing(0);
  // Every widget of the form is polished once, under the editor's rules.
  takeStyleSheetFirst(QLatin1String(kStyleSheet));
  form.build(addContentBody({0, 0, 0, 0}, 0));
  // A name the form lacks is refused here; each use of it finds no widget
  // and does nothing. Every use finds its widget through widget(), so the
  // check asks the same.
  const auto find = [this](const char* name) { return widget(name); };
  for (const description_names::NameUse& use : description_names::editorNames(desc, hooks()))
    if (!description_names::resolves(find, use))
      description_names::refuse(metaObject()->className(), use);
  initFrameless();
  applyTitle();
  binding.setUp();
  binding.copyRecord();
  loadRegisters();
  connectSignals();
  // Their texts, items and the style sheet's font are in place only now.
  form.fitWidths();
}

void RegisterEditorEngine::retranslate() {
  // A language change before the form exists has nothing to set.
  if (!form.isBuilt()) return;
  form.retranslate();
  // The form text names the advanced page; on that page the button must
  // name the normal one, and the gain labels show their sliders again. A
  // label that tells the register's own gain keeps telling it while its
  // slider stands where the load put it, as the load wrote it.
  if (!form.onNormalPage()) form.nameOtherPage(codeText(desc.codeTexts.normalMode));
  if (hasGain()) binding.showGainTexts();
}

// A title of kind ChipName holds a place marker such as %1, which the name of the record's chip
// fills; other titles show as they stand.
void RegisterEditorEngine::applyTitle() {
  QString title = codeText(desc.frame.title);
  if (desc.frame.titleKind == TitleKind::ChipName)
    title = title.arg(CommonService::chipName(service->boardParam()->icType));
  titleBar()->setTitle(title);
}

// ------------------------------------------------------------- commands ---

void RegisterEditorEngine::onSwitchModeClicked() {
  // Both pages edit the same working tables, so the page being left is written to them before the
  // other is filled from them; the other way round, the new page would show the values from before
  // the last edits. The service's record is untouched until commit().
  if (form.onNormalPage()) {
    storeRegisters();
    form.showAdvancedPage();
    form.nameOtherPage(codeText(desc.codeTexts.normalMode));
    binding.fillHexEdits();
  } else {
    binding.parseHexEdits();
    form.showNormalPage();
    form.nameOtherPage(codeText(desc.codeTexts.advancedMode));
    loadRegisters();
  }
}

void RegisterEditorEngine::onResetButtonClicked() { askAndSetDefaults(desc.defaults, false); }

// The first button of a two-button editor sets the same defaults as a single Default button; only
// the second button has a set of its own.
void RegisterEditorEngine::onReset_1_ButtonClicked() { askAndSetDefaults(desc.defaults, false); }

void RegisterEditorEngine::onReset_2_ButtonClicked() {
  askAndSetDefaults(desc.secondDefaults, true);
}

void RegisterEditorEngine::onSendButtonClicked() {
  // The dialog stays open after sending, so values can be tried on the cards and changed again. A
  // refused page ends the command here, before anything is committed or sent.
  QString error;
  if (!applyRegisters(error)) {
    QelMessageBox::showMessage(this, codeText(desc.codeTexts.error), error, QelMessageBox::Ok,
                               QelMessageBox::Error);
    return;
  }
  int code = 0;
  {
    // The inner braces end the wait cursor before a message box opens, so the user answers it with
    // the normal cursor.
    const WaitCursor wait;
    code = service->writeDriverRegisters();
  }
  if (code != 0) {
    QelMessageBox::showMessage(this, codeText(desc.codeTexts.error),
                               QStringLiteral("%1%2").arg(codeText(desc.codeTexts.sendFailed),
                                                          RyxCoreAPI::errorString(code)),
                               QelMessageBox::Ok, QelMessageBox::Error);
  } else if (!chip_dispatch::chipRow(service->boardParam()->icType).registerBlock) {
    // The core had nothing to send for this chip and said so with 0.
    QelMessageBox::showMessage(this, codeText(desc.codeTexts.tips),
                               codeText(desc.codeTexts.nothingSent), QelMessageBox::Ok,
                               QelMessageBox::Information);
  } else {
    QelMessageBox::showMessage(this, codeText(desc.codeTexts.tips), codeText(desc.codeTexts.sentOk),
                               QelMessageBox::Ok, QelMessageBox::Information);
  }
  // The record holds the commit whether or not the cards took it, so the
  // page must refresh from it either way.
  if (desc.emitsParamChanged) emit paramChanged();
}

// Commits to the record and closes without writing to the cards, which is left to Send.
void RegisterEditorEngine::onEffectButtonClicked() {
  QString error;
  if (!applyRegisters(error)) {
    QelMessageBox::showMessage(this, codeText(desc.codeTexts.error), error, QelMessageBox::Ok,
                               QelMessageBox::Error);
    return;
  }
  if (desc.emitsParamChanged) emit paramChanged();
  // QDialog treats close() as a rejection, so exec() returns Rejected on this path and Accepted
  // after accept().
  if (desc.applyCloses)
    close();
  else
    accept();
}

void RegisterEditorEngine::onCloseButtonClicked() { reject(); }

void RegisterEditorEngine::done(int result) {
  // Runs before the base class hides the dialog and ends the modal run, so the hook still finds
  // the dialog open.
  closingHook();
  RegisterEditor::done(result);
}

void RegisterEditorEngine::askAndSetDefaults(const List<DefaultRow>& defaults, bool second) {
  const int answer = QelMessageBox::showMessage(this, codeText(desc.defaultQuestionTitle),
                                                codeText(desc.codeTexts.defaultQuestion),
                                                QelMessageBox::YesNo, QelMessageBox::Question);
  if (answer != QelMessageBox::ResultYes) return;
  beforeDefaultsHook();
  // No commit() follows, so the record keeps its old values until the next Apply, Send or pulse,
  // and closing the dialog before that drops the defaults.
  binding.setDefaults(defaults, second);
  afterDefaultsHook();
}

void RegisterEditorEngine::onRedGainValueChanged(int value) {
  binding.onGainValueChanged(0, value);
}
void RegisterEditorEngine::onGreenGainValueChanged(int value) {
  binding.onGainValueChanged(1, value);
}
void RegisterEditorEngine::onBlueGainValueChanged(int value) {
  binding.onGainValueChanged(2, value);
}

// ------------------------------------------------------ values and hooks ---

void RegisterEditorEngine::loadRegisters() {
  beforeLoadHook();
  binding.load();
  afterLoadHook();
}

void RegisterEditorEngine::storeRegisters() {
  beforeStoreHook();
  binding.store();
  afterStoreHook();
}

// Reads only the shown page, since the other may hold older values. On false, error holds the text
// to show, and neither the working tables nor the record have changed; the normal page always
// succeeds.
bool RegisterEditorEngine::applyRegisters(QString& error) {
  if (form.onNormalPage()) {
    storeRegisters();
  } else {
    if (!binding.hexWordsComplete()) {
      error = codeText(desc.codeTexts.emptyRegister);
      return false;
    }
    binding.parseHexEdits();
  }
  binding.commit();
  return true;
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
  // Only bits 0 to 15 of a valid word are touched: bit 3 gives the mask 0x0008. Otherwise the
  // tables stay as they are, while both writes and the wait still run.
  const bool inTable = validWord(pulse.word) && pulse.bit >= 0 && pulse.bit < 16;
  const uint32_t mask = inTable ? 1u << pulse.bit : 0u;
  int first = 0;
  int second = 0;
  {
    const WaitCursor wait;
    // Works on the record's own tables, not the working copy, so the widgets never show the raised
    // bit. With bit 3, a word of 0x0120 goes out as 0x0128 and then as 0x0120 again.
    if (inTable)
      for (int32_t* table : colourTables)
        table[pulse.word] = static_cast<int32_t>(static_cast<uint32_t>(table[pulse.word]) | mask);
    first = service->writeDriverRegisters();
    ProgramClock::current().sleepMs(pulse.waitMs);
    // Runs even when the first write failed, so the raised bit does not stay in the record. The
    // bit is cleared rather than put back, so it ends at 0 also where the page had set it.
    if (inTable)
      for (int32_t* table : colourTables)
        table[pulse.word] = static_cast<int32_t>(static_cast<uint32_t>(table[pulse.word]) & ~mask);
    second = service->writeDriverRegisters();
  }
  // The earlier failure is the one reported; a second write that succeeds does not hide it.
  const int failed = first != 0 ? first : second;
  if (failed == 0) {
    QelMessageBox::showMessage(this, codeText(desc.codeTexts.tips), codeText(pulse.successText),
                               QelMessageBox::Ok, QelMessageBox::Information);
  } else {
    QelMessageBox::showMessage(
        this, codeText(desc.codeTexts.error),
        QStringLiteral("%1%2").arg(codeText(pulse.failureText), RyxCoreAPI::errorString(failed)),
        QelMessageBox::Ok, QelMessageBox::Error);
  }
}

// ---------------------------------------------------------- connections ---

void RegisterEditorEngine::connectSignals() {
  binding.connect();
  if (desc.pulse)
    if (auto* button = qobject_cast<QAbstractButton*>(widget(desc.pulse->button)))
      connect(button, &QAbstractButton::clicked, this, &RegisterEditorEngine::runPulse);

  if (hasGain()) {
    const std::array<QSlider*, 3>& sliders = form.gain().sliders;
    connect(sliders[0], &QSlider::valueChanged, this, &RegisterEditorEngine::onRedGainValueChanged);
    connect(sliders[1], &QSlider::valueChanged, this,
            &RegisterEditorEngine::onGreenGainValueChanged);
    connect(sliders[2], &QSlider::valueChanged, this,
            &RegisterEditorEngine::onBlueGainValueChanged);
  }
  const EditorForm::Buttons& bar = form.buttons();
  connect(bar.switchMode, &QPushButton::clicked, this, &RegisterEditorEngine::onSwitchModeClicked);
  if (desc.defaultButtons == DefaultButtons::Two) {
    connect(bar.defaults, &QPushButton::clicked, this,
            &RegisterEditorEngine::onReset_1_ButtonClicked);
    connect(bar.secondDefaults, &QPushButton::clicked, this,
            &RegisterEditorEngine::onReset_2_ButtonClicked);
  } else {
    connect(bar.defaults, &QPushButton::clicked, this, &RegisterEditorEngine::onResetButtonClicked);
  }
  connect(bar.send, &QPushButton::clicked, this, &RegisterEditorEngine::onSendButtonClicked);
  connect(bar.apply, &QPushButton::clicked, this, &RegisterEditorEngine::onEffectButtonClicked);
  connect(bar.close, &QPushButton::clicked, this, &RegisterEditorEngine::onCloseButtonClicked);
  // Comes last because Qt runs the slots of a signal in the order they were connected, so the
  // subclass's slots follow those connected above.
  connectHook();
}
