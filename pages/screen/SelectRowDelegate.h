// Paints a table's cells as usual and, on a selected row, one dashed
// outline around the whole row: every cell of the row draws the same
// rectangle, so the outline reads as one whatever cell is repainted.
#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

class SelectRowDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // `view` (not owned) is the view this delegate paints for.
  explicit SelectRowDelegate(QAbstractItemView* view, QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  QAbstractItemView* view;
};
