/*
 * Checks the bead sort from single containers up to a whole board and its spawners. Containers
 * count beads of their own id and switch between FillsUp and Full; the containers set reports when
 * its active ones are full together. Initialize turns a record and its matrix into target counts
 * and starting beads, and spawners then drop beads over time. Tests place beads by moving
 * transforms and then run a few frames, after which the counts are read. The respawn tests follow
 * a bead knocked off the board and its flight back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "stations/serving/bead_sort/bead_sort_container.h"
#include "stations/serving/bead_sort/bead_sort_container_objects_spawner.h"
#include "tests/stations/serving/bead_sort/bead_sort_fixture.h"

namespace kitchen {
namespace {

using engine::Vector3;
using State = BeadSortContainer::State;
using BeadSortBoardTest = testing::BeadSortTest;

Vector3 Inside(BeadSortContainer* container) {
    return container->GetTransform()->GetPosition() + Vector3(0.0f, 0.3f, 0.0f);
}

TEST_F(BeadSortBoardTest, AContainerCountsOnlyBeadsOfItsColourAndIsFullExactlyAtItsTarget) {
    BeadSortContainersSet* board = Board(BeadSortContainersSetType::Containers3);
    BeadSortContainer* container = board->Containers()[0];
    // The id is 7 and the target 2, so one matching bead gives a progress of 1 / 2 = 0.5, and the
    // second gives 1 and the Full state. The bead with id 8 lies in the same container and adds
    // nothing.
    container->Initialize(Colour(1.0f, 0.0f, 0.0f), 7, 2);
    board->SetActiveContainers({container});
    board->Activate();
    BeadSortObject* first = Bead(7, Inside(container));
    BeadSortObject* stranger = Bead(8, Inside(container) + Vector3(0.3f, 0.0f, 0.0f));
    Frames(3);
    EXPECT_EQ(container->CountedCount(), 1);
    EXPECT_TRUE(first->InsideCurrentContainer());
    EXPECT_EQ(first->GetTransform()->GetParent(), container->ObjectsParent()) << "a counted bead lies in its container";
    EXPECT_FALSE(stranger->InsideCurrentContainer());
    EXPECT_NE(stranger->GetTransform()->GetParent(), container->ObjectsParent()) << "another colour is left alone";
    EXPECT_FLOAT_EQ(container->FillingProgress().Value(), 0.5f);
    EXPECT_EQ(container->CurrentState().Value(), State::FillsUp);

    Bead(7, Inside(container) - Vector3(0.3f, 0.0f, 0.0f));
    Frames(3);
    EXPECT_EQ(container->CurrentState().Value(), State::Full);
    EXPECT_FLOAT_EQ(container->FillingProgress().Value(), 1.0f);

}

// Full is not a final state: with a target of 1 the container goes from 1 of 1 back to 0 of 1 and
// FillsUp once the bead is moved five units up. The container is activated by itself here, not
// through the board.
TEST_F(BeadSortBoardTest, ABeadThatLeavesItsContainerIsNoLongerCounted) {
    BeadSortContainersSet* board = Board(BeadSortContainersSetType::Containers3);
    BeadSortContainer* container = board->Containers()[1];
    container->Initialize(Colour(0.0f, 1.0f, 0.0f), 9, 1);
    container->Activate();
    BeadSortObject* leaving = Bead(9, Inside(container));
    Frames(3);
    EXPECT_EQ(container->CurrentState().Value(), State::Full);
    leaving->GetTransform()->SetPosition(Inside(container) + Vector3(0.0f, 5.0f, 0.0f));
    Frames(3);
    EXPECT_FALSE(leaving->InsideCurrentContainer());
    EXPECT_EQ(container->CountedCount(), 0);
    EXPECT_EQ(container->CurrentState().Value(), State::FillsUp);
    EXPECT_FLOAT_EQ(container->FillingProgress().Value(), 0.0f);
}

TEST_F(BeadSortBoardTest, ADestinationWantingNoBeadIsFullAndAColourlessContainerStaysEmpty) {
    BeadSortContainersSet* board = Board(BeadSortContainersSetType::ContainersWithTray2);
    std::vector<BeadSortContainer*> all = board->Containers();
    // Both searches are dereferenced at once, which relies on this board type having a tray and at
    // least one other container.
    BeadSortContainer* tray = *std::find_if(all.begin(), all.end(), [](BeadSortContainer* c) { return c->IsTray(); });
    BeadSortContainer* destination = *std::find_if(all.begin(), all.end(), [](BeadSortContainer* c) { return !c->IsTray(); });
    // A target of 0 would make the progress 0 / 0, so such a container counts as full at 100%. The
    // tray has not been initialized and shows 0%.
    destination->Initialize(Colour(0.0f, 1.0f, 0.0f), 3, 0);
    EXPECT_EQ(destination->CurrentState().Value(), State::Full);
    EXPECT_FLOAT_EQ(destination->FillingProgress().Value(), 1.0f) << "never 0 of 0";
    EXPECT_EQ(destination->ProgressBar()->text->GetText(), "100%");
    EXPECT_EQ(tray->CurrentState().Value(), State::FillsUp);
    EXPECT_FLOAT_EQ(tray->FillingProgress().Value(), 0.0f);
    EXPECT_EQ(tray->ProgressBar()->text->GetText(), "0%");

    int reports = 0;
    // The listener has to be added first, because the report comes from inside Activate; no frame
    // is run between that call and the check.
    board->OnFinishCallback().AddListener([&reports] { ++reports; });
    board->SetActiveContainers({destination});
    board->Activate();
    EXPECT_EQ(reports, 1) << "a board solved as it stands reports as soon as it is activated";
}

TEST_F(BeadSortBoardTest, TheBoardReportsOnceWhenEveryDestinationIsFullAtTheSameMoment) {
    BeadSortContainersSet* board = Board(BeadSortContainersSetType::Containers3);
    std::vector<BeadSortContainer*> all = board->Containers();
    all[0]->Initialize(Colour(1.0f, 0.0f, 0.0f), 1, 1);
    all[1]->Initialize(Colour(0.0f, 0.0f, 1.0f), 2, 1);
    // The board has a further container, which is left out of the active list so that its state
    // cannot hold back the report.
    board->SetActiveContainers({all[0], all[1]});
    int reports = 0;
    board->OnFinishCallback().AddListener([&reports] { ++reports; });
    board->Activate();
    BeadSortObject* red = Bead(1, Inside(all[0]));
    Frames(3);
    EXPECT_EQ(reports, 0) << "one container of two is full";
    Bead(2, Inside(all[1]));
    Frames(3);
    EXPECT_EQ(reports, 1);
    // Moves the red bead out and back in, so the board is solved a second time while the report
    // count must stay at 1.
    red->GetTransform()->SetPosition(Inside(all[0]) + Vector3(0.0f, 5.0f, 0.0f));
    Frames(3);
    red->GetTransform()->SetPosition(Inside(all[0]));
    Frames(3);
    EXPECT_EQ(all[0]->CurrentState().Value(), State::Full);
    EXPECT_EQ(reports, 1) << "full again later, the board does not report twice";
}

TEST_F(BeadSortBoardTest, ATrayBoardStartsEveryBeadInTheTrayWithOneEntryPerRowAndColour) {
    BeadSortContainersSet* board = Board(BeadSortContainersSetType::ContainersWithTray3);
    const std::vector<engine::GameObject*> templates(3, BeadTemplate());
    // Three colours of 6 beads make 18. Each column of the matrix has its whole weight in the
    // first row, so three of the nine entries hold beads and six have a count of 0.
    board->Initialize(Record(BeadSortContainersSetType::ContainersWithTray3, 3, 3, 6,
                             {{1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}),
                      templates);
    std::set<int> ids;
    for (BeadSortContainer* c : board->Containers()) {
        if (c->IsTray()) {
            EXPECT_EQ(c->StartObjects().size(), 9u) << "n x n entries, those of count 0 kept";
            int beads = 0;
            for (const auto& info : c->StartObjects()) beads += info.count;
            EXPECT_EQ(beads, 18);
            EXPECT_EQ(c->ObjectsId(), -1);
            continue;
        }
        EXPECT_TRUE(c->StartObjects().empty()) << "destinations start empty";
        EXPECT_EQ(c->TargetCount(), 6);
        ids.insert(c->ObjectsId());
    }
    EXPECT_EQ(ids.size(), 3u) << "each destination wants a colour of its own";
    EXPECT_EQ(board->ActiveContainers().size(), 3u);
}

TEST_F(BeadSortBoardTest, ABoardWithMoreContainersThanColoursLeavesTheRestOutAndStartsBeadsInTheDestinations) {
    BeadSortContainersSet* board = Board(BeadSortContainersSetType::Containers3);
    const std::vector<engine::GameObject*> templates(2, BeadTemplate());
    // Rows are start containers, columns destinations.
    board->Initialize(Record(BeadSortContainersSetType::Containers3, 2, 2, 10, {{3.0f, 1.0f}, {1.0f, 3.0f}}),
                      templates);
    // Each column sums to 4 and each colour has 10 beads, so the shares are 10 * 3 / 4 = 7.5 and
    // 10 * 1 / 4 = 2.5. They become whole numbers of beads, with the totals kept at 10.
    const std::vector<BeadSortContainer*> active = board->ActiveContainers();
    ASSERT_EQ(active.size(), 2u);
    for (BeadSortContainer* c : board->Containers()) {
        const bool isActive = std::find(active.begin(), active.end(), c) != active.end();
        if (!isActive) {
            EXPECT_EQ(c->ObjectsId(), -1);
            EXPECT_EQ(c->TargetCount(), 0);
            EXPECT_TRUE(c->StartObjects().empty());
            continue;
        }
        EXPECT_EQ(c->TargetCount(), 10);
        ASSERT_EQ(c->StartObjects().size(), 2u);
        int beads = 0;
        for (const auto& info : c->StartObjects()) beads += info.count;
        EXPECT_EQ(beads, 10) << "a start container gets its row: 7 or 8 of one colour, 2 or 3 of the other";
    }
    int sum = 0;
    for (BeadSortContainer* c : active)
        for (const auto& info : c->StartObjects())
            if (info.id == active[0]->ObjectsId()) sum += info.count;
    EXPECT_EQ(sum, 10) << "every bead of a colour starts somewhere";
}

TEST_F(BeadSortBoardTest, ARecordShortOfColoursOrMatrixEntriesIsLoggedByNameAndPlayedWithWhatThereIs) {
    engine::LogCapture log;
    BeadSortContainersSet* board = Board(BeadSortContainersSetType::Containers3);
    const std::vector<engine::GameObject*> templates(3, BeadTemplate());
    // The matrix has one entry for two colours. The first column gives its destination 4 beads to
    // collect, and the absent one leaves the other with 0. The log capture is made before this
    // call so that it sees both messages.
    board->Initialize(Record(BeadSortContainersSetType::Containers3, 2, 3, 4, {{1.0f}}), templates);
    EXPECT_EQ(board->ActiveContainers().size(), 2u) << "two colours make two destinations";
    EXPECT_TRUE(log.HasSubstring("Containers3 \"test\" has 2 colours and 3 bead templates"));
    EXPECT_TRUE(log.HasSubstring("the sort matrix of the bead-sort record Containers3 \"test\" is smaller"));
    std::vector<int> targets;
    for (BeadSortContainer* c : board->ActiveContainers()) targets.push_back(c->TargetCount());
    // Sorted, so that the check does not depend on which container got which column.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<int>{0, 4})) << "the missing column counts as 0";
}

TEST_F(BeadSortBoardTest, GenerationFollowsTheSeedAndSurvivesTheBoardsFirstWake) {
    auto generate = [this](engine::Transform* parent) {
        // Seeds the generator again for each board, right before it is built, so both boards draw
        // from the same random sequence.
        engine::Random::InitState(42);
        BeadSortContainersSet* board = Board(BeadSortContainersSetType::Containers4, parent);
        board->Initialize(Record(BeadSortContainersSetType::Containers4, 4, 4, 8,
                                 {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}}),
                          std::vector<engine::GameObject*>(4, BeadTemplate()));
        return board;
    };
    BeadSortContainersSet* awake = generate(nullptr);
    // An inactive parent keeps the second board from waking, so it is initialized while asleep and
    // wakes at SetActive(true). If waking reset the containers, the ids and targets checked
    // afterwards would be lost.
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    BeadSortContainersSet* asleep = generate(hidden->GetTransform());
    // Multisets compare the ids without regard to container order, yet would still show a repeated
    // id.
    std::multiset<int> awakeIds, asleepIds;
    for (BeadSortContainer* c : awake->ActiveContainers()) awakeIds.insert(c->ObjectsId());
    for (BeadSortContainer* c : asleep->ActiveContainers()) asleepIds.insert(c->ObjectsId());
    EXPECT_EQ(awakeIds, asleepIds) << "the same seed draws the same colour ids";
    hidden->SetActive(true);
    Frames(2);
    int full = 0;
    for (BeadSortContainer* c : asleep->ActiveContainers()) {
        EXPECT_NE(c->ObjectsId(), -1);
        if (c->TargetCount() == 0) {
            ++full;
            EXPECT_EQ(c->CurrentState().Value(), State::Full) << "what generation set stands after the wake";
        } else {
            EXPECT_EQ(c->TargetCount(), 8);
        }
    }
    EXPECT_EQ(full, 1) << "the column of zeros wants no bead";
}

TEST_F(BeadSortBoardTest, ASpawnerSpreadsItsBeadsOverItsDurationAndReportsAfterItsWait) {
    engine::GameObject* volume = engine::GameObject::Create("Volume");
    volume->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Box(Vector3(4.0f)));
    auto* spawner = volume->AddComponent<BeadSortContainerObjectsSpawner>();
    engine::GameObject* parent = engine::GameObject::Create("Beads");
    const MaterialProperties red = Colour(1.0f, 0.0f, 0.0f);
    std::vector<double> appeared;
    double reported = -1.0;
    std::vector<engine::Ref<engine::GameObject>> spawned;
    spawner->SpawnAll({{3, 5, BeadTemplate(), red}, {4, 3, BeadTemplate(), red}}, parent->GetTransform(),
                      [&](const std::vector<engine::Ref<engine::GameObject>>& objects) {
                          reported = engine::Time::Now().time;
                          spawned = objects;
                      });
    // No frame has run since SpawnAll, so this is also the time at which spawning began.
    const double start = engine::Time::Now().time;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        engine::Engine::Step();
        while (appeared.size() < static_cast<size_t>(parent->GetTransform()->GetChildCount())) appeared.push_back(engine::Time::Now().time - start);
    }
    ASSERT_EQ(appeared.size(), 8u);
    // Eight beads over two seconds are 2 / 8 = 0.25 s apart, the first at once. The report follows
    // after 2 s of spawning and 1 s of waiting, at 3 s. One frame of 1 / 60 s is allowed as error.
    for (size_t k = 0; k < 8; ++k) EXPECT_NEAR(appeared[k], 0.25 * static_cast<double>(k), 1.0 / 60.0 + 1e-6) << k;
    EXPECT_NEAR(reported - start, 3.0, 1.0 / 60.0 + 1e-6);
    ASSERT_EQ(spawned.size(), 8u);
    int threes = 0;
    for (const auto& bead : spawned) {
        auto* b = bead->GetComponent<BeadSortObject>();
        threes += b->ID() == 3;
        EXPECT_EQ(b->Color().tintColor, red.tintColor);
        // Dropped inside the volume; beads spawned into one another may have been pushed a little apart since.
        engine::Bounds room = volume->GetComponent<engine::MeshFilter>()->GetSharedMesh()->GetBounds();
        // The mesh bounds are local, and can be held against world positions because the volume
        // was never moved, turned or scaled.
        room.extents += Vector3(0.3f);
        EXPECT_TRUE(room.Contains(bead->GetTransform()->GetPosition()));
    }
    EXPECT_EQ(threes, 5);

    // Nothing to spawn: the report comes after the wait alone; a record
    // without a template is logged and spawns nothing.
    engine::LogCapture log;
    reported = -1.0;
    // spawned still holds the eight beads from before, so it is empty at the end only if this call
    // reports with no objects.
    spawner->SpawnAll({{5, 2, nullptr, red}}, parent->GetTransform(),
                      [&](const std::vector<engine::Ref<engine::GameObject>>& objects) { spawned = objects; });
    spawner->SpawnAll({}, parent->GetTransform(), [&](const auto&) { reported = engine::Time::Now().time; });
    const double again = engine::Time::Now().time;
    Seconds(3.5f);
    EXPECT_NEAR(reported - again, 1.0, 1.0 / 60.0 + 1e-6);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(BeadSortBoardTest, SeveralSpawnersShareTheBeadsInChunksAndAllReport) {
    struct Case {
        size_t spawners;
        int beads;
        std::vector<size_t> shares;
    };
    // Seven beads over two spawners go out as 4 and 3. Two beads over three spawners go out as 1
    // and 1, and the last spawner, with none, must not hold back the report.
    const Case cases[] = {{2, 7, {4, 3}}, {3, 2, {1, 1, 0}}};
    for (const Case& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("Container");
        auto* container = go->AddComponent<BeadSortContainer>();
        container->objectsParent = go->GetTransform();
        std::vector<engine::Transform*> volumes;
        for (size_t k = 0; k < c.spawners; ++k) {
            engine::GameObject* volume = engine::GameObject::Create("Volume", go->GetTransform());
            // The volumes stand 10 apart, so a bead within distance 1 of a volume's centre was
            // dropped by that volume's spawner.
            volume->GetTransform()->SetPosition(Vector3(10.0f * static_cast<float>(k), 0.0f, 0.0f));
            volume->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Box(Vector3(1.0f)));
            container->beadSortContainerObjectsSpawners.emplace_back(volume->AddComponent<BeadSortContainerObjectsSpawner>());
            volumes.push_back(volume->GetTransform());
        }
        container->SetSpawnObjects({{1, c.beads - 1, BeadTemplate(), Colour(1, 0, 0)}, {2, 1, BeadTemplate(), Colour(0, 1, 0)}});
        size_t reported = 0;
        // Storing the size plus 1 keeps 0 for the case that no report came at all.
        container->SpawnObjects([&reported](const auto& objects) { reported = objects.size() + 1; });
        Seconds(4.0f);
        EXPECT_EQ(reported, static_cast<size_t>(c.beads) + 1) << "one report with every bead";
        for (size_t k = 0; k < c.spawners; ++k) {
            size_t near = 0;
            for (engine::Transform* child : go->GetTransform()->Children())
                if (child->GetComponent<BeadSortObject>() &&
                    engine::math::Distance(child->GetPosition(), volumes[k]->GetPosition()) < 1.0f)
                    ++near;
            EXPECT_EQ(near, c.shares[k]) << c.spawners << " spawners, spawner " << k;
        }
        // Each case starts from a fresh engine, so pointers from the case before must not be used
        // after the reset.
        engine::Engine::Reset();
        SetUp();
    }
}

class BeadSortRespawnTest : public testing::BeadSortTest {
protected:
    BeadSortContainersSet* board = nullptr;
    engine::Ref<BeadSortObject> bead;

    // One bead of one colour spawned on a board, then knocked off it.
    void SpawnOneAndKnockItOff() {
        board = Board(BeadSortContainersSetType::Containers3);
        board->Initialize(Record(BeadSortContainersSetType::Containers3, 1, 1, 1, {{1.0f}}), {BeadTemplate()});
        board->Activate();
        board->SpawnAllObjects(nullptr);
        // Waits past the 3 s a spawner takes with its default timing, so the bead is listed by the
        // board before it is moved.
        Seconds(3.5f);
        ASSERT_EQ(board->BeadSortObjects().size(), 1u);
        bead = board->BeadSortObjects()[0]->beadSortObject;
        bead->GetTransform()->SetPosition(board->GetTransform()->GetPosition() + Vector3(8.0f, 0.0f, 0.0f));
        Frames(3);
        ASSERT_TRUE(bead->IsOutside().Value());
    }
};

TEST_F(BeadSortRespawnTest, ABeadOffTheBoardFliesBackAfterItsDelayUnusableAndOutOfPhysicsMeanwhile) {
    SpawnOneAndKnockItOff();
    // The delay lies in a range, so waiting just past its maximum finds the flight begun whatever
    // the delay was. In flight the bead is kinematic, so forces and collisions do not push it off
    // its path.
    Seconds(board->durationOutOfTrigger.max + 0.05f);
    EXPECT_FALSE(bead->CanBeUsed()) << "flying back";
    EXPECT_TRUE(bead->GetComponent<engine::Rigidbody>()->IsKinematic());
    Seconds(board->objectsTranslateSettings.duration + 0.1f);
    EXPECT_TRUE(bead->CanBeUsed());
    EXPECT_FALSE(bead->GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(bead->IsOutside().Value()) << "back on the board";
    // The bead may return to the respawn point of any container, so one match is enough.
    bool atARespawnPoint = false;
    for (BeadSortContainer* c : board->Containers())
        atARespawnPoint |= engine::math::Distance(bead->GetTransform()->GetPosition(), c->RespawnTransform()->GetPosition()) < 0.01f;
    EXPECT_TRUE(atARespawnPoint);
}

TEST_F(BeadSortRespawnTest, ABeadPickedUpOrBackBeforeItsDelayIsNotFlownBack) {
    for (bool picked : {true, false}) {
        SpawnOneAndKnockItOff();
        // Half the shortest delay is too early for a flight to have begun, so the change below
        // comes in time.
        Seconds(board->durationOutOfTrigger.min * 0.5f);
        // Two ways to keep the flight from starting: the bead is taken into use while still
        // outside, or it is moved back over the board.
        if (picked)
            bead->InUse().SetValue(true);
        else
            bead->GetTransform()->SetPosition(board->GetTransform()->GetPosition() + Vector3(0.0f, 0.5f, 0.0f));
        Seconds(board->durationOutOfTrigger.max + board->objectsTranslateSettings.duration);
        EXPECT_TRUE(bead->CanBeUsed()) << (picked ? "picked" : "back");
        EXPECT_FALSE(bead->GetComponent<engine::Rigidbody>()->IsKinematic());
        engine::Engine::Reset();
        SetUp();
    }
}

}  // namespace
}  // namespace kitchen
