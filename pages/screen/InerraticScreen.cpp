/*
 * Edits one display as a grid of receiving cards, where a cell is empty, blank or active on a
 * chain given by sending card and port. The display behind displayRef holds the data; the grid
 * control only paints it, and its row 0 and column 0 are headers, so grid cell (1,1) is card
 * (0,0). activate loads the form, the buttons and the grid from the display, after which clicks
 * and spin boxes write to the display first and then repaint the cells concerned. Handlers of the
 * spin boxes act only while a box has the keyboard focus, which separates the user's edits from
 * values set by code. Port counts come from the sending card through a gated request that may
 * answer late.
 */
#include "pages/screen/InerraticScreen.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/corelink/CardChain.h"
#include "app/corelink/DisplayRef.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/DeviceGate.h"
#include "app/settings/ScreenColors.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"
#include "pages/screen/ScreenLog.h"
#include "pages/screen/ScreenPalette.h"

namespace {

// The three cell texts in the current language.
struct CellTexts {
  // The translations run when an object is constructed, so a new CellTexts follows the current
  // language. The order of the placeholders has to match the arguments in updateCellText.
  QString active =
      InerraticScreen::tr("Sending: %1\nPort: %2\nReceiving: %3\nWidth: %4\nHeight: %5");
  QString blank = InerraticScreen::tr("Sending:\nNull\nWidth: %1\nHeight: %2");
  QString empty = InerraticScreen::tr("Sending:\nPort:\nReceiving:0\nWidth: %1\nHeight: %2");
};

// Set while a refresh runs, so that its cells share one translation.
const CellTexts* refreshTexts = nullptr;

constexpr int kHeaderSize = 30;
constexpr int kCellSize = 96;
constexpr int kButtonSide = 30;
constexpr int kPortRowHeight = 40;
// Lies inside the 16 to 2048 range of the size boxes; a value outside it would be clamped there
// and differ from what resetAllCards writes to the cards.
constexpr int kResetSize = 64;
constexpr int kPortRetryMs = 200;
const QColor kHeaderColor(0x8E, 0xAB, 0x3D);

// Packs red into the lowest byte and blue into the third, the COLORREF layout of Windows. The
// header colour 8E, AB, 3D becomes 0x3DAB8E.
unsigned hostColor(const QColor& c) {
  return unsigned(c.red()) + unsigned(c.green()) * 256u + unsigned(c.blue()) * 65536u;
}

// The checked radio button's index, read from the end of its object name;
// 0 without a checked button.
int checkedNumber(const QWidget* box) {
  // A name such as rbProtID_12 gives 12. Radio buttons under one parent exclude each other by
  // default, so at most one is found checked.
  for (const QRadioButton* b : box->findChildren<QRadioButton*>())
    if (b->isChecked()) return b->objectName().section(QLatin1Char('_'), -1).toInt();
  return 0;
}

// Checks the button named prefix + n, or prefix + 0 when there is none and n
// is not 0.
void checkNumbered(QWidget* box, const QString& prefix, int n) {
  // With four port buttons, n = 5 finds no match and falls back to button 0. setChecked does not
  // raise clicked, so a check made here does not run onSenderButtonChecked.
  if (auto* b = box->findChild<QRadioButton*>(prefix + QString::number(n))) {
    b->setChecked(true);
  } else if (n != 0) {
    if (auto* first = box->findChild<QRadioButton*>(prefix + QLatin1Char('0')))
      first->setChecked(true);
  }
}

// Deletes the layout along with the buttons, since a widget takes a new layout only once the old
// one is gone. The child list is copied first because each delete removes an entry from the
// original. Do not call it for a box whose button is still delivering a signal.
void clearBox(QWidget* box) {
  const QObjectList children = box->children();
  for (QObject* child : children) {
    if (child->isWidgetType()) static_cast<QWidget*>(child)->hide();
    delete child;
  }
}

QString buttonStyle(const QString& background, bool sender, int index) {
  // The label is index + 1, so port indexes up to 8 show one digit; from index 9, labelled 10, the
  // left margin shrinks to make room for two.
  const QString indicator = sender ? QStringLiteral("margin-left:8px;")
                                   : (index <= 8 ? QStringLiteral("margin-left:8px;")
                                                 : QStringLiteral("margin-left:3px;"));
  const QString checkedBorder =
      sender ? QStringLiteral("2px dashed #009AD6") : QStringLiteral("1px solid #009AD6");
  const QString size = sender ? QStringLiteral(
                                    "min-width:30px;max-width:30px;min-height:30px;"
                                    "max-height:30px;")
                              : QStringLiteral("min-width:30px;max-height:30px;");
  // The four strings are filled in by one arg call, so the percent signs inside the background
  // colour are not taken for placeholders.
  return QStringLiteral(
             "QRadioButton{%1font-size:14px;font-style:normal;font-weight:500;"
             "font-family:'Microsoft YaHei UI';color:rgba(55,55,55,50%);"
             "border:1px solid #979797;border-radius:4px;background:%2;spacing:0px;}"
             "QRadioButton:hover{color:rgba(55,55,55,35%);border:2px ridge #858585;}"
             "QRadioButton:checked{color:rgba(55,55,55,100%);border:%3;}"
             // Drawn by the sheet, not the platform style, which would
             // still paint a dot into the empty indicator.
             "QRadioButton::indicator{width:0px;height:0px;border:none;background:none;"
             "image:none;%4}")
      .arg(size, background, checkedBorder, indicator);
}

QString senderBackground(int i) {
  switch (i) {
    case 1:
      return QStringLiteral("rgba(229, 245, 245, 100%)");
    case 2:
      return QStringLiteral("rgba(245, 245, 229, 100%)");
    case 3:
      return QStringLiteral("rgba(224, 229, 245, 100%)");
    default:
      return QStringLiteral("rgba(245, 245, 245, 100%)");
  }
}

// Port 0 and ports beyond the end of the colour list get the grey; the others take the entry with
// their own index.
QString portBackground(int q) {
  const QStringList& colours = CommonService::cardColors();
  return q >= 1 && q < colours.size() ? colours[q] : QStringLiteral("#858585");
}

void logGridClick(const char* kind, int row, int column) {
  qCDebug(lcScreen) << "Grid callback:";
  qCDebug(lcScreen).nospace() << "\tEvent type: " << kind;
  qCDebug(lcScreen).nospace() << "\t\trow: " << row;
  qCDebug(lcScreen).nospace() << "\t\tcolumn: " << column;
}

}  // namespace

// The order matters: buildForm creates hostContainer, which the grid control needs as its parent,
// and the signals are connected last.
InerraticScreen::InerraticScreen(QWidget* parent) : ScreenEditor(parent) {
  buildForm();
  // The control fills hostContainer; hostContainer stays a plain widget.
  host.create(
      hostContainer, 0, 0, hostContainer->width(), hostContainer->height(),
      [this](int r, int c) { onGridLeftClicked(r, c); },
      [this](int r, int c) { onGridRightClicked(r, c); },
      [this](int r, int c) { onGridLeftClicked(r, c); });
  followGridArea(gridHost, host);
  groupsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  groupsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Set before connectSignals because a range that excludes the current value changes it and emits
  // valueChanged, as happens to a new box at 0 given a minimum of 1.
  for (QSpinBox* box : {sbLocationX, sbLocationY}) box->setRange(0, 2048);
  for (QSpinBox* box : {sbRows, sbColumns}) box->setRange(1, 256);
  for (QSpinBox* box : {sbCardWidth, sbCardHeight}) box->setRange(16, 2048);
  for (QSpinBox* box : {sbLocationX, sbLocationY, sbRows, sbColumns, sbCardWidth, sbCardHeight})
    box->setSingleStep(1);
  wAutoLineTypes->hide();
  labels[6]->hide();
  // The action runs either inside request, while portCount waits for it, or later from the retry
  // timer. pendingPortCard carries the card to ask for, and -1 means that no question is open.
  portLookup = new GatedRetry(
      DeviceGate::instance(),
      [this] {
        const int card = pendingPortCard;
        if (card < 0) return;
        portCounts[card] = RyxCoreAPI::instance().transGetPortCount(card);
        // Cleared before the buttons are rebuilt, because the user may have moved to another
        // sending card meanwhile; portCount can then open a new question for that card.
        pendingPortCard = -1;
        // Answered later from the retry timer: the buttons follow now.
        if (!askingPorts) rebuildPortButtons(currentSender());
      },
      kPortRetryMs, this);
  connectSignals();
}

// Runs while hostContainer still exists, since QWidget deletes child widgets only after this body
// has finished. The grid control thus goes before the widget it was created in.
InerraticScreen::~InerraticScreen() { host.destroy(); }

// ---- The form ----

void InerraticScreen::buildForm() {
  using form::make;
  // Creates the widgets that the rest of the class reaches through its members. Object names
  // matter here beyond styling, as the radio buttons made later are found and numbered by theirs.
  setObjectName(QStringLiteral("screen_Inerratic"));
  resize(998, 789);
  QHBoxLayout* outer = form::hbox(this, {}, 0);
  auto* pageLeft = make<QWidget>(this, "pageLeft");
  auto* pageRight = make<QWidget>(this, "pageRight", {250, 0});
  form::fill(outer, {pageLeft, pageRight});

  auto* left = new QVBoxLayout(pageLeft);
  auto* top = new QHBoxLayout;
  radioStandard = make<QRadioButton>(pageLeft, "radioStandard", {100, 0});
  radioComplex = make<QRadioButton>(pageLeft, "radioComplex", {100, 0});
  labels[8] = make<QLabel>(pageLeft, "groupItemName8");
  sbLocationX = make<QSpinBox>(pageLeft, "sbLocationX");
  labels[9] = make<QLabel>(pageLeft, "groupItemName9");
  sbLocationY = make<QSpinBox>(pageLeft, "sbLocationY");
  labels[10] = make<QLabel>(pageLeft, "groupItemName10");
  sbRows = make<QSpinBox>(pageLeft, "sbRows");
  // Elsewhere the index into labels equals the number in the object name; slot 0 is the exception
  // and holds groupItemName11, the caption of the columns box.
  labels[0] = make<QLabel>(pageLeft, "groupItemName11");
  sbColumns = make<QSpinBox>(pageLeft, "sbColumns");
  form::fill(top, {radioStandard, radioComplex, labels[8], sbLocationX, labels[9], sbLocationY,
                   labels[10], sbRows, labels[0], sbColumns, form::Stretch{}});
  left->addLayout(top);
  gridHost = make<QScrollArea>(pageLeft, "gridHost");
  // Only a frame round the grid control, which takes the keys itself: no
  // tab stop of its own.
  gridHost->setFocusPolicy(Qt::NoFocus);
  gridHost->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gridHost->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gridHost->setWidgetResizable(true);
  // Made without a parent because setWidget below passes its ownership to the scroll area.
  hostContainer = make<QWidget>(nullptr, "hostContainer");
  hostContainer->resize(728, 737);
  hostContainer->setFocusPolicy(Qt::ClickFocus);
  gridHost->setWidget(hostContainer);
  left->addWidget(gridHost, 1);

  QVBoxLayout* right = form::vbox(pageRight, {0, 30, 9, 9});
  groupsScroll = make<QScrollArea>(pageRight, "groupsScroll");
  groupsScroll->setWidgetResizable(true);
  groupsScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  right->addWidget(groupsScroll);
  auto* contents = make<QWidget>(nullptr, "scrollContents");
  groupsScroll->setWidget(contents);
  auto* groups = new QVBoxLayout(contents);

  groupSender = make<QWidget>(contents, "groupSender", {0, 240});
  auto* sender = new QVBoxLayout(groupSender);
  groupNames[0] = make<QLabel>(groupSender, "groupName1");
  labels[2] = make<QLabel>(groupSender, "groupItemName2");
  wSendIDs = make<QWidget>(groupSender, "wSendIDs");
  wSendIDs->setMinimumHeight(36);
  wSendIDs->setMaximumHeight(38);
  labels[3] = make<QLabel>(groupSender, "groupItemName3");
  wPortIDs = make<QWidget>(groupSender, "wPortIDs");
  wPortIDs->setMaximumHeight(74);
  form::fill(sender, {groupNames[0], labels[2], wSendIDs, labels[3], wPortIDs, form::Stretch{}});

  groupReceiver = make<QWidget>(contents, "groupReceiver", {0, 160});
  auto* receiver = new QGridLayout(groupReceiver);
  groupNames[1] = make<QLabel>(groupReceiver, "groupName2");
  labels[4] = make<QLabel>(groupReceiver, "groupItemName4");
  sbCardWidth = make<QSpinBox>(groupReceiver, "sbCardWidth");
  pbSetInColumn = make<QPushButton>(groupReceiver, "pbSetInColumn");
  labels[5] = make<QLabel>(groupReceiver, "groupItemName5");
  sbCardHeight = make<QSpinBox>(groupReceiver, "sbCardHeight");
  pbSetInRow = make<QPushButton>(groupReceiver, "pbSetInRow");
  cbSetAsEmpty = make<QCheckBox>(groupReceiver, "cbSetAsEmpty");
  form::gridRows(receiver, {
                               {{groupNames[1], 3}},
                               {labels[4], sbCardWidth, pbSetInColumn},
                               {labels[5], sbCardHeight, pbSetInRow},
                               {{cbSetAsEmpty, 3}},
                           });

  groupOperator = make<QWidget>(contents, "groupOperator");
  groupOperator->setMinimumHeight(200);
  auto* operations = new QVBoxLayout(groupOperator);
  groupNames[2] = make<QLabel>(groupOperator, "groupName3");
  cbHideLines = make<QCheckBox>(groupOperator, "cbHideLines");
  pbResetAll = make<QPushButton>(groupOperator, "pbResetAll");
  labels[6] = make<QLabel>(groupOperator, "groupItemName6");
  wAutoLineTypes = make<QWidget>(groupOperator, "wAutoLineTypes");
  auto* autoLines = new QGridLayout(wAutoLineTypes);
  for (int i = 0; i < 8; ++i) {
    auto* b = new QPushButton(wAutoLineTypes);
    b->setObjectName(QStringLiteral("pbAutoLineType_%1").arg(i));
    autoLines->addWidget(b, i / 4, i % 4);
  }
  form::fill(operations,
             {groupNames[2], cbHideLines, pbResetAll, labels[6], wAutoLineTypes, form::Stretch{}});

  form::fill(groups, {{groupSender, 15}, {groupReceiver, 9}, {groupOperator, 11}});
  // Last, because it sets texts through the label, button and check box pointers filled above.
  retranslate();
}

void InerraticScreen::retranslate() {
  radioStandard->setText(tr("Standard"));
  radioComplex->setText(tr("Complex"));
  labels[8]->setText(tr("X："));
  labels[9]->setText(tr("Y："));
  labels[10]->setText(tr("Rows："));
  labels[0]->setText(tr("Columns："));
  groupNames[0]->setText(tr("Sending Card"));
  labels[2]->setText(tr("Card Number ："));
  labels[3]->setText(tr("Port Number ："));
  groupNames[1]->setText(tr("Receiving Card"));
  labels[4]->setText(tr("Width ："));
  pbSetInColumn->setText(tr("As Column"));
  labels[5]->setText(tr("Height ："));
  pbSetInRow->setText(tr("As Row"));
  cbSetAsEmpty->setText(tr("Set Blank"));
  groupNames[2]->setText(tr("Instant Options"));
  cbHideLines->setText(tr("Hide Lines"));
  pbResetAll->setText(tr("Reset All"));
  labels[6]->setText(tr("Quick Connect ："));
}

// Called once, from the constructor. valueChanged also fires when code calls setValue, so the spin
// box handlers have to filter such calls themselves. Sender buttons are absent here, being
// connected anew whenever they are rebuilt.
void InerraticScreen::connectSignals() {
  const auto valueChanged = qOverload<int>(&QSpinBox::valueChanged);
  connect(sbLocationX, valueChanged, this, &InerraticScreen::onDisplayXChanged);
  connect(sbLocationY, valueChanged, this, &InerraticScreen::onDisplayYChanged);
  connect(sbRows, valueChanged, this, &InerraticScreen::onRowsOrColumnsChanged);
  connect(sbColumns, valueChanged, this, &InerraticScreen::onRowsOrColumnsChanged);
  connect(sbCardWidth, valueChanged, this, &InerraticScreen::onCardSizeChanged);
  connect(sbCardHeight, valueChanged, this, &InerraticScreen::onCardSizeChanged);
  connect(pbSetInColumn, &QPushButton::clicked, this, &InerraticScreen::onUseCardWidthClicked);
  connect(pbSetInRow, &QPushButton::clicked, this, &InerraticScreen::onUseCardHeightClicked);
  connect(cbSetAsEmpty, &QCheckBox::toggled, this, &InerraticScreen::onIsVirtualToggled);
  connect(cbHideLines, &QCheckBox::toggled, this, &InerraticScreen::onIsHideLineToggled);
  connect(pbResetAll, &QPushButton::clicked, this, &InerraticScreen::onResetAllClicked);
  for (QPushButton* b : wAutoLineTypes->findChildren<QPushButton*>())
    connect(b, &QPushButton::clicked, this, &InerraticScreen::onAutoLineButtonClicked);
  connect(radioComplex, &QRadioButton::toggled, this, &InerraticScreen::onRadioComplexClicked);
}

// ---- Activation and the grid ----

bool InerraticScreen::live() const { return displayRef != nullptr && isVisible(); }

void InerraticScreen::activate() {
  if (!displayRef) return;
  radioStandard->setChecked(true);
  // Blocked so that this reset does not reach onRadioComplexClicked.
  radioComplex->blockSignals(true);
  radioComplex->setChecked(false);
  radioComplex->blockSignals(false);
  sbLocationX->setValue(displayRef->getDisplayLeft());
  sbLocationY->setValue(displayRef->getDisplayTop());
  int rows = displayRef->getRevNumV();
  int columns = displayRef->getRevNumH();
  // A count below 1 is corrected in the display too, so that the grid has at least one cell and
  // card (0,0), read further down for the size boxes, lies within the counts.
  if (rows < 1) {
    displayRef->setRevNumV(1);
    rows = 1;
  }
  if (columns < 1) {
    displayRef->setRevNumH(1);
    columns = 1;
  }
  sbRows->setValue(rows);
  sbColumns->setValue(columns);
  if (deviceSource) devices = deviceSource();
  // Counts learned during an earlier activation are dropped, so the sending card is asked again
  // before the port buttons rely on them.
  portCounts.clear();
  rebuildSenderButtons();
  rebuildPortButtons(currentSender());
  sbCardWidth->setValue(displayRef->revGetWidthUser(0, 0));
  sbCardHeight->setValue(displayRef->revGetHeightUser(0, 0));
  // The frame sets the grid's row and column counts, which refresh then walks; it has to come
  // first.
  rebuildGridFrame();
  refresh();
  rebuildConnectionLines();
}

void InerraticScreen::rebuildGridFrame() {
  // One more than the cards each way, for the headers. A display of 2 rows and 3 columns gets a
  // grid of 3 by 4, with cards in rows 1 to 2 and columns 1 to 3.
  const int rows = sbRows->value() + 1;
  const int columns = sbColumns->value() + 1;
  host.setRowCount(rows);
  host.setColCount(columns);
  host.setRowHeight(0, kHeaderSize);
  host.setColWidth(0, kHeaderSize);
  for (int i = 1; i < rows; ++i) {
    host.setRowHeight(i, kCellSize);
    host.setCellText(i, 0, QString::number(i));
    host.setCellBkColor(i, 0, hostColor(kHeaderColor));
  }
  for (int j = 1; j < columns; ++j) {
    host.setColWidth(j, kCellSize);
    host.setCellText(0, j, QString::number(j));
    host.setCellBkColor(0, j, hostColor(kHeaderColor));
  }
}

// Takes grid coordinates and ignores the headers. The state is tested in a fixed order, active,
// then blank, with empty as the rest, and text and both colours are derived from it together.
void InerraticScreen::updateCellText(int row, int column) {
  if (row == 0 || column == 0 || !displayRef) return;
  const int r = row - 1, c = column - 1;
  const int id = displayRef->revGetID(r, c);
  const int sending = displayRef->revGetTransID(r, c);
  const int port = displayRef->revGetNetport(r, c);
  const int width = displayRef->revGetWidthUser(r, c);
  const int height = displayRef->revGetHeightUser(r, c);
  // During a refresh this copies the shared strings, which is cheap with QString's implicit
  // sharing; otherwise it translates afresh. In both cases the reference keeps the temporary alive
  // to the end of the method.
  const CellTexts& texts = refreshTexts ? *refreshTexts : CellTexts();
  const QString w = QString::number(width), h = QString::number(height);
  QString text;
  QColor fg, bg;
  // One pass over each text for all its numbers.
  if (displayRef->revIsActive(r, c)) {
    // Numbers are stored from 0 and shown from 1: sending card 0, port 1 and id 4 read as 1, 2 and
    // 5.
    text = texts.active.arg(QString::number(sending + 1), QString::number(port + 1),
                            QString::number(id + 1), w, h);
    fg = QColor(0x28, 0x3F, 0x84);
    bg = screenpalette::background(sending);
  } else if (displayRef->revIsVirtual(r, c)) {
    text = texts.blank.arg(w, h);
    fg = QColor(0xD0, 0xD0, 0xD0);
    bg = QColor(0x94, 0x94, 0x94);
  } else {
    text = texts.empty.arg(w, h);
    fg = QColor(0x98, 0x98, 0x98);
    bg = QColor(0xFA, 0xFA, 0xFA);
  }
  host.setCellText(row, column, text);
  host.setCellFgColor(row, column, hostColor(fg));
  host.setCellBkColor(row, column, hostColor(bg));
}

void InerraticScreen::refresh() {
  const int rows = host.rowCount();
  const int columns = host.colCount();
  // The cell texts are translated once for the whole frame.
  const CellTexts texts;
  refreshTexts = &texts;
  for (int i = 1; i < rows; ++i)
    for (int j = 1; j < columns; ++j) updateCellText(i, j);
  // Cleared before texts goes out of scope; otherwise the next single-cell update would follow a
  // dangling pointer.
  refreshTexts = nullptr;
}

void InerraticScreen::rebuildConnectionLines() {
  // Starts from nothing, so running it again does not double the nodes. Without a display the grid
  // is left with no lines.
  host.removeAllConnNodes();
  if (!displayRef) return;
  struct Node {
    int id, sending, port, row, column;
  };
  std::vector<Node> active;
  const int rows = displayRef->getRevNumV();
  const int columns = displayRef->getRevNumH();
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j)
      if (displayRef->revIsActive(i, j))
        active.push_back({displayRef->revGetID(i, j), displayRef->revGetTransID(i, j),
                          displayRef->revGetNetport(i, j), i + 1, j + 1});
  // The scan above goes row by row, while a chain may wind through the grid. Sorting by id hands
  // the nodes over in chain order: cards met as 2, 0, 1 are added as 0, 1, 2. Equal ids from
  // different chains keep their scan order.
  std::stable_sort(active.begin(), active.end(),
                   [](const Node& a, const Node& b) { return a.id < b.id; });
  for (const Node& n : active)
    host.addConnNode(n.sending, n.port, hostColor(screenpalette::cardColor(n.port)), n.row,
                     n.column);
}

// ---- Sending-card and port buttons ----

void InerraticScreen::rebuildSenderButtons() {
  // Read before clearBox deletes the buttons that hold the choice; it is restored at the end, or
  // falls back to button 0 if that card no longer has a button.
  const int current = currentSender();
  clearBox(wSendIDs);
  // With no controller or one, a single button is offered, so the layout can be edited offline.
  // The loop stops at four, and fixed-size blanks fill the unused places: three controllers give
  // three buttons and one blank.
  const int n = devices >= 2 ? devices : 1;
  auto* layout = new QGridLayout(wSendIDs);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 4; ++i) {
    if (i < n) {
      auto* b = new QRadioButton(QString::number(i + 1), wSendIDs);
      b->setFixedSize(kButtonSide, kButtonSide);
      b->setObjectName(QStringLiteral("rbSenderID_%1").arg(i));
      b->setStyleSheet(buttonStyle(senderBackground(i), true, i));
      layout->addWidget(b, 0, i);
      b->show();
    } else {
      auto* place = new QWidget(wSendIDs);
      place->setFixedSize(kButtonSide, kButtonSide);
      layout->addWidget(place, 0, i);
    }
  }
  checkSenderButton(current);
  // Uses clicked rather than toggled, so restoring the choice in code does not rebuild the ports.
  // The old connections vanished with the deleted buttons.
  for (QRadioButton* b : wSendIDs->findChildren<QRadioButton*>())
    connect(b, &QRadioButton::clicked, this, &InerraticScreen::onSenderButtonChecked);
}

// Returns at least 2, also for a card beyond the connected controllers. A known count comes from
// portCounts; otherwise one question may be opened. While another is pending the answer is 2, and
// the buttons are rebuilt when that one completes.
int InerraticScreen::portCount(int card) {
  if (devices < 1 || card >= devices) return 2;
  const auto known = portCounts.find(card);
  if (known != portCounts.end()) return std::max(2, known->second);
  // Only the editor on screen asks the sending card, and only through the
  // device gate; until the answer is in, two ports are offered.
  if (isVisible() && pendingPortCard < 0) {
    pendingPortCard = card;
    // Tells the action that rebuildPortButtons is already waiting for this result. Without the
    // flag, an immediate answer would start a second rebuild inside the first.
    askingPorts = true;
    portLookup->request();  // answers at once while the gate is free
    askingPorts = false;
    // Looked up again because request may have run the action at once. If the gate was busy there
    // is still no entry, and the provisional 2 is returned.
    const auto answered = portCounts.find(card);
    if (answered != portCounts.end()) return std::max(2, answered->second);
  }
  return 2;
}

void InerraticScreen::rebuildPortButtons(int card) {
  // The checked port is remembered before the old buttons go. If the new count is smaller and that
  // port is missing, checkPortButton selects port 0.
  const int current = currentPort();
  const int count = portCount(card);
  clearBox(wPortIDs);
  // Rounds up to full rows of four: 6 ports give 2 rows, a port box 80 pixels high, a group 280
  // pixels high, and two blanks after the sixth button.
  const int rows = (count + 3) / 4;
  groupSender->setFixedHeight(rows * kPortRowHeight + 200);
  wPortIDs->setFixedHeight(rows * kPortRowHeight);
  auto* layout = new QGridLayout(wPortIDs);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int q = 0; q < rows * 4; ++q) {
    if (q < count) {
      auto* b = new QRadioButton(QString::number(q + 1), wPortIDs);
      b->setMinimumWidth(kButtonSide);
      b->setMaximumHeight(kButtonSide);
      b->setFixedSize(kButtonSide, kButtonSide);
      b->setObjectName(QStringLiteral("rbProtID_%1").arg(q));
      b->setStyleSheet(buttonStyle(portBackground(q), false, q));
      layout->addWidget(b, q / 4, q % 4);
      b->show();
    } else {
      auto* place = new QWidget(wPortIDs);
      place->setFixedSize(kButtonSide, kButtonSide);
      layout->addWidget(place, q / 4, q % 4);
    }
  }
  // Port buttons need no handler, because placeCard reads the checked one when a cell is clicked.
  checkPortButton(current);
}

void InerraticScreen::checkSenderButton(int card) {
  checkNumbered(wSendIDs, QStringLiteral("rbSenderID_"), card);
}

// The prefix has to stay spelled exactly as in rebuildPortButtons, since the buttons are found by
// name.
void InerraticScreen::checkPortButton(int port) {
  checkNumbered(wPortIDs, QStringLiteral("rbProtID_"), port);
}

// Both readers give 0 when nothing is checked, so the first build, with empty boxes, starts on the
// first button.
int InerraticScreen::currentSender() const { return checkedNumber(wSendIDs); }
int InerraticScreen::currentPort() const { return checkedNumber(wPortIDs); }

void InerraticScreen::onSenderButtonChecked(bool) {
  auto* b = qobject_cast<QRadioButton*>(sender());
  if (b && b->objectName().contains(QLatin1String("rbSenderID_"))) b->setChecked(true);
  // Replaces only the port buttons. The sender button whose signal is being handled stays alive,
  // which clearBox on its own box would not allow.
  rebuildPortButtons(currentSender());
}

// The cached port counts go even when the editor is hidden, as they belong to the former set of
// controllers.
void InerraticScreen::onConnectedDeviceChanged(int count) {
  devices = count;
  portCounts.clear();
  // A hidden editor only keeps the count: its buttons follow on activation.
  if (!live()) return;
  rebuildSenderButtons();
  rebuildPortButtons(currentSender());
}

// ---- Cell clicks ----

bool InerraticScreen::selectedCell(int* row, int* column) const {
  // Scans row by row from 1, past the headers, and takes the first cell whose lowest state bit is
  // set. The outputs are grid coordinates and stay untouched when false is returned, so callers
  // have to test the result.
  const int rows = host.rowCount();
  const int columns = host.colCount();
  for (int i = 1; i < rows; ++i)
    for (int j = 1; j < columns; ++j)
      if (host.cellState(i, j) & 1) {
        *row = i;
        *column = j;
        return true;
      }
  return false;
}

void InerraticScreen::onGridLeftClicked(int row, int column) {
  logGridClick("Selected", row, column);
  // Takes the focus away from the spin boxes before selectCard fills them. With the focus still in
  // a size box, setting the width would count as an edit and store it together with the previous
  // card's height.
  hostContainer->setFocus(Qt::OtherFocusReason);
  if (row == 0 || column == 0 || !displayRef) return;
  // A cell in use is only selected, so a second click does not place it again or give it a new id;
  // an empty one receives a card.
  if (!displayRef->revIsInit(row - 1, column - 1)) {
    selectCard(row, column);
  } else {
    placeCard(row, column);
  }
}

void InerraticScreen::selectCard(int row, int column) {
  const int r = row - 1, c = column - 1;
  checkSenderButton(displayRef->revGetTransID(r, c));
  checkPortButton(displayRef->revGetNetport(r, c));
  sbCardWidth->setValue(displayRef->revGetWidthUser(r, c));
  sbCardHeight->setValue(displayRef->revGetHeightUser(r, c));
  // Only reflects the card: the toggle acts on a selected blank card by
  // making it blank again, which it already is.
  cbSetAsEmpty->setChecked(displayRef->revIsVirtual(r, c));
}

void InerraticScreen::placeCard(int row, int column) {
  const int r = row - 1, c = column - 1;
  const int sending = currentSender();
  const int port = currentPort();
  int id = 0;
  // The id is worked out and the limit checked before the first write, so a refused click leaves
  // the cell as it was. Ids start at 0, which makes kMaxChainCards - 1 the last one allowed. Blank
  // cards take no id and skip the check.
  if (!cbSetAsEmpty->isChecked()) {
    DisplayCardStore store(*displayRef);
    id = cardchain::nextId(store, sending, port);
    if (id >= cardchain::kMaxChainCards) {
      QelMessageBox::showMessage(findTopLevelWindow(this), tr("Tips"),
                                 tr("A port chain holds at most 256 receiving cards."), 0, 1);
      return;
    }
  }
  displayRef->revSetWidthUser(r, c, sbCardWidth->value());
  displayRef->revSetHeightUser(r, c, sbCardHeight->value());
  if (cbSetAsEmpty->isChecked()) {
    displayRef->revEnterVirtual(r, c);
  } else {
    displayRef->revSetTransID(r, c, sending);
    displayRef->revSetNetport(r, c, port);
    displayRef->revSetID(r, c, id);
    displayRef->revEnterActive(r, c);
    // The new card has the next id of its chain, so its node can simply be added without
    // rebuilding the lines.
    host.addConnNode(sending, port, hostColor(screenpalette::cardColor(port)), row, column);
  }
  updateCellText(row, column);
}

// Empties the clicked cell. For an active card it also empties the other places that membersFrom
// returns for its chain; a blank card belongs to no chain and goes alone.
void InerraticScreen::onGridRightClicked(int row, int column) {
  logGridClick("Backout", row, column);
  if (row == 0 || column == 0 || !displayRef) return;
  const int r = row - 1, c = column - 1;
  if (displayRef->revIsInit(r, c)) return;
  if (displayRef->revIsActive(r, c)) {
    DisplayCardStore store(*displayRef);
    // The list is complete before the first card changes state, so the loop does not search a
    // chain that it is taking apart. Its places count from 0, hence the + 1 for the grid.
    const auto cut =
        cardchain::membersFrom(store, displayRef->revGetTransID(r, c),
                               displayRef->revGetNetport(r, c), displayRef->revGetID(r, c));
    for (const CardPlace& p : cut) {
      displayRef->revEnterInit(p.row, p.column);
      updateCellText(p.row + 1, p.column + 1);
      host.removeConnNode(p.row + 1, p.column + 1);
    }
  } else {
    displayRef->revEnterInit(r, c);
    updateCellText(row, column);
    host.removeConnNode(row, column);
  }
  cbSetAsEmpty->setChecked(false);
}

// Acts on the selected cell. With none selected nothing is written, but the box keeps its state
// and decides what placeCard puts into the next empty cell.
void InerraticScreen::onIsVirtualToggled(bool checked) {
  int row = 0, column = 0;
  if (!displayRef || !selectedCell(&row, &column)) return;
  const int r = row - 1, c = column - 1;
  if (checked) {
    // The card's sending card, port and id are still needed to close the chain up, so this
    // precedes the change to blank. The places handed back are repainted, and the card's own node
    // is removed.
    if (displayRef->revIsActive(r, c)) {
      DisplayCardStore store(*displayRef);
      const auto moved =
          cardchain::closeUp(store, displayRef->revGetTransID(r, c),
                             displayRef->revGetNetport(r, c), displayRef->revGetID(r, c));
      for (const CardPlace& p : moved) updateCellText(p.row + 1, p.column + 1);
      host.removeConnNode(row, column);
    }
    displayRef->revEnterVirtual(r, c);
  } else if (displayRef->revIsVirtual(r, c)) {
    displayRef->revEnterInit(r, c);
  }
  updateCellText(row, column);
}

// ---- Sizes, position, rows and columns ----

void InerraticScreen::onCardSizeChanged(int value) {
  // Lets through only changes made while a size box has the focus; values set by activate or
  // selectCard are a display of the card, not an edit.
  if (!displayRef || !(sbCardWidth->hasFocus() || sbCardHeight->hasFocus())) return;
  int row = 0, column = 0;
  if (!selectedCell(&row, &column)) return;
  // One slot serves both boxes: sender tells which one changed, and the other dimension is read
  // from its box, so both are stored together.
  const bool isWidth = sender() == sbCardWidth;
  const int width = isWidth ? value : sbCardWidth->value();
  const int height = isWidth ? sbCardHeight->value() : value;
  displayRef->revSetWidthUser(row - 1, column - 1, width);
  displayRef->revSetHeightUser(row - 1, column - 1, height);
  updateCellText(row, column);
}

// Gives the width in the box to the used cards of the selected column. Empty cells are passed
// over, as placeCard sets their size when a card is placed.
void InerraticScreen::onUseCardWidthClicked() {
  int row = 0, column = 0;
  if (!displayRef || !selectedCell(&row, &column)) return;
  for (int i = 1; i < host.rowCount(); ++i) {
    if (displayRef->revIsInit(i - 1, column - 1)) continue;
    displayRef->revSetWidthUser(i - 1, column - 1, sbCardWidth->value());
    updateCellText(i, column);
  }
}

// The counterpart for a row: it spreads the height, leaves the widths alone and again passes over
// empty cells.
void InerraticScreen::onUseCardHeightClicked() {
  int row = 0, column = 0;
  if (!displayRef || !selectedCell(&row, &column)) return;
  for (int j = 1; j < host.colCount(); ++j) {
    if (displayRef->revIsInit(row - 1, j - 1)) continue;
    displayRef->revSetHeightUser(row - 1, j - 1, sbCardHeight->value());
    updateCellText(row, j);
  }
}

void InerraticScreen::onDisplayXChanged(int value) {
  // The focus test keeps activate, which loads the stored position into the box, from counting as
  // an edit.
  if (displayRef && sbLocationX->hasFocus()) displayRef->setDisplayLeft(value);
}

void InerraticScreen::onDisplayYChanged(int value) {
  if (displayRef && sbLocationY->hasFocus()) displayRef->setDisplayTop(value);
}

void InerraticScreen::onRowsOrColumnsChanged(int) {
  if (!displayRef || !(sbRows->hasFocus() || sbColumns->hasFocus())) return;
  // Changing either count resets the whole layout. The new counts are stored first because
  // resetAllCards walks them, and the grid is resized before it so that the cells it repaints
  // exist: going from 2 to 3 rows needs grid row 3.
  displayRef->setRevNumV(sbRows->value());
  displayRef->setRevNumH(sbColumns->value());
  rebuildGridFrame();
  resetAllCards();
  refresh();
}

// Requires a display; both callers check for one. Besides state and size it zeroes sending card,
// port and id, so no remains of a former chain stay in an empty cell.
void InerraticScreen::resetAllCards() {
  host.removeAllConnNodes();
  sbCardWidth->setValue(kResetSize);
  sbCardHeight->setValue(kResetSize);
  const int rows = displayRef->getRevNumV();
  const int columns = displayRef->getRevNumH();
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      displayRef->revEnterInit(i, j);
      displayRef->revSetWidthUser(i, j, kResetSize);
      displayRef->revSetHeightUser(i, j, kResetSize);
      displayRef->revSetTransID(i, j, 0);
      displayRef->revSetNetport(i, j, 0);
      displayRef->revSetID(i, j, 0);
      updateCellText(i + 1, j + 1);
    }
  }
}

void InerraticScreen::onResetAllClicked() {
  if (displayRef) resetAllCards();
}

void InerraticScreen::onIsHideLineToggled(bool checked) { host.hideConnLine(checked); }

// Puts the pair back on Standard before announcing the wish, so the editor is left showing its own
// kind. Checking radioStandard unticks radioComplex and re-enters this slot with false, which
// emits nothing; only the outer call emits the signal.
void InerraticScreen::onRadioComplexClicked(bool bChecked) {
  radioStandard->setChecked(true);
  radioComplex->blockSignals(true);
  radioComplex->setChecked(false);
  radioComplex->blockSignals(false);
  if (bChecked) emit displayTypeChanged(2);
}

void InerraticScreen::onAutoLineButtonClicked() {
  QelMessageBox::showMessage(findTopLevelWindow(this), tr("Tips"),
                             tr("The function is not yet open!"), 0, 1);
}

// ---- Events ----

void InerraticScreen::changeEvent(QEvent* event) {
  // Only the texts: the page activates the editor on screen again, and a
  // hidden one must not touch a display that is not its own.
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}
