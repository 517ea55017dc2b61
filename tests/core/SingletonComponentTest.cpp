/*
 * Checks that a component singleton settles on one instance per type, initialises it once and
 * destroys later copies. Two small components count their Init calls in a global that the fixture
 * resets before each test, and Alpha's Init also reaches for Beta and for itself. Scenes are
 * ticked by hand because destroyed objects leave them only then.
 */
#include <gtest/gtest.h>

#include "core/SingletonComponent.h"
#include "engine/Scene.h"

namespace tabiji {
namespace {

struct Counters {
  int alphaInits = 0;
  int betaInits = 0;
  bool alphaSawBeta = false;
};
Counters g;

class Beta : public SingletonComponent<Beta> {
 protected:
  void Init() override { ++g.betaInits; }
};

class Alpha : public SingletonComponent<Alpha> {
 public:
  // Counted per object, unlike the global total, so the test can tell which copy was initialised.
  int initsOfThisCopy = 0;

 protected:
  void Init() override {
    ++g.alphaInits;
    ++initsOfThisCopy;
    // Reaching another singleton from Init initialises it there and then; reaching
    // ourselves gives us back without a second Init.
    g.alphaSawBeta = Beta::Instance() != nullptr && g.betaInits == 1;
    EXPECT_EQ(Alpha::Instance(), this);
  }
};

class SingletonComponentTest : public ::testing::Test {
 protected:
  // The counters outlive each test, so they start from zero here.
  void SetUp() override { g = {}; }
};

TEST_F(SingletonComponentTest, SecondCopyIsDestroyedAtCreationAndNeverInitialised) {
  engine::Scene scene;
  Alpha* first = nullptr;
  Alpha* second = nullptr;
  scene.Build([&](engine::Scene& s) {
    first = &s.CreateObject("first").AddComponent<Alpha>();
    // Beta is added after the first Alpha, so alphaSawBeta can hold only if Alpha's Init waits
    // until Build has created the objects.
    s.CreateObject("beta").AddComponent<Beta>();
    second = &s.CreateObject("second").AddComponent<Alpha>();
  });
  EXPECT_EQ(Alpha::Instance(), first);
  EXPECT_EQ(first->initsOfThisCopy, 1);
  EXPECT_EQ(second->initsOfThisCopy, 0);
  EXPECT_EQ(g.alphaInits, 1);
  EXPECT_EQ(g.betaInits, 1);
  EXPECT_TRUE(g.alphaSawBeta);
  // The second copy is removed in this tick, so its pointer must not be read from here on.
  scene.Tick(0.01f);
  EXPECT_EQ(scene.Find("second"), nullptr);
  EXPECT_NE(scene.Find("first"), nullptr);
  EXPECT_EQ(Alpha::Instance(), first);
  EXPECT_EQ(g.alphaInits, 1);
}

TEST_F(SingletonComponentTest, InstanceIsEmptyWithoutAComponentAndFoundAgainAfterDestruction) {
  {
    engine::Scene scene;
    EXPECT_EQ(Beta::Instance(), nullptr);
    engine::GameObject& inactive = scene.CreateObject("b");
    inactive.SetActive(false);
    inactive.AddComponent<Beta>();
    EXPECT_EQ(Beta::Instance(), nullptr);  // only active components count
    inactive.SetActive(true);
    EXPECT_NE(Beta::Instance(), nullptr);
    scene.Destroy(inactive);
    scene.Tick(0.01f);
    EXPECT_EQ(Beta::Instance(), nullptr);
  }
  // The earlier scene has ended with its block, so the lookup has to find the component of the new
  // one.
  engine::Scene next;
  Beta& fresh = next.CreateObject("b").AddComponent<Beta>();
  EXPECT_EQ(Beta::Instance(), &fresh);
}

}  // namespace
}  // namespace tabiji
