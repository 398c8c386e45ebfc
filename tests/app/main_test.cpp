/*
 * Drives the built kitchen executable as a child process and judges it by what it leaves behind:
 * its exit code, its log lines and the files in its data folder. RunKitchen passes a command
 * through the shell and collects the output, CountPrefixed and small lambdas pick lines out of it,
 * and the fixture gives each case a scratch folder. Runs that share a data folder within a case
 * depend on their order, because the later one continues from the progress the earlier one stored.
 * The codes expected are 0 for a normal run, 1 for a job that failed and 2 for a bad command line.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The kitchen executable sits in the build folder, one above the tests.
fs::path KitchenBinary() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "kitchen"; }

struct RunResult {
    // Stays -1 when the pipe cannot be opened, which matches none of the codes 0, 1 and 2 that the
    // cases expect.
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout and stderr
};

// env is put before the command (e.g. "env -u DISPLAY").
RunResult RunKitchen(const std::string& args, const std::string& env = "") {
    RunResult run;
    // The text goes to a shell: the binary's path is quoted here, callers quote their own paths
    // inside args, and 2>&1 folds stderr into the pipe, because popen reads stdout alone.
    const std::string command = env + " '" + KitchenBinary().string() + "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code itself; an end without a normal exit, such
    // as by a signal, becomes -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // getline yields no empty line after the final newline, so one terminated line of output
    // counts as exactly one, which the one-line checks need.
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

// rfind with position 0 can match at the start of the line alone, so a prefix text that turns up
// later in a message is not counted.
int CountPrefixed(const RunResult& run, const std::string& prefix) {
    int n = 0;
    for (const auto& line : run.lines)
        if (line.rfind(prefix, 0) == 0) ++n;
    return n;
}

class KitchenCommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(KitchenBinary())) << "build the kitchen target first: " << KitchenBinary();
        // CTest runs these cases in parallel: each needs its own folder.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The case's name keeps parallel cases apart, and the process id keeps apart two runs of
        // the same case.
        scratch = fs::temp_directory_path() /
                  ("kitchen_cli_test_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        // Process ids come round again, so a folder left under this name is removed first;
        // progress stored in it would change the results.
        fs::remove_all(scratch);
        fs::create_directories(scratch);
    }
    void TearDown() override { fs::remove_all(scratch); }

    fs::path scratch;
};

TEST_F(KitchenCommandLineTest, MalformedRemoteConfigStartsWithDefaultsAndOneWarning) {
    const fs::path remote = scratch / "remote.json";
    // The object breaks off after its comma, so it cannot be parsed. The stream is a temporary,
    // closed and flushed at the end of the statement, before the child opens the file.
    std::ofstream(remote) << R"({"minLevelNumberForInterstitial": 3,)";
    const RunResult run = RunKitchen("--remote-config '" + remote.string() + "' --data-dir '" +
                               (scratch / "data").string() + "' --frames 20 --headless");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(CountPrefixed(run, "[warning] "), 1);
    EXPECT_EQ(CountPrefixed(run, "[error] "), 0);
    // Counting the warning does not show what it says: one line must also hold both the file's
    // path and the words about defaults.
    bool named = false;
    for (const auto& line : run.lines)
        named = named || (line.find(remote.string()) != std::string::npos && line.find("using defaults") != std::string::npos);
    EXPECT_TRUE(named);
}

// Three sources that are hard to read to the end: 100000 nested arrays, well-formed but able to
// exhaust the stack of a recursive parser; /dev/zero, which never ends; and a fifo without a
// writer, whose ordinary open for reading blocks. Each may cost one warning, and the 20 frames
// must still run.
TEST_F(KitchenCommandLineTest, HostileRemoteConfigsGiveOneWarningAndTheGameRunsOn) {
    const fs::path deep = scratch / "deep.json";
    std::ofstream(deep) << R"({"minLevelNumberForInterstitial": 3, "shopInfoSerializedString": )"
                        << std::string(100000, '[') << std::string(100000, ']') << "}";
    const fs::path fifo = scratch / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& path : {deep, fs::path("/dev/zero"), fifo}) {
        const RunResult run = RunKitchen("--remote-config '" + path.string() + "' --data-dir '" +
                                         (scratch / "data").string() + "' --frames 20");
        EXPECT_EQ(run.exitCode, 0) << path;
        EXPECT_EQ(CountPrefixed(run, "[warning] Remote configuration " + path.string()), 1) << path;
        // Together with the check before it, this shows that the path's own warning is the only
        // line of either kind.
        EXPECT_EQ(CountPrefixed(run, "[warning] ") + CountPrefixed(run, "[error] "), 1) << path;
        EXPECT_EQ(CountPrefixed(run, "[info] Kitchen ran 20 frames"), 1) << path;
    }
}

TEST_F(KitchenCommandLineTest, ShippedConfigStartsQuietly) {
    // Long enough to boot through the loading scene to the first order.
    const RunResult run = RunKitchen("--data-dir '" + (scratch / "data").string() + "' --frames 200 --headless");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(CountPrefixed(run, "[warning] ") + CountPrefixed(run, "[error] "), 0);
}

TEST_F(KitchenCommandLineTest, ShopDataToolWritesTheRemoteTextsAndReadsThemBack) {
    const fs::path texts = scratch / "shop_remote.json";
    const RunResult exported = RunKitchen("--shop-data export '" + texts.string() + "'");
    EXPECT_EQ(exported.exitCode, 0);
    ASSERT_TRUE(fs::exists(texts));
    const RunResult imported = RunKitchen("--shop-data import '" + texts.string() + "'");
    EXPECT_EQ(imported.exitCode, 0);
    // The export is judged by its own reader: the import must log exactly five remote lines from
    // the file just written.
    EXPECT_EQ(CountPrefixed(imported, "[info] ShopManager: remote "), 5);
    // A missing file is a job that failed, exit 1; an unknown subcommand is a bad command line,
    // exit 2.
    EXPECT_EQ(RunKitchen("--shop-data import '" + (scratch / "none.json").string() + "'").exitCode, 1);
    EXPECT_EQ(RunKitchen("--shop-data nonsense").exitCode, 2);
}

TEST_F(KitchenCommandLineTest, TouchesReachTheInputOnTheirFrames) {
    // A touch gives its frame, finger, phase and, except for ended, a position. Six frames are
    // enough to reach the last touch, on frame 5.
    const std::string data = " --data-dir '" + (scratch / "data").string() + "' --frames 6 --headless";
    // A whole gesture is quiet; a move of a finger that is not down is the
    // input's own warning, so the command reached it.
    const RunResult gesture =
        RunKitchen("--touch 1,0,began,10,20 --touch 3,0,moved,30.5,40 --touch 3,1,began,5,5 --touch 5,0,ended" + data);
    EXPECT_EQ(gesture.exitCode, 0);
    EXPECT_EQ(CountPrefixed(gesture, "[warning] ") + CountPrefixed(gesture, "[error] "), 0);

    // Finger 4 never began in this run, so its move on frame 2 must bring the warning, and the run
    // still ends with 0.
    const RunResult stray = RunKitchen("--touch 2,4,moved,1,1" + data);
    EXPECT_EQ(stray.exitCode, 0);
    EXPECT_EQ(CountPrefixed(stray, "[warning] Touch 4 is not down"), 1);
}

// The balances a run stores, as the next run finds them in the data folder.
nlohmann::json StoredEntries(const fs::path& data) {
    std::ifstream in(data / "prefs.json");
    // Parsing with exceptions off turns a missing or broken file into a discarded value, which is
    // not an object, so the caller gets an empty one. Indexing that by key gives null, and the
    // comparison then fails as an ordinary expectation instead of throwing.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    return doc.is_object() ? doc.value("entries", nlohmann::json::object()) : nlohmann::json::object();
}

TEST_F(KitchenCommandLineTest, ProgressOfOneRunIsReadByTheNext) {
    const fs::path data = scratch / "data";
    // This already presses AddGems. The first run appends AddMoney, so it gives the option twice,
    // and the second run gives it once.
    const std::string args = "--headless --data-dir '" + data.string() + "' --frames 3 --debug-button AddGems";
    ASSERT_EQ(RunKitchen(args + " --debug-button AddMoney").exitCode, 0);
    EXPECT_EQ(StoredEntries(data)["gems_count"]["v"], 1000);
    EXPECT_EQ(StoredEntries(data)["coins_count"]["v"], 1000);

    // The second run adds to what it read, so only a read of the first run's file gives these.
    ASSERT_EQ(RunKitchen(args).exitCode, 0);
    EXPECT_EQ(StoredEntries(data)["gems_count"]["v"], 2000);
    // AddMoney is not pressed in the second run, so the coins show that saving keeps a balance the
    // run did not touch.
    EXPECT_EQ(StoredEntries(data)["coins_count"]["v"], 1000);
}

// One line per level, from the stored level on: a second run goes on where
// the first stopped.
TEST_F(KitchenCommandLineTest, AutoplayPrintsALinePerLevelAndTheNextRunGoesOn) {
    const std::string args = "--headless --autoplay --data-dir '" + (scratch / "data").string() + "'";
    auto levelLines = [](const RunResult& run) {
        std::vector<std::string> lines;
        for (const auto& line : run.lines)
            if (line.rfind("level ", 0) == 0) lines.push_back(line);
        return lines;
    };
    const RunResult first = RunKitchen(args + " --levels 2 --seed 5");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(CountPrefixed(first, "[error] "), 0);
    const std::vector<std::string> lines = levelLines(first);
    // Fatal, because the checks below index both lines.
    ASSERT_EQ(lines.size(), 2u);
    for (const char* field : {" | customer ", " | recipe ", " | stages ", " | ratings ", " | complaint ", " | coins +",
                              " | reaction "})
        EXPECT_NE(lines[0].find(field), std::string::npos) << field << " in " << lines[0];
    EXPECT_EQ(lines[0].rfind("level 1 | ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("level 2 | ", 0), 0u) << lines[1];

    // Neither --levels nor --seed is passed: the run is expected to play a single level, and after
    // levels 1 and 2 in the same data folder that has to be level 3.
    const std::vector<std::string> next = levelLines(RunKitchen(args));
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].rfind("level 3 | ", 0), 0u) << next[0];
}

// The reward schedules' remote forms apply at boot and the game plays on; a
// refused one is one warning.
TEST_F(KitchenCommandLineTest, RemoteRewardSchedulesApplyAndAutoplayGoesOn) {
    // Each value is JSON text inside a JSON string, so two parses are needed: dump escapes the
    // inner quotes, the outer parse gives the string back, and the schedule is read from that.
    nlohmann::json config = {
        {"progressionSettingsInfoSerializedString",
         R"({"progressionSettings":[{"startRewardNumber":0,"progressionPerLevel":0.5}],)"
         R"("mainItemInfos":[{"shopItemKey":"17","costValueKey":"142"}],)"
         R"("cycleItemInfos":[{"shopItemKey":"61","costValueKey":"142"}]})"},
        {"resultOfferSettingsSerializedString",
         R"({"usePurchaseCount":true,"leftCategoryInfo":{"shopItemKeys":["81","86"],"costValueKey":"170"},)"
         R"("rightCategoryInfo":{"shopItemKeys":["15","16"],"costValueKey":"171"}})"},
        {"surpriseBoxSettingsSerializedString",
         R"({"mainRewardInfos":[{"shopItemKey":"91","costValueKey":"143"}],)"
         R"("cycleRewardInfos":[{"shopItemKey":"61","costValueKey":"143"}]})"},
        {"recipeCustomerSerializedString",
         R"({"seed":21,"settings":[{"startRewardNumber":0,"epicRewardsWeights":[{"index":0,"weight":0},)"
         R"({"index":1,"weight":1},{"index":2,"weight":1}],"rewardCustomerRewards":[)"
         R"({"rewardType":3,"weight":1,"showItemKey":"81"},{"rewardType":1,"weight":1,"showItemKey":"60"},)"
         R"({"rewardType":3,"weight":1,"showItemKey":"61"}]}]})"},
    };
    const std::string args = " --headless --autoplay --levels 1 --data-dir '" + (scratch / "data").string() + "'";
    const fs::path remote = scratch / "remote.json";
    std::ofstream(remote) << config.dump();
    const RunResult run = RunKitchen("--remote-config '" + remote.string() + "'" + args);
    // The stages log their own play as warnings; only the boot's count here.
    const auto bootWarnings = [](const RunResult& r) {
        int n = CountPrefixed(r, "[warning] Remote configuration");
        for (const char* manager : {"ProgressionManager", "ResultOfferSettings", "SurpriseBoxManager",
                                    "RewardCustomerManager"})
            n += CountPrefixed(r, std::string("[warning] ") + manager);
        return n;
    };
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(CountPrefixed(run, "[error] "), 0);
    EXPECT_EQ(bootWarnings(run), 0);
    // Quiet alone is not enough: a schedule skipped without a word would pass the warning checks,
    // so each manager must also say once that it applied its own.
    for (const char* applied : {"[info] ProgressionManager: remote schedule applied",
                                "[info] ResultOfferSettings: remote offers applied",
                                "[info] SurpriseBoxManager: remote rewards applied",
                                "[info] RewardCustomerManager: remote schedule applied"})
        EXPECT_EQ(CountPrefixed(run, applied), 1) << applied;
    EXPECT_EQ(CountPrefixed(run, "level 1 | "), 1);

    // Only this text changes, so a boot count of one below also shows that refusing it brought no
    // complaint about the other three.
    config["surpriseBoxSettingsSerializedString"] = R"({"mainRewardInfos":[{"shopItemKey":"91","costValueKey":""}]})";
    // Opening for writing truncates the file, so nothing of the longer first configuration is left
    // behind the new text.
    std::ofstream(remote) << config.dump();
    const RunResult refused = RunKitchen("--remote-config '" + remote.string() + "'" + args);
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_EQ(CountPrefixed(refused, "[warning] SurpriseBoxManager: the remote rewards are refused"), 1);
    EXPECT_EQ(bootWarnings(refused), 1);
    // The first run stored its progress in the shared data folder, so this run plays level 2 and
    // not level 1 again.
    EXPECT_EQ(CountPrefixed(refused, "level 2 | "), 1);
}

TEST_F(KitchenCommandLineTest, BadOptionsGiveOneLineAndExitTwo) {
    // The table mixes options without a value, unknown names and values out of range. The touches
    // show the rules: 0,0,began fails because frames count from 1, began without a position fails,
    // ended with a position fails, and so do a finger that is not a number, an unknown phase and a
    // nan coordinate.
    for (const char* args : {"--remote-config", "--data-dir", "--remote-config ''", "--frames x", "--nope", "--touch",
                             "--touch 0,0,began,1,1", "--touch 1,0,began", "--touch 1,0,ended,1,1",
                             "--touch 1,x,moved,1,1", "--touch 1,0,pressed,1,1", "--touch 1,0,moved,1,nan",
                             "--screenshot", "--screenshot ''", "--screenshot a.png --frames 0",
                             "--debug-button", "--debug-button RecipeType", "--debug-button Nope",
                             "--levels 0", "--levels", "--seed x"}) {
        const RunResult run = RunKitchen(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        // A refusal is a single line, with no boot log or usage text around it.
        EXPECT_EQ(run.lines.size(), 1u) << args;
    }
}

TEST_F(KitchenCommandLineTest, WithoutADisplayTheGameRunsHeadlessAndSaysSo) {
    // Both variables are unset so that neither X11 nor Wayland is announced. The runs below leave
    // out --headless, so the game has to fall back by itself.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY";
    const std::string data = " --data-dir '" + (scratch / "data").string() + "' --frames 5";
    const RunResult run = RunKitchen(data, noDisplay);
    EXPECT_EQ(run.exitCode, 0);
    int said = 0;
    for (const auto& line : run.lines) said += line.find("running headless") != std::string::npos;
    EXPECT_EQ(said, 1);

    // A screenshot cannot be made headless: one line and a failure.
    const RunResult shot = RunKitchen("--screenshot '" + (scratch / "shot.png").string() + "'" + data, noDisplay);
    // Exit 1 and not 2: the command line is well-formed, but the job cannot be done. No file may
    // be left behind either.
    EXPECT_EQ(shot.exitCode, 1);
    EXPECT_EQ(shot.lines.size(), 1u);
    EXPECT_FALSE(fs::exists(scratch / "shot.png"));
}

}  // namespace
