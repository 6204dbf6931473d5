#include "chips/engine/FormDetails.h"

#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

#include "app/widgets/FitColumn.h"

namespace form_details {

namespace {

QWidget* find(QWidget* form, const char* name) {
  return name ? form->findChild<QWidget*>(QLatin1String(name)) : nullptr;
}

void resize(QLayoutItem* item, const Spacer& spacer) {
  if (QSpacerItem* s = item ? item->spacerItem() : nullptr)
    s->changeSize(spacer.width, spacer.height, spacer.policy, QSizePolicy::Minimum);
}

}  // namespace

void apply(QWidget* form, const Details& details) {
  for (const CellDetail& detail : details.cells) {
    QWidget* cell = find(form, detail.cell);
    QLayout* layout = cell ? cell->layout() : nullptr;
    if (!layout || layout->count() == 0) continue;
    const editor_desc::Margins& m = detail.margins;
    layout->setContentsMargins(m.left, m.top, m.right, m.bottom);
    // The first item is a spacer only where the row leads with one.
    resize(layout->itemAt(0), detail.lead);
    if (layout->count() > 1) resize(layout->itemAt(layout->count() - 1), detail.close);
    layout->invalidate();
  }
  for (const Blank& blank : details.blanks) {
    QWidget* cell = find(form, blank.cell);
    auto* layout = cell ? qobject_cast<QBoxLayout*>(cell->layout()) : nullptr;
    if (!layout || !blank.name) continue;
    auto* widget = new QWidget(cell);
    widget->setObjectName(QLatin1String(blank.name));
    widget->setMinimumWidth(blank.width);
    widget->setMaximumWidth(blank.width);
    layout->insertWidget(layout->count() > 0 ? layout->count() - 1 : 0, widget);
  }
  for (const MaxWidth& max : details.maxWidths)
    if (QWidget* widget = find(form, max.widget)) {
      widget->setMinimumSize(0, 0);
      widget->setMaximumWidth(max.width);
      // The width was the form's text's; a longer one (another language or
      // font) widens the widget rather than losing its end, and no layout
      // presses it below its text.
      auto* fit = new form::FitColumn(widget, 0, max.width);
      fit->add(widget);
      fit->fit();
    }
  for (const RowMargins& row : details.rowMargins)
    if (QWidget* widget = find(form, row.row))
      if (QLayout* layout = widget->layout())
        layout->setContentsMargins(row.margins.left, row.margins.top, row.margins.right,
                                   row.margins.bottom);
}

}  // namespace form_details
