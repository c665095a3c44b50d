#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "support/BinaryRunner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BinaryRunner;

// The colour of the top middle pixel of a saved picture.
SDL_Color TopMiddle(const fs::path& png) {
  SDL_Color colour{};
  SDL_Surface* image = IMG_Load(png.string().c_str());
  if (!image) return colour;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* pixel =
      static_cast<const uint8_t*>(rgba->pixels) + 10 * rgba->pitch + rgba->w / 2 * 4;
  colour = {pixel[0], pixel[1], pixel[2], pixel[3]};
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(image);
  return colour;
}

bool IsNoticeRed(SDL_Color c) { return c.r == 150 && c.g == 20 && c.b == 20; }

// Another program holds the save's write lock for the whole run: the game plays on, shows that
// progress is not being saved, and says at exit that it is lost.
TEST(UnsavedProgress, LockedSaveIsShownAndEndsTheRunWithStatusThree) {
  fs::path dir = BinaryRunner::FreshDir("unsaved");
  const std::string save = "--data-dir '" + dir.string() + "' ";
  ASSERT_EQ(BinaryRunner::Run(save + "settings set TotalCoins int 37").status, 0);
  const std::string run =
      save + "--headless --frames 3 --screenshot '" + (dir / "shot.png").string() + "'";
  {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto locked = BinaryRunner::Run(run);
    sqlite3_close(other);
    EXPECT_EQ(locked.status, 3) << locked.err;
    EXPECT_NE(locked.err.find("progress could not be saved (the save is locked"), std::string::npos)
        << locked.err;
    EXPECT_TRUE(IsNoticeRed(TopMiddle(dir / "shot.png")));
  }
  auto free = BinaryRunner::Run(run);
  EXPECT_EQ(free.status, 0) << free.err;
  EXPECT_FALSE(IsNoticeRed(TopMiddle(dir / "shot.png")));
  EXPECT_EQ(BinaryRunner::Run(save + "settings get TotalKeys").out, "int\t5\n");
  fs::remove_all(dir);
}

}  // namespace
