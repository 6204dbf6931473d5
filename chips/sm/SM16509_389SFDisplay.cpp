/*
 * Builds the panel by handing the chip's constant description to ChipPanelEngine.
 */
#include "chips/sm/SM16509_389SFDisplay.h"

#include "chips/sm/SM16509_389SFDisplayTable.h"

SM16509_389SFDisplay::SM16509_389SFDisplay(QWidget* parent)
    : ChipPanelEngine(sm16509_389SFDisplayTable(), parent) {}
