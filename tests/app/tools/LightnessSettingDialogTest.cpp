// The brightness dialog over a real core display whose card is emulated:
// the values the core stores and the frames the card sees are the oracle.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QWheelEvent>

#include "app/corelink/DisplayRef.h"
#include "app/corelink/ReceiverConfigService.h"
#include "tests/app/FocusLook.h"
#include "tests/app/tools/ToolsTestSupport.h"
#include "tests/support/WidgetTestHelpers.h"
#include "tests/support/emulator/EmulatorCommands.h"
#include "tools/LightnessSettingDialog.h"

namespace {

// Exercises LightnessSettingDialog and compares three places: the values the core stores for the
// display, the service's StructDispParam, and the emulated card's RAM, flash and frame log. SetUp
// gives the core and the service different values, so a test can tell where a shown or written
// value came from. A slider and its spin box form a pair. A change made in the focused widget goes
// to its partner and to the core, and for brightness, contrast and temperature to the service as
// well. Saving to flash is a separate step behind a question box.
constexpr uint32_t kGammaFlash = 0x3000;

// A field that is not written keeps -1, which matches none of the values the tests expect.
struct Stored {
  int brightness = -1, contrast = -1, kelvin = -1, gamma = -1;
  bool operator==(const Stored& o) const {
    return brightness == o.brightness && contrast == o.contrast && kelvin == o.kelvin &&
           gamma == o.gamma;
  }
};

// Lets GoogleTest print a failed comparison as brightness/contrast/kelvin/gamma instead of raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Stored& s) {
  return out << s.brightness << "/" << s.contrast << "/" << s.kelvin << "/" << s.gamma;
}

class LightnessDialogTest : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    display.setHandle(api.createDisplay());
    card = &device.AddReceivingCard(0, 0, 0);
    ASSERT_EQ(display.setDisplayBrightness(30, 70, 4000), 0);
    ASSERT_EQ(display.setDisplayGamma(20), 0);
    // disp points at the service's own record, so what the dialog writes there can be read through
    // it.
    disp = service.dispParam();
    disp->uBright = 11;
    disp->uContrast = 12;
    disp->uClrTemperature = 1300;
    // Comes last, so that an empty log in a test means nothing was sent since SetUp, whatever the
    // calls above sent.
    device.ClearLog();
  }

  // Asks the core, not the dialog's widgets. The gamma outputs that are not needed are passed as
  // null.
  Stored stored() {
    Stored s;
    display.getDisplayBrightness(&s.brightness, &s.contrast, &s.kelvin);
    display.getDisplayGamma(nullptr, &s.gamma, nullptr, nullptr, nullptr, nullptr);
    return s;
  }

  template <typename Widget>
  Widget* find(QWidget& dialog, const char* name) {
    return namedChild<Widget>(dialog, name);
  }

  DisplayRef display;
  ReceiverConfigService service;
  StructDispParam* disp = nullptr;
  emu::ReceivingCard* card = nullptr;
};

TEST_F(LightnessDialogTest, OpeningShowsTheStoredValuesAndSendsNothing) {
  LightnessSettingDialog dialog(nullptr, &display, &service);
  EXPECT_TRUE(device.log().empty());
  EXPECT_EQ(find<QSlider>(dialog, "lightnesSlider")->value(), 30);
  EXPECT_EQ(find<QSpinBox>(dialog, "lightnessValue")->value(), 30);
  EXPECT_EQ(find<QSlider>(dialog, "contrastSlider")->value(), 70);
  EXPECT_EQ(find<QSpinBox>(dialog, "contrastValue")->value(), 70);
  // The temperature slider counts hundreds of kelvin, 40 for 4000, and the gamma slider counts
  // tenths, 20 for 2.0.
  EXPECT_EQ(find<QSlider>(dialog, "temperatureSlider")->value(), 40);
  EXPECT_EQ(find<QSpinBox>(dialog, "temperatureValue")->value(), 4000);
  EXPECT_EQ(find<QSlider>(dialog, "gammaSlider")->value(), 20);
  EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>(dialog, "gammaValue")->value(), 2.0);
  // Opening copies nothing into the service: its 11 stays although the core holds 30.
  EXPECT_EQ(disp->uBright, 11);

  // The form as it was asked for.
  auto* kelvin = find<QSpinBox>(dialog, "temperatureValue");
  EXPECT_EQ(kelvin->suffix(), QStringLiteral(" K"));
  EXPECT_EQ(kelvin->singleStep(), 100);
  EXPECT_EQ(std::make_pair(kelvin->minimum(), kelvin->maximum()), std::make_pair(2000, 9900));
  auto* temperature = find<QSlider>(dialog, "temperatureSlider");
  // 20 to 99 hundreds are the spin box's 2000 to 9900, so both ends of the pair agree.
  EXPECT_EQ(std::make_pair(temperature->minimum(), temperature->maximum()), std::make_pair(20, 99));
  auto* gamma = find<QDoubleSpinBox>(dialog, "gammaValue");
  EXPECT_EQ(gamma->decimals(), 1);
  EXPECT_DOUBLE_EQ(gamma->maximum(), 4.0);
  EXPECT_FALSE(find<QPushButton>(dialog, "pbCustomizeGamma")->isEnabled());
  EXPECT_EQ(find<QLabel>(dialog, "labelCoolTone")->text(), QStringLiteral("Warm Tone"));
  EXPECT_EQ(find<QLabel>(dialog, "labelWarmTone")->text(), QStringLiteral("Cool Tone"));
  EXPECT_EQ(dialog.titleBar()->title(), QStringLiteral("Screen Brightness Settings"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("LightnessSettingDialog"));
}

TEST_F(LightnessDialogTest, AFocusedChangeGoesToTheWallAndTheService) {
  LightnessSettingDialog dialog(nullptr, &display, &service);
  // Read once the dialog is open, so that a later difference belongs to the slider change.
  const std::vector<uint8_t> tablesBefore = card->ram.Read(0x0800, 256);
  auto* slider = find<QSlider>(dialog, "lightnesSlider");
  // Without the focus, setValue would move the slider alone and send nothing.
  focusOn(dialog, slider);
  slider->setValue(55);
  EXPECT_EQ(stored(), (Stored{55, 70, 4000, 20}));
  EXPECT_NE(card->ram.Read(0x0800, 256), tablesBefore);
  EXPECT_EQ(find<QSpinBox>(dialog, "lightnessValue")->value(), 55);
  EXPECT_EQ(disp->uBright, 55);
  // One change writes the three values together: contrast goes from 12 to 70 and temperature from
  // 1300 to 4000 although only the brightness was moved.
  EXPECT_EQ(disp->uContrast, 70);
  EXPECT_EQ(disp->uClrTemperature, 4000);

  auto* contrast = find<QSpinBox>(dialog, "contrastValue");
  focusOn(dialog, contrast);
  contrast->setValue(90);
  EXPECT_EQ(stored(), (Stored{55, 90, 4000, 20}));
  EXPECT_EQ(find<QSlider>(dialog, "contrastSlider")->value(), 90);
  EXPECT_EQ(disp->uContrast, 90);
}

TEST_F(LightnessDialogTest, UnfocusedChangesAndWheelTurnsSendNothing) {
  LightnessSettingDialog dialog(nullptr, &display, &service);
  auto* close = find<QPushButton>(dialog, "pbClose");
  // Puts the focus on a button, so that none of the inputs holds it when its value is set.
  focusOn(dialog, close);
  find<QSlider>(dialog, "lightnesSlider")->setValue(80);
  find<QSpinBox>(dialog, "temperatureValue")->setValue(6000);
  find<QDoubleSpinBox>(dialog, "gammaValue")->setValue(3.0);
  // The partners still show the stored values, because an unfocused change is not passed on within
  // a pair either.
  EXPECT_EQ(find<QSpinBox>(dialog, "lightnessValue")->value(), 30);
  EXPECT_EQ(find<QSlider>(dialog, "temperatureSlider")->value(), 40);
  EXPECT_EQ(find<QSlider>(dialog, "gammaSlider")->value(), 20);

  // A wheel turn over an unfocused widget changes not even that widget.
  for (const char* name : {"contrastSlider", "contrastValue", "gammaSlider", "gammaValue"}) {
    SCOPED_TRACE(name);
    QWidget* widget = dialog.findChild<QWidget*>(QLatin1String(name));
    // The generic property reads sliders, integer boxes and decimal boxes in the same way.
    const QVariant before = widget->property("value");
    // An angle of 120 is one notch of an ordinary mouse wheel. sendEvent delivers it before
    // returning, so the value can be compared at once.
    QWheelEvent turn(QPointF(5, 5), QPointF(widget->mapToGlobal(QPoint(5, 5))), QPoint(),
                     QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &turn);
    EXPECT_EQ(widget->property("value"), before);
    EXPECT_FALSE(widget->hasFocus());
  }
  EXPECT_TRUE(device.log().empty());
  EXPECT_EQ(stored(), (Stored{30, 70, 4000, 20}));
  EXPECT_EQ(disp->uBright, 11);
  EXPECT_EQ(disp->uClrTemperature, 1300);
}

TEST_F(LightnessDialogTest, KelvinAndGammaPairs) {
  LightnessSettingDialog dialog(nullptr, &display, &service);
  auto* kelvin = find<QSpinBox>(dialog, "temperatureValue");
  focusOn(dialog, kelvin);
  // 6550 is not a whole number of hundreds: the core and the service keep it, while the slider can
  // only show 65.
  kelvin->setValue(6550);
  EXPECT_EQ(stored().kelvin, 6550);
  EXPECT_EQ(find<QSlider>(dialog, "temperatureSlider")->value(), 65);
  EXPECT_EQ(disp->uClrTemperature, 6550);
  // The next change takes the slider's hundreds.
  auto* brightness = find<QSlider>(dialog, "lightnesSlider");
  focusOn(dialog, brightness);
  brightness->setValue(31);
  // The brightness change sends the temperature as 65 * 100, so the extra 50 K is gone from the
  // core.
  EXPECT_EQ(stored(), (Stored{31, 70, 6500, 20}));

  auto* gamma = find<QDoubleSpinBox>(dialog, "gammaValue");
  focusOn(dialog, gamma);
  // Travels as tenths: 2.5 is stored as 25, and 28 on the slider comes back as 2.8 in the box.
  gamma->setValue(2.5);
  EXPECT_EQ(stored().gamma, 25);
  EXPECT_EQ(find<QSlider>(dialog, "gammaSlider")->value(), 25);
  auto* gammaSlider = find<QSlider>(dialog, "gammaSlider");
  focusOn(dialog, gammaSlider);
  gammaSlider->setValue(28);
  EXPECT_EQ(stored().gamma, 28);
  EXPECT_DOUBLE_EQ(gamma->value(), 2.8);
  // Gamma leaves the service alone.
  EXPECT_EQ(disp->uBright, 31);
  EXPECT_EQ(disp->uClrTemperature, 6500);
}

// The styled sliders and boxes drew no focus of their own.
TEST_F(LightnessDialogTest, EveryWidgetTabReachesShowsItsFocus) {
  LightnessSettingDialog dialog(nullptr, &display, &service);
  const QStringList reached = expectEveryTabStopShowsItsFocus(dialog);
  // Guards against an empty walk: if Tab reached nothing, there would be no widget to fail the
  // focus check.
  for (const char* name : {"lightnesSlider", "lightnessValue", "pbSave"})
    EXPECT_TRUE(reached.contains(QLatin1String(name))) << reached.join(' ').toStdString();
}

TEST_F(LightnessDialogTest, ALiveChangeWhileAJobHoldsTheGateIsSkipped) {
  LightnessSettingDialog dialog(nullptr, &display, &service);
  auto* slider = find<QSlider>(dialog, "lightnesSlider");
  focusOn(dialog, slider);
  // The slider already has the focus, so it is the held gate that keeps the change from being
  // sent.
  ASSERT_TRUE(DeviceGate::instance().tryAcquire());
  slider->setValue(60);
  DeviceGate::instance().release();
  // Read after the release: the skipped change has not been made up for, and the core still has
  // its old brightness.
  EXPECT_TRUE(device.log().empty());
  EXPECT_EQ(stored().brightness, 30);
}

TEST_F(LightnessDialogTest, SaveAsksThenStoresEveryDisplaysValues) {
  DisplayRef second;
  // The test sets no values on this display; those expected of it after the save are the first
  // display's.
  second.setHandle(api.createDisplay());
  emu::ReceivingCard& other = device.AddReceivingCard(0, 0, 0, 1);
  ASSERT_EQ(api.displayIndex(second.displayHandle()), 1);
  LightnessSettingDialog dialog(nullptr, &display, &service);
  {
    // The surrounding block ends this log before the one that answers Yes is created, so the two
    // clicks get different answers.
    MessageLog no(QelMessageBox::ResultNo);
    find<QPushButton>(dialog, "pbSave")->click();
    ASSERT_EQ(no.shown.size(), 1u);
    EXPECT_EQ(no.last().title, QStringLiteral("Question"));
    EXPECT_EQ(no.last().text,
              QStringLiteral("Are you sure you want to save parameters to hardware?"));
    EXPECT_EQ(no.last().buttons, QelMessageBox::YesNo);
    EXPECT_EQ(no.last().icon, QelMessageBox::Question);
    EXPECT_EQ(no.last().parent, &dialog);
  }
  EXPECT_TRUE(device.log().empty());

  MessageLog yes(QelMessageBox::ResultYes);
  find<QPushButton>(dialog, "pbSave")->click();
  // The first box is the question and the second reports the result.
  ASSERT_EQ(yes.shown.size(), 2u);
  EXPECT_EQ(yes.last().title, QStringLiteral("Tips"));
  EXPECT_EQ(yes.last().text, QStringLiteral("Parameters sent successfully!"));
  EXPECT_EQ(yes.last().icon, QelMessageBox::Information);
  // Both displays took the values and both cards hold a gamma block.
  for (DisplayRef* ref : {&display, &second}) {
    int brightness = 0, contrast = 0, kelvin = 0, gamma = 0;
    ref->getDisplayBrightness(&brightness, &contrast, &kelvin);
    ref->getDisplayGamma(nullptr, &gamma, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(std::vector({brightness, contrast, kelvin, gamma}), std::vector({30, 70, 4000, 20}));
  }
  // Erased flash reads 0xFF, so 64 bytes that are not all 0xFF show that something was written to
  // the gamma block.
  for (emu::ReceivingCard* saved : {card, &other})
    EXPECT_NE(saved->flash.Read(kGammaFlash, 64), std::vector<uint8_t>(64, 0xFF));
  // Writing needs the protection lifted, and a finished save must leave it switched on again.
  EXPECT_TRUE(card->flash.writeProtected());
}

TEST_F(LightnessDialogTest, AFailedBrightnessSaveSkipsTheGamma) {
  LightnessSettingDialog dialog(nullptr, &display, &service);
  // The card's first flash command fails: the brightness step ends there.
  device.InjectFault(emu::Fault::TransportError, 0, 1, emu::kEraseSector, 1117);
  MessageLog yes(QelMessageBox::ResultYes);
  find<QPushButton>(dialog, "pbSave")->click();
  ASSERT_EQ(yes.shown.size(), 2u);
  EXPECT_EQ(yes.last().title, QStringLiteral("Error"));
  // The code given to the fault, 1117, must come back through errorString as the end of the
  // message.
  EXPECT_EQ(yes.last().text,
            QStringLiteral("Parameters sending failed!\nError : ") + RyxCoreAPI::errorString(1117));
  EXPECT_EQ(yes.last().icon, QelMessageBox::Error);
  // Nothing after the brightness save's protection is switched back on.
  const auto erases = device.FramesWithCommand(emu::kEraseSector);
  // The single erase is the one that failed. A gamma save after it would have added commands of
  // its own and changed the block checked below.
  ASSERT_EQ(erases.size(), 1u);
  EXPECT_TRUE(device.FramesWithCommand(emu::kFlashWrite).empty());
  EXPECT_EQ(card->flash.Read(kGammaFlash, 64), std::vector<uint8_t>(64, 0xFF));
}

TEST_F(LightnessDialogTest, ACustomCurveOfTheLargestCountOpens) {
  std::vector<uint16_t> ramp(1024);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint16_t>(i);
  // run hands back the core call's result, so the call is over before ramp goes away. The three
  // channels share the one ramp of 0 to 1023.
  ASSERT_EQ(api.run([&] {
    return Vantor_SetDisplayGammaCustom(display.displayHandle(), ramp.data(), ramp.data(),
                                        ramp.data(), 1024);
  }),
            0);
  int type = 0;
  display.getDisplayGamma(&type, nullptr, nullptr, nullptr, nullptr, nullptr);
  // Confirms that the custom curve is in force; otherwise the dialog would open on an ordinary
  // gamma and the test would prove nothing.
  ASSERT_EQ(type, 1);
  LightnessSettingDialog dialog(nullptr, &display, &service);
  // The gamma value from SetUp is still shown beside the custom curve.
  EXPECT_EQ(find<QSlider>(dialog, "gammaSlider")->value(), 20);
}

TEST_F(LightnessDialogTest, WithoutADisplayTheValuesCannotBeChanged) {
  // A DisplayRef that was given no handle.
  DisplayRef none;
  LightnessSettingDialog dialog(nullptr, &none, &service);
  for (const char* name : {"lightnesSlider", "lightnessValue", "contrastSlider", "contrastValue",
                           "temperatureSlider", "temperatureValue", "gammaSlider", "gammaValue"})
    EXPECT_FALSE(dialog.findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name;
  // The eight inputs are disabled, but the save button is not.
  EXPECT_TRUE(find<QPushButton>(dialog, "pbSave")->isEnabled());
  EXPECT_TRUE(device.log().empty());
}

TEST_F(LightnessDialogTest, CloseRejects) {
  LightnessSettingDialog dialog(nullptr, &display, &service);
  // The result is Rejected from the start, so the visibility after show() is what proves that the
  // click closed the dialog.
  dialog.show();
  find<QPushButton>(dialog, "pbClose")->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
