#pragma once
// The story documents as they were built into the program.
#include <string_view>

namespace hc::content {

// The story-events document (root "StoryEvents").
std::string_view storyEventsText();
// The story-entities document (root "StoryEntities").
std::string_view storyEntitiesText();

}  // namespace hc::content
