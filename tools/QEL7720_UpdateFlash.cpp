/*
 * Writes parts of a flash image file to one receiving card. Opening a file loads two blocks from
 * it into memory and touches no device; Write then merges the parameters into the card's voltage
 * block and the version into its info block, both in a single rewrite run. The loaded flag, the
 * two blocks and the path shown change together and only after a complete load, so a Write always
 * matches the path on screen.
 */
#include "tools/QEL7720_UpdateFlash.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/DialogSeam.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"

namespace {

// Context for the form's fixed texts; the title bar and the messages use tr() with the class's own
// context.
constexpr const char* kFormContext = "QEL7720_UpdateFlashClass";
constexpr uint32_t kVoltageBlockAddress = 0;

}  // namespace

QEL7720_UpdateFlash::QEL7720_UpdateFlash(QWidget* parent) : FramelessDialog(parent) {
  setObjectName(QStringLiteral("QEL7720_UpdateFlashClass"));
  resize(528, 278);
  buildForm();
  retranslate();
  initFrameless(QStringLiteral(":/style/dialog/qel7720_UpdateFlash.qss"));
  // Runs before the buttons are connected, so Write starts out with no file loaded.
  init();
  connect(pbWrite, &QPushButton::clicked, this, &QEL7720_UpdateFlash::onWriteButtonClicked);
  connect(pbClose, &QPushButton::clicked, this, &QEL7720_UpdateFlash::onCloseButtonClicked);
  connect(pbOpenFile, &QPushButton::clicked, this, &QEL7720_UpdateFlash::onOpenFileClicked);
}

void QEL7720_UpdateFlash::buildForm() {
  QVBoxLayout* contentLayout = addContentBody({0, 0, 0, 0});
  QWidget* winContent = contentLayout->parentWidget();

  auto* contentTop = new QWidget(winContent);
  contentTop->setObjectName(QStringLiteral("contentTop"));
  auto* rows = new QVBoxLayout(contentTop);
  rows->setContentsMargins(10, 10, 10, 0);
  rows->setSpacing(0);
  // The card selection rows share one column with the file row added below them; the stretch at
  // the end keeps all of them at the top.
  selectors.addRows(contentTop, rows);

  auto* fileRow = new QWidget(contentTop);
  fileRow->setFixedHeight(40);
  auto* fileLayout = new QHBoxLayout(fileRow);
  fileLayout->setContentsMargins(0, 0, 0, 0);
  label = new QLabel(fileRow);
  label->setObjectName(QStringLiteral("label"));
  label->setFixedSize(100, 30);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fileLayout->addWidget(label);
  editFilePath = new QLineEdit(fileRow);
  editFilePath->setObjectName(QStringLiteral("editFilePath"));
  editFilePath->setFixedSize(280, 30);
  // The path shown is always the file whose bytes a Write sends.
  editFilePath->setReadOnly(true);
  fileLayout->addWidget(editFilePath);
  pbOpenFile = qel7720::addButton(fileRow, fileLayout, "pbOpenFile", 40);
  fileLayout->addStretch(1);
  rows->addWidget(fileRow);
  rows->addStretch(1);
  contentLayout->addWidget(contentTop, 1);

  QHBoxLayout* bottomLayout = namedRow(winContent, "contentBottom", {15, 0, 15, 0});
  QWidget* contentBottom = bottomLayout->parentWidget();
  contentBottom->setFixedHeight(45);
  pbWrite = qel7720::addButton(contentBottom, bottomLayout, "pbWrite", 70);
  bottomLayout->addStretch(1);
  pbClose = qel7720::addButton(contentBottom, bottomLayout, "pbClose", 70);
  contentLayout->addWidget(contentBottom);
  markDefault(pbWrite);
  keepOffEnter({pbOpenFile});
}

void QEL7720_UpdateFlash::retranslate() {
  auto form = [](const char* source) { return QCoreApplication::translate(kFormContext, source); };
  setWindowTitle(form(QT_TRANSLATE_NOOP("QEL7720_UpdateFlashClass", "QEL7720_UpdateFlash")));
  titleBar()->setTitle(tr("QEL7720 Flash Update"));
  selectors.retranslate(form(QT_TRANSLATE_NOOP("QEL7720_UpdateFlashClass", "Trans：")),
                        form(QT_TRANSLATE_NOOP("QEL7720_UpdateFlashClass", "Netport：")),
                        form(QT_TRANSLATE_NOOP("QEL7720_UpdateFlashClass", "Rev ID：")));
  label->setText(form(QT_TRANSLATE_NOOP("QEL7720_UpdateFlashClass", "File Path：")));
  pbOpenFile->setText(QStringLiteral("..."));
  pbWrite->setText(form(QT_TRANSLATE_NOOP("QEL7720_UpdateFlashClass", "Write")));
  pbClose->setText(form(QT_TRANSLATE_NOOP("QEL7720_UpdateFlashClass", "Close")));
}

// Clearing the flag is enough to make Write refuse: the blocks are not looked at until a load has
// succeeded.
void QEL7720_UpdateFlash::init() {
  selectors.fill();
  fileLoaded = false;
}

void QEL7720_UpdateFlash::onOpenFileClicked() {
  const QString path = DialogSeam::openFileName(this, tr("Open File"), QString(),
                                                qtFileFilter(tr("data(*.bin)|*.bin")));
  // Cancelling the file choice keeps a file loaded earlier, which can still be written.
  if (path.isEmpty()) return;
  // Loaded into a local first. Both failure cases return before the members are touched, so a bad
  // file does not replace a good one.
  qel7720::FlashImageBlocks loaded;
  switch (qel7720::loadFlashImage(path, loaded)) {
    case qel7720::ImageLoad::OpenFailed:
      QelMessageBox::showMessage(this, tr("Tips"), tr("Failed to open the file!"),
                                 QelMessageBox::Ok, QelMessageBox::Error);
      return;
    case qel7720::ImageLoad::ReadFailed:
      QelMessageBox::showMessage(this, tr("Tips"), tr("Failed to read the file!"),
                                 QelMessageBox::Ok, QelMessageBox::Error);
      return;
    case qel7720::ImageLoad::Loaded:
      break;
  }
  // Reached only after a successful load. Keep these assignments together: the path must name the
  // file the blocks came from.
  paramBlock = loaded.paramBlock;
  infoBlock = loaded.infoBlock;
  editFilePath->setText(path);
  fileLoaded = true;
}

void QEL7720_UpdateFlash::onWriteButtonClicked() {
  if (!fileLoaded) {
    QelMessageBox::showMessage(this, tr("Tips"), tr("Please load file first!"), QelMessageBox::Ok,
                               QelMessageBox::Warning);
    return;
  }
  // Local copies, so each merge callback carries its own data and does not depend on the dialog's
  // members.
  const qel7720::FlashBlock params = paramBlock;
  const qel7720::FlashBlock info = infoBlock;
  RewriteBlock voltageBlock;
  voltageBlock.address = kVoltageBlockAddress;
  // The callback gets the bytes of the card's block and works the image's parameters into them, so
  // the block is merged and not simply replaced by the file's.
  voltageBlock.merge = [params](uint8_t* bytes) { qel7720::mergeImageParams(bytes, params); };
  RewriteBlock productBlock;
  productBlock.address = qel7720::kInfoBlockAddress;
  productBlock.merge = [info](uint8_t* bytes) { qel7720::mergeImageVersion(bytes, info); };
  // Both blocks go into one run, voltages first, and the user sees one outcome for the pair. The
  // target card is read from the selectors at this point, so it can be changed after the file was
  // opened.
  showRewriteOutcome(
      this, runRewriteBehindRing(this, selectors.selected(), {voltageBlock, productBlock}));
}

// The loaded blocks are discarded with the dialog; closing writes nothing.
void QEL7720_UpdateFlash::onCloseButtonClicked() { reject(); }
