/*
 * Checks lazy creation, reverse-order destruction and replacement of singletons. Inner and Outer
 * write their construction and destruction into a shared journal, whose order the tests compare.
 */
#include "game/core/Singleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drovelGame {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> journal;

class Inner : public Singleton<Inner> {
 public:
  ~Inner() override { journal.push_back("~Inner"); }
  int value = 0;

 protected:
  Inner() { journal.push_back("Inner"); }
};

// Made first, finished last: it takes Inner while it is being made.
class Outer : public Singleton<Outer> {
 public:
  ~Outer() override { journal.push_back("~Outer"); }
  Inner& inner;

 protected:
  Outer() : inner(Inner::Instance()) { journal.push_back("Outer"); }
};

// Its implicit constructor is public although Inner's is protected, so make_unique can build it.
class StandInInner : public Inner {};

class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() {
    // The reset comes before the clear, because destructors it runs also write to the journal.
    Singletons::ResetAll();
    journal.clear();
  }
  ~SingletonTest() override { Singletons::ResetAll(); }
};

TEST_F(SingletonTest, OneInstanceMadeOnFirstUse) {
  EXPECT_TRUE(journal.empty());
  Inner::Instance().value = 7;
  EXPECT_EQ(Inner::Instance().value, 7);
  EXPECT_THAT(journal, ElementsAre("Inner"));
}

TEST_F(SingletonTest, ResetAllDestroysTheLastMadeFirstAndTheNextUseMakesAFreshOne) {
  Outer::Instance();
  Inner::Instance().value = 7;
  Singletons::ResetAll();
  // Outer's constructor asks for Inner, so Inner is finished first; the reverse order keeps
  // Outer's reference valid through ~Outer.
  EXPECT_THAT(journal, ElementsAre("Inner", "Outer", "~Outer", "~Inner"));
  EXPECT_EQ(Inner::Instance().value, 0);
}

TEST_F(SingletonTest, AStandInIsTakenOnlyBeforeTheFirstUse) {
  auto standIn = std::make_unique<StandInInner>();
  Inner* expected = standIn.get();
  EXPECT_TRUE(Singleton<Inner>::Install(std::move(standIn)));
  EXPECT_EQ(&Inner::Instance(), expected);
  // Refused because an instance exists already; the reference handed out earlier stays the current
  // one.
  EXPECT_FALSE(Singleton<Inner>::Install(std::make_unique<StandInInner>()));
  EXPECT_EQ(&Inner::Instance(), expected);
}

}  // namespace
}  // namespace drovelGame
