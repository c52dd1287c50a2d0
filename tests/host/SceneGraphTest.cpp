/*
 * Builds small scenes in a headless host and checks parenting, activation, component lookup, frame
 * hooks, messages, copying and destruction through the scene's public calls. Small components
 * defined between the tests make hooks visible: some write tagged lines into a journal that the
 * test owns, others count updates or keep what they saw. A typical test builds objects, clears the
 * journal to drop the lines written during setup, runs whole frames with h.frames and compares the
 * result. The journal has to be declared before the host, because hooks still write to it while
 * the host is torn down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "host/Renderers.h"

namespace host {
namespace {

using testing::HeadlessHost;

// Writes each hook it receives into a shared journal.
class Recorder : public ComponentOf<Recorder> {
 public:
  static constexpr std::string_view kKind = "Recorder";
  // The journal is borrowed and must outlive the component. The tag tells several recorders apart
  // when they share one journal.
  explicit Recorder(std::vector<std::string>* journal, std::string tag = "r") : journal_(journal), tag_(tag) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onGUI() override { note("gui"); }
  void onDestroy() override { note("destroy"); }
  // The return value says whether the component has the operation, and sendMessage counts the true
  // answers. With tag "a", the message "disable" carrying the int -1 is noted as "a:message
  // disable -1".
  bool receiveMessage(std::string_view name, const MessageArgument& argument) override {
    if (name != "disable" && name != "enable") return false;
    std::string what = "message ";
    what += name;
    // get_if gives null when the argument holds something other than an int, so a message sent
    // without a number gets no suffix.
    if (const int* value = std::get_if<int>(&argument)) {
      what += ' ';
      what += std::to_string(*value);
    }
    note(what);
    return true;
  }

 private:
  // Joins tag and text with a colon, so awake on a recorder with the default tag becomes
  // "r:awake".
  void note(const std::string& what) {
    std::string line = tag_;
    line += ':';
    line += what;
    journal_->push_back(line);
  }
  std::vector<std::string>* journal_;
  std::string tag_;
};

// Counts the update calls it receives. It handles no messages of its own, which lets the message
// test show that such a component is passed over.
class Counter : public ComponentOf<Counter> {
 public:
  static constexpr std::string_view kKind = "Counter";
  int updates = 0;
  void update() override { ++updates; }
};

// Separates an object's own flag from the effective state, which also needs every ancestor to be
// on.
TEST(SceneGraph, ActiveInHierarchyFollowsEveryAncestor) {
  HeadlessHost h;
  Scene& scene = h.host->scene();
  GameObject& root = scene.createObject("root");
  GameObject& middle = scene.createObject("middle", &root);
  GameObject& leaf = scene.createObject("leaf", &middle);
  EXPECT_TRUE(leaf.activeInHierarchy());
  root.setActive(false);
  // Switching off the root leaves the leaf's own flag alone, so switching the root on again is
  // enough to bring the leaf back.
  EXPECT_TRUE(leaf.activeSelf());
  EXPECT_FALSE(leaf.activeInHierarchy());
  EXPECT_FALSE(middle.activeInHierarchy());
  root.setActive(true);
  // The effect runs downwards: the root above the inactive middle object stays active.
  middle.setActive(false);
  EXPECT_TRUE(root.activeInHierarchy());
  EXPECT_FALSE(leaf.activeInHierarchy());
  ASSERT_EQ(root.children().size(), 1u);
  EXPECT_EQ(root.children()[0], &middle);
  EXPECT_EQ(leaf.parent(), &middle);
}

TEST(SceneGraph, ReparentingMovesTheChildAndRefusesCycles) {
  HeadlessHost h;
  Scene& scene = h.host->scene();
  GameObject& a = scene.createObject("a");
  GameObject& b = scene.createObject("b", &a);
  GameObject& c = scene.createObject("c");
  EXPECT_FALSE(a.setParent(&b));  // a would become its own grandparent
  // One call both takes b out of a's child list and puts it into c's.
  EXPECT_TRUE(b.setParent(&c));
  EXPECT_TRUE(a.children().empty());
  EXPECT_EQ(c.findChild("b"), &b);
  // A null parent is a valid request and turns b back into a root object.
  EXPECT_TRUE(b.setParent(nullptr));
  EXPECT_EQ(b.parent(), nullptr);
}

// The child's offset (0, 0, 1) is doubled by the parent's scale and then shifted by its position,
// which gives (1, 0, 2).
TEST(SceneGraph, WorldTransformComposesParents) {
  HeadlessHost h;
  Scene& scene = h.host->scene();
  GameObject& parent = scene.createObject("parent");
  parent.localPosition = {1, 0, 0};
  parent.localScale = {2, 2, 2};
  GameObject& child = scene.createObject("child", &parent);
  child.localPosition = {0, 0, 1};
  Vec3 p = child.worldPosition();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.z, 2, 1e-5);
  // The setter has to undo the parent's transform. World (3, 4, 5) needs the local position (1, 2,
  // 2.5), since 2 * 1 + 1 = 3, 2 * 2 = 4 and 2 * 2.5 = 5.
  child.setWorldPosition({3, 4, 5});
  Vec3 q = child.worldPosition();
  EXPECT_NEAR(q.x, 3, 1e-5);
  EXPECT_NEAR(q.y, 4, 1e-5);
  EXPECT_NEAR(q.z, 5, 1e-5);
}

TEST(SceneGraph, FindReturnsInactiveObjectsButNotDestroyedOnes) {
  HeadlessHost h;
  Scene& scene = h.host->scene();
  GameObject& menu = scene.createObject("Menu");
  menu.setActive(false);
  EXPECT_EQ(scene.find("Menu"), &menu);
  EXPECT_EQ(scene.find("Nothing"), nullptr);
  // No frame runs before the next lookup, so find must skip a destroyed object at once, even
  // though its removal waits for the end of a frame.
  scene.destroy(menu);
  EXPECT_EQ(scene.find("Menu"), nullptr);
}

TEST(SceneGraph, ComponentsAreFoundByKindAndByName) {
  HeadlessHost h;
  GameObject& object = h.host->scene().createObject("piece");
  auto& renderer = object.addComponent<SpriteRenderer>();
  auto& filter = object.addComponent<MeshFilter>();
  EXPECT_EQ(object.getComponent<SpriteRenderer>(), &renderer);
  EXPECT_EQ(object.getComponent<Renderer>(), &renderer);  // the base kind finds the derived one
  // Lookup accepts a derived kind for its base, but one kind of renderer does not stand in for
  // another.
  EXPECT_EQ(object.getComponent<MeshRenderer>(), nullptr);
  EXPECT_EQ(object.getComponent("MeshFilter"), &filter);
  EXPECT_EQ(object.getComponent("SpriteRenderer"), &renderer);
  EXPECT_EQ(object.getComponent("Camera"), nullptr);
}

TEST(SceneGraph, FrameCallsComeInOrderAndStartOnlyOnce) {
  std::vector<std::string> journal;  // outlives the host, which reports onDestroy into it
  HeadlessHost h;
  // awake and onEnable run inside addComponent, before any frame.
  h.host->scene().createObject("o").addComponent<Recorder>(&journal);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:awake", "r:enable"}));
  journal.clear();
  // start comes once, ahead of the first update; each of the two frames then gives update, late
  // and gui in that order.
  h.frames(2);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"r:start", "r:update", "r:late", "r:gui", "r:update", "r:late", "r:gui"}));
}

// The child runs for one frame, misses three while its parent is off, and runs for one more, which
// makes 2 updates. The other counter is switched off before its first frame and stays at 0.
TEST(SceneGraph, InactiveObjectsAndDisabledComponentsAreNotCalled) {
  HeadlessHost h;
  Scene& scene = h.host->scene();
  GameObject& parent = scene.createObject("parent");
  auto& inChild = scene.createObject("child", &parent).addComponent<Counter>();
  auto& disabled = scene.createObject("other").addComponent<Counter>();
  disabled.setEnabled(false);
  h.frames(1);
  parent.setActive(false);
  h.frames(3);
  EXPECT_EQ(inChild.updates, 1);
  EXPECT_EQ(disabled.updates, 0);
  parent.setActive(true);
  h.frames(1);
  EXPECT_EQ(inChild.updates, 2);
}

// The hooks report changes of the combined state, which is on when the object is active in its
// hierarchy and the component is enabled. Five calls change that state twice: the first
// setActive(false) ends it and the last setEnabled(true) restores it.
TEST(SceneGraph, EnableAndDisableHooksFollowActivation) {
  std::vector<std::string> journal;  // outlives the host, which reports onDestroy into it
  HeadlessHost h;
  Scene& scene = h.host->scene();
  GameObject& parent = scene.createObject("parent");
  auto& recorder = scene.createObject("child", &parent).addComponent<Recorder>(&journal);
  journal.clear();
  parent.setActive(false);
  parent.setActive(false);  // no change, no hook
  // The component is already out of action through its parent, so this call writes no second
  // "disable".
  recorder.setEnabled(false);
  parent.setActive(true);  // the component is still off
  recorder.setEnabled(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:disable", "r:enable"}));
}

TEST(SceneGraph, MessagesReachEveryComponentWithThatOperation) {
  std::vector<std::string> journal;  // outlives the host, which reports onDestroy into it
  HeadlessHost h;
  GameObject& screen = h.host->scene().createObject("AudioMenu");
  screen.addComponent<Recorder>(&journal, "a");
  // Sits between the two recorders to show that a component without the operation neither counts
  // nor stops the message from reaching the next one.
  screen.addComponent<Counter>();
  screen.addComponent<Recorder>(&journal, "b");
  journal.clear();
  // The result is the number of components that accepted the message, 2 of the 3 here.
  EXPECT_EQ(screen.sendMessage("disable", -1), 2);
  EXPECT_EQ(screen.sendMessage("enable"), 2);
  EXPECT_EQ(screen.sendMessage("jump"), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:message disable -1", "b:message disable -1", "a:message enable",
                                               "b:message enable"}));
}

TEST(SceneGraph, CopyIsDeepAndIndependent) {
  HeadlessHost h;
  Scene& scene = h.host->scene();
  GameObject& original = scene.createObject("p0");
  original.localPosition = {0.1f, 0.2f, 0.3f};
  original.localEulerAngles = {90, 0, 0};
  original.layer = 8;
  auto& renderer = original.addComponent<SpriteRenderer>();
  renderer.color = Color::rgb(0xff0000);
  GameObject& child = scene.createObject("marker", &original);
  // Gives the child a state that differs from a new object's, so the check below shows that the
  // flag was copied.
  child.setActive(false);

  GameObject& copy = scene.copy(original);
  EXPECT_NE(&copy, &original);
  EXPECT_EQ(copy.name(), "p0");
  EXPECT_EQ(copy.localPosition, original.localPosition);
  EXPECT_EQ(copy.localEulerAngles, original.localEulerAngles);
  EXPECT_EQ(copy.layer, 8);
  auto* copiedRenderer = copy.getComponent<SpriteRenderer>();
  ASSERT_NE(copiedRenderer, nullptr);
  EXPECT_NE(copiedRenderer, &renderer);
  // A copied component must point back to the copy; a pointer to the original object would make it
  // act on the wrong one.
  EXPECT_EQ(&copiedRenderer->gameObject(), &copy);
  EXPECT_EQ(copiedRenderer->color, renderer.color);
  ASSERT_EQ(copy.children().size(), 1u);
  EXPECT_NE(copy.children()[0], &child);
  EXPECT_FALSE(copy.children()[0]->activeSelf());

  // Changing the copy and then reading the original shows that the two renderers do not share
  // their colour.
  copiedRenderer->color = Color::white();
  EXPECT_EQ(renderer.color, Color::rgb(0xff0000));
}

TEST(SceneGraph, DestroyRemovesTheSubtreeAtTheEndOfTheFrame) {
  std::vector<std::string> journal;  // outlives the host, which reports onDestroy into it
  HeadlessHost h;
  Scene& scene = h.host->scene();
  GameObject& pieces = scene.createObject("Pieces");
  GameObject& keep = scene.createObject("keep", &pieces);
  GameObject& doomed = scene.createObject("p5", &pieces);
  // The recorder sits one level below the destroyed object, so its journal lines show that
  // destruction reaches the whole subtree.
  scene.createObject("p5 child", &doomed).addComponent<Recorder>(&journal);
  h.frames(1);
  journal.clear();
  // Destruction has two steps: the object is marked and its components disabled right away, while
  // onDestroy and the removal wait for the end of the frame. Until then the reference can still be
  // used.
  scene.destroy(doomed);
  EXPECT_TRUE(doomed.destroyed());
  EXPECT_EQ(journal, (std::vector<std::string>{"r:disable"}));  // no more frame calls from now on
  h.frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:disable", "r:destroy"}));
  EXPECT_EQ(scene.find("p5"), nullptr);
  EXPECT_EQ(scene.find("p5 child"), nullptr);
  ASSERT_EQ(pieces.children().size(), 1u);
  EXPECT_EQ(pieces.children()[0], &keep);
  // Of the four objects, "Pieces" and "keep" are left.
  EXPECT_EQ(scene.objects().size(), 2u);
}

// Looks at 0.4 s and at 0.6 s, on either side of the 0.5 s delay, so rounding in the summed frame
// steps cannot decide the result.
TEST(SceneGraph, DelayedDestroyWaitsForGameTime) {
  HeadlessHost h;
  h.platform.setFrameStep(0.1);
  Scene& scene = h.host->scene();
  h.frames(1);
  scene.destroy(scene.createObject("effect"), 0.5);
  h.frames(4);  // 0.4 s
  EXPECT_NE(scene.find("effect"), nullptr);
  h.frames(2);
  EXPECT_EQ(scene.find("effect"), nullptr);
}

TEST(SceneGraph, DelayedDestroyStandsStillWhileTimeIsStopped) {
  HeadlessHost h;
  h.platform.setFrameStep(0.1);
  Scene& scene = h.host->scene();
  h.frames(1);
  scene.destroy(scene.createObject("effect"), 0.2);
  h.host->setTimeScale(0);
  // At normal speed ten frames would add 1 s, five times the delay. With the scale at 0 they add
  // no game time.
  h.frames(10);
  EXPECT_NE(scene.find("effect"), nullptr);
  h.host->setTimeScale(1);
  // After time resumes, three frames give 0.3 s, which is past the delay of 0.2 s.
  h.frames(3);
  EXPECT_EQ(scene.find("effect"), nullptr);
}

// Creates one object from inside update. The kept pointer stops later updates from creating more
// and gives the test access to the new counter.
class Spawner : public ComponentOf<Spawner> {
 public:
  static constexpr std::string_view kKind = "Spawner";
  Counter* spawned = nullptr;
  void update() override {
    if (spawned == nullptr) spawned = &gameObject().scene().createObject("spawned").addComponent<Counter>();
  }
};

TEST(SceneGraph, ObjectsCreatedDuringUpdateStartNextFrame) {
  HeadlessHost h;
  auto& spawner = h.host->scene().createObject("spawner").addComponent<Spawner>();
  // The new object appears while this frame's updates are running and must not join them, so its
  // count is still 0 afterwards. It gets its first update in the next frame.
  h.frames(1);
  ASSERT_NE(spawner.spawned, nullptr);
  EXPECT_EQ(spawner.spawned->updates, 0);
  h.frames(1);
  EXPECT_EQ(spawner.spawned->updates, 1);
}

// Notes whether its object already had a Counter when onEnable ran.
class SiblingChecker : public ComponentOf<SiblingChecker> {
 public:
  static constexpr std::string_view kKind = "SiblingChecker";
  bool sawCounter = false;
  // Each enabling overwrites the answer, so the field describes the latest one.
  void onEnable() override { sawCounter = gameObject().getComponent<Counter>() != nullptr; }
};

TEST(SceneGraph, ACopyIsEnabledOnlyOnceAllItsComponentsAreThere) {
  HeadlessHost h;
  GameObject& original = h.host->scene().createObject("effect");
  auto& checker = original.addComponent<SiblingChecker>();
  original.addComponent<Counter>();
  EXPECT_FALSE(checker.sawCounter);  // added one by one, the first is enabled alone
  // copy has to attach both components before it calls onEnable; otherwise the checker, which was
  // added first, would miss the Counter again.
  GameObject& copy = h.host->scene().copy(original);
  EXPECT_TRUE(copy.getComponent<SiblingChecker>()->sawCounter);
}

}  // namespace
}  // namespace host
