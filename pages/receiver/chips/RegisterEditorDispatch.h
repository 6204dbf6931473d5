// The register editors of the board's chips: whether the board's driver chip
// or row decoder has one in this build, and one modal run of it. The same
// answers decide the page's menu, so the menu never offers an editor that
// cannot open.
#pragma once

class QWidget;
class ReceiverConfigService;

// True when the dispatch table names an editor for the board's driver chip
// and that editor is registered.
bool hasDriverRegisterDialog(ReceiverConfigService* service);
// The same for the board's row decoder.
bool hasDecoderRegisterDialog(ReceiverConfigService* service);

// Builds the editor with (parent, service), sizes it to the screen, centres
// it on the desktop, runs it through the dialog seam and destroys it. The
// editors whose Apply asks for it are connected to the receiving-card page
// found under parent. False, doing nothing, when there is no editor.
bool createDriverRegisterDialog(QWidget* parent, ReceiverConfigService* service);
bool createDecoderRegisterDialog(QWidget* parent, ReceiverConfigService* service);

// An editor's fixed height: its form's height, but at most four fifths of
// the screen height, counting a screen below 768 pixels as 768.
int registerEditorHeight(int screenHeight, int formHeight);
