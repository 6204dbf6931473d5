// The core's folders are layers: a file may include files of its own folder
// and of the folders below it, never of one above. The order is declared here
// and nowhere else; a new folder under core/ must be placed in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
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
  std::map<std::string, std::vector<std::string>> uses;
  for (const auto& entry : fs::recursive_directory_iterator(root / "core")) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    const fs::path file = fs::relative(entry.path(), root);
    const std::string unit = (file.parent_path() / file.stem()).string();
    for (const Include& inc : QuotedIncludes(root, entry.path())) {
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
  EXPECT_GT(units.size(), 50u);  // the walk found the tree
  for (const std::string& circle : circles) ADD_FAILURE() << "circle: " << circle;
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
