// The picture size read from an SVG's root element, without parsing the picture.

#include <gtest/gtest.h>

#include "engine/render/SvgSize.h"

namespace {

TEST(SvgSize, ReadsPlainSizesAndDeclinesWhatItCannotBeSureOf) {
  struct Case {
    const char* head;
    double w, h;  // 0: the header parser must decline (the full parser decides)
  };
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="320" viewBox="0 0 480 640">)", 240,
       320},
      {R"(<?xml version="1.0"?><!-- a comment with <svg width="1" height="1"> --><svg width='10.5px' height = "20">)",
       10.5, 20},
      {"<svg\n  viewBox=\"-80 -70 160 140\" xmlns=\"http://www.w3.org/2000/svg\">", 160, 140},
      {R"(<svg stroke-width="3" viewBox="0,0,30,40">)", 30, 40},  // not a width
      {R"(<svg width="50%" height="100">)", 0, 0},
      {R"(<svg width="10mm" height="10mm">)", 0, 0},
      {R"(<svg width="100">)", 0, 0},  // one side only
      {R"(<svg width="0" height="10">)", 0, 0},
      {R"(<svgx width="10" height="10">)", 0, 0},
      {R"(<html><svg width="10" height="10">)", 0, 0},
      {R"(<svg width="10" height="10")", 0, 0},  // the tag goes on past what was read
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    const auto size = engine::svgSizeFromHeader(c.head);
    if (c.w == 0) {
      EXPECT_FALSE(size);
      continue;
    }
    ASSERT_TRUE(size);
    EXPECT_DOUBLE_EQ(size->width, c.w);
    EXPECT_DOUBLE_EQ(size->height, c.h);
  }
}

}  // namespace
