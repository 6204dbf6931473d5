// The additional display settings: what a load shows, what OK writes into
// the display record and the core library, and the access-code gate. The
// gate's codes here are the test's own, in files of a temporary folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/PasswordDialog.h"
#include "pages/receiver/dialogs/AccessCodeStore.h"
#include "pages/receiver/dialogs/MoreSettingsDialog.h"
#include "tests/app/FakeRevCardOps.h"
#include "tests/app/receiver/dialogs/MessageRecorder.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/WidgetTestHelpers.h"

namespace {

// Drives the additional-settings dialog through its real widgets and compares the display record
// and two settings of the core library before and after. A test fills the record with store,
// builds the dialog on the fixture's service, changes widgets found by object name, clicks a
// button and reads the record back with stored. The gate tests also write code files with
// entryJson and codesFile, answer the password prompt in code and look at the signals, message
// boxes and log lines that follow. The core library object is shared by the whole process, so the
// fixture saves what the tests change there and puts it back.
template <typename W>
W* child(QWidget& parent, const char* name) {
  return namedChild<W>(parent, name);
}

QComboBox* box(QWidget& dialog, const char* name) { return child<QComboBox>(dialog, name); }

// Sends a real mouse press and release to the button, so a disabled button would not react, just
// as for a user.
void click(QWidget& dialog, const char* name) {
  QTest::mouseClick(child<QPushButton>(dialog, name), Qt::LeftButton);
}

// Builds one access-code entry the way the store reads it. The salt is random on each call, so two
// entries for the same code differ in both salt and key. The low default iteration count keeps the
// many entries of the gate table quick to derive.
QJsonObject entryJson(const QString& code, int iterations = 64) {
  QByteArray salt(AccessCodeStore::kSaltBytes, '\0');
  // The upper bound of bounded is exclusive, so this gives 0 to 255 and each byte value can occur.
  for (char& byte : salt) byte = char(QRandomGenerator::global()->bounded(256));
  const QByteArray key = AccessCodeStore::deriveKey(code, salt, iterations);
  // Salt and key are raw bytes, which a JSON string cannot carry, hence Base64.
  return QJsonObject{{QStringLiteral("salt"), QString::fromLatin1(salt.toBase64())},
                     {QStringLiteral("iterations"), iterations},
                     {QStringLiteral("key"), QString::fromLatin1(key.toBase64())}};
}

// A failed open ends only this helper, not the calling test, because ASSERT_TRUE returns from the
// function it stands in. The bytes are flushed when file goes out of scope, so the content is
// complete once the helper returns.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Leaves a key out only when its value is Undefined. A Null value, which is what a
// default-constructed QJsonValue holds, is written as null.
QByteArray codesFile(const QJsonValue& advanced, const QJsonValue& flash) {
  QJsonObject object;
  if (!advanced.isUndefined()) object.insert(QStringLiteral("advancedSettings"), advanced);
  if (!flash.isUndefined()) object.insert(QStringLiteral("flashUpdate"), flash);
  return QJsonDocument(object).toJson();
}

// The record fields the dialog edits, in one place for the tables.
struct Fields {
  // The order here is the order of the braces in the case tables and in stored, so a new field has
  // to be added in step everywhere. Plain ints are used because a uint8_t would be printed as a
  // character.
  int noSignal, fadeIn, duty, groups, degree, calType, shortRight, clockCopy, phase, frameGap;
};

// Narrows each value to the type of its record field. The odd values of the tables still fit: 360
// and -90 go into an int16_t, and 20 into a uint8_t.
void store(StructDispParam& d, const Fields& f) {
  d.uNoSigDisp = uint8_t(f.noSignal);
  d.bFadeIn = uint8_t(f.fadeIn);
  d.uDutyCycle = uint8_t(f.duty);
  d.nMaxPortCnt = int16_t(f.groups);
  d.nDegree = int16_t(f.degree);
  d.uCalType = uint8_t(f.calType);
  d.bShortRight = uint8_t(f.shortRight);
  d.bDClkCopy = uint8_t(f.clockCopy);
  d.uPhaseDCLK_2 = uint8_t(f.phase);
  d.nFrameBlankTimeUs = int16_t(f.frameGap);
}

// The values are matched to Fields by position alone, and since they all become int, a swapped
// pair would compile without a word.
Fields stored(const StructDispParam& d) {
  return {d.uNoSigDisp, d.bFadeIn,     d.uDutyCycle, d.nMaxPortCnt,  d.nDegree,
          d.uCalType,   d.bShortRight, d.bDClkCopy,  d.uPhaseDCLK_2, d.nFrameBlankTimeUs};
}

// EXPECT_EQ on two Fields uses this. A field left out here would never make a test fail.
bool operator==(const Fields& a, const Fields& b) {
  return a.noSignal == b.noSignal && a.fadeIn == b.fadeIn && a.duty == b.duty &&
         a.groups == b.groups && a.degree == b.degree && a.calType == b.calType &&
         a.shortRight == b.shortRight && a.clockCopy == b.clockCopy && a.phase == b.phase &&
         a.frameGap == b.frameGap;
}

// GoogleTest prints both sides of a failed comparison with this, in the order of the case tables.
std::ostream& operator<<(std::ostream& out, const Fields& f) {
  return out << f.noSignal << "," << f.fadeIn << "," << f.duty << "," << f.groups << "," << f.degree
             << "," << f.calType << "," << f.shortRight << "," << f.clockCopy << "," << f.phase
             << "," << f.frameGap;
}

// Each test gets a fresh service, record and temporary folder. Members are initialised in the
// order they are declared, so api and ops have to stand before service, which is built from both.
class MoreSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gives every test the same starting record, including those that set only one field of it.
    ReceiverConfigService::presetDisp(*service.dispParam());
    savedRate = api.getSrcFrameRate();
    savedFront = api.isLightOrderProcFront();
    window.setObjectName(QStringLiteral("MainWindowClass"));
    // The user's file sits at the store's own default path. Its directory may not exist yet, and
    // QFile does not create missing directories.
    userFile = AccessCodeStore::defaultFilePath();
    QDir().mkpath(QFileInfo(userFile).path());
    defaultsFile = folder.filePath(QStringLiteral("shipped.json"));
    // These codes differ from the ones the tests put into the user's file, so a match tells which
    // of the two files answered.
    writeFile(defaultsFile,
              codesFile(entryJson(QStringLiteral("qq1234")), entryJson(QStringLiteral("ff5678"))));
  }
  // Runs after a failed assertion too, so neither the core library's values nor a written code
  // file carries over into the next test.
  void TearDown() override {
    api.setSrcFrameRate(savedRate);
    api.setLightOrderProcFront(savedFront ? 1 : 0);
    QFile::remove(userFile);
  }

  // Returns a new store over the user's file first and the shipped defaults second. Tests may
  // therefore write the files at any time before they call this.
  AccessCodeStore codes() const { return AccessCodeStore(userFile, defaultsFile); }

  RyxCoreAPI& api = RyxCoreAPI::instance();
  FakeRevCardOps ops;
  ReceiverConfigService service{api, ops};
  QWidget window;
  MessageRecorder messages;
  QTemporaryDir folder;
  QString userFile;
  QString defaultsFile;
  float savedRate = 0;
  bool savedFront = false;
};

TEST_F(MoreSettings, LoadThenOkWritesEveryField) {
  // In the shown columns -1 means that the box has no current item. Rotation is the angle divided
  // by 90 without remainder: 100 shows item 1 and comes back as 90, while 360 gives 4 and has no
  // item, so it is kept. Group counts 8, 16 and 32 are items 0, 1 and 2; a count of 24 shows item
  // 2 and is written as 32.
  const struct {
    const char* what;
    int edition;
    Fields before;
    int shown[7];  // no signal, fade in, duty, groups, rotation, correction, phase
    bool phaseEnabled;
    Fields after;
  } cases[] = {
      {"edition 2 fixes 16 groups; the phase is written while disabled",
       2,
       {1, 0, 4, 8, 270, 2, 5, 0, 7, 100},
       {1, 0, 4, 1, 3, 2, 7},
       false,
       {1, 0, 4, 16, 270, 2, 1, 0, 7, 100}},
      {"another edition maps any other count to 32",
       0,
       {0, 1, 2, 24, 90, 0, 0, 1, 15, 2048},
       {0, 1, 2, 2, 1, 0, 15},
       true,
       {0, 1, 2, 32, 90, 0, 0, 1, 15, 2048}},
      {"8 stays 8 outside edition 2",
       0,
       {0, 0, 0, 8, 0, 1, 1, 1, 0, 0},
       {0, 0, 0, 0, 0, 1, 0},
       true,
       {0, 0, 0, 8, 0, 1, 1, 1, 0, 0}},
      {"stored values without an item are kept; rotation truncates",
       0,
       {9, 3, 7, 16, 100, 5, 0, 1, 20, 300},
       {-1, -1, -1, 1, 1, -1, -1},
       true,
       {9, 3, 7, 16, 90, 5, 0, 1, 20, 300}},
      {"a full turn and a negative rotation have no item",
       0,
       {0, 0, 0, 16, 360, 0, 0, 0, 0, 0},
       {0, 0, 0, 1, -1, 0, 0},
       false,
       {0, 0, 0, 16, 360, 0, 0, 0, 0, 0}},
      {"a negative rotation is kept",
       0,
       {0, 0, 0, 16, -90, 0, 0, 0, 0, 0},
       {0, 0, 0, 1, -1, 0, 0},
       false,
       {0, 0, 0, 16, -90, 0, 0, 0, 0, 0}},
  };
  // The order has to match the shown columns, since both are read with the same index.
  const char* boxes[7] = {"cbbNoSignalDisplay", "cbbFadeIn",         "cbbDCLKBlank",
                          "cbbDataGroups",      "cbbImagelRotation", "cbbPointCalibration",
                          "cbbSecondClockPhase"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Filled before the dialog is built, so that the dialog loads the values of this case and not
    // those the previous one left.
    store(*service.dispParam(), c.before);
    MoreSettingsDialog dialog(&window, &service, c.edition, codes());
    dialog.show();
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(box(dialog, boxes[i])->currentIndex(), c.shown[i]) << boxes[i];
    EXPECT_EQ(box(dialog, "cbbDataGroups")->isEnabled(), c.edition != 2);
    // The phase box is enabled exactly where the case starts with a nonzero clockCopy, yet its
    // value is written in both states.
    EXPECT_EQ(box(dialog, "cbbSecondClockPhase")->isEnabled(), c.phaseEnabled);
    EXPECT_EQ(child<QCheckBox>(dialog, "cbSecondClockEnable")->isChecked(),
              c.before.clockCopy != 0);
    // The box has two items for a field that may hold any byte, so the 5 of the first case shows
    // item 1 and is written back as 1.
    EXPECT_EQ(box(dialog, "cbShortPos")->currentIndex(), c.before.shortRight != 0 ? 1 : 0);
    click(dialog, "pbConfirm");
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(stored(*service.dispParam()), c.after);
    // The dialog object is still alive here, so its connections must have been released by the
    // closing itself and not by its destructor.
    EXPECT_EQ(dialog.heldConnections(), 0);
  }
}

TEST_F(MoreSettings, UserChangesReachTheRecordAndTheCoreLibrary) {
  api.setSrcFrameRate(60.0f);
  api.setLightOrderProcFront(1);
  // Clock copy starts at 0, so the phase box starts disabled and the check below sees it being
  // enabled by the tick alone.
  store(*service.dispParam(), {0, 0, 0, 8, 0, 0, 0, 0, 3, 250});
  MoreSettingsDialog dialog(&window, &service, 0, codes());
  dialog.show();
  EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(dialog, "spbSourceFPS")->value(), 60.0);
  EXPECT_TRUE(child<QCheckBox>(dialog, "cbForceFront")->isChecked());
  child<QCheckBox>(dialog, "cbSecondClockEnable")->setChecked(true);
  EXPECT_TRUE(box(dialog, "cbbSecondClockPhase")->isEnabled());
  box(dialog, "cbbSecondClockPhase")->setCurrentIndex(12);
  // Item 2 is 32 groups here and 180 degrees in the next box, which are the values expected in the
  // record below.
  box(dialog, "cbbDataGroups")->setCurrentIndex(2);
  box(dialog, "cbbImagelRotation")->setCurrentIndex(2);
  box(dialog, "cbShortPos")->setCurrentIndex(1);
  child<QSpinBox>(dialog, "spbFrameBlank")->setValue(5000);  // the box holds 2048 at most
  child<QDoubleSpinBox>(dialog, "spbSourceFPS")->setValue(29.5);
  child<QCheckBox>(dialog, "cbForceFront")->setChecked(false);
  click(dialog, "pbConfirm");
  // The gap is 2048 and not 5000 because a spin box clamps what setValue gives it. The outer
  // parentheses keep the commas of the braces from splitting the macro's arguments.
  EXPECT_EQ(stored(*service.dispParam()), (Fields{0, 0, 0, 32, 180, 0, 1, 1, 12, 2048}));
  EXPECT_FLOAT_EQ(api.getSrcFrameRate(), 29.5f);
  EXPECT_FALSE(api.isLightOrderProcFront());
}

// The box starts at 15; a rate below it survives an OK given for another field.
TEST_F(MoreSettings, UntouchedValuesOutsideTheirBoxesSurviveOk) {
  // 12 and 10 lie below the box's minimum, so the box cannot show them and has to show at least
  // 15. 60 lies inside and stands for the ordinary case.
  for (float rate : {12.0f, 10.0f, 60.0f}) {
    api.setSrcFrameRate(rate);
    MoreSettingsDialog dialog(&window, &service, 0, codes());
    dialog.show();
    EXPECT_GE(child<QDoubleSpinBox>(dialog, "spbSourceFPS")->value(), 15.0);
    box(dialog, "cbbFadeIn")->setCurrentIndex(0);
    click(dialog, "pbConfirm");
    // Writing the shown value back would turn 12 into 15. The rate may change only when the user
    // edits that box.
    EXPECT_FLOAT_EQ(api.getSrcFrameRate(), rate);
  }
  // A stored frame gap past the box's 0..2048 (from a file or a card) is
  // kept by an OK that changed something else, and replaced once typed over.
  for (int gap : {3000, -1, 32767}) {
    // All three values fit the int16_t field, 32767 being its maximum, so the cast does not alter
    // them.
    service.dispParam()->nFrameBlankTimeUs = int16_t(gap);
    MoreSettingsDialog dialog(&window, &service, 0, codes());
    dialog.show();
    box(dialog, "cbbFadeIn")->setCurrentIndex(1);
    click(dialog, "pbConfirm");
    EXPECT_EQ(service.dispParam()->nFrameBlankTimeUs, gap);
  }
  // The record still holds 32767 from the last round of the loop, so 700 can only have come from
  // the box.
  MoreSettingsDialog dialog(&window, &service, 0, codes());
  dialog.show();
  child<QSpinBox>(dialog, "spbFrameBlank")->setValue(700);
  click(dialog, "pbConfirm");
  EXPECT_EQ(service.dispParam()->nFrameBlankTimeUs, 700);
}

// Every value set in the form differs from the one stored, for example 8 groups against item 2 for
// 32, so a single write would show up in the comparisons.
TEST_F(MoreSettings, CancelAndCloseWriteNothing) {
  api.setSrcFrameRate(50.0f);
  api.setLightOrderProcFront(0);
  const Fields before{1, 1, 1, 8, 90, 1, 1, 1, 4, 64};
  for (const char* way : {"pbCancel", "titleBar_CloseButton"}) {
    // Refilled for each way out, so the second one is not judged by what the first one left.
    store(*service.dispParam(), before);
    MoreSettingsDialog dialog(&window, &service, 0, codes());
    dialog.show();
    box(dialog, "cbbNoSignalDisplay")->setCurrentIndex(0);
    box(dialog, "cbbDataGroups")->setCurrentIndex(2);
    child<QCheckBox>(dialog, "cbForceFront")->setChecked(true);
    child<QDoubleSpinBox>(dialog, "spbSourceFPS")->setValue(100.0);
    click(dialog, way);
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected)) << way;
    EXPECT_FALSE(dialog.isVisible()) << way;
    EXPECT_EQ(dialog.heldConnections(), 0) << way;
    EXPECT_EQ(stored(*service.dispParam()), before) << way;
    EXPECT_FLOAT_EQ(api.getSrcFrameRate(), 50.0f) << way;
    EXPECT_FALSE(api.isLightOrderProcFront()) << way;
  }
}

// The texts are compared letter for letter, spelling included, so a changed label has to be
// changed here as well.
TEST_F(MoreSettings, FormTextsAndRanges) {
  MoreSettingsDialog dialog(&window, &service, 0, codes());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("MoreSettingDialog"));
  EXPECT_EQ(dialog.titleBar()->title(), QStringLiteral("Additonal Function"));
  EXPECT_EQ(box(dialog, "cbbSecondClockPhase")->count(), 16);
  EXPECT_EQ(box(dialog, "cbbSecondClockPhase")->itemText(15), QStringLiteral("15"));
  EXPECT_EQ(box(dialog, "cbbDCLKBlank")->itemText(4), QStringLiteral("75%"));
  EXPECT_EQ(box(dialog, "cbbImagelRotation")->itemText(3), QStringLiteral("270 Degrees"));
  EXPECT_EQ(box(dialog, "cbbPointCalibration")->itemText(2), QStringLiteral("Chroma"));
  EXPECT_EQ(child<QSpinBox>(dialog, "spbFrameBlank")->maximum(), 2048);
  EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(dialog, "spbSourceFPS")->minimum(), 15.0);
  EXPECT_EQ(child<QDoubleSpinBox>(dialog, "spbSourceFPS")->decimals(), 1);
  EXPECT_EQ(child<QPushButton>(dialog, "pbAdv")->text(), QStringLiteral("Advanced..."));
  EXPECT_FALSE(child<QCheckBox>(dialog, "cbSecondClockEnable")->isChecked());
}

// The button row is a bar across the body, like the other dialogs' rows,
// and its buttons stand inside its border, not on it.
TEST_F(MoreSettings, TheButtonRowSpansTheBodyWithItsButtonsInside) {
  MoreSettingsDialog dialog(&window, &service, 0, codes());
  dialog.show();
  // Lets pending layout events run, since the positions read below are not settled before that.
  QCoreApplication::processEvents();
  auto* body = child<QWidget>(dialog, "winContent");
  auto* row = child<QWidget>(dialog, "contentBottom");
  // The row's geometry is relative to its parent, so comparing it with the body's size makes sense
  // only if the body is that parent.
  ASSERT_EQ(row->parentWidget(), body);
  EXPECT_EQ(row->geometry().left(), 0);
  EXPECT_EQ(row->width(), body->width());
  // QRect::bottom is top + height - 1, so the last pixel line of the body is height - 1.
  EXPECT_EQ(row->geometry().bottom(), body->height() - 1);
  const QRect adv = child<QPushButton>(dialog, "pbAdv")->geometry();
  const QRect cancel = child<QPushButton>(dialog, "pbCancel")->geometry();
  EXPECT_GE(adv.left(), 10);
  // Counts the pixels to the right of the button: in a row 300 wide with the button's right edge
  // at 289, 300 - 1 - 289 leaves 10.
  EXPECT_GE(row->width() - 1 - cancel.right(), 10);
  EXPECT_GE(adv.top(), 5);
  EXPECT_GE(row->height() - 1 - adv.bottom(), 5);
}

// ---- The gate ----

enum class Outcome { Advanced, Flash, Wrong, Nothing };

// Each row writes the user's file, edits the form, presses the button and answers the prompt. The
// rows show that letter case is ignored but a leading space is not, and that a valid entry in the
// user's file replaces the shipped one: qq1234 is wrong as soon as the file has its own advanced
// entry.
TEST_F(MoreSettings, TheGateOpensOnlyForTheConfiguredCodes) {
  const QJsonValue none;  // an entry the file leaves out
  const QJsonValue malformed = QJsonObject{{QStringLiteral("salt"), QStringLiteral("%%")},
                                           {QStringLiteral("iterations"), 10},
                                           {QStringLiteral("key"), QStringLiteral("AAAA")}};
  const struct {
    // An empty string is not the same as null: it is a confirmed prompt without text and counts as
    // a wrong code.
    const char* typed;  // null: the prompt is cancelled
    QJsonValue advanced;
    QJsonValue flash;
    bool fileExists;
    Outcome outcome;
  } cases[] = {
      {"ab7701", entryJson("ab7701"), entryJson("cd8802"), true, Outcome::Advanced},
      {"AB7701", entryJson("ab7701"), entryJson("cd8802"), true, Outcome::Advanced},
      {"cD8802", entryJson("ab7701"), entryJson("cd8802"), true, Outcome::Flash},
      {"ab7702", entryJson("ab7701"), entryJson("cd8802"), true, Outcome::Wrong},
      {"", entryJson("ab7701"), entryJson("cd8802"), true, Outcome::Wrong},
      {" ab7701", entryJson("ab7701"), entryJson("cd8802"), true, Outcome::Wrong},
      {nullptr, entryJson("ab7701"), entryJson("cd8802"), true, Outcome::Nothing},
      // A missing or malformed entry gives way to the shipped one.
      {"QQ1234", malformed, entryJson("cd8802"), true, Outcome::Advanced},
      {"ab7701", malformed, entryJson("cd8802"), true, Outcome::Wrong},
      {"FF5678", entryJson("ab7701"), none, true, Outcome::Flash},
      {"qq1234", none, none, false, Outcome::Advanced},
      {"ff5678", none, none, false, Outcome::Flash},
      {"qq1234", entryJson("ab7701"), none, true, Outcome::Wrong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.typed ? c.typed : "(cancelled)"));
    // Removes the file of the previous row, so that a row without a file really starts without
    // one.
    QFile::remove(userFile);
    if (c.fileExists) writeFile(userFile, codesFile(c.advanced, c.flash));
    const QByteArray fileBefore = c.fileExists ? [&] {
      QFile f(userFile);
      f.open(QIODevice::ReadOnly);
      return f.readAll();
    }() : QByteArray();
    const QDateTime modifiedBefore = QFileInfo(userFile).lastModified();

    messages.shown.clear();
    // Fade in is 0 in the record and is set to 1 in the form below, so the check after the switch
    // would notice any write.
    store(*service.dispParam(), {1, 0, 1, 8, 90, 1, 0, 0, 2, 10});
    MoreSettingsDialog dialog(&window, &service, 0, codes());
    std::vector<std::pair<Outcome, int>> asked;  // each request with the dialog's result then
    QObject::connect(&dialog, &MoreSettingsDialog::sigQel7720AdvSetting,
                     [&] { asked.emplace_back(Outcome::Advanced, dialog.result()); });
    QObject::connect(&dialog, &MoreSettingsDialog::sigQel7720UpdateFlash,
                     [&] { asked.emplace_back(Outcome::Flash, dialog.result()); });
    DialogAnswers answers;
    // Stays null if no prompt opens, so the comparison after the click also proves that there was
    // one.
    QWidget* promptParent = nullptr;
    answers.onExec([&](QDialog& shown) {
      auto* prompt = qobject_cast<PasswordDialog*>(&shown);
      // A fatal assertion cannot be used in this lambda: it returns without a value, and the
      // lambda has to return an int.
      EXPECT_NE(prompt, nullptr);
      promptParent = shown.parentWidget();
      if (!c.typed) return int(QDialog::Rejected);
      shown.findChild<QLineEdit*>(QStringLiteral("lePassword"))
          ->setText(QString::fromUtf8(c.typed));
      return int(QDialog::Accepted);
    });
    dialog.show();
    box(dialog, "cbbFadeIn")->setCurrentIndex(1);
    click(dialog, "pbAdv");
    EXPECT_EQ(promptParent, &dialog);

    switch (c.outcome) {
      case Outcome::Advanced:
      case Outcome::Flash:
        // Fatal, because the lines below read the first element and an empty list would make that
        // undefined.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].first, c.outcome);
        EXPECT_EQ(asked[0].second, int(QDialog::Rejected));  // rejected before the request
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(messages.shown.empty());
        break;
      case Outcome::Wrong:
        EXPECT_TRUE(asked.empty());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].parent, &dialog);
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("Warning"));
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("The password is incorrect!"));
        EXPECT_EQ(messages.shown[0].icon, int(QelMessageBox::Warning));
        EXPECT_TRUE(dialog.isVisible());
        // A wrong code costs the user nothing: the dialog stays open and keeps the edit made
        // before the prompt.
        EXPECT_EQ(box(dialog, "cbbFadeIn")->currentIndex(), 1);
        break;
      case Outcome::Nothing:
        EXPECT_TRUE(asked.empty());
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_TRUE(dialog.isVisible());
        break;
    }
    // Nothing of the form reaches the record, whatever the gate did.
    EXPECT_EQ(service.dispParam()->bFadeIn, 0);
    // The program only reads the file.
    EXPECT_EQ(QFileInfo::exists(userFile), c.fileExists);
    if (c.fileExists) {
      QFile f(userFile);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), fileBefore);
      // Equal bytes alone would not reveal a rewrite with the same content; the modification time
      // can.
      EXPECT_EQ(QFileInfo(userFile).lastModified(), modifiedBefore);
    }
    dialog.close();
  }
}

// Messages of the store go through Qt's handler; one test reads them.
QStringList* capturedLog = nullptr;
// Qt takes a plain function pointer here, which cannot capture, so the target list is reached
// through a global. While that is null, messages are dropped.
void captureLog(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (capturedLog) capturedLog->append(text);
}

// The flash entry is bad and the advanced one is good. A wrong code is refused, the shipped flash
// code still works, and the good entry next to the bad one is not affected.
TEST_F(MoreSettings, AMalformedEntryIsNamedInOneLogLineAndNeverHoldsTheTypedText) {
  const QJsonValue entries[] = {
      QJsonObject{{QStringLiteral("salt"), QStringLiteral("AAAA")},
                  {QStringLiteral("iterations"), 10},
                  {QStringLiteral("key"), QStringLiteral("AAAA")}},  // short salt and key
      QJsonObject{{QStringLiteral("iterations"), 10}},
      QStringLiteral("plain text"),
  };
  for (const QJsonValue& bad : entries) {
    QJsonObject advanced = entryJson("ab7701");
    writeFile(userFile, codesFile(advanced, bad));
    QStringList log;
    capturedLog = &log;
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    // The results are only stored while the handler is installed. The fatal assertion comes after
    // the handler is restored, so an early return cannot leave the capture in place with a pointer
    // to a dead list.
    const bool flash =
        codes().matches(AccessCodeStore::Code::FlashUpdate, QStringLiteral("zz9999"));
    const bool shipped =
        codes().matches(AccessCodeStore::Code::FlashUpdate, QStringLiteral("FF5678"));
    const bool own =
        codes().matches(AccessCodeStore::Code::AdvancedSettings, QStringLiteral("ab7701"));
    qInstallMessageHandler(previous);
    capturedLog = nullptr;
    EXPECT_FALSE(flash);
    EXPECT_TRUE(shipped);
    EXPECT_TRUE(own);
    // The third call asks for the advanced entry, which is well formed, so it adds no line.
    ASSERT_EQ(log.size(), 2);  // one line for each of the two reads of the bad entry
    EXPECT_TRUE(log[0].contains(QStringLiteral("\"flashUpdate\"")));
    EXPECT_FALSE(log.join(QString()).contains(QStringLiteral("zz9999")));
    // Case is ignored because codes match in either case, so a folded copy of the typed text would
    // be a leak too.
    EXPECT_FALSE(log.join(QString()).contains(QStringLiteral("FF5678"), Qt::CaseInsensitive));
  }
  // Iteration counts that would stall the prompt, or are no counts at all.
  for (double iterations : {0.0, -5.0, 2.5, 1e9}) {
    QJsonObject entry = entryJson("ab7701");
    entry.insert(QStringLiteral("iterations"), iterations);
    writeFile(userFile, codesFile(entry, QJsonValue()));
    EXPECT_TRUE(codes().matches(AccessCodeStore::Code::AdvancedSettings, QStringLiteral("qq1234")))
        << iterations;
  }
}

// The shipped defaults are entries like any other, strong enough to ship.
TEST(AccessCodeStoreShipped, DefaultsAreSaltedEntriesWithManyIterations) {
  // The first path does not exist, so the entries come from the program's own defaults and not
  // from the fixture's file.
  AccessCodeStore store(QStringLiteral("/nonexistent/accessCodes.json"),
                        AccessCodeStore::shippedDefaultsPath());
  for (AccessCodeStore::Code code :
       {AccessCodeStore::Code::AdvancedSettings, AccessCodeStore::Code::FlashUpdate}) {
    const std::optional<AccessCodeStore::Entry> entry = store.entry(code);
    ASSERT_TRUE(entry.has_value());
    EXPECT_GE(entry->iterations, 100000);
    EXPECT_EQ(entry->salt.size(), AccessCodeStore::kSaltBytes);
    EXPECT_EQ(entry->key.size(), AccessCodeStore::kKeyBytes);
  }
  // Different salts keep the two keys from being comparable. Both entries were asserted to exist
  // in the loop above, so they can be dereferenced here.
  EXPECT_NE(store.entry(AccessCodeStore::Code::AdvancedSettings)->salt,
            store.entry(AccessCodeStore::Code::FlashUpdate)->salt);
  // Takes the text after the last slash, so only the file name is fixed here and not its
  // directory.
  EXPECT_EQ(AccessCodeStore::defaultFilePath().section(QLatin1Char('/'), -1),
            QStringLiteral("accessCodes.json"));
}

}  // namespace
