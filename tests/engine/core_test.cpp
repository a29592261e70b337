/*
 * Checks events, coroutines, assets, JSON reading and Unicode helpers, mostly through what they
 * leave behind: notes, log entries and dropped members. Workers write into one list of notes that
 * belongs to the fixture, so a test can compare the order of their work even after a worker is
 * gone. A step is a sixtieth of a second of real time, which the time scale turns into game time.
 */
#include "engine/core/assets.h"
#include "engine/core/background.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/unicode.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

// An owner of handlers and routines. It holds the notes by reference, so they outlive it when a
// test destroys it halfway.
struct Worker : Tracked {
    std::vector<std::string>& notes;
    explicit Worker(std::vector<std::string>& notes) : notes(notes) {}

    void Note() { notes.emplace_back("note"); }
    Task<int> Inner() {
        co_await Seconds(0.5f);
        notes.emplace_back("inner");
        co_return 7;
    }
    // This routine belongs to the worker it is called on, the inner one to `innerOwner`. The two
    // may differ, which decides what a stop or a destroyed owner takes along.
    Task<> Outer(Ref<Worker> innerOwner) {
        const int answer = co_await innerOwner->Inner();
        notes.push_back("outer " + std::to_string(answer));
    }
    Task<> Failing() {
        // The exception is thrown in the background work and comes back through the co_await, so
        // it ends this routine as a failure.
        co_await Background::Run([] { throw std::runtime_error("disk on fire"); });
    }
};

struct CoreTest : EngineTest {
    // Declared before the worker, which refers to it, so that it is destroyed after the worker.
    std::vector<std::string> notes;
    Worker worker{notes};
};

TEST_F(CoreTest, AHandlerAddedTwiceRunsOnceAndOneRemovalRemovesIt) {
    Event<int> event;
    event.Add(&worker, &Worker::Note);
    event.Add(&worker, &Worker::Note);
    event(1);
    // Had the second Add made a second entry, one would survive this removal and event(2) would
    // leave another note.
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
    // Handlers run in the order they were added. The first destroys the owner of the second, and
    // the third destroys the event before the fourth has run, so neither note is written. The call
    // itself has to survive the loss of its event.
    EXPECT_TRUE(notes.empty());
}

TEST_F(CoreTest, NestedRoutinesFollowGameTimeAndEndInTheSameFrame) {
    Time::SetScale(0.5f);
    worker.Outer(&worker);
    // At half speed 59 frames make about 0.49 seconds of game time, just short of the 0.5 that
    // Inner waits; the 60th reaches it. Outer must then go on within that same frame, or its note
    // would be missing.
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
    // Here the inner routine belongs to another worker, so it runs to its end and leaves its note,
    // while the stopped outer one never writes "outer 7".
    worker.Outer(&other).Stop();
    StepSeconds(1);
    EXPECT_THAT(notes, ElementsAre("inner"));
}

TEST_F(CoreTest, AwaitingTheRoutineOfADestroyedOwnerEndsQuietly) {
    auto other = std::make_unique<Worker>(notes);
    const Task<> outer = worker.Outer(other.get());
    other.reset();
    StepSeconds(1);
    // The outer routine still has a living owner, but what it awaits can no longer give an answer.
    // It must end there instead of waiting forever or going on without a value.
    EXPECT_FALSE(outer.IsRunning());
    EXPECT_TRUE(notes.empty());
}

TEST_F(CoreTest, OnlyAFailureThatNobodyAsksAboutIsLogged) {
    const Task<> watched = worker.Failing();
    // This task is thrown away, so nobody can ask for its error. Both tasks fail with the same
    // text, and the count of 1 below shows that only one of them was logged.
    worker.Failing();
    Step();
    EXPECT_EQ(watched.Error(), "disk on fire");
    Step(2);
    EXPECT_EQ(TestLog::Take("disk on fire"), 1);
}

TEST_F(CoreTest, ATimeOutRunsOnRealTime) {
    // Game time stands still, so only real time can end the wait: 60 frames for one second.
    Time::SetScale(0);
    const Task<bool> wait = UntilOrTimeout([] { return false; }, 1);
    Step(59);
    EXPECT_TRUE(wait.IsRunning());
    Step();
    // Running out of time is an ordinary end of the routine, not a failure, although the condition
    // never came true.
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
    // "#b" names no file, so it is looked up in the file that holds it, and reaches the same
    // object as the full address "links.json#b".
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
        // Every row uses the same file name, so what was loaded or remembered of the row before
        // has to go first.
        Assets::Reset();
        WriteContent("bad.json", text);
        EXPECT_FALSE(Assets::Load<Link>("bad.json"));
        EXPECT_EQ(TestLog::Take(error), 1) << error;
    }
}

// The defaults differ from every value in the rows, so a member that was dropped shows as
// untouched. `Last` is read after the others and proves that reading went on past the damage.
struct Sample {
    int Number = -1;
    std::vector<int> Numbers;
    std::string Text = "default";
    int Last = -1;

    void Read(const Data& data) {
        data.Read("number", Number);
        data.Read("numbers", Numbers);
        data.Read("text", Text);
        data.Read("last", Last);
    }
};

// A text, the reports expected of the members dropped from it, and the numbers that must survive.
struct SalvagedRow {
    std::string Text;
    std::vector<std::string> Dropped;
    std::vector<int> Numbers;
};

/// A list of numbers in which every other one is too large to read.
SalvagedRow ManyDamagedNumbers(int count) {
    SalvagedRow row{R"({"number": 1e999, "numbers": [)", {"at /number: the number is too large to read"}};
    for (int each = 0; each < count; ++each) {
        row.Text += std::to_string(each) + ", 1e999, ";
        // The reported index is the place in the original list, not among the survivors. A count
        // of 2 gives 0, 1e999, 1, 1e999, with the indices 1 and 3 dropped and the numbers 0 and 1
        // kept.
        row.Dropped.push_back("at /numbers/" + std::to_string(2 * each + 1) + ": the number is too large to read");
        row.Numbers.push_back(each);
    }
    // Cuts off the comma and blank after the last number, which would not be valid JSON.
    row.Text.resize(row.Text.size() - 2);
    row.Text += R"(], "last": 2})";
    return row;
}

TEST(SalvagingData, AValueThatNoTypeCanHoldIsOneUnreadableMember) {
    const std::string huge = "1" + std::string(400, '0');
    // Reports come in the order of the names, not of the text: the third row has "text" first, yet
    // /numbers/0 is reported first. A member whose name is damaged goes as a whole, so the 1e999
    // inside it gets no report of its own. A complete surrogate pair is a sound character, so the
    // name made of one is not reported.
    const SalvagedRow rows[] = {
        {R"({"number": 1e999, "last": 2})", {"at /number: the number is too large to read"}},
        {R"({"number": -1e999, "numbers": [1, )" + huge + R"(, 3], "last": 2})",
         {"at /number: the number is too large to read", "at /numbers/1: the number is too large to read"},
         {1, 3}},
        {"{\"text\": \"a\xFF\\\"b\", \"numbers\": [\"\xC3\", 3], \"last\": 2}",
         {"at /numbers/0: the text is not valid UTF-8", "at /text: the text is not valid UTF-8"},
         {3}},
        {"{\"te\xFFxt\\u00e9\": {\"number\": 1e999}, \"last\": 2}",
         {"at /te\uFFFDxt\u00E9: its name is not valid UTF-8"}},
        // An escaped half of a surrogate pair, without the other half, is no character.
        {R"({"numbers": ["\ud800", 3], "text": "a\udc00b", "last": 2})",
         {"at /numbers/0: the text holds half of a surrogate pair alone",
          "at /text: the text holds half of a surrogate pair alone"},
         {3}},
        {R"({"text": "\ud800\u0041", "numbers": ["\udbff\ud800\udc00"], "\ud83d\ude00": 1, "last": 2})",
         {"at /numbers/0: the text holds half of a surrogate pair alone",
          "at /text: the text holds half of a surrogate pair alone"}},
        {R"({"te\ud800xt": {"number": 1e999}, "last": 2})",
         {"at /te\uFFFDxt: its name holds half of a surrogate pair alone"}},
        ManyDamagedNumbers(1000),
    };
    for (const auto& [text, dropped, numbers] : rows) {
        SCOPED_TRACE(text);
        const Data data = Data::ParseSalvaging(text, "record.json");
        const auto sample = data.As<Sample>();
        EXPECT_EQ(data.Dropped(), dropped);
        // In every row the number and the text are damaged, absent or inside a dropped member, so
        // both keep their defaults.
        EXPECT_EQ(sample.Number, -1);
        EXPECT_EQ(sample.Numbers, numbers);
        EXPECT_EQ(sample.Text, "default");
        EXPECT_EQ(sample.Last, 2);
        // The strict reader refuses each text that the salvaging one accepts.
        EXPECT_THROW(Data::Parse(text, "record.json"), DataError);
    }
}

TEST(SalvagingData, TextThatIsNoJsonIsStillRefusedWhereItGoesWrong) {
    // Past damaged tokens, what goes wrong is told at its place in the text.
    const std::string damaged = "{\"text\": \"\xFF\xFF\", \"number\": 1e999,\n \"half\": \"\\ud800\", \"last\": }";
    // Each damaged token has a sound twin of the same length: two bytes, five digits, one escape
    // of six characters. Both texts therefore go wrong at the same brace, in column 28, and a
    // salvaged token must not shift the count. Keep the lengths equal when changing either.
    const std::string sound = "{\"text\": \"ab\", \"number\": 12345,\n \"half\": \"\\u0041\", \"last\": }";
    EXPECT_THAT([&] { Data::ParseSalvaging(damaged, "record.json"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("record.json: parse error at line 2, column 28")));
    EXPECT_THAT([&] { Data::Parse(sound, "record.json"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("record.json: parse error at line 2, column 28")));

    // Apart from the empty text, each row has a damaged token that could be salvaged and also
    // breaks the grammar: an unclosed string, a raw line break, an escape without digits or an
    // unknown one.
    const std::pair<std::string, const char*> rows[] = {
        {"", "unexpected end of input"},
        {"{\"text\": \"\xFF", "ill-formed UTF-8 byte"},
        {"{\"text\": \"\xFF\n\"}", "ill-formed UTF-8 byte"},
        {R"({"text": "\ud800\uzzzz"})", "must be followed by 4 hex digits"},
        {"{\"text\": \"\\ud800\", \"last\": \"\\q\"}", "invalid string"},
    };
    for (const auto& [text, problem] : rows) {
        EXPECT_THAT([&] { Data::ParseSalvaging(text, "record.json"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(problem)))
            << text;
    }
}

TEST(Unicode, CountsCharactersAndSurvivesInvalidBytes) {
    // Two characters are three bytes here, as ñ takes two.
    EXPECT_EQ(Unicode::Truncate("añejo", 2), "añ");
    EXPECT_EQ(Unicode::ToLower("ÑANDÚ"), "ñandú");
    EXPECT_EQ(Unicode::Trim("\t a b\n"), "a b");
    // Each stray byte becomes one replacement character, so the cut-off sequence at the end gives
    // two, and the bracket after the first bad byte is kept.
    EXPECT_EQ(Unicode::Sanitize("a\xC3(\xE2\x82"), "a\uFFFD(\uFFFD\uFFFD");
}

TEST(Unicode, ATypedLineKeepsOnlyWhatIsSeen) {
    // Many rows set the ends of a range of unseen characters beside a neighbour just outside it,
    // such as U+1160, which goes, and U+1161, which stays. The last row shows that plain blanks
    // are kept.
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
