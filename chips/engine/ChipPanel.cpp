/*
 * Shows a centred notice naming the panel class it stands in for, and words it again when the
 * language changes.
 */
#include "chips/engine/ChipPanel.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

PlaceholderChipPanel::PlaceholderChipPanel(const QString& className, QWidget* parent)
    : ChipPanel(parent), panelClass(className) {
  auto* layout = new QVBoxLayout(this);
  notice = new QLabel(this);
  notice->setObjectName(QStringLiteral("placeholderNotice"));
  notice->setAlignment(Qt::AlignCenter);
  layout->addWidget(notice);
  retranslate();
}

bool PlaceholderChipPanel::event(QEvent* event) {
  // The notice is null until the constructor has made it, and retranslate writes to it unchecked.
  if (event->type() == QEvent::LanguageChange && notice) retranslate();
  return ChipPanel::event(event);
}

void PlaceholderChipPanel::retranslate() {
  // The class name goes in after translation, so it stays untranslated.
  notice->setText(tr("The parameter panel of this driver chip (%1) is not available in this build.")
                      .arg(panelClass));
}
