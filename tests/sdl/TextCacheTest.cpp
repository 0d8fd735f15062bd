/*
 * Checks the text cache against a real font: which runs it keeps and drops, when it returns no
 * texture, and whether the measurer agrees with the widths that are drawn. The renderer and the
 * fonts come from the shared offscreen fixture. The tests that need a cache build their own, so no
 * run carries over from one test to another.
 */
#include "SdlFixture.h"

#include "engine/core/Log.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TtfTextMeasurer.h"
#include "engine/ui/Utf8.h"

namespace {

class TextCacheTest : public sdltest::OffscreenScene {};

TEST_F(TextCacheTest, TheSystemFontHasChineseKoreanAndLatinGlyphs) {
  TTF_Font* font = fonts.Get(32);
  ASSERT_NE(font, nullptr) << engine::FontLibrary::DefaultFile();
  for (char32_t glyph : {U'A', U'中', U'文', U'한', U'국', U'어'}) {
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(glyph))) << static_cast<uint32_t>(glyph);
  }
}

TEST_F(TextCacheTest, RunsAreRenderedOnceAndTheLeastRecentlyUsedGoFirst) {
  engine::TextCache cache(target.renderer(), fonts, 2);
  const SDL_Color white{255, 255, 255, 255}, red{255, 0, 0, 255};
  const auto first = cache.Get("你好", 40, white);
  ASSERT_NE(first.texture, nullptr);
  EXPECT_GT(first.width, 60);
  EXPECT_GT(first.height, 30);
  EXPECT_EQ(cache.Get("你好", 40, white).texture, first.texture) << "the same run is the same texture";
  // Takes the second of the two places. The 40-pixel run must be asked for again before a third
  // run comes, or it would be the one to go.
  EXPECT_NE(cache.Get("你好", 20, white).texture, first.texture) << "another size is another run";
  EXPECT_EQ(cache.size(), 2u);

  cache.Get("你好", 40, white);  // the 40-pixel run is now the most recent
  cache.Get("你好", 40, red);    // so the 20-pixel one goes
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.Get("你好", 40, white).texture, first.texture);

  EXPECT_EQ(cache.Get("", 40, white).texture, nullptr) << "nothing to draw";
  EXPECT_EQ(cache.Get("clear", 40, {255, 255, 255, 0}).texture, nullptr) << "nothing to see";
  EXPECT_NE(cache.Get("Bold", 40, white, true).width, cache.Get("Bold", 40, white, false).width);
}

TEST_F(TextCacheTest, TheWindowsMetricsMeasureRunsAsWideAsTheyAreDrawn) {
  const engine::TtfTextMeasurer measurer;
  engine::TextCache cache(target.renderer(), fonts);
  for (const bool bold : {false, true}) {
    for (const char* text : {"UPGRADE 2.5K", "金币 +1250", "다시 시도", "Wi-Fi ijl"}) {
      for (const int size : {24, 40, 64}) {
        float measured = 0;
        for (const char32_t glyph : engine::utf8::Decode(text)) measured += measurer.Advance(glyph, size, bold);
        const int drawn = cache.Get(text, size, {255, 255, 255, 255}, bold).width;
        // Kerning and the emboldening's last pixels aside, they agree.
        EXPECT_NEAR(measured, static_cast<float>(drawn), 2.f + 0.025f * static_cast<float>(drawn))
            << text << " at " << size << (bold ? " bold" : "");
      }
    }
  }
  // 48 give or take 8, so heights from 40 to 56 pass.
  EXPECT_NEAR(measurer.LineHeight(40), 40 * 1.2f, 40 * 0.2f);
}

TEST_F(TextCacheTest, AMissingFontDrawsNoTextAndSaysSoOnce) {
  engine::log::Capture log;
  engine::FontLibrary missing("/nonexistent/font.ttc");
  engine::TextCache cache(target.renderer(), missing);
  EXPECT_EQ(cache.Get("hello", 20, {255, 255, 255, 255}).texture, nullptr);
  // Another text at another size, so a remembered first result cannot explain the single log line.
  EXPECT_EQ(cache.Get("again", 24, {255, 255, 255, 255}).texture, nullptr);
  EXPECT_EQ(log.Count("font not readable"), 1);
}

}  // namespace
