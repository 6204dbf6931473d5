// The chip classes this build holds, family by family. The program runs
// registerChipClasses() once, before the main window builds the
// receiving-card page.
#pragma once

class ChipPanelRegistry;
class RegisterEditorRegistry;

// Each family adds its panels to `panels` under their stack pages and its
// register editors to `editors` under their class names.
void registerChipFamilies(ChipPanelRegistry& panels, RegisterEditorRegistry& editors);

// The same into the program's two registries.
void registerChipClasses();
