/*
 * Checks the addresses read from web.json, both the shipped one and one written by the test, and
 * the saves that the web strategy keeps under their file names.
 */
#include "engine/core/content.h"
#include "game/platform/web_addresses.h"
#include "game/platform/web_save_strategy.h"
#include "support/engine_test.h"

namespace {

using Web = EngineTest;

TEST_F(Web, TheShippedAddressesArePagesThatExist) {
    for (const auto& [name, page] : Content::ReadData("web.json").Members()) {
        EXPECT_TRUE(std::filesystem::exists(Content::Root() / ".." / page.As<std::string>())) << name;
    }
}

TEST_F(Web, AnAddressIsKeptAndAPathBecomesAFileAddress) {
    WriteContent("web.json", R"({"codes": "https://example.org/codes?a=1", "feedback": "site/año #1.html"})");
    EXPECT_EQ(WebAddresses::Codes(), "https://example.org/codes?a=1");
    // The ñ becomes its two UTF-8 bytes, C3 and B1. The # has to be escaped, as a bare one would
    // begin a fragment and cut the path short.
    EXPECT_THAT(WebAddresses::Feedback(), testing::MatchesRegex("file:///.*/site/a%C3%B1o%20%231\\.html"));
    // The file written above has no entry for this address, which is an error and not an empty
    // address.
    EXPECT_THROW(WebAddresses::BugReport(), DataError);
}

TEST_F(Web, SavesAreKeptByKey) {
    WebSaveStrategy saves;
    EXPECT_TRUE(saves.SaveAsync("user.json", R"({"a":1})").HasSucceeded());
    saves.Save("flags.json", "{}");
    EXPECT_TRUE(saves.Delete("flags.json"));
    // Deleting what is already gone still answers true.
    EXPECT_TRUE(saves.Delete("flags.json"));
    // A new object finds the text, so saves outlast the strategy that wrote them.
    EXPECT_EQ(WebSaveStrategy().Load("user.json"), R"({"a":1})");
    EXPECT_FALSE(saves.Load("flags.json"));
}

} // namespace
