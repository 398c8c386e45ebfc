/*
 * Builds customer heads and faces in code and checks which face is shown, what removal leaves
 * behind and how parts are mounted. Most of the work runs through the fixture: a head gets its
 * roots, then each added face gets its own roots and two animations before it is initialised and
 * handed to the head. The head then switches faces by type, and the tests read the outcome from
 * the current face, the active flags and the animation states. Nearly everything is checked
 * without running a frame, so the switches have to take effect inside the call itself.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"
#include "world/customers/customer_head.h"

namespace kitchen {
namespace {

using engine::GameObject;

// Heads with a few faces whose animations are long enough to be seen running.
class FacesTest : public testing::EngineTest {
protected:
    // The animation sits on a child object of its own, so one face can hold several without them
    // sharing an object.
    static MTweens::MTweenAnimation* Animation(GameObject* owner, const char* name) {
        auto* animation = GameObject::Create(name, owner->GetTransform())->AddComponent<MTweens::MTweenAnimation>();
        animation->duration = 2.0f;
        return animation;
    }
    // Both roots are set before the head is returned, because faces and parts are mounted under
    // them.
    CustomerHead* MakeHead() {
        GameObject* root = GameObject::Create("Head");
        auto* head = root->AddComponent<CustomerHead>();
        head->partsRoot = GameObject::Create("Parts", root->GetTransform())->GetTransform();
        head->emotionsRoot = GameObject::Create("Emotions", root->GetTransform())->GetTransform();
        return head;
    }
    // Roots and animations are assigned before Init, and Init comes before the head receives the
    // face, so the head can already find it by its type.
    CustomerEmotion* AddEmotion(CustomerHead* head, CustomerEmotionType type) {
        GameObject* root = GameObject::Create("Emotion");
        auto* emotion = root->AddComponent<CustomerEmotion>();
        emotion->eyebrowsRoot = GameObject::Create("Eyebrows", root->GetTransform())->GetTransform();
        emotion->eyesRoot = GameObject::Create("Eyes", root->GetTransform())->GetTransform();
        emotion->mouthRoot = GameObject::Create("Mouth", root->GetTransform())->GetTransform();
        emotion->eyesAnimation = Animation(root, "Blink");
        emotion->mouthAnimation = Animation(root, "Talk");
        // The three null parts make a face with nothing to draw, which is enough where just the
        // choice of face matters.
        emotion->Init(type, nullptr, nullptr, nullptr);
        head->AddEmotion(emotion);
        return emotion;
    }
    // Both animations must be playing; a face with a moving mouth and still eyes does not count.
    static bool Running(const CustomerEmotion* e) {
        return e->mouthAnimation->CurrentState() == MTweens::MTweenState::PlayedForward &&
               e->eyesAnimation->CurrentState() == MTweens::MTweenState::PlayedForward;
    }
};

TEST_F(FacesTest, ShowEmotionShowsOnlyTheFirstFaceOfTheTypeOrNone) {
    CustomerHead* head = MakeHead();
    CustomerEmotion* idle = AddEmotion(head, CustomerEmotionType::Default);
    CustomerEmotion* happy = AddEmotion(head, CustomerEmotionType::Happy);
    CustomerEmotion* secondHappy = AddEmotion(head, CustomerEmotionType::Happy);

    // Default goes first so that the switch to Happy has a visible face to hide.
    head->ShowEmotion(CustomerEmotionType::Default);
    head->ShowEmotion(CustomerEmotionType::Happy);
    EXPECT_EQ(head->CurrentEmotion(), happy);
    EXPECT_TRUE(happy->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Running(happy));
    // These two differ: idle was shown and then replaced, while secondHappy never had its turn.
    // The begin state therefore proves that hiding also rewinds an animation that was running.
    for (CustomerEmotion* hidden : {idle, secondHappy}) {
        EXPECT_FALSE(hidden->GetGameObject()->ActiveSelf());
        EXPECT_EQ(hidden->mouthAnimation->CurrentState(), MTweens::MTweenState::BeginState);
    }
    // The start is random, so just the upper bound, the two-second duration, can be checked.
    EXPECT_LE(happy->eyesAnimation->CurrentTime(), 2.0f) << "eyes start at a random point of their run";

    // No Angry face was added. The request still hides the happy one and leaves no current face,
    // instead of keeping the last match.
    head->ShowEmotion(CustomerEmotionType::Angry);
    EXPECT_EQ(head->CurrentEmotion(), nullptr);
    for (CustomerEmotion* e : {idle, happy, secondHappy}) EXPECT_FALSE(e->GetGameObject()->ActiveSelf());
}

TEST_F(FacesTest, RemovedFacesAreNoLongerReachableAndANewOneTakesOver) {
    CustomerHead* head = MakeHead();
    AddEmotion(head, CustomerEmotionType::Default);
    head->ShowEmotion(CustomerEmotionType::Default);
    // The list and the current face must be cleared at once, without waiting for a frame to finish
    // the destruction.
    head->RemoveAllEmotions();
    EXPECT_EQ(head->CurrentEmotion(), nullptr) << "the old face is being destroyed";
    EXPECT_TRUE(head->Emotions().empty());

    // The new face is added before the frame is stepped, so it shares that frame with the old
    // one's destruction and has to survive it.
    CustomerEmotion* fresh = AddEmotion(head, CustomerEmotionType::Default);
    engine::Engine::Step();
    head->ShowEmotion(CustomerEmotionType::Default);
    EXPECT_EQ(head->CurrentEmotion(), fresh);
    EXPECT_EQ(head->Emotions().size(), 1u);
}

TEST_F(FacesTest, PartsMountUnderTheirRootsAndFacePartsCastNoShadow) {
    CustomerHead* head = MakeHead();
    GameObject* hair = GameObject::Create("Hair");
    // Hair at height 2 and a head moved to x = 5 before mounting tell the two ways of parenting
    // apart: keeping the local place gives (0, 2, 0), while keeping the world place would give
    // (-5, 2, 0).
    hair->GetTransform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
    head->GetTransform()->SetPosition({5.0f, 0.0f, 0.0f});
    head->AddPart(hair);
    EXPECT_EQ(hair->GetTransform()->GetParent(), head->PartsRoot());
    EXPECT_EQ(hair->GetTransform()->GetLocalPosition(), glm::vec3(0.0f, 2.0f, 0.0f)) << "a head part keeps its local placement";

    GameObject* root = GameObject::Create("Emotion");
    auto* emotion = root->AddComponent<CustomerEmotion>();
    emotion->eyebrowsRoot = GameObject::Create("Eyebrows", root->GetTransform())->GetTransform();
    emotion->eyesRoot = GameObject::Create("Eyes", root->GetTransform())->GetTransform();
    emotion->mouthRoot = GameObject::Create("Mouth", root->GetTransform())->GetTransform();
    // With the face at x = 1 and the mouth at x = 3, keeping the world place leaves the mouth at
    // 3; keeping the local one would move it to 4.
    root->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
    GameObject* mouth = GameObject::Create("Smile");
    mouth->GetTransform()->SetPosition({3.0f, 1.0f, 0.0f});
    // The renderer has to be on the mouth before Init, since that call is what turns its shadow
    // off.
    auto* renderer = mouth->AddComponent<engine::MeshRenderer>();
    emotion->Init(CustomerEmotionType::Happy, nullptr, nullptr, mouth);
    EXPECT_EQ(emotion->Type(), CustomerEmotionType::Happy);
    EXPECT_EQ(mouth->GetTransform()->GetParent(), emotion->mouthRoot.Get());
    EXPECT_EQ(mouth->GetTransform()->GetPosition(), glm::vec3(3.0f, 1.0f, 0.0f)) << "a face part keeps its world placement";
    EXPECT_EQ(renderer->shadowCastingMode, engine::ShadowCastingMode::Off);
}

}  // namespace
}  // namespace kitchen
