/*
 * Lets the base class draw the cell, then outlines a selected row, measuring it from the view's
 * rectangles for the first and last column.
 */
#include "pages/screen/SelectRowDelegate.h"

#include <QAbstractItemView>
#include <QPainter>

SelectRowDelegate::SelectRowDelegate(QAbstractItemView* view, QObject* parent)
    : QStyledItemDelegate(parent), view(view) {}

void SelectRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyleOptionViewItem cell(option);
  initStyleOption(&cell, index);
  QStyledItemDelegate::paint(painter, cell, index);
  if (!option.state.testFlag(QStyle::State_Selected) || !view || !index.model()) return;
  const QAbstractItemModel* model = index.model();
  const QModelIndex first = model->index(index.row(), 0, index.parent());
  const QModelIndex last =
      model->index(index.row(), model->columnCount(index.parent()) - 1, index.parent());
  // One pixel in on each side: a row 300 by 20 gives an outline rectangle of 298 by 18.
  const QRect row = view->visualRect(first).united(view->visualRect(last)).adjusted(1, 1, -1, -1);
  // The view reuses this painter for other cells, so pen and brush must be put back.
  painter->save();
  painter->setPen(QPen(Qt::DashLine));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(row);
  painter->restore();
}
