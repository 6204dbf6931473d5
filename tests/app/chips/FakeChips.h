// Recording stand-ins for the chip panels and register editors, put into the
// page's registries for one test, which get back what they held when it ends. Every
// panel call lands in one log as "<object name>:<call>", so a test reads the
// order in which the page bound, saved and refreshed its panels.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/corelink/ReceiverConfigService.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipPanel.h"
#include "chips/engine/ChipRegistries.h"
#include "chips/engine/RegisterEditor.h"

// The register word a fake panel shows and writes back, as the real panels
// do with their register fields.
constexpr int kPanelWord = 5;

class FakePanel : public ChipPanel {
 public:
  // The log is shared: a page may outlive the test's registrations.
  FakePanel(std::shared_ptr<QStringList> log, bool reportsLoad)
      : log(std::move(log)), reportsLoad(reportsLoad) {}

  void setService(ReceiverConfigService* s) override {
    service = s;
    shownWord = s->dispParam()->tbl_DriverRegRed[kPanelWord];
    note("bind");
    // As the two generic panels do at the end of every load.
    if (reportsLoad) emit paramChanged();
  }
  void saveParam() override {
    note("save");
    service->dispParam()->tbl_DriverRegRed[kPanelWord] = shownWord;
  }
  void updateDerivedValues() override { note("derived"); }

  // The user edits the panel's word.
  void edit(int32_t value) {
    shownWord = value;
    emit paramChanged();
  }

  ReceiverConfigService* service = nullptr;
  int32_t shownWord = 0;

 private:
  void note(const char* call) { *log << objectName() + QLatin1Char(':') + QLatin1String(call); }

  std::shared_ptr<QStringList> log;
  bool reportsLoad;
};

class FakeEditor : public RegisterEditor {
 public:
  FakeEditor(QString className, QWidget* parent, ReceiverConfigService* service)
      : RegisterEditor(parent), className(std::move(className)), service(service) {}

  // Apply as the editors have it: commit a register word into the record,
  // then tell the page.
  void apply(int32_t word) {
    service->dispParam()->tbl_DriverRegRed[kPanelWord] = word;
    emit paramChanged();
  }

  const QString className;
  ReceiverConfigService* const service;

 protected:
  void retranslate() override {}
};

namespace chip_test {

// Every register editor class the driver-chip rows of the chip table name.
inline QSet<QString> driverEditorClassNames() {
  QSet<QString> classes;
  for (const chip_dispatch::ChipRow& row : chip_dispatch::chipRows())
    if (row.editor) classes.insert(QLatin1String(row.editor));
  return classes;
}

// Every editor class the chip table names: the driver chips' and the
// decoders'.
inline QSet<QString> editorClassNames() {
  QSet<QString> classes = driverEditorClassNames();
  for (uint32_t mos = 0; mos <= 0xFFFF; ++mos)
    if (const char* editor = chip_dispatch::decoderEditor(static_cast<uint16_t>(mos)))
      classes.insert(QLatin1String(editor));
  return classes;
}

}  // namespace chip_test

// Both registries as they are now, put back when the object goes: whatever
// a test registers, the next test sees the registries it would have seen.
class KeptRegistries {
 public:
  KeptRegistries() = default;
  KeptRegistries(const KeptRegistries&) = delete;
  KeptRegistries& operator=(const KeptRegistries&) = delete;
  ~KeptRegistries() {
    ChipPanelRegistry::instance() = panels;
    RegisterEditorRegistry::instance() = editors;
  }

 private:
  const ChipPanelRegistry panels = ChipPanelRegistry::instance();
  const RegisterEditorRegistry editors = RegisterEditorRegistry::instance();
};

// Fake panels on the given pages and fake editors under the given class
// names, for the lifetime of the object.
class FakeChips {
 public:
  FakeChips(const std::vector<int>& pages, const QStringList& editors, int formHeight = 400) {
    for (int page : pages)
      ChipPanelRegistry::instance().add(page, [this, page] {
        // Pages 0 and 1 are the generic panels.
        return new FakePanel(sharedLog, page <= 1);
      });
    for (const QString& name : editors)
      RegisterEditorRegistry::instance().add(
          name, [name, formHeight](QWidget* parent, ReceiverConfigService* service) {
            auto editor = std::make_unique<FakeEditor>(name, parent, service);
            editor->resize(500, formHeight);
            return std::unique_ptr<RegisterEditor>(std::move(editor));
          });
  }
  FakeChips(const FakeChips&) = delete;
  FakeChips& operator=(const FakeChips&) = delete;

  static std::vector<int> allPages() {
    std::vector<int> all;
    for (int page = 0; page < chip_dispatch::kChipPageCount; ++page) all.push_back(page);
    return all;
  }

 private:
  std::shared_ptr<QStringList> sharedLog = std::make_shared<QStringList>();

 public:
  // Every call of the fake panels, in order; tests clear it between steps.
  QStringList& log = *sharedLog;

 private:
  // Taken before the constructor registers anything.
  KeptRegistries kept;
};
