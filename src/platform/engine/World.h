#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Clock.h"
#include "platform/engine/EngineModule.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RandomGenerator.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneSource.h"

namespace henstorm {

class Behaviour;
class GameObject;

/// Calls a registered method of a behaviour by name; installed by the component registry.
using MethodDispatcher = bool (*)(Behaviour& target, std::string_view method);

/// Owns every object, the clock, the random generator, the routines and the engine modules, and runs
/// the frame in the order written in docs/engine.md. One world is current at a time; the static
/// facades (`Time`, `Random`, `GameObject::Find`, `SceneManager`) act on it. Main thread only.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world (the last one made current, or the first one made).
    static World& Current();
    static World* TryCurrent();
    void MakeCurrent();

    /// A new root object (or a child of `parent`), active unless `active` is false.
    GameObject& CreateObject(std::string_view name = "GameObject", GameObject* parent = nullptr,
                             bool active = true);

    /// Runs one frame of `frameSeconds` real time.
    void Step(float frameSeconds);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    /// The game's draws (`Random`).
    RandomGenerator& random() { return random_; }
    /// The services' draws (`ServiceRandom`), a stream apart from the game's.
    RandomGenerator& serviceRandom() { return serviceRandom_; }
    /// Seeds both streams from one run seed.
    void SeedRandom(std::uint64_t seed);
    /// 1, 2, 3, ... for the generators objects own (a particle system's), counted from each scene
    /// load: an object's seed then depends on its scene alone, not on what earlier scenes left alive.
    std::uint64_t NextSceneSeed() { return ++sceneSeeds_; }
    RoutineScheduler& routines() { return routines_; }

    /// Modules are owned by the world and keep their order.
    template <class M>
    M& AddModule(std::unique_ptr<M> module) {
        M& ref = *module;
        modules_.push_back(std::move(module));
        moduleLookups_.clear();
        return ref;
    }
    /// The first module of type M (or derived), or nullptr. Answers are kept until a module is added,
    /// so facades may ask every call (a spawn, an input read) without a walk over the modules.
    template <class M>
    M* GetModule() const {
        static const std::size_t key = NextModuleKey();
        if (key < moduleLookups_.size() && moduleLookups_[key].known)
            return static_cast<M*>(moduleLookups_[key].module);
        M* found = nullptr;
        for (auto& m : modules_)
            if ((found = dynamic_cast<M*>(m.get()))) break;
        if (key >= moduleLookups_.size()) moduleLookups_.resize(key + 1);
        moduleLookups_[key] = {true, found};
        return found;
    }

    /// Lookups over objects active in the hierarchy (indexed by name and by tag).
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    std::size_t objectCount() const { return objects_.size(); }
    /// Every object, in no particular order (tests, tools, the renderer's first pass).
    const std::vector<GameObject*>& objects() const { return objects_; }

    /// Queues a destroy for the end of the frame.
    void Destroy(GameObject& object);
    /// Destroys at once, with the disable and destroy callbacks; not from inside a walk of the subtree
    /// (asserted in debug builds).
    void DestroyImmediate(GameObject& object);
    void DontDestroyOnLoad(GameObject& object);

    /// Scenes: names and build indices come from the scene source, the load happens at frame end.
    void SetSceneSource(std::unique_ptr<SceneSource> source) { sceneSource_ = std::move(source); }
    SceneSource* sceneSource() const { return sceneSource_.get(); }
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    /// Loads now, outside the frame (start-up and tests; asserted in debug builds, as a load from a
    /// callback would pull the objects away under it). false with `error` when it does not load.
    bool LoadSceneNow(int buildIndex, std::string* error = nullptr);
    const Scene& activeScene() const { return activeScene_; }
    /// Raised each time a scene has been built and become the active one.
    Event<const Scene&> sceneActivated;
    /// The last scene load that failed, empty if none (the program reports it).
    const std::string& lastSceneError() const { return lastSceneError_; }

    /// Delivers pause / resume and quit to every live behaviour and module. The application is paused
    /// while the system pauses it (`SetApplicationPaused`, the window minimised) or a full-screen view of
    /// the platform covers it (`SetCoveredByOverlay`, an ad); the callbacks come when both have ended.
    void SetApplicationPaused(bool paused);
    /// A full-screen platform view (an ad) covers the game, as another activity does on a phone: the
    /// application pauses and the frames run only the modules (input, the view's own drawing, sound
    /// held), with game and unscaled time standing still, until it is uncovered. See docs/engine.md.
    void SetCoveredByOverlay(bool covered);
    bool applicationPaused() const { return systemPaused_ || covered_; }
    /// Paused by the system (the window), whatever covers the game.
    bool systemPaused() const { return systemPaused_; }
    bool coveredByOverlay() const { return covered_; }
    void NotifyQuit();

    /// Invoke support (used by `Behaviour::Invoke`).
    void ScheduleInvoke(Behaviour& target, std::string_view method, float delaySeconds);
    void CancelInvokes(const Behaviour& target, std::string_view method);  // empty method: all
    bool HasInvoke(const Behaviour& target, std::string_view method) const;
    static void SetMethodDispatcher(MethodDispatcher dispatcher);
    static MethodDispatcher methodDispatcher();

    /// Lifecycle plumbing used by `GameObject` and `Behaviour`.
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void EnableBehaviour(Behaviour& behaviour);
    void DisableBehaviour(Behaviour& behaviour);
    void OnRenamed(GameObject& object, std::string_view oldName);
    void OnRetagged(GameObject& object, std::string_view oldTag);

private:
    /// Runs `pass` on every module, in the order they were added. A module added during the pass (a
    /// lookup made on first use, such as a component list) first takes part in the next one.
    template <class Pass>
    void ForEachModule(Pass&& pass) {
        const std::size_t count = modules_.size();
        for (std::size_t i = 0; i < count; ++i) pass(*modules_[i]);
    }

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, std::vector<GameObject*>, StringHash, std::equal_to<>>;
    struct ListedBehaviour {
        Behaviour* behaviour;
        Handle handle;
    };
    struct InvokeEntry {
        Behaviour* target;
        Handle handle;
        std::string method;
        double due;
    };
    struct SceneRequest {
        int buildIndex = -1;
        std::shared_ptr<AsyncOperation> operation;
    };

    static void IndexAdd(Index& index, const std::string& key, GameObject& object, std::uint32_t& slot);
    static void IndexRemove(Index& index, const std::string& key, GameObject& object, std::uint32_t slot,
                            bool byTag);
    static GameObject* FirstActive(const Index& index, std::string_view key);

    void RunFixedSteps();
    void RunStarts();
    void RunList(std::vector<Behaviour*>& list, void (Behaviour::*callback)(), bool& holes);
    void RunInvokes();
    void ProcessDestroys();
    void ProcessSceneRequest();
    void AwakenAndEnable(GameObject& object);
    void StopBehaviours(GameObject& object);
    void DestroyTree(GameObject& top);
    void DestroyChildless(GameObject& object);
    /// True when a walk in progress is inside `root`'s subtree (debug checks).
    bool WalkHolds(const GameObject& root) const;
    void UnloadScene();

    Clock clock_;
    RandomGenerator random_;
    RandomGenerator serviceRandom_;
    std::uint64_t sceneSeeds_ = 0;
    RoutineScheduler routines_{clock_};
    struct ModuleLookup {
        bool known = false;
        void* module = nullptr;  // the M* of the lookup's type
    };
    static std::size_t NextModuleKey();

    std::vector<std::unique_ptr<EngineModule>> modules_;
    mutable std::vector<ModuleLookup> moduleLookups_;  // by module type key

    std::vector<GameObject*> objects_;
    Index byName_, byTag_;

    std::vector<Behaviour*> updateList_, fixedList_, lateList_;
    bool updateHoles_ = false, fixedHoles_ = false, lateHoles_ = false;
    std::vector<ListedBehaviour> pendingStart_, startBatch_;
    std::vector<InvokeEntry> invokes_;
    std::vector<Handle> destroyQueue_, destroyBatch_;
    // The path of the hierarchy walk in progress: an object and the index of the next child to visit.
    struct WalkFrame {
        GameObject* object;
        std::size_t next;
    };
    std::vector<WalkFrame> walk_;

    std::unique_ptr<SceneSource> sceneSource_;
    Scene activeScene_;
    SceneRequest sceneRequest_;
    std::string lastSceneError_;

    // The engine's contracts, asserted in debug builds: the thread that made the world, the callbacks
    // running now (frame passes and activation walks); the objects being walked are in `walk_`.
    std::thread::id ownerThread_ = std::this_thread::get_id();
    int callbackDepth_ = 0;
    friend class CallbackScope;

    void DeliverPause(bool paused);

    double fixedAccumulator_ = 0;
    bool systemPaused_ = false;
    bool covered_ = false;
    bool tearingDown_ = false;
};

}  // namespace henstorm
