// A register editor's form, built from its description's rows into the
// dialog that owns it: the normal page's rows and gain group, the advanced
// page built at its first showing, the button bar, the widgets by object
// name, the fitted caption columns and widths, and the texts of both pages
// in the form context, set again on a language change. It knows nothing of
// the tables: the binding moves the values, the dialog runs the commands.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <array>

#include "chips/engine/EditorDescription.h"

namespace form {
class FitColumn;
}

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

class EditorForm {
 public:
  // The buttons under both pages; secondDefaults only where the editor has
  // a second set of defaults.
  struct Buttons {
    QPushButton* switchMode = nullptr;
    QPushButton* defaults = nullptr;
    QPushButton* secondDefaults = nullptr;
    QPushButton* send = nullptr;
    QPushButton* apply = nullptr;
    QPushButton* close = nullptr;
  };
  // The gain group's widgets, per colour; all null without a gain.
  struct Gain {
    QCheckBox* synchronization = nullptr;
    std::array<QSlider*, 3> sliders = {};
    std::array<QLabel*, 3> values = {};
  };

  // dialog parents what the form makes besides its widgets and widens as
  // they need.
  EditorForm(QWidget& dialog, const editor_desc::Editor& description);
  EditorForm(const EditorForm&) = delete;
  EditorForm& operator=(const EditorForm&) = delete;

  // Fills the dialog's body with the normal page and the button bar, and
  // sets their texts.
  void build(QVBoxLayout* body);
  bool isBuilt() const { return contentTop != nullptr; }
  // Fits the widths the measures hold and the combo boxes' to the texts
  // and items set up since, and widens the dialog for them.
  void fitWidths();
  // The form's texts again, in the language of the moment.
  void retranslate();

  QWidget* widget(const char* name) const;
  // The hex edit of a register word, once the advanced page is built.
  QLineEdit* registerEdit(int row, int colour) const;
  const Buttons& buttons() const { return bar; }
  const Gain& gain() const { return gainWidgets; }

  bool onNormalPage() const;
  // The page switch: the advanced page (built at its first showing) without
  // the Default buttons, or the normal page with them.
  void showAdvancedPage();
  void showNormalPage();
  // The mode button's text, which names the other page.
  void nameOtherPage(const QString& text);

 private:
  QString formText(const char* text) const;
  // Keeps w under its object name for widget() and returns it.
  template <typename W>
  W* remember(W* w) {
    named.insert(w->objectName(), w);
    return w;
  }
  // A page's colour header row of the given name: a blank over the row
  // labels that grows with captions, then the red, green and blue headers.
  QWidget* colourHeader(QWidget* group, const char* name, int blankWidth,
                        form::FitColumn* captions);
  QWidget* buildCommonGroup(QWidget* configPage);
  QWidget* buildGainGroup(QWidget* configPage);
  void buildRegisterPage();
  void buildRows(QWidget* items);
  void buildRegisterRows(QWidget* items);
  void buildPackedRow(QWidget* items);
  // A column of row labels as wide as its widest text, the form's width the
  // least; the dialog widens with it.
  form::FitColumn* fittedCaptions(int formWidth);
  void widenForCaptions();
  // The dialog at least as wide as its rows need once combo boxes widened
  // for their items, so no cell stands past its right edge and like cells
  // keep equal shares of their rows under the colour headers.
  void widenForBoxes();
  // The texts of the advanced page, once it is built.
  void retranslateRegisterPage();
  void setFormText(const QString& name, const char* text);
  bool hasGain() const { return desc.gain.codec != nullptr; }

  QWidget& dialog;
  const editor_desc::Editor& desc;
  QHash<QString, QWidget*> named;
  QStackedWidget* contentTop = nullptr;
  // Null until the user first asks for the hex words: most openings never do.
  QWidget* registerPage = nullptr;
  Buttons bar;
  Gain gainWidgets;
  // The row labels of the normal page and of the advanced page, and how
  // much wider than its form the dialog stands for them.
  form::FitColumn* commonCaptions = nullptr;
  form::FitColumn* registerCaptions = nullptr;
  // The mode button, the form's 120 px at least and as wide as the page it
  // names ("Advanced Mode" is wider in English).
  form::FitColumn* switchModeWidth = nullptr;
  // The widths of the widgets the measures hold to a maximum, fitted to
  // their texts once the form is set up.
  QList<form::FitColumn*> boundedWidths;
  // The combo boxes, each as wide as its widest item needs, the form's width
  // the least; fitted with the bounded widths.
  QList<form::FitColumn*> comboWidths;
  int widened = 0;
};
