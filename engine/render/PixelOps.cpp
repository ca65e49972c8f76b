// Separable resampling on premultiplied floats, cropping and greying.
#include "engine/render/PixelOps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <utility>

namespace engine::render {
namespace {

// One source pixel's share in a destination pixel. Weights makes lists of these for one axis, and
// Resample uses one set for columns and another for rows.
struct Tap {
  int index;
  float weight;
};

// For each destination index, the source indices and weights (summing to 1).
std::vector<std::vector<Tap>> Weights(int srcLen, int dstLen) {
  std::vector<std::vector<Tap>> w(dstLen);
  const double ratio = static_cast<double>(srcLen) / dstLen;
  for (int i = 0; i < dstLen; ++i) {
    // Shrinking: each source pixel weighs as much as the destination pixel's span covers of it.
    // From 3 to 2 pixels the ratio is 1.5, so the first output spans 0 to 1.5 and takes pixel 0
    // with weight 2/3 and pixel 1 with 1/3.
    if (ratio > 1.0) {
      double a = i * ratio, b = (i + 1) * ratio;
      int first = static_cast<int>(std::floor(a));
      // A span ending on a whole number doesn't include the pixel that starts there. The min keeps
      // rounding in b from reaching past the last source pixel.
      int last = std::min(srcLen - 1, static_cast<int>(std::ceil(b)) - 1);
      for (int s = first; s <= last; ++s) {
        double cover = std::min<double>(b, s + 1) - std::max<double>(a, s);
        if (cover > 0) w[i].push_back({s, static_cast<float>(cover / ratio)});
      }
    } else {
      // Growing or equal size: pixel centres are mapped onto each other, hence the halves. From 2
      // to 4 pixels, output 1 lands at 0.25 and takes 0.75 of pixel 0 and 0.25 of pixel 1. At
      // equal size the fraction is 0 and pixels keep their place.
      double c = (i + 0.5) * ratio - 0.5;
      int s0 = static_cast<int>(std::floor(c));
      float f = static_cast<float>(c - s0);
      // Past the edges both taps fall on the edge pixel, so the weights still sum to 1.
      int a = std::clamp(s0, 0, srcLen - 1), b = std::clamp(s0 + 1, 0, srcLen - 1);
      w[i].push_back({a, 1 - f});
      w[i].push_back({b, f});
    }
  }
  return w;
}

}  // namespace

PixelBuffer Resample(const PixelBuffer& src, int dw, int dh) {
  PixelBuffer out;
  // A source buffer shorter than its stated size also gives the empty result, since the row reads
  // below rely on the full length.
  if (dw <= 0 || dh <= 0 || src.width <= 0 || src.height <= 0 ||
      src.rgba.size() < static_cast<size_t>(src.width) * src.height * 4)
    return out;
  const int sw = src.width;
  // Byte / 255 looked up: the same floats as dividing, without a division per channel.
  static const auto unit = [] {
    std::array<float, 256> u{};
    for (int i = 0; i < 256; ++i) u[i] = static_cast<float>(i) / 255.f;
    return u;
  }();
  // The horizontal taps laid out flat: those of output column x are [first[x], first[x + 1]).
  const auto wxNested = Weights(sw, dw);
  // One entry more than there are columns, so that the last column has an end as well.
  std::vector<int> first(static_cast<size_t>(dw) + 1, 0);
  std::vector<Tap> wx;
  for (int x = 0; x < dw; ++x) {
    wx.insert(wx.end(), wxNested[x].begin(), wxNested[x].end());
    first[x + 1] = static_cast<int>(wx.size());
  }
  const auto wy = Weights(src.height, dh);
  // Holds at least as many rows as one output row needs, plus one. Neighbouring output rows can
  // then share source rows without resampling them again.
  size_t window = 2;
  for (const auto& taps : wy) window = std::max(window, taps.size() + 1);
  // Source rows premultiplied and resampled across, made once each as the output rows reach
  // them: a few rows in memory instead of whole float copies of the picture.
  std::vector<float> pre(static_cast<size_t>(sw) * 4);
  std::deque<std::pair<int, std::vector<float>>> rows;
  // Returns source row sy resampled to the output width, from the kept rows if it is there. Making
  // a new row may drop the oldest, so the pointer is meant to be used before the next call.
  auto across = [&](int sy) -> const float* {
    for (auto& [index, row] : rows)
      if (index == sy) return row.data();
    if (rows.size() >= window) rows.pop_front();
    const uint8_t* line = &src.rgba[static_cast<size_t>(sy) * sw * 4];
    for (int x = 0; x < sw; ++x) {
      const uint8_t* p = line + static_cast<size_t>(x) * 4;
      const float a = unit[p[3]];
      float* q = &pre[static_cast<size_t>(x) * 4];
      // Colour is multiplied by alpha before mixing, so a fully transparent pixel adds nothing,
      // whatever colour its bytes hold.
      q[0] = unit[p[0]] * a, q[1] = unit[p[1]] * a, q[2] = unit[p[2]] * a, q[3] = a;
    }
    std::vector<float> row(static_cast<size_t>(dw) * 4, 0.f);
    for (int x = 0; x < dw; ++x) {
      float* r = &row[static_cast<size_t>(x) * 4];
      for (int t = first[x]; t < first[x + 1]; ++t) {
        const float* q = &pre[static_cast<size_t>(wx[t].index) * 4];
        const float w = wx[t].weight;
        for (int c = 0; c < 4; ++c) r[c] += q[c] * w;
      }
    }
    rows.emplace_back(sy, std::move(row));
    return rows.back().second.data();
  };
  out.width = dw;
  out.height = dh;
  out.rgba.resize(static_cast<size_t>(dw) * dh * 4);
  std::vector<float> acc(static_cast<size_t>(dw) * 4);
  for (int y = 0; y < dh; ++y) {
    std::fill(acc.begin(), acc.end(), 0.f);
    // Each output value sums its taps in order, as one pass over the taps would.
    for (const Tap& t : wy[y]) {
      const float* r = across(t.index);
      for (size_t i = 0; i < acc.size(); ++i) acc[i] += r[i] * t.weight;
    }
    for (int x = 0; x < dw; ++x) {
      const float* v4 = &acc[static_cast<size_t>(x) * 4];
      uint8_t* d = &out.rgba[(static_cast<size_t>(y) * dw + x) * 4];
      float a = std::clamp(v4[3], 0.f, 1.f);
      for (int c = 0; c < 3; ++c) {
        // Undoes the multiplication by alpha. A fully transparent result has no colour to recover
        // and gets black, which avoids dividing by zero.
        float v = a > 0 ? v4[c] / a : 0.f;
        d[c] = static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
      }
      d[3] = static_cast<uint8_t>(a * 255.f + 0.5f);
    }
  }
  return out;
}

PixelBuffer Crop(const PixelBuffer& src, int x, int y, int w, int h) {
  PixelBuffer out;
  int x0 = std::clamp(x, 0, src.width), y0 = std::clamp(y, 0, src.height);
  // Clamping from x0 and y0 upward keeps the size from going negative. In a picture 10 wide, x = 8
  // with w = 5 gives 2 columns, and x = -3 with w = 5 gives columns 0 and 1.
  int x1 = std::clamp(x + w, x0, src.width), y1 = std::clamp(y + h, y0, src.height);
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  for (int row = 0; row < out.height; ++row)
    std::copy_n(&src.rgba[(static_cast<size_t>(y0 + row) * src.width + x0) * 4], out.width * 4,
                &out.rgba[static_cast<size_t>(row) * out.width * 4]);
  return out;
}

void BlendOver(PixelBuffer& dst, const PixelBuffer& src, int x, int y) {
  for (int sy = 0; sy < src.height; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= dst.height) continue;
    for (int sx = 0; sx < src.width; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= dst.width) continue;
      const uint8_t* s = &src.rgba[(static_cast<size_t>(sy) * src.width + sx) * 4];
      uint8_t* d = &dst.rgba[(static_cast<size_t>(dy) * dst.width + dx) * 4];
      // Besides saving work, this ensures oa is above 0 for the division below.
      if (s[3] == 0) continue;
      float sa = s[3] / 255.f, da = d[3] / 255.f;
      // White with alpha 128 over opaque black: sa is about 0.502 and oa is 1, so each colour
      // channel becomes 128 and alpha stays 255.
      float oa = sa + da * (1 - sa);
      for (int c = 0; c < 3; ++c) {
        float v = (s[c] * sa + d[c] * da * (1 - sa)) / oa;
        d[c] = static_cast<uint8_t>(std::min(255.f, v + 0.5f));
      }
      d[3] = static_cast<uint8_t>(std::min(255.f, oa * 255.f + 0.5f));
    }
  }
}

void Tint(PixelBuffer& buf, uint8_t r, uint8_t g, uint8_t b) {
  const uint8_t m[3] = {r, g, b};
  // The bound leaves out an incomplete pixel at the end of the buffer.
  for (size_t p = 0; p + 3 < buf.rgba.size(); p += 4)
    for (int c = 0; c < 3; ++c)
      buf.rgba[p + c] = static_cast<uint8_t>((buf.rgba[p + c] * m[c] + 127) / 255);
}

ImageDifference CompareImages(const PixelBuffer& a, const PixelBuffer& b, int farThreshold) {
  ImageDifference d;
  const size_t n = static_cast<size_t>(a.width) * a.height;
  // A buffer too short for its stated size is reported like a size mismatch, before any pixel is
  // read. With sameSize false, Within fails for every tolerance.
  if (a.width != b.width || a.height != b.height || a.rgba.size() < n * 4 ||
      b.rgba.size() < n * 4) {
    d.sameSize = false;
    d.meanChannelDiff = 255;
    d.farPixels = static_cast<long long>(n);
    return d;
  }
  long long total = 0;
  for (size_t p = 0; p < n; ++p) {
    bool far = false;
    // Only the three colour channels are compared; a difference in alpha alone goes unnoticed.
    for (int c = 0; c < 3; ++c) {
      int diff = std::abs(a.rgba[p * 4 + c] - b.rgba[p * 4 + c]);
      total += diff;
      // A pixel counts once, however many of its channels are off. With a threshold of 40, a
      // difference of 40 is not far and 41 is.
      far = far || diff > farThreshold;
    }
    d.farPixels += far;
  }
  // Averages over all channels: two pixels with a single channel off by 60 give 60 / 6 = 10.
  // Pictures without pixels give 0 instead of a division by zero.
  d.meanChannelDiff = n ? static_cast<double>(total) / static_cast<double>(n * 3) : 0;
  return d;
}

void MakeGrey(std::span<uint8_t> rgba) {
  for (size_t p = 0; p + 3 < rgba.size(); p += 4) {
    // The weights sum to 1, so pixels that are already grey keep their value. Pure red becomes 76.
    float l = 0.299f * rgba[p] + 0.587f * rgba[p + 1] + 0.114f * rgba[p + 2];
    uint8_t v = static_cast<uint8_t>(std::min(255.f, l + 0.5f));
    rgba[p] = rgba[p + 1] = rgba[p + 2] = v;
  }
}

}  // namespace engine::render
