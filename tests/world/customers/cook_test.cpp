/*
 * Dresses a cook through its controller and checks which mount each part lands on, what a helmet
 * hides, when replaced parts disappear and where a walk begins. The fixture registers the part,
 * head, face and cook templates, then fills the skins. A test calls MakeController, which passes
 * in the cook template and a skin lookup, and then reads the names of the children under the
 * cook's mounts or follows its position over time.
 */
#include "world/customers/cook_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/settings/game_settings.h"
#include "economy/items/shop_equipped_items.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;

// A cook template with every mount point, and skins whose parts are small
// named templates.
class CookTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"Apron", "Boots", "Sleeve", "Hat", "Glove", "Brows", "Eyes", "Smile", "Helmet"})
            engine::Assets::RegisterTemplate(std::string("parts/") + name,
                                             [name](GameObject& root) { root.SetName(name); });
        // The cook's builder loads the head and face templates, so both are registered before the
        // cook is first loaded below.
        engine::Assets::RegisterTemplate("cook/head", [](GameObject& root) {
            auto* head = root.AddComponent<CustomerHead>();
            head->partsRoot = GameObject::Create("Parts", root.GetTransform())->GetTransform();
            head->emotionsRoot = GameObject::Create("Faces", root.GetTransform())->GetTransform();
        });
        engine::Assets::RegisterTemplate("cook/face", [](GameObject& root) { root.AddComponent<CustomerEmotion>(); });
        engine::Assets::RegisterTemplate("cook/cook", [](GameObject& root) {
            auto* cook = root.AddComponent<Cook>();
            // The mounts share one name, so tests reach them through the cook's fields and not by
            // searching for them.
            for (auto* anchor : {&cook->bodyPartsParent, &cook->leftForearmPartsParent, &cook->leftHandPartsParent,
                                 &cook->rightForearmPartsParent, &cook->rightHandPartsParent, &cook->legsPartsParent,
                                 &cook->headParent})
                *anchor = GameObject::Create("Mount", root.GetTransform())->GetTransform();
            cook->headTemplate = engine::Assets::Load<GameObject>("cook/head")->GetComponent<CustomerHead>();
            cook->emotionTemplate = engine::Assets::Load<GameObject>("cook/face")->GetComponent<CustomerEmotion>();
        });
        Cook* cook = engine::Assets::Load<GameObject>("cook/cook")->GetComponent<Cook>();
        cookTemplate = cook;

        // Within the equipped skins each slot has a part of a different name, so a part on the
        // wrong mount shows up. otherBody uses Sleeve again, this time on the body, and leaves its
        // other slots empty.
        body.bodyPartInfos = {Part("Apron")};
        body.legsPartInfos = {Part("Boots")};
        body.leftForearmPartInfos = {Part("Sleeve")};
        otherBody.bodyPartInfos = {Part("Sleeve")};
        extra.headPartInfos = {Part("Hat")};
        extra.leftHandPartInfos = {Part("Glove")};
        extra.eyebrowsPartInfo = Part("Brows");
        extra.eyesPartInfo = Part("Eyes");
        extra.mouthPartInfo = Part("Smile");
        helmet.partInfos = {Part("Helmet")};
        helmet.hideHead = true;
    }
    // The path must match a template registered in SetUp, so a new part name has to be added to
    // the list there too.
    static BaseCookShopItem::PartInfo Part(const std::string& name) {
        BaseCookShopItem::PartInfo info;
        info.asset.path = "parts/" + name;
        return info;
    }
    // The controller's object stays off until the template, parent and skin lookup are set. Once
    // it is activated, tests can take a dressed cook from it straight away.
    CookController* MakeController() {
        GameObject* object = GameObject::Create("Cooks");
        object->SetActive(false);
        auto* controller = object->AddComponent<CookController>();
        controller->cookAsset = cookTemplate;
        controller->cookParent = object->GetTransform();
        // Two body skins for one type: the first found is worn.
        controller->resolveItem = [this](ItemType type, const std::string&) -> const ShopItemBase* {
            // The lookup goes by type alone and ignores the id. It returns pointers to the
            // fixture's own skins, which must outlive the controller's use of them; null means
            // nothing is worn for that type.
            switch (type) {
                case ItemType::CookBody: return &body;
                case ItemType::CookExtra: return &extra;
                case ItemType::CookHead: return &helmet;
                default: return nullptr;
            }
        };
        object->SetActive(true);
        return controller;
    }
    // Collects the names of direct children only. A set drops order and repeats, so equal sets
    // mean the same names, not the same number of children.
    static std::set<std::string> Names(engine::Transform* t) {
        std::set<std::string> names;
        for (int i = 0; i < t->GetChildCount(); ++i) names.insert(t->GetChild(i)->GetGameObject()->GetName());
        return names;
    }

    Cook* cookTemplate = nullptr;
    CookBodyShopItem body, otherBody;
    CookExtraShopItem extra;
    CookHeadShopItem helmet;
};

TEST_F(CookTest, TheCookWearsTheEquippedSkinsAndAHelmetHidesOnlyTheFace) {
    CookController* controller = MakeController();
    Cook* cook = controller->Cook();
    ASSERT_NE(cook, nullptr);
    EXPECT_EQ(Names(cook->bodyPartsParent.Get()), (std::set<std::string>{"Apron"}));
    EXPECT_EQ(Names(cook->legsPartsParent.Get()), (std::set<std::string>{"Boots"}));
    EXPECT_EQ(Names(cook->leftForearmPartsParent.Get()), (std::set<std::string>{"Sleeve"}));
    EXPECT_EQ(Names(cook->leftHandPartsParent.Get()), (std::set<std::string>{"Glove"}));
    CustomerHead* head = cook->Head();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(Names(head->PartsRoot()), (std::set<std::string>{"Hat"}));
    ASSERT_EQ(head->Emotions().size(), 1u);
    EXPECT_EQ(head->Emotions()[0]->Type(), CustomerEmotionType::Default);

    // The hat and face are hidden by switching off their roots, not by removing them, which is why
    // Hat was still found above. The helmet hangs from the head itself and so stays visible.
    EXPECT_FALSE(head->PartsRoot()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(head->EmotionsRoot()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Names(head->GetTransform()).count("Helmet")) << "the helmet sits beside the hidden face";

    // The new part is added at once, but the old one leaves only when the frame ends. Code that
    // looks at a mount right after a swap sees both.
    cook->SetShopItem(&otherBody);
    EXPECT_EQ(Names(cook->bodyPartsParent.Get()), (std::set<std::string>{"Apron", "Sleeve"}))
        << "old parts go at the end of the frame";
    engine::Engine::Step();
    EXPECT_EQ(Names(cook->bodyPartsParent.Get()), (std::set<std::string>{"Sleeve"}));
}

TEST_F(CookTest, TwoExtraSkinsInARowLeaveOneDefaultFace) {
    CookController* controller = MakeController();
    Cook* cook = controller->Cook();
    // The controller has already put this skin on, so these calls are its second and third
    // wearing. No frame runs between them, so faces waiting to be removed could pile up.
    cook->SetExtra(extra);
    cook->SetExtra(extra);
    engine::Engine::Step();
    ASSERT_EQ(cook->Head()->Emotions().size(), 1u);
    // The current face must be the one that survived, not one removed with an earlier skin.
    EXPECT_EQ(cook->Head()->CurrentEmotion(), cook->Head()->Emotions()[0].Get());
    EXPECT_EQ(Names(cook->Head()->PartsRoot()), (std::set<std::string>{"Hat"}));
}

TEST_F(CookTest, WithoutThePlayersCookTheControllerSleepsButItsCookIsDressed) {
    // The setting is changed before the controller is made, so it applies from activation, and is
    // put back at the end because the settings instance is shared.
    GameSettings::Instance()->isPlayerCookAvailable = false;
    CookController* controller = MakeController();
    // Only the controller's own object is switched off; its cook is still created and dressed.
    EXPECT_FALSE(controller->GetGameObject()->ActiveSelf());
    ASSERT_NE(controller->Cook(), nullptr);
    EXPECT_EQ(Names(controller->Cook()->bodyPartsParent.Get()), (std::set<std::string>{"Apron"}));
    GameSettings::Instance()->isPlayerCookAvailable = true;
}

TEST_F(CookTest, ASecondWalkStartsWhereTheFirstGotTo) {
    CookController* controller = MakeController();
    GameObject* counter = GameObject::Create("Counter");
    GameObject* start = GameObject::Create("Start");
    start->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    controller->defaultCookTransform = counter->GetTransform();
    controller->startLevelCookTransform = start->GetTransform();
    controller->startLevelCookAnimation.duration = 1.0f;
    controller->translateToDefaultTransformAnimation.duration = 1.0f;
    controller->TranslateCookToStartLevelPosition(nullptr);
    engine::Engine::RunFor(0.5);
    const float halfway = controller->Cook()->GetTransform()->GetPosition().x;
    // The walk covers 10 units in one second, so half a second brings the cook to about 5. The
    // tolerance allows for movement in whole frames.
    EXPECT_NEAR(halfway, 5.0f, 0.3f);
    bool back = false;
    // Called while the first walk is still running. The new walk has to take over from about 5:
    // one that began at the start position would put the cook near 10 and fail the check after the
    // next frame.
    controller->TranslateCookToDefaultPosition([&] { back = true; });
    engine::Engine::Step();
    EXPECT_LT(controller->Cook()->GetTransform()->GetPosition().x, halfway) << "turned back from where it was";
    engine::Engine::RunUntil([&] { return back; }, 120);
    // The end of the walk is checked closely, since the cook must stand on the target itself,
    // unlike the reading taken halfway.
    EXPECT_NEAR(controller->Cook()->GetTransform()->GetPosition().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace kitchen
