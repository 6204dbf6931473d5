// The DP3264 register editor as data: its form, its thirteen rows and the
// register bits behind them, the gain, the defaults and the widgets the
// energy-saving and high-grayscale refresh switches drive.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& dp3264EditorDescription();
