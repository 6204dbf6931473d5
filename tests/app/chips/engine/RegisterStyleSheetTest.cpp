// The register editors' style sheet over a small tree carrying the editors'
// object names: the resource and its pictures are there, the sizes the sheet
// holds (labels 30 high, buttons 26) win over the form's, and the colours of
// the states that tell the buttons and boxes apart are drawn.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <utility>

#include "app/widgets/WindowHelpers.h"

namespace {

// Builds a widget tree by hand, puts the sheet on it through loadStyleSheet and reads the result
// back as geometry, fonts and grabbed pixels. The helpers name each widget and place it in its
// parent's layout, so a parent needs its layout before its children are added. The fixture makes
// the tree afresh for each TEST_F; a test then calls showAndLayOut, or ensurePolished where only
// fonts matter, before it measures. The two resource tests do without the fixture: one reads the
// sheet's text, the other loads a sheet that does not exist.
const char* const kSheet = ":/style/dialog/registerConfig.qss";

// Gives an empty string if the resource can't be opened; the resource test asserts on that before
// it looks for pictures.
QString sheetText() {
  QFile file(QString::fromLatin1(kSheet));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The parent owns the new widget. It joins the parent's layout only if there is one already; under
// a parent without a layout it would keep whatever geometry it is given.
template <typename W>
W* add(QWidget* parent, const char* name) {
  auto* widget = new W(parent);
  widget->setObjectName(QLatin1String(name));
  if (parent->layout()) parent->layout()->addWidget(widget);
  return widget;
}

// A plain container without margins or spacing, so that only sizes set explicitly or by the sheet
// count. It enters the parent's layout first and then gets its own, which later add calls fill.
// Callers that want gaps set them afterwards.
QWidget* box(QWidget* parent, const char* name, bool vertical) {
  auto* widget = add<QWidget>(parent, name);
  QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(widget))
                                : static_cast<QBoxLayout*>(new QHBoxLayout(widget));
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return widget;
}

// A cut-down editor: both pages shown side by side so one picture holds
// everything the sheet names here, with the form's own sizes where the form
// fixes them and free heights where a form leaves them free.
// The style option a vertical scroll bar paints itself with.
QStyleOptionSlider verticalBarOption(const QScrollBar& bar) {
  // Filled by hand because QScrollBar's own initStyleOption is protected. initFrom copies only
  // what all widgets share, such as state and rectangle; without the slider fields the style would
  // work out the thumb of some other, horizontal bar.
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = Qt::Vertical;
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.pageStep = bar.pageStep();
  option.singleStep = bar.singleStep();
  return option;
}

// Each test gets its own dialog, so one that disables a button or moves the scroll bar leaves
// nothing behind for the next.
class RegisterStyleSheet : public ::testing::Test {
 protected:
  // Builds and names the whole tree, sets the states that the tests compare, and loads the sheet
  // last. The dialog is not shown here; a test that needs laid-out sizes or pixels does that
  // itself.
  void SetUp() override {
    dialog = std::make_unique<QDialog>();
    dialog->setObjectName(QStringLiteral("WinRegister_CFD455C"));
    auto* outer = new QVBoxLayout(dialog.get());
    outer->setContentsMargins(3, 3, 3, 3);
    outer->setSpacing(0);
    QWidget* content = box(dialog.get(), "winContent", true);
    QWidget* pages = box(content, "contentTop", false);
    static_cast<QBoxLayout*>(pages->layout())->setSpacing(12);

    QWidget* config = box(pages, "configPage", true);
    config->layout()->setContentsMargins(12, 6, 12, 6);
    config->layout()->setSpacing(12);
    auto* common = add<QFrame>(config, "groupCommon");
    auto* commonLayout = new QVBoxLayout(common);
    commonLayout->setContentsMargins(15, 0, 15, 1);
    QWidget* header = box(common, "commonHeader", false);
    header->setFixedHeight(35);
    // As wide as the row labels made by commonRow, so the colour letters start about where the
    // cells below them do.
    add<QWidget>(header, "commonHeaderBlank")->setFixedWidth(235);
    QWidget* headerContent = box(header, "commonHeaderContent", false);
    for (const char* name : {"commonHeader_Red", "commonHeader_Green", "commonHeader_Blue"}) {
      auto* label = add<QLabel>(headerContent, name);
      // The prefix \"commonHeader_\" has 13 characters, so index 13 is the colour's first letter:
      // R, G or B.
      label->setText(QString(QLatin1Char(name[13])));
      label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
    auto* scroll = add<QScrollArea>(common, "commonScroll");
    scroll->setWidgetResizable(true);
    // Made without a parent because setWidget hands it to the scroll area, which then owns it. Its
    // layout has to be installed before that call, or the contents may not show.
    QWidget* items = new QWidget;
    items->setObjectName(QStringLiteral("commonItems"));
    auto* itemsLayout = new QVBoxLayout(items);
    itemsLayout->setContentsMargins(0, 0, 0, 0);
    itemsLayout->setSpacing(0);
    scroll->setWidget(items);
    // Five rows of 40 need 200, which is 50 more than this; both scroll bar tests assert that the
    // bar is visible.
    scroll->setFixedHeight(150);  // fewer rows fit than there are: the bar shows

    QWidget* row = commonRow(items, "commonItem_0", "labelCommon0", "Data Output ：");
    for (const char* name : {"cbbDataOutput_Red", "cbbDataOutput_Green", "cbbDataOutput_Blue"}) {
      auto* combo = add<QComboBox>(cell(row), name);
      combo->addItems({QStringLiteral("Mode 1"), QStringLiteral("Mode 2")});
      combo->setFixedSize(90, 30);
    }
    // The red box stays enabled, so the colour test can compare both states of the same kind of
    // control.
    findCombo("cbbDataOutput_Blue")->setEnabled(false);
    row = commonRow(items, "commonItem_1", "labelCommon1", "Clean Level ：");
    for (const char* name : {"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"})
      add<QSpinBox>(cell(row), name)->setFixedSize(90, 30);
    row = commonRow(items, "commonItem_2", "labelCommon2", "Clean Enable ：");
    for (const char* name : {"cbCleanEnable_Red", "cbCleanEnable_Green", "cbCleanEnable_Blue"})
      add<QCheckBox>(cell(row), name)->setText(QStringLiteral("Enable"));
    // One box checked and two not, so the picture holds both indicators.
    findChild<QCheckBox>("cbCleanEnable_Red")->setChecked(true);
    row = commonRow(items, "commonItem_3", "labelCommon25", "Last Named ：");
    add<QPushButton>(cell(row), "pbDeadPixelDetection")->setFixedSize(150, 28);
    // A row label past the last one the sheet names keeps the form's height.
    commonRow(items, "commonItem_4", "labelCommon26", "Not Named ：");
    itemsLayout->addStretch();

    auto* gain = add<QFrame>(config, "groupGain");
    gain->setFixedHeight(160);
    auto* gainLayout = new QVBoxLayout(gain);
    gainLayout->setContentsMargins(15, 0, 15, 0);
    gainLayout->setSpacing(0);
    QWidget* gainHeader = box(gain, "gainHeader", false);
    gainHeader->setFixedHeight(35);
    add<QLabel>(gainHeader, "groupNameGain")->setText(QStringLiteral("Current Gain"));
    static_cast<QBoxLayout*>(gainHeader->layout())->addStretch();
    add<QCheckBox>(gainHeader, "cbSynchronization")->setText(QStringLiteral("Synchronize"));
    QWidget* gainRow = box(gain, "gainItem_Red", false);
    add<QLabel>(gainRow, "labelGainRed")->setText(QStringLiteral("R ："));
    auto* slider = add<QSlider>(gainRow, "gainSlider_Red");
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 63);
    // Position 40 goes with the text 71.25 set below: 21.25 + 40 x 1.25, the CFD455C rule. Nothing
    // connects the two here, so a change to one needs the other changed by hand.
    slider->setValue(40);
    add<QLabel>(gainRow, "gainValue_Red")->setText(QStringLiteral("71.25"));
    add<QLabel>(gainRow, "gainPercent_Red")->setText(QStringLiteral("%"));

    QWidget* registers = box(pages, "registerPage", true);
    registers->layout()->setContentsMargins(12, 6, 12, 6);
    registers->layout()->setSpacing(12);
    auto* group = add<QFrame>(registers, "groupRegister");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(11, 11, 11, 11);
    groupLayout->setSpacing(6);
    QWidget* registerHeader = box(group, "registerHeaderContent", false);
    registerHeader->setFixedHeight(35);
    add<QLabel>(registerHeader, "registerHeader_Red")->setText(QStringLiteral("R"));
    auto* registerScroll = add<QScrollArea>(group, "registersScroll");
    registerScroll->setWidgetResizable(true);
    QWidget* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollContents"));
    new QVBoxLayout(contents);
    registerScroll->setWidget(contents);
    // The first and the last of fifty registers stand for them all. Object names count from 0, the
    // visible text from 1.
    const struct {
      const char* row;
      const char* label;
      const char* edit;
      const char* text;
    } lines[] = {{"register_0", "registerLabel0", "txtRegister_0_Red", "Reg 1 ："},
                 {"register_49", "registerLabel49", "txtRegister_49_Red", "Reg 50 ："}};
    for (const auto& names : lines) {
      QWidget* line = box(contents, names.row, false);
      line->setFixedHeight(40);
      auto* label = add<QLabel>(line, names.label);
      label->setFixedWidth(80);
      // The text ends in a full-width colon, which Latin-1 can't hold, hence UTF-8 here while
      // object names go through QLatin1String.
      label->setText(QString::fromUtf8(names.text));
      auto* edit = add<QLineEdit>(line, names.edit);
      edit->setFixedSize(100, 30);
      edit->setText(QStringLiteral("0x1234"));
    }
    static_cast<QBoxLayout*>(contents->layout())->addStretch();

    // The row-decoder setting's page: its groups and labels, the labels of
    // free height.
    QWidget* decoder = box(pages, "registerPageSM5366", true);
    decoder->setFixedWidth(300);
    // Object names are matched letter by letter, by the sheet as well as by findChild, so
    // \"lable_clear_sm5366\" has to keep its spelling.
    for (const auto& names : {std::pair{"groupSM5366", "lable_clear_sm5366"},
                              std::pair{"groupICN2018", "label_vol_icn2018"}}) {
      auto* frame = add<QFrame>(decoder, names.first);
      auto* frameLayout = new QHBoxLayout(frame);
      frameLayout->setContentsMargins(15, 15, 15, 15);
      add<QLabel>(frame, names.second)->setText(QStringLiteral("Level ："));
    }
    static_cast<QBoxLayout*>(decoder->layout())->addStretch();

    QWidget* bottom = box(content, "contentBottom", false);
    bottom->setFixedHeight(45);
    static_cast<QBoxLayout*>(bottom->layout())->setSpacing(10);
    // The form's widths, free heights: the sheet alone decides them.
    for (const char* name : {"pbSwitchMode", "pbDefault", "pbDefault_1", "pbDefault_2", "pbSend",
                             "pbEffect", "pbClose"}) {
      auto* button = add<QPushButton>(bottom, name);
      // Skips the \"pb\" prefix: pbSend reads \"Send\".
      button->setText(QLatin1String(name + 2));
      // With a QLatin1String on one side the characters are compared; two bare const char pointers
      // would be compared by address.
      button->setFixedWidth(name == QLatin1String("pbSwitchMode") ? 120 : 70);
      if (name == QLatin1String("pbDefault_2"))
        static_cast<QBoxLayout*>(bottom->layout())->addStretch();
    }
    // Left disabled for the colour test, which expects it grey while pbDefault_1 is white.
    findChild<QPushButton>("pbDefault")->setEnabled(false);

    // Comes after all names and fixed sizes are set. Rules that go by object name are matched when
    // a widget is polished, and a later rename would not apply them anew. It also lets the sheet's
    // heights meet sizes the form has already fixed, which is what the height test is about.
    loadStyleSheet(dialog.get(), QString::fromLatin1(kSheet));
    // Wide, because three pages stand side by side: configPage, registerPage and
    // registerPageSM5366.
    dialog->resize(1540, 460);
  }

  // Makes the row with its label and returns it, so that the caller can append one cell per
  // control. At 40 the row is higher than the 30 the sheet gives a label, so a label that filled
  // its row would be noticed.
  QWidget* commonRow(QWidget* parent, const char* rowName, const char* labelName,
                     const char* text) {
    QWidget* row = box(parent, rowName, false);
    row->setFixedHeight(40);
    auto* label = add<QLabel>(row, labelName);
    label->setFixedWidth(235);  // the form fixes the width and leaves the height free
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setText(QString::fromUtf8(text));
    return row;
  }

  // Wraps one control, so that the control keeps its fixed size while the row's layout stretches
  // the wrapper. The row must already have a layout. The wrapper has no object name, so no rule
  // that goes by name can reach it.
  static QWidget* cell(QWidget* row) {
    auto* widget = new QWidget(row);
    row->layout()->addWidget(widget);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return widget;
  }

  // Looks in the fixture's dialog by type and name; asking for QWidget finds any kind of control.
  // A missing widget is reported with its name and returned as null. EXPECT is used because
  // gtest's ASSERT macros work only in functions that return void, so tests add their own
  // ASSERT_NE where they must stop.
  template <typename W>
  W* findChild(const char* name) const {
    W* widget = dialog->findChild<W*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QComboBox* findCombo(const char* name) const { return findChild<QComboBox>(name); }

  // Sizes, visibility and hover are settled only once the show and layout events have run. Call it
  // before reading any of them.
  void showAndLayOut() {
    dialog->show();
    QCoreApplication::processEvents();
  }

  // The colour a widget paints a little inside its left border, where no
  // text stands.
  static QColor fillOf(QWidget* widget) {
    // In the grouping frames x = 3 lies within their margin of 15 or so, so no child covers the
    // pixel.
    const QImage image = widget->grab().toImage();
    return image.pixelColor(3, image.height() / 2);
  }

  // Owns the whole tree through Qt's parent links, so there is no TearDown. Pointers got from
  // findChild are valid as long as the fixture.
  std::unique_ptr<QDialog> dialog;
};

TEST(RegisterStyleSheetResource, OpensAndEveryPictureItNamesIsAPictureOfTheProgram) {
  const QString text = sheetText();
  ASSERT_FALSE(text.isEmpty());
  QSet<QString> named;
  // Takes everything up to the first closing bracket as the path. Quotes would be captured too, so
  // a quoted path would not equal the expected one.
  const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
  for (auto it = url.globalMatch(text); it.hasNext();) named.insert(it.next().captured(1));
  const QSet<QString> expected{
      ":/img/normal/arrow-up.png",    ":/img/normal/arrow-down.png",
      ":/img/mouseover/arrow-up.png", ":/img/mouseover/arrow-down.png",
      ":/img/normal/checked.png",     ":/img/normal/unchecked.png",
      ":/img/mouseover/checked.png",  ":/img/mouseover/unchecked.png",
  };
  // Equal sets fail both ways: when the sheet names a picture not listed here and when it stops
  // naming one that is. A path used by several rules counts once.
  EXPECT_EQ(named, expected);
  for (const QString& path : expected) {
    const QImage image(path);
    // A null image means that the path is not in the resources or that Qt can't read its format.
    ASSERT_FALSE(image.isNull()) << path.toStdString();
    // A picture larger than the box it is drawn in would be squeezed: the
    // check box's indicator is 20 x 23, the combo box's arrow 16 wide.
    const bool arrow = path.contains(QLatin1String("arrow"));
    EXPECT_LE(image.width(), arrow ? 16 : 20) << path.toStdString();
    EXPECT_LE(image.height(), 23) << path.toStdString();
  }
}

// Without its sheet an editor still works, in the platform's look.
TEST(RegisterStyleSheetResource, AMissingSheetLeavesTheDialogUnstyledAndWorking) {
  // Built without the fixture, which would put the real sheet on.
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* button = add<QPushButton>(&dialog, "pbEffect");
  layout->addWidget(button);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
  loadStyleSheet(&dialog, QStringLiteral(":/style/dialog/no-such-sheet.qss"));
  EXPECT_TRUE(dialog.styleSheet().isEmpty());
  dialog.show();
  // click() emits its signal before it returns, so the count can be read without running events.
  button->click();
  EXPECT_EQ(clicks, 1);
  // The family that the font test expects from the sheet; any other shows that nothing of the
  // sheet got through.
  EXPECT_NE(button->font().family().toStdString(), "Microsoft YaHei UI");
}

TEST_F(RegisterStyleSheet, LabelsStandThirtyHighAndButtonsTwentySixWhateverTheFormSays) {
  showAndLayOut();
  for (const char* name :
       {"labelCommon0", "labelCommon1", "labelCommon25", "registerLabel0", "registerLabel49"}) {
    QLabel* label = findChild<QLabel>(name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->height(), 30) << name;
    // The sheet holds the height only; the width stays the form's.
    const bool isRegister = label->objectName().startsWith(QLatin1String("registerLabel"));
    // 80 is the width SetUp gives register labels, 235 the one commonRow gives its labels.
    EXPECT_EQ(label->width(), isRegister ? 80 : 235) << name;
  }
  for (const char* name : {"lable_clear_sm5366", "label_vol_icn2018"}) {
    QLabel* label = findChild<QLabel>(name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->height(), 30) << name;
  }
  // Checks the limit and not the height laid out: a rule that reached one label too far would
  // leave a maximum of 30 here.
  EXPECT_NE(findChild<QLabel>("labelCommon26")->maximumHeight(), 30);
  // pbDeadPixelDetection is fixed at 150 x 28 by its form; the sheet's height wins.
  for (const char* name : {"pbSwitchMode", "pbDefault", "pbDefault_1", "pbDefault_2", "pbSend",
                           "pbEffect", "pbClose", "pbDeadPixelDetection"}) {
    QPushButton* button = findChild<QPushButton>(name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->height(), 26) << name;
  }
  // The sheet replaces the form's height of 28 but leaves its width alone.
  EXPECT_EQ(findChild<QPushButton>("pbDeadPixelDetection")->width(), 150);
}

TEST_F(RegisterStyleSheet, FontsFollowTheRulesOfTheirNames) {
  // Polishing the dialog polishes its children too and applies the sheet's fonts, so nothing has
  // to be shown.
  dialog->ensurePolished();
  struct Row {
    const char* name;
    int pixels;
    bool medium;  // 500 in the sheet, between Qt's normal and bold; else normal
  };
  const Row rows[] = {
      {"labelCommon0", 13, true},
      {"registerLabel49", 13, true},
      {"lable_clear_sm5366", 13, true},
      {"commonHeader_Red", 16, true},
      {"registerHeader_Red", 16, true},
      {"groupNameGain", 14, true},
      {"labelGainRed", 13, true},
      {"gainValue_Red", 12, false},
      {"gainPercent_Red", 12, false},
      {"pbSend", 14, true},
      {"pbClose", 14, true},
      {"txtRegister_0_Red", 13, true},
      {"cbbDataOutput_Red", 14, true},
      {"sbCleanLevel_Red", 14, true},
      {"cbCleanEnable_Red", 14, true},
  };
  for (const Row& row : rows) {
    QWidget* widget = findChild<QWidget>(row.name);
    ASSERT_NE(widget, nullptr);
    // pixelSize is -1 for a font sized in points, so this also fails if a widget still has the
    // platform's default given that way.
    EXPECT_EQ(widget->font().pixelSize(), row.pixels) << row.name;
    if (row.medium) {
      // Compared as a range because the number behind a medium weight depends on Qt's weight
      // scale, while its place between normal and bold does not.
      EXPECT_GT(widget->font().weight(), QFont::Normal) << row.name;
      EXPECT_LT(widget->font().weight(), QFont::Bold) << row.name;
    } else {
      EXPECT_EQ(widget->font().weight(), QFont::Normal) << row.name;
    }
    // family() returns the name asked for, not the face actually drawn, so the font need not be
    // installed where the test runs.
    EXPECT_EQ(widget->font().family().toStdString(), "Microsoft YaHei UI") << row.name;
  }
}

// Samples one pixel of each widget's fill. Pairs of the same kind in different states, such as the
// red and blue combo boxes, show that the colour comes from the state and not from the kind of
// control.
TEST_F(RegisterStyleSheet, OnlyCloseIsFilledBlueAndDisabledControlsTurnGrey) {
  showAndLayOut();
  const struct {
    const char* name;
    const char* fill;
  } rows[] = {
      {"pbSend", "#ffffff"},
      {"pbDefault_1", "#ffffff"},
      {"pbClose", "#234ad8"},
      {"pbDefault", "#a7a7a7"},  // disabled, as a disabled Apply is
      {"cbbDataOutput_Red", "#ffffff"},
      {"cbbDataOutput_Blue", "#f0f0f0"},  // disabled
      {"groupCommon", "#ffffff"},
      {"groupSM5366", "#ffffff"},
      {"groupICN2018", "#ffffff"},
      {"winContent", "#eff2f7"},
  };
  for (const auto& row : rows) {
    QWidget* widget = findChild<QWidget>(row.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(fillOf(widget).name().toStdString(), row.fill) << row.name;
  }
  // The same button was white in the table above, so the sheet has to follow a change of state
  // while the dialog is open.
  findChild<QPushButton>("pbSend")->setEnabled(false);
  EXPECT_EQ(fillOf(findChild<QWidget>("pbSend")).name().toStdString(), "#a7a7a7");
  // The disabled combo box writes its text in grey.
  const QComboBox* disabled = findCombo("cbbDataOutput_Blue");
  // Read from the palette because antialiased text has no single pixel that is sure to carry the
  // pure colour.
  EXPECT_EQ(
      disabled->palette().color(QPalette::Disabled, QPalette::ButtonText).name().toStdString(),
      "#888888");
}

// Compares the top border and the fill with the mouse over each button. pbDefault_1 keeps the
// white it has without the mouse, while pbClose darkens from #234ad8 to #1b39a6.
TEST_F(RegisterStyleSheet, HoverFramesTheFrameButtonsButNotTheOtherEditorsDefaults) {
  showAndLayOut();
  const struct {
    const char* name;
    const char* border;  // the top border's colour under the mouse
    const char* fill;
  } rows[] = {
      {"pbSend", "#7eb4ea", "#f8f8f8"},  // the gradient's left end
      {"pbSwitchMode", "#7eb4ea", "#f8f8f8"}, {"pbDefault_1", "#979797", "#ffffff"},
      {"pbDefault_2", "#979797", "#ffffff"},  {"pbClose", "#7eb4ea", "#1b39a6"},
  };
  for (const auto& row : rows) {
    QPushButton* button = findChild<QPushButton>(row.name);
    ASSERT_NE(button, nullptr);
    QTest::mouseMove(button, button->rect().center());
    // The enter event and the restyling it causes have to be handled before the button is grabbed.
    QCoreApplication::processEvents();
    // Stops here if the pointer did not arrive; otherwise the normal look would be measured as the
    // hover look.
    ASSERT_TRUE(button->underMouse()) << row.name;
    const QImage image = button->grab().toImage();
    // Row 0 is the border itself, taken at half the width to stay clear of the corners.
    EXPECT_EQ(image.pixelColor(image.width() / 2, 0).name().toStdString(), row.border) << row.name;
    EXPECT_EQ(fillOf(button).name().toStdString(), row.fill) << row.name;
  }
}

TEST_F(RegisterStyleSheet, ScrollBarsAreThin) {
  showAndLayOut();
  const QScrollBar* bar = findChild<QScrollArea>("commonScroll")->verticalScrollBar();
  // A hidden bar need not have been laid out, so its width would prove nothing.
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->width(), 5);
  // No arrow buttons: the arrow lines take no room.
  const QStyleOptionSlider option = verticalBarOption(*bar);
  const QStyle* style = bar->style();
  for (const QStyle::SubControl line : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
    EXPECT_EQ(style->subControlRect(QStyle::CC_ScrollBar, &option, line, bar).height(), 0) << line;
}

// The thumb stands out from its track: a darker grey than the light track
// it runs on, so the bar reads as one.
TEST_F(RegisterStyleSheet, TheScrollThumbStandsOutFromItsTrack) {
  showAndLayOut();
  QScrollBar* bar = findChild<QScrollArea>("commonScroll")->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  // With the thumb at the top, all of the free track lies below it, where the second sample is
  // taken.
  bar->setValue(bar->minimum());
  // Has to follow setValue, because the option copies the slider position and the thumb's
  // rectangle is worked out from that copy.
  const QStyleOptionSlider option = verticalBarOption(*bar);
  const QRect thumb =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  // Makes sure that a few pixels of track are left under the thumb; without them the second sample
  // could hit the thumb's edge.
  ASSERT_LT(thumb.bottom() + 4, bar->height());
  const QImage image = bar->grab().toImage();
  const QColor onThumb = image.pixelColor(bar->width() / 2, thumb.center().y());
  // Halfway between the thumb's lower edge and the end of the bar.
  const QColor onTrack = image.pixelColor(bar->width() / 2, (thumb.bottom() + bar->height()) / 2);
  // Lightness runs from 0 to 255. The difference is signed, so a thumb lighter than its track
  // fails however strong the contrast.
  EXPECT_GE(onTrack.lightness() - onThumb.lightness(), 60)
      << onThumb.name().toStdString() << " on " << onTrack.name().toStdString();
}

// The tree drawn for a reviewer; no pixel is compared.
TEST_F(RegisterStyleSheet, ImageForReviewers) {
  showAndLayOut();
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
  QDir().mkpath(folder);
  const QImage image = dialog->grab().toImage();
  ASSERT_FALSE(image.isNull());
  EXPECT_TRUE(image.save(folder + QStringLiteral("/registerConfig-sheet.png")));
}

}  // namespace
