/*
 * Builds the shell a derived dialog fills. The constructor puts the title bar at the top of the
 * outer layout; the derived constructor then adds its body and rows, sets their texts and ends
 * with one of the initFrameless calls. Those come before the dialog is shown, since setWindowFlags
 * hides a visible window, and after it has its size, which the centring reads.
 */
#include "app/widgets/FramelessDialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMargins>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/WindowHelpers.h"

namespace {
// Serves as both the layout's margin and the painted band: a smaller layout margin would let
// children cover the shadow, a larger one would show white body around them.
constexpr int kShadowMargin = 3;
constexpr int kCornerRadius = 3;
constexpr int kTitleBarHeight = 30;
}  // namespace

FramelessDialog::FramelessDialog(QWidget* parent) : QDialog(parent) {
  outer = new QVBoxLayout(this);
  outer->setContentsMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
  winTitleBar = new DialogTitleBar(this);
  winTitleBar->setObjectName(QStringLiteral("winTitleBar"));
  winTitleBar->setFixedHeight(kTitleBarHeight);
  outer->addWidget(winTitleBar);
  connect(winTitleBar, &DialogTitleBar::closeDialog, this, &FramelessDialog::onCloseDialog);
}

// Agrees to every close. It is not virtual, so a slot of the same name in a derived class is not
// reached through the constructor's connection.
bool FramelessDialog::onCloseDialog() { return true; }

QVBoxLayout* FramelessDialog::addContentBody(const QMargins& margins, int spacing) {
  QVBoxLayout* layout = form::namedColumn(this, "winContent", margins, spacing);
  outer->addWidget(layout->parentWidget(), 1);
  return layout;
}

QHBoxLayout* FramelessDialog::namedRow(QWidget* parent, const char* name, const QMargins& margins,
                                       int spacing) {
  return form::namedRow(parent, name, margins, spacing);
}

// The body must already sit in the dialog, because markDefault hangs its event filter on the
// window it finds by climbing from the button. The buttons and their gaps take 70 + 10 + 70 + 15 =
// 165 pixels at the right; the stretch takes the rest.
FramelessDialog::ConfirmCancelRow FramelessDialog::addConfirmCancelRow(QVBoxLayout* body,
                                                                       int buttonHeight) {
  QHBoxLayout* layout = namedRow(body->parentWidget(), "contentBottom", {0, 0, 15, 0}, 10);
  QWidget* row = layout->parentWidget();
  row->setFixedHeight(45);
  layout->addStretch(1);
  ConfirmCancelRow buttons{new QPushButton(row), new QPushButton(row)};
  buttons.confirm->setObjectName(QStringLiteral("pbConfirm"));
  buttons.cancel->setObjectName(QStringLiteral("pbCancel"));
  for (QPushButton* button : {buttons.confirm, buttons.cancel}) {
    if (buttonHeight > 0) {
      button->setFixedSize(70, buttonHeight);
    } else {
      button->setFixedWidth(70);
    }
    layout->addWidget(button);
  }
  // Enter confirms whatever field has the focus; only a focused Cancel
  // takes Enter for itself.
  markDefault(buttons.confirm);
  body->addWidget(row);
  return buttons;
}

// A sheet that cannot be opened leaves the dialog's current style in place, and nothing reports
// it.
void FramelessDialog::initFrameless(const QString& styleSheetPath) {
  setFramelessFlags();
  adoptStyleSheet(this, styleSheetPath);
  centerWidget(this);
}

void FramelessDialog::initFrameless() {
  setFramelessFlags();
  centerWidget(this);
}

void FramelessDialog::takeStyleSheetFirst(const QString& styleSheetPath) {
  loadStyleSheet(this, styleSheetPath);
}

void FramelessDialog::setFramelessFlags() {
  setWindowModality(Qt::WindowModal);
  // Without this the band around the body could not show what lies behind the window.
  setAttribute(Qt::WA_TranslucentBackground);
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

// With a margin of 3 the rings lie 3, 2 and 1 pixels in from the edge, at alpha 120, 80 and 63,
// fading outwards.
void FramelessDialog::paintEvent(QPaintEvent*) {
  paintWindowShadow(this, kShadowMargin, kCornerRadius);
}

// The first filling of the texts does not come from here: each derived dialog calls retranslate
// itself once its widgets exist.
void FramelessDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QDialog::changeEvent(event);
}
