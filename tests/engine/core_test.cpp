#include "engine/core/assets.h"
#include "engine/core/background.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/unicode.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

struct Worker : Tracked {
    std::vector<std::string>& notes;
    explicit Worker(std::vector<std::string>& notes) : notes(notes) {}

    void Note() { notes.emplace_back("note"); }
    Task<int> Inner() {
        co_await Seconds(0.5f);
        notes.emplace_back("inner");
        co_return 7;
    }
    Task<> Outer(Ref<Worker> innerOwner) {
        const int answer = co_await innerOwner->Inner();
        notes.push_back("outer " + std::to_string(answer));
    }
    Task<> Failing() {
        co_await Background::Run([] { throw std::runtime_error("disk on fire"); });
    }
};

struct CoreTest : EngineTest {
    std::vector<std::string> notes;
    Worker worker{notes};
};

TEST_F(CoreTest, AHandlerAddedTwiceRunsOnceAndOneRemovalRemovesIt) {
    Event<int> event;
    event.Add(&worker, &Worker::Note);
    event.Add(&worker, &Worker::Note);
    event(1);
    event.Remove(&worker, &Worker::Note);
    event(2);
    EXPECT_THAT(notes, ElementsAre("note"));
}

TEST_F(CoreTest, AHandlerMayDestroyOtherOwnersAndTheEventItself) {
    auto event = std::make_unique<Event<>>();
    auto other = std::make_unique<Worker>(notes);
    event->Add(&worker, [&] { other.reset(); });
    event->Add(other.get(), &Worker::Note);
    event->Add(&worker, [&] { event.reset(); });
    event->Add(&worker, &Worker::Note);
    (*event)();
    EXPECT_TRUE(notes.empty());
}

TEST_F(CoreTest, NestedRoutinesFollowGameTimeAndEndInTheSameFrame) {
    Time::SetScale(0.5f);
    worker.Outer(&worker);
    Step(59);
    EXPECT_TRUE(notes.empty());
    Step();
    EXPECT_THAT(notes, ElementsAre("inner", "outer 7"));
}

TEST_F(CoreTest, StoppingEndsTheOwnersInnerRoutineButNotAnothersWork) {
    worker.Outer(&worker).Stop();
    StepSeconds(1);
    EXPECT_TRUE(notes.empty());

    Worker other(notes);
    worker.Outer(&other).Stop();
    StepSeconds(1);
    EXPECT_THAT(notes, ElementsAre("inner"));
}

TEST_F(CoreTest, AwaitingTheRoutineOfADestroyedOwnerEndsQuietly) {
    auto other = std::make_unique<Worker>(notes);
    const Task<> outer = worker.Outer(other.get());
    other.reset();
    StepSeconds(1);
    EXPECT_FALSE(outer.IsRunning());
    EXPECT_TRUE(notes.empty());
}

TEST_F(CoreTest, OnlyAFailureThatNobodyAsksAboutIsLogged) {
    const Task<> watched = worker.Failing();
    worker.Failing();
    Step();
    EXPECT_EQ(watched.Error(), "disk on fire");
    Step(2);
    EXPECT_EQ(TestLog::Take("disk on fire"), 1);
}

TEST_F(CoreTest, ATimeOutRunsOnRealTime) {
    Time::SetScale(0);
    const Task<bool> wait = UntilOrTimeout([] { return false; }, 1);
    Step(59);
    EXPECT_TRUE(wait.IsRunning());
    Step();
    EXPECT_TRUE(wait.HasSucceeded());
}

struct Link {
    int Size = 0;
    Asset<Link> Next;
    void Read(const Data& data) {
        data.Read("size", Size);
        data.Read("next", Next);
    }
};

TEST_F(CoreTest, AnAssetIsOneObjectHoweverItIsReached) {
    WriteContent("links.json", R"({"a": {"next": "#b"}, "b": {"size": 3}})");
    const auto first = Assets::Load<Link>("links.json#a");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Next, Assets::Load<Link>("links.json#b"));
    EXPECT_EQ(first->Next->Size, 3);
}

TEST_F(CoreTest, ABadAssetGivesOneErrorNamingTheFileAndThePlace) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"size": "big"})", "bad.json: at /size: expected a whole number"},
        {R"({"size": 9999999999})", "bad.json: at /size: the number is out of range"},
        {R"({"next": "gone.json"})", "bad.json: at /next: gone.json: No such file"},
        {R"({"next": "bad.json"})", "refers to itself"},
        {"{\n\"size\": }", "bad.json: parse error at line 2"},
        {std::string(100000, '['), "bad.json: nested too deeply"},
        {std::string("{\"size\": 3}\n ") + '\0' + "{}", "bad.json: parse error at line 2, column 2: a zero byte"},
    };
    for (const auto& [text, error] : cases) {
        Assets::Reset();
        WriteContent("bad.json", text);
        EXPECT_FALSE(Assets::Load<Link>("bad.json"));
        EXPECT_EQ(TestLog::Take(error), 1) << error;
    }
}

TEST(Unicode, CountsCharactersAndSurvivesInvalidBytes) {
    EXPECT_EQ(Unicode::Truncate("añejo", 2), "añ");
    EXPECT_EQ(Unicode::ToLower("ÑANDÚ"), "ñandú");
    EXPECT_EQ(Unicode::Trim("\t a b\n"), "a b");
    EXPECT_EQ(Unicode::Sanitize("a\xC3(\xE2\x82"), "a\uFFFD(\uFFFD\uFFFD");
}

TEST(Unicode, ATypedLineKeepsOnlyWhatIsSeen) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\tb\nc\u0085d", "abcd"},
        {"\u200Ba\u200E\u202Eb\u2066\uFEFF\u0600", "ab"},
        {"\u00ADa\u034Fb\u061C", "ab"},
        {"\u115F\u1160\u1161", "\u1161"},
        {"\u17B3\u17B4\u17B5\u17B6", "\u17B3\u17B6"},
        {"\u180A\u180B\u180E\u180F\u1810", "\u180A\u1810"},
        {"\u2065\u3164\u3165", "\u3165"},
        {"\u2615\uFE00\uFE0F\uFE10", "\u2615\uFE10"},
        {"\uFFA0\uFFA1\uFFF0\uFFF8", "\uFFA1"},
        {"\U0001BCA0\U0001BCA3\U0001D173\U0001D17A\U0001D17B", "\U0001D17B"},
        {"\U000E0001\U000E0020\U000E007F\U000E0100\U000E01EF\U000E0FFF\U000E1000", "\U000E1000"},
        {"añil 한 ☕", "añil 한 ☕"},
    };
    for (const auto& [text, kept] : cases) EXPECT_EQ(Unicode::Typeable(text), kept) << text;
}

} // namespace
