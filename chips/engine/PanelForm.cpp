// The panel's form: the two columns or the groups of its description's
// rows, built with the form kit, and its texts, set again on a language
// change.
#include "chips/engine/PanelForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/widgets/FitColumn.h"
#include "app/widgets/FormKit.h"

using namespace panel_desc;

namespace {

// With no context the text is taken as UTF-8 and shown as it stands, so it stays the same in every
// language.
QString translated(const char* context, const char* text) {
  return context ? QCoreApplication::translate(context, text) : QString::fromUtf8(text);
}

}  // namespace

// Builds widgets and layouts only. The description's window title, captions and check box texts
// come from retranslate(), and fit() then works on the widths, so both are needed after
// construction.
PanelForm::PanelForm(QWidget& panel, const Description& description)
    : panel(panel), desc(description) {
  // A name the panel already carries is kept; the description's name only fills an empty one.
  if (panel.objectName().isEmpty()) panel.setObjectName(QLatin1String(desc.formName));
  panel.resize(800, 400);
  if (desc.frame.layout == Layout::Groups) {
    buildGroups();
    return;
  }
  QHBoxLayout* top =
      form::hbox(&panel, chip_desc::qMargins(desc.frame.margins), desc.frame.spacing);
  if (desc.frame.layoutName) top->setObjectName(QLatin1String(desc.frame.layoutName));
  // Both shared fits must exist before the first column is built, because buildRow() uses them
  // without a null check. The group layout has returned by now and never calls buildRow().
  columnFits[0] = fitted(desc.frame.left.labelWidth);
  columnFits[1] = fitted(desc.frame.right.labelWidth);
  buildColumn(desc.frame.left, Column::Left, top);
  buildColumn(desc.frame.right, Column::Right, top);
}

// Lays out one column in one of three shapes: a grid with the spacer left of the rows, a grid with
// spacers right of them inside a vertical box, or a plain vertical box. In each, the end spacer
// takes the spare height below the rows.
void PanelForm::buildColumn(const ColumnShape& shape, Column column, QLayout* top) {
  QWidget* holder = form::make<QWidget>(&panel, shape.name);
  top->addWidget(holder);
  auto* endSpacer =
      new QSpacerItem(20, shape.endSpacerHeight, QSizePolicy::Minimum, QSizePolicy::Expanding);
  if (shape.gridName && !shape.gridRowsFirst) {
    QGridLayout* grid = form::grid(holder);
    grid->setObjectName(QLatin1String(shape.gridName));
    if (shape.gridSpacing >= 0) grid->setSpacing(shape.gridSpacing);
    int line = 0;
    // The line number advances only for a row that yields a widget. One that joined an earlier
    // holder returns null and leaves no gap in the grid.
    for (const Row& row : desc.rows)
      if (row.column == column)
        if (QWidget* built = buildRow(holder, row)) grid->addWidget(built, line++, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0, line,
                  1);
    grid->addItem(endSpacer, line, 1);
    return;
  }
  QVBoxLayout* box = form::vbox(holder, {}, shape.spacing);
  if (shape.layoutName) box->setObjectName(QLatin1String(shape.layoutName));
  if (shape.gridName) {
    // Rows in grid column 0, spacers beside them, the column's spacer below.
    auto* grid = new QGridLayout;
    grid->setObjectName(QLatin1String(shape.gridName));
    if (shape.gridSpacing >= 0) grid->setSpacing(shape.gridSpacing);
    box->addLayout(grid);
    int line = 0;
    for (const Row& row : desc.rows) {
      if (row.column != column) continue;
      QWidget* built = buildRow(holder, row);
      if (!built) continue;
      grid->addWidget(built, line, 0);
      grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), line, 1);
      ++line;
    }
  } else {
    for (const Row& row : desc.rows)
      if (row.column == column)
        if (QWidget* built = buildRow(holder, row)) box->addWidget(built);
  }
  box->addItem(endSpacer);
}

// Makes the row's editable widget and records it under its field name, which is how widget() finds
// it later. Kinds without a widget here return null and record nothing.
QWidget* PanelForm::buildField(QWidget* parent, const Row& row) {
  QWidget* field = nullptr;
  switch (row.kind) {
    // A panel builds no decimal spin box, button or blank.
    case WidgetKind::None:
    case WidgetKind::DoubleSpin:
    case WidgetKind::Push:
    case WidgetKind::Blank:
      return nullptr;
    case WidgetKind::Combo:
      // Width and height fall back separately: with the frame's default sizes, a row giving width
      // 120 and height 0 gets a combo box of 120 by 30.
      field = form::combo(parent, row.fieldName, {},
                          {row.fieldWidth ? row.fieldWidth : desc.frame.comboWidth,
                           row.fieldHeight ? row.fieldHeight : desc.frame.comboHeight});
      break;
    case WidgetKind::Spin:
      field = form::make<QSpinBox>(parent, row.fieldName,
                                   {row.fieldWidth ? row.fieldWidth : desc.frame.spinWidth,
                                    row.fieldHeight ? row.fieldHeight : desc.frame.spinHeight});
      break;
    case WidgetKind::Check:
      field = form::make<QCheckBox>(parent, row.fieldName, {row.fieldWidth, 0});
      // The form's width holds its text in the form's font; another may
      // need more.
      if (row.fieldWidth > 0) {
        form::FitColumn* fit = fitted(row.fieldWidth);
        fit->add(field);
        // Remembered by widget so that followField() can later tie a surrounding holder to the
        // same fit.
        fieldFits.insert(field, fit);
      }
      break;
    case WidgetKind::Label: {
      auto* label = form::make<QLabel>(parent, row.fieldName, {row.fieldWidth, 0});
      label->setAlignment(Qt::AlignCenter);
      field = label;
      break;
    }
  }
  // A second row with the same field name would replace the first in this lookup, leaving the
  // first widget on the form but out of reach by name.
  fieldWidgets.insert(QLatin1String(row.fieldName), field);
  return field;
}

// Builds one row of the column layout and returns its widget for the caller to place, or null when
// the field went into an earlier holder and there is nothing left to place.
QWidget* PanelForm::buildRow(QWidget* column, const Row& row) {
  // lastHolder changes only when a later row names a holder, so rows without one in between do not
  // end the joining. If no holder exists yet, the row is built as an ordinary one.
  if (row.joinsPreviousHolder && lastHolder) {
    // Beside the previous row's field, before the holder's closing spacer.
    QWidget* field = buildField(lastHolder, row);
    followField(field, lastHolder, lastHolderWidth);
    // The holder's line starts as field and spacer, a count of 2, so the first joining field goes
    // in at index 1 and the next at index 2, keeping build order.
    lastHolderLine->insertWidget(lastHolderLine->count() - 1, field);
    return nullptr;
  }
  const ColumnShape& shape = row.column == Column::Left ? desc.frame.left : desc.frame.right;
  QWidget* rowWidget = form::make<QWidget>(column, row.rowName, {shape.rowWidth, shape.rowHeight});
  // A caption of its own width fits on its own; the others share the
  // column's width, and so does a placeholder standing where one would.
  form::FitColumn* captions = row.labelName && row.labelWidth
                                  ? fitted(row.labelWidth)
                                  : columnFits[row.column == Column::Left ? 0 : 1];
  // A row given a width has to grow with its captions, or a longer translation would squeeze the
  // field beside them. A width of 0 sets nothing that would need to follow.
  if (shape.rowWidth > 0) captions->follow(rowWidget, shape.rowWidth);
  // An empty row stops here: it keeps the column's row size and needs no layout.
  if (!row.labelName && !row.placeholderName && !row.fieldName) return rowWidget;
  QHBoxLayout* line = form::hbox(rowWidget, {}, shape.rowSpacing);
  QWidget* host = rowWidget;
  bool spacerFirst = shape.spacerFirst;
  if (row.innerName) {
    QWidget* inner = form::make<QWidget>(rowWidget, row.innerName);
    inner->setMinimumWidth(row.innerWidth);
    captions->follow(inner, row.innerWidth, form::FitColumn::Bound::Minimum);
    if (row.innerFirst)
      form::fill(line, {inner, form::Stretch{}});
    else
      form::fill(line, {form::Stretch{}, inner});
    // From here on line and host mean the inner widget, so the caption and field below land inside
    // it.
    line = form::hbox(inner, {}, shape.rowSpacing);
    host = inner;
    // The spacer beside the inner widget has already placed it in the row. Inside, the caption
    // always leads and the spare width goes after the field.
    spacerFirst = false;
  }
  QWidget* caption = nullptr;
  if (row.labelName) {
    QLabel* label =
        form::caption(host, row.labelName,
                      {row.labelWidth ? row.labelWidth : shape.labelWidth, shape.labelHeight});
    // retranslate() finds the label by this name to give it its text.
    labels.insert(QLatin1String(row.labelName), label);
    captions->add(label);
    caption = label;
  } else if (row.placeholderName) {
    // Following the captions' fit keeps the field behind an empty place in line with the fields
    // behind real labels when those widen.
    caption = form::make<QWidget>(host, row.placeholderName, {row.placeholderWidth, 0});
    captions->follow(caption, row.placeholderWidth);
  }
  QWidget* placed = nullptr;
  if (row.holderName) {
    placed = form::make<QWidget>(host, row.holderName);
    placed->setMinimumWidth(row.holderWidth);
    QHBoxLayout* inside = form::hbox(placed, {}, row.holderSpacing);
    QWidget* field = buildField(placed, row);
    followField(field, placed, row.holderWidth);
    form::fill(inside, {field, form::Stretch{}});
    // Kept for following rows that join this holder; they need its line to insert into and its
    // least width to pass on to followField().
    lastHolder = placed;
    lastHolderLine = inside;
    lastHolderWidth = row.holderWidth;
  } else {
    placed = buildField(host, row);
  }
  if (spacerFirst)
    form::fill(line, {form::Stretch{}, caption, placed});
  else
    form::fill(line, {caption, placed, form::Stretch{}});
  return rowWidget;
}

// An unknown name gives null, which callers have to expect; PanelBinding::setUp(), for one, skips
// such a field.
QWidget* PanelForm::widget(const char* name) const {
  return fieldWidgets.value(QLatin1String(name));
}

// Null means either that no field has this name or that the field is another kind of widget;
// spinBox() and checkBox() work the same way.
QComboBox* PanelForm::comboBox(const char* name) const {
  return qobject_cast<QComboBox*>(widget(name));
}

QSpinBox* PanelForm::spinBox(const char* name) const {
  return qobject_cast<QSpinBox*>(widget(name));
}

QCheckBox* PanelForm::checkBox(const char* name) const {
  return qobject_cast<QCheckBox*>(widget(name));
}

// Sets every text again from the description, so it serves both the first showing and a language
// change. Label lookups are used unchecked: a row may name a label or unit only where the build
// makes one. buildRow() makes no unit, and no label for a row joining a holder.
void PanelForm::retranslate() {
  if (desc.windowTitle) panel.setWindowTitle(translated(desc.formName, desc.windowTitle));
  for (const Row& row : desc.rows) {
    if (row.labelName)
      labels.value(QLatin1String(row.labelName))->setText(translated(desc.formName, row.labelText));
    if (row.checkText)
      if (QCheckBox* box = checkBox(row.fieldName))
        box->setText(translated(desc.formName, row.checkText));
    if (row.unitName)
      labels.value(QLatin1String(row.unitName))->setText(translated(desc.formName, row.unitText));
  }
}

// Run this after retranslate(), since the room a caption needs depends on its text in the current
// language and font.
void PanelForm::fit() {
  for (form::FitColumn* fit : fits) fit->fit();
}

// Every fit is created here, so that fits lists them all and fit() misses none, whether shared by
// a column or made for one widget.
form::FitColumn* PanelForm::fitted(int minWidth, int maxWidth) {
  auto* fit = new form::FitColumn(&panel, minWidth, maxWidth);
  fits << fit;
  return fit;
}

// Only check boxes with a width of their own have an entry in fieldFits; for other fields, or a
// null one, the holder keeps the width it was given.
void PanelForm::followField(QWidget* field, QWidget* holder, int holderWidth) {
  if (form::FitColumn* fit = fieldFits.value(field)) {
    fit->follow(holder, holderWidth, form::FitColumn::Bound::Minimum);
  }
}

// The group layout: sections stacked in the top layout, groups side by side
// in theirs, and each row an item of a group or section.
void PanelForm::buildGroups() {
  QVBoxLayout* top =
      form::vbox(&panel, chip_desc::qMargins(desc.frame.margins), desc.frame.spacing);
  if (desc.frame.layoutName) top->setObjectName(QLatin1String(desc.frame.layoutName));
  // Sections and groups share this one lookup by name, so a row can stand in either. It must be
  // filled in the order sections, groups, rows, as each step looks up what the one before entered.
  QHash<QString, QBoxLayout*> holders;
  // What a name no section or group has falls back to: the top layout.
  holders.insert(QString(), top);
  for (const Section& section : desc.frame.sections) {
    QWidget* widget = form::make<QWidget>(&panel, section.name);
    QBoxLayout* layout =
        section.horizontal
            ? static_cast<QBoxLayout*>(form::hbox(widget, chip_desc::qMargins(section.margins)))
            : static_cast<QBoxLayout*>(form::vbox(widget, chip_desc::qMargins(section.margins)));
    layout->setObjectName(QLatin1String(section.layoutName));
    top->addWidget(widget);
    holders.insert(QLatin1String(section.name), layout);
  }
  for (const Group& group : desc.frame.groups) {
    QBoxLayout* section = holders.value(QLatin1String(group.section), top);
    // The layout's parent widget is the section's own widget, or the panel when the section name
    // is unknown and the top layout stands in.
    QWidget* widget = form::make<QWidget>(section->parentWidget(), group.name);
    QVBoxLayout* layout = form::vbox(widget);
    layout->setObjectName(QLatin1String(group.layoutName));
    section->addWidget(widget);
    holders.insert(QLatin1String(group.name), layout);
  }
  // Description order matters here, because a joining row continues the item of the row just
  // before it.
  for (const Row& row : desc.rows) buildGroupItem(row, holders);
  top->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Adds a row's label, field and unit either to a new item or to the item last opened.
// lastItemLine, lastItemGroup and itemCaptions carry that item's state from one call to the next.
void PanelForm::buildGroupItem(const Row& row, const QHash<QString, QBoxLayout*>& holders) {
  QHBoxLayout* line = lastItemLine;
  QWidget* host = nullptr;
  if (!row.joinsPreviousItem || !line) {
    // A row without a group, or with an unknown one, goes to the top layout, entered under the
    // empty name.
    QBoxLayout* group = holders.value(QLatin1String(row.group), holders.value(QString()));
    QWidget* item = form::make<QWidget>(group->parentWidget(), row.rowName);
    item->setMinimumHeight(desc.frame.itemHeight);
    line = form::hbox(item, {row.itemLeftMargin, 0, 0, 0});
    // The closing spacer goes in first; every later widget is inserted ahead of it, so the item
    // stays packed to the left.
    line->addStretch();
    group->addWidget(item);
    lastItemLine = line;
    lastItemGroup = QLatin1String(row.group);
    // Counting starts again with each item but runs on through joined rows, so a joined row's
    // label takes the next place instead of sharing the first.
    itemCaptions = 0;
    host = item;
  } else {
    host = line->parentWidget();
  }
  // The captions at one place of their items line up down the group.
  const auto captionFit = [&](int minWidth, int maxWidth) -> form::FitColumn* {
    // The second caption of an item in group "a" with widths 60 and 90 gets the key "a/1/60/90",
    // and shares a fit with captions of other items that have the same key. The place is counted
    // before the width test below, so a caption without widths still shifts those after it.
    const QString column = QStringLiteral("%1/%2/%3/%4")
                               .arg(lastItemGroup)
                               .arg(itemCaptions++)
                               .arg(minWidth)
                               .arg(maxWidth);
    if (minWidth <= 0 && maxWidth <= 0) return nullptr;
    // Looking up a new key enters a null pointer, and the reference lets the next line fill that
    // entry in place.
    form::FitColumn*& fit = groupFits[column];
    if (!fit) fit = fitted(minWidth, maxWidth);
    return fit;
  };
  // The row's widgets go before the item's closing spacer, in a holder of
  // their own when the row names one.
  QHBoxLayout* inside = line;
  // A new item holds only its spacer, so this is 0; after a label and a field it is 2, and a
  // joining row starts behind them.
  int at = line->count() - 1;
  QWidget* holder = nullptr;
  if (row.holderName) {
    holder = form::make<QWidget>(host, row.holderName);
    holder->setMinimumWidth(row.holderWidth);
    line->insertWidget(at, holder);
    // The holder gets its own line and spacer, so inserting restarts at 0. lastItemLine stays the
    // item's line, so a later joining row lands beside the holder, not in it.
    inside = form::hbox(holder);
    inside->addStretch();
    host = holder;
    at = 0;
  }
  // Moving the position on after each insertion keeps label, field and unit in that order. A null
  // from buildField() takes no place.
  const auto place = [&](QWidget* widget) {
    if (widget) inside->insertWidget(at++, widget);
  };
  if (row.labelName) {
    QLabel* label = groupLabel(host, row.labelName, row.labelMinWidth, row.labelMaxWidth);
    labels.insert(QLatin1String(row.labelName), label);
    if (form::FitColumn* fit = captionFit(row.labelMinWidth, row.labelMaxWidth)) {
      fit->add(label);
      // The holder's least width has to grow with its label, or a longer text would take the room
      // meant for the field.
      if (holder) fit->follow(holder, row.holderWidth, form::FitColumn::Bound::Minimum);
    }
    place(label);
  }
  place(buildField(host, row));
  if (row.unitName) {
    QLabel* unit = groupLabel(host, row.unitName, row.unitMinWidth, row.unitMaxWidth);
    labels.insert(QLatin1String(row.unitName), unit);
    if (form::FitColumn* fit = captionFit(row.unitMinWidth, row.unitMaxWidth)) fit->add(unit);
    place(unit);
  }
}

// Widths 60 and 90 let the label range between them, 60 and 0 fix it at 60, and 0 and 0 leave it
// as form::caption() made it. In that last case captionFit gives it no fit either.
QLabel* PanelForm::groupLabel(QWidget* parent, const char* name, int minWidth, int maxWidth) {
  QLabel* label = form::caption(parent, name);
  if (maxWidth > 0) {
    label->setMinimumWidth(minWidth);
    label->setMaximumWidth(maxWidth);
  } else if (minWidth > 0) {
    label->setFixedWidth(minWidth);
  }
  return label;
}
