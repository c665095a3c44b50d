/*
 * Checks that drawn art is stored on disk, read back without drawing, and drawn afresh when the
 * stored entry cannot be used. The fixture points the process-wide ArtCache at a folder of its own
 * and counts how often the drawing callback runs; that count is what tells a cache hit from a
 * miss, since the pixels are the same both ways.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/render/ArtCache.h"
#include "support/BinaryRunner.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An odd width, so that rows do not split into whole words, and every channel varying.
Bitmap Pattern() {
  Bitmap bitmap(7, 5);
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      bitmap.Set(x, y, Rgba{uint8_t(x * 30), uint8_t(y * 50), uint8_t(x * y), uint8_t(255 - x)});
    }
  }
  return bitmap;
}

// Sizes are compared first, so that At is not called on b outside its bounds.
bool SamePixels(const Bitmap& a, const Bitmap& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!(a.At(x, y) == b.At(x, y))) return false;
    }
  }
  return true;
}

class ArtCacheTest : public testing::Test {
 protected:
  ArtCacheTest()
      : dir(testing_support::BinaryRunner::FreshDir(
            testing::UnitTest::GetInstance()->current_test_info()->name())) {
    ArtCache::UseFolder(dir / "cache");
  }
  // The cache folder is static state that outlives the fixture, so it is unset before the
  // directory under it is removed.
  ~ArtCacheTest() override {
    ArtCache::UseFolder({});
    fs::remove_all(dir);
  }

  // The callback runs on a miss and raises draws; a higher version stands for art whose drawing
  // code has changed.
  Bitmap Load(uint32_t version = 1) {
    return ArtCache::Load("pattern", version, [this] {
      ++draws;
      return Pattern();
    });
  }

  fs::path dir;
  int draws = 0;
};

TEST_F(ArtCacheTest, KeptArtReadsBackAsDrawnWithoutDrawing) {
  const Bitmap drawn = Load();
  ASSERT_TRUE(fs::exists(ArtCache::EntryPath("pattern")));
  const Bitmap kept = Load();
  EXPECT_EQ(draws, 1);
  EXPECT_TRUE(SamePixels(drawn, Pattern()));
  EXPECT_TRUE(SamePixels(kept, Pattern()));
}

TEST_F(ArtCacheTest, ABadEntryIsDrawnAgainAndReplaced) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    uint32_t versionAsked;
  };
  // Flips one bit, so the byte is sure to differ from what was there. Reading moves the file
  // position past the byte, hence the second seek before writing.
  auto flipByte = [](const fs::path& path) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(-10, std::ios::end);
    char byte = 0;
    file.get(byte);
    file.seekp(-10, std::ios::end);
    file.put(char(byte ^ 0x10));
  };
  const Case cases[] = {
      {"a flipped pixel byte", flipByte, 1},
      {"cut short", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 3); }, 1},
      {"only a header's worth", [](const fs::path& p) { fs::resize_file(p, 20); }, 1},
      {"empty", [](const fs::path& p) { fs::resize_file(p, 0); }, 1},
      {"not an entry at all",
       [](const fs::path& p) { std::ofstream(p, std::ios::trunc) << "title = night road\n"; }, 1},
      {"an older version of the art", [](const fs::path&) {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts the case from a fresh version 1 entry, so damage from the previous case cannot carry
    // over. The draw this causes is wiped from the count below.
    fs::remove_all(dir / "cache");
    Load();
    c.spoil(ArtCache::EntryPath("pattern"));
    draws = 0;
    EXPECT_TRUE(SamePixels(Load(c.versionAsked), Pattern()));
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(SamePixels(Load(c.versionAsked), Pattern())) << "the redrawn entry is kept";
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "cache"), fs::directory_iterator()), 1)
        << "nothing is left beside the entry";
  }
}

TEST_F(ArtCacheTest, WithoutAWritableFolderTheArtIsDrawnEveryTime) {
  // A path below a regular file cannot become a directory, whatever rights the test runs with.
  std::ofstream(dir / "file") << "in the way";
  for (const fs::path& folder : {fs::path(), dir / "file" / "cache"}) {
    SCOPED_TRACE(folder.string());
    ArtCache::UseFolder(folder);
    draws = 0;
    EXPECT_TRUE(SamePixels(Load(), Pattern()));
    EXPECT_TRUE(SamePixels(Load(), Pattern()));
    EXPECT_EQ(draws, 2);
  }
}

}  // namespace
}  // namespace engine
