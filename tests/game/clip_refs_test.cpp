// Finding and keeping clips: the lookup policy and the one staleness rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/housecrash/ClipRefs.h"

namespace {

using com::housecrash::FindClip;
using com::housecrash::KeptClip;
using com::housecrash::Lookup;

std::shared_ptr<hc::MovieClip> Named(const std::string& name) {
  auto clip = std::make_shared<hc::MovieClip>();
  clip->name = name;
  return clip;
}

// Catches what a required lookup tells the assert handler.
struct Asserts {
  Asserts() {
    hc::setAssertHandler([this](const char*, int, const std::string& m) { messages.push_back(m); });
  }
  ~Asserts() {
    hc::setAssertHandler([](const char* file, int line, const std::string& message) {
      ADD_FAILURE_AT(file, line) << message;
    });
  }
  std::vector<std::string> messages;
};

TEST(ClipRefs, ARequiredLookupNamesWhatIsMissingAnOptionalOneIsQuiet) {
  auto root = Named("Main");
  auto panel = Named("panel");
  root->addChild(panel);
  panel->addChild(std::make_shared<hc::TextField>())->name = "label";

  Asserts asserts;
  EXPECT_EQ(FindClip(root.get(), "panel/label", Lookup::Required).get(),
            panel->getChildByName("label"));
  EXPECT_EQ(FindClip(root.get(), "panel/nothing", Lookup::Optional), nullptr);
  EXPECT_EQ(FindClip<hc::MovieClip>(root.get(), "panel/label", Lookup::Optional), nullptr);
  EXPECT_TRUE(asserts.messages.empty());

  EXPECT_EQ(FindClip(root.get(), "panel/nothing", Lookup::Required), nullptr);
  EXPECT_EQ(FindClip<hc::MovieClip>(root.get(), "panel/label", Lookup::Required), nullptr);
  ASSERT_EQ(asserts.messages.size(), 2u);
  EXPECT_NE(asserts.messages[0].find("panel/nothing"), std::string::npos) << asserts.messages[0];
  EXPECT_NE(asserts.messages[1].find("wrong type"), std::string::npos) << asserts.messages[1];
}

TEST(ClipRefs, AKeptClipIsUsedOnlyWhileItStandsWhereItWasFound) {
  auto root = Named("Main");
  auto first = Named("notice");
  root->addChild(first);
  std::weak_ptr<hc::MovieClip> slot;
  EXPECT_EQ(KeptClip(slot, root.get(), "notice"), first.get());

  // Renamed in place: still the kept one, no second lookup.
  first->name = "renamed";
  EXPECT_EQ(KeptClip(slot, root.get(), "notice"), first.get());

  // Moved elsewhere while something else holds it: looked up again.
  auto other = Named("other");
  other->addChild(first);
  auto second = Named("notice");
  root->addChild(second);
  EXPECT_EQ(KeptClip(slot, root.get(), "notice"), second.get());

  // Gone: looked up again, and null while there is none.
  root->removeChild(second.get());
  second.reset();
  EXPECT_EQ(KeptClip(slot, root.get(), "notice"), nullptr);
  EXPECT_EQ(KeptClip(slot, nullptr, "notice"), nullptr);
}

}  // namespace
