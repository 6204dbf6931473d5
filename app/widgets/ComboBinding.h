// One rule for every combo box that stands for a record field. A box shows
// the item its field's value encodes; a stored value that no item encodes
// shows no selection (index -1), and writing such a box back keeps the
// stored value unchanged, so a value from a file or a card never changes
// silently just because the form has no item for it.
#pragma once

class QComboBox;

enum class ComboEncoding {
  ItemIndex,     // the value is the item's index
  IndexTimes90,  // the value is the index times 90 (rotations)
  ItemText,      // the value is the item's text parsed as an integer
};

// The index that shows `value`, or -1 when no item encodes it.
int comboIndexFor(const QComboBox* box, ComboEncoding encoding, int value);
// Selects the item that encodes `value`, or none.
void showComboValue(QComboBox* box, ComboEncoding encoding, int value);
// The value the box stands for: the selected item's, or `stored` when no
// item is selected (or the selected text is not a number).
int comboValue(const QComboBox* box, ComboEncoding encoding, int stored);
