// Reads the committed .ico files as Windows would and checks what the program relies on:
// a well-formed file, a 32 x 32 main icon with real alpha, and the picture's visible rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

unsigned U16(const Bytes& b, std::size_t at) {
  return static_cast<unsigned>(b.at(at) | b.at(at + 1) << 8);
}

std::uint32_t U32(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(U16(b, at) | U16(b, at + 2) << 16);
}

Bytes ReadFile(const std::string& name) {
  std::ifstream in(std::string(ZED_RES_DIR) + "/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One image of an icon file, addressed with row 0 at the top as it is displayed.
struct IconImage {
  unsigned side = 0;
  Bytes colour; // BGRA, bottom row first, as stored
  Bytes mask;   // 1 bit a pixel, bottom row first, rows padded to 4 bytes

  std::size_t Pixel(unsigned x, unsigned y) const { return ((side - 1 - y) * side + x) * 4; }
  unsigned Alpha(unsigned x, unsigned y) const { return colour[Pixel(x, y) + 3]; }
  unsigned Blue(unsigned x, unsigned y) const { return colour[Pixel(x, y)]; }
  unsigned Green(unsigned x, unsigned y) const { return colour[Pixel(x, y) + 1]; }
  unsigned Red(unsigned x, unsigned y) const { return colour[Pixel(x, y) + 2]; }
  bool Masked(unsigned x, unsigned y) const {
    const unsigned stride = (side + 31) / 32 * 4;
    return (mask[(side - 1 - y) * stride + x / 8] >> (7 - x % 8) & 1) != 0;
  }
  bool RowVisible(unsigned y) const {
    for (unsigned x = 0; x < side; ++x)
      if (Alpha(x, y) != 0)
        return true;
    return false;
  }
};

// Parses the whole file and fails the test on any field a loader would reject or misread.
std::vector<IconImage> ParseIcon(const Bytes& file) {
  std::vector<IconImage> images;
  EXPECT_GE(file.size(), 6u);
  if (file.size() < 6)
    return images;
  EXPECT_EQ(U16(file, 0), 0u);
  EXPECT_EQ(U16(file, 2), 1u) << "type 1 is an icon";
  const unsigned count = U16(file, 4);
  std::size_t end = 6 + 16 * count;
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    IconImage img;
    img.side = file.at(entry);
    EXPECT_EQ(file.at(entry + 1), img.side) << "image " << i << " is square";
    EXPECT_EQ(file.at(entry + 2), 0u) << "no palette";
    EXPECT_EQ(U16(file, entry + 4), 1u) << "planes";
    EXPECT_EQ(U16(file, entry + 6), 32u) << "bits per pixel";
    const std::uint32_t size = U32(file, entry + 8);
    const std::uint32_t offset = U32(file, entry + 12);
    EXPECT_EQ(offset, end) << "image " << i << " follows the previous one";
    const std::size_t colourBytes = img.side * img.side * 4u;
    const std::size_t maskBytes = (img.side + 31) / 32 * 4 * img.side;
    EXPECT_EQ(size, 40 + colourBytes + maskBytes) << "image " << i;
    if (offset + std::size_t{size} > file.size() || size != 40 + colourBytes + maskBytes) {
      ADD_FAILURE() << "image " << i << " runs past the end of the file";
      return images;
    }
    EXPECT_EQ(U32(file, offset), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(U32(file, offset + 4), img.side);
    EXPECT_EQ(U32(file, offset + 8), 2u * img.side) << "height counts colour and mask";
    EXPECT_EQ(U16(file, offset + 12), 1u);
    EXPECT_EQ(U16(file, offset + 14), 32u);
    EXPECT_EQ(U32(file, offset + 16), 0u) << "BI_RGB";
    const auto colourAt = file.begin() + static_cast<std::ptrdiff_t>(offset + 40);
    const auto maskAt = colourAt + static_cast<std::ptrdiff_t>(colourBytes);
    img.colour.assign(colourAt, maskAt);
    img.mask.assign(maskAt, maskAt + static_cast<std::ptrdiff_t>(maskBytes));
    end = offset + std::size_t{size};
    images.push_back(std::move(img));
  }
  EXPECT_EQ(end, file.size()) << "nothing after the last image";
  return images;
}

struct Hole {
  unsigned pixels = 0;
  double x = 0, y = 0; // centre
};

// The transparent regions that the background around the picture cannot reach (stepping
// to the four neighbours): the holes of the wheels.
std::vector<Hole> Holes(const IconImage& img) {
  const unsigned n = img.side;
  std::vector<int> region(n * n, -1); // -1 unvisited, 0 outside, k > 0 hole k
  std::vector<Hole> holes;
  auto fill = [&](unsigned x0, unsigned y0, int id) {
    std::vector<unsigned> todo{y0 * n + x0};
    region[todo.back()] = id;
    Hole hole;
    while (!todo.empty()) {
      const unsigned at = todo.back();
      todo.pop_back();
      const unsigned x = at % n, y = at / n;
      ++hole.pixels;
      hole.x += x;
      hole.y += y;
      const unsigned next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& [nx, ny] : next) {
        if (nx >= n || ny >= n || region[ny * n + nx] != -1 || img.Alpha(nx, ny) != 0)
          continue;
        region[ny * n + nx] = id;
        todo.push_back(ny * n + nx);
      }
    }
    hole.x /= hole.pixels;
    hole.y /= hole.pixels;
    return hole;
  };
  for (unsigned i = 0; i < n; ++i)
    for (const auto& [x, y] : {std::pair{i, 0u}, {i, n - 1}, {0u, i}, {n - 1, i}})
      if (region[y * n + x] == -1 && img.Alpha(x, y) == 0)
        fill(x, y, 0);
  for (unsigned y = 0; y < n; ++y)
    for (unsigned x = 0; x < n; ++x)
      if (region[y * n + x] == -1 && img.Alpha(x, y) == 0)
        holes.push_back(fill(x, y, static_cast<int>(holes.size()) + 1));
  return holes;
}

class EveryIcon : public testing::TestWithParam<const char*> {};

// The mask is what a loader without alpha shows, so it must agree with the alpha exactly;
// and the edges must be smoothed, not a cut-out of full and empty pixels.
TEST_P(EveryIcon, IsWellFormedWithMaskMatchingAlphaAndSmoothEdges) {
  const Bytes file = ReadFile(GetParam());
  ASSERT_FALSE(file.empty()) << GetParam() << " is missing";
  const std::vector<IconImage> images = ParseIcon(file);
  ASSERT_FALSE(images.empty());
  for (const IconImage& img : images) {
    SCOPED_TRACE(testing::Message() << img.side << " x " << img.side);
    unsigned opaque = 0, partial = 0;
    for (unsigned y = 0; y < img.side; ++y) {
      for (unsigned x = 0; x < img.side; ++x) {
        EXPECT_EQ(img.Masked(x, y), img.Alpha(x, y) == 0) << "pixel " << x << "," << y;
        opaque += img.Alpha(x, y) == 255;
        partial += img.Alpha(x, y) != 0 && img.Alpha(x, y) != 255;
      }
    }
    EXPECT_GT(opaque, img.side * img.side / 8);
    EXPECT_GT(partial, img.side);
    for (const unsigned corner : {0u, img.side - 1}) {
      EXPECT_EQ(img.Alpha(corner, 0), 0u);
      EXPECT_EQ(img.Alpha(corner, img.side - 1), 0u);
    }
  }
}

std::string StemOf(const testing::TestParamInfo<const char*>& file) {
  const std::string name = file.param;
  return name.substr(0, name.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Committed, EveryIcon, testing::Values("MainIcon.ico", "Cogwheels.ico"),
                         StemOf);

TEST(MainIcon, ComesFirstAt32x32AndHoldsAGreyWheelWithAHole) {
  const std::vector<IconImage> images = ParseIcon(ReadFile("MainIcon.ico"));
  ASSERT_FALSE(images.empty());
  std::set<unsigned> sides;
  for (const IconImage& img : images)
    EXPECT_TRUE(sides.insert(img.side).second) << "two images of side " << img.side;
  const IconImage& main = images.front();
  ASSERT_EQ(main.side, 32u);
  for (unsigned y = 0; y < 32; ++y) {
    for (unsigned x = 0; x < 32; ++x) {
      if (main.Alpha(x, y) == 0)
        continue;
      const auto [lo, hi] = std::minmax({main.Red(x, y), main.Green(x, y), main.Blue(x, y)});
      EXPECT_LE(hi - lo, 16u) << "pixel " << x << "," << y << " is not grey";
    }
  }
  for (const IconImage& img : images) {
    const std::vector<Hole> holes = Holes(img);
    ASSERT_EQ(holes.size(), 1u) << "side " << img.side;
    EXPECT_NEAR(holes[0].x, img.side / 2.0 - 0.5, 0.25) << "side " << img.side;
    EXPECT_NEAR(holes[0].y, img.side / 2.0 - 0.5, 0.25) << "side " << img.side;
  }
}

// The picture control's layout assumes the visible part spans rows 7 to 56.
TEST(Cogwheels, IsOne64x64BlueImageVisibleExactlyInRows7To56) {
  const std::vector<IconImage> images = ParseIcon(ReadFile("Cogwheels.ico"));
  ASSERT_EQ(images.size(), 1u);
  const IconImage& img = images.front();
  ASSERT_EQ(img.side, 64u);
  for (unsigned y = 0; y < 64; ++y)
    EXPECT_EQ(img.RowVisible(y), y >= 7 && y <= 56) << "row " << y;
  for (unsigned y = 0; y < 64; ++y) {
    for (unsigned x = 0; x < 64; ++x) {
      if (img.Alpha(x, y) == 255) {
        EXPECT_GT(img.Blue(x, y), img.Red(x, y)) << "pixel " << x << "," << y << " is not blue";
      }
    }
  }
}

TEST(Cogwheels, HasTheLargeWheelAtTheLowerLeftAndTheSmallOneAtTheUpperRight) {
  const std::vector<IconImage> images = ParseIcon(ReadFile("Cogwheels.ico"));
  ASSERT_EQ(images.size(), 1u);
  const std::vector<Hole> holes = Holes(images.front());
  ASSERT_EQ(holes.size(), 2u) << "one hole in each wheel";
  const auto [large, small] = holes[0].pixels > holes[1].pixels ? std::pair{holes[0], holes[1]}
                                                                : std::pair{holes[1], holes[0]};
  EXPECT_GT(large.pixels, small.pixels * 3 / 2);
  EXPECT_LT(large.x, 32.0);
  EXPECT_GT(large.y, 32.0);
  EXPECT_GT(small.x, 32.0);
  EXPECT_LT(small.y, 32.0);
}

} // namespace
