#include "chips/engine/EditorColumns.h"

#include <QWidget>
#include <algorithm>

namespace editor_columns {

namespace {

// The cells' stretch, which the row's label lacks.
constexpr int kCellStretch = 1;

// How much wider than its widgets a cell may need to be before they fit
// from the plain cell's lead; past it, as where the plain cell's widgets
// stand at its right edge, they stand as far right as they fit.
constexpr int kWidestLead = 1024;

// An item of the plain cell in a dry run of its layout: it measures as the
// item, at its form width where it has one, and keeps the place it is given,
// moving nothing.
class StandIn : public QLayoutItem {
 public:
  StandIn(QLayoutItem* item, int formWidth)
      : QLayoutItem(item->alignment()), item(item), formWidth(formWidth) {}

  QSize sizeHint() const override { return atFormWidth(item->sizeHint()); }
  QSize minimumSize() const override { return atFormWidth(item->minimumSize()); }
  QSize maximumSize() const override { return atFormWidth(item->maximumSize()); }
  Qt::Orientations expandingDirections() const override { return item->expandingDirections(); }
  bool isEmpty() const override { return item->isEmpty(); }
  QSizePolicy::ControlTypes controlTypes() const override { return item->controlTypes(); }
  void setGeometry(const QRect& rect) override { placed = rect; }
  QRect geometry() const override { return placed; }

  QLayoutItem* standsFor() const { return item; }

 private:
  QSize atFormWidth(QSize size) const {
    if (formWidth > 0) size.setWidth(formWidth);
    return size;
  }

  QLayoutItem* const item;
  const int formWidth;
  QRect placed;
};

bool showsWidget(QLayoutItem* item) { return item->widget() && !item->isEmpty(); }

// The items of a layout that show a widget, left to right.
QList<QLayoutItem*> widgetItems(const QLayout& layout) {
  QList<QLayoutItem*> items;
  for (int i = 0; i < layout.count(); ++i)
    if (showsWidget(layout.itemAt(i))) items << layout.itemAt(i);
  return items;
}

// The least width of the spacers before a layout's first widget.
int leastLead(const QLayout& layout) {
  int lead = 0;
  for (int i = 0; i < layout.count() && !showsWidget(layout.itemAt(i)); ++i)
    lead += layout.itemAt(i)->minimumSize().width();
  return lead;
}

}  // namespace

void AlignedCellLayout::keepFormWidth(QWidget* widget, int width) {
  formWidths.emplace_back(widget, width);
}

int AlignedCellLayout::formWidthOf(QLayoutItem* item) const {
  for (const auto& [widget, width] : formWidths)
    if (item->widget() == widget) return width;
  return 0;
}

void AlignedCellLayout::setColumnWidth(int width) {
  if (width == column) return;
  column = width;
  if (geometry().isValid()) setGeometry(geometry());
}

QHBoxLayout* AlignedCellLayout::probeOfPlain() const {
  const int count = plain->count();
  bool same = probe && probe->count() == count;
  for (int i = 0; same && i < count; ++i)
    same = static_cast<StandIn*>(probe->itemAt(i))->standsFor() == plain->itemAt(i);
  if (same) return probe.get();
  // Kept between runs: the search for the least width runs the plain cell's
  // layout many times, and making it anew each time cost more than the runs.
  const auto* formed = dynamic_cast<const AlignedCellLayout*>(plain.data());
  probe = std::make_unique<QHBoxLayout>();
  probe->setContentsMargins(plain->contentsMargins());
  probe->setSpacing(plain->spacing());
  probeFirst = -1;
  for (int i = 0; i < count; ++i) {
    QLayoutItem* item = plain->itemAt(i);
    if (probeFirst < 0 && item->widget()) probeFirst = i;
    probe->addItem(new StandIn(item, formed ? formed->formWidthOf(item) : 0));
    probe->setStretch(i, plain->stretch(i));
  }
  return probe.get();
}

void AlignedCellLayout::invalidate() {
  ownFound = false;
  ownLeads.clear();
  QHBoxLayout::invalidate();
}

std::optional<int> AlignedCellLayout::leadAt(int width) const {
  if (!plain) return std::nullopt;
  // A cell that follows its own items is told of every change to them.
  const bool own = plain == this;
  if (own)
    for (const auto& [at, lead] : ownLeads)
      if (at == width) return lead;
  const std::optional<int> lead = runPlainAt(width);
  if (own) ownLeads.emplace_back(width, lead);
  return lead;
}

std::optional<int> AlignedCellLayout::runPlainAt(int width) const {
  QHBoxLayout* run = probeOfPlain();
  int first = -1;
  for (int i = probeFirst; i >= 0 && i < run->count() && first < 0; ++i)
    if (showsWidget(plain->itemAt(i))) first = i;
  if (first < 0) return std::nullopt;
  // The plain cell's items may have changed their sizes since the last run.
  run->invalidate();
  run->setGeometry({0, 0, width, std::max(1, plain->geometry().height())});
  return run->itemAt(first)->geometry().left();
}

bool AlignedCellLayout::widened() const {
  return std::any_of(formWidths.cbegin(), formWidths.cend(),
                     [](const auto& entry) { return entry.first->minimumWidth() > entry.second; });
}

QSize AlignedCellLayout::minimumSize() const {
  QSize least = QHBoxLayout::minimumSize();
  const bool own = plain == this;
  // Its widgets at their form widths stand where its own layout puts them.
  if (own && !widened()) return least;
  if (own && ownFound) {
    least.setWidth(foundWidth);
    return least;
  }
  // From the first widget's left edge to the cell's right edge: the cell's
  // own lead gives way to the plain cell's.
  const int span = least.width() - contentsMargins().left() - leastLead(*this);
  std::vector<int> inputs = own ? std::vector<int>{} : leastWidthInputs(least.width(), span);
  if (!own && inputs == foundFrom) {
    least.setWidth(foundWidth);
    return least;
  }
  const auto fits = [&](int width) {
    const std::optional<int> lead = leadAt(width);
    return !lead || *lead + span <= width;
  };
  // The plain cell's lead grows no faster than its width, so a cell that
  // fits its widgets from the lead leaves every wider one room as well.
  // Most cells fit at their own least width: their widgets stand where the
  // plain cell's do.
  int low = least.width();
  int high = low + kWidestLead;
  if (!fits(low) && fits(high)) {
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (fits(middle))
        high = middle;
      else
        low = middle + 1;
    }
  } else {
    low = least.width();
  }
  foundFrom = std::move(inputs);
  foundWidth = low;
  ownFound = own;
  least.setWidth(low);
  return least;
}

std::vector<int> AlignedCellLayout::leastWidthInputs(int ownLeast, int span) const {
  std::vector<int> inputs{ownLeast, span};
  if (!plain) return inputs;
  const QMargins margins = plain->contentsMargins();
  inputs.insert(inputs.end(), {margins.left(), margins.right(), plain->spacing()});
  for (int i = 0; i < plain->count(); ++i) {
    QLayoutItem* item = plain->itemAt(i);
    inputs.insert(inputs.end(),
                  {item->sizeHint().width(), item->minimumSize().width(),
                   item->maximumSize().width(), static_cast<int>(item->expandingDirections()),
                   item->isEmpty() ? 1 : 0, static_cast<int>(item->widget() != nullptr),
                   static_cast<int>(item->alignment()), plain->stretch(i)});
  }
  return inputs;
}

void AlignedCellLayout::setGeometry(const QRect& rect) {
  QHBoxLayout::setGeometry(rect);
  if (plain == this && !widened()) return;
  const QList<QLayoutItem*> widgets = widgetItems(*this);
  const std::optional<int> lead = leadAt(column > 0 ? column : rect.width());
  if (!lead || widgets.isEmpty()) return;
  const int from = widgets.front()->geometry().left();
  const int width = widgets.back()->geometry().right() + 1 - from;
  // At the plain widgets' lead, but never past the cell's right margin nor
  // before its left edge.
  const int room = rect.right() + 1 - contentsMargins().right() - width;
  const int left = std::max(rect.left(), std::min(rect.left() + *lead, room));
  for (QLayoutItem* widget : widgets)
    widget->setGeometry(widget->geometry().translated(left - from, 0));
}

void ColumnCellsLayout::addCell(QWidget* cell, AlignedCellLayout* cellLayout) {
  addWidget(cell, kCellStretch);
  aligned << cellLayout;
}

QSize ColumnCellsLayout::minimumSize() const {
  QSize least = QHBoxLayout::minimumSize();
  if (!keepColumns) return least;
  int widest = 0;
  int sum = 0;
  const QList<Column> shown = cells();
  for (const Column& cell : shown) {
    widest = std::max(widest, cell.item->minimumSize().width());
    sum += cell.item->minimumSize().width();
  }
  least.rwidth() += static_cast<int>(shown.size()) * widest - sum;
  return least;
}

void ColumnCellsLayout::setGeometry(const QRect& rect) {
  QHBoxLayout::setGeometry(rect);
  const QList<Column> shown = cells();
  const int count = static_cast<int>(shown.size());
  if (count < 2) return;
  const int gap = std::max(0, spacing());
  const int left = shown.front().item->geometry().left();
  const int right = shown.back().item->geometry().right() + 1;
  const int span = right - left - gap * (count - 1);
  // Where column i ends, the shares rounded as the box rounds them.
  const auto columnEnd = [&](int i) {
    return left + i * gap + (2 * span * (i + 1) + count) / (2 * count);
  };
  const auto columnStart = [&](int i) { return i == 0 ? left : columnEnd(i - 1) + gap; };
  bool fit = true;
  for (int i = 0; i < count; ++i)
    fit = fit && shown[i].item->minimumSize().width() <= columnEnd(i) - columnStart(i);
  // Equal shares, as the box laid them out, wherever every cell fits one.
  if (!fit) {
    // The least the cells after the one being placed need, with their gaps.
    int after = 0;
    for (const Column& cell : shown) after += cell.item->minimumSize().width() + gap;
    int x = left;
    for (int i = 0; i < count; ++i) {
      QLayoutItem* cell = shown[i].item;
      const int least = cell->minimumSize().width();
      after -= least + gap;
      // To its column's end, or as far as its widgets need.
      const int end = i == count - 1
                          ? right
                          : std::max(x, std::min(std::max(x + least, columnEnd(i)), right - after));
      const QRect placed = cell->geometry();
      cell->setGeometry({x, placed.y(), end - x, placed.height()});
      x = end + gap;
    }
  }
  for (int i = 0; i < count; ++i)
    if (shown[i].aligned) shown[i].aligned->setColumnWidth(columnEnd(i) - columnStart(i));
}

QList<ColumnCellsLayout::Column> ColumnCellsLayout::cells() const {
  QList<Column> shown;
  int cell = 0;
  for (int i = 0; i < count(); ++i) {
    if (stretch(i) != kCellStretch) continue;
    if (!itemAt(i)->isEmpty()) shown.push_back({itemAt(i), aligned.value(cell)});
    ++cell;
  }
  return shown;
}

}  // namespace editor_columns
