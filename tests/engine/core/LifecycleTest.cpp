// The object lifecycle of the engine's world: the order of waking and starting, what a frame's
// input reaches, instantiated templates, destruction at the frame's end, and activation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/SceneCalls.h"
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
  // The journal outlives a fixture, so lines left by an earlier test would otherwise show up in
  // this one.
  LifecycleTest() { journal.clear(); }
};

// The builder runs inside LoadNow, not at Register. "built A" is pushed after A got its Recorder
// and still comes before "A.Awake", which shows that waking is held back until the builder
// returns.
TEST_F(LifecycleTest, SceneObjectsWakeAfterTheBuilderInCreationOrder) {
  engine().scenes().Register("S", [](engine::World& w) {
    w.CreateObject("A")->AddComponent<Recorder>();
    journal.push_back("built A");
    GameObject* b = w.CreateObject("B");
    b->AddComponent<Recorder>();
    GameObject* hidden = w.CreateObject("Hidden");
    hidden->AddComponent<Recorder>();
    // Switched off while waking is still held back, so it gets neither Awake nor OnEnable, and no
    // OnDisable either. Its Awake waits for the first time it is shown.
    hidden->SetActive(false);
  });
  engine().scenes().LoadNow("S");
  EXPECT_EQ(journal, (std::vector<std::string>{"built A", "A.Awake", "A.OnEnable", "B.Awake",
                                               "B.OnEnable"}));
  journal.clear();
  Step();
  // A frame goes phase by phase over the objects, not object by object: both Starts come before
  // the first FixedUpdate, and both Updates before the first LateUpdate.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate",
                                      "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
  journal.clear();
  // Index 2 is Hidden, the third object created. It wakes inside SetActive, since no Step follows
  // before the journal is compared.
  world().objects()[2]->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable"}));
}

TEST_F(LifecycleTest, AddedBehaviourWakesAtOnceAndStartsOnTheNextFrame) {
  GameObject* a = engine::CreateObject("A");
  a->AddComponent<Recorder>();
  // Outside a scene builder nothing holds waking back, so both lines are written before
  // AddComponent returns. Start still waits for a frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  journal.clear();
  Step();
  EXPECT_EQ(journal.front(), "A.Start");
}

// A press in an object's first frame finds it started; what the input makes starts before the
// frame's steps as well.
TEST_F(LifecycleTest, AFramesInputReachesOnlyWhatHasStarted) {
  engine::CreateObject("A")->AddComponent<Recorder>();
  engine().SetInputHook([] {
    journal.push_back("input");
    engine::CreateObject("B")->AddComponent<Recorder>();
  });
  journal.clear();
  Step();
  journal.resize(6);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "input", "B.Awake", "B.OnEnable",
                                               "B.Start", "A.FixedUpdate"}));
}

TEST_F(LifecycleTest, InstantiatedTemplateWakesBeforeTheCallReturns) {
  engine().templates().Register("T", [](engine::World& w) {
    GameObject* root = w.CreateObject("Root");
    // Child gets its Recorder before Root does, and the expected waking order follows that,
    // although Root was the first object created.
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
  // An unknown template name gives null, so a caller has to check the result before using it.
  EXPECT_EQ(engine::Instantiate("NoSuchTemplate"), nullptr);
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTakesChildren) {
  GameObject* parent = engine::CreateObject("P");
  parent->AddComponent<Recorder>();
  engine::CreateObject("C", parent)->AddComponent<Recorder>();
  // A Ref can still be asked whether its object lives after the object is gone; a plain pointer
  // could not.
  engine::Ref<GameObject> child = world().Find("C");
  // Gets Start out of the way, so that the later frame holds only the regular callbacks and the
  // removal.
  Step();
  journal.clear();
  engine::Destroy(parent);
  // Destroy has only marked the parent so far. The child goes in the next Step, together with its
  // parent.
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
  // The child's own switch is still on; only the parent's is off. The two questions therefore
  // differ, and the tag and type searches go by the state in the hierarchy.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(engine::FindWithTag("Marked"), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
  // Passing true makes the search include inactive objects.
  EXPECT_NE(engine::FindObjectOfType<Recorder>(true), nullptr);
  parent->SetActive(true);
  EXPECT_EQ(engine::FindWithTag("Marked"), child);
  // Hiding and showing the parent sends one pair of callbacks to the child and no second Awake.
  EXPECT_EQ(journal, (std::vector<std::string>{"C.OnDisable", "C.OnEnable"}));
}

// Its Start makes a hidden object with a Recorder, as a pool filling itself does.
class Spawner : public engine::Behaviour {
 public:
  void Start() override {
    journal.push_back(gameObject().name + ".Start");
    GameObject* spawned = engine::CreateObject("Spawned");
    // Added while the object is still active, so the Recorder wakes here, but the next line hides
    // it before its Start can run. It is left waiting.
    spawned->AddComponent<Recorder>();
    spawned->SetActive(false);
  }
};

// Switches itself off as it wakes, to be switched on later.
class SwitchedOffAwake : public Recorder {
 public:
  // Replaces the Recorder's Awake, so no "Awake" line is written for this one. As it is disabled
  // before any frame, its Start has to wait until it is enabled.
  void Awake() override { SetEnabled(false); }
};

std::vector<std::string> Starts() {
  std::vector<std::string> starts;
  for (const std::string& line : journal) {
    // The dot keeps the match to the callback itself, as lines are written as name, dot, callback.
    if (line.ends_with(".Start")) starts.push_back(line);
  }
  return starts;
}

TEST_F(LifecycleTest, HiddenOrDisabledBehavioursStartOnceWhenFirstRunInTheOrderTheyWoke) {
  engine::CreateObject("Pool")->AddComponent<Spawner>();
  std::vector<GameObject*> pooled;
  for (const char* name : {"P0", "P1", "P2"}) {
    pooled.push_back(engine::CreateObject(name));
    pooled.back()->AddComponent<Recorder>();
    pooled.back()->SetActive(false);
  }
  Step(2);
  // The pooled objects and Spawned were hidden before their turn, so two frames bring no Start for
  // them.
  EXPECT_EQ(Starts(), (std::vector<std::string>{"Pool.Start"}));
  journal.clear();

  // Woken by a Start, Spawned waits ahead of those not yet tried then: shown together, they start
  // in the order they wait in, whatever the order they are shown in.
  GameObject* spawned = world().objects().back().get();
  for (GameObject* shown : {pooled[2], pooled[0], spawned}) shown->SetActive(true);
  Step();
  EXPECT_EQ(Starts(), (std::vector<std::string>{"Spawned.Start", "P0.Start", "P2.Start"}));
  journal.clear();
  // P0 has had its Start already. Hiding and showing it again must not bring another, so P1 is the
  // only one expected below.
  for (bool active : {false, true}) pooled[0]->SetActive(active);
  pooled[1]->SetActive(true);
  Step(2);
  EXPECT_EQ(Starts(), (std::vector<std::string>{"P1.Start"})) << "a Start runs once";
  journal.clear();

  auto* off = engine::CreateObject("Off")->AddComponent<SwitchedOffAwake>();
  Step(2);
  EXPECT_TRUE(Starts().empty());
  off->SetEnabled(true);
  Step();
  EXPECT_EQ(Starts(), (std::vector<std::string>{"Off.Start"}));
}

// In its Update, shows and hides the objects it is given, then makes one more.
class Switcher : public engine::Behaviour {
 public:
  std::vector<std::pair<engine::Ref<GameObject>, bool>> switches;
  void Update() override {
    journal.push_back("Switcher.Update");
    // The line above is written in every frame, but the switching happens only in the frame for
    // which a test has filled the list; it is emptied at the end.
    if (switches.empty()) return;
    for (auto& [object, active] : switches) object->SetActive(active);
    engine::CreateObject("Late")->AddComponent<Recorder>();
    switches.clear();
  }
};

TEST_F(LifecycleTest, AFrameReachesEachBehaviourRunningWhenItsTurnComesInCreationOrder) {
  GameObject* early = engine::CreateObject("Early");
  early->AddComponent<Recorder>();
  auto* switcher = engine::CreateObject("Switcher")->AddComponent<Switcher>();
  GameObject* hidden = engine::CreateObject("Hidden");
  hidden->AddComponent<Recorder>();
  GameObject* shown = engine::CreateObject("Shown");
  shown->AddComponent<Recorder>();
  // Lets every Start run first, so that Hidden, shown again in the middle of a later frame, has
  // none outstanding.
  Step();
  hidden->SetActive(false);
  // Early is hidden after its Update has run, so it loses only its LateUpdate. Hidden comes later
  // in the walk and gets both. Shown is switched off before its turn and gets neither.
  switcher->switches = {{early, false}, {hidden, true}, {shown, false}};
  journal.clear();
  Step();
  std::vector<std::string> updates;
  for (const std::string& line : journal) {
    // "LateUpdate" ends with "Update" too and is meant to be kept. "FixedUpdate" is left out
    // because that phase is over before Switcher acts.
    if (line.ends_with("Update") && !line.ends_with("FixedUpdate")) updates.push_back(line);
  }
  // Made in the middle of the walk, Late waits for the next frame.
  EXPECT_EQ(updates, (std::vector<std::string>{"Early.Update", "Switcher.Update", "Hidden.Update",
                                               "Hidden.LateUpdate"}))
      << testing::PrintToString(journal);
}

// Destroys its own object while waking, like a duplicate singleton does.
class SelfRemover : public engine::Behaviour {
 public:
  // The object goes while its waking is still under way. The engine must notice this before it
  // moves on to OnEnable, which would otherwise leave a line in the journal.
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
    // Looks for Old after the request was made: finding it shows that LoadScene did not take the
    // scene apart under the running Update.
    journal.push_back(engine::Find("Old") ? "old still here" : "old gone");
  }
};

TEST_F(LifecycleTest, SceneLoadIsDeferredAndKeepsSurvivors) {
  engine().scenes().Register("First", [](engine::World& w) {
    w.CreateObject("Old")->AddComponent<Loader>();
    // Marked while its own scene is being built, which is enough for it to outlive the load of
    // Next.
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
  // Were this added as a new entry instead, One would also be found at index 3, where Zero is
  // expected below.
  engine().scenes().Register("One", [](engine::World&) {});  // a new builder, the same place
  struct Case {
    int index;
    const char* expected;
  };
  // Places 0 to 2 exist. With 3 and -1, which lie outside them, Zero is the active scene
  // afterwards.
  for (Case c :
       {Case{2, "Two"}, Case{1, "One"}, Case{0, "Zero"}, Case{3, "Zero"}, Case{-1, "Zero"}}) {
    engine::LoadScene(c.index);
    // A load by index is carried out by the frame, like one by name, so the active scene is read
    // only after a Step.
    Step();
    EXPECT_EQ(engine().scenes().activeScene(), c.expected) << c.index;
  }
}

}  // namespace
