// "Driver Chip Select": every selectable driver chip, in columns by series.
#pragma once

#include "wizard/ChipQueryDialog.h"

class DriverQueryDialog : public ChipQueryDialog {
  Q_OBJECT

 public:
  explicit DriverQueryDialog(QWidget* parent = nullptr);

  // The current code and its name as the chip buttons show it; always true.
  bool selectedChip(quint16* code, QString* name) const;

  static const std::vector<ChipColumn>& columns();

 protected:
  const QHash<quint16, QString>& names() const override;
  bool isPreselected(const QString& text, int column) const override;
  quint16 codeForText(const QString& text) const override;
  void clicked(quint16 code) override;
  QString genericName() const override;
};
