/*
 * Defines the character clips and their shadow from two plain shapes. Every character places the
 * same rounded body and differs from the others only in name and frame count.
 */
#include "assets/FlatParts.h"

namespace hc::assets {

void defineCharacters(Library& library) {
  auto body = std::make_shared<ShapeGeometry>();
  body->fill(Path().roundRect(-15, -50, 30, 90, 10), Color::hex(0x3366cc));
  std::shared_ptr<const ShapeGeometry> shared = body;
  auto character = [&](std::string name, int frames) {
    ClipSymbol s;
    s.className = std::move(name);
    s.totalFrames = frames;
    // Each call makes a new Shape over the one geometry; the captured pointer keeps that geometry
    // alive after this function returns.
    s.placements.push_back({"", 1, 0, [shared] { return std::make_shared<Shape>(shared); }});
    library.defineClip(std::move(s));
  };
  character("MainCharacterMC", kPlayerFrames);
  character("ZevavaviMC", kPlayerFrames);
  for (int i = 1; i <= 4; ++i) character("NPCGeneric0" + std::to_string(i) + "MC", kGuestFrames);
  for (int i = 1; i <= 17; ++i) {
    std::string n = std::to_string(i);
    // Pads to two digits: 9 gives NPCPuzzle09MC, 10 gives NPCPuzzle10MC.
    character("NPCPuzzle" + std::string(i < 10 ? "0" : "") + n + "MC", kGuestFrames);
  }
  ClipSymbol shadow;
  shadow.className = "CharShadowSceneClip";
  auto g = std::make_shared<ShapeGeometry>();
  g->fill(Path().ellipse(0, 0, 25, 7), Color::hex(0x000000, 0.25));
  std::shared_ptr<const ShapeGeometry> sg = g;
  shadow.placements.push_back({"", 1, 0, [sg] { return std::make_shared<Shape>(sg); }});
  library.defineClip(std::move(shadow));
}

}  // namespace hc::assets
