/*
 * Builds a dark bar with a draggable title and a close button, and passes their events on as
 * signals. Each show event emits loaded, which applies the style sheet from the resources. A close
 * click is put to the dialog through closeDialog before the window is closed, and a double click
 * on the title is passed on as changeState. A language change renews the bar's own texts but
 * leaves a title the dialog has set.
 */
#include "app/widgets/DialogTitleBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

#include "app/widgets/ClickableLabel.h"
#include "app/widgets/WindowHelpers.h"

DialogTitleBar::DialogTitleBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DialogTitleBarClass"));
  resize(800, 32);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  auto* rootBar = new QWidget(this);
  rootBar->setObjectName(QStringLiteral("rootBar"));
  rootBar->setStyleSheet(QStringLiteral("background-color: rgb(51, 51, 51);"));
  auto* bar = new QHBoxLayout(rootBar);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->setSpacing(0);
  outer->addWidget(rootBar);

  lDialogTitle = new ClickableLabel(rootBar);
  lDialogTitle->setObjectName(QStringLiteral("lDialogTitle"));
  lDialogTitle->setStyleSheet(
      QStringLiteral("font: 25 10pt \"Microsoft YaHei UI Light\";\nfont-weight: bold;\n"
                     "color: rgb(255, 255, 255);\npadding:  0px 0px 0px 10px"));
  bar->addWidget(lDialogTitle);

  titleBar_CloseButton = new QPushButton(rootBar);
  titleBar_CloseButton->setObjectName(QStringLiteral("titleBar_CloseButton"));
  titleBar_CloseButton->setFixedSize(40, 30);
  // A mouse target, as a window frame's close box is: never the default
  // button of the dialog and never in its tab order (Escape closes).
  titleBar_CloseButton->setAutoDefault(false);
  // Without this a click would take the focus from the field being edited.
  titleBar_CloseButton->setFocusPolicy(Qt::NoFocus);
  titleBar_CloseButton->setStyleSheet(
      QStringLiteral("QPushButton{border-image: url(:/img/normal/close.png);}\n"
                     "QPushButton:hover{border-image: url(:/img/mouseover/close.png);"
                     "background-color: rgb(211, 211, 211);}"));
  bar->addWidget(titleBar_CloseButton);
  // Has to follow the creation of the title label, whose text it sets.
  retranslate();

  connect(this, &DialogTitleBar::loaded, this, &DialogTitleBar::onLoaded);
  connect(titleBar_CloseButton, &QPushButton::clicked, this, &DialogTitleBar::onCloseButtonClicked);
  connect(lDialogTitle, &ClickableLabel::changeState, this, &DialogTitleBar::onChangeDialogState);
}

void DialogTitleBar::setTitle(const QString& title) {
  // From here on a language change no longer touches the title, even an empty one; the dialog must
  // translate it and set it again.
  titleSet = true;
  lDialogTitle->setText(title);
}

// Gives the placeholder text until setTitle has been called.
QString DialogTitleBar::title() const { return lDialogTitle->text(); }

void DialogTitleBar::onLoaded() {
  loadStyleSheet(this, QStringLiteral(":/style/common/dialogTitleBar.qss"));
}

void DialogTitleBar::onCloseButtonClicked() {
  // The signal's return value is what the connected slot returned, and false when nothing is
  // connected. With several slots the last one called decides, so only one should answer.
  if (!emit closeDialog()) return;
  // close() still sends the window a close event, so the window itself can refuse as well.
  if (QWidget* window = findTopLevelWindow(this)) window->close();
}

void DialogTitleBar::onChangeDialogState() { emit changeState(); }

void DialogTitleBar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The connection is direct, so the style sheet is applied before this returns, and again at each
  // later show.
  emit loaded();
}

void DialogTitleBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void DialogTitleBar::retranslate() {
  setWindowTitle(tr("DialogTitleBar"));
  // The form's placeholder title stands until a dialog gives its own.
  if (!titleSet) lDialogTitle->setText(tr("弹窗标题"));
}
