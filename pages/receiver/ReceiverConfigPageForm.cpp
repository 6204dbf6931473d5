// The form of the receiving-card page: its widgets, their names and texts.
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVector>
#include <utility>

#include "app/widgets/FormKit.h"
#include "chips/engine/ChipRegistries.h"
#include "pages/receiver/ReceiverConfigPage.h"

using form::Cell;
using form::make;
using form::Space;
using form::Stretch;

namespace {

// Pixels, set as a minimum on the right column's widget, so it also counts in the least width of
// the whole page.
constexpr int kRightColumnLeast = 220;

// Wrapped labels of a grid as tall as their lines at the width they have:
// the grid, inside the page's stack, is not asked for the height its
// width needs, and a third line would be cut. Looked at again whenever the
// grid lays out, which a new text or width brings.
class WrappedLabelHeights : public QObject {
 public:
  // The grid is the QObject parent, so the filter is deleted with it and nobody has to keep the
  // pointer. The labels are not owned: they have to live as long as the grid, which holds here
  // because they are its children.
  WrappedLabelHeights(QWidget* grid, QVector<QLabel*> labels)
      : QObject(grid), labels(std::move(labels)) {
    grid->installEventFilter(this);
  }

 protected:
  // Works as an event filter so that the grid can stay a plain QWidget. Each label's minimum
  // height is set to what its text needs at its current width: a text that takes three lines there
  // gets a minimum of three lines, and drops back to one when the label widens enough.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A new text reaches the grid as a LayoutRequest, a new width as a Resize, so both are needed.
    // Raising a minimum height asks for another layout and brings the filter back here, but
    // setting the same height again changes nothing, so this settles instead of looping.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
      for (QLabel* label : labels) label->setMinimumHeight(label->heightForWidth(label->width()));
    // The base class answers false, so the grid still receives the event. Returning true would
    // swallow its layout requests and resizes.
    return QObject::eventFilter(watched, event);
  }

 private:
  // Fixed at construction: a label added to the grid later is not looked after.
  const QVector<QLabel*> labels;
};

// Lays out what widget holds, innermost first, then widget itself: each
// layout then reads the sizes its children need now. Hidden children and
// windows (a combo box's list) count in no layout here.
void layOutTree(QWidget* widget) {
  // The cast drops children that are not widgets, such as layouts and event filters. The test is
  // isHidden, not isVisible: inside a panel that is off screen isVisible is false for everything,
  // and the whole tree would be skipped. The widget passed in is not tested itself, because a
  // stack hides the pages it does not show and those are the ones to lay out.
  for (QObject* child : widget->children())
    if (auto* inner = qobject_cast<QWidget*>(child);
        inner && !inner->isHidden() && !inner->isWindow())
      layOutTree(inner);
  // Runs after the loop, so the children's size hints are already current. A widget without a
  // layout is passed over, and activate does nothing on a layout that is still valid.
  if (QLayout* layout = widget->layout()) layout->activate();
}

// A title row: the group's caption on the left, its button on the right.
QWidget* titleRow(QWidget* parent, QLabel* caption, QPushButton* button) {
  // The caption and the button may come with another parent: adding them to the row's layout moves
  // them under the row. Groups that have only a caption pass a null button.
  auto* row = new QWidget(parent);
  form::fill(form::hbox(row), {caption, Stretch{1}, button});
  return row;
}

// A cabinet kind's column: the kind's radio button on a row of its own, over
// the kind's frame that the caller adds next.
QVBoxLayout* kindColumn(QWidget* parent, const char* name, const char* rowName,
                        const char* radioName, QRadioButton** radio) {
  // Returns the layout, so the caller can add the frame to it, and reaches the column's widget
  // through parentWidget(). The radio button is handed back through the last parameter. Each radio
  // button is alone in its row widget, and Qt makes radio buttons exclusive by themselves only
  // among siblings, so the two cabinet kinds exclude each other only through a shared button
  // group.
  QVBoxLayout* column = form::namedColumn(parent, name);
  QHBoxLayout* row = form::namedRow(column->parentWidget(), rowName);
  *radio = make<QRadioButton>(row->parentWidget(), radioName);
  // The stretch after the radio button keeps it at the left edge, whatever the width of the
  // column.
  form::fill(row, {*radio, Stretch{1}});
  column->addWidget(row->parentWidget());
  return column;
}

}  // namespace

// Builds the widget tree from top to bottom and fills the widget pointers of the class. It has to
// run once, before anything reads those pointers, retranslateForm included. Captions and button
// texts are left empty here, and no signal is connected.
void ReceiverConfigPage::setupForm() {
  // A name given to the page beforehand is kept; only an unnamed page gets the default.
  if (objectName().isEmpty()) setObjectName(QStringLiteral("ReceiverConfigPageClass"));
  // Only a starting size: a layout or stack that holds the page sets its own.
  resize(1165, 630);
  QVBoxLayout* pageLayout = form::vbox(this, {12, 12, 12, 8}, 6);

  QHBoxLayout* configurations = form::namedRow(this, "wConfigurations", {}, 15);
  QWidget* wConfigurations = configurations->parentWidget();
  QWidget* wLeftContent = make<QWidget>(wConfigurations, "wLeftContent");
  QWidget* wRightContent = make<QWidget>(wConfigurations, "wRightContent");
  // The module values and the history table take the width the right
  // column has rather than widening it, so that the chip's names and class
  // no longer move the columns; below its least width the values would
  // wrap past reading.
  wRightContent->setMinimumWidth(kRightColumnLeast);
  // The columns share the width 3 to 2: of 1000 pixels the left gets about 600 and the right about
  // 400, as long as neither falls below its minimum.
  form::fill(configurations, {{wLeftContent, 3}, {wRightContent, 2}});
  // Only this row has a stretch, so extra height goes to the two columns and the command row below
  // keeps its own.
  pageLayout->addWidget(wConfigurations, 1);

  // Left: the cabinet and the performance settings.
  QVBoxLayout* left = form::vbox(wLeftContent, {}, 6);
  boxGroupLabel = make<QLabel>(wLeftContent, "boxGroupLabel");
  pbPortExchange = make<QPushButton>(wLeftContent, "pbPortExchange");
  left->addWidget(titleRow(wLeftContent, boxGroupLabel, pbPortExchange));

  QWidget* boxInfoFrame = form::styledFrame(wLeftContent, "boxInfoFrame");
  QHBoxLayout* boxInfo = form::hbox(boxInfoFrame, {10, 10, 10, 10}, 12);
  QVBoxLayout* leftBox = kindColumn(boxInfoFrame, "leftBoxInfo", "inerraticType1",
                                    "rb_InerraticBox", &rb_InerraticBox);
  QWidget* leftBoxInfo = leftBox->parentWidget();
  inerraticBoxInfo = form::styledFrame(leftBoxInfo, "inerraticBoxInfo");
  QGridLayout* regular = form::grid(inerraticBoxInfo, {10, 8, 10, 8});
  regular->setHorizontalSpacing(6);
  labelBoxWidth = make<QLabel>(inerraticBoxInfo, "labelBoxWidth");
  // A spin box clamps what it is given: a stored width of 1280 would show as 1024. Records that
  // come from outside the page can hold such a size, so what the box shows is not proof of what
  // was loaded.
  spbBoxWidth = form::spin(inerraticBoxInfo, "spbBoxWidth", 1, 1024);
  lableMinWidthFlag = make<QLabel>(inerraticBoxInfo, "lableMinWidthFlag");
  labelMaxWidthValue = make<QLabel>(inerraticBoxInfo, "labelMaxWidthValue");
  labelBoxHeight = make<QLabel>(inerraticBoxInfo, "labelBoxHeight");
  // The height has its own, larger range. Both ranges are only the outer bounds of the input; the
  // limit that applies to the current module is shown in the label beside each box.
  spbBoxHeight = form::spin(inerraticBoxInfo, "spbBoxHeight", 1, 4096);
  lableMinHeightFlag = make<QLabel>(inerraticBoxInfo, "lableMinHeightFlag");
  labelMaxHeightValue = make<QLabel>(inerraticBoxInfo, "labelMaxHeightValue");
  labelSplitModes = make<QLabel>(inerraticBoxInfo, "labelSplitModes");
  cbbSplitModes = make<QComboBox>(inerraticBoxInfo, "cbbSplitModes");
  labelConnectDirections = make<QLabel>(inerraticBoxInfo, "labelConnectDirections");
  cbbConnectDirections = make<QComboBox>(inerraticBoxInfo, "cbbConnectDirections");
  // The casts give the list one element type, which cannot be deduced from spin box and combo box
  // pointers together. The shared minimum keeps the four editors at least equally wide.
  for (QWidget* box :
       {static_cast<QWidget*>(spbBoxWidth), static_cast<QWidget*>(spbBoxHeight),
        static_cast<QWidget*>(cbbSplitModes), static_cast<QWidget*>(cbbConnectDirections)})
    box->setMinimumWidth(110);
  // The first two rows read as a comparison, such as 128 <= 256: the chosen size, the sign, then
  // the largest size allowed. The combo box rows have no limit and leave the last two columns
  // empty.
  form::gridRows(regular,
                 {
                     {labelBoxWidth, spbBoxWidth, lableMinWidthFlag, labelMaxWidthValue},
                     {labelBoxHeight, spbBoxHeight, lableMinHeightFlag, labelMaxHeightValue},
                     {labelSplitModes, cbbSplitModes},
                     {labelConnectDirections, cbbConnectDirections},
                 });
  // Column 3, which holds the limits, takes the spare width, so the editors stay next to their
  // captions.
  regular->setColumnStretch(3, 1);
  leftBox->addWidget(inerraticBoxInfo, 1);
  boxInfo->addWidget(leftBoxInfo, 3);

  QVBoxLayout* rightBox = kindColumn(boxInfoFrame, "rightBoxInfo", "irregularType",
                                     "rb_IrregularBox", &rb_IrregularBox);
  QWidget* rightBoxInfo = rightBox->parentWidget();
  irregularBoxInfo = form::styledFrame(rightBoxInfo, "irregularBoxInfo");
  QGridLayout* irregular = form::grid(irregularBoxInfo, {10, 8, 10, 8});
  labelPortNum = make<QLabel>(irregularBoxInfo, "labelPortNum");
  txtPortNum = make<QLabel>(irregularBoxInfo, "txtPortNum");
  pbIrregularPortConfig = make<QPushButton>(irregularBoxInfo, "pbIrregularPortConfig");
  // The button spans both columns, under the caption and the number.
  form::gridRows(irregular, {{labelPortNum, txtPortNum}, {Cell(pbIrregularPortConfig, 2)}});
  // Row 2 holds nothing. As the only row with a stretch it takes the spare height and keeps rows 0
  // and 1 at the top of the frame.
  irregular->setRowStretch(2, 1);
  rightBox->addWidget(irregularBoxInfo, 1);
  boxInfo->addWidget(rightBoxInfo, 2);
  left->addWidget(boxInfoFrame);

  displayGroupLabel = make<QLabel>(wLeftContent, "displayGroupLabel");
  pbMoreSettings = make<QPushButton>(wLeftContent, "pbMoreSettings");
  left->addWidget(titleRow(wLeftContent, displayGroupLabel, pbMoreSettings));
  QWidget* displayConfigFrame = form::styledFrame(wLeftContent, "displayConfigFrame");
  QVBoxLayout* display = form::vbox(displayConfigFrame, {10, 8, 10, 8});
  QHBoxLayout* limits = form::namedRow(displayConfigFrame, "displayLimit");
  QWidget* displayLimit = limits->parentWidget();
  QHBoxLayout* brightness = form::namedRow(displayLimit, "limitBrightness");
  QWidget* limitBrightness = brightness->parentWidget();
  brightnessRateText = make<QLabel>(limitBrightness, "brightnessRateText");
  brightnessPercentValue = make<QLabel>(limitBrightness, "brightnessPercentValue");
  brightnessPercentUnit = make<QLabel>(limitBrightness, "brightnessPercentUnit");
  form::fill(brightness, {brightnessRateText, brightnessPercentValue, brightnessPercentUnit});
  QHBoxLayout* oe = form::namedRow(displayLimit, "limitOE");
  QWidget* limitOE = oe->parentWidget();
  minOEText = make<QLabel>(limitOE, "minOEText");
  minOEValue = make<QLabel>(limitOE, "minOEValue");
  minOEUnit = make<QLabel>(limitOE, "minOEUnit");
  form::fill(oe, {minOEText, minOEValue, minOEUnit});
  // The fixed gap separates the two limits, and the stretch at the end keeps them together on the
  // left.
  form::fill(limits, {limitBrightness, Space{30}, limitOE, Stretch{1}});
  display->addWidget(displayLimit);
  displayPageList = make<QStackedWidget>(displayConfigFrame, "displayPageList");
  // The pages have to be in the stack before layOutHiddenPanels can do anything, since it walks
  // them by index and an empty stack gives it no work.
  fillChipPanelStack(displayPageList);
  display->addWidget(displayPageList, 1);
  left->addWidget(displayConfigFrame, 1);

  // Right: the module information and the history.
  QVBoxLayout* right = form::vbox(wRightContent, {}, 6);
  boardInfoLabel = make<QLabel>(wRightContent, "boardInfoLabel");
  right->addWidget(titleRow(wRightContent, boardInfoLabel, nullptr));
  QWidget* boardInfoFrame = form::styledFrame(wRightContent, "boardInfoFrame");
  QVBoxLayout* boardFrame = form::vbox(boardInfoFrame, {10, 8, 10, 8});
  QWidget* wBoardInfos = make<QWidget>(boardInfoFrame, "wBoardInfos");
  QGridLayout* infos = form::grid(wBoardInfos);
  infos->setVerticalSpacing(4);
  // The table holds addresses of the page's pointers, so the loop below can create a label and
  // store it in its member in one step. A new entry needs its two members in the class and a line
  // for its caption in retranslateForm; its place in the table is its place on the page.
  const struct {
    QLabel** caption;
    const char* captionName;
    QLabel** value;
    const char* valueName;
  } pairs[] = {
      {&labelBoardType, "labelBoardType", &txtBoardType, "txtBoardType"},
      {&labelDirverIC, "labelDirverIC", &txtDirverIC, "txtDirverIC"},
      {&labelDirverClass, "labelDirverClass", &txtDriverClass, "txtDriverClass"},
      {&labelMosIC, "labelMosIC", &txtMosIC, "txtMosIC"},
      {&labelScanNum, "labelScanNum", &txtScanNum, "txtScanNum"},
      {&labelBoardSize, "labelBoardSize", &txtBoardSize, "txtBoardSize"},
      {&labelBreakNum, "labelBreakNum", &txtBreakNum, "txtBreakNum"},
      {&labelDoubleClock, "labelDoubleClock", &txtDoubleClock, "txtDoubleClock"},
      {&labelIsJump, "labelIsJump", &txtIsJump, "txtIsJump"},
  };
  // Each pair is added by a call of its own, so the row number is carried along by hand: the nine
  // pairs take rows 0 to 8.
  int row = 0;
  QVector<QLabel*> values;
  // The Ignored width policy keeps a long value from widening the column, so it has to wrap
  // instead. That makes the needed height depend on the width, which is why the values are also
  // gathered for WrappedLabelHeights.
  for (const auto& pair : pairs) {
    *pair.caption = form::caption(wBoardInfos, pair.captionName);
    *pair.value = make<QLabel>(wBoardInfos, pair.valueName);
    // A long value ("Return-to-Zero Code Chip") goes on to a second line.
    (*pair.value)->setWordWrap(true);
    (*pair.value)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    form::gridRows(infos, {{*pair.caption, *pair.value}}, row++);
    values << *pair.value;
  }
  // Created after the loop because it takes a copy of the list: labels added later would be
  // missed. The grid's widget owns it, so the pointer is not kept.
  new WrappedLabelHeights(wBoardInfos, values);
  infos->setColumnStretch(1, 1);
  boardFrame->addWidget(wBoardInfos);
  QHBoxLayout* options = form::namedRow(boardInfoFrame, "wBoardOptions");
  QWidget* wBoardOptions = options->parentWidget();
  pbBoardInfos = make<QPushButton>(wBoardOptions, "pbBoardInfos");
  pbRGBExchange = make<QPushButton>(wBoardOptions, "pbRGBExchange");
  // With the stretch in front, both buttons stand at the right edge.
  form::fill(options, {Stretch{1}, pbBoardInfos, pbRGBExchange});
  boardFrame->addWidget(wBoardOptions);
  right->addWidget(boardInfoFrame);

  historyFilesLabel = make<QLabel>(wRightContent, "historyFilesLabel");
  right->addWidget(titleRow(wRightContent, historyFilesLabel, nullptr));
  QWidget* hitoryFilesFrame = form::styledFrame(wRightContent, "hitoryFilesFrame");
  QVBoxLayout* history = form::vbox(hitoryFilesFrame, {10, 8, 10, 8});
  QHBoxLayout* description = form::namedRow(hitoryFilesFrame, "historyDescription");
  QWidget* historyDescription = description->parentWidget();
  descriptionTone = make<QLabel>(historyDescription, "descriptionTone");
  descriptionMSG = make<QLabel>(historyDescription, "descriptionMSG");
  descriptionMSG->setWordWrap(true);
  form::fill(description, {descriptionTone, {descriptionMSG, 1}});
  history->addWidget(historyDescription);
  tableWidget = make<QTableWidget>(hitoryFilesFrame, "tableWidget");
  // Ignored takes the table's preferred width out of the layout. Since setSizePolicy replaces both
  // directions, the vertical policy is read back and passed on unchanged.
  tableWidget->setSizePolicy(QSizePolicy::Ignored, tableWidget->sizePolicy().verticalPolicy());
  // The arrow keys walk the cells; Tab goes on to the next widget.
  tableWidget->setTabKeyNavigation(false);
  // The table has the only stretch in its frame, and the frame has the only one in the right
  // column, so extra height becomes visible history rows.
  history->addWidget(tableWidget, 1);
  right->addWidget(hitoryFilesFrame, 1);

  // The command row.
  QHBoxLayout* operations = form::namedRow(this, "wOperations", {0, 4, 0, 0}, 10);
  QWidget* wOperations = operations->parentWidget();
  pbSmartSetting = make<QPushButton>(wOperations, "pbSmartSetting");
  // Filled before the other buttons exist: the loop below appends them behind the stretch, which
  // leaves this one alone on the left and the rest on the right.
  form::fill(operations, {pbSmartSetting, Stretch{1}});
  // By default Tab follows the order of creation, so these nine are made in the same order in
  // which the loop lays them out. Move a button in both places.
  pbSendConfig = make<QPushButton>(wOperations, "pbSendConfig");
  pbSynchronize = make<QPushButton>(wOperations, "pbSynchronize");
  pbLoad = make<QPushButton>(wOperations, "pbLoad");
  pbLoadFormFile = make<QPushButton>(wOperations, "pbLoadFormFile");
  pbSaveAsFile = make<QPushButton>(wOperations, "pbSaveAsFile");
  pbSaveToUDisk = make<QPushButton>(wOperations, "pbSaveToUDisk");
  pbReadFromCard = make<QPushButton>(wOperations, "pbReadFromCard");
  pbWriteIntoFlash = make<QPushButton>(wOperations, "pbWriteIntoFlash");
  pbSendToRAM = make<QPushButton>(wOperations, "pbSendToRAM");
  for (QPushButton* button : {pbSendConfig, pbSynchronize, pbLoad, pbLoadFormFile, pbSaveAsFile,
                              pbSaveToUDisk, pbReadFromCard, pbWriteIntoFlash, pbSendToRAM}) {
    // A minimum, not a fixed size: a longer translated text can still take more width where the
    // row has it.
    button->setMinimumSize(96, 32);
    operations->addWidget(button);
  }
  pageLayout->addWidget(wOperations);
}

// To be called after the panels' contents or texts have changed. While the page itself is off
// screen isVisible is false for the current panel too, so every panel is laid out then; once the
// page is shown, the current one is left to Qt.
void ReceiverConfigPage::layOutHiddenPanels() {
  // A widget that is not on show leaves its layout's requests unanswered,
  // so a panel refitted behind the shown one would keep the widths it had
  // before. The stack is as wide as its widest panel: that stale width
  // would place the page's columns until the panel is first shown.
  for (int index = 0; index < displayPageList->count(); ++index)
    if (QWidget* panel = displayPageList->widget(index); !panel->isVisible()) layOutTree(panel);
  // The stack has to be told by hand: a hidden page does not pass a change of its size hint up to
  // the layout it sits in.
  displayPageList->updateGeometry();
}

// Can be called again after each language change, but only after setupForm, as it uses the widgets
// without checking them. It sets fixed texts only: limits, module values and combo box entries are
// not touched, so any of those that need translating have to be refilled elsewhere. The context
// string is part of each lookup and has to match the one in the translation files; otherwise the
// English source text appears.
void ReceiverConfigPage::retranslateForm() {
  setWindowTitle(QCoreApplication::translate("ReceiverConfigPageClass", "ReceiverConfigPage"));
  boxGroupLabel->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Cabinet Information"));
  pbPortExchange->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Group Swap"));
  rb_InerraticBox->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Regular"));
  // The full-width colon belongs to the lookup key. Typed as an ASCII colon, the text would no
  // longer match its translation and would stay English. The same goes for the space before the
  // colon in some of the captions below.
  labelBoxWidth->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Width(pix)："));
  lableMinWidthFlag->setText(QCoreApplication::translate("ReceiverConfigPageClass", "<="));
  labelBoxHeight->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Height(pix)："));
  lableMinHeightFlag->setText(QCoreApplication::translate("ReceiverConfigPageClass", "<="));
  labelSplitModes->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Split Style："));
  labelConnectDirections->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Cascade："));
  rb_IrregularBox->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Irregular"));
  labelPortNum->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Group Num："));
  pbIrregularPortConfig->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Construct"));
  displayGroupLabel->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Performance Settings"));
  pbMoreSettings->setText(QCoreApplication::translate("ReceiverConfigPageClass", "More Settings"));
  brightnessRateText->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Brightness Percent ："));
  // The unit is a label apart from the number, so an updated value needs no translated text around
  // it.
  brightnessPercentUnit->setText(QCoreApplication::translate("ReceiverConfigPageClass", "%"));
  minOEText->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Minimum OE ："));
  minOEUnit->setText(QCoreApplication::translate("ReceiverConfigPageClass", "ns"));
  boardInfoLabel->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Module Information"));
  labelBoardType->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Module Type ："));
  labelDirverIC->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Driver Chip ："));
  labelDirverClass->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Driver Class ："));
  labelMosIC->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Decoding ："));
  labelScanNum->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Scan Mode ："));
  labelBoardSize->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Module Size ："));
  labelBreakNum->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Breaks ："));
  labelDoubleClock->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Double-Clock ："));
  labelIsJump->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Exist Null ："));
  pbBoardInfos->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Details"));
  pbRGBExchange->setText(QCoreApplication::translate("ReceiverConfigPageClass", "RGB Swap"));
  historyFilesLabel->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "History Files"));
  descriptionTone->setText(QCoreApplication::translate("ReceiverConfigPageClass", "*"));
  descriptionMSG->setText(
      QCoreApplication::translate("ReceiverConfigPageClass", "Double click to load file content."));
  pbSmartSetting->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Smart Settings"));
  pbSendConfig->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Send Config"));
  pbSynchronize->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Synchronization"));
  pbLoad->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Load"));
  pbLoadFormFile->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Load File"));
  pbSaveAsFile->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Save File"));
  pbSaveToUDisk->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Save U-Disk"));
  pbReadFromCard->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Read Back"));
  // Several button texts are close to each other: "Save" is the write into the cards' flash, while
  // "Save File" and "Save U-Disk" belong to other buttons, and "Send" is not "Send Config". Go by
  // the member name when looking for a handler.
  pbWriteIntoFlash->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Save"));
  pbSendToRAM->setText(QCoreApplication::translate("ReceiverConfigPageClass", "Send"));
}
