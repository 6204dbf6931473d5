// The core's folders are layers: a file may include files of its own folder
// and of the folders below it, never of one above. The core's order is
// declared here and nowhere else; a new folder under core/ must be placed in
// it. The program's floors are declared once, in the build, and checked here
// the same way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lowest first. The public headers stand below everything: every layer may
// use the records and result codes, and they include nothing of the core.
const std::vector<std::string> kLayers = {"include", "base",  "protocol", "engine",   "wave",
                                          "cards",   "model", "blocks",   "settings", "api"};

int RankOf(const std::string& folder) {
  for (size_t i = 0; i < kLayers.size(); ++i) {
    if (kLayers[i] == folder) return static_cast<int>(i);
  }
  return -1;
}

struct Include {
  std::string file;
  int line;
  std::string target;
};

std::vector<Include> QuotedIncludes(const fs::path& root, const fs::path& file) {
  static const std::regex pattern(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> found;
  std::ifstream in(file);
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::smatch match;
    if (std::regex_search(text, match, pattern)) {
      found.push_back({fs::relative(file, root).string(), number, match[1]});
    }
  }
  return found;
}

// The layer a quoted include names: "core/<folder>/..." or "vantor/..." (the
// public headers); empty for anything else.
std::string TargetLayer(const std::string& target) {
  if (target.rfind("vantor/", 0) == 0) return "include";
  static const std::regex pattern(R"(^core/([^/]+)/)");
  std::smatch match;
  return std::regex_search(target, match, pattern) ? std::string(match[1]) : std::string();
}

// The classes and structs a file declares with a body.
std::vector<std::string> DeclaredClasses(const fs::path& file) {
  static const std::regex pattern(R"(^\s*(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::[^;{]*)?\{)");
  std::vector<std::string> found;
  std::ifstream in(file);
  std::string text;
  while (std::getline(in, text)) {
    std::smatch match;
    if (std::regex_search(text, match, pattern)) found.push_back(match[1]);
  }
  return found;
}

struct MemberDefinition {
  int line;
  std::string owner;
  std::string member;
};

// Members defined outside their class: a line that starts a definition at
// the file's top level with Owner::member( before any brace or statement end.
std::vector<MemberDefinition> MemberDefinitions(const fs::path& file) {
  static const std::regex pattern(R"(^(?=[^\s/#])[^;={}()]*?\b(\w+)::(~?\w+)\s*\()");
  std::vector<MemberDefinition> found;
  std::ifstream in(file);
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::smatch match;
    if (std::regex_search(text, match, pattern)) found.push_back({number, match[1], match[2]});
  }
  return found;
}

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".cpp" || ext == ".c";
}

// The program's floors come from the build, which builds only the folders
// placed there: "a|b" stand on one floor, floors are separated by ",".
std::vector<std::vector<std::string>> ProgramFloors() {
  std::vector<std::vector<std::string>> floors;
  std::stringstream all(PROGRAM_FLOORS);
  for (std::string floor; std::getline(all, floor, ',');) {
    std::vector<std::string> folders;
    std::stringstream one(floor);
    for (std::string folder; std::getline(one, folder, '|');) folders.push_back(folder);
    floors.push_back(folders);
  }
  return floors;
}

int ProgramRankOf(const std::string& folder) {
  const auto floors = ProgramFloors();
  for (size_t i = 0; i < floors.size(); ++i) {
    for (const std::string& placed : floors[i]) {
      if (placed == folder) return static_cast<int>(i);
    }
  }
  return -1;
}

std::vector<std::string> ProgramRoots() {
  std::vector<std::string> roots;
  std::stringstream all(PROGRAM_ROOTS);
  for (std::string root; std::getline(all, root, ',');) roots.push_back(root);
  return roots;
}

// Every program source file, with the folder it stands in (relative to the
// source root).
std::vector<std::pair<fs::path, std::string>> ProgramFiles(const fs::path& root) {
  std::vector<std::pair<fs::path, std::string>> files;
  for (const std::string& top : ProgramRoots()) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      files.emplace_back(entry.path(), fs::relative(entry.path(), root).parent_path().string());
    }
  }
  return files;
}

// Units (a header with its source file) and the units they include; a
// circle among them is a fault whatever the folders.
std::vector<std::string> UnitCircles(const fs::path& root, const std::vector<fs::path>& files,
                                     size_t* unitCount) {
  std::map<std::string, std::vector<std::string>> uses;
  for (const fs::path& path : files) {
    const fs::path file = fs::relative(path, root);
    const std::string unit = (file.parent_path() / file.stem()).string();
    uses[unit];
    for (const Include& inc : QuotedIncludes(root, path)) {
      const fs::path target(inc.target);
      const std::string used = (target.parent_path() / target.stem()).string();
      if (used != unit) uses[unit].push_back(used);
    }
  }
  // Depth-first walk: a unit met again while it is still being walked closes
  // a circle.
  enum class Mark { Unseen, Open, Done };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::vector<std::string> circles;
  auto walk = [&](auto& self, const std::string& unit) -> void {
    marks[unit] = Mark::Open;
    path.push_back(unit);
    for (const std::string& used : uses[unit]) {
      if (marks[used] == Mark::Open) {
        std::string circle;
        for (auto it = std::find(path.begin(), path.end(), used); it != path.end(); ++it) {
          circle += *it + " -> ";
        }
        circles.push_back(circle + used);
      } else if (marks[used] == Mark::Unseen) {
        self(self, used);
      }
    }
    path.pop_back();
    marks[unit] = Mark::Done;
  };
  std::vector<std::string> units;
  for (const auto& [unit, used] : uses) units.push_back(unit);
  for (const std::string& unit : units) {
    if (marks[unit] == Mark::Unseen) walk(walk, unit);
  }
  *unitCount = units.size();
  return circles;
}

}  // namespace

TEST(LayerOrder, EveryCoreFolderIsDeclared) {
  const fs::path core = fs::path(PROJECT_SOURCE_DIR) / "core";
  ASSERT_TRUE(fs::is_directory(core));
  for (const auto& entry : fs::directory_iterator(core)) {
    if (!entry.is_directory()) continue;
    EXPECT_GE(RankOf(entry.path().filename().string()), 0)
        << "core/" << entry.path().filename().string() << " is not in the declared layer order";
  }
}

TEST(LayerOrder, NoIncludeGoesUpOrAcross) {
  const fs::path root(PROJECT_SOURCE_DIR);
  std::vector<std::string> faults;
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "core")) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    const std::string folder = fs::relative(entry.path(), root / "core").begin()->string();
    const int rank = RankOf(folder);
    for (const Include& inc : QuotedIncludes(root, entry.path())) {
      ++checked;
      const std::string target = TargetLayer(inc.target);
      const std::string where =
          inc.file + ":" + std::to_string(inc.line) + " includes \"" + inc.target + "\"";
      if (target.empty()) {
        faults.push_back(where + ": not a core path");
      } else if (RankOf(target) < 0) {
        faults.push_back(where + ": core/" + target + " is not a declared layer");
      } else if (RankOf(target) > rank) {
        faults.push_back(where + ": " + folder + " may not use the layer above it, " + target);
      } else if (folder == "include" && target != "include") {
        faults.push_back(where + ": the public headers stand alone");
      }
    }
  }
  EXPECT_GT(checked, 100);  // the walk found the tree
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// A header and its source file are one unit; within a folder as across
// folders no unit reaches, through the units it includes, back to itself.
TEST(LayerOrder, NoFilesIncludeEachOtherInACircle) {
  const fs::path root(PROJECT_SOURCE_DIR);
  std::vector<fs::path> core;
  for (const auto& entry : fs::recursive_directory_iterator(root / "core")) {
    if (entry.is_regular_file() && IsSource(entry.path())) core.push_back(entry.path());
  }
  std::vector<fs::path> program;
  for (const auto& [path, folder] : ProgramFiles(root)) program.push_back(path);
  for (const auto* files : {&core, &program}) {
    size_t units = 0;
    for (const std::string& circle : UnitCircles(root, *files, &units)) {
      ADD_FAILURE() << "circle: " << circle;
    }
    EXPECT_GT(units, 50u);  // the walk found the tree
  }
}

TEST(ProgramFloors, EveryProgramFolderIsPlaced) {
  const fs::path root(PROJECT_SOURCE_DIR);
  std::set<std::string> unplaced;
  for (const auto& [path, folder] : ProgramFiles(root)) {
    if (ProgramRankOf(folder) < 0) unplaced.insert(folder);
  }
  for (const std::string& folder : unplaced) {
    ADD_FAILURE() << folder << " holds program sources but is not placed in the program's floors";
  }
}

// A program file includes its own folder, the floors below its own and the
// core's public headers; never a folder beside it on its floor, one above,
// the core's internals or the tests.
TEST(ProgramFloors, NoIncludeGoesUpOrAcross) {
  const fs::path root(PROJECT_SOURCE_DIR);
  std::vector<std::string> faults;
  int checked = 0;
  for (const auto& [path, folder] : ProgramFiles(root)) {
    const int rank = ProgramRankOf(folder);
    for (const Include& inc : QuotedIncludes(root, path)) {
      ++checked;
      if (inc.target.rfind("vantor/", 0) == 0) continue;
      const std::string target = fs::path(inc.target).parent_path().string();
      const std::string where =
          inc.file + ":" + std::to_string(inc.line) + " includes \"" + inc.target + "\"";
      const int targetRank = ProgramRankOf(target);
      if (target == folder) continue;
      if (targetRank < 0) {
        faults.push_back(where + ": " + (target.empty() ? "(no folder)" : target) +
                         " is not a program floor");
      } else if (targetRank > rank) {
        faults.push_back(where + ": " + folder + " may not use the floor above it, " + target);
      } else if (targetRank == rank) {
        faults.push_back(where + ": " + folder + " and " + target + " stand on one floor");
      }
    }
  }
  EXPECT_GT(checked, 500);  // the walk found the tree
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// A class's members are defined in the folder that declares it: a layer
// above that needs the class's data works through free functions of its own,
// so a class never depends on the layers above it.
TEST(LayerOrder, MembersAreDefinedInTheFolderOfTheirClass) {
  const fs::path root(PROJECT_SOURCE_DIR);
  const fs::path core = root / "core";
  std::map<std::string, std::vector<std::string>> homes;
  for (const auto& entry : fs::recursive_directory_iterator(core)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
    const std::string folder = fs::relative(entry.path(), core).begin()->string();
    for (const std::string& name : DeclaredClasses(entry.path())) homes[name].push_back(folder);
  }
  ASSERT_GT(homes.count("CCardRecASIC"), 0u);  // the reader found the classes
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(core)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
    const std::string folder = fs::relative(entry.path(), core).begin()->string();
    for (const MemberDefinition& def : MemberDefinitions(entry.path())) {
      const auto home = homes.find(def.owner);
      if (home == homes.end()) continue;
      ++checked;
      const auto& folders = home->second;
      if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
        ADD_FAILURE() << fs::relative(entry.path(), root).string() << ":" << def.line << " defines "
                      << def.owner << "::" << def.member << ", a class of core/" << folders.front();
      }
    }
  }
  EXPECT_GT(checked, 100);  // the walk found the definitions
}

// The reading itself: a made-up tree with one include of each kind.
TEST(LayerOrder, TheReaderSeesEveryKindOfInclude) {
  const fs::path dir = fs::temp_directory_path() / ("layer_order_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    std::ofstream out(dir / "probe.cpp");
    out << "#include \"core/base/Clock.h\"\n"
           "  #  include \"vantor/Vantor.h\" // trailing\n"
           "#include <vector>\n"
           "// #include \"core/api/CoreContext.h\" is only a comment\n";
  }
  const std::vector<Include> found = QuotedIncludes(dir, dir / "probe.cpp");
  fs::remove_all(dir);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(TargetLayer(found[0].target), "base");
  EXPECT_EQ(found[0].line, 1);
  EXPECT_EQ(TargetLayer(found[1].target), "include");
  EXPECT_EQ(TargetLayer("tests/support/CoreTest.h"), "");
}

TEST(LayerOrder, TheReaderSeesClassesAndMemberDefinitions) {
  const fs::path dir = fs::temp_directory_path() / ("layer_members_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    std::ofstream out(dir / "probe.cpp");
    out << "class CCardRecASIC : public CCardRecBase {\n"
           "struct Row final {\n"
           "class Forward;\n"
           "int CCardRecASIC::WriteGammaToRam(DisplayObject& display,\n"
           "const GroupBlock& CardBlockCache::Get(DisplayObject& display) {\n"
           "Foo::~Foo() {}\n"
           "FrameAddress AllCards() { return FrameAddress::Make(0x73); }\n"
           "  rc = Settings::Instance();\n";
  }
  const std::vector<std::string> classes = DeclaredClasses(dir / "probe.cpp");
  const std::vector<MemberDefinition> defs = MemberDefinitions(dir / "probe.cpp");
  fs::remove_all(dir);
  EXPECT_EQ(classes, (std::vector<std::string>{"CCardRecASIC", "Row"}));
  ASSERT_EQ(defs.size(), 3u);
  EXPECT_EQ(defs[0].owner, "CCardRecASIC");
  EXPECT_EQ(defs[0].member, "WriteGammaToRam");
  EXPECT_EQ(defs[0].line, 4);
  EXPECT_EQ(defs[1].owner, "CardBlockCache");
  EXPECT_EQ(defs[2].member, "~Foo");
}
