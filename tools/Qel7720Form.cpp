/*
 * Builds the labelled combo rows and buttons of a form and turns the three chosen rows into a card
 * address. addRows() creates the widgets, so it must run before fill(), retranslate() and
 * selected(), which use the pointers without a check. The address comes from the combo indexes and
 * not from the item texts.
 */
#include "tools/Qel7720Form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "app/widgets/FormKit.h"

namespace qel7720 {

QComboBox* addComboRow(QWidget* parent, QLayout* column, const char* labelName,
                       const char* comboName, QLabel*& label) {
  auto* row = new QWidget(parent);
  row->setFixedHeight(40);
  QHBoxLayout* layout = form::hbox(row);
  // Handed back by reference so that the caller can set its text later, on each retranslation.
  label = form::caption(row, labelName, {100, 30});
  auto* box = form::make<QComboBox>(row, comboName, {100, 26});
  form::fill(layout, {label, box, form::Stretch{1}});
  column->addWidget(row);
  return box;
}

QPushButton* addButton(QWidget* parent, QLayout* row, const char* name, int width) {
  auto* button = form::make<QPushButton>(parent, name, {width, 26});
  row->addWidget(button);
  return button;
}

void CardSelectors::addRows(QWidget* parent, QLayout* column) {
  cbbTrans = addComboRow(parent, column, "label_trans", "cbbTrans", label_trans);
  cbbNetport = addComboRow(parent, column, "label_netport", "cbbNetport", label_netport);
  cbbRevID = addComboRow(parent, column, "label_revID", "cbbRevID", label_revID);
}

void CardSelectors::fill() {
  // Items go in counting from 0, so an item's index equals its number, which selected() relies on.
  // A second call would append the numbers again and break that.
  for (int i = 0; i < 4; ++i) cbbTrans->addItem(QString::number(i));
  for (int i = 0; i < 16; ++i) cbbNetport->addItem(QString::number(i));
  for (int i = 0; i < 64; ++i) cbbRevID->addItem(QString::number(i));
}

void CardSelectors::retranslate(const QString& trans, const QString& netport,
                                const QString& revId) {
  label_trans->setText(trans);
  label_netport->setText(netport);
  label_revID->setText(revId);
}

// A combo box without a selection has index -1, which the mask turns into 255.
RevCardAddress CardSelectors::selected() const {
  RevCardAddress card;
  // Each is one byte on the wire.
  card.sendingCard = cbbTrans->currentIndex() & 0xFF;
  card.netPort = cbbNetport->currentIndex() & 0xFF;
  card.card = cbbRevID->currentIndex() & 0xFF;
  return card;
}

}  // namespace qel7720
