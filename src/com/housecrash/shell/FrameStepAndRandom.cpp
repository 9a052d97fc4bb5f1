/*
 * Scales per-frame steps to the time a frame took and builds random strings of letters and digits
 * from the platform's random source.
 */
#include <cmath>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

double GameObjClass::Translate_Increment(double the_increment, double max_increment,
                                         double frame_rate) const {
  // At a frame rate of 30 and a 50 ms interval, an increment of 2 gives 2 * 30 / 1000 * 50 = 3.
  double step = the_increment * frame_rate / 1000 * MainObj->gTimeinterval;
  if (step > max_increment) step = max_increment;
  if (step < -max_increment) step = -max_increment;
  return step;
}

std::string GameObjClass::generateRandomString(double strlen) {
  static constexpr std::string_view kAlphabet =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string out;
  for (int i = 0; i < strlen; ++i) {
    auto index = static_cast<size_t>(std::floor(platform_->random.next() * kAlphabet.size()));
    out += kAlphabet[std::min(index, kAlphabet.size() - 1)];
  }
  return out;
}

}  // namespace com::housecrash
