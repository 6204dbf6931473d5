// The row-decoder setting: per decoder code the page it shows, its items,
// how it reads the configuration word and the word Apply writes, Default,
// every way of closing without a write, the type box's tool tip, the texts
// a language change reaches, and one run through the receiving-card page.
// Expected words are worked out by hand from the decoders' bit maps.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTranslator>
#include <functional>
#include <memory>
#include <vector>

#include "app/corelink/ReceiverConfigService.h"
#include "app/settings/AppSettings.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/QelMessageBox.h"
#include "chips/RegisterEditorDispatch.h"
#include "chips/RegisterEditors.h"
#include "chips/decoders/MosChipTable.h"
#include "chips/engine/ChipRegistries.h"
#include "tests/app/FocusLook.h"
#include "tests/app/chips/FakeChips.h"
#include "tests/app/receiver/ReceiverPageFixture.h"

namespace {

const char* const kPages[3] = {"registerPageICN2018", "registerPageSM5368", "registerPageSM5366"};
const char* const kCombos[4] = {"cb_clearList_icn2018", "cb_clearList_sm5368",
                                "cb_clearType_sm5366", "cb_clearList_sm5366"};

QStringList numbers0To15() {
  QStringList texts;
  for (int i = 0; i < 16; ++i) texts << QString::number(i);
  return texts;
}

// ---------------------------------------------------------- bit maps ---

// A word read into the decoder's fields and written back by an Apply that
// changed nothing: bits outside the fields are ignored, then cleared.
struct WordCase {
  uint16_t code;
  int32_t stored;
  std::vector<int> loaded;
  int32_t applied;
};

TEST(MosChipTable, WordsReadIntoTheFieldsAndWrittenBack) {
  const WordCase cases[] = {
      {3, 0x0D, {5, 0}, 0x05},  // bit 3 dropped, bit 4 clear
      {3, 0x15, {5, 1}, 0x15},  // the defaults
      {3, -1, {7, 1}, 0x17},    // a negative word opens in range
      {10, 0x32, {1, 12}, 0x32},
      {10, 0x01, {0, 0}, 0x00},  // "Mode 2", level 0; bit 0 is no field
      {10, -1, {1, 15}, 0x3E},
      {11, 0x28, {8}, 0x08},
      {11, -1, {15}, 0x0F},
      {16, 0x0A, {0, 2}, 0x02},  // bit 3 is no field: "Normal", "2.25V"
      {16, 0x27, {1, 7}, 0x27},  // bit 5 is the level's bit 2
      {16, 0x20, {0, 4}, 0x20},
      {16, 0x18, {0, 0}, 0x00},  // bits 3 and 4 lie between the level's
                                 // runs
      {16, -1, {1, 7}, 0x27},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " word " << c.stored);
    const mos_chip::Decoder* decoder = mos_chip::decoder(c.code);
    ASSERT_NE(decoder, nullptr);
    std::vector<int> loaded;
    for (const mos_chip::Field& field : decoder->usedFields())
      loaded.push_back(mos_chip::loadValue(field, c.stored));
    EXPECT_EQ(loaded, c.loaded);
    EXPECT_EQ(mos_chip::applyWord(*decoder, loaded, c.stored), c.applied);
  }
  for (uint16_t code : {0, 1, 2, 4, 9, 12, 15, 17, 0xFFFF})
    EXPECT_EQ(mos_chip::decoder(code), nullptr);
}

// A box without a current item keeps its field's bits of the stored word;
// the other fields and the bits outside them are written as ever.
TEST(MosChipTable, ABoxWithoutAnItemKeepsItsField) {
  const mos_chip::Decoder& icn2018 = *mos_chip::decoder(3);
  EXPECT_EQ(mos_chip::applyWord(icn2018, std::vector<int>{-1, 1}, 0x4E), 0x16);
  const mos_chip::Decoder& dp32020 = *mos_chip::decoder(16);
  EXPECT_EQ(mos_chip::applyWord(dp32020, std::vector<int>{1, -1}, 0x3B), 0x27);
  EXPECT_EQ(mos_chip::applyWord(dp32020, std::vector<int>{-1, 0}, 0x3F), 0x04);
}

// ------------------------------------------------------------ dialog ---

// The window the page would be.
class MainWindow : public QWidget {
 public:
  MainWindow() { setObjectName(QStringLiteral("MainWindowClass")); }
};

class MosChipSetting : public ::testing::Test {
 protected:
  void SetUp() override {
    QelMessageBox::setAnswerHook(
        [this](QWidget* parent, const QString& title, const QString& text, int buttons, int icon) {
          shown.push_back({parent, title, text, buttons, icon});
          return answer;
        });
  }
  void TearDown() override {
    dialog.reset();
    QelMessageBox::setAnswerHook({});
  }

  // The dialog as the registry builds it, over a board of the code and a
  // record holding the word.
  RegisterEditor* open(uint16_t code, int32_t word) {
    service.boardParam()->mosType = code;
    service.dispParam()->uMosReg = word;
    RegisterEditorRegistry registry;
    addRegisterEditors(registry);
    dialog = registry.create(QStringLiteral("WinRegister_mosChip"), &window, &service);
    return dialog.get();
  }

  template <typename W = QWidget>
  W* find(const char* name) const {
    return dialog->findChild<W*>(QLatin1String(name));
  }
  QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
  QStringList items(const char* name) const {
    QStringList texts;
    for (int i = 0; i < combo(name)->count(); ++i) texts << combo(name)->itemText(i);
    return texts;
  }
  void click(const char* name) const { find<QPushButton>(name)->click(); }
  void defaults(int reply) {
    answer = reply;
    click("pbDefault");
  }
  int32_t word() { return service.dispParam()->uMosReg; }

  struct Shown {
    QWidget* parent;
    QString title;
    QString text;
    int buttons;
    int icon;
  };
  std::vector<Shown> shown;
  int answer = QelMessageBox::ResultYes;
  ReceiverConfigService service;
  MainWindow window;
  std::unique_ptr<RegisterEditor> dialog;
};

struct WidgetValue {
  const char* widget;
  int value;  // a combo's index, a check box 1 for checked
};

struct DecoderCase {
  uint16_t code;
  int page;  // in kPages
  QString title;
  std::vector<std::pair<const char*, QStringList>> combos;  // every other combo is empty
  int32_t stored;
  std::vector<WidgetValue> loaded;
  int32_t applied;  // Apply of the opened values: the fields' bits alone
  std::vector<WidgetValue> defaults;
  int32_t defaultWord;
};

const std::vector<DecoderCase>& decoderCases() {
  static const std::vector<DecoderCase> cases = {
      {3,
       0,
       "Register Config ICN2018_2019",
       {{"cb_clearList_icn2018",
         {"2.0V", "2.25V", "2.5V", "2.75V", "3.0V", "3.25V", "3.5V", "3.75V"}}},
       0x6A,
       {{"cb_clearList_icn2018", 2}, {"cb_clear_en_icn2018", 0}},
       0x02,
       {{"cb_clearList_icn2018", 5}, {"cb_clear_en_icn2018", 1}},
       0x15},
      {10,
       2,
       "Register Config SM5366",
       {{"cb_clearType_sm5366", {"Mode 2", "Mode 1"}}, {"cb_clearList_sm5366", numbers0To15()}},
       0x4D,
       {{"cb_clearType_sm5366", 0}, {"cb_clearList_sm5366", 3}},
       0x0C,
       {{"cb_clearType_sm5366", 1}, {"cb_clearList_sm5366", 12}},
       0x32},
      {11,
       1,
       "Register Config SM5368_5388",
       {{"cb_clearList_sm5368", numbers0To15()}},
       0x73,
       {{"cb_clearList_sm5368", 3}},
       0x03,
       {{"cb_clearList_sm5368", 10}},
       0x0A},
      {16,
       2,
       "Register Config DP32020",
       {{"cb_clearType_sm5366", {"Normal", "Open circuit detection enhancement mode"}},
        {"cb_clearList_sm5366",
         {"1.75V", "2.0V", "2.25V", "2.5V", "2.75V", "3.0V", "3.25V", "3.5V"}}},
       0x35,
       {{"cb_clearType_sm5366", 1}, {"cb_clearList_sm5366", 5}},
       0x25,
       {{"cb_clearType_sm5366", 0}, {"cb_clearList_sm5366", 6}},
       0x22},
  };
  return cases;
}

int valueOf(QWidget* widget) {
  if (auto* box = qobject_cast<QComboBox*>(widget)) return box->currentIndex();
  if (auto* check = qobject_cast<QCheckBox*>(widget)) return check->isChecked() ? 1 : 0;
  return -2;
}

TEST_F(MosChipSetting, EachCodeShowsItsPageItemsAndWord) {
  for (const DecoderCase& c : decoderCases()) {
    SCOPED_TRACE(c.code);
    ASSERT_NE(open(c.code, c.stored), nullptr);
    EXPECT_STREQ(dialog->metaObject()->className(), "WinRegister_mosChip");
    EXPECT_EQ(dialog->objectName(), QLatin1String("WinRegister_mosChipClass"));
    // The form's width is the least: its captions' English texts are wider.
    EXPECT_EQ(dialog->height(), 269);
    EXPECT_GE(dialog->width(), 600);
    EXPECT_EQ(dialog->windowTitle(), QLatin1String("WinRegister_mosChip"));
    EXPECT_EQ(dialog->titleBar()->title(), c.title);
    EXPECT_EQ(find<QPushButton>("pbSend"), nullptr);

    auto* stack = find<QStackedWidget>("contentTop");
    ASSERT_EQ(stack->count(), 3);
    EXPECT_EQ(stack->currentWidget()->objectName(), QLatin1String(kPages[c.page]));
    for (int p = 0; p < 3; ++p)
      EXPECT_EQ(find(kPages[p])->isVisibleTo(dialog.get()), p == c.page) << kPages[p];

    for (const char* name : kCombos) {
      QStringList expected;
      for (const auto& [box, texts] : c.combos)
        if (QLatin1String(box) == QLatin1String(name)) expected = texts;
      EXPECT_EQ(items(name), expected) << name;
    }
    for (const WidgetValue& v : c.loaded) EXPECT_EQ(valueOf(find(v.widget)), v.value) << v.widget;

    dialog->setResult(-1);
    click("pbEffect");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(word(), c.applied);
  }
}

// The register editors' sheet styles the combo boxes' border, which takes
// the native focus frame with it.
TEST_F(MosChipSetting, EveryWidgetTabReachesOnEachPageShowsItsFocus) {
  for (const DecoderCase& c : decoderCases()) {
    SCOPED_TRACE(c.code);
    ASSERT_NE(open(c.code, c.stored), nullptr);
    const QStringList reached = expectEveryTabStopShowsItsFocus(*dialog);
    EXPECT_GT(reached.size(), 2) << reached.join(' ').toStdString();
  }
}

TEST_F(MosChipSetting, DefaultSetsTheWidgetsAndApplyWritesThem) {
  for (const DecoderCase& c : decoderCases()) {
    SCOPED_TRACE(c.code);
    open(c.code, c.stored);
    shown.clear();
    defaults(QelMessageBox::ResultNo);
    for (const WidgetValue& v : c.loaded) EXPECT_EQ(valueOf(find(v.widget)), v.value) << v.widget;
    defaults(QelMessageBox::ResultYes);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].parent, dialog.get());
    EXPECT_EQ(shown[1].title, QLatin1String("Question"));
    EXPECT_EQ(shown[1].text,
              QLatin1String("Are you sure you want to restore to the default valuse?"));
    EXPECT_EQ(shown[1].buttons, int(QelMessageBox::YesNo));
    EXPECT_EQ(shown[1].icon, int(QelMessageBox::Question));
    for (const WidgetValue& v : c.defaults) EXPECT_EQ(valueOf(find(v.widget)), v.value) << v.widget;
    EXPECT_EQ(word(), c.stored);  // not before Apply
    click("pbEffect");
    EXPECT_EQ(word(), c.defaultWord);
  }
}

TEST_F(MosChipSetting, EveryWayOfClosingWritesNothing) {
  const std::function<void()> closes[] = {
      [this] { click("pbClose"); },
      [this] {
        dialog->titleBar()
            ->findChild<QPushButton*>(QStringLiteral("titleBar_CloseButton"))
            ->click();
      },
      [this] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.get(), &escape);
      },
  };
  int way = 0;
  for (const auto& close : closes) {
    SCOPED_TRACE(way++);
    open(16, 0x3F);
    defaults(QelMessageBox::ResultYes);
    combo("cb_clearList_sm5366")->setCurrentIndex(1);
    dialog->show();
    dialog->setResult(-1);
    close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(word(), 0x3F);
  }
}

// Built directly for a code it does not serve, it shows no page and
// leaves the word alone.
TEST_F(MosChipSetting, ACodeWithoutADecoderChangesNothing) {
  for (uint16_t code : {0, 2, 17, 0xFFFF}) {
    SCOPED_TRACE(code);
    open(code, 0x5A);
    for (const char* name : kPages) EXPECT_FALSE(find(name)->isVisibleTo(dialog.get())) << name;
    for (const char* name : kCombos) EXPECT_EQ(combo(name)->count(), 0) << name;
    defaults(QelMessageBox::ResultYes);
    click("pbEffect");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(word(), 0x5A);
  }
}

// A box left without a current item keeps its field's stored bits.
TEST_F(MosChipSetting, ApplyOfABoxWithoutAnItemKeepsItsBits) {
  open(3, 0x0E);
  combo("cb_clearList_icn2018")->setCurrentIndex(-1);
  find<QCheckBox>("cb_clear_en_icn2018")->setChecked(true);
  click("pbEffect");
  EXPECT_EQ(word(), 0x16);
}

TEST_F(MosChipSetting, TheTypeBoxToolTipIsItsText) {
  for (uint16_t code : {10, 16}) {
    SCOPED_TRACE(code);
    open(code, 0x04);  // code 10: "Mode 2"; code 16: the long text
    QComboBox* type = combo("cb_clearType_sm5366");
    EXPECT_EQ(type->toolTip(), code == 10
                                   ? QStringLiteral("Mode 2")
                                   : QStringLiteral("Open circuit detection enhancement mode"));
    type->setCurrentIndex(1 - type->currentIndex());
    EXPECT_EQ(type->toolTip(), type->currentText());
    defaults(QelMessageBox::ResultYes);
    EXPECT_EQ(type->toolTip(), type->currentText());
    for (int i = 0; i < type->count(); ++i)
      EXPECT_EQ(type->itemData(i, Qt::ToolTipRole).toString(),
                code == 16 ? type->itemText(i) : QString());
  }
}

// Marks every text it is asked for, so a language change shows which texts
// follow it without a translation file.
class MarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char* = nullptr,
                    int = -1) const override {
    return QStringLiteral("~") + QString::fromUtf8(source);
  }
};

TEST_F(MosChipSetting, ALanguageChangeReachesTheFormTextsOnly) {
  open(3, 0x15);
  MarkingTranslator marking;
  QCoreApplication::installTranslator(&marking);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  QCoreApplication::removeTranslator(&marking);
  const QString retranslated[] = {dialog->windowTitle(),
                                  find<QLabel>("label_vol_icn2018")->text(),
                                  find<QLabel>("label_vol_sm5368")->text(),
                                  find<QLabel>("lable_clear_sm5366")->text(),
                                  find<QLabel>("label_vol_list_sm5366")->text(),
                                  find<QCheckBox>("cb_clear_en_icn2018")->text(),
                                  find<QPushButton>("pbDefault")->text(),
                                  find<QPushButton>("pbEffect")->text(),
                                  find<QPushButton>("pbClose")->text()};
  const char* const english[] = {"WinRegister_mosChip",
                                 "Ghost Elimination Voltage ：",
                                 "Ghost Elimination Voltage ：",
                                 "Ghost Elimination Type ：",
                                 "Ghost Elimination Level ：",
                                 "Ghost Elimination Enhancement",
                                 "Default",
                                 "Apply",
                                 "Close"};
  for (size_t i = 0; i < std::size(english); ++i)
    EXPECT_EQ(retranslated[i], QStringLiteral("~") + QString::fromUtf8(english[i]));
  EXPECT_EQ(dialog->titleBar()->title(), QLatin1String("Register Config ICN2018_2019"));
  EXPECT_EQ(combo("cb_clearList_icn2018")->itemText(0), QLatin1String("2.0V"));
}

// The three pages in Chinese and English, for a reviewer.
TEST_F(MosChipSetting, ImagesOfTheThreePagesInBothLanguages) {
  const QString dir = QCoreApplication::applicationDirPath();
  const QString folder = dir + QStringLiteral("/artefacts");
  QDir().mkpath(folder);
  const struct {
    uint16_t code;
    const char* page;
  } pages[] = {{3, "ICN2018"}, {11, "SM5368"}, {16, "SM5366"}};
  for (const int language : {0, 1}) {
    AppSettings languages(2, dir);
    languages.setLanguage(language);
    for (const auto& p : pages) {
      open(p.code, 0);
      dialog->show();
      QCoreApplication::processEvents();
      const QImage image = dialog->grab().toImage();
      EXPECT_FALSE(image.isNull());
      EXPECT_TRUE(image.save(folder + QStringLiteral("/editor-WinRegister_mosChip-%1-%2.png")
                                          .arg(QLatin1String(p.page), language == 0
                                                                          ? QStringLiteral("zh")
                                                                          : QStringLiteral("en"))));
      dialog->hide();
    }
  }
  AppSettings english(2, dir);
  english.setLanguage(1);
}

// ------------------------------------------------------------- page ---

class MosChipOnThePage : public ReceiverPageTest {
 protected:
  void SetUp() override {
    ReceiverPageTest::SetUp();
    addRegisterEditors(RegisterEditorRegistry::instance());
    makePage();
    page->setParent(&host);
  }
  void TearDown() override {
    page.reset();
    ReceiverPageTest::TearDown();
  }

  KeptRegistries kept;
  QMainWindow host;
};

// The page's decoder entry runs the real dialog over the page's window and
// record; its Apply lands in the record the page sends and saves.
TEST_F(MosChipOnThePage, TheDecodingEntryRunsTheSetting) {
  board().mosType = 11;
  disp().uMosReg = 0x28;
  page->reloadFromService();
  QAction* entry = nullptr;
  for (QAction* action : widget<QPushButton>("pbMoreSettings")->menu()->actions())
    if (action->text() == QLatin1String("Decoding Parameters")) entry = action;
  ASSERT_NE(entry, nullptr);
  int runs = 0;
  dialogs.onExec([&](QDialog& dialog) {
    ++runs;
    EXPECT_STREQ(dialog.metaObject()->className(), "WinRegister_mosChip");
    EXPECT_EQ(dialog.parentWidget(), &host);
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(dialog.height(), registerEditorHeight(screen ? screen->geometry().height() : 0, 269));
    auto* level = dialog.findChild<QComboBox*>(QStringLiteral("cb_clearList_sm5368"));
    EXPECT_EQ(level->currentIndex(), 8);
    level->setCurrentIndex(13);
    dialog.findChild<QPushButton*>(QStringLiteral("pbEffect"))->click();
    return dialog.result();
  });
  entry->trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(disp().uMosReg, 13);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
