// Draws a history entry's path so that its file name stays whole: when the
// path is wider than its cell, the folder loses its middle, never the name.
// The whole path is the item's tooltip.
#pragma once

#include <QStyledItemDelegate>

class QFontMetrics;

class HistoryPathDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // path as it fits width in metrics' font: whole if it fits; else the
  // folder's middle elided before the whole file name; a name wider than
  // width keeps only an ellipsis for its folder.
  static QString fittedPath(const QString& path, const QFontMetrics& metrics, int width);

  // The text a cell of option's place and font shows of the item.
  QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
