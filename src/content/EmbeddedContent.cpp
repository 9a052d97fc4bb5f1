/*
 * Wraps two character arrays defined elsewhere as string views without copying them; each length
 * comes from its size constant, not from a search for a terminator.
 */
#include "content/EmbeddedContent.h"

#include <cstddef>

extern const char kStoryEventsText[];
extern const std::size_t kStoryEventsText_size;
extern const char kStoryEntitiesText[];
extern const std::size_t kStoryEntitiesText_size;

namespace hc::content {

std::string_view storyEventsText() {
  return {kStoryEventsText, kStoryEventsText_size};
}
std::string_view storyEntitiesText() {
  return {kStoryEntitiesText, kStoryEntitiesText_size};
}

}  // namespace hc::content
