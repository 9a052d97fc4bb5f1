#pragma once
// The achievement checks a story phase may name in its CheckAchievement
// element; CheckingAchievements answers every one of them.
#include <string_view>

namespace com::housecrash::interaction {

bool IsStoryAchievementCheck(std::string_view code);

}  // namespace com::housecrash::interaction
