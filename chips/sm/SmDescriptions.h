// The SM chips and the RT chips as data: their panels and register editors.
#pragma once

#include "chips/engine/EditorDescription.h"
#include "chips/engine/PanelDescription.h"

// The SM16169SH panel: GCLK division 1 or 2, four row-scan grayscales and a
// subframe rate of 32 or 64.
const panel_desc::Description& sm16169shDisplayTable();
// The SM16380 panel: a GCLK chosen from the DCLK texts and stored as an
// index, and the refresh times as a two-bit code in word 0.
const panel_desc::Description& sm16380DisplayTable();
// The SM16380SH panel: GCLK division 1 to 8, four row-scan grayscales and a
// subframe rate of 32, 64 or 128.
const panel_desc::Description& sm16380shDisplayTable();
// The SM16389 panel: a GCLK multiple kept as the PLL's dividers in register
// words 4-6, a row-scan grayscale value in word 8, and the refresh rate,
// grayscale bits and GCLK as read-outs.
const panel_desc::Description& sm16389DisplayTable();
// The SM16509_389SF panel: the PLL words and row-scan value of the SM16389
// panel, its multiple read back by divider pair and chosen again on every
// refresh.
const panel_desc::Description& sm16509_389SFDisplayTable();
// The RT5965_5966 panel: a GCLK chosen from the DCLK texts, refresh times
// and the super-grayscale switch in register word 0, and the refresh rate
// and grayscale bits as read-outs.
const panel_desc::Description& rt5965_5966DisplayTable();

// The SM16169SH register editor: its form, its ten rows (two built but
// hidden) and the register bits behind them, the six-bit gain of word 20,
// the two default sets and the spacers of its cells.
const editor_desc::Editor& sm16169shEditorDescription();
// The SM16380SH register editor: its form, its thirteen rows (three built
// but hidden) and the register bits behind them, the ten-bit cross-board
// value over words 9 and 10, the six-bit gain of word 20, the two default
// sets and the spacers of its cells.
const editor_desc::Editor& sm16380shEditorDescription();
// The SM16389 register editor: a form of seventeen rows covering w11-14,
// w20-22 and w25-29, a ten-bit coupling optimisation split across w11 and
// w12, the gain in w22, and per-colour defaults.
const editor_desc::Editor& sm16389EditorDescription();
// The SM16509_389SF register editor: its form with eighteen rows over words
// 10-14, 20-22, 25-27, 29 and 30, the ten-bit coupling optimisation split
// over words 11 and 12, the two chip-wide boxes of word 11, the gain in word
// 22 and the per-colour defaults.
const editor_desc::Editor& sm16509_389sfEditorDescription();
// The SM16207 register editor: its form and its four rows of three-bit
// fields in word 0; the chip has no gain group.
const editor_desc::Editor& sm16207EditorDescription();
// The SM16227 register editor: its form, its four rows over word 0, the
// gain of bits 3-7 and the defaults.
const editor_desc::Editor& sm16227EditorDescription();
// The SM16237 register editor: its form, its four rows of three-bit fields
// in word 0, the gain of word 1 and the defaults.
const editor_desc::Editor& sm16237EditorDescription();
// The SM16380 register editor: its form, its nine rows over words 1, 2, 3
// and 5, the gain of word 0 and the defaults.
const editor_desc::Editor& sm16380EditorDescription();
// The RT5967 register editor: fifteen rows over words 0-4 of each colour,
// four of them one widget for all three colours, the decoupling intensity's
// coded combo and the gain in word 3.
const editor_desc::Editor& rt5967EditorDescription();
