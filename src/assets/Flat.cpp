#include "assets/AssetParts.h"

namespace hc::assets {

// The flat is not drawn yet: no room map, collision clips or characters.
void defineFlat(Library&) {}

}  // namespace hc::assets
