// SPDX-License-Identifier: MIT
#include "core/CatalogueFood.h"
#include "core/FoodFinder.h"
#include "core/SearchText.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Checks the food search from single words up to ranked lists. Typed text is folded and cut into
// words, each is matched against the starts of name words, and CFoodFinder returns references made
// of a source and a number. Most tests compare these references, and Names turns them into text
// where the wording matters. Personal foods, favourites and recents stay set in a finder and
// change its later answers, so each test makes its own and the order of calls within it counts.
CFoodRef Builtin(uint32_t n) {
    return {EFoodSource::Builtin, n};
}
CFoodRef Personal(uint32_t n) {
    return {EFoodSource::Personal, n};
}
CFoodRef Usda(uint32_t n) {
    return {EFoodSource::Usda, n};
}

// Keeps the order of the hits, so the first name belongs to the best one. DescribeFood is
// dereferenced unchecked, so each reference passed in must name a food it can describe.
std::vector<std::string> Names(const std::vector<CFoodRef>& found) {
    std::vector<std::string> names;
    for (const CFoodRef& ref : found)
        names.push_back(DescribeFood(ref)->strName);
    return names;
}

} // namespace

// The parameters are the typed word, the word of a name and the expected match. The two words are
// not interchangeable: a typed word may be shorter than the name word, but "milk" does not match
// "mi".
class MatchWordStartTest
    : public testing::TestWithParam<std::tuple<const char*, const char*, EWordMatch>> {};

TEST_P(MatchWordStartTest, TypedWordAgainstNameWord) {
    const auto& [typed, word, expected] = GetParam();
    EXPECT_EQ(MatchWordStart(typed, word), expected) << typed << " / " << word;
}

// A typed start counts as Exact, and one edit against the word or a start of it as Typo: "chedr"
// is one letter off "chedd". "brocolli" fails because it needs two edits, a c added and an l
// dropped. Words of three letters get no such tolerance, which keeps "ilk" from finding "milk".
INSTANTIATE_TEST_SUITE_P(
    Edits, MatchWordStartTest,
    testing::Values(std::tuple("chick", "chicken", EWordMatch::Exact),
                    std::tuple("chicken", "chicken", EWordMatch::Exact),
                    std::tuple("chedar", "cheddar", EWordMatch::Typo),  // a letter dropped
                    std::tuple("chesse", "cheese", EWordMatch::Typo),   // a letter changed
                    std::tuple("brocoli", "broccoli", EWordMatch::Typo),
                    std::tuple("mlik", "milk", EWordMatch::Typo),       // neighbours swapped
                    std::tuple("milks", "milk", EWordMatch::Typo),      // a letter added
                    std::tuple("xilk", "milk", EWordMatch::Typo),       // the first changed
                    std::tuple("chedr", "cheddar", EWordMatch::Typo),   // a start, not the word
                    std::tuple("mlk", "milk", EWordMatch::None),        // three letters: exact
                    std::tuple("chdar", "cheddar", EWordMatch::None),   // two edits
                    std::tuple("brocolli", "broccoli", EWordMatch::None),
                    std::tuple("milk", "mi", EWordMatch::None),
                    std::tuple("ilk", "milk", EWordMatch::None)));

TEST(SearchTextTest, WordsAreFoldedAndCut) {
    EXPECT_EQ(SearchWords("Crème Brûlée, 2% MILK"),
              (std::vector<std::string>{"creme", "brulee", "2", "milk"}));
    // Latin-1 bytes of an older list read as their letters; an apostrophe joins its word.
    EXPECT_EQ(SearchWords("Caf\xE9 McDonald's \xC6" "ble"),
              (std::vector<std::string>{"cafe", "mcdonalds", "aeble"}));
    // The sharp s unfolds to two letters and the middle dot parts two words. The literal is split
    // because e is a hex digit and would otherwise be read as part of the escape before it.
    EXPECT_EQ(SearchWords("Stra\xC3\x9F" "e\xC2\xB7x"), (std::vector<std::string>{"strasse", "x"}));
    // The blank before the bracket goes too, so a name with a portion equals the same name without
    // one.
    EXPECT_EQ(NameWithoutPortion("Cheese, cheddar [1 cup, diced]"), "Cheese, cheddar");
    EXPECT_EQ(NameWithoutPortion("Soup"), "Soup");
}

TEST(FoodFinderTest, WhatPeopleTypeFindsWhatTheyMeanInTheFirstThreeLines) {
    CFoodFinder finder;
    // What the names start with: the built-in food or the USDA record of the food meant.
    const std::pair<const char*, std::vector<std::string>> lookups[] = {
        {"chedar chese", {"Cheese, cheddar"}},
        {"chick breast roast",
         {"Chicken breast, roasted",
          "Chicken, broilers or fryers, breast, meat only, cooked, roasted"}},
        {"yoghurt plain", {"Yogurt, plain"}},
        {"peanut butter", {"Peanut butter, smooth"}},
        {"brocoli raw", {"Broccoli, raw"}},
    };
    for (const auto& [typed, starts] : lookups) {
        const auto& meant = starts; // clang 14 cannot capture a structured binding in a lambda
        const std::vector<std::string> names = Names(finder.Find(typed, 3));
        // One good hit among the three lines is enough, so foods may trade places there without
        // failing the test. Comparing only the start lets a portion in brackets follow the name.
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& name) {
            return std::any_of(meant.begin(), meant.end(),
                               [&](const std::string& start) { return name.starts_with(start); });
        })) << typed << ": " << testing::PrintToString(names);
    }
}

TEST(FoodFinderTest, EveryWordMustMatchInAnyOrder) {
    CFoodFinder finder;
    // The high limit brings in the low-ranked hits too, where a food matching only some of the
    // words would turn up.
    const std::vector<CFoodRef> found = finder.Find("roasted BREAST chick", 500);
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(found.empty());
    for (const std::string& name : Names(found)) {
        const std::vector<std::string> words = SearchWords(name);
        for (const char* typed : {"roasted", "breast", "chick"})
            EXPECT_TRUE(std::any_of(words.begin(), words.end(),
                                    [&](const std::string& w) { return w.starts_with(typed); }))
                << name;
    }
    // Punctuation leaves no words, and that must find nothing rather than every food.
    EXPECT_TRUE(finder.Find("  ,; ", 10).empty());
    // A single word without a match empties the result, even though "chicken" alone has hits.
    EXPECT_TRUE(finder.Find("chicken zzzzqx", 10).empty());
}

TEST(FoodFinderTest, RanksFavouritesRecentsExactShortBuiltinThenNumber) {
    CFoodFinder finder;
    // Food 26 is "Cheese, cheddar [1 oz]"; USDA 01009 "Cheese, cheddar".
    const std::vector<CFoodRef> plain = finder.Find("cheddar cheese", 3);
    EXPECT_EQ(plain[0], Builtin(26));   // two words, built in
    EXPECT_EQ(plain[1], Usda(1009));    // two words, USDA
    const std::vector<CFoodRef> typo = finder.Find("chedar cheese", 200);
    const std::vector<CFoodRef> exact = finder.Find("cheddar cheese", 200);
    EXPECT_EQ(typo.size(), exact.size()); // the typo finds what the word finds
    // From here on the finder holds a recent and a favourite, so the plain searches had to come
    // first. In the new ranking the favourite leads, the recent follows, and the former winner,
    // Builtin(26), drops to third.
    finder.SetRecents({Usda(1168)});
    finder.SetFavourites({Usda(42117)});
    const std::vector<CFoodRef> ranked = finder.Find("cheddar cheese", 3);
    EXPECT_EQ(ranked, (std::vector<CFoodRef>{Usda(42117), Usda(1168), Builtin(26)}));
    // The source filter keeps the ranking within the source, so the favourite still leads. No
    // personal foods were set, so that source stays empty.
    EXPECT_EQ(finder.Find("cheddar", 3, EFoodSource::Usda)[0], Usda(42117));
    EXPECT_TRUE(finder.Find("cheddar", 3, EFoodSource::Personal).empty());
}

TEST(FoodFinderTest, SpellingVariantsFindEachOther) {
    CFoodFinder finder;
    for (const char* typed : {"aubergine", "courgettes", "doughnuts"}) {
        const std::vector<std::string> names = Names(finder.Find(typed, 5));
        ASSERT_FALSE(names.empty()) << typed;
    }
    // The British word must bring up the American name, and as the best hit, not just somewhere in
    // the list.
    EXPECT_TRUE(Names(finder.Find("aubergine", 1))[0].starts_with("Eggplant"));
}

TEST(FoodFinderTest, AnAdoptedUsdaFoodIsListedOnceAsItsPersonalLine) {
    CFoodFinder finder;
    // The last member is the number of the USDA record a food was adopted from. 650 thus stands in
    // for Usda(1009), while 651 has no record behind it.
    finder.SetPersonalFoods({{650, "Cheese, cheddar [1 cup, diced]", 1009u},
                             {651, "Grandma's cheddar scones [1]", std::nullopt}});
    const std::vector<CFoodRef> found = finder.Find("cheddar", 500);
    EXPECT_EQ(std::count(found.begin(), found.end(), Usda(1009)), 0);
    EXPECT_EQ(std::count(found.begin(), found.end(), Personal(650)), 1);
    // The apostrophe is dropped inside a word, so "grandmas" matches "Grandma's", and "scone" is a
    // start of "scones".
    EXPECT_EQ(finder.Find("grandmas scone", 5), (std::vector<CFoodRef>{Personal(651)}));
    // A favourite USDA food counts for its personal line, in the list and in the empty field.
    finder.SetFavourites({Usda(1009), Builtin(0)});
    // Builtin(0) is a favourite as well as a recent and must be suggested once. The favourites
    // come first as 650 and 0, then the recents not yet listed, 651 and 7.
    finder.SetRecents({Builtin(0), Personal(651), Builtin(7)});
    EXPECT_EQ(finder.Find("cheddar", 1)[0], Personal(650));
    EXPECT_EQ(finder.Suggestions(),
              (std::vector<CFoodRef>{Personal(650), Builtin(0), Personal(651), Builtin(7)}));
}

TEST(FoodFinderTest, FoodReferencesReadAndWriteAsFavouritesHoldThem) {
    // 642 and 643 are the two sides of the border between built-in and personal numbers.
    for (const CFoodRef& ref : {Builtin(0), Builtin(642), Personal(643), Usda(1009), Usda(99999)})
        EXPECT_EQ(ParseFoodRef(FoodRefText(ref)), ref) << FoodRefText(ref);
    EXPECT_EQ(FoodRefText(Usda(1009)), "usda:01009");
    // Each text breaks one rule: a number on the wrong side of the 642/643 border, a USDA number
    // without its five digits, an unknown source, a missing number, or one beyond 16 bits.
    for (const char* bad : {"builtin:643", "personal:12", "usda:1009", "usda:0100x", "food:1",
                            "builtin:", "personal:70000", ""})
        EXPECT_FALSE(ParseFoodRef(bad)) << bad;
}
