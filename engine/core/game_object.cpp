/*
 * Builds trees of objects, wakes them, switches them off, destroys and clones them. A change of
 * the active flag or of the parent, and a finished clone, lead to ActivateTree or DeactivateTree,
 * which walk the tree and run component handlers through LifecycleAccess. Handlers may change the
 * tree under the walk, so the walks copy child lists and ask again whether an object is active
 * once a handler has run. Destruction runs the handlers and ends the life tokens at once, while
 * the memory stays until Engine::ProcessDestroys sweeps it. Cloning builds the hierarchy, then the
 * components, then retargets references, and wakes the copy only after that.
 */
#include "engine/core/game_object.h"

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/internal/clone_context.h"
#include "engine/core/internal/engine_state.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/util/log.h"

namespace engine {

// ---- clone bookkeeping ----
namespace {
// The innermost clone open on this thread, null when there is none.
thread_local CloneContext* g_clone = nullptr;
// Lists of finished clones, for the next ones (a clone inside a clone takes
// its own).
thread_local std::vector<std::unique_ptr<CloneContext::Lists>> g_spareLists;
}  // namespace
// Contexts nest like a stack: each remembers the one it covers and the destructor puts that back,
// so they must end in reverse order of their construction.
CloneContext::CloneContext() : previous_(g_clone) {
    if (g_spareLists.empty()) {
        lists_ = std::make_unique<Lists>();
    } else {
        lists_ = std::move(g_spareLists.back());
        g_spareLists.pop_back();
    }
    g_clone = this;
}
CloneContext::~CloneContext() {
    g_clone = previous_;
    // Emptied before they go back to the spares, since the next context takes the lists as they
    // are.
    lists_->map.clear();
    lists_->refs.clear();
    lists_->objects.clear();
    lists_->table.clear();
    g_spareLists.push_back(std::move(lists_));
}
// Points each collected reference at the copy of its target. A target outside the cloned tree has
// no entry in the map, so its reference keeps the original.
void CloneContext::RetargetRefs() {
    auto& map = lists_->map;
    auto& refs = lists_->refs;
    if (!refs.empty() && !map.empty()) {
        // An open-addressed table built once, with room to spare: no node per
        // object, and a later mapping of an object overwrites an earlier one.
        size_t capacity = 16;
        while (capacity < map.size() * 2) capacity *= 2;
        // The capacity is a power of two, so the mask replaces a modulo. The table is at most half
        // full: 8 mappings fit in 16 slots, 9 need 32. An empty slot therefore exists and the
        // probes below come to an end.
        const size_t mask = capacity - 1;
        auto& table = lists_->table;
        table.assign(capacity, {nullptr, nullptr});
        const auto slotOf = [mask](const Object* key) {
            auto bits = reinterpret_cast<uintptr_t>(key);
            bits ^= bits >> 17;
            bits *= 0x9E3779B97F4A7C15ull;
            return static_cast<size_t>(bits >> 7) & mask;
        };
        for (const auto& [original, copy] : map) {
            // A null key marks an empty slot, so a null original can't be stored.
            if (!original) continue;
            size_t slot = slotOf(original);
            while (table[slot].first && table[slot].first != original) slot = (slot + 1) & mask;
            table[slot] = {original, copy};
        }
        for (detail::RefBase* r : refs) {
            if (!r->obj_) continue;
            // Probing starts at the key's own slot and stops at the first empty one, which proves
            // the target was not cloned.
            for (size_t slot = slotOf(r->obj_); table[slot].first; slot = (slot + 1) & mask)
                if (table[slot].first == r->obj_) {
                    r->Retarget(table[slot].second);
                    break;
                }
        }
    }
    refs.clear();
}
namespace detail {
// Needs an open context, as g_clone is used without a null check; CloneInProgress tells whether
// there is one.
void RegisterClonedRef(RefBase* ref) { g_clone->AddRef(ref); }
bool CloneInProgress() { return g_clone != nullptr && g_clone->Collecting(); }
}  // namespace detail

// ---- lifecycle helpers ----
namespace {
void ActivateTree(GameObject* go);
void DeactivateTree(GameObject* go);
}  // namespace

namespace {
// Awake and OnEnable calls so far (but the bare ones). Nothing else runs while
// a tree wakes, so a tree seen active stays active until the count moves.
unsigned long g_wakeHandlersRun = 0;
}  // namespace

// Moves a component through its states. awoken_ and dead_ are set once and not taken back here;
// enableCalled_ is true from just before OnEnable until just before OnDisable, which keeps the two
// calls paired.
struct LifecycleAccess {
    // activeAsOf: the count of handlers run when c's object was last seen
    // active, if the caller knows it.
    static void Wake(Component* c, const unsigned long* activeAsOf = nullptr) {
        if (c->dead_) return;
        if (!c->awoken_) {
            // Set before the call, so an Awake that leads back here, say by switching its object
            // off and on, is not run twice.
            c->awoken_ = true;
            if (!(c->bareWake_ & Component::kBareAwake)) {
                ++g_wakeHandlersRun;
                c->Awake();
            }
        }
        GameObject* go = c->gameObject_;
        // Asked after Awake, which may have killed or disabled the component or deactivated its
        // object. The count spares the climb through the parents only if no handler ran: with
        // *activeAsOf at 7, an Awake makes the count 8 and ActiveInHierarchy is asked.
        if (!c->dead_ && c->enabled_ && !c->enableCalled_ && go &&
            ((activeAsOf && *activeAsOf == g_wakeHandlersRun) || go->ActiveInHierarchy())) {
            c->enableCalled_ = true;
            // Done for a bare OnEnable too, because Start is still due. If OnEnable disables the
            // component again, RunStarts drops the entry on seeing enableCalled_ false.
            detail::StartDue(c, c->order_, c->started_);
            if (!(c->bareWake_ & Component::kBareOnEnable)) {
                ++g_wakeHandlersRun;
                c->OnEnable();
            }
        }
    }
    static void Disable(Component* c) {
        if (!c->enableCalled_) return;
        c->enableCalled_ = false;
        Engine::StopRoutinesOf(c);
        c->OnDisable();
    }
    // Runs the final handlers once; a repeated call returns at the dead_ check. A component that
    // never woke gets no OnDestroy.
    static void Kill(Component* c) {
        if (c->dead_) return;
        Disable(c);
        c->dead_ = true;
        c->MarkDestroyRequested();
        // Disable returns early for a component that isn't enabled, and OnDisable may itself start
        // a routine. This second stop catches both, and with dead_ set StartRoutine refuses new
        // ones.
        Engine::StopRoutinesOf(c);
        if (c->awoken_) c->OnDestroy();
        // Moved out first, so a Dispose that reaches back to the component doesn't alter the list
        // being walked.
        auto owned = std::move(c->owned_);
        c->owned_.clear();
        for (auto& d : owned) d.Dispose();
        // Last, so weak holders of the token don't see it expire while OnDestroy and the disposals
        // run.
        c->KillLifeToken();
    }
    static bool Dead(const Component* c) { return c->dead_; }
    static void SetOwner(Component* c, GameObject* go) { c->gameObject_ = go; }
    static Component::Cloner ClonerOf(const Component* c) { return c->cloner_; }
};

namespace {
// The children of the trees being walked, copied since handlers may reparent
// them: one stack for every walk, where a copy each cost an allocation.
thread_local std::vector<Transform*> g_walkedChildren;

// Copies go's children onto the stack; the walk reads [begin, end) and
// gives the room back with PopChildren(begin).
size_t PushChildren(GameObject* go) {
    const size_t begin = g_walkedChildren.size();
    const auto& children = go->GetTransform()->Children();
    g_walkedChildren.insert(g_walkedChildren.end(), children.begin(), children.end());
    return begin;
}
// Walks must pop in reverse order of their pushes. With begin 3 and two children, a nested walk
// starts at 5 and shrinks the stack back to 5 before this one shrinks it to 3.
void PopChildren(size_t begin) { g_walkedChildren.resize(begin); }

// go is active in its hierarchy. Whether it still is needs asking (up the
// whole chain of parents) only after a handler has run.
void ActivateActiveTree(GameObject* go) {
    unsigned long seen = g_wakeHandlersRun;
    const auto& comps = go->Components();
    // The size is read anew each time since a handler may add components. One that was already
    // woken when attached passes through Wake again without effect.
    for (size_t i = 0; i < comps.size(); ++i) {
        LifecycleAccess::Wake(comps[i].get(), &seen);
        if (seen != g_wakeHandlersRun) {
            // Whatever switched the object off has already run the deactivation, so the remaining
            // components and children stay asleep until the next activation.
            if (!go->ActiveInHierarchy()) return;
            seen = g_wakeHandlersRun;
        }
    }
    const size_t begin = PushChildren(go);
    const size_t end = g_walkedChildren.size();
    // Read by index, as a nested walk pushes onto the same vector and may move its storage.
    for (size_t i = begin; i < end; ++i) {
        GameObject* child = g_walkedChildren[i]->GetGameObject();
        // While no handler has run, the child's own flag is enough because its parent is active.
        // Afterwards the full question also covers a child that was moved away or destroyed.
        if (child->ActiveSelf() && (seen == g_wakeHandlersRun || child->ActiveInHierarchy()))
            ActivateActiveTree(child);
    }
    PopChildren(begin);
}

void ActivateTree(GameObject* go) {
    if (go->ActiveInHierarchy()) ActivateActiveTree(go);
}

// Expects the flag or parent link to be changed already, so OnDisable sees the object as inactive.
// Children with their own flag off were inactive before and are skipped with their subtrees.
void DeactivateTree(GameObject* go) {
    const auto& comps = go->Components();
    for (size_t i = 0; i < comps.size(); ++i) LifecycleAccess::Disable(comps[i].get());
    const size_t begin = PushChildren(go);
    const size_t end = g_walkedChildren.size();
    for (size_t i = begin; i < end; ++i)
        if (GameObject* child = g_walkedChildren[i]->GetGameObject(); child->ActiveSelf()) DeactivateTree(child);
    PopChildren(begin);
}

// Lists parents before their children.
void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->GetTransform()->Children()) CollectTree(child->GetGameObject(), out);
}
}  // namespace

// ---- GameObject ----
GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->SetName(std::move(name));
    // From here the engine's object list owns the object; callers get a borrowed pointer.
    Engine::AdoptObject(std::move(owned));
    go->AddComponent<Transform>();
    if (parent) go->transform_->SetParent(parent, false);
    // No parent, or one that was refused: a root of the active scene.
    if (!go->transform_->GetParent()) go->scene_ = SceneManager::GetActiveScene();
    return go;
}

GameObject::~GameObject() = default;

void GameObject::AttachComponent(std::unique_ptr<Component> c, bool runLifecycle) {
    Component* raw = c.get();
    LifecycleAccess::SetOwner(raw, this);
    components_.push_back(std::move(c));
    // Gives the component its creation order, which Wake hands on to the queue of due starts, so
    // it has to come first.
    Engine::RegisterComponent(raw);
    if (runLifecycle && ActiveInHierarchy()) LifecycleAccess::Wake(raw);
}

// Installs a transform. The first one goes to the front of the components without any handler; a
// later one takes over the old one's pose, links and place in the list.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* fresh = t.get();
    LifecycleAccess::SetOwner(fresh, this);
    Engine::RegisterComponent(fresh);
    if (!transform_) {
        components_.insert(components_.begin(), std::move(t));
        transform_ = fresh;
        return;
    }
    Transform* old = transform_;
    fresh->localPosition_ = old->localPosition_;
    fresh->localRotation_ = old->localRotation_;
    fresh->localScale_ = old->localScale_;
    fresh->parent_ = old->parent_;
    fresh->children_ = old->children_;
    // Replaced in place, so the object keeps its position among its siblings.
    if (old->parent_) std::replace(old->parent_->children_.begin(), old->parent_->children_.end(), old, fresh);
    for (Transform* child : fresh->children_) {
        child->parent_ = fresh;
        child->MarkWorldStale();
    }
    // Unlinked before Kill, so handlers can't reach the tree through the old transform.
    old->parent_ = nullptr;
    old->children_.clear();
    transform_ = fresh;
    auto it = std::find_if(components_.begin(), components_.end(),
                           [old](const std::unique_ptr<Component>& p) { return p.get() == old; });
    std::unique_ptr<Component> dead = std::move(*it);
    *it = std::move(t);
    LifecycleAccess::Kill(old);
    // Kept in memory until the next sweep, which still reads dead_ through raw pointers in the
    // start and phase lists.
    detail::State().graveyard.push_back(std::move(dead));
    if (ActiveInHierarchy()) LifecycleAccess::Wake(fresh);
}

// wasActive must be taken before the link changes. Only a real change runs handlers: a move from
// one active parent to another calls none.
void GameObject::OnParentChanged(bool wasActive, Scene* previousScene) {
    // A child is in its root's scene. One kept from its time as a root would
    // take it back to that scene, perhaps unloaded by then, once it is a root again.
    if (transform_->GetParent())
        scene_ = nullptr;
    else if (!scene_ && !isTemplate_)
        scene_ = previousScene ? previousScene : SceneManager::GetActiveScene();
    const bool now = ActiveInHierarchy();
    if (!wasActive && now)
        ActivateTree(this);
    else if (wasActive && !now)
        DeactivateTree(this);
}

// Each level needs its own flag and a live token; the root decides the rest, being inactive when
// it is a template or has no scene.
bool GameObject::ActiveInHierarchy() const {
    if (!activeSelf_ || !life_) return false;
    Transform* parent = transform_ ? transform_->GetParent() : nullptr;
    if (parent) return parent->GetGameObject()->ActiveInHierarchy();
    return !isTemplate_ && scene_ != nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Asked on both sides of the change: under an inactive parent both answers are false, so only
    // the flag changes and no handler runs.
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    const bool now = ActiveInHierarchy();
    if (!was && now)
        ActivateTree(this);
    else if (was && !now)
        DeactivateTree(this);
}

Scene* GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->transform_ && root->transform_->GetParent()) root = root->transform_->GetParent()->GetGameObject();
    // Read from the root, because OnParentChanged clears the scene of an object that gets a
    // parent.
    return root->scene_;
}

bool GameObject::IsTemplate() const {
    const GameObject* root = this;
    while (root->transform_ && root->transform_->GetParent()) root = root->transform_->GetParent()->GetGameObject();
    return root->isTemplate_;
}

void GameObject::SendMessage(std::string_view message) {
    // References taken up front: a component destroyed by an earlier handler is skipped, and one
    // added meanwhile gets no message. Disabled components are called too.
    std::vector<Ref<Component>> targets;
    for (auto& c : components_) targets.emplace_back(c.get());
    for (auto& t : targets)
        if (t) t->OnMessage(message);
}

GameObject* GameObject::Find(std::string_view name) {
    // Scans in order of adoption, so the oldest active object wins among equal names.
    for (auto& o : Engine::AllObjects())
        if (o && o->GetName() == name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> out;
    for (Transform* c : transform_->Children()) out.push_back(c->GetGameObject());
    return out;
}

GameObject* GameObject::ParentObject() const {
    Transform* p = transform_ ? transform_->GetParent() : nullptr;
    return p ? p->GetGameObject() : nullptr;
}

namespace detail {
void PlaceObject(GameObject* go, const glm::vec3& position, const glm::quat& rotation) {
    go->GetTransform()->SetPositionAndRotation(position, rotation);
}
}  // namespace detail

// Walks the live list, so match must not add or remove components.
Component* GameObject::FindComponent(const std::function<bool(Component*)>& match) const {
    for (auto& c : components_)
        if (match(c.get())) return c.get();
    return nullptr;
}

// ---- destroy ----
void Engine::DestroyNow(Object* object) {
    // Counted before the checks, and once for a whole tree. ProcessDestroys only compares the
    // number with the last one it swept, to tell whether a sweep is needed.
    ++detail::State().deaths;
    // Makes a second destroy of the same object harmless to its handlers: they don't run again.
    if (!object || object->LifeToken().expired()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> tree;
        CollectTree(go, tree);
        // Handlers may destroy members of the tree themselves, so each is checked through a
        // reference before use.
        std::vector<Ref<GameObject>> alive(tree.begin(), tree.end());
        for (auto& g : alive)
            if (g) {
                g->MarkDestroyRequested();
                // A pass of its own, so OnDisable has run across the tree before the first
                // OnDestroy of the next pass.
                for (size_t i = 0; i < g->components_.size(); ++i) LifecycleAccess::Disable(g->components_[i].get());
            }
        for (auto& g : alive)
            if (g)
                for (size_t i = 0; i < g->components_.size(); ++i) LifecycleAccess::Kill(g->components_[i].get());
        // Objects the handlers parented under the dying tree go with it, or
        // they would be left holding a freed parent.
        std::vector<GameObject*> after;
        CollectTree(go, after);
        for (GameObject* g : after)
            if (std::find(tree.begin(), tree.end(), g) == tree.end() && !g->LifeToken().expired()) DestroyNow(g);
        if (go->transform_ && go->transform_->parent_) {
            // A surviving parent must not keep a child pointer that the sweep will free.
            go->transform_->parent_->RemoveChild(go->transform_);
            go->transform_->parent_ = nullptr;
            go->transform_->MarkWorldStale();
        }
        // The missing token is what the sweep looks for: ProcessDestroys moves such objects to the
        // graveyard and frees them there.
        for (GameObject* g : tree) g->KillLifeToken();
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Can't destroy a Transform; destroy its object instead");
            return;
        }
        GameObject* go = c->GetGameObject();
        LifecycleAccess::Kill(c);
        if (go) {
            auto& comps = go->components_;
            auto it = std::find_if(comps.begin(), comps.end(),
                                   [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            if (it != comps.end()) {
                // Not freed here, since a component may be destroyed from inside one of its own
                // methods.
                detail::State().graveyard.push_back(std::move(*it));
                comps.erase(it);
            }
        }
        return;
    }
    // Other objects (assets) are owned by the asset store.
    object->MarkDestroyRequested();
    object->KillLifeToken();
}

void Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Can't destroy a Transform; destroy its object instead");
        return;
    }
    // Handlers don't run yet. A delay of 2 at game time 5 is due at 7, in scaled time; zero or
    // less marks the object at once and is handled by the next ProcessDestroys.
    Engine::QueueDestroy(object, delaySeconds);
}

// Runs the handlers before it returns; the memory still waits for the sweep.
void DestroyImmediate(Object* object) { Engine::DestroyNow(object); }

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->GetTransform()->GetParent()) root = root->GetTransform()->GetParent()->GetGameObject();
    // Set on the root, as that is where GetScene looks, so the whole tree is kept along with the
    // object.
    root->scene_ = SceneManager::PersistentScene();
}

// ---- instantiate ----
struct CloneAccess {
    // Without lifecycle: a copy must not wake while its references still point at the originals.
    static void Attach(GameObject* g, std::unique_ptr<Component> c) { g->AttachComponent(std::move(c), false); }
    static void SetScene(GameObject* g, Scene* s) { g->scene_ = s; }
    static GameObject* CloneTree(const GameObject* src, Transform* parent, CloneContext& ctx,
                                 std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
        std::unique_ptr<GameObject> owned(new GameObject());
        GameObject* go = owned.get();
        go->SetName(src->GetName());
        // The flag is copied but isTemplate_ is not carried over.
        go->activeSelf_ = src->activeSelf_;
        go->layer_ = src->layer_;
        go->components_.reserve(src->components_.size());
        Engine::AdoptObject(std::move(owned));
        auto t = LifecycleAccess::ClonerOf(src->transform_)(*src->transform_);
        std::unique_ptr<Transform> tr(static_cast<Transform*>(t.release()));
        // The new object has no transform yet, so this takes the branch that runs no handlers.
        go->ReplaceTransform(std::move(tr));
        ctx.Map(const_cast<GameObject*>(src), go);
        ctx.Map(src->transform_, go->transform_);
        if (parent) {
            // Linked directly instead of through SetParent, which keeps activation out of the
            // half-built tree.
            go->transform_->parent_ = parent;
            parent->children_.push_back(go->transform_);
        }
        pairs.emplace_back(src, go);
        go->transform_->children_.reserve(src->transform_->children_.size());
        for (Transform* child : src->transform_->children_) CloneTree(child->GetGameObject(), go->transform_, ctx, pairs);
        return go;
    }
};

static GameObject* CloneObject(const GameObject* original, Transform* parent, bool worldPositionStays,
                               const glm::vec3* position, const glm::quat* rotation) {
    if (!original || original->LifeToken().expired()) {
        Log::Error("The object you want to instantiate is null.");
        return nullptr;
    }
    const glm::vec3 worldPos = original->GetTransform()->GetPosition();
    const glm::quat worldRot = original->GetTransform()->GetRotation();
    GameObject* root = nullptr;
    {
        // The context closes before the copy wakes, so clones made by its handlers open contexts
        // of their own with nothing left over from this one.
        CloneContext ctx;
        CloneContext::ObjectPairs& pairs = ctx.Objects();
        // Hierarchy first (detached), then components, then handles.
        root = CloneAccess::CloneTree(original, nullptr, ctx, pairs);
        for (auto& [src, dst] : pairs) {
            for (auto& c : src->Components()) {
                // The transform was copied with the hierarchy, and dead components have no place
                // in the copy.
                if (c.get() == src->GetTransform() || LifecycleAccess::Dead(c.get())) continue;
                auto copy = LifecycleAccess::ClonerOf(c.get())(*c);
                ctx.Map(c.get(), copy.get());
                CloneAccess::Attach(dst, std::move(copy));
            }
        }
        ctx.Stop();
        // Only now is the map complete: a reference in the first component may aim at the last
        // object of the tree.
        ctx.RetargetRefs();
    }
    Transform* rt = root->GetTransform();
    if (parent) {
        // Wakes the copy where the parent is active.
        rt->SetParent(parent, false);
        if (worldPositionStays) rt->SetPositionAndRotation(worldPos, worldRot);
    }
    // A parent may be refused; the copy is then treated as a root.
    const bool placed = rt->GetParent() != nullptr;
    if (!placed) CloneAccess::SetScene(root, SceneManager::GetActiveScene());
    // A root is placed before it wakes, so its Awake sees the final pose. Under an active parent,
    // SetParent has already woken it.
    if (position && rotation) rt->SetPositionAndRotation(*position, *rotation);
    if (!placed) ActivateTree(root);
    return root;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return CloneObject(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    // The pose is in world space, with a parent as well.
    return CloneObject(original, parent, false, &position, &rotation);
}

}  // namespace engine
