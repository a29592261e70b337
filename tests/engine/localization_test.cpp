/*
 * Checks how a key becomes text: which table it comes from, how placeholders are filled and how a
 * change of language is announced. The fixture writes a full English table and a Spanish one with
 * gaps, so each test can tell a translation from a fallback. Texts are resolved when they are
 * asked for, so a string made earlier follows a later change of language.
 */
#include "engine/localization/localization.h"

#include "support/engine_test.h"

namespace {

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        WriteContent("strings/en/Pets.json", R"({"cat": "cat", "dog": "dog", "cats": "{0:plural:a cat|{} {kind} cats}",
            "seen": "{who} saw the {case.pet}", "odd": "{nobody} {} {case.none} } {", "loop": "<{case.loop}>"})");
        WriteContent("strings/es/Pets.json", R"({"cat": "gato", "seen": "{who} vio al {case.pet}"})");
    }

    static LocalizedString Pets(std::string key) { return {"Pets", std::move(key)}; }
};

TEST_F(LocalizationTest, FallsBackToEnglishAndThenToTheKeyWithOneWarning) {
    Localization::SelectLocale("es");
    EXPECT_EQ(Pets("cat").Text(), "gato");
    EXPECT_EQ(Pets("dog").Text(), "dog");
    EXPECT_EQ(Pets("newt").TryText(), std::nullopt);
    // A key found in no language stands for itself. It is asked for twice, but warned about once.
    EXPECT_EQ(Pets("gull").Text(), "gull");
    EXPECT_EQ(Pets("gull").Text(), "gull");
    EXPECT_EQ(TestLog::Take("no entry \"gull\""), 1);
    EXPECT_EQ(LocalizedString().Text(), "");
}

TEST_F(LocalizationTest, FillsPlaceholders) {
    Localization::Variables("case") = {{"pet", Pets("cat")}, {"loop", Pets("loop")}};
    EXPECT_EQ(Pets("cats").With("0", 1).Text(), "a cat");
    // A later value for the same name replaces the earlier one, so 3 picks the plural form, in
    // which {} stands for the number itself.
    EXPECT_EQ(Pets("cats").With("0", 1).With("kind", "red").With("0", 3).Text(), "3 red cats");
    // A value is put in as it is: braces inside it are not filled in turn.
    EXPECT_EQ(Pets("seen").With("who", "{case.pet}").Text(), "{case.pet} saw the cat");
    // Placeholders without a value and stray braces stay as written.
    EXPECT_EQ(Pets("odd").Text(), "{nobody} {} {case.none} } {");
    // The text contains itself, so filling has to stop at some depth; only its beginning is
    // checked.
    EXPECT_THAT(Pets("loop").Text(), testing::StartsWith("<<"));

    // The value is itself a localized string and is resolved along with the sentence, so both
    // change to Spanish below.
    const LocalizedString seen = Pets("seen").With("who", Pets("cat"));
    Localization::SelectLocale("es");
    EXPECT_EQ(seen.Text(), "gato vio al gato");
}

TEST_F(LocalizationTest, AnnouncesOnlyRealChangesOfLanguage) {
    Tracked listener;
    std::vector<std::string> announced;
    Localization::OnSelectedLocaleChanged.Add(&listener, [&](const std::string& code) { announced.push_back(code); });
    const int revision = Localization::Revision();
    // English is already selected, the second "es" changes nothing and "xx" does not exist, which
    // leaves one announcement.
    for (const char* locale : {"en", "es", "es", "xx"}) Localization::SelectLocale(locale);

    EXPECT_THAT(announced, testing::ElementsAre("es"));
    EXPECT_GT(Localization::Revision(), revision);
    EXPECT_EQ(TestLog::Take("no language \"xx\""), 1);
}

TEST_F(LocalizationTest, StartsInTheUsersLanguageUnlessOneWasChosen) {
    host.Language = "es";
    Localization::Initialize();
    EXPECT_TRUE(Localization::IsReady());
    EXPECT_EQ(Localization::SelectedLocale(), "es");

    Localization::Reset();
    // The host still reports Spanish, but a language selected before Initialize wins.
    Localization::SelectLocale("en");
    Localization::Initialize();
    EXPECT_EQ(Localization::SelectedLocale(), "en");
}

TEST_F(LocalizationTest, MergesAFolderAndNamesItsBadFiles) {
    WriteContent("strings/en/Town/a.json", R"({"pier": "Pier", "number": 7})");
    WriteContent("strings/en/Town/b.json", "{");
    WriteContent("strings/en/Town/c.json", R"({"pier": "Jetty", "inn": "Inn"})");

    EXPECT_EQ(LocalizedString("Town", "pier").Text(), "Pier");
    EXPECT_EQ(LocalizedString("Town", "inn").Text(), "Inn");
    EXPECT_THAT(Localization::TableNames(), testing::ElementsAre("Pets", "Town"));
    // Of two files with the same key the first by name wins, and the later one is reported. A
    // value that is no text and a file that cannot be parsed cost one report each, and the
    // remaining entries still load.
    for (const char* place : {"a.json: at /number", "b.json", "c.json: at /pier"}) EXPECT_EQ(TestLog::Take(place), 1);
}

TEST_F(LocalizationTest, AProviderComesBeforeTheFilesWhileItIsInstalled) {
    struct Provider : ITableProvider {
        std::shared_ptr<const StringTable> ProvideTableAsync(std::string_view, std::string_view locale) override {
            if (locale != "en") return nullptr;
            // The false in the entry turns filling off, which is why "{0}" stays in the text
            // although a value is given for it.
            return std::make_shared<StringTable>(StringTable{"Pets", "en", {{"cat", {"plain {0}", false}}}});
        }
    };
    Localization::SetTableProvider(std::make_shared<Provider>());
    EXPECT_EQ(Pets("cat").With("0", 1).Text(), "plain {0}");
    // Removing the provider must also drop the table it gave, or the next line would still find
    // its text.
    Localization::SetTableProvider(nullptr);
    EXPECT_EQ(Pets("cat").Text(), "cat");
}

} // namespace
