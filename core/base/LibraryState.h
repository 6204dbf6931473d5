// Library-wide state survives Vantor_DeInit/Vantor_Init, as it does in the
// running program. Tests in one process start each case from the initial
// state through ResetLibraryState; it is internal and never exported.
#pragma once

#include <functional>

// Registers a function that puts one module's process-wide state back to its
// initial values. Modules register from a namespace-scope initialiser in the
// same file as the state, so the registration is linked whenever the state is.
bool RegisterStateReset(std::function<void()> reset);

// Puts every registered module (the context among them) back to its initial state.
void ResetLibraryState();
