// Where the chip panels and register editors of this build are found: panel
// classes by their page index in the receiving-card page's stack, register
// editors by class name. A class missing here is simply not offered: its
// page holds a placeholder, and no menu entry opens its editor.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class ChipPanel;
class QStackedWidget;
class QWidget;
class ReceiverConfigService;
class RegisterEditor;

class ChipPanelRegistry {
 public:
  // Makes a new panel without parent.
  using Factory = std::function<ChipPanel*()>;

  static ChipPanelRegistry& instance();

  // A second factory for the same page replaces the first.
  void add(int pageIndex, Factory factory);
  void remove(int pageIndex);
  bool contains(int pageIndex) const;
  // A new panel of the class registered for the page, or nullptr.
  ChipPanel* create(int pageIndex) const;

 private:
  std::map<int, Factory> factories;
};

class RegisterEditorRegistry {
 public:
  using Factory = std::function<std::unique_ptr<RegisterEditor>(QWidget* parent,
                                                                ReceiverConfigService* service)>;

  static RegisterEditorRegistry& instance();

  // A second factory for the same class name replaces the first.
  void add(const QString& className, Factory factory);
  void remove(const QString& className);
  bool contains(const QString& className) const;
  // The class names that build an editor, in name order.
  QStringList classNames() const;
  // A new editor of the class, or nullptr when none is registered.
  std::unique_ptr<RegisterEditor> create(const QString& className, QWidget* parent,
                                         ReceiverConfigService* service) const;

 private:
  std::map<QString, Factory> factories;
};

// Adds the page's panels to the stack in page order, each under its page's
// object name: the registered class, or a placeholder where none is. The
// stack owns them; the form's start page is left current.
void fillChipPanelStack(QStackedWidget* stack);
