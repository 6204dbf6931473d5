// The editors' handle on one GridCtrlWidget: creates it inside a window,
// forwards each operation to it, and turns its callbacks into stored
// functions of (row, column).
#pragma once

#include <QString>
#include <functional>

class QWidget;
class GridCtrlWidget;

class GridCtrlHost {
 public:
  using Callback = std::function<void(int row, int column)>;

  GridCtrlHost() = default;
  ~GridCtrlHost() { destroy(); }
  GridCtrlHost(const GridCtrlHost&) = delete;
  GridCtrlHost& operator=(const GridCtrlHost&) = delete;

  // Creates the control as a child of `window` when none exists; true only
  // when it created one now.
  bool create(QWidget* window, int x, int y, int width, int height, Callback first, Callback second,
              Callback third);
  void destroy();
  bool isCreated() const { return control != nullptr; }
  GridCtrlWidget* widget() const { return control; }

  void setRowCount(int n);
  void setColCount(int n);
  int rowCount() const;
  int colCount() const;
  void setRowHeight(int row, int height);
  void setColWidth(int column, int width);
  int cellState(int row, int column) const;
  void setCellText(int row, int column, const QString& text);
  // Colours packed 0x00BBGGRR, red in the lowest byte.
  void setCellFgColor(int row, int column, unsigned color);
  void setCellBkColor(int row, int column, unsigned color);
  void addConnNode(int sending, int port, unsigned color, int row, int column);
  void removeConnNode(int row, int column);
  void removeAllConnNodes();
  void hideConnLine(bool hide);
  void moveWindow(int x, int y, int width, int height);

 private:
  template <int N>
  static void trampoline(int unused, int row, int column, void* user);

  QWidget* window = nullptr;
  GridCtrlWidget* control = nullptr;
  Callback callbacks[3];
};
