#include "engine/sdl/DesktopWindow.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopWindow, ThePictureKeepsNineBySixteenInAnyWindow) {
  struct Case {
    int width, height;
    SDL_Rect picture;
  };
  for (const Case& c : {
           Case{540, 960, {0, 0, 540, 960}}, Case{1080, 960, {270, 0, 540, 960}},  // too wide: bars at the sides
           Case{540, 1200, {0, 120, 540, 960}},                                    // too tall: bars above and below
           Case{541, 960, {0, 0, 540, 960}},                                       // a pixel too wide rounds down
           Case{0, 0, {0, 0, 1, 1}},                                               // minimised
       }) {
    const SDL_Rect picture = engine::DesktopWindow::Letterbox(c.width, c.height);
    EXPECT_EQ(picture.x, c.picture.x) << c.width << " x " << c.height;
    EXPECT_EQ(picture.y, c.picture.y) << c.width << " x " << c.height;
    EXPECT_EQ(picture.w, c.picture.w) << c.width << " x " << c.height;
    EXPECT_EQ(picture.h, c.picture.h) << c.width << " x " << c.height;
  }
}

}  // namespace
