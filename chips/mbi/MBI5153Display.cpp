/*
 * Hands the MBI5153 table to the shared panel engine and adds nothing.
 */
#include "chips/mbi/MBI5153Display.h"

#include "chips/mbi/MBI5153DisplayTable.h"

MBI5153Display::MBI5153Display(QWidget* parent) : ChipPanelEngine(mbi5153DisplayTable(), parent) {}
