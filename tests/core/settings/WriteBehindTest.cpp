#include "core/settings/WriteBehind.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/settings/JsonFile.h"
#include "tests/support/TempDir.h"
#include "vantor/Vantor.h"

namespace {

// Bytes that differ at every offset, so a block out of order or lost shows.
std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131u + i / 4099u) & 0xFF);
  return bytes;
}

// Whatever the sizes of the pieces, the file holds the bytes in their order:
// within one block (written without a thread), at a block's edge, and across
// more blocks than are ever in flight.
TEST(WriteBehind, WritesEveryByteInOrder) {
  const size_t block = WriteBehind::kBlockSize;
  const struct {
    size_t total;
    size_t piece;
  } cases[] = {
      {0, 1},
      {1000, 7},
      {block, 65536},
      {block + 1, 65536},
      {block * (WriteBehind::kBlocks + 3) + 12345, 65536},
      {block * 3 + 5, block * 2 + 1},  // pieces larger than a block
  };
  TempDir temp;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    const std::string path = temp.File("out.bin");
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string bytes = Pattern(c.total);
    {
      WriteBehind writer(fd);
      for (size_t done = 0; done < bytes.size(); done += c.piece)
        EXPECT_TRUE(writer.Put(bytes.data() + done, std::min(c.piece, bytes.size() - done)));
      EXPECT_TRUE(writer.Finish());
    }
    ::close(fd);
    EXPECT_EQ(TempDir::Read(path), bytes);
  }
}

// A write that fails (here: a descriptor open for reading) is reported by
// Put from then on and by Finish, small or large, and never hangs.
TEST(WriteBehind, AFailedWriteIsReportedAndStopsTheRest) {
  TempDir temp;
  const std::string path = temp.File("read-only.bin");
  TempDir::Write(path, "x");
  for (const size_t total : {size_t{100}, WriteBehind::kBlockSize * (WriteBehind::kBlocks + 2)}) {
    SCOPED_TRACE(total);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string bytes = Pattern(total);
    bool refused = false;
    {
      WriteBehind writer(fd);
      for (size_t done = 0; done < bytes.size(); done += 65536)
        refused = !writer.Put(bytes.data() + done, std::min<size_t>(65536, bytes.size() - done)) ||
                  refused;
      EXPECT_FALSE(writer.Finish());
    }
    ::close(fd);
    EXPECT_EQ(refused, total > WriteBehind::kBlockSize * WriteBehind::kBlocks);
  }
}

// The atomic save through it: a failure while the text is made leaves the
// old file whole and no temporary file behind.
TEST(WriteBehind, TheAtomicSaveKeepsTheOldFileWhenTheTextFails) {
  TempDir temp;
  const std::string path = temp.File("screen.json");
  TempDir::Write(path, "old");
  const std::string bytes = Pattern(WriteBehind::kBlockSize * 3);
  EXPECT_EQ(WriteFileAtomic(path,
                            [&](FileByteSink sink, void* context) {
                              sink(context, bytes.data(), bytes.size());
                              return false;
                            }),
            VANTOR_FILE_OPEN_FAILED);
  EXPECT_EQ(TempDir::Read(path), "old");
  EXPECT_EQ(WriteFileAtomic(path,
                            [&](FileByteSink sink, void* context) {
                              return sink(context, bytes.data(), bytes.size());
                            }),
            VANTOR_OK);
  EXPECT_EQ(TempDir::Read(path), bytes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
