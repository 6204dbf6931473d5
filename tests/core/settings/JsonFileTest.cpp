#include "core/settings/JsonFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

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

}  // namespace
