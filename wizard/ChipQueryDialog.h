// Searchable chip picker: names laid out in columns, filtered by a query; a
// click selects, OK or a double click confirms. The driver and decoder
// variants share everything but their columns, names and how a clicked
// cell's text is turned into a choice.
#pragma once

#include <QHash>
#include <QMetaObject>
#include <QStringList>
#include <vector>

#include "app/widgets/FramelessDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// Keeps only entries containing text, ignoring case (walking backwards so
// removal is safe). Returns false for a null or empty list; empty text
// matches everything.
bool filterStringList(QStringList* list, const QString& text);

// The picker's width at its opening: the form's, or as wide as its columns
// need so that none is cut off or scrolled to, but never wider than the
// screen. A screen narrower than the smallest the program is laid out for
// counts as that one.
int chipPickerWidth(int formWidth, int columnsWidth, int screenWidth);

// One column of a picker's table, as data.
struct ChipColumn {
  const char* title;  // translated in the picker's context
  int width;
  // Names holding this text (with case); none when empty.
  const char* contains = "";
  // Then the names of these codes, in this order.
  std::vector<int> codes = {};
  // A code without a name still adds an (empty) cell.
  bool keepEmptyNames = false;
  // The whole column sorted by UTF-16 code units.
  bool sorted = false;
  // The translated generic chip's name first.
  bool leadWithGeneric = false;
};

// The columns' contents for a query: each built from names, then filtered.
std::vector<QStringList> buildChipColumns(const std::vector<ChipColumn>& columns,
                                          const QHash<quint16, QString>& names,
                                          const QString& genericName, const QString& query);

class ChipQueryDialog : public FramelessDialog {
  Q_OBJECT

 public:
  // The object names that differ between the two pickers.
  struct FormNames {
    const char* dialog;
    const char* queryLabel;
    const char* queryBox;
    const char* table;
    const char* cancelButton;
    const char* buttonBox;
    const char* context;  // of the table's header labels and the title
    const char* title;
    const char* styleSheet;
    int width, height;
    bool contentWidget;  // everything below the title bar in "winContent"
    // The form's own texts, translated in the context of dialog.
    struct {
      const char* windowTitle;
      const char* query;
      const char* hint;
      const char* ok;
      const char* cancel;
    } texts;
  };

  void setCurrentChip(quint16 code) { currentCode = code; }
  quint16 currentChip() const { return currentCode; }

  QTableWidget* table() const { return chipTable; }

 signals:
  void loadedSignal();

 public slots:
  void onLoaded();
  bool onCloseDialog();
  void onQueryTextChanged(const QString& txt);
  void onTableItemClicked(QTableWidgetItem* item);
  void onTableItemDoubleClicked(QTableWidgetItem* item);
  void onConformButtonClicked();
  void onCancleButtonClicked();

 protected:
  ChipQueryDialog(QWidget* parent, const FormNames& names, std::vector<ChipColumn> columns,
                  quint16 initialCode);

  // The chip names of the table and the name the current chip must show.
  virtual const QHash<quint16, QString>& names() const = 0;
  virtual bool isPreselected(const QString& text, int column) const = 0;
  // What a click on a cell with text gives; click also updates the message.
  virtual quint16 codeForText(const QString& text) const = 0;
  virtual void clicked(quint16) {}
  virtual QString genericName() const { return QString(); }

  void showEvent(QShowEvent* event) override;
  void retranslate() override;

  QLabel* lMessage = nullptr;

 private:
  void buildTable(const QString& query);
  void fitColumns();
  void widenToColumns();
  void disconnectAll();

  FormNames form;
  std::vector<ChipColumn> columnDefs;
  quint16 currentCode;
  QLabel* queryLabel = nullptr;
  QLineEdit* queryBox = nullptr;
  QTableWidget* chipTable = nullptr;
  QLabel* lMsgFlag = nullptr;
  QPushButton* pbConform = nullptr;
  QPushButton* pbCancel = nullptr;
  QList<QMetaObject::Connection> loadConnections;
};
