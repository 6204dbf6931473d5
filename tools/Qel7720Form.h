// What the two controller-chip dialogs share of their forms: labelled combo
// rows and the three selectors that name one receiving card.
#pragma once

#include "tools/VerifiedRewrite.h"

class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

namespace qel7720 {

// A 40-pixel row of a label 100 wide and a combo box 100 x 26, added to
// column; the label is returned through label.
QComboBox* addComboRow(QWidget* parent, QLayout* column, const char* labelName,
                       const char* comboName, QLabel*& label);

QPushButton* addButton(QWidget* parent, QLayout* row, const char* name, int width);

struct CardSelectors {
  QLabel* label_trans = nullptr;
  QLabel* label_netport = nullptr;
  QLabel* label_revID = nullptr;
  QComboBox* cbbTrans = nullptr;
  QComboBox* cbbNetport = nullptr;
  QComboBox* cbbRevID = nullptr;

  void addRows(QWidget* parent, QLayout* column);
  // Sending cards "0" to "3", net ports 0 to 15, cards 0 to 63.
  void fill();
  // The labels' texts, as the owning dialog's form translates them.
  void retranslate(const QString& trans, const QString& netport, const QString& revId);
  RevCardAddress selected() const;
};

}  // namespace qel7720
