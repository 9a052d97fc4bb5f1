#pragma once
// Shared look of the user-interface clips: the palette, the UI font and small
// builders for the placements the screen symbols are made of. Geometry is made
// once per symbol and shared by every instance.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Library.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

namespace hc::assets::ui {

// --- Palette -------------------------------------------------------------------------
inline constexpr Color kInk = Color::hex(0x1d1b33);    // outlines, dark text
inline constexpr Color kNight = Color::hex(0x2a2747);  // dark panels
inline constexpr Color kDusk = Color::hex(0x433d78);   // panel highlights
inline constexpr Color kCream = Color::hex(0xfff4d6);  // light panels, light text
inline constexpr Color kPaper = Color::hex(0xffe8b8);
inline constexpr Color kCoral = Color::hex(0xff6f59);  // primary accent
inline constexpr Color kCoralDark = Color::hex(0xc9432f);
inline constexpr Color kTeal = Color::hex(0x2ec4b6);
inline constexpr Color kTealDark = Color::hex(0x1b8a80);
inline constexpr Color kSun = Color::hex(0xffc857);
inline constexpr Color kSunDark = Color::hex(0xd99a1e);
inline constexpr Color kPink = Color::hex(0xf78fb3);
inline constexpr Color kSky = Color::hex(0x7ecbff);
inline constexpr Color kGrey = Color::hex(0x8d89a6);
inline constexpr Color kWhite = Color::hex(0xffffff);
inline constexpr Color kClear = Color::hex(0x000000, 0.0);  // invisible hit areas

inline constexpr const char* kFont = "DejaVu Sans";
inline constexpr const char* kMono = "DejaVu Sans Mono";

// --- Geometry ------------------------------------------------------------------------
using Geo = std::shared_ptr<const ShapeGeometry>;
Geo geo(const std::function<void(ShapeGeometry&)>& draw);

// A rounded panel with a darker drop edge below it.
void panel(ShapeGeometry& g, double x, double y, double w, double h, double r, Color face,
           Color edge, double drop = 4);
// A five-point star centred on (cx, cy).
Path star(double cx, double cy, double outer, double inner);
// A heart centred on (cx, cy), `w` wide.
Path heart(double cx, double cy, double w);

// --- Placements ----------------------------------------------------------------------
// Unnamed art over frames first..last (0: to the clip's end).
Placement art(Geo g, int first = 1, int last = 0, double x = 0, double y = 0);
// A text field; unnamed defs make static labels.
Placement text(TextFieldDef def, int first = 1, int last = 0);
// A label that never takes presses (for clips that must let presses through).
Placement passiveText(TextFieldDef def, int first = 1, int last = 0);
// An instance of a library symbol, set up by `setup` after it is made.
Placement symbol(std::string name, const Library& lib, std::string className, double x, double y,
                 int first = 1, int last = 0, std::function<void(MovieClip&)> setup = {});

// An animation on one shape over frames first..first+n-1: the frame scripts
// swap its look and offset, so playing it makes no new objects. The shape is
// the child `childName` while those frames show.
struct FlipFrame {
  Geo look;
  double x = 0;
  double y = 0;
};
void flipbook(ClipSymbol& s, const std::string& childName, int first,
              std::vector<FlipFrame> frames);

// A clip symbol from placements.
ClipSymbol clip(std::string className, int frames, std::vector<Placement> placements);

// A one-frame push button: rounded face, label centred; registration at its centre.
struct ButtonLook {
  double width = 200;
  double height = 44;
  Color face = kCoral;
  Color edge = kCoralDark;
  Color label = kCream;
  double size = 18;
};
void defineButton(Library& lib, const std::string& className, const std::string& label,
                  const ButtonLook& look);

// --- Symbol groups (one file each) -----------------------------------------------------
void defineTitleClips(Library& lib);
void defineBoardClips(Library& lib);
void defineArcadeClips(Library& lib);

}  // namespace hc::assets::ui
