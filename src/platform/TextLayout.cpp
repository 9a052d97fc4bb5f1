/*
 * Splits text into lines by summing the advance of each decoded code point, and works out how
 * those lines sit in a box. layout() cuts the text at line ends and hands each piece to
 * paragraph(), which appends byte ranges to lines_; fit() and lineText() then work on those
 * ranges. Measuring, breaking and extracting all decode through decodeUtf8, so they agree on where
 * each character starts.
 */
#include "platform/TextLayout.h"

namespace hc {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

bool isSpace(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

// Drawing back ends (Cairo for one) refuse invalid UTF-8 outright, so every
// byte sequence is validated here first.
size_t decodeUtf8(std::string_view s, size_t i, size_t end, uint32_t& cp) {
  auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    cp = (c < 0x20 || c == 0x7f) ? ' ' : c;
    return 1;
  }
  size_t n;
  uint32_t v, min;
  if ((c & 0xe0) == 0xc0)
    n = 2, v = c & 0x1f, min = 0x80;
  else if ((c & 0xf0) == 0xe0)
    n = 3, v = c & 0x0f, min = 0x800;
  else if ((c & 0xf8) == 0xf0)
    n = 4, v = c & 0x07, min = 0x10000;
  else {
    cp = '?';
    return 1;
  }
  // A sequence cut off by `end` consumes one byte, so decoding resumes at the very next byte.
  if (i + n > end) {
    cp = '?';
    return 1;
  }
  for (size_t k = 1; k < n; ++k) {
    auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xc0) != 0x80) {
      cp = '?';
      return 1;
    }
    v = (v << 6) | (cc & 0x3f);
  }
  // Rejects overlong forms, values past the Unicode range, surrogates and noncharacters. For
  // example, C0 80 decodes to 0, below its minimum of 0x80, and so gives two '?', one per byte.
  if (v < min || v > 0x10ffff || (v >= 0xd800 && v <= 0xdfff) || (v >= 0xfdd0 && v <= 0xfdef) ||
      (v & 0xfffe) == 0xfffe) {
    cp = '?';
    return 1;
  }
  cp = v;
  return n;
}

// Appends at least one line, even for an empty range, which keeps blank lines. With advances of 10
// and a width of 50, "ab cdefg" overflows at 'e', goes back to the space and gives "ab" (width
// 20), then "cdefg" (width 50).
void TextLayout::paragraph(std::string_view text, size_t begin, size_t end, const TextBox& box,
                           const Advance& advance) {
  size_t pos = begin;
  do {
    size_t lineStart = pos;
    double w = 0;
    double inkWidth = 0;  // up to the last non-space character
    size_t breakAt = kNone;
    double widthAtBreak = 0;
    bool prevSpace = false;
    bool broke = false;
    uint32_t cp;
    for (size_t i = pos; i < end;) {
      size_t n = decodeUtf8(text, i, end, cp);
      double adv = advance(cp);
      bool space = cp == ' ';
      if (box.wordWrap) {
        if (space) {
          // Only the first space of a run is a break point, so the line's width leaves out the
          // whole run. A space that opens the line is none, as breaking there would give an empty
          // line.
          if (!prevSpace && i > lineStart) {
            breakAt = i;
            widthAtBreak = w;
          }
        } else if (w + adv > box.width && i > lineStart) {
          // Spaces may hang past the edge; a character may not.
          if (breakAt != kNone) {
            lines_.push_back({lineStart, breakAt, widthAtBreak});
            pos = breakAt;
            while (pos < end && isSpace(text[pos])) ++pos;
          } else {
            lines_.push_back({lineStart, i, w});
            pos = i;
          }
          broke = true;
          break;
        }
      }
      w += adv;
      if (!space) inkWidth = w;
      prevSpace = space;
      i += n;
    }
    if (!broke) {
      lines_.push_back({lineStart, end, inkWidth});
      pos = end;
    }
  } while (pos < end);
}

const std::vector<TextLine>& TextLayout::layout(std::string_view text, const TextBox& box,
                                                const Advance& advance) {
  lines_.clear();
  if (!box.multiline) {
    TextBox oneLine = box;
    oneLine.wordWrap = false;
    paragraph(text, 0, text.size(), oneLine, advance);
    return lines_;
  }
  size_t p = 0;
  for (;;) {
    size_t q = text.find_first_of("\r\n", p);
    if (q == std::string_view::npos) q = text.size();
    paragraph(text, p, q, box, advance);
    // Tested after paragraph(), so text ending in a line end still gets a last, empty line.
    if (q == text.size()) break;
    p = q + ((text[q] == '\r' && q + 1 < text.size() && text[q + 1] == '\n') ? 2 : 1);
  }
  return lines_;
}

// Adds up every advance, trailing spaces included; a line end counts as a space.
double TextLayout::measure(std::string_view text, const Advance& advance) {
  double w = 0;
  uint32_t cp;
  for (size_t i = 0; i < text.size();) {
    i += decodeUtf8(text, i, text.size(), cp);
    w += advance(cp);
  }
  return w;
}

// Negative when a centred or right-aligned line is wider than the box: 120 in 100 gives -10 or
// -20.
double TextLayout::lineX(TextAlign align, double boxWidth, double lineWidth) {
  return align == TextAlign::Left     ? 0
         : align == TextAlign::Center ? (boxWidth - lineWidth) / 2
                                      : boxWidth - lineWidth;
}

TextLayout::Fit TextLayout::fit(const std::vector<TextLine>& lines, const TextStyle& style,
                                const TextBox& box, double ascent, double descent) {
  Fit out;
  double step = style.size + style.leading;
  for (const TextLine& line : lines) {
    double top = static_cast<double>(out.shown) * step;
    // With a step of 14 and a height of 20, the tops are 0, 14 and 28, so two lines show.
    if (out.shown > 0 && top >= box.height) break;
    double x = lineX(style.align, box.width, line.width);
    if (x - 1 < 0 || x + line.width + 1 > box.width || top + ascent + descent > box.height)
      out.needsClip = true;
    ++out.shown;
  }
  return out;
}

void TextLayout::lineText(std::string_view text, const TextLine& line, std::string& out) {
  out.clear();
  uint32_t cp;
  for (size_t i = line.begin; i < line.end;) {
    size_t n = decodeUtf8(text, i, line.end, cp);
    if (cp < 0x80)
      out.push_back(static_cast<char>(cp));
    else
      out.append(text.data() + i, n);
    i += n;
  }
}

}  // namespace hc
