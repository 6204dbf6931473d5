#include "core/settings/JsonFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include <json/json.h>

#include "tests/support/TempDir.h"
#include "vantor/Vantor.h"

namespace {

// Sets the process umask for one scope and puts the old one back.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : saved_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(saved_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t saved_;
};

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// A saved file, new or replacing an older one, gets the mode any new file of
// the process gets; the save leaves the umask as it found it.
TEST(JsonFile, SavedFilesTakeTheProcessUmask) {
  const struct {
    mode_t umask;
    mode_t mode;
  } cases[] = {{077, 0600}, {022, 0644}, {027, 0640}, {0, 0666}};
  TempDir temp;
  Json::Value root(Json::objectValue);
  root["fileVer"] = "0.2";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.umask);
    const std::string path = temp.File("screen-" + std::to_string(c.umask) + ".json");
    ScopedUmask mask(c.umask);
    ASSERT_EQ(WriteJsonFileAtomic(path, root), VANTOR_OK);
    EXPECT_EQ(ModeOf(path), c.mode);
    ::chmod(path.c_str(), 0604);
    ASSERT_EQ(WriteJsonFileAtomic(path, root), VANTOR_OK);
    EXPECT_EQ(ModeOf(path), c.mode);
    EXPECT_EQ(::umask(c.umask), c.umask);
  }
}

// Any name the folder takes can be saved to, also one within a few bytes
// of the file system's 255-byte limit, and only the file is left there.
TEST(JsonFile, SavesUnderTheLongestNamesAndLeavesNothingBeside) {
  TempDir temp;
  Json::Value root(Json::objectValue);
  root["fileVer"] = "0.2";
  for (size_t length : {size_t{240}, size_t{250}}) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 5, 'a') + ".json";
    ASSERT_EQ(WriteJsonFileAtomic(temp.File(name), root), VANTOR_OK);
    ASSERT_EQ(WriteJsonFileAtomic(temp.File(name), root), VANTOR_OK);
    EXPECT_EQ(ModeOf(temp.File(name)) & 0400, 0400u);
    ::unlink(temp.File(name).c_str());
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
  }
}

// A file read into a buffer and the same file mapped give the same bytes,
// then zeros up to the capacity, which leaves at least the padding asked
// for: also where the file ends on or just before a page's end, so the
// padding lies in pages the file does not cover.
TEST(JsonFile, FileBytesReadOrMappedAreTheFileThenZeros) {
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  constexpr size_t kPadding = 64;
  TempDir temp;
  for (const size_t size :
       {size_t{1}, page - kPadding, page - kPadding + 1, page - 1, page, 2 * page + 3, 3 * page}) {
    SCOPED_TRACE(size);
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    const std::string path = temp.File("bytes-" + std::to_string(size));
    TempDir::Write(path, text);
    for (const bool map : {false, true}) {
      SCOPED_TRACE(map ? "mapped" : "read");
      FileBytes bytes;
      ASSERT_TRUE(ReadFileBytes(path, bytes, kPadding, map ? 0 : SIZE_MAX));
      EXPECT_EQ(bytes.mapped(), map);
      ASSERT_EQ(bytes.size(), size);
      ASSERT_GE(bytes.capacity(), size + kPadding);
      EXPECT_EQ(std::string(bytes.data(), bytes.size()), text);
      size_t nonZero = 0;
      for (size_t i = size; i < bytes.capacity(); ++i) nonZero += bytes.data()[i] != 0;
      EXPECT_EQ(nonZero, 0u);
      // Moved, the bytes stay where they were; released, they are gone.
      const char* at = bytes.data();
      FileBytes moved = std::move(bytes);
      EXPECT_EQ(moved.data(), at);
      EXPECT_EQ(bytes.data(), nullptr);
      moved.Release();
      EXPECT_EQ(moved.size(), 0u);
      EXPECT_FALSE(moved.mapped());
    }
  }
}

// Only a regular file with bytes is mapped; what cannot be opened or read
// is refused either way.
TEST(JsonFile, FileBytesOfEmptyFilesFoldersAndMissingFiles) {
  TempDir temp;
  const std::string empty = temp.File("empty.json");
  TempDir::Write(empty, "");
  for (const size_t mapFrom : {size_t{0}, SIZE_MAX}) {
    SCOPED_TRACE(mapFrom);
    FileBytes bytes;
    ASSERT_TRUE(ReadFileBytes(empty, bytes, 64, mapFrom));
    EXPECT_FALSE(bytes.mapped());
    EXPECT_EQ(bytes.size(), 0u);
    ASSERT_GE(bytes.capacity(), 64u);
    EXPECT_EQ(bytes.data()[63], 0);
    EXPECT_FALSE(ReadFileBytes(temp.Path(), bytes, 64, mapFrom));
    EXPECT_FALSE(ReadFileBytes(temp.File("missing.json"), bytes, 64, mapFrom));
  }
}

// Text nested deeper than the reader goes is a file that does not parse, on
// every road that reads one, never an exception to the caller.
TEST(JsonFile, TextNestedPastTheReadersDepthDoesNotParse) {
  const auto nested = [](int depth) {
    return "{\"boardParam\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
  };
  const struct {
    int depth;
    int result;
  } cases[] = {{10, VANTOR_OK}, {1000, VANTOR_FILE_PARSE_FAILED}, {5000, VANTOR_FILE_PARSE_FAILED}};
  TempDir temp;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    const std::string text = nested(c.depth);
    Json::Value root(7);
    int result = -1;
    EXPECT_NO_THROW(result = ParseJsonText(text.data(), text.data() + text.size(), root));
    EXPECT_EQ(result, c.result);
    if (c.result != VANTOR_OK) {
      EXPECT_EQ(root, Json::Value(7));
    }
    const std::string file = temp.File("nested.json");
    TempDir::Write(file, text);
    EXPECT_NO_THROW(result = ReadJsonFile(file, root));
    EXPECT_EQ(result, c.result);
  }
  const std::string bare(5000, '[');
  Json::Value root;
  int result = -1;
  EXPECT_NO_THROW(result = ParseJsonText(bare.data(), bare.data() + bare.size(), root));
  EXPECT_EQ(result, VANTOR_FILE_PARSE_FAILED);
}

}  // namespace
