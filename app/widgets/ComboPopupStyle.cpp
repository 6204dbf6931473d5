#include "app/widgets/ComboPopupStyle.h"

#include <QApplication>
#include <QStyleFactory>

ComboPopupStyle::ComboPopupStyle(QStyle* base) : QProxyStyle(base) {}

int ComboPopupStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* returnData) const {
  if (hint == QStyle::SH_ComboBox_Popup) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void applyComboPopupStyle() {
  if (qobject_cast<ComboPopupStyle*>(QApplication::style())) return;
  // A fresh copy of the style in use: setStyle deletes the one it replaces.
  QStyle* base = QStyleFactory::create(QApplication::style()->objectName());
  QApplication::setStyle(new ComboPopupStyle(base));
}
