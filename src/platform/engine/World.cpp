/*
 * Runs a game world frame by frame: Step moves the clock, calls modules and behaviours in a fixed
 * order, then applies queued destroys and a scene request once its callback scope is closed.
 * Activation and deactivation walk the hierarchy and move behaviours in and out of the lists that
 * the frame passes read. Objects store their slots in the object list and in the name and tag
 * indices, so removal swaps in the last entry and must rewrite that entry's slot. Pending starts,
 * invokes and queued destroys carry handles, which are resolved again before use.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace henstorm {
namespace {
World* currentWorld = nullptr;
MethodDispatcher dispatcher = nullptr;
}  // namespace

// Marks the time a callback of the frame or of an activation walk may be running.
class CallbackScope {
public:
    explicit CallbackScope(World& world) : world_(world) {
        assert(std::this_thread::get_id() == world.ownerThread_ &&
               "the world is used on its own thread only");
        // A count rather than a flag, since an activation inside a frame pass opens a second
        // scope. LoadSceneNow asserts that it is back at 0.
        ++world_.callbackDepth_;
    }
    ~CallbackScope() { --world_.callbackDepth_; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

private:
    World& world_;
};

World::World() {
    if (!currentWorld) currentWorld = this;
}

World::~World() {
    tearingDown_ = true;
    World* previous = currentWorld;
    currentWorld = this;  // callbacks during teardown see this world
    // Callbacks can change the list, so it is read afresh each round. Climbing to the root first
    // takes a whole tree down in one go, children before parents.
    while (!objects_.empty()) {
        GameObject* root = objects_.back();
        while (root->transform().parent()) root = &root->transform().parent()->gameObject();
        DestroyImmediate(*root);
    }
    // Modules go after the objects, so callbacks during teardown can still look them up. The cache
    // holds raw pointers to them and is dropped first.
    moduleLookups_.clear();
    modules_.clear();
    currentWorld = previous == this ? nullptr : previous;
}

World& World::Current() {
    assert(currentWorld && "no current world");
    return *currentWorld;
}
World* World::TryCurrent() { return currentWorld; }
void World::MakeCurrent() { currentWorld = this; }

// Gives one number per module type, shared by all worlds: GetModule keeps it in a static of each
// instantiation and uses it as an index into a world's own cache.
std::size_t World::NextModuleKey() {
    static std::size_t next = 0;
    return next++;
}

void World::SetMethodDispatcher(MethodDispatcher d) { dispatcher = d; }
MethodDispatcher World::methodDispatcher() { return dispatcher; }

GameObject& World::CreateObject(std::string_view name, GameObject* parent, bool active) {
    assert(std::this_thread::get_id() == ownerThread_ && "the world is used on its own thread only");
    auto* object = new GameObject(*this, name);
    object->objectSlot_ = static_cast<std::uint32_t>(objects_.size());
    objects_.push_back(object);
    IndexAdd(byName_, object->name_, *object, object->nameSlot_);
    IndexAdd(byTag_, object->tag_, *object, object->tagSlot_);
    object->activeSelf_ = active;
    if (parent) {
        object->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&object->transform_);
    }
    bool parentActive = !parent || parent->activeInHierarchy_;
    // Under an inactive parent the object only keeps activeSelf_; the walk that later activates
    // the parent wakes it.
    if (active && parentActive) Activate(*object);
    return *object;
}

// --- indices ---------------------------------------------------------------------------------

void World::IndexAdd(Index& index, const std::string& key, GameObject& object, std::uint32_t& slot) {
    auto it = index.find(std::string_view(key));
    if (it == index.end()) it = index.emplace(key, std::vector<GameObject*>{}).first;
    // The place in the bucket is recorded in the object, so that removal needs no search.
    slot = static_cast<std::uint32_t>(it->second.size());
    it->second.push_back(&object);
}

// Fills the gap with the bucket's last object: removing slot 1 of A, B, C leaves A, C and sets C's
// slot to 1. `byTag` picks which slot field to rewrite. When the object is itself the last one, it
// is written onto itself and popped. An emptied bucket stays in the map.
void World::IndexRemove(Index& index, const std::string& key, GameObject& object [[maybe_unused]],
                        std::uint32_t slot, bool byTag) {
    auto it = index.find(std::string_view(key));
    if (it == index.end()) return;
    auto& bucket = it->second;
    assert(slot < bucket.size() && bucket[slot] == &object);
    GameObject* moved = bucket.back();
    bucket[slot] = moved;
    (byTag ? moved->tagSlot_ : moved->nameSlot_) = slot;
    bucket.pop_back();
}

// Takes the bucket in its present order, so among objects sharing a name the answer can change
// after a removal. Objects queued by Destroy are passed over although they live until the queue is
// processed.
GameObject* World::FirstActive(const Index& index, std::string_view key) {
    // Hash and equality are transparent, so a view is looked up without building a string.
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_ && !o->destroyRequested_) return o;
    return nullptr;
}

GameObject* World::Find(std::string_view name) const { return FirstActive(byName_, name); }
GameObject* World::FindWithTag(std::string_view tag) const { return FirstActive(byTag_, tag); }

void World::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_ && !o->destroyRequested_) out.push_back(o);
}

// The object must already hold its new name, which the add reads; the old one is needed to find
// the bucket it leaves.
void World::OnRenamed(GameObject& object, std::string_view oldName) {
    IndexRemove(byName_, std::string(oldName), object, object.nameSlot_, false);
    IndexAdd(byName_, object.name_, object, object.nameSlot_);
}

void World::OnRetagged(GameObject& object, std::string_view oldTag) {
    IndexRemove(byTag_, std::string(oldTag), object, object.tagSlot_, true);
    IndexAdd(byTag_, object.tag_, object, object.tagSlot_);
}

// --- lifecycle -------------------------------------------------------------------------------

// The lifecycle walks keep their path in a member stack rather than on the call stack, so a hierarchy of
// any depth is safe. Callbacks may start a walk of their own: each walk only touches the frames above the
// size it found, and frames are found again by index after every callback, which may grow the stack.

void World::Activate(GameObject& top) {
    CallbackScope walk(*this);
    const std::size_t base = walk_.size();
    // On the path before its callbacks run, so they see it being walked.
    const auto enter = [this](GameObject& object) {
        walk_.push_back({&object, 0});
        AwakenAndEnable(object);
    };
    enter(top);
    // Depth first, parents before children: for R with children A and B, and C under A, the
    // callbacks run in the order R, A, C, B.
    while (walk_.size() > base) {
        WalkFrame& frame = walk_.back();
        GameObject& object = *frame.object;
        auto& children = object.transform_.children_;
        // Stops where a callback switched this object off, as it would after any child.
        if (!object.activeInHierarchy_ || frame.next >= children.size()) {
            walk_.pop_back();
            continue;
        }
        // Advanced before the child is entered, because entering pushes a frame and may leave
        // `frame` dangling.
        GameObject& child = children[frame.next++]->gameObject();
        // A child switched off itself stays asleep with its subtree. One already active was woken
        // by a callback's own walk and is not entered twice.
        if (child.activeSelf_ && !child.activeInHierarchy_) enter(child);
    }
}

// Runs Awake (first time) and OnEnable of each behaviour, stopping where a callback switched the object off
// (the walk then ends there too).
void World::AwakenAndEnable(GameObject& object) {
    // Set before the first callback, so that finding it false afterwards means a callback switched
    // the object off.
    object.activeInHierarchy_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* b = object.components_[i]->AsBehaviour();
        if (!b) continue;
        if (!b->awoken_) {
            // Set before the call, so a walk started from Awake that reaches this object again
            // does not run it a second time.
            b->awoken_ = true;
            b->Awake();
            if (!object.activeInHierarchy_) return;
        }
        // Read after Awake, which may have changed `enabled_`; `live_` prevents a second OnEnable
        // if Awake already led to one.
        if (b->enabled_ && !b->live_) {
            EnableBehaviour(*b);
            if (!object.activeInHierarchy_) return;
        }
    }
}

void World::Deactivate(GameObject& top) {
    CallbackScope walk(*this);
    const std::size_t base = walk_.size();
    const auto enter = [this](GameObject& object) {
        // The flag falls on the way down, so a child's OnDisable already sees its walked ancestors
        // as inactive. For R with children A and B, and C under A, the callbacks run B, C, A, R.
        object.activeInHierarchy_ = false;
        walk_.push_back({&object, object.transform_.children_.size()});
    };
    enter(top);
    // Children first, the last child first; a callback may have removed children meanwhile.
    while (walk_.size() > base) {
        WalkFrame& frame = walk_.back();
        GameObject& object = *frame.object;
        auto& children = object.transform_.children_;
        if (frame.next == 0) {
            StopBehaviours(object);  // still on the path: its callbacks see it being walked
            walk_.pop_back();
            continue;
        }
        const std::size_t i = --frame.next;
        // The list may have shrunk below the count taken on entry. With 3 children counted and 1
        // left, indices 2 and 1 are skipped and 0 is visited.
        if (i >= children.size()) continue;
        GameObject& child = children[i]->gameObject();
        if (child.activeInHierarchy_) enter(child);
    }
}

// Goes from the last component to the first, the reverse of waking. Routines stop even for
// behaviours that are not live, while pending invokes are left in place.
void World::StopBehaviours(GameObject& object) {
    for (std::size_t i = object.components_.size(); i-- > 0;) {
        auto* b = object.components_[i]->AsBehaviour();
        if (!b) continue;
        routines_.StopAll(*b);
        if (b->live_) DisableBehaviour(*b);
    }
}

// Joins the lists chosen by its flags before OnEnable runs, so a disable from inside OnEnable
// finds valid slots to clear.
void World::EnableBehaviour(Behaviour& b) {
    b.live_ = true;
    auto add = [&b](std::vector<Behaviour*>& list, std::uint32_t& slot) {
        slot = static_cast<std::uint32_t>(list.size());
        list.push_back(&b);
    };
    if (b.callbackFlags_ & kCallsUpdate) add(updateList_, b.updateSlot_);
    if (b.callbackFlags_ & kCallsFixedUpdate) add(fixedList_, b.fixedSlot_);
    if (b.callbackFlags_ & kCallsLateUpdate) add(lateList_, b.lateSlot_);
    // A behaviour disabled and enabled again before its first start is queued twice; RunStarts
    // checks `started_`, so Start still runs once.
    if (!b.started_) pendingStart_.push_back({&b, b.handle()});
    b.OnEnable();
}

// Leaves a null in each list instead of erasing, because a pass may be running over it by index.
// RunList closes the holes after its pass.
void World::DisableBehaviour(Behaviour& b) {
    b.live_ = false;
    if (b.callbackFlags_ & kCallsUpdate) updateList_[b.updateSlot_] = nullptr, updateHoles_ = true;
    if (b.callbackFlags_ & kCallsFixedUpdate) fixedList_[b.fixedSlot_] = nullptr, fixedHoles_ = true;
    if (b.callbackFlags_ & kCallsLateUpdate) lateList_[b.lateSlot_] = nullptr, lateHoles_ = true;
    b.OnDisable();
}

// --- destruction -----------------------------------------------------------------------------

void World::Destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    // A handle rather than a pointer, as DestroyImmediate may delete the object before the queue
    // is processed.
    destroyQueue_.push_back(object.handle());
}

// The deactivating walk finishes before DestroyTree starts, so every OnDisable it causes in the
// subtree comes before the first OnDestroy.
void World::DestroyImmediate(GameObject& object) {
    assert(!WalkHolds(object) && "DestroyImmediate inside a walk of the subtree; use Destroy");
    if (object.activeInHierarchy_) Deactivate(object);
    DestroyTree(object);
}

// Climbs from each walked object towards its root, so a walk at `root` or below it counts, but one
// that has only reached an ancestor of `root` does not.
bool World::WalkHolds(const GameObject& root) const {
    for (const WalkFrame& frame : walk_)
        for (const Transform* t = &frame.object->transform(); t; t = t->parent())
            if (&t->gameObject() == &root) return true;
    return false;
}

void World::DestroyTree(GameObject& top) {
    // Children first (the last child first), so a parent's OnDestroy still finds its transform intact.
    const std::size_t base = walk_.size();
    // The child index is not used in this walk: DestroyChildless takes each object out of its
    // parent's list, so the last remaining child is the next to go.
    walk_.push_back({&top, 0});
    while (walk_.size() > base) {
        GameObject& object = *walk_.back().object;
        if (!object.transform_.children_.empty()) {
            walk_.push_back({&object.transform_.children_.back()->gameObject(), 0});
            continue;
        }
        walk_.pop_back();
        DestroyChildless(object);
    }
}

void World::DestroyChildless(GameObject& object) {
    for (std::size_t i = object.components_.size(); i-- > 0;) {
        auto* b = object.components_[i]->AsBehaviour();
        if (!b) continue;
        routines_.StopAll(*b);
        CancelInvokes(*b, {});
        // OnDestroy is paired with Awake; a behaviour whose object was never activated gets
        // neither.
        if (b->awoken_) b->OnDestroy();
    }
    // The parent link and the registrations are undone only after the callbacks, so OnDestroy
    // still finds the object in its place.
    if (Transform* parent = object.transform_.parent_) std::erase(parent->children_, &object.transform_);
    object.transform_.parent_ = nullptr;

    IndexRemove(byName_, object.name_, object, object.nameSlot_, false);
    IndexRemove(byTag_, object.tag_, object, object.tagSlot_, true);
    // The last object takes the free slot: with 5 objects, destroying slot 1 moves the object at
    // slot 4 there. Hence the list keeps no order.
    GameObject* moved = objects_.back();
    objects_[object.objectSlot_] = moved;
    moved->objectSlot_ = object.objectSlot_;
    objects_.pop_back();
    delete &object;
}

void World::ProcessDestroys() {
    while (!destroyQueue_.empty()) {
        // Destroys queued by callbacks of this batch land in the other vector and are handled in
        // the next round, before the frame goes on.
        destroyBatch_.swap(destroyQueue_);
        for (Handle h : destroyBatch_)
            if (auto* object = static_cast<GameObject*>(Object::Resolve(h))) DestroyImmediate(*object);
        destroyBatch_.clear();
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->transform_.parent_) root = &root->transform_.parent_->gameObject();
    // UnloadScene looks at roots only, so marking a child keeps its whole tree.
    root->longLived_ = true;
}

// --- frame -----------------------------------------------------------------------------------

void World::SeedRandom(std::uint64_t seed) {
    random_.Seed(seed);
    serviceRandom_.Seed(seed ^ 0x5e41c3d2b7a69f01ULL);  // any fixed other value: the streams must differ
}

void World::Step(float frameSeconds) {
    World* previous = currentWorld;
    currentWorld = this;
    // A negative frame counts as no time, so real time cannot run backwards.
    if (frameSeconds < 0) frameSeconds = 0;

    // Held over the passes and closed before destroys and scene loading, since LoadSceneNow
    // asserts that no callback scope is open. It is opened again for EndOfFrame.
    std::optional<CallbackScope> passes(std::in_place, *this);
    // Covered by a full-screen platform view the game does not run: only real time passes, for the
    // modules that draw and drive the view.
    const bool gameRuns = !applicationPaused();
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = frameSeconds;
    // At a time scale of 0.5 a frame of 0.02 s gives 0.01; a paused frame gives 0. The pause state
    // is read once per frame, so a callback that changes it affects the passes from the next frame
    // on.
    clock_.deltaTime = gameRuns ? frameSeconds * clock_.timeScale : 0;
    clock_.time += clock_.deltaTime;
    // Stands still while paused, although `unscaledDeltaTime` still carries the frame's length.
    if (gameRuns) clock_.unscaledTime += frameSeconds;
    clock_.realtimeSinceStartup += frameSeconds;

    ForEachModule([&](EngineModule& m) { m.PollInput(*this); });
    if (gameRuns) {
        // Runs before the starts, and RunList skips behaviours not yet started, so the first
        // FixedUpdate of a behaviour comes in a later frame than its Start.
        RunFixedSteps();
        RunStarts();
        RunList(updateList_, &Behaviour::Update, updateHoles_);
    }
    ForEachModule([&](EngineModule& m) { m.AfterUpdate(*this); });

    if (gameRuns) {
        routines_.ResumeFrameWaits();
        RunInvokes();
        RunList(lateList_, &Behaviour::LateUpdate, lateHoles_);
    }
    ForEachModule([&](EngineModule& m) { m.LateTick(*this); });

    ForEachModule([&](EngineModule& m) { m.Render(*this); });
    if (gameRuns) routines_.ResumeEndOfFrame();
    passes.reset();
    // Destroys come first, so objects queued during the frame are gone before a scene load unloads
    // the rest.
    ProcessDestroys();
    ProcessSceneRequest();
    passes.emplace(*this);
    ForEachModule([&](EngineModule& m) { m.EndOfFrame(*this); });
    passes.reset();

    currentWorld = previous ? previous : this;
}

void World::RunFixedSteps() {
    // The remainder carries over: a frame of 0.05 s with a step of 0.02 s runs two steps, if the
    // cap allows, and keeps 0.01 s for the next frame.
    fixedAccumulator_ += clock_.deltaTime;
    const float frameDelta = clock_.deltaTime;
    const float step = clock_.fixedDeltaTime;
    int steps = 0;
    // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
    while (step > 0 && fixedAccumulator_ + 1e-7 >= step) {
        if (steps == clock_.maxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;  // too far behind: drop the backlog instead of spiralling
            break;
        }
        fixedAccumulator_ -= step;
        clock_.fixedTime += step;
        // Callbacks of a fixed step read the step as their delta; the frame's own value is put
        // back after the loop for Update and the later passes.
        clock_.deltaTime = step;
        RunList(fixedList_, &Behaviour::FixedUpdate, fixedHoles_);
        ForEachModule([&](EngineModule& m) { m.FixedStep(*this, step); });
        routines_.ResumeAfterFixedStep();
        ++steps;
    }
    clock_.deltaTime = frameDelta;
}

void World::RunStarts() {
    // Swapped out first, so behaviours enabled by a Start are queued for the next frame and do not
    // disturb this loop.
    startBatch_.swap(pendingStart_);
    for (const ListedBehaviour& entry : startBatch_) {
        if (Object::Resolve(entry.handle) != entry.behaviour) continue;
        Behaviour& b = *entry.behaviour;
        // A behaviour disabled before its start is dropped here; enabling it queues it again
        // because `started_` is still false.
        if (!b.live_ || b.started_) continue;
        b.started_ = true;
        b.Start();
    }
    startBatch_.clear();
}

void World::RunList(std::vector<Behaviour*>& list, void (Behaviour::*callback)(), bool& holes) {
    const std::size_t count = list.size();  // behaviours enabled during the pass wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index each time: a callback may enable a behaviour, which can move the list's
        // storage, or disable one still to come, which leaves a null here.
        Behaviour* b = list[i];
        if (b && b->started_) (b->*callback)();
    }
    if (!holes) return;
    // The list's address tells which slot field belongs to it, so a further list would need its
    // own case here.
    std::uint32_t Behaviour::*slot = &list == &updateList_  ? &Behaviour::updateSlot_
                                     : &list == &fixedList_ ? &Behaviour::fixedSlot_
                                                            : &Behaviour::lateSlot_;
    // Closes the holes without changing the order: A, null, B becomes A, B, and B's slot goes from
    // 2 to 1.
    std::size_t out = 0;
    for (Behaviour* b : list) {
        if (!b) continue;
        b->*slot = static_cast<std::uint32_t>(out);
        list[out++] = b;
    }
    list.resize(out);
    holes = false;
}

// --- invokes ---------------------------------------------------------------------------------

void World::ScheduleInvoke(Behaviour& target, std::string_view method, float delaySeconds) {
    // Due in scaled game time, so the time scale stretches the delay and a paused game holds it.
    invokes_.push_back({&target, target.handle(), std::string(method), clock_.time + delaySeconds});
}

void World::CancelInvokes(const Behaviour& target, std::string_view method) {
    std::erase_if(invokes_, [&](const InvokeEntry& e) {
        return e.target == &target && (method.empty() || e.method == method);
    });
}

bool World::HasInvoke(const Behaviour& target, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return e.target == &target && (method.empty() || e.method == method);
    });
}

void World::RunInvokes() {
    if (invokes_.empty()) return;
    // Entries are taken out before the call, so a method may schedule or cancel invokes freely.
    for (std::size_t i = 0; i < invokes_.size();) {
        if (invokes_[i].due > clock_.time) {
            ++i;
            continue;
        }
        InvokeEntry entry = std::move(invokes_[i]);
        // The index stays put, as the next entry has moved into it. Due entries run in the order
        // they were scheduled, not by due time.
        invokes_.erase(invokes_.begin() + static_cast<std::ptrdiff_t>(i));
        if (Object::Resolve(entry.handle) != entry.target) continue;
        if (!dispatcher || !dispatcher(*entry.target, entry.method))
            Log::Warning("Invoke: no registered method '" + entry.method + "'");
    }
}

// --- scenes ----------------------------------------------------------------------------------

bool World::LoadScene(std::string_view name) {
    int index = sceneSource_ ? sceneSource_->BuildIndexOf(name) : -1;
    if (index < 0) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "' in the build list");
        return false;
    }
    return LoadScene(index);
}

bool World::LoadScene(int buildIndex) {
    if (!sceneSource_ || buildIndex < 0 || buildIndex >= sceneSource_->sceneCount()) {
        Log::Error("LoadScene: build index " + std::to_string(buildIndex) + " is not in the build list");
        return false;
    }
    // There is one request slot, so the last LoadScene call before the end of the frame wins.
    sceneRequest_ = {buildIndex, nullptr};
    return true;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    int index = sceneSource_ ? sceneSource_->BuildIndexOf(name) : -1;
    if (index < 0) {
        Log::Error("LoadSceneAsync: no scene named '" + std::string(name) + "' in the build list");
        // Done at once, so code waiting on the operation goes on; no request is stored.
        operation->isDone = true;
        return operation;
    }
    sceneRequest_ = {index, operation};
    return operation;
}

void World::ProcessSceneRequest() {
    if (sceneRequest_.buildIndex < 0) return;
    // A held request stays in its slot and is looked at again each frame, with progress at 0.9,
    // until activation is allowed.
    if (auto& op = sceneRequest_.operation; op && !op->allowSceneActivation) {
        op->progress = 0.9f;
        return;
    }
    SceneRequest request = std::move(sceneRequest_);
    // Cleared before loading, so a LoadScene call from the new scene's callbacks stays as a
    // request for the next frame.
    sceneRequest_ = {};
    std::string error;
    bool ok = LoadSceneNow(request.buildIndex, &error);
    // Marked done on failure too; the error goes to the log and to `lastSceneError_`.
    if (request.operation) {
        request.operation->progress = 1;
        request.operation->isDone = true;
    }
    if (!ok) Log::Error(error);
}

void World::UnloadScene() {
    // Collected first, because each destroy reorders the object list.
    std::vector<GameObject*> roots;
    for (GameObject* o : objects_)
        if (!o->transform_.parent_ && !o->longLived_) roots.push_back(o);
    for (GameObject* root : roots) DestroyImmediate(*root);
}

bool World::LoadSceneNow(int buildIndex, std::string* error) {
    assert(callbackDepth_ == 0 && "LoadSceneNow from a callback; use LoadScene");
    std::string message;
    if (!sceneSource_ || buildIndex < 0 || buildIndex >= sceneSource_->sceneCount()) {
        message = "scene build index " + std::to_string(buildIndex) + " is not in the build list";
    } else if (sceneSource_->Prepare(buildIndex, message)) {
        // Nothing is unloaded until Prepare has succeeded, so a scene that fails there leaves the
        // current one as it is.
        World* previous = currentWorld;
        currentWorld = this;
        UnloadScene();
        // Set before Build, so callbacks of the new objects already see the new scene as the
        // active one.
        activeScene_ = {sceneSource_->NameAt(buildIndex), buildIndex};
        sceneSeeds_ = 0;
        bool ok = sceneSource_->Build(buildIndex, *this, message);
        currentWorld = previous ? previous : this;
        if (ok) {
            lastSceneError_.clear();
            sceneActivated.Raise(activeScene_);
            return true;
        }
    }
    lastSceneError_ = message;
    if (error) *error = message;
    return false;
}

// --- application -----------------------------------------------------------------------------

void World::SetApplicationPaused(bool paused) {
    // The two causes of a pause overlap into one: if the game is covered and then minimised, only
    // the first sends a pause, and the resume comes when the second of them ends.
    if (systemPaused_ == paused) return;
    const bool was = applicationPaused();
    systemPaused_ = paused;
    if (applicationPaused() != was) DeliverPause(paused);
}

void World::SetCoveredByOverlay(bool covered) {
    if (covered_ == covered) return;
    const bool was = applicationPaused();
    covered_ = covered;
    if (applicationPaused() != was) DeliverPause(covered);
}

void World::DeliverPause(bool paused) {
    // Gathered before the calls, as a callback may add objects or components and move the vectors.
    // Behaviours it enables do not get this notice.
    std::vector<Behaviour*> live;
    for (GameObject* o : objects_)
        for (auto& c : o->components_)
            if (auto* b = c->AsBehaviour(); b && b->live_) live.push_back(b);
    for (Behaviour* b : live) b->OnApplicationPause(paused);
    ForEachModule([&](EngineModule& m) { m.ApplicationPause(*this, paused); });
}

// Behaviours hear of the quit before the modules, so what they hand to a module is there when its
// turn comes. Nothing is destroyed here.
void World::NotifyQuit() {
    std::vector<Behaviour*> live;
    for (GameObject* o : objects_)
        for (auto& c : o->components_)
            if (auto* b = c->AsBehaviour(); b && b->live_) live.push_back(b);
    for (Behaviour* b : live) b->OnApplicationQuit();
    ForEachModule([&](EngineModule& m) { m.ApplicationQuit(*this); });
}

}  // namespace henstorm
