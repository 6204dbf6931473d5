// A driver-chip panel's form: the two columns or the groups its
// description's rows lay out, built with the form kit on the panel widget
// it is given, the field widgets by name, the widths fitted to their texts
// and the form's own texts (title, captions, check texts, units). It reads
// only the rows; what the fields hold is the binding's (PanelBinding.h).
#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include "chips/engine/PanelDescription.h"

namespace form {
class FitColumn;
}

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QSpinBox;
class QWidget;

class PanelForm {
 public:
  // Builds the form on panel, which owns every widget and fitted width.
  PanelForm(QWidget& panel, const panel_desc::Description& description);
  PanelForm(const PanelForm&) = delete;
  PanelForm& operator=(const PanelForm&) = delete;

  // The field widget a row built under name; null where none did.
  QWidget* widget(const char* name) const;
  QComboBox* comboBox(const char* name) const;
  QSpinBox* spinBox(const char* name) const;
  QCheckBox* checkBox(const char* name) const;

  // Sets the form's texts in the description's context.
  void retranslate();
  // Fits every width to the texts shown now.
  void fit();

 private:
  void buildColumn(const panel_desc::ColumnShape& shape, panel_desc::Column column, QLayout* top);
  QWidget* buildRow(QWidget* column, const panel_desc::Row& row);
  QWidget* buildField(QWidget* parent, const panel_desc::Row& row);
  // The group layout.
  void buildGroups();
  void buildGroupItem(const panel_desc::Row& row, const QHash<QString, QBoxLayout*>& holders);
  QLabel* groupLabel(QWidget* parent, const char* name, int minWidth, int maxWidth);
  // A new column of widths fitted to their texts, refitted on every
  // retranslation.
  form::FitColumn* fitted(int minWidth, int maxWidth = 0);
  // A holder of the form's width grows with the fitted field it holds.
  void followField(QWidget* field, QWidget* holder, int holderWidth);

  QWidget& panel;
  const panel_desc::Description& desc;
  QHash<QString, QWidget*> fieldWidgets;
  QHash<QString, QLabel*> labels;
  // The holder the last row put its field in, for a field that joins it.
  QWidget* lastHolder = nullptr;
  QHBoxLayout* lastHolderLine = nullptr;
  int lastHolderWidth = 0;
  // The group item the last row built, for a row that joins it, its group
  // and the captions it holds so far.
  QHBoxLayout* lastItemLine = nullptr;
  QString lastItemGroup;
  int itemCaptions = 0;
  // Every width fitted to texts; the captions of the two columns, those of
  // the group layout by group, place and form width, and the fitted fields.
  QVector<form::FitColumn*> fits;
  form::FitColumn* columnFits[2] = {};
  QHash<QString, form::FitColumn*> groupFits;
  QHash<QWidget*, form::FitColumn*> fieldFits;
};
