/*
 * Asks a CustomerDirector for customers and reads back which parts, materials and template they
 * were built with. The fixture registers one male builder with the director and fills it with
 * inactive templates. Tests pass settings to the director, then compare the child names under the
 * customer's anchors with the expected ones. The material test calls the builder directly, because
 * it checks one part at a time.
 */
#include "world/customers/customer_builders.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/random.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;

// A male builder whose every part is a small named object, so a built
// customer shows which parts it got by their names.
class CustomerBuildersTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = GameObject::Create("Builders");
        male = root->AddComponent<MaleCustomerBuilder>();
        male->customerTemplate = MakeCustomerTemplate("Guest");
        GameObject* headObject = Template("Head");
        auto* head = headObject->AddComponent<CustomerHead>();
        // Parts and emotions hang from separate roots under the head, so reading the names under
        // the parts root shows noses and head shapes without the emotions mixed in.
        head->partsRoot = GameObject::Create("Parts", headObject->GetTransform())->GetTransform();
        head->emotionsRoot = GameObject::Create("Emotions", headObject->GetTransform())->GetTransform();
        male->headTemplate = head;
        GameObject* emotionObject = Template("Face");
        auto* emotion = emotionObject->AddComponent<CustomerEmotion>();
        emotion->eyesRoot = GameObject::Create("EyesRoot", emotionObject->GetTransform())->GetTransform();
        // Both emotion types use the same face template, yet the built head must list two
        // emotions, one per entry here.
        for (CustomerEmotionType type : {CustomerEmotionType::Default, CustomerEmotionType::Happy})
            male->emotionDatas.push_back({type, {}, Part("Eyes"), {}, emotion});
        male->defaultPartDatas = {Part("Belly")};
        male->legsPartDatas = {Part("Legs")};
        male->leftHandPartData = Part("LeftHand");
        male->rightHandPartData = Part("RightHand");
        // Two noses are offered on purpose: default settings must pick Nose alone, so a builder
        // that added everything on offer would be caught by WideNose turning up.
        male->noseInfos = {{MaleCustomerNoseType::Nose, {Part("Nose")}}, {MaleCustomerNoseType::WideNose, {Part("WideNose")}}};
        male->headInfos = {{MaleCustomerHeadType::Head1, {Part("Head1")}}};
        male->hairstyleInfos = {{MaleCustomerHairstyleType::Beret, {Part("Beret")}}};
        // The sleeve names are the same for all three outfits, so the body piece is what tells one
        // outfit from another in the tests.
        for (auto [type, name] : {std::pair{MaleCustomerClothesType::Clothes1, "Shirt"},
                                  std::pair{MaleCustomerClothesType::Pirate1, "Coat"},
                                  std::pair{MaleCustomerClothesType::Cowboy1, "Vest"}})
            male->clothesInfos.push_back({type, Part(name), Part("LeftSleeve"), Part("RightSleeve")});
        director = root->AddComponent<CustomerDirector>();
        director->customerBuilders = {male};
    }
    // Templates are inactive and are copied, not used up: the draw test destroys 300 built
    // customers in turn and the next one still gets its parts.
    static GameObject* Template(const std::string& name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    static CustomerPartData Part(const std::string& name) {
        GameObject* o = Template(name);
        o->AddComponent<engine::MeshRenderer>();
        // The part starts with no material of its own and without keeping the template's; the
        // material test changes both settings per case.
        return {o, nullptr, false};
    }
    static Customer* MakeCustomerTemplate(const std::string& name) {
        GameObject* o = Template(name);
        auto* customer = o->AddComponent<Customer>();
        // The loop walks over pointers to the customer's own fields, so assigning through them
        // fills the fields in place. Separate anchors keep a part placed on the wrong limb from
        // going unnoticed.
        for (auto* anchor : {&customer->bodyPartsTransform, &customer->legsPartsTransform, &customer->headTransform,
                             &customer->leftForearmTransform, &customer->rightForearmTransform,
                             &customer->leftHandTransform, &customer->rightHandTransform})
            *anchor = GameObject::Create("Anchor", o->GetTransform())->GetTransform();
        return customer;
    }
    // A multiset ignores the order of children but keeps duplicates, so a part attached twice
    // fails the comparison. A null transform gives an empty set, just like an anchor without
    // children.
    static std::multiset<std::string> Names(engine::Transform* t) {
        std::multiset<std::string> names;
        if (!t) return names;
        for (int i = 0; i < t->GetChildCount(); ++i) names.insert(t->GetChild(i)->GetGameObject()->GetName());
        return names;
    }

    MaleCustomerBuilder* male = nullptr;
    CustomerDirector* director = nullptr;
};

TEST_F(CustomerBuildersTest, DefaultMaleGetsItsFixedPartsOneNoseAndHeadShapeAndNoClothes) {
    MaleCustomerSettings settings;
    Customer* customer = director->GetCustomer(&settings);
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(Names(customer->BodyPartsTransform()), (std::multiset<std::string>{"Belly"}));
    EXPECT_EQ(Names(customer->LegsPartsTransform()), (std::multiset<std::string>{"Legs"}));
    EXPECT_EQ(Names(customer->leftHandTransform.Get()), (std::multiset<std::string>{"LeftHand"}));
    // Sleeves belong to a clothes entry, and default settings select no clothes, so the forearm
    // stays bare.
    EXPECT_EQ(Names(customer->leftForearmTransform.Get()), std::multiset<std::string>{});
    ASSERT_NE(customer->Head(), nullptr);
    EXPECT_EQ(customer->Head()->GetTransform()->GetParent(), customer->headTransform.Get());
    EXPECT_EQ(Names(customer->Head()->PartsRoot()), (std::multiset<std::string>{"Nose", "Head1"}));
    ASSERT_EQ(customer->Head()->Emotions().size(), 2u);
    customer->PlayIdle();
    EXPECT_EQ(customer->Head()->CurrentEmotion(), nullptr) << "the idle emotion is None until authored";
}

TEST_F(CustomerBuildersTest, ClothesAreDrawnEvenlyFromTheFlagSet) {
    MaleCustomerSettings settings;
    // The flags are combined as ints and cast back, giving one settings value that allows three
    // outfits. The builder must draw a single one of them per customer.
    settings.clothesType = static_cast<MaleCustomerClothesType>(static_cast<int>(MaleCustomerClothesType::Clothes1) |
                                                                static_cast<int>(MaleCustomerClothesType::Pirate1) |
                                                                static_cast<int>(MaleCustomerClothesType::Cowboy1));
    // A fixed seed makes the draws repeat from run to run, so the count check below does not pass
    // or fail by luck.
    engine::Random::InitState(7);
    std::map<std::string, int> seen;
    const int n = 300;
    for (int i = 0; i < n; ++i) {
        Customer* customer = director->GetCustomer(&settings);
        const auto body = Names(customer->BodyPartsTransform());
        // Belly plus one drawn outfit makes two. More would mean that several flags were applied
        // at once.
        ASSERT_EQ(body.size(), 2u);
        for (const auto& name : body)
            if (name != "Belly") ++seen[name];
        EXPECT_EQ(Names(customer->rightForearmTransform.Get()), (std::multiset<std::string>{"RightSleeve"}));
        engine::DestroyImmediate(customer->GetGameObject());
    }
    // With n = 300 the expected count is 100 with a tolerance of 30, so each outfit must be drawn
    // between 70 and 130 times.
    for (const char* name : {"Shirt", "Coat", "Vest"}) EXPECT_NEAR(seen[name], n / 3, n / 10) << name;
}

TEST_F(CustomerBuildersTest, MaterialsAndTemplatesFollowTheSettings) {
    auto settingsMaterial = std::make_unique<engine::Material>();
    auto partMaterial = std::make_unique<engine::Material>();
    MaleCustomerSettings settings;
    settings.material = settingsMaterial.get();
    // CreatePart receives part data but no settings, so Init has to hand the settings over first
    // for their material to be found.
    male->Init(&settings);
    // The rows give the order of precedence: keeping the template's material beats the part's own,
    // and the part's own beats the settings'. In the last row both expectations are false, so the
    // part must wear neither of the two materials made here.
    const struct {
        const char* name;
        engine::Material* own;
        bool useTemplate;
        bool expectSettings;
        bool expectOwn;
    } cases[] = {{"the settings' material", nullptr, false, true, false},
                 {"the part's own material first", partMaterial.get(), false, false, true},
                 {"the template's material kept", partMaterial.get(), true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerPartData data = Part("Piece");
        data.material = c.own;
        data.useTemplateMaterial = c.useTemplate;
        GameObject* part = male->CreatePart(data);
        engine::Material* worn = part->GetComponent<engine::MeshRenderer>()->GetSharedMaterial();
        EXPECT_EQ(worn == settingsMaterial.get(), c.expectSettings);
        EXPECT_EQ(worn == partMaterial.get(), c.expectOwn);
    }

    settings.overridenCustomerTemplate = MakeCustomerTemplate("Captain");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that tolerates a suffix on the copy's name. The override must win over the builder's own
    // Guest template.
    EXPECT_EQ(director->GetCustomer(&settings)->GetGameObject()->GetName().rfind("Captain", 0), 0u);
    FemaleCustomerSettings female;
    EXPECT_EQ(director->GetCustomer(&female), nullptr) << "no female builder";
}

}  // namespace
}  // namespace kitchen
