/*
 * Exercises the secret files from the hashing of a code to the texts and levels behind it. The
 * fixture's collection is filled from the shipped content plus whatever a test writes beforehand.
 * Codes are then looked up in it, its order and count are compared, and its files feed the table
 * providers that name them in the gallery. Hashing, gallery navigation and level validation are
 * checked without the collection.
 */
#include <nlohmann/json.hpp>

#include "game/secret_files/secret_files_gallery.h"
#include "game/secret_files/secret_files_system.h"
#include "game/secret_files/secret_files_table_providers.h"
#include "game/secret_files/string_hash_utility.h"
#include "support/engine_test.h"

namespace {

using Algorithm = StringHashUtility::HashAlgorithmType;

TEST(StringHashUtility, GivesThePublishedDigests) {
    const std::string sha256 = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    EXPECT_EQ(StringHashUtility::Hash("abc"), sha256);
    // A value cast from 9 has to give the same digest as the default algorithm, not an error.
    EXPECT_EQ(StringHashUtility::Hash("abc", Algorithm(9)), sha256);
    EXPECT_EQ(StringHashUtility::Hash("abc", Algorithm::SHA384),
              "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7");
    EXPECT_EQ(StringHashUtility::Hash("abc", Algorithm::SHA512),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    EXPECT_EQ(StringHashUtility::Hash("abc", Algorithm::MD5), "900150983cd24fb0d6963f7d28e17f72");
    // Empty text with a null algorithm gives empty text, whereas the same null throws as soon as
    // there is something to hash.
    EXPECT_EQ(StringHashUtility::Hash("", nullptr), "");
    EXPECT_THROW(StringHashUtility::Hash("abc", nullptr), std::invalid_argument);
}

TEST(SecretFilesGallery, MovesWithinAShortLastRow) {
    using enum NavigationDirection;
    // Ten files in four columns make rows 0-3, 4-7 and 8-9. Up from 1 wraps to 9 in the last row,
    // but up from 3 lands on 7, because the last row has no fourth column; down from 6 likewise
    // skips the absent 10 and wraps to 2. Left and right run across row ends, as 4 to 3 shows, yet
    // stop at the first and last file, and Next moves nothing.
    const std::tuple<int, NavigationDirection, int> moves[] = {{1, Up, 9},    {3, Up, 7},    {5, Up, 1},   {6, Down, 2},
                                                               {9, Down, 1},  {5, Down, 9},  {0, Left, 0}, {4, Left, 3},
                                                               {9, Right, 9}, {3, Right, 4}, {4, Next, 4}};
    for (const auto& [from, direction, to] : moves)
        EXPECT_EQ(SecretFilesGallery::Neighbour(from, direction, 10, 4), to) << "from " << from;
}

class SecretFilesTest : public EngineTest {
protected:
    // Answers the name of the file that the code opens, or empty text when it opens none.
    std::string NameOpenedBy(std::string_view code) const {
        const Asset<SecretFileModel> file = collection.TryGetSecretFileByCode(code);
        return file ? file->name : "";
    }

    // Holds nothing useful until InitializeSecretFilesCollection is called, so a test that adds
    // files writes them before that call.
    SecretFilesCollection collection;
};

TEST_F(SecretFilesTest, OnlyTheRightCodeOpensAFile) {
    collection.InitializeSecretFilesCollection();
    // Some files ignore case, accented letters included, while SecretFile_09 wants "ThisBig"
    // exactly. Accents, trailing spaces and markup count as part of the code. The hostile inputs
    // are bytes that are no valid UTF-8, a NUL, and a million letters. The explicit length of 7
    // keeps the NUL and the x behind it, so a lookup that stopped at the NUL would wrongly find
    // "alibi". A file's own key must not work as its code either.
    const std::pair<std::string, std::string> cases[] = {{"ALIBI", "SecretFile_03"},
                                                         {"aLiBi", "SecretFile_03"},
                                                         {"ALMÍBAR", "SecretFile_07"},
                                                         {"almÍbar", "SecretFile_07"},
                                                         {"ThisBig", "SecretFile_09"},
                                                         {"638", "SecretFile_06"},
                                                         {"thisbig", ""},
                                                         {"ALMIBAR", ""},
                                                         {"ALIBI ", ""},
                                                         {"", ""},
                                                         {"<b>ALIBI</b>", ""},
                                                         {"ALIBI\xff\xc3", ""},
                                                         {std::string("alibi\0x", 7), ""},
                                                         {std::string(1'000'000, 'A'), ""},
                                                         {collection.Entries().at(2)->GetKey(), ""}};
    // Only the first 20 bytes go into a failure message, which would otherwise hold a million
    // letters.
    for (const auto& [code, name] : cases) EXPECT_EQ(NameOpenedBy(code), name) << code.substr(0, 20);
}

TEST_F(SecretFilesTest, FilesGoByNumberAndOnlyAvailableOnesCount) {
    const auto write = [this](std::string_view name, const nlohmann::json& file) {
        WriteContent(fmt::format("secret_files/{}.json", name), file.dump());
    };
    // The digest of "abc".
    write("A",
          {{"unlockKeyHashedCaseInsensitive", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"}});
    // The digest matches "gone", so only the availability flag can keep this file shut.
    write("B_1000_x", {{"isAvailable", false}, {"unlockKeyHashed", StringHashUtility::Hash("gone")}});
    write("C_+0200", nlohmann::json::object());
    write("Z_-1", nlohmann::json::object());
    collection.InitializeSecretFilesCollection();

    std::vector<std::string> added;
    for (const auto& file : collection.Entries()) {
        // The written files join the shipped ones in the collection, so those are left out before
        // the order is compared.
        if (!file->name.starts_with("SecretFile")) added.push_back(file->name);
    }
    // The order follows the number in the name, not its text: -1, then +0200 read as 200, then
    // 1000 in spite of the "_x" behind it. A has no number and comes last.
    EXPECT_THAT(added, testing::ElementsAre("Z_-1", "C_+0200", "B_1000_x", "A"));
    // B_1000_x is the one entry that is not available, hence the difference of one.
    EXPECT_EQ(collection.GetCount() + 1, std::ssize(collection.Entries()));
    EXPECT_EQ(NameOpenedBy("gone"), "");
    // The stored digest is that of "abc" in capital hex digits. "ABC" matches it only if the code
    // is lowered before hashing and the digests are compared without regard to case.
    EXPECT_EQ(NameOpenedBy("ABC"), "A");
    // A has just the case-insensitive digest, and its key is then built from its name.
    EXPECT_EQ(collection.Entries().back()->GetKey(), "__keyless__A");
}

// Mixes usable texts with what a table must survive: a locale given several times, blocks without
// entries, a null block, a null entry and an entry without a key.
constexpr auto TEXTS = R"({"locales": [
    {"locale": "es", "entries": [{"key": "case_name", "value": "Antes"}, {"key": "row_1", "value": "Fila"}]},
    {"locale": "es"}, {"locale": "es", "entries": []}, {"locale": "xx", "entries": []}, null,
    {"locale": "en", "entries": [{"key": "case_name", "value": "The {Cat}"}, null, {"value": "stray"},
                                 {"key": "raw_column_2", "value": "Gus"}, {"key": "clue_1", "value": "{0}"}]}]})";

TEST_F(SecretFilesTest, AFilesTableHasItsDerivedEntries) {
    SecretFilesTableProvider provider({"cat.json", TEXTS}, "Cat");
    std::map<std::string, std::pair<std::string, bool>> entries;
    for (const auto& [key, entry] : provider.ProvideTableAsync("Cat", "en")->Entries)
        entries[key] = {entry.Text, entry.IsSmart};
    // `case_name` also yields `display_name`, and `raw_column_2` yields a styled `column_2`.
    // Braces alone do not make an entry smart: "The {Cat}" stays plain, while the clue with "{0}"
    // is smart. The null and the keyless entry leave no trace.
    EXPECT_EQ(entries, (decltype(entries){{"case_name", {"The {Cat}", false}},
                                          {"display_name", {"The {Cat}", false}},
                                          {"raw_column_2", {"Gus", false}},
                                          {"column_2", {"<style=\"Keyword1\">Gus</style>", false}},
                                          {"clue_1", {"{0}", true}}}));
    // The later "es" blocks leave that locale with a table that is present but empty. For "xx",
    // whose single block is empty, there is no table at all, nor is there one for another table
    // name or an empty file.
    EXPECT_TRUE(provider.ProvideTableAsync("Cat", "es")->Entries.empty());
    EXPECT_FALSE(provider.ProvideTableAsync("Cat", "xx"));
    EXPECT_FALSE(provider.ProvideTableAsync("SecretFilesGalleryStrings", "en"));
    EXPECT_FALSE(SecretFilesTableProvider({"empty.json", ""}, "Cat").ProvideTableAsync("Cat", "en"));
}

TEST_F(SecretFilesTest, TheGalleryNamesEachFileInEachLanguage) {
    WriteContent("secret_files/texts/cat.json", TEXTS);
    WriteContent("secret_files/Cat_0.json", R"({"localizationFile": "secret_files/texts/cat.json"})");
    collection.InitializeSecretFilesCollection();
    Localization::SetTableProvider(SecretFilesGalleryTableProvider::MergeFromCollection(collection));

    // The number 0 sorts Cat_0 ahead of the shipped files, which makes it the front entry.
    const LocalizedString name = collection.Entries().front()->DisplayName();
    EXPECT_EQ(name.Key, "cat::case_name");
    EXPECT_EQ(name.Text(), "The {Cat}");
    Localization::SelectLocale("es");
    // The same LocalizedString follows the change of locale. Spanish has no name for this file,
    // and the placeholder appears rather than the English name.
    EXPECT_EQ(name.Text(), "UNDEFINED_SECRET_FILE_NAME");
    // A key that already carries a namespace keeps it, and an empty namespace adds no separator.
    EXPECT_EQ(SecretFilesTableProvider::BuildNamespacedKey("cat", "dog::x"), "dog::x");
    EXPECT_EQ(SecretFilesTableProvider::BuildNamespacedKey("", "x"), "x");
}

TEST_F(SecretFilesTest, ValidationNamesWhatAFileLacks) {
    SecretFileModel file;
    file.name = "Bad_1";
    EXPECT_FALSE(SecretFilesSystem::Validate(&file));
    EXPECT_TRUE(TestLog::Take("level file is null: Bad_1"));
    // An array is valid JSON but no level, which tells a level that cannot be built from a missing
    // one.
    file.levelFile = {"bad.json", "[]"};
    EXPECT_FALSE(SecretFilesSystem::Validate(&file));
    EXPECT_TRUE(TestLog::Take("Failed to create level model from secret file: Bad_1"));
    TestLog::Take(""); // the level reader's own account

    const auto sound =
        nlohmann::json::parse(Assets::Load<SecretFileModel>("secret_files/SecretFile_01.json")->levelFile->Text);
    // The unchanged level has to pass first; otherwise the failures below would not show that the
    // changes caused them.
    file.levelFile->Text = sound.dump();
    EXPECT_TRUE(SecretFilesSystem::Validate(&file));
    const std::pair<nlohmann::json, std::string> lacks[] = {
        {{{"clue_validations", nlohmann::json::array()}, {"n_clues", 0}}, "No clues found in secret file: Bad_1"},
        {{{"solution", nlohmann::json::object()}}, "No solution table found in secret file: Bad_1"}};
    for (const auto& [change, message] : lacks) {
        nlohmann::json level = sound;
        // `update` replaces whole top-level keys in a fresh copy, so one case's change does not
        // carry over into the next.
        level.update(change);
        file.levelFile->Text = level.dump();
        EXPECT_FALSE(SecretFilesSystem::Validate(&file));
        EXPECT_TRUE(TestLog::Take(message));
    }
}

} // namespace
