// "Decoding Chip Select": the row-decoder chips in columns.
#pragma once

#include "wizard/ChipQueryDialog.h"

class MosQueryDialog : public ChipQueryDialog {
  Q_OBJECT

 public:
  explicit MosQueryDialog(QWidget* parent = nullptr);

  // The chosen code and the table's spelling of it; a code missing from
  // the table gives an empty name. Always true.
  bool selectedChip(quint16* code, QString* name) const;

  static const std::vector<ChipColumn>& columns();

 protected:
  const QHash<quint16, QString>& names() const override;
  bool isPreselected(const QString& text, int column) const override;
  quint16 codeForText(const QString& text) const override;
};
