// The register editors of this build, each added to a registry under its
// class name, the name the chip table gives for its driver-chip codes.
#pragma once

class RegisterEditorRegistry;

void addRegisterEditors(RegisterEditorRegistry& registry);
