// Draws the program's two pictures and writes them as .ico files: icongen OUTDIR
// writes OUTDIR/MainIcon.ico and OUTDIR/Cogwheels.ico. icongen --png OUTDIR writes the
// program's icon as OUTDIR/icon-192.png, the size a web page's manifest needs to be installed.
//
// The output must be the same bytes on every run and every IEEE-754 machine, because the
// committed files are compared with it. So the geometry uses only + - * / (each correctly
// rounded), the tooth directions come from our own series rather than the C library's sin
// and cos, which differ between libraries, and every colour is summed and rounded in integers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Taylor series with a fixed number of terms: the same result wherever it runs.
constexpr double SeriesSin(double a) {
  while (a > Pi)
    a -= 2 * Pi;
  while (a < -Pi)
    a += 2 * Pi;
  double term = a;
  double sum = a;
  for (int n = 1; n < 15; ++n) {
    term = -term * a * a / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

constexpr double SeriesCos(double a) {
  return SeriesSin(a + Pi / 2);
}

struct Rgb {
  int r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  auto channel = [t](int x, int y) {
    const double v = x + (y - x) * t;
    return static_cast<int>(v + 0.5);
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// A cogwheel: a disc with trapezoid teeth whose tips follow the outer circle, and a round
// hole. The face is a diagonal gradient, lit from the upper left; a band of width `rim`
// along every edge is drawn in the edge colour so the wheel stands out on any background.
struct Gear {
  double cx, cy;
  int teeth;
  double phase; // direction of the first tooth, radians, y pointing down
  double tipR, rootR, holeR;
  double tipHalf, rootHalf; // half the tooth's width at the tip circle and at the root circle
  double rim;
  Rgb light, dark, edge;
};

struct Outline {
  double tipR, rootR, holeR, tipHalf, rootHalf;
};

struct Direction {
  double c, s;
};

std::vector<Direction> ToothDirections(const Gear& g) {
  std::vector<Direction> out;
  for (int k = 0; k < g.teeth; ++k) {
    const double a = g.phase + 2 * Pi * k / g.teeth;
    out.push_back({SeriesCos(a), SeriesSin(a)});
  }
  return out;
}

bool Inside(const std::vector<Direction>& teeth, const Outline& o, double dx, double dy) {
  const double r2 = dx * dx + dy * dy;
  if (r2 < o.holeR * o.holeR || r2 > o.tipR * o.tipR)
    return false;
  if (r2 <= o.rootR * o.rootR)
    return true;
  for (const auto [c, s] : teeth) {
    const double along = dx * c + dy * s;
    if (along <= 0)
      continue;
    const double across = -dx * s + dy * c;
    const double t = (along - o.rootR) / (o.tipR - o.rootR);
    const double half = o.rootHalf + (o.tipHalf - o.rootHalf) * t;
    if (across <= half && -across <= half)
      return true;
  }
  return false;
}

// The colour of one sample point, or false when the point misses the wheel.
bool Shade(const Gear& g, const std::vector<Direction>& teeth, double x, double y, Rgb& out) {
  const double dx = x - g.cx;
  const double dy = y - g.cy;
  const Outline whole{g.tipR, g.rootR, g.holeR, g.tipHalf, g.rootHalf};
  if (!Inside(teeth, whole, dx, dy))
    return false;
  const Outline face{g.tipR - g.rim, g.rootR - g.rim, g.holeR + g.rim, g.tipHalf - g.rim,
                     g.rootHalf - g.rim};
  if (!Inside(teeth, face, dx, dy)) {
    out = g.edge;
    return true;
  }
  const double t = 0.5 + (dx + dy) / (2.8 * g.tipR);
  out = Mix(g.light, g.dark, t);
  return true;
}

struct Pixel {
  std::uint8_t b, g, r, a;
};

struct Image {
  int size;
  std::vector<Pixel> pixels; // top row first
};

constexpr int Samples = 16; // per pixel and axis

// Supersampled rendering: alpha is the covered share of a pixel's samples, the colour the
// mean of the covering samples. Earlier gears lie on top of later ones.
Image Render(int size, const std::vector<Gear>& gears) {
  Image img{size, std::vector<Pixel>(static_cast<std::size_t>(size * size))};
  constexpr int total = Samples * Samples;
  std::vector<std::vector<Direction>> teeth;
  for (const Gear& gear : gears)
    teeth.push_back(ToothDirections(gear));
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      int count = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
          const double x = px + (sx + 0.5) / Samples;
          const double y = py + (sy + 0.5) / Samples;
          for (std::size_t i = 0; i < gears.size(); ++i) {
            Rgb c{};
            if (Shade(gears[i], teeth[i], x, y, c)) {
              ++count;
              r += c.r;
              g += c.g;
              b += c.b;
              break;
            }
          }
        }
      }
      Pixel& p = img.pixels[static_cast<std::size_t>(py * size + px)];
      if (count == 0)
        continue;
      auto mean = [count](int sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
      p = {mean(b), mean(g), mean(r), static_cast<std::uint8_t>((count * 255 + total / 2) / total)};
    }
  }
  return img;
}

// Eight teeth, one pointing straight up. The sizes scale with the picture, except that
// at 16 pixels the teeth snap to whole pixels and the hole shrinks, or the wheel blurs.
Image MainIcon(int size) {
  const double s = size;
  const double c = s / 2;
  const Rgb light{222, 224, 228}, dark{120, 124, 132}, edge{64, 66, 72};
  if (size <= 16) {
    const Gear gear{c, c, 8, -Pi / 2, 7.4, 5.0, 2.0, 1.2, 2.0, 0.9, light, dark, edge};
    return Render(size, {gear});
  }
  const Gear gear{c,         c,         8,      -Pi / 2, 0.47 * s, 0.36 * s, 0.15 * s,
                  0.085 * s, 0.125 * s, s / 32, light,   dark,     edge};
  return Render(size, {gear});
}

// A large wheel at the lower left meshing with a small one at the upper right, along a
// line of centres at 45 degrees: the large wheel's twelve teeth leave a gap there and the
// small wheel's eight put a tooth into it. Both share one tooth pitch, and the pitch was
// picked so the centre distance equals the sum of the pitch radii. The outermost tooth
// tips end at y = 56.6 and y = 7.4, so exactly rows 7 to 56 hold visible pixels.
Image Cogwheels() {
  constexpr double pitch = 8.39, addendum = 1.8, dedendum = 2.1;
  const double bigPitchR = 12 * pitch / (2 * Pi), smallPitchR = 8 * pitch / (2 * Pi);
  const double bigTip = bigPitchR + addendum, smallTip = smallPitchR + addendum;
  const double bigCy = 56.6 - bigTip, smallCy = 7.4 + smallTip;
  const double step = bigCy - smallCy; // both across and down
  const double left = (64.0 - (bigTip + step + smallTip)) / 2;
  const double bigCx = left + bigTip, smallCx = bigCx + step;
  const Rgb edge{12, 44, 112};
  const Gear small{smallCx, smallCy, 8,   -Pi / 2, smallTip,        smallPitchR - dedendum,
                   3.4,     1.8,     2.6, 1.0,     {170, 215, 255}, {30, 100, 210},
                   edge};
  const Gear big{bigCx, bigCy, 12,  Pi / 2, bigTip,          bigPitchR - dedendum,
                 5.0,   1.8,   2.6, 1.0,    {150, 200, 255}, {20, 80, 190},
                 edge};
  return Render(64, {small, big});
}

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// One icon image: a BITMAPINFOHEADER whose height counts the colour and the mask bitmap,
// the 32-bit BGRA rows bottom-up, then the 1-bit mask (set where transparent), also
// bottom-up, each row padded to four bytes.
std::vector<std::uint8_t> IconImage(const Image& img) {
  const auto n = static_cast<unsigned>(img.size);
  const unsigned maskStride = (n + 31) / 32 * 4;
  std::vector<std::uint8_t> out;
  Put32(out, 40);
  Put32(out, n);
  Put32(out, 2 * n);
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 0); // BI_RGB
  Put32(out, n * n * 4 + maskStride * n);
  for (int i = 0; i < 4; ++i)
    Put32(out, 0); // resolution and palette: unused
  for (unsigned y = n; y-- > 0;) {
    for (unsigned x = 0; x < n; ++x) {
      const Pixel& p = img.pixels[y * n + x];
      out.insert(out.end(), {p.b, p.g, p.r, p.a});
    }
  }
  for (unsigned y = n; y-- > 0;) {
    std::vector<std::uint8_t> row(maskStride, 0);
    for (unsigned x = 0; x < n; ++x) {
      if (img.pixels[y * n + x].a == 0)
        row[x / 8] = static_cast<std::uint8_t>(row[x / 8] | (0x80u >> (x % 8)));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// ICONDIR, one ICONDIRENTRY per image, then the images in the same order.
std::vector<std::uint8_t> IconFile(const std::vector<Image>& images) {
  std::vector<std::vector<std::uint8_t>> bodies;
  for (const Image& img : images)
    bodies.push_back(IconImage(img));
  std::vector<std::uint8_t> out;
  Put16(out, 0);
  Put16(out, 1); // an icon, not a cursor
  Put16(out, static_cast<unsigned>(images.size()));
  auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto side = static_cast<std::uint8_t>(images[i].size & 0xFF); // 0 would mean 256
    out.insert(out.end(), {side, side, 0, 0});
    Put16(out, 1);  // planes
    Put16(out, 32); // bits per pixel
    Put32(out, static_cast<std::uint32_t>(bodies[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(bodies[i].size());
  }
  for (const auto& body : bodies)
    out.insert(out.end(), body.begin(), body.end());
  return out;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                         static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& body) {
  PutBig32(out, static_cast<std::uint32_t>(body.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

// An RGBA PNG whose image data is a zlib stream of stored blocks: no compressor to carry, and
// the same bytes wherever it runs.
std::vector<std::uint8_t> PngFile(const Image& img) {
  const auto n = static_cast<std::uint32_t>(img.size);
  std::vector<std::uint8_t> raw;
  for (std::uint32_t y = 0; y < n; ++y) {
    raw.push_back(0); // no filter
    for (std::uint32_t x = 0; x < n; ++x) {
      const Pixel& p = img.pixels[y * n + x];
      raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
    }
  }
  std::vector<std::uint8_t> zlib{0x78, 0x01};
  for (std::size_t at = 0; at < raw.size(); at += 65535) {
    const auto length = static_cast<unsigned>(std::min<std::size_t>(65535, raw.size() - at));
    zlib.push_back(at + length == raw.size() ? 1 : 0);
    Put16(zlib, length);
    Put16(zlib, ~length & 0xFFFFu);
    zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                raw.begin() + static_cast<std::ptrdiff_t>(at + length));
  }
  std::uint32_t a = 1, b = 0;
  for (const auto byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBig32(zlib, (b << 16) | a);

  std::vector<std::uint8_t> header;
  PutBig32(header, n);
  PutBig32(header, n);
  header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, deflate, no interlace
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", zlib);
  PutChunk(out, "IEND", {});
  return out;
}

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "icongen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

} // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--png") {
    const std::string dir = argv[2];
    return Write(dir + "/icon-192.png", PngFile(MainIcon(192))) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: icongen OUTDIR | icongen --png OUTDIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  const bool ok =
      Write(dir + "/MainIcon.ico", IconFile({MainIcon(32), MainIcon(16), MainIcon(48)})) &&
      Write(dir + "/Cogwheels.ico", IconFile({Cogwheels()}));
  return ok ? 0 : 1;
}
