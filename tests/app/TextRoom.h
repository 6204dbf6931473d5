// Finds the captions, check boxes and combo boxes of a shown form whose
// widgets leave their texts less room than the texts take in the widget's
// own font, so part of a text is cut away.
//
// The test program does not substitute the forms' family, so it resolves to
// the system's default face: DejaVu Sans, the program's own second choice
// and the wider of the two.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>
#include <string>

namespace textroom {

// Runs the posted layout passes: each widget's layout asks its parent's for
// another pass, one level for each round of the event loop.
inline void settle() {
  for (int round = 0; round < 16; ++round) QCoreApplication::processEvents();
}

inline QString pathBelow(const QWidget* widget, const QWidget* top) {
  QStringList names;
  for (const QWidget* w = widget; w && w != top; w = w->parentWidget())
    names.prepend(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                            : w->objectName());
  return names.join(QLatin1Char('/'));
}

// Whether a widget stands partly outside one of its parents, left or right,
// up to top: there its parent cuts it.
inline bool cutSideways(const QWidget* widget, const QWidget* top) {
  for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
    const QRect inParent(widget->mapTo(parent, QPoint()), widget->size());
    if (inParent.left() < 0 || inParent.right() >= parent->width()) return true;
    if (parent == top) break;
  }
  return false;
}

// The captions, check boxes and buttons under scope, shown within top, whose widgets
// leave their texts less room than the texts take.
inline QStringList cutTexts(const QWidget* scope, const QWidget* top) {
  QStringList cut;
  for (const QLabel* label : scope->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(top) || label->text().isEmpty()) continue;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n')))
      widest = std::max(widest, metrics.horizontalAdvance(line));
    const int room = label->contentsRect().width() - 2 * label->margin();
    if (widest > room || cutSideways(label, top))
      cut << QStringLiteral("%1 \"%2\" (%3 in %4)")
                 .arg(pathBelow(label, top), label->text())
                 .arg(widest)
                 .arg(room);
  }
  // A check box or push button draws its text in the contents rectangle
  // its style gives it.
  const auto checkButton = [&](const QAbstractButton* button, QStyle::SubElement contents) {
    if (!button->isVisibleTo(top) || button->text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int room = button->style()->subElementRect(contents, &option, button).width();
    const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text());
    if (needed > room || cutSideways(button, top))
      cut << QStringLiteral("%1 \"%2\" (%3 in %4)")
                 .arg(pathBelow(button, top), button->text())
                 .arg(needed)
                 .arg(room);
  };
  for (const QCheckBox* box : scope->findChildren<QCheckBox*>())
    checkButton(box, QStyle::SE_CheckBoxContents);
  for (const QPushButton* button : scope->findChildren<QPushButton*>())
    checkButton(button, QStyle::SE_PushButtonContents);
  return cut;
}

// The combo boxes under scope, shown within top, one of whose items is
// wider than the field the box draws its current item in, or which one of
// their parents cuts.
inline QStringList cutItems(const QWidget* scope, const QWidget* top) {
  QStringList cut;
  for (const QComboBox* box : scope->findChildren<QComboBox*>()) {
    if (!box->isVisibleTo(top)) continue;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const int room =
        box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .width();
    const QFontMetrics metrics(box->font());
    for (int i = 0; i < box->count(); ++i) {
      const QString text = box->itemText(i);
      const int needed = metrics.horizontalAdvance(text);
      if (needed > room)
        cut << QStringLiteral("%1 \"%2\" (%3 in %4)")
                   .arg(pathBelow(box, top), text)
                   .arg(needed)
                   .arg(room);
    }
    if (cutSideways(box, top)) cut << pathBelow(box, top) + QStringLiteral(" cut at the side");
  }
  return cut;
}

inline std::string joined(const QStringList& texts) {
  return texts.join(QStringLiteral("\n")).toStdString();
}

}  // namespace textroom
