/*
 * Lets a decoration work through a separate container object that it creates when it wakes,
 * passing the container's progress and use on as its own. A start puts the dish into its
 * decoration state, waits a frame, remembers where the container stands and flies it to the place
 * the derived class names. A stop flies it back to the remembered pose and parent. The container
 * is held as a reference and looked up at each use, so pointer input is dropped when it is gone.
 */
#include "stations/serving/decorations/base_food_decoration_with_container.h"

#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"

namespace kitchen {

FlyAnimation BaseFoodDecorationWithContainer::DefaultFlight() {
    FlyAnimation flight;
    flight.intermediatePointDatas = {{30.0f, 0.1f}, {30.0f, 0.9f}};
    flight.duration = 0.75f;
    return flight;
}

void BaseFoodDecorationWithContainer::Awake() {
    BaseDecoration::Awake();
    BaseFoodDecorationContainer* container = CreateContainer();
    container_ = container;
    if (!container) return;
    container->OnMinProgressReached().Add([this] { RaiseOnce(OnMinProgressReached()); }, this);
    container->OnMaxProgressReached().Add([this] { RaiseOnce(OnMaxProgressReached()); }, this);
    container->OnUsed().Add([this] { SetIsUsed(true); }, this);
}

void BaseFoodDecorationWithContainer::OnDestroy() {
    BaseDecoration::OnDestroy();
    // Clear drops every listener on these three events, not just the ones added in Awake.
    if (BaseFoodDecorationContainer* container = container_.Get()) {
        container->OnMinProgressReached().Clear();
        container->OnMaxProgressReached().Clear();
        container->OnUsed().Clear();
    }
}

void BaseFoodDecorationWithContainer::StartDecoration(std::function<void()> onFinish) {
    LevelStage* stage = CachedLevelStage();
    auto* dish = stage ? dynamic_cast<TablewareContainer*>(stage->TablewareContainer()) : nullptr;
    // Without a dish or a container the state never becomes Active, yet onFinish still runs,
    // because the caller waits for it before it gives input back.
    if (!dish || !container_) {
        if (onFinish) onFinish();
        return;
    }
    SetCurrentState(FoodDecorationState::Active);
    // The first tool on a dish freezes the cooked bodies and changes the state; a later tool finds
    // the dish already in Decoration and skips both.
    if (dish->GetState() != TablewareContainerState::Decoration) {
        for (const auto& body : dish->CookedObjects())
            if (engine::Rigidbody* b = body.Get()) b->SetIsKinematic(true);
        dish->SetState(TablewareContainerState::Decoration);
    }
    engine::Ref<TablewareContainer> dishRef(dish);
    engine::Rx::NextFrame()
        .Subscribe([this, dishRef, onFinish] {
            if (TablewareContainer* d = dishRef.Get()) BeginWork(*d, onFinish);
        })
        .AddTo(this);
}

void BaseFoodDecorationWithContainer::BeginWork(TablewareContainer& dish, std::function<void()> onFinish) {
    BaseFoodDecorationContainer* container = container_.Get();
    if (!container) return;
    engine::Transform* t = container->GetTransform();
    // Read these before PrepareForDecorationStart: an override that calls CreateDecorationAnchor
    // reparents the container, and the slot's parent would be lost. They are world values, as
    // StopDecoration flies in world space.
    initialParent_ = t->GetParent();
    initialPosition_ = t->GetPosition();
    initialRotation_ = t->GetRotation();
    initialScale_ = t->GetLossyScale();
    FlightPose end;
    end.position = PrepareForDecorationStart(dish);
    end.rotation = engine::math::Euler(container->DecorationCreationRotation());
    end.scale = container->DecorationCreationScale();
    container->StartInteract();
    StartCoroutine(Fly(engine::Ref<engine::Transform>(t), flyAnimation, end, std::move(onFinish)));
}

void BaseFoodDecorationWithContainer::StopDecoration(std::function<void()> onFinish) {
    BaseFoodDecorationContainer* container = container_.Get();
    if (!container) {
        if (onFinish) onFinish();
        return;
    }
    container->StopInteract();
    FlightPose home{initialPosition_, initialRotation_, initialScale_};
    engine::Ref<BaseFoodDecorationWithContainer> self(this);
    engine::Ref<engine::Transform> t(container->GetTransform());
    // The state stays Active until the container is home, so the stage refuses to start this tool
    // again during the flight back. The old parent is set last, keeping the world pose the flight
    // ended in. onFinish runs even if the tool has been destroyed by then.
    StartCoroutine(Fly(t, returnAnimation, home, [self, t, onFinish] {
        if (BaseFoodDecorationWithContainer* d = self.Get()) {
            d->SetCurrentState(FoodDecorationState::Inactive);
            if (engine::Transform* ct = t.Get()) ct->SetParent(d->initialParent_.Get(), true);
        }
        if (onFinish) onFinish();
    }));
}

engine::Transform* BaseFoodDecorationWithContainer::CreateDecorationAnchor(TablewareContainer& dish) {
    engine::Transform* parent = dish.ObjectParentTransform();
    if (!parent) parent = dish.GetTransform();
    engine::Transform* anchor = engine::GameObject::Create("DecorationAnchor")->GetTransform();
    anchor->SetPosition(parent->GetPosition());
    anchor->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    anchor->SetLocalScale(engine::Vector3(1.0f));
    anchor->SetParent(parent, true);
    BaseFoodDecorationContainer* container = container_.Get();
    if (!container) return anchor;
    // Raise the anchor before attaching the container. Attaching keeps the container's world pose,
    // so it stays in place for the flight to move; in the other order it would jump by the offset
    // at once.
    anchor->SetPosition(anchor->GetPosition() + container->DecorationCreationPositionOffset());
    container->GetTransform()->SetParent(anchor, true);
    return anchor;
}

void BaseFoodDecorationWithContainer::PointerDown(const engine::Vector3& position) {
    if (BaseFoodDecorationContainer* c = container_.Get()) c->PointerDown(position);
}

void BaseFoodDecorationWithContainer::Drag(const engine::Vector3& position) {
    if (BaseFoodDecorationContainer* c = container_.Get()) c->Drag(position);
}

void BaseFoodDecorationWithContainer::PointerUp(const engine::Vector3& position) {
    if (BaseFoodDecorationContainer* c = container_.Get()) c->PointerUp(position);
}

}  // namespace kitchen
