/*
 * Builds the dialog and keeps three things in step: the stored settings, the pattern window and
 * the form's widgets. A show loads the settings into the window and the boxes and then connects
 * the handlers; a hide disconnects them and hides the window. While loaded, an edited box is
 * stored, applied to the window and followed by a redraw of the current page. Moves and resizes
 * reported by the window enter through the same boxes, so they take the same path.
 */
#include "screentest/ScreenTestDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/DeviceGate.h"
#include "app/settings/PatternSettings.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"
#include "screentest/AgeingPatternPage.h"
#include "screentest/BlurPatternPage.h"
#include "screentest/GrayPatternPage.h"
#include "screentest/GridPatternPage.h"
#include "screentest/PatternForm.h"
#include "screentest/PatternPage.h"
#include "screentest/ScreenTestLog.h"
#include "screentest/VittaPatternPage.h"

namespace {

const char* const kStyleSheet = ":/style/dialog/screenTest.qss";
constexpr int kScreenShotEdition = 4;

// Indexed by pattern code. onPatternChecked() finds the code by comparing the sender's object name
// with these entries, so the order must match the pages in the stack.
const char* const kRadioNames[5] = {"grayPatternRadio", "gridPatternRadio", "vittaPatternRadio",
                                    "blurPatternRadio", "ageingPatternRadio"};
const char* const kPageNames[5] = {"pageGrayPattern", "pageGridPattern", "pageVittaPattern",
                                   "pageBlurPattern", "pageAgeingPattern"};

// The window's place and size within the spin boxes' range, written back
// so that the window, the boxes and the file agree.
PatternSettings& boundedGeometry() {
  // The loop works on pointers to the live settings: a stored X of -20 becomes 0 there. Otherwise
  // the spin box would clamp its own copy and show a different number from the one given to the
  // window.
  PatternSettings& s = PatternSettings::instance();
  for (int* value : {&s.X, &s.Y, &s.Width, &s.Height}) {
    *value = std::clamp(*value, 0, kPatternWindowMaxSide);
  }
  return s;
}

// The form's texts are looked up under this context, whereas tr() uses the dialog's class name, so
// the two are not interchangeable.
QString formText(const char* text) {
  return QCoreApplication::translate("ScreenTestDialogClass", text);
}

// The range has the same limits as boundedGeometry(), so setValue() does not alter a bounded
// setting.
QSpinBox* geometryBox(QWidget* parent, const char* name) {
  auto* box = namedChild<QSpinBox>(parent, name);
  box->setRange(0, kPatternWindowMaxSide);
  box->setSingleStep(1);
  return box;
}

}  // namespace

// The form has to exist before retranslate(), which writes into its labels, and before the window
// is created, because the geometry callback writes into its spin boxes.
ScreenTestDialog::ScreenTestDialog(QWidget* parent, int editionCode) : FramelessDialog(parent) {
  buildForm();
  retranslate();
  initFrameless(QLatin1String(kStyleSheet));
  // The screen test runs beside the main window, which stays usable, and
  // does not keep the program running.
  setWindowModality(Qt::NonModal);
  setAttribute(Qt::WA_QuitOnClose, false);
  // The box is hidden rather than left out, so connectSignals() and retranslate() can use it in
  // every edition.
  cbScreenShot->setHidden(editionCode != kScreenShotEdition);

  // The dialog passes itself as user data, which is how the static callback finds its spin boxes.
  // If creation fails, the user is told and the dialog still opens; PatternWindow then ignores the
  // calls that follow.
  const PatternSettings& s = boundedGeometry();
  if (!patternWindow.createOrUpdate(0, s.X, s.Y, s.Width, s.Height, this,
                                    &ScreenTestDialog::screenTestGeometryCallback)) {
    QelMessageBox::showMessage(nullptr, tr("Tips"),
                               tr("The test pattern window could not be created!"),
                               QelMessageBox::Ok, QelMessageBox::Warning);
  }
  // The window stays out of sight until onLoaded() shows it.
  patternWindow.showWindow(false);
  for (PatternPage* page : pages) page->setPatternWindow(&patternWindow);
  // The dialog has no accepting button and each of its buttons opens the
  // colour picker: Enter presses none of them.
  for (QPushButton* swatch : findChildren<QPushButton*>()) swatch->setAutoDefault(false);
  connect(this, &ScreenTestDialog::loaded, this, &ScreenTestDialog::onLoaded);
  connect(this, &ScreenTestDialog::unloaded, this, &ScreenTestDialog::onUnloaded);
}

// PatternWindow does not close its window by itself. Closing it here, in the destructor body,
// happens while the spin boxes the callback writes to still exist.
ScreenTestDialog::~ScreenTestDialog() { patternWindow.destroy(); }

void ScreenTestDialog::buildForm() {
  setObjectName(QStringLiteral("ScreenTestDialogClass"));
  resize(630, 400);

  auto* testBase = namedChild<QWidget>(this, "testBase");
  testBase->setFixedHeight(80);
  auto* grid = new QGridLayout(testBase);
  lLocationX = namedChild<QLabel>(testBase, "lLocationX");
  lLocationY = namedChild<QLabel>(testBase, "lLocationY");
  lSizeWidth = namedChild<QLabel>(testBase, "lSizeWidth");
  lSizeHeight = namedChild<QLabel>(testBase, "lSizeHeight");
  sbLocationX = geometryBox(testBase, "sbLocationX");
  sbLocationY = geometryBox(testBase, "sbLocationY");
  sbSizeWidth = geometryBox(testBase, "sbSizeWidth");
  sbSizeHeight = geometryBox(testBase, "sbSizeHeight");
  cbTopWindow = namedChild<QCheckBox>(testBase, "cbTopWindow");
  cbHideWindow = namedChild<QCheckBox>(testBase, "cbHideWindow");
  cbScreenShot = namedChild<QCheckBox>(testBase, "cbScreenShot");
  grid->addWidget(lLocationX, 0, 0);
  grid->addWidget(sbLocationX, 0, 1);
  grid->addWidget(lSizeWidth, 0, 2);
  grid->addWidget(sbSizeWidth, 0, 3);
  grid->addWidget(cbTopWindow, 0, 4);
  grid->addWidget(cbScreenShot, 0, 5);
  grid->addWidget(lLocationY, 1, 0);
  grid->addWidget(sbLocationY, 1, 1);
  grid->addWidget(lSizeHeight, 1, 2);
  grid->addWidget(sbSizeHeight, 1, 3);
  grid->addWidget(cbHideWindow, 1, 4);

  auto* testPatternFrame = namedChild<QWidget>(this, "testPatternFrame");
  auto* frameLayout = new QVBoxLayout(testPatternFrame);
  // The tallest page (ageing) would end on the dialog's border.
  frameLayout->setContentsMargins(0, 0, 0, 10);
  auto* patternRadioList = namedChild<QWidget>(testPatternFrame, "patternRadioList");
  patternRadioList->setFixedHeight(40);
  auto* radioRow = new QHBoxLayout(patternRadioList);
  // Radio buttons with the same parent exclude each other, so checking one unchecks the previous
  // one and both emit toggled.
  for (int code = 0; code < 5; ++code) {
    patternRadios[code] = namedChild<QRadioButton>(patternRadioList, kRadioNames[code]);
    patternRadios[code]->setFixedSize(65, 30);
    radioRow->addWidget(patternRadios[code]);
  }
  auto* widgetBlank = namedChild<QWidget>(patternRadioList, "widgetBlank");
  // The expanding blank takes up the spare width and keeps the radio buttons together at the left.
  widgetBlank->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  radioRow->addWidget(widgetBlank);
  frameLayout->addWidget(patternRadioList);

  patternPageFrame = namedChild<QStackedWidget>(testPatternFrame, "patternPageFrame");
  // Built without a parent; the stack owns them from here on.
  pages = {new GrayPatternPage, new GridPatternPage, new VittaPatternPage, new BlurPatternPage,
           new AgeingPatternPage};
  // Adding the pages in array order makes each stack index equal to its pattern code, which
  // onPatternChecked() relies on.
  for (int code = 0; code < 5; ++code) {
    pages[code]->setObjectName(QLatin1String(kPageNames[code]));
    patternPageFrame->addWidget(pages[code]);
  }
  // This page stays current until a radio button selects another.
  patternPageFrame->setCurrentIndex(kPatternGrid);
  frameLayout->addWidget(patternPageFrame, 1);

  outerLayout()->addWidget(testBase);
  outerLayout()->addWidget(testPatternFrame, 1);
}

void ScreenTestDialog::retranslate() {
  titleBar()->setTitle(tr("Screen Test"));
  setWindowTitle(formText(QT_TRANSLATE_NOOP("ScreenTestDialogClass", "ScreenTestDialog")));
  lLocationX->setText(formText(QT_TRANSLATE_NOOP("ScreenTestDialogClass", "X：")));
  lLocationY->setText(formText(QT_TRANSLATE_NOOP("ScreenTestDialogClass", "Y：")));
  lSizeWidth->setText(formText(QT_TRANSLATE_NOOP("ScreenTestDialogClass", "Width：")));
  lSizeHeight->setText(formText(QT_TRANSLATE_NOOP("ScreenTestDialogClass", "Height：")));
  cbTopWindow->setText(formText(QT_TRANSLATE_NOOP("ScreenTestDialogClass", "Top Most")));
  cbHideWindow->setText(formText(QT_TRANSLATE_NOOP("ScreenTestDialogClass", "Hide View")));
  cbScreenShot->setText(formText(QT_TRANSLATE_NOOP("ScreenTestDialogClass", "Screen Shot")));
  // In pattern code order. The macro only marks the texts for extraction; the lookup happens in
  // the loop below on each call, so a new language takes effect.
  const char* const radioTexts[5] = {QT_TRANSLATE_NOOP("ScreenTestDialogClass", "Gray"),
                                     QT_TRANSLATE_NOOP("ScreenTestDialogClass", "Grid"),
                                     QT_TRANSLATE_NOOP("ScreenTestDialogClass", "Streaks"),
                                     QT_TRANSLATE_NOOP("ScreenTestDialogClass", "Lattice"),
                                     QT_TRANSLATE_NOOP("ScreenTestDialogClass", "Aging")};
  for (int code = 0; code < 5; ++code) patternRadios[code]->setText(formText(radioTexts[code]));
}

// For checked, x 300, y 0, width 1920 and height 1080 the bytes are 0E 2C 01 00 00 80 07 38 04,
// followed by seven zeros.
std::array<uint8_t, 16> ScreenTestDialog::screenShotCommand(bool checked, int x, int y, int width,
                                                            int height) {
  std::array<uint8_t, 16> command{};
  command[0] = checked ? 0x0E : 0x0F;
  size_t at = 1;
  // Each value takes two bytes, low byte first, so the four fill bytes 1 to 8. Bits above the
  // lowest 16 are dropped: 65536 would be sent as 0.
  for (int value : {x, y, width, height}) {
    command[at++] = uint8_t(value & 0xFF);
    command[at++] = uint8_t((value >> 8) & 0xFF);
  }
  return command;
}

void ScreenTestDialog::showEvent(QShowEvent* event) {
  FramelessDialog::showEvent(event);
  if (!event->spontaneous()) emit loaded();
}

// Every way the dialog goes unloads it: its close button, Escape (which
// hides a dialog without a close event) or a hide. A hide the window system
// makes (minimising) does not, as its show does not load it.
void ScreenTestDialog::hideEvent(QHideEvent* event) {
  FramelessDialog::hideEvent(event);
  if (!event->spontaneous()) emit unloaded();
}

// Accepting after the base handler lets the close go ahead whatever state the base left the event
// in.
void ScreenTestDialog::closeEvent(QCloseEvent* event) {
  FramelessDialog::closeEvent(event);
  event->accept();
}

// The window and the boxes are filled before the handlers are connected. Connected earlier, each
// setValue() that changes a box would store the value, move the window and redraw the page again.
void ScreenTestDialog::onLoaded() {
  qCDebug(lcScreenTest) << "ScreenTestDialog onLoaded";
  loadStyleSheet(this, QLatin1String(kStyleSheet));
  const PatternSettings& s = boundedGeometry();
  patternWindow.showWindow(true);
  patternWindow.enableMouseDrag(true);
  patternWindow.enableMouseSize(true);
  patternWindow.moveWindowX(s.X);
  patternWindow.moveWindowY(s.Y);
  patternWindow.sizeWindowW(s.Width);
  patternWindow.sizeWindowH(s.Height);
  patternWindow.setTopmost(s.TopMost);
  // This call settles the visibility: with IsHide set, the window shown above is hidden again and
  // isShown() reads false.
  patternWindow.showWindow(!s.IsHide);
  sbLocationX->setValue(s.X);
  sbLocationY->setValue(s.Y);
  sbSizeWidth->setValue(s.Width);
  sbSizeHeight->setValue(s.Height);
  cbTopWindow->setChecked(s.TopMost);
  cbHideWindow->setChecked(s.IsHide);
  // The radio button is checked after connecting, so that its toggled signal reaches
  // onPatternChecked() and brings up the page. If it was already checked, no signal comes and the
  // stack keeps its page.
  connectSignals();
  // A stored code outside 0 to 4, such as 7 or -1, falls back to the gray pattern and keeps the
  // array index valid.
  const int selected = s.SelectedType >= 0 && s.SelectedType < 5 ? s.SelectedType : kPatternGray;
  patternRadios[selected]->setChecked(true);
}

// The window is hidden but not destroyed, so the next load reuses it. The call goes straight to
// patternWindow and leaves IsHide as the user set it. Geometry reported from here on can still
// change the boxes, but with the handlers gone it is not stored.
void ScreenTestDialog::onUnloaded() {
  qCDebug(lcScreenTest) << "ScreenTestDialog onUnloaded";
  disconnectSignals();
  patternWindow.showWindow(false);
}

// Each connection goes into the list for disconnectSignals(). A connection made outside the list
// would survive a hide and be doubled by the next show.
void ScreenTestDialog::connectSignals() {
  // No close handler here: FramelessDialog already owns that connection
  // for as long as the dialog exists.
  const auto valueChanged = qOverload<int>(&QSpinBox::valueChanged);
  connections
      << connect(sbLocationX, valueChanged, this, &ScreenTestDialog::onLocationXValueChanged)
      << connect(sbLocationY, valueChanged, this, &ScreenTestDialog::onLocationYValueChanged)
      << connect(sbSizeWidth, valueChanged, this, &ScreenTestDialog::onSizeWidthValueChanged)
      << connect(sbSizeHeight, valueChanged, this, &ScreenTestDialog::onSizeHeightValueChanged)
      << connect(cbTopWindow, &QCheckBox::toggled, this, &ScreenTestDialog::onTopWindowChecked)
      << connect(cbHideWindow, &QCheckBox::toggled, this, &ScreenTestDialog::onHideWindowChecked)
      << connect(cbScreenShot, &QCheckBox::toggled, this, &ScreenTestDialog::onScreenShotChecked);
  for (QRadioButton* radio : patternRadios) {
    connections << connect(radio, &QRadioButton::toggled, this,
                           &ScreenTestDialog::onPatternChecked);
  }
}

void ScreenTestDialog::disconnectSignals() {
  for (const QMetaObject::Connection& connection : connections) disconnect(connection);
  connections.clear();
}

// Only the page on top is asked to draw. The signal has an effect only while that page is loaded,
// since the page connects refresh to its drawing on load and drops it on unload.
void ScreenTestDialog::refreshCurrentPage() {
  if (auto* page = qobject_cast<PatternPage*>(patternPageFrame->currentWidget())) {
    emit page->refresh();
  }
}

// Member pointers let the four geometry handlers share one sequence: X changed to 120 stores 120
// in X, calls moveWindowX(120) and emits refresh. The window is changed before the redraw, so the
// page draws for the new geometry.
void ScreenTestDialog::applyGeometry(int PatternSettings::*field, void (PatternWindow::*apply)(int),
                                     int value) {
  PatternSettings::instance().*field = value;
  (patternWindow.*apply)(value);
  refreshCurrentPage();
}

// Runs for an edit by the user and for a move reported by the window alike, since both change the
// box.
void ScreenTestDialog::onLocationXValueChanged(int value) {
  applyGeometry(&PatternSettings::X, &PatternWindow::moveWindowX, value);
}

void ScreenTestDialog::onLocationYValueChanged(int value) {
  applyGeometry(&PatternSettings::Y, &PatternWindow::moveWindowY, value);
}

void ScreenTestDialog::onSizeWidthValueChanged(int value) {
  applyGeometry(&PatternSettings::Width, &PatternWindow::sizeWindowW, value);
}

void ScreenTestDialog::onSizeHeightValueChanged(int value) {
  applyGeometry(&PatternSettings::Height, &PatternWindow::sizeWindowH, value);
}

// Stacking order does not affect the drawing, so no refresh follows.
void ScreenTestDialog::onTopWindowChecked(bool checked) {
  PatternSettings::instance().TopMost = checked;
  patternWindow.setTopmost(checked);
}

// The box means "hide", so its state is inverted for showWindow().
void ScreenTestDialog::onHideWindowChecked(bool checked) {
  PatternSettings::instance().IsHide = checked;
  patternWindow.showWindow(!checked);
}

// The area comes from the spin boxes, which show the current geometry and cannot go below 0.
void ScreenTestDialog::onScreenShotChecked(bool checked) {
  const std::array<uint8_t, 16> command =
      screenShotCommand(checked, sbLocationX->value(), sbLocationY->value(), sbSizeWidth->value(),
                        sbSizeHeight->value());
  // The GUI thread never waits for a device job to finish.
  DeviceGate& gate = DeviceGate::instance();
  // A busy gate means the command is dropped, not queued. This return comes before anything was
  // acquired, so there is nothing to release.
  if (!gate.tryAcquire()) {
    qCDebug(lcScreenTest) << "screen shot command not sent: a device job is running";
    return;
  }
  // The gate is held only for this call, and the local buffer stays alive throughout it.
  RyxCoreAPI::instance().patternCmdGenerate(command.data(), int(command.size()));
  gate.release();
}

// Switching patterns emits toggled twice, once from the button being unchecked and once from the
// one being checked; only the second acts. Called directly rather than through a signal, the slot
// has no sender and does nothing.
void ScreenTestDialog::onPatternChecked(bool checked) {
  if (!checked || !sender()) return;
  const QString name = sender()->objectName();
  for (int code = 0; code < 5; ++code) {
    // Changing the index hides the old page and shows the new one. With the dialog visible, their
    // hide and show events unload the one and load the other.
    if (name == QLatin1String(kRadioNames[code])) patternPageFrame->setCurrentIndex(code);
  }
}

// Static, because the library takes a plain function; userData is the dialog given at creation. It
// touches widgets directly, so it must run on the GUI thread.
void ScreenTestDialog::screenTestGeometryCallback(int, int x, int y, int width, int height,
                                                  void* userData) {
  qCDebug(lcScreenTest) << "screenTestGeometryCallback" << x << y << width << height;
  if (!userData) return;
  auto* dialog = static_cast<ScreenTestDialog*>(userData);
  // A changed value emits valueChanged, which stores it and applies it to the window; an equal
  // value emits nothing, so a repeated report goes no further. The box also clamps: with 40 shown,
  // a reported x of -15 becomes 0, and while the dialog is loaded the window is moved to 0.
  dialog->sbLocationX->setValue(x);
  dialog->sbLocationY->setValue(y);
  dialog->sbSizeWidth->setValue(width);
  dialog->sbSizeHeight->setValue(height);
}
