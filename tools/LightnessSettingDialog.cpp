/*
 * Lets the user adjust one display's brightness, contrast, colour temperature and gamma live, and
 * save the four values to hardware on request. Each quantity has a slider and a number box; the
 * slider doubles as the dialog's working copy, which the save and the handlers of the neighbouring
 * values read. A change in the focused widget goes to the display first and is then copied to its
 * partner widget. For all but gamma, the values the display now holds are then read back into the
 * service's record. Construction has a fixed order: build, set ranges, read the display, connect
 * signals.
 */
#include "tools/LightnessSettingDialog.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "app/corelink/DisplayRef.h"
#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/UserMessages.h"
#include "app/jobs/SendableRing.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/FocusWheelGuard.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"
#include "tools/GateTry.h"

namespace {

// The caption row in buildForm() works out its margins from this width and the next one, so the
// columns of valueRow() and those margins have to change together.
constexpr int kLabelWidth = 160;
constexpr int kTrailingWidth = 90;
constexpr int kRowHeight = 50;
// The colour-temperature slider counts hundreds of kelvin.
constexpr int kKelvinStep = 100;
// The gamma slider counts tenths.
constexpr int kGammaScale = 10;

// Builds one line of the form: label, stretching slider, number box and an optional trailing
// widget, which may be null. label and slider are results, written straight into the caller's
// fields. box and trailing are made by the caller and get the row as their parent, which owns them
// from then on.
QWidget* valueRow(QWidget* parent, const char* name, QLabel*& label, QSlider*& slider, QWidget* box,
                  QWidget* trailing) {
  QHBoxLayout* layout = form::namedRow(parent, name, {20, 0, 20, 0}, 12);
  QWidget* row = layout->parentWidget();
  row->setFixedHeight(kRowHeight);
  label = new QLabel(row);
  label->setFixedWidth(kLabelWidth);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(label);
  slider = new QSlider(Qt::Horizontal, row);
  layout->addWidget(slider, 1);
  box->setParent(row);
  box->setFixedSize(80, 26);
  layout->addWidget(box);
  // The slider has the same length in both cases: a trailing button takes a 12 pixel gap plus its
  // 90 pixels, and the empty case adds 12 + 90 = 102 pixels of spacing.
  if (trailing) {
    trailing->setParent(row);
    layout->addWidget(trailing);
  } else {
    // A spacing item gets no gap of its own before it.
    layout->addSpacing(layout->spacing() + kTrailingWidth);
  }
  return row;
}

}  // namespace

LightnessSettingDialog::LightnessSettingDialog(QWidget* parent, DisplayRef* display,
                                               ReceiverConfigService* service)
    : FramelessDialog(parent), display(display), service(service) {
  setObjectName(QStringLiteral("LightnessSettingDialogClass"));
  resize(680, 360);
  buildForm();
  retranslate();
  initFrameless(QStringLiteral(":/style/dialog/lightnessSetting.qss"));
  // Ranges come before values because Qt clamps whatever is set to the current range. With Qt's
  // default maximum of 99, a brightness of 100 would show as 99 and 6500 K could not be shown at
  // all.
  setRanges();
  pbCustomizeGamma->setEnabled(false);
  readDisplay();
  // Connected last, so the values filled in by readDisplay() reach no handler and opening the
  // dialog changes nothing on the cards.
  connectSignals();
}

void LightnessSettingDialog::buildForm() {
  QVBoxLayout* contentLayout = addContentBody({0, 20, 0, 0});
  QWidget* winContent = contentLayout->parentWidget();

  // The boxes start without a parent and get one in valueRow(). The sliders and row labels exist
  // only once their valueRow() call has returned, which is why their object names are set further
  // down.
  lightnessValue = new QSpinBox;
  lightnessValue->setObjectName(QStringLiteral("lightnessValue"));
  contrastValue = new QSpinBox;
  contrastValue->setObjectName(QStringLiteral("contrastValue"));
  temperatureValue = new QSpinBox;
  temperatureValue->setObjectName(QStringLiteral("temperatureValue"));
  gammaValue = new QDoubleSpinBox;
  gammaValue->setObjectName(QStringLiteral("gammaValue"));
  pbCustomizeGamma = new QPushButton;
  pbCustomizeGamma->setObjectName(QStringLiteral("pbCustomizeGamma"));
  pbCustomizeGamma->setFixedSize(kTrailingWidth, 26);

  contentLayout->addWidget(
      valueRow(winContent, "wLightness", labelItem0, lightnesSlider, lightnessValue, nullptr));
  contentLayout->addWidget(
      valueRow(winContent, "wContrast", labelItem1, contrastSlider, contrastValue, nullptr));
  contentLayout->addWidget(valueRow(winContent, "wTemperature", labelItem2, temperatureSlider,
                                    temperatureValue, nullptr));

  // The captions stand under the two ends of the colour-temperature slider:
  // its low end is the warm one.
  QHBoxLayout* captionLayout =
      namedRow(winContent, "wToneCaptions",
               {20 + kLabelWidth + 12, 0, 20 + kTrailingWidth + 12 + 80 + 12, 0});
  // The margins above line the captions up with the slider. On the left, 20 + 160 + 12 = 192
  // pixels skip the row margin, the label and a gap; on the right, 20 + 90 + 12 + 80 + 12 = 214
  // skip the margin, the trailing column, the number box and the two gaps around it.
  QWidget* captions = captionLayout->parentWidget();
  labelCoolTone = new QLabel(captions);
  labelWarmTone = new QLabel(captions);
  captionLayout->addWidget(labelCoolTone);
  captionLayout->addStretch(1);
  captionLayout->addWidget(labelWarmTone);
  contentLayout->addWidget(captions);

  contentLayout->addWidget(
      valueRow(winContent, "wGamma", labelItem3, gammaSlider, gammaValue, pbCustomizeGamma));
  contentLayout->addStretch(1);

  lightnesSlider->setObjectName(QStringLiteral("lightnesSlider"));
  contrastSlider->setObjectName(QStringLiteral("contrastSlider"));
  temperatureSlider->setObjectName(QStringLiteral("temperatureSlider"));
  gammaSlider->setObjectName(QStringLiteral("gammaSlider"));
  labelItem0->setObjectName(QStringLiteral("labelItem0"));
  labelItem1->setObjectName(QStringLiteral("labelItem1"));
  labelItem2->setObjectName(QStringLiteral("labelItem2"));
  labelItem3->setObjectName(QStringLiteral("labelItem3"));
  labelCoolTone->setObjectName(QStringLiteral("labelCoolTone"));
  labelWarmTone->setObjectName(QStringLiteral("labelWarmTone"));

  QHBoxLayout* bottomLayout = namedRow(winContent, "contentBottom", {0, 0, 15, 0}, 10);
  QWidget* contentBottom = bottomLayout->parentWidget();
  contentBottom->setFixedHeight(45);
  bottomLayout->addStretch(1);
  pbSave = new QPushButton(contentBottom);
  pbSave->setObjectName(QStringLiteral("pbSave"));
  pbSave->setFixedSize(130, 26);
  pbClose = new QPushButton(contentBottom);
  pbClose->setObjectName(QStringLiteral("pbClose"));
  pbClose->setFixedSize(70, 26);
  bottomLayout->addWidget(pbSave);
  bottomLayout->addWidget(pbClose);
  markDefault(pbSave);
  keepOffEnter({pbCustomizeGamma});
  contentLayout->addWidget(contentBottom);
}

// Needs the widgets from buildForm(), as it writes to them without a null check.
void LightnessSettingDialog::retranslate() {
  setWindowTitle(tr("LightnessSettingDialog"));
  titleBar()->setTitle(tr("Screen Brightness Settings"));
  labelItem0->setText(tr("Brightness ："));
  labelItem1->setText(tr("Constrast Ratio ："));
  labelItem2->setText(tr("Color Temperature ："));
  labelItem3->setText(tr("Gamma Value ："));
  // The names read swapped; the texts are right for the slider's ends.
  labelCoolTone->setText(tr("Warm Tone"));
  labelWarmTone->setText(tr("Cool Tone"));
  pbCustomizeGamma->setText(tr("Customize"));
  pbSave->setText(tr("Save To Hardware"));
  pbClose->setText(tr("Close"));
}

// Slider and box of a pair must cover the same span in their own units: 20 to 99 hundreds is 2000
// to 9900 K, and 10 to 40 tenths is gamma 1.0 to 4.0. If one range changes, its partner has to
// follow, or the copied value is clamped and the two disagree.
void LightnessSettingDialog::setRanges() {
  lightnesSlider->setRange(0, 100);
  lightnessValue->setRange(0, 100);
  contrastSlider->setRange(0, 100);
  contrastValue->setRange(0, 100);
  temperatureSlider->setRange(20, 99);
  temperatureValue->setRange(2000, 9900);
  temperatureValue->setSingleStep(kKelvinStep);
  temperatureValue->setSuffix(QStringLiteral(" K"));
  gammaSlider->setRange(10, 40);
  // One decimal matches the slider's tenths, so a value in the box has an exact slider position.
  gammaValue->setDecimals(1);
  gammaValue->setRange(1.0, 4.0);
  gammaValue->setSingleStep(0.1);
  for (QSlider* slider : {lightnesSlider, contrastSlider, temperatureSlider, gammaSlider})
    slider->setSingleStep(1);
  lightnessValue->setSingleStep(1);
  contrastValue->setSingleStep(1);
  // A wheel turn over a widget without the focus could move its value while the handler ignores
  // the change, leaving the number shown and the display apart.
  QWidget* values[] = {lightnesSlider,    lightnessValue,   contrastSlider, contrastValue,
                       temperatureSlider, temperatureValue, gammaSlider,    gammaValue};
  for (QWidget* widget : values) ignoreWheelUnlessFocused(widget);
}

void LightnessSettingDialog::readDisplay() {
  // A display without a handle is treated like none. Disabled widgets cannot hold the focus, so
  // the change handlers return before they use the display pointer.
  if (!display || !display->displayHandle()) {
    QWidget* values[] = {lightnesSlider,    lightnessValue,   contrastSlider, contrastValue,
                         temperatureSlider, temperatureValue, gammaSlider,    gammaValue};
    for (QWidget* widget : values) widget->setEnabled(false);
    return;
  }
  int brightness = 0, contrast = 0, kelvin = 0;
  display->getDisplayBrightness(&brightness, &contrast, &kelvin);
  lightnesSlider->setValue(brightness);
  lightnessValue->setValue(brightness);
  contrastSlider->setValue(contrast);
  contrastValue->setValue(contrast);
  // Whole hundreds only: 6550 K puts the slider at 65, while the box next to it shows the full
  // 6550.
  temperatureSlider->setValue(kelvin / kKelvinStep);
  temperatureValue->setValue(kelvin);
  // Only the gamma value: a custom curve may hold more entries than any
  // table this dialog would pass.
  int gamma = 0;
  display->getDisplayGamma(nullptr, &gamma, nullptr, nullptr, nullptr, nullptr);
  gammaSlider->setValue(gamma);
  // The divisor is a double so that the fraction survives: 22 tenths show as 2.2, where integer
  // division would give 2.
  gammaValue->setValue(gamma / double(kGammaScale));
}

// Slider and box are connected both ways and set each other. The focus test at the top of each
// handler ends that circle after one step. QOverload picks the numeric valueChanged where Qt also
// offers one with text.
void LightnessSettingDialog::connectSignals() {
  connect(pbSave, &QPushButton::clicked, this, &LightnessSettingDialog::onSaveButtonClicked);
  connect(pbClose, &QPushButton::clicked, this, &LightnessSettingDialog::onCloseButtonClicked);
  connect(lightnesSlider, &QSlider::valueChanged, this,
          &LightnessSettingDialog::onBrightnessSliderChanged);
  connect(lightnessValue, QOverload<int>::of(&QSpinBox::valueChanged), this,
          &LightnessSettingDialog::onBrightnessValueChanged);
  connect(contrastSlider, &QSlider::valueChanged, this,
          &LightnessSettingDialog::onContrastSliderChanged);
  connect(contrastValue, QOverload<int>::of(&QSpinBox::valueChanged), this,
          &LightnessSettingDialog::onContrastValueChanged);
  connect(temperatureSlider, &QSlider::valueChanged, this,
          &LightnessSettingDialog::onKelvinSliderChanged);
  connect(temperatureValue, QOverload<int>::of(&QSpinBox::valueChanged), this,
          &LightnessSettingDialog::onKelvinValueChanged);
  connect(gammaSlider, &QSlider::valueChanged, this, &LightnessSettingDialog::onGammaSliderChanged);
  connect(gammaValue, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
          &LightnessSettingDialog::onGammaValueChanged);
}

// The display takes the three values in one call, so a handler that changes one must pass the
// current state of the other two. Capturing by reference is enough because the work runs before
// runIfDeviceFree() returns.
void LightnessSettingDialog::applyBrightness(int brightness, int contrast, int colourTemperature) {
  runIfDeviceFree("live brightness",
                  [&] { display->setDisplayBrightness(brightness, contrast, colourTemperature); });
}

// Gamma travels alone and in tenths, 22 for 2.2.
void LightnessSettingDialog::applyGamma(int tenths) {
  runIfDeviceFree("live gamma", [&] { display->setDisplayGamma(tenths); });
}

// Reads the values back from the display instead of copying the widgets, so the record follows
// what the display holds even when a busy gate made the live call drop out. It must therefore run
// after applyBrightness().
void LightnessSettingDialog::syncServiceParams() {
  if (!service) return;
  int brightness = 0, contrast = 0, kelvin = 0;
  display->getDisplayBrightness(&brightness, &contrast, &kelvin);
  StructDispParam* disp = service->dispParam();
  // The masks make the narrowing explicit. The dialog's own ranges fit: at most 100 in eight bits
  // and at most 9900 in sixteen.
  disp->uBright = static_cast<uint8_t>(brightness & 0xFF);
  disp->uContrast = static_cast<uint8_t>(contrast & 0xFF);
  disp->uClrTemperature = static_cast<uint16_t>(kelvin & 0xFFFF);
}

// Setting the box fires its valueChanged, but the box has no focus while the slider is being
// moved, so the value is sent once.
void LightnessSettingDialog::onBrightnessSliderChanged(int value) {
  if (!lightnesSlider->hasFocus()) return;
  applyBrightness(value, contrastSlider->value(), temperatureSlider->value() * kKelvinStep);
  lightnessValue->setValue(value);
  syncServiceParams();
}

// With Qt's default keyboard tracking this runs while the user types: entering 75 in an emptied
// box sends 7 and then 75.
void LightnessSettingDialog::onBrightnessValueChanged(int value) {
  if (!lightnessValue->hasFocus()) return;
  applyBrightness(value, contrastSlider->value(), temperatureSlider->value() * kKelvinStep);
  lightnesSlider->setValue(value);
  syncServiceParams();
}

void LightnessSettingDialog::onContrastSliderChanged(int value) {
  if (!contrastSlider->hasFocus()) return;
  applyBrightness(lightnesSlider->value(), value, temperatureSlider->value() * kKelvinStep);
  contrastValue->setValue(value);
  syncServiceParams();
}

void LightnessSettingDialog::onContrastValueChanged(int value) {
  if (!contrastValue->hasFocus()) return;
  applyBrightness(lightnesSlider->value(), value, temperatureSlider->value() * kKelvinStep);
  contrastSlider->setValue(value);
  syncServiceParams();
}

// Slider position 65 is sent, and shown in the box, as 6500 K.
void LightnessSettingDialog::onKelvinSliderChanged(int value) {
  if (!temperatureSlider->hasFocus()) return;
  applyBrightness(lightnesSlider->value(), contrastSlider->value(), value * kKelvinStep);
  temperatureValue->setValue(value * kKelvinStep);
  syncServiceParams();
}

// Sends the typed value unrounded, while the slider takes the hundreds: 6550 moves it to 65.
// Without the focus test the slider's handler would answer by writing 6500 back into the box.
// Partly typed numbers below 2000 are outside the range and do not arrive here.
void LightnessSettingDialog::onKelvinValueChanged(int value) {
  if (!temperatureValue->hasFocus()) return;
  applyBrightness(lightnesSlider->value(), contrastSlider->value(), value);
  temperatureSlider->setValue(value / kKelvinStep);
  syncServiceParams();
}

void LightnessSettingDialog::onGammaSliderChanged(int value) {
  if (!gammaSlider->hasFocus()) return;
  applyGamma(value);
  gammaValue->setValue(value / double(kGammaScale));
}

void LightnessSettingDialog::onGammaValueChanged(double value) {
  if (!gammaValue->hasFocus()) return;
  // Turns the box value into the tenths used by the slider and the display, for example 2.4 into
  // 24.
  const int tenths = static_cast<int>(std::trunc(value * kGammaScale));
  applyGamma(tenths);
  gammaSlider->setValue(tenths);
}

// Any answer other than Yes leaves the hardware untouched. The four values are taken after the
// question, from the sliders and in the units the ring expects: position 65 becomes 6500 K, gamma
// stays in tenths.
void LightnessSettingDialog::onSaveButtonClicked() {
  if (QelMessageBox::showMessage(
          this, tr("Question"), tr("Are you sure you want to save parameters to hardware?"),
          QelMessageBox::YesNo, QelMessageBox::Question) != QelMessageBox::ResultYes)
    return;
  const int brightness = lightnesSlider->value();
  const int contrast = contrastSlider->value();
  const int kelvin = temperatureSlider->value() * kKelvinStep;
  const int gamma = gammaSlider->value();
  int result = SendableRing::kNoResult;
  {
    // The inner block destroys the ring before a result message opens. If the start is refused,
    // exec() is skipped and the ring's result is still what gets reported; anything but 0 counts
    // as failure.
    SendableRing ring(findTopLevelWindow(this));
    if (ring.startSaveBrightnessGamma(brightness, contrast, kelvin, gamma)) ring.exec();
    result = ring.result();
  }
  if (result == 0) {
    showTips(this, tr("Parameters sent successfully!"));
  } else {
    showError(this, tr("Parameters sending failed!\nError : "), result);
  }
}

// Closing sends nothing: live changes already made are not taken back.
void LightnessSettingDialog::onCloseButtonClicked() { reject(); }
