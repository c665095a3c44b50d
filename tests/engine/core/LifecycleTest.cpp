#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

std::vector<std::string> journal;

// Writes every callback it gets into the journal, prefixed with its object's name.
class Recorder : public engine::Behaviour {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& what) { journal.push_back(gameObject().name + "." + what); }
};

class LifecycleTest : public testing_support::EngineFixture {
 protected:
  LifecycleTest() { journal.clear(); }
};

TEST_F(LifecycleTest, SceneObjectsWakeAfterTheBuilderInCreationOrder) {
  engine().scenes().Register("S", [](engine::World& w) {
    w.CreateObject("A")->AddComponent<Recorder>();
    journal.push_back("built A");
    GameObject* b = w.CreateObject("B");
    b->AddComponent<Recorder>();
    GameObject* hidden = w.CreateObject("Hidden");
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
  });
  engine().scenes().LoadNow("S");
  EXPECT_EQ(journal, (std::vector<std::string>{"built A", "A.Awake", "A.OnEnable", "B.Awake",
                                               "B.OnEnable"}));
  journal.clear();
  Step();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate",
                                      "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
  journal.clear();
  world().objects()[2]->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable"}));
}

TEST_F(LifecycleTest, AddedBehaviourWakesAtOnceAndStartsOnTheNextFrame) {
  GameObject* a = engine::CreateObject("A");
  a->AddComponent<Recorder>();
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  journal.clear();
  Step();
  EXPECT_EQ(journal.front(), "A.Start");
}

TEST_F(LifecycleTest, InstantiatedTemplateWakesBeforeTheCallReturns) {
  engine().templates().Register("T", [](engine::World& w) {
    GameObject* root = w.CreateObject("Root");
    w.CreateObject("Child", root)->AddComponent<Recorder>();
    root->AddComponent<Recorder>();
    journal.push_back("built");
    return root;
  });
  GameObject* made = engine::Instantiate("T", {1, 2, 0});
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().position(), glm::vec3(1, 2, 0));
  EXPECT_EQ(journal, (std::vector<std::string>{"built", "Child.Awake", "Child.OnEnable",
                                               "Root.Awake", "Root.OnEnable"}));
  EXPECT_EQ(engine::Instantiate("NoSuchTemplate"), nullptr);
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTakesChildren) {
  GameObject* parent = engine::CreateObject("P");
  parent->AddComponent<Recorder>();
  engine::CreateObject("C", parent)->AddComponent<Recorder>();
  engine::Ref<GameObject> child = world().Find("C");
  Step();
  journal.clear();
  engine::Destroy(parent);
  EXPECT_TRUE(child.IsAlive());
  Step();
  EXPECT_FALSE(child.IsAlive());
  EXPECT_EQ(world().Find("P"), nullptr);
  // The frame ran in full, then both went: child first.
  std::vector<std::string> tail(journal.end() - 4, journal.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivationReachesChildrenAndFindSkipsThem) {
  GameObject* parent = engine::CreateObject("P");
  GameObject* child = engine::CreateObject("C", parent);
  child->tag = "Marked";
  child->AddComponent<Recorder>();
  journal.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(engine::FindWithTag("Marked"), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<Recorder>(true), nullptr);
  parent->SetActive(true);
  EXPECT_EQ(engine::FindWithTag("Marked"), child);
  EXPECT_EQ(journal, (std::vector<std::string>{"C.OnDisable", "C.OnEnable"}));
}

// Destroys its own object while waking, like a duplicate singleton does.
class SelfRemover : public engine::Behaviour {
 public:
  void Awake() override { engine::DestroyImmediate(&gameObject()); }
  void OnEnable() override { journal.push_back("enabled after removal"); }
};

TEST_F(LifecycleTest, ObjectRemovedInAwakeGetsNoFurtherCallbacks) {
  engine().scenes().Register(
      "S", [](engine::World& w) { w.CreateObject("Dup")->AddComponent<SelfRemover>(); });
  engine().scenes().LoadNow("S");
  Step(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(world().Find("Dup"), nullptr);
}

// Asks for a scene load in the middle of a frame.
class Loader : public engine::Behaviour {
 public:
  void Update() override {
    engine::LoadScene("Next");
    journal.push_back(engine::Find("Old") ? "old still here" : "old gone");
  }
};

TEST_F(LifecycleTest, SceneLoadIsDeferredAndKeepsSurvivors) {
  engine().scenes().Register("First", [](engine::World& w) {
    w.CreateObject("Old")->AddComponent<Loader>();
    engine::DontDestroyOnLoad(w.CreateObject("Keeper"));
  });
  engine().scenes().Register("Next", [](engine::World& w) { w.CreateObject("New"); });
  engine().scenes().LoadNow("First");
  Step(2);  // Start, then Update asks for the load
  EXPECT_EQ(journal.front(), "old still here");
  EXPECT_EQ(engine().scenes().activeScene(), "Next");
  EXPECT_EQ(world().Find("Old"), nullptr);
  EXPECT_NE(world().Find("Keeper"), nullptr);
  EXPECT_NE(world().Find("New"), nullptr);
}

TEST_F(LifecycleTest, ScenesLoadByTheirPlaceInTheOrderOfRegistration) {
  for (const char* name : {"Zero", "One", "Two"}) {
    engine().scenes().Register(name, [](engine::World&) {});
  }
  engine().scenes().Register("One", [](engine::World&) {});  // a new builder, the same place
  struct Case {
    int index;
    const char* expected;
  };
  for (Case c :
       {Case{2, "Two"}, Case{1, "One"}, Case{0, "Zero"}, Case{3, "Zero"}, Case{-1, "Zero"}}) {
    engine::LoadScene(c.index);
    Step();
    EXPECT_EQ(engine().scenes().activeScene(), c.expected) << c.index;
  }
}

}  // namespace
