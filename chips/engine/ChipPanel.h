// What the receiving-card page asks of a driver-chip panel. Each panel class
// keeps its own name, form and behaviour; this is only the contract the
// page's chip dispatch calls through.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class ReceiverConfigService;

class ChipPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ChipPanel(QWidget* parent = nullptr) : QWidget(parent) {}

  // Binds the panel to the page's service and loads its widgets from the
  // records.
  virtual void setService(ReceiverConfigService* service) = 0;
  // Stores the user's edits in the service's records.
  virtual void saveParam() = 0;
  // Recomputes the panel's display-only values; the dispatch calls it only
  // where its table marks the chip's row as having them.
  virtual void updateDerivedValues() {}

 signals:
  // The user changed a widget whose value reaches the records.
  void paramChanged();
};

// Stands in the stack where a panel class is not part of this build. It
// edits nothing and writes nothing, so the records keep every panel field
// they were loaded with and a Send writes them unchanged.
class PlaceholderChipPanel : public ChipPanel {
  Q_OBJECT

 public:
  explicit PlaceholderChipPanel(const QString& className, QWidget* parent = nullptr);

  void setService(ReceiverConfigService* service) override { boundService = service; }
  void saveParam() override {}

  ReceiverConfigService* service() const { return boundService; }

 protected:
  bool event(QEvent* event) override;

 private:
  void retranslate();

  QString panelClass;
  QLabel* notice = nullptr;
  ReceiverConfigService* boundService = nullptr;
};
