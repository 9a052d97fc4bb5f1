#pragma once
// Text line breaking shared by every painter, so all players wrap alike. A
// painter supplies the advance of each code point in its font; the layout
// places characters by advances alone (no kerning), as both painters draw.
//
//  - without box.multiline the text is one line ('\n', '\r' and '\t' show as
//    spaces) and box.wordWrap has no effect;
//  - with multiline, "\n", "\r" and "\r\n" end a line; with wordWrap too, a
//    line breaks at the last space that keeps it within box.width, and a word
//    wider than the box breaks between characters;
//  - each line is aligned within box.width; the first baseline is the font's
//    ascent below the top of the box, the next ones size + leading lower.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Painter.h"

namespace hc {

// Decodes the UTF-8 sequence at text[i] (reading no further than `end`) into
// `cp` and returns its byte length. An invalid sequence reads as '?' (one
// byte), control characters (NUL included) as ' '. Never fails.
size_t decodeUtf8(std::string_view text, size_t i, size_t end, uint32_t& cp);

struct TextLine {
  size_t begin = 0;  // byte range into the laid-out text
  size_t end = 0;
  double width = 0;  // up to the last character that is not a space
};

// The advance of every code point met so far in one font at one size, so each
// is measured once: ASCII in a table, the rest in a map.
class AdvanceCache {
 public:
  AdvanceCache() { std::fill(std::begin(ascii_), std::end(ascii_), -1.0); }
  // The cached advance, or measure(cp) stored for next time.
  template <class Measure>
  double get(uint32_t cp, Measure&& measure) {
    if (cp < 128) {
      if (ascii_[cp] < 0) ascii_[cp] = measure(cp);
      return ascii_[cp];
    }
    if (auto it = others_.find(cp); it != others_.end()) return it->second;
    double a = measure(cp);
    others_.emplace(cp, a);
    return a;
  }

 private:
  double ascii_[128];
  std::unordered_map<uint32_t, double> others_;
};

class TextLayout {
 public:
  // Width in pixels of one code point; called once per character laid out.
  using Advance = std::function<double(uint32_t codepoint)>;

  // Breaks `text` into lines for `box`. The result stays valid until the next
  // call (the vector is reused, so steady layouts allocate nothing).
  const std::vector<TextLine>& layout(std::string_view text, const TextBox& box,
                                      const Advance& advance);

  // Width of one line of text, no wrapping.
  static double measure(std::string_view text, const Advance& advance);

  // Left edge of a line of `lineWidth` aligned within the box.
  static double lineX(TextAlign align, double boxWidth, double lineWidth);

  // Which lines show in the box: those whose top lies inside it (the first
  // always), and whether a glyph could reach outside it so the painter must
  // clip (rare; a clip costs a mask).
  struct Fit {
    size_t shown = 0;
    bool needsClip = false;
  };
  static Fit fit(const std::vector<TextLine>& lines, const TextStyle& style, const TextBox& box,
                 double ascent, double descent);

  // The drawable UTF-8 of one line: invalid bytes as '?', control characters
  // as spaces. Written into `out`, which is cleared first.
  static void lineText(std::string_view text, const TextLine& line, std::string& out);

 private:
  void paragraph(std::string_view text, size_t begin, size_t end, const TextBox& box,
                 const Advance& advance);

  std::vector<TextLine> lines_;
};

}  // namespace hc
