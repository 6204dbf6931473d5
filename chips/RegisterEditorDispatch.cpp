/*
 * Turns the chip codes in the board record into editor class names and runs the editor registered
 * under such a name. The menu queries and the runs share the same table look-up and the same
 * registered() test, so their answers agree as long as the record and the registry stay as they
 * are. Both runs end in runEditor, and the caller's unique_ptr destroys the editor once the modal
 * run returns.
 */
#include "chips/RegisterEditorDispatch.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "app/corelink/ReceiverConfigService.h"
#include "app/widgets/DialogSeam.h"
#include "app/widgets/WindowHelpers.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipRegistries.h"
#include "chips/engine/RegisterEditor.h"

namespace {

// A null name, a chip without an editor, is ruled out before the registry is asked.
bool registered(const char* className) {
  return className && RegisterEditorRegistry::instance().contains(QLatin1String(className));
}

const char* driverEditor(ReceiverConfigService* service) {
  return chip_dispatch::chipRow(service->boardParam()->icType).editor;
}

// The row decoder goes by mosType, the driver chip by icType, so a board may have either editor,
// both or neither.
const char* decoderEditor(ReceiverConfigService* service) {
  return chip_dispatch::decoderEditor(service->boardParam()->mosType);
}

void runEditor(RegisterEditor& editor) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the height is 0, which registerEditorHeight raises to 768, so the
  // editor gets at most 614 pixels.
  const int screenHeight = screen ? screen->geometry().height() : 0;
  editor.setFixedHeight(registerEditorHeight(screenHeight, editor.height()));
  centerWidget(&editor, true);
  DialogSeam::exec(editor);
}

}  // namespace

// On a 1080-pixel screen the limit is 864: a form of 900 is cut to 864, one of 700 keeps its
// height.
int registerEditorHeight(int screenHeight, int formHeight) {
  // Four fifths in whole numbers: 0.8 times the height, truncated.
  return std::min(formHeight, std::max(screenHeight, 768) * 4 / 5);
}

bool hasDriverRegisterDialog(ReceiverConfigService* service) {
  return registered(driverEditor(service));
}

bool hasDecoderRegisterDialog(ReceiverConfigService* service) {
  return registered(decoderEditor(service));
}

bool createDriverRegisterDialog(QWidget* parent, ReceiverConfigService* service,
                                const std::function<void()>& applied) {
  const chip_dispatch::ChipRow& row = chip_dispatch::chipRow(service->boardParam()->icType);
  if (!registered(row.editor)) return false;
  std::unique_ptr<RegisterEditor> editor =
      RegisterEditorRegistry::instance().create(QLatin1String(row.editor), parent, service);
  if (!editor) return false;
  // Without a listener the editor runs anyway, and its Apply simply leaves
  // the caller as it was.
  if (row.editorConnected && applied)
    QObject::connect(editor.get(), &RegisterEditor::paramChanged, applied);
  runEditor(*editor);
  // True says that the editor ran, not that anything was applied.
  return true;
}

bool createDecoderRegisterDialog(QWidget* parent, ReceiverConfigService* service) {
  const char* className = decoderEditor(service);
  if (!registered(className)) return false;
  std::unique_ptr<RegisterEditor> editor =
      RegisterEditorRegistry::instance().create(QLatin1String(className), parent, service);
  if (!editor) return false;
  runEditor(*editor);
  return true;
}
