// Common base for dialogs: no native frame, translucent, window-modal. It
// stacks the shared title bar over a 3-pixel-margin layout, paints its own
// body and shadow, loads its style sheet from the resources, centres itself
// on its parent, and calls retranslate() whenever the language changes.
#pragma once

#include <QDialog>

class DialogTitleBar;
class QHBoxLayout;
class QMargins;
class QPushButton;
class QVBoxLayout;

class FramelessDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FramelessDialog(QWidget* parent = nullptr);

  DialogTitleBar* titleBar() const { return winTitleBar; }

 public slots:
  // Veto point for the title bar's close button: returning true closes the
  // dialog with a reject result.
  bool onCloseDialog();

 protected:
  // The layout under the title bar where a dialog puts its content.
  QVBoxLayout* outerLayout() const { return outer; }
  // A spacing for the helpers below that leaves the style's own spacing.
  static constexpr int kStyleSpacing = -1;
  // Makes the dialog's body, the widget "winContent", and adds it under the
  // title bar with stretch 1. Returns its vertical layout, of the given
  // margins and spacing; the body itself is that layout's parentWidget().
  QVBoxLayout* addContentBody(const QMargins& margins, int spacing = 0);
  // A widget of the given object name under parent with a horizontal layout
  // of the given margins and spacing. Returns the layout; the caller places
  // its parentWidget() where it belongs.
  static QHBoxLayout* namedRow(QWidget* parent, const char* name, const QMargins& margins,
                               int spacing = kStyleSpacing);
  struct ConfirmCancelRow {
    QPushButton* confirm;
    QPushButton* cancel;
  };
  // The dialog's closing row "contentBottom", 45 high, added at the end of
  // the body's layout: "pbConfirm" and "pbCancel" pushed to the right, 70
  // wide, 10 apart and 15 from the edge. A buttonHeight of 0 leaves their
  // height to the style. "pbConfirm" is the default button, so Enter in a
  // field presses it. The caller sets their texts and connects them.
  static ConfirmCancelRow addConfirmCancelRow(QVBoxLayout* body, int buttonHeight = 0);
  // Frameless flags, style sheet and centring, once the form is built.
  void initFrameless(const QString& styleSheetPath);
  // The same without the sheet, for a dialog that took it first.
  void initFrameless();
  // The style sheet before the form is built, for a large form: each widget
  // is then polished once, under the rules it shows, where a sheet that
  // comes with initFrameless polishes again every widget the form's
  // measuring polished. A widget that Qt polishes while it is made, before
  // it has its name, misses the rules that name it. The form then ends
  // with initFrameless() and no path.
  void takeStyleSheetFirst(const QString& styleSheetPath);
  // Fills in all user-visible texts; rerun after each language switch.
  virtual void retranslate() = 0;

  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void setFramelessFlags();

  QVBoxLayout* outer = nullptr;
  DialogTitleBar* winTitleBar = nullptr;
};
