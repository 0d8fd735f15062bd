/*
 * Checks how a Body stores one value of one kind and how a Notification reads it back. Every
 * reader takes a fallback, or has a default, which it returns when the body holds another kind.
 * Records are read by their exact type through a pointer, which is null on a mismatch.
 */
#include "engine/mvc/Notification.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine::mvc {
namespace {

struct DialogData {
  std::string title;
  int reward = 0;
};

struct BodyCase {
  const char* label;
  Body body;
  Body::Kind kind;
};

// One body of every kind, each read with every reader: only the matching reader sees the value.
TEST(Body, EachReaderSeesOnlyItsOwnKind) {
  int actionRuns = 0;
  const std::vector<BodyCase> cases = {
      {"none", Body(), Body::Kind::None},
      {"bool", Body(true), Body::Kind::Bool},
      {"int", Body(7), Body::Kind::Int},
      {"float", Body(2.5f), Body::Kind::Float},
      {"text", Body("tip"), Body::Kind::Text},
      {"action", Body([&] { ++actionRuns; }), Body::Kind::Action},
      {"record", Body::Record(DialogData{"Offline", 300}), Body::Kind::Record},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.label);
    const Notification note("X", c.body);
    EXPECT_EQ(note.GetBody().GetKind(), c.kind);
    // Each fallback differs from the value stored in the table, so a result shows whether the
    // reader found the value or fell back.
    EXPECT_EQ(note.BodyBool(false), c.kind == Body::Kind::Bool);
    EXPECT_EQ(note.BodyInt(-1), c.kind == Body::Kind::Int ? 7 : -1);
    EXPECT_EQ(note.BodyFloat(-1.0f), c.kind == Body::Kind::Float ? 2.5f : -1.0f);
    EXPECT_EQ(note.BodyString("none"), c.kind == Body::Kind::Text ? "tip" : "none");
    EXPECT_EQ(static_cast<bool>(note.BodyAction()), c.kind == Body::Kind::Action);
    EXPECT_EQ(note.BodyRecord<DialogData>() != nullptr, c.kind == Body::Kind::Record);
    // A record is matched by its type as well, so asking for an int finds nothing even in the
    // DialogData case.
    EXPECT_EQ(note.BodyRecord<int>(), nullptr);
  }
  // The indexes follow the order of the table above. The count of 1 also proves that no reader in
  // the loop ran the action.
  cases[5].body.AsAction()();
  EXPECT_EQ(actionRuns, 1);
  EXPECT_EQ(cases[6].body.AsRecord<DialogData>()->reward, 300);
}

TEST(Body, ReadersDefaultToFalseZeroAndEmpty) {
  const Notification note("SET_HEART");
  EXPECT_FALSE(note.BodyBool());
  EXPECT_EQ(note.BodyInt(), 0);
  EXPECT_EQ(note.BodyFloat(), 0.0f);
  EXPECT_EQ(note.BodyString(), "");
  EXPECT_EQ(note.GetType(), "");
}

// What a call site writes picks the kind it means: a literal text must not decay to a bool.
TEST(Body, CallSiteValuesKeepTheirKind) {
  const Body text = "Not enough coins";
  EXPECT_EQ(text.GetKind(), Body::Kind::Text);
  EXPECT_EQ(text.AsString(), "Not enough coins");
  const char* missing = nullptr;
  // A null pointer still makes a text body, an empty one, so the fallback "x" is not used.
  EXPECT_EQ(Body(missing).AsString("x"), "");
  EXPECT_EQ(Body(std::string("tip")).GetKind(), Body::Kind::Text);
  // The literal 0 is also a null pointer constant, yet it must be taken as a number and not as
  // text.
  EXPECT_EQ(Body(0).GetKind(), Body::Kind::Int);
  EXPECT_EQ(Body(false).GetKind(), Body::Kind::Bool);
  EXPECT_EQ(Body(0.5).AsFloat(), 0.5f);
  // A double too large for a float is clamped to the largest float instead of becoming infinity.
  EXPECT_EQ(Body(1e300).AsFloat(), std::numeric_limits<float>::max());
  EXPECT_EQ(Body([] {}).GetKind(), Body::Kind::Action);
}

// Copies of a notification share one record rather than copying it.
TEST(Body, CopiesShareTheRecord) {
  const Body original = Body::Record(DialogData{"Revive", 5});
  const Body copy = original;  // NOLINT(performance-unnecessary-copy-initialization)
  // Equal addresses, not just equal contents, show that there is one record behind both bodies.
  EXPECT_EQ(copy.AsRecord<DialogData>(), original.AsRecord<DialogData>());
  EXPECT_EQ(copy.AsRecord<DialogData>()->title, "Revive");
}

}  // namespace
}  // namespace engine::mvc
