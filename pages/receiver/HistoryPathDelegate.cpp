/*
 * Shortens paths at paint time and leaves the model's text alone, so code that compares item texts
 * still sees the whole path. Painting comes in through initStyleOption and callers through
 * shownText; both let the base class fill the option first, then cut its text to the room the
 * style reports.
 */
#include "pages/receiver/HistoryPathDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace {

const QChar kEllipsis(0x2026);

// Room the view's style leaves for an item's text: the text rectangle less
// the margin it keeps on either side of the words.
int textRoom(const QStyleOptionViewItem& option) {
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  // Qt's own item drawing insets the text by this same metric plus one pixel on both sides.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  return style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget).width() - 2 * margin;
}

}  // namespace

QString HistoryPathDelegate::fittedPath(const QString& path, const QFontMetrics& metrics,
                                        int width) {
  if (metrics.horizontalAdvance(path) <= width) return path;
  const int slash = path.lastIndexOf(QLatin1Char('/'));
  // Without a forward slash there is no folder to shorten, so the path comes back whole even when
  // it is too wide.
  if (slash < 0) return path;
  // The slash stays with the name, so its width is counted too.
  const QString name = path.mid(slash);
  const QString folder = metrics.elidedText(path.left(slash), Qt::ElideMiddle,
                                            width - metrics.horizontalAdvance(name));
  return (folder.isEmpty() ? QString(kEllipsis) : folder) + name;
}

QString HistoryPathDelegate::shownText(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
  QStyleOptionViewItem item(option);
  QStyledItemDelegate::initStyleOption(&item, index);
  return fittedPath(item.text, item.fontMetrics, textRoom(item));
}

void HistoryPathDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->text = fittedPath(option->text, option->fontMetrics, textRoom(*option));
  // The style would cut the name itself otherwise.
  option->textElideMode = Qt::ElideNone;
}
