/*
 * Lays out the transfer window and hands the caller's range, value and text straight to its
 * widgets, keeping no state of the transfer itself. Both ways of cancelling meet in
 * onButtonCancel(), which emits processCancel() and leaves the window open. A change of language
 * arrives as a change event and renews the title and the button text.
 */
#include "app/jobs/ProcessStateDlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/ButtonStyles.h"
#include "app/widgets/WindowHelpers.h"

namespace {
constexpr int kCancelButtonHeight = 22;
}

ProcessStateDlg::ProcessStateDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("processStateDlg"));
  resize(386, 60);
  setMaximumHeight(60);
  setWindowModality(Qt::WindowModal);
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  QPalette background = palette();
  background.setColor(QPalette::All, QPalette::Window, QColor(45, 45, 48));
  setPalette(background);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  label_info = new QLabel(this);
  label_info->setObjectName(QStringLiteral("label_info"));
  label_info->setMinimumHeight(16);
  label_info->setMaximumHeight(22);
  label_info->setStyleSheet(QStringLiteral("color:#ffffff"));
  layout->addWidget(label_info);

  auto* row = new QHBoxLayout();
  progressBar = new QProgressBar(this);
  progressBar->setObjectName(QStringLiteral("progressBar"));
  progressBar->setMinimumWidth(288);
  progressBar->setValue(0);
  progressBar->setAlignment(Qt::AlignCenter);
  progressBar->setOrientation(Qt::Horizontal);
  progressBar->setMaximumHeight(16);
  progressBar->setStyleSheet(
      QStringLiteral("QProgressBar{border:none;background:#F7F9FA;text-align:center;}"
                     "QProgressBar::chunk{background:#0078D7;width:10px;margin:0.5px;}"));
  QPalette highlight = progressBar->palette();
  highlight.setColor(QPalette::Highlight, QColor(QStringLiteral("#0078D7")));
  progressBar->setPalette(highlight);
  row->addWidget(progressBar);
  row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  pbCancel = new QPushButton(this);
  pbCancel->setObjectName(QStringLiteral("pbCancel"));
  pbCancel->setFixedWidth(60);
  pbCancel->setStyleSheet(secondaryButtonStyle(kCancelButtonHeight));
  // The window's one button stops a running transfer, which Enter must
  // never do.
  keepOffEnter({pbCancel});
  row->addWidget(pbCancel);
  layout->addLayout(row);

  retranslate();
  connect(pbCancel, &QPushButton::clicked, this, &ProcessStateDlg::onButtonCancel);
}

void ProcessStateDlg::setMinimum(int minimum) { progressBar->setMinimum(minimum); }
void ProcessStateDlg::setMaximum(int maximum) { progressBar->setMaximum(maximum); }
// QProgressBar ignores a value outside its range, so the range has to be set first: 300 against
// the default maximum of 100 would leave the bar where it was.
void ProcessStateDlg::setValue(int value) { progressBar->setValue(value); }

// The text belongs to the caller: retranslate() does not touch it, so after a change of language
// it stays as it is until the next call.
void ProcessStateDlg::setInfo(bool visible, const QString& text) {
  label_info->setText(text);
  label_info->setVisible(visible);
}

// The button stays enabled, so each press emits again and the receiver must bear repeats.
void ProcessStateDlg::onButtonCancel() { emit processCancel(); }

void ProcessStateDlg::keyPressEvent(QKeyEvent* event) {
  // Escape asks for the cancel as the button does; the window stays until
  // its owner closes it, as the job ends.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // QDialog's own answer to Escape is reject(), which would hide the window while the transfer
    // still runs.
    onButtonCancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ProcessStateDlg::changeEvent(QEvent* event) {
  // setPalette() in the constructor already raises a change event while pbCancel is null, so only
  // LanguageChange may lead to retranslate().
  if (event->type() == QEvent::LanguageChange) retranslate();
  QDialog::changeEvent(event);
}

void ProcessStateDlg::retranslate() {
  setWindowTitle(QCoreApplication::translate("processStateDlg", "Progress"));
  pbCancel->setText(QCoreApplication::translate("processStateDlg", "Cancel"));
}
