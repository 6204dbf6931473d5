// Every registered editor, in both languages, shown: a combo box that widens
// for its items keeps its left edge where the plain rows' widgets of its
// colour start; and in an editor with rows of check boxes the colour cells
// of such a row stand where the plain rows' cells of their colours stand, as
// far from the page's left edge and as wide, and their first widgets start
// where the plain rows' widgets of their colours start, so they line up
// under the colour headers.
#include <QEvent>
#include <QPoint>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/EditorFixture.h"

namespace {

using editor_desc::Row;
using editor_test::EditorHarness;

// Where a row's three cells stand on the page: left edge and width.
struct Columns {
  std::array<int, 3> x = {};
  std::array<int, 3> width = {};
  bool operator==(const Columns&) const = default;
};

std::string shown(const Columns& c) {
  std::string out;
  for (int i = 0; i < 3; ++i)
    out += std::to_string(c.x[i]) + "+" + std::to_string(c.width[i]) + (i < 2 ? " " : "");
  return out;
}

bool holdsWidgets(const editor_desc::Cell& cell) { return cell.widgets[0].name != nullptr; }

bool holdsCheckBox(const Row& row) {
  for (const editor_desc::Cell& cell : row.cells)
    for (const editor_desc::Widget& w : cell.widgets)
      if (w.name && w.kind == editor_desc::WidgetKind::Check) return true;
  return false;
}

// A shown row of three named colour cells.
bool ofColourCells(const Row& row) {
  return !row.hidden && !row.oneContainer &&
         std::all_of(std::begin(row.cells), std::end(row.cells),
                     [](const editor_desc::Cell& cell) { return cell.name != nullptr; });
}

std::optional<Columns> columnsOf(const EditorHarness& h, const Row& row) {
  QWidget* page = h.find("commonItems");
  Columns c;
  for (int i = 0; i < 3; ++i) {
    QWidget* cell = h.find(row.cells[i].name);
    if (!page || !cell) return std::nullopt;
    c.x[i] = cell->mapTo(page, QPoint()).x();
    c.width[i] = cell->width();
  }
  return c;
}

// The columns most plain rows share: a plain row whose box grew wider than
// its share for its items may stand off them.
std::optional<Columns> plainColumns(const EditorHarness& h, const std::vector<const Row*>& rows) {
  std::vector<std::pair<Columns, int>> seen;
  for (const Row* row : rows) {
    const std::optional<Columns> columns = columnsOf(h, *row);
    if (!columns) return std::nullopt;
    const auto same = std::find_if(seen.begin(), seen.end(),
                                   [&](const auto& entry) { return entry.first == *columns; });
    if (same == seen.end())
      seen.emplace_back(*columns, 1);
    else
      ++same->second;
  }
  return std::max_element(seen.begin(), seen.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// Where the first shown widget of each of a row's cells starts on the page;
// -1 for a cell without one. A blank shows nothing.
std::optional<std::array<int, 3>> leadsOf(const EditorHarness& h, const Row& row) {
  QWidget* page = h.find("commonItems");
  if (!page) return std::nullopt;
  std::array<int, 3> x = {-1, -1, -1};
  for (int i = 0; i < 3; ++i)
    for (const editor_desc::Widget& w : row.cells[i].widgets) {
      if (!w.name) break;
      if (w.kind == editor_desc::WidgetKind::Blank) continue;
      QWidget* widget = h.find(w.name);
      if (!widget) return std::nullopt;
      if (!widget->isVisibleTo(page)) continue;
      x[i] = widget->mapTo(page, QPoint()).x();
      break;
    }
  return x;
}

// Per colour, where most plain rows' widgets start: a box that grew wider
// for its items may start elsewhere in a cell that centres it.
std::optional<std::array<int, 3>> plainLeads(const EditorHarness& h,
                                             const std::vector<const Row*>& rows) {
  std::array<std::vector<std::pair<int, int>>, 3> seen;
  for (const Row* row : rows) {
    const std::optional<std::array<int, 3>> x = leadsOf(h, *row);
    if (!x) return std::nullopt;
    for (int i = 0; i < 3; ++i) {
      if ((*x)[i] < 0) continue;
      const auto same = std::find_if(seen[i].begin(), seen[i].end(),
                                     [&](const auto& entry) { return entry.first == (*x)[i]; });
      if (same == seen[i].end())
        seen[i].emplace_back((*x)[i], 1);
      else
        ++same->second;
    }
  }
  std::array<int, 3> most = {-1, -1, -1};
  for (int i = 0; i < 3; ++i)
    if (!seen[i].empty())
      most[i] = std::max_element(seen[i].begin(), seen[i].end(), [](const auto& a, const auto& b) {
                  return a.second < b.second;
                })->first;
  return most;
}

// The form width of the first widget of a cell, or 0 for a cell without one.
int firstFormWidth(const editor_desc::Cell& cell) {
  return holdsWidgets(cell) ? cell.widgets[0].width : 0;
}

// A plain row's combo box that widens for its items keeps its left edge in
// its column: every plain row's first widget of each colour that is as wide
// on the form as most plain rows' first widgets starts where theirs start,
// however wide it grew.
void expectBoxesInColumns(const EditorHarness& h, const std::vector<const Row*>& plainRows) {
  for (int pass = 0; pass < 8; ++pass) QCoreApplication::processEvents();
  for (int i = 0; i < 3; ++i) {
    // Where plain rows' first widgets start, by their form width.
    std::vector<std::pair<std::pair<int, int>, int>> seen;
    std::vector<std::pair<const Row*, int>> starts;
    for (const Row* row : plainRows) {
      const std::optional<std::array<int, 3>> x = leadsOf(h, *row);
      ASSERT_TRUE(x);
      if ((*x)[i] < 0) continue;
      const std::pair<int, int> key{(*x)[i], firstFormWidth(row->cells[i])};
      starts.emplace_back(row, (*x)[i]);
      const auto same = std::find_if(seen.begin(), seen.end(),
                                     [&](const auto& entry) { return entry.first == key; });
      if (same == seen.end())
        seen.emplace_back(key, 1);
      else
        ++same->second;
    }
    if (seen.empty()) continue;
    const auto [column, formWidth] =
        std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
          return a.second < b.second;
        })->first;
    for (const auto& [row, x] : starts) {
      if (firstFormWidth(row->cells[i]) != formWidth) continue;
      EXPECT_EQ(x, column) << row->name << ", first widget of cell " << i;
    }
  }
}

// The first code of the chip whose editor the class is, for its title.
uint16_t chipOf(const QString& className) {
  for (const chip_dispatch::ChipRow& row : chip_dispatch::chipRows())
    if (row.editor && className == QLatin1String(row.editor) && !row.codes.empty())
      return row.codes.front();
  return 0;
}

// A row whose three cells hold widgets stands in the columns however wide
// its check boxes' texts are, its widgets starting where the plain rows'
// widgets start: the dialog widens for them. A control for the whole chip
// beside empty cells may need more than its column and take the room of the
// empty cells after it; every cell after cells that fit their columns still
// starts at its column, its first widget where the plain rows' widgets of
// its colour start.
void expectInColumns(const EditorHarness& h, const std::vector<const Row*>& plainRows,
                     const std::vector<const Row*>& checkRows) {
  // A widget whose least size changed tells the layout of its parent in a
  // posted event, which a pass of the event loop delivers one level up; a
  // pass per level lets the rows, the page and the dialog follow.
  for (int pass = 0; pass < 8; ++pass) QCoreApplication::processEvents();
  const std::optional<Columns> plain = plainColumns(h, plainRows);
  const std::optional<std::array<int, 3>> plainX = plainLeads(h, plainRows);
  ASSERT_TRUE(plain && plainX);
  for (const Row* row : checkRows) {
    SCOPED_TRACE(row->name);
    const std::optional<Columns> columns = columnsOf(h, *row);
    const std::optional<std::array<int, 3>> leads = leadsOf(h, *row);
    ASSERT_TRUE(columns && leads);
    bool fitSoFar = true;
    for (int i = 0; i < 3; ++i) {
      if (fitSoFar && holdsWidgets(row->cells[i])) {
        EXPECT_EQ(columns->x[i], plain->x[i]) << "cell " << i << ": " << shown(*columns);
        if ((*plainX)[i] >= 0 && (*leads)[i] >= 0) {
          EXPECT_EQ((*leads)[i], (*plainX)[i]) << "first widget of cell " << i;
        }
      }
      fitSoFar =
          fitSoFar && h.find(row->cells[i].name)->minimumSizeHint().width() <= plain->width[i];
    }
    if (fitSoFar || std::all_of(std::begin(row->cells), std::end(row->cells), holdsWidgets)) {
      EXPECT_EQ(*columns, *plain) << shown(*columns) << " against " << shown(*plain);
    }
  }
}

// In each language as the editor is built in it, and once the language
// changes under the shown editor.
TEST(EditorColumns, RowsStandInThePlainRowsColumns) {
  RegisterEditorRegistry registry;
  addRegisterEditors(registry);
  const QString dir = QCoreApplication::applicationDirPath();
  QStringList measured;
  for (const int language : {0, 1}) {
    AppSettings languages(2, dir);
    languages.setLanguage(language);
    for (const QString& className : registry.classNames()) {
      SCOPED_TRACE(className.toStdString() + (language == 0 ? ", Chinese" : ", English"));
      EditorHarness h(chipOf(className));
      // A registered editor the engine does not build (a decoder's) has no
      // rows of colour cells.
      if (!h.open(className.toLatin1().constData())) continue;
      std::vector<const Row*> plainRows, checkRows;
      for (const Row& row : h.editor->description().rows)
        if (ofColourCells(row)) (holdsCheckBox(row) ? checkRows : plainRows).push_back(&row);
      if (plainRows.empty()) continue;
      h.editor->show();
      expectBoxesInColumns(h, plainRows);
      if (!checkRows.empty()) expectInColumns(h, plainRows, checkRows);
      {
        SCOPED_TRACE("after a change of language");
        languages.setLanguage(1 - language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        expectBoxesInColumns(h, plainRows);
        if (!checkRows.empty()) expectInColumns(h, plainRows, checkRows);
        languages.setLanguage(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
      }
      h.editor->hide();
      if (!checkRows.empty()) measured << className;
    }
  }
  AppSettings english(2, dir);
  english.setLanguage(1);
  EXPECT_TRUE(measured.contains(QStringLiteral("WinRegister_ICN2065")));
}

}  // namespace
