// The register editors of the board's chips: whether the board's driver chip
// or row decoder has one in this build, and one modal run of it. The same
// answers decide the page's menu, so the menu never offers an editor that
// cannot open.
#pragma once

#include <functional>

class QWidget;
class ReceiverConfigService;

// True when the dispatch table has an editor class for the driver-chip code
// and a factory is registered under that class name.
bool hasDriverRegisterDialog(ReceiverConfigService* service);
// The same for the board's row decoder.
bool hasDecoderRegisterDialog(ReceiverConfigService* service);

// One modal run: the editor is made from (parent, service), given a height
// that fits the screen, centred on the desktop, run through the dialog seam
// and destroyed. The Apply of an editor whose chip row is marked connected
// calls `applied`, when one is given. Answers false, and does nothing, when
// the chip has no editor in this build.
bool createDriverRegisterDialog(QWidget* parent, ReceiverConfigService* service,
                                const std::function<void()>& applied = {});
bool createDecoderRegisterDialog(QWidget* parent, ReceiverConfigService* service);

// An editor's fixed height: its form's height, but at most four fifths of
// the screen height, counting a screen below 768 pixels as 768.
int registerEditorHeight(int screenHeight, int formHeight);
