// SPDX-License-Identifier: MIT
#include "core/FoodFinder.h"

#include "core/CatalogueData.h"
#include "core/Foods.h"
#include "core/UsdaFoods.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace {

// More typed words than this are not told apart; a name must still match all of them.
constexpr size_t MAX_TYPED_WORDS = 32;

// The order must match the values of EFoodSource, since FoodSourceName and ParseFoodSource convert
// between value and index by a plain cast.
constexpr std::string_view SOURCE_NAMES[] = {"builtin", "personal", "usda"};

std::string_view IndexWord(size_t w) {
    // A word ends where the next one starts, so the start table needs one element more than there
    // are words.
    return {g_searchWordText + g_searchWordStart[w], g_searchWordStart[w + 1] - g_searchWordStart[w]};
}

std::string_view TextAt(uint32_t offset, uint16_t length) {
    return {g_searchWordText + offset, length};
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

// The best match of a typed word, in any of its spellings, against one word of a name: a
// variant counts as the word typed ("courgettes" is "zucchinis", one letter from "zucchini").
EWordMatch MatchTyped(const std::string& typed, const std::vector<std::string>& variants,
                      std::string_view word) {
    // The loop goes on only while the best match is not Exact, so a later match can replace an
    // earlier one without losing an exact hit, and None never overwrites anything.
    EWordMatch best = MatchWordStart(typed, word);
    for (auto it = variants.begin(); it != variants.end() && best != EWordMatch::Exact; ++it) {
        const EWordMatch match = MatchWordStart(*it, word);
        if (match != EWordMatch::None)
            best = match;
    }
    return best;
}

} // namespace

std::string FoodRefText(const CFoodRef& food) {
    const std::string number = food.eSource == EFoodSource::Usda ? UsdaNumberText(food.nNumber)
                                                                 : std::to_string(food.nNumber);
    return std::string(FoodSourceName(food.eSource)) + ":" + number;
}

std::optional<CFoodRef> ParseFoodRef(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<EFoodSource> source = ParseFoodSource(text.substr(0, colon));
    const std::string_view digits = text.substr(colon + 1);
    // A USDA number must be written with all five digits, so "usda:1001" is refused.
    if (!source || (*source == EFoodSource::Usda && digits.size() != 5))
        return std::nullopt;
    const std::optional<uint32_t> number = ParseUsdaNumber(digits);
    if (!number)
        return std::nullopt;
    // Built-in and personal foods share one run of numbers: built-in ones lie below
    // BUILTIN_FOOD_COUNT, personal ones from there to 65535. A USDA number is not looked up here,
    // so a parsed reference does not prove that the food exists.
    const bool builtin = *number < BUILTIN_FOOD_COUNT;
    if ((*source == EFoodSource::Builtin && !builtin) ||
        (*source == EFoodSource::Personal && (builtin || *number > UINT16_MAX)))
        return std::nullopt;
    return CFoodRef{*source, *number};
}

std::string_view FoodSourceName(EFoodSource source) {
    return SOURCE_NAMES[static_cast<size_t>(source)];
}

std::optional<EFoodSource> ParseFoodSource(std::string_view name) {
    for (size_t s = 0; s < std::size(SOURCE_NAMES); ++s) {
        if (SOURCE_NAMES[s] == name)
            return static_cast<EFoodSource>(s);
    }
    return std::nullopt;
}

// One mask of matched words and one of exact matches per compiled entry, allocated once and
// reused. Find relies on them being all zero when it starts and clears them again after use.
CFoodFinder::CFoodFinder()
    : m_matched(g_searchEntryCount, 0), m_exact(g_searchEntryCount, 0) {}

void CFoodFinder::SetPersonalFoods(std::vector<CPersonalCandidate> foods) {
    m_personal.clear();
    m_adoptedUsda.clear();
    for (CPersonalCandidate& food : foods) {
        // Remembers which USDA foods have a personal line, so that CollectCompiled can leave out
        // the compiled twin.
        if (food.usda)
            m_adoptedUsda.insert(*food.usda);
        // The words must be taken from the name before the food is moved into the list.
        std::vector<std::string> words = SearchWords(NameWithoutPortion(food.strName));
        m_personal.push_back({std::move(food), std::move(words)});
    }
}

void CFoodFinder::SetFavourites(std::vector<CFoodRef> favourites) {
    // The vector keeps the given order for Suggestions, while the set answers the lookups made for
    // each hit.
    m_favourites = std::move(favourites);
    m_favouriteSet = {m_favourites.begin(), m_favourites.end()};
}

void CFoodFinder::SetRecents(std::vector<CFoodRef> recents) {
    m_recents = std::move(recents);
    m_recentSet = {m_recents.begin(), m_recents.end()};
}

bool CFoodFinder::IsFavourite(const CFoodRef& food) const {
    if (m_favouriteSet.count(food))
        return true;
    // A personal food also counts as a favourite when the USDA food it was adopted from is one, so
    // the mark survives the adoption.
    if (food.eSource != EFoodSource::Personal)
        return false;
    for (const CPersonal& personal : m_personal) {
        if (personal.food.nFood == food.nNumber)
            return personal.food.usda &&
                   m_favouriteSet.count({EFoodSource::Usda, *personal.food.usda}) > 0;
    }
    return false;
}

CFoodRef CFoodFinder::CompiledRef(size_t entry) const {
    // Compiled entries hold the built-in foods first and the USDA foods after them, in the order
    // of g_usdaFoods.
    if (entry < BUILTIN_FOOD_COUNT)
        return {EFoodSource::Builtin, static_cast<uint32_t>(entry)};
    return {EFoodSource::Usda, g_usdaFoods[entry - BUILTIN_FOOD_COUNT].nNumber};
}

CFoodFinder::CHit CFoodFinder::MakeHit(const CFoodRef& food, int typos, int words) const {
    // A lower tier sorts first. A food that is both favourite and recent gets tier 0.
    const int tier = IsFavourite(food) ? 0 : m_recentSet.count(food) ? 1 : 2;
    return {food, tier, typos, words};
}

// Marks every compiled entry a typed word matches through the index: its words are few (some
// thousands), so each typed word is compared with all of them, and only the entries of the
// words that match are visited. Only entries the first word matched can match them all.
void CFoodFinder::MatchCompiled(const std::vector<CTypedWord>& typed) {
    for (size_t j = 0; j < typed.size(); ++j) {
        // Each typed word owns one bit, which is why Find keeps no more than 32 of them.
        const uint32_t bit = 1u << j;
        for (size_t w = 0; w < g_searchWordCount; ++w) {
            const EWordMatch match = MatchTyped(typed[j].strText, typed[j].variants, IndexWord(w));
            if (match == EWordMatch::None)
                continue;
            for (uint32_t p = g_searchPostingStart[w]; p < g_searchPostingStart[w + 1]; ++p) {
                const uint16_t entry = g_searchPostings[p];
                // An empty mask means the entry has not been met, so it joins m_touched once even
                // when several of its words match the first typed word. Later typed words pass
                // over entries with an empty mask.
                if (j == 0 && m_matched[entry] == 0)
                    m_touched.push_back(entry);
                else if (j > 0 && m_matched[entry] == 0)
                    continue;
                m_matched[entry] |= bit;
                if (match == EWordMatch::Exact)
                    m_exact[entry] |= bit;
            }
        }
    }
}

void CFoodFinder::CollectCompiled(size_t wordCount, std::vector<CHit>& hits) const {
    // Shifting a 32-bit value by 32 is undefined, so the full mask is spelt out. Three words give
    // binary 111.
    const uint32_t all = wordCount == 32 ? ~0u : (1u << wordCount) - 1;
    for (uint32_t entry : m_touched) {
        if (m_matched[entry] != all)
            continue;
        const CFoodRef food = CompiledRef(entry);
        // The personal line stands for an adopted USDA food, which would otherwise be found twice.
        if (food.eSource == EFoodSource::Usda && m_adoptedUsda.count(food.nNumber))
            continue;
        // Counts the typed words without an exact match: with all at 111 and exact at 101, one
        // typo.
        hits.push_back(MakeHit(food, std::popcount(all & ~m_exact[entry]),
                               g_searchEntryWords[entry]));
    }
}

void CFoodFinder::CollectPersonal(const std::vector<CTypedWord>& typed,
                                  std::vector<CHit>& hits) const {
    for (const CPersonal& personal : m_personal) {
        int typos = 0;
        bool all = true;
        for (const CTypedWord& word : typed) {
            // Same rule as for compiled foods, but word by word without an index: every typed word
            // must match some word of the name, and one that matches only inexactly adds one typo.
            EWordMatch best = EWordMatch::None;
            for (const std::string& name : personal.words) {
                const EWordMatch match = MatchTyped(word.strText, word.variants, name);
                if (match != EWordMatch::None)
                    best = match;
                if (match == EWordMatch::Exact)
                    break;
            }
            all = all && best != EWordMatch::None;
            typos += best == EWordMatch::Typo;
        }
        if (all)
            hits.push_back(MakeHit({EFoodSource::Personal, personal.food.nFood}, typos,
                                   static_cast<int>(personal.words.size())));
    }
}

std::vector<CFoodRef> CFoodFinder::Find(std::string_view text, size_t limit,
                                        std::optional<EFoodSource> source) {
    std::vector<std::string> words = SearchWords(text);
    // Without this, a search with no words would match every personal food, as CollectPersonal
    // finds nothing to refuse.
    if (words.empty())
        return {};
    words.resize(std::min(words.size(), MAX_TYPED_WORDS));
    std::vector<CTypedWord> typed;
    for (std::string& word : words) {
        CTypedWord entry{std::move(word), {}};
        for (size_t v = 0; v < g_spellingVariantCount; ++v) {
            const CSpellingVariant& pair = g_spellingVariants[v];
            const std::string_view from = TextAt(pair.nFrom, pair.nFromLength);
            // Only the start of the word is swapped and the rest kept, so a pair from "ab" to "xy"
            // turns "abcd" into "xycd". Each variant is built from the typed word, never from
            // another variant.
            if (StartsWith(entry.strText, from))
                entry.variants.push_back(std::string(TextAt(pair.nTo, pair.nToLength)) +
                                         entry.strText.substr(from.size()));
        }
        typed.push_back(std::move(entry));
    }

    std::vector<CHit> hits;
    // An empty source differs from Personal, so a search without a source covers the compiled
    // foods as well.
    if (source != EFoodSource::Personal) {
        MatchCompiled(typed);
        CollectCompiled(typed.size(), hits);
        // Only the touched entries are reset, which spares a pass over the whole table. It must
        // follow CollectCompiled, which reads the masks, and precede the next search.
        for (uint32_t entry : m_touched)
            m_matched[entry] = m_exact[entry] = 0;
        m_touched.clear();
    }
    if (!source || source == EFoodSource::Personal)
        CollectPersonal(typed, hits);
    // Built-in and USDA foods come out of the same index, so the unwanted source is dropped here,
    // before the limit is applied, and does not use up places in the result.
    if (source)
        std::erase_if(hits, [&](const CHit& hit) { return hit.food.eSource != *source; });

    // Compared from left to right: tier, typos, length of the name in words, USDA after the other
    // sources, then number, which settles ties. A recent food with one typo (1, 1) comes before an
    // exact match that is neither favourite nor recent (2, 0).
    auto key = [](const CHit& hit) {
        return std::tuple(hit.nTier, hit.nTypos, hit.nWords, hit.food.eSource == EFoodSource::Usda,
                          hit.food.nNumber);
    };
    // Capped at the number of hits, because partial_sort needs its middle within the range; only
    // these first places are put in order.
    const size_t count = std::min(limit, hits.size());
    std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(count), hits.end(),
                      [&](const CHit& a, const CHit& b) { return key(a) < key(b); });
    std::vector<CFoodRef> found;
    for (size_t i = 0; i < count; ++i)
        found.push_back(hits[i].food);
    return found;
}

std::optional<CFoodRef> CFoodFinder::AdoptedLine(uint32_t usda) const {
    // When several personal foods share a USDA number, the first in the list wins. A food without
    // one never compares equal.
    for (const CPersonal& personal : m_personal) {
        if (personal.food.usda == usda)
            return CFoodRef{EFoodSource::Personal, personal.food.nFood};
    }
    return std::nullopt;
}

std::vector<CFoodRef> CFoodFinder::Suggestions() const {
    std::vector<CFoodRef> list;
    for (const CFoodRef& food : m_favourites) {
        const std::optional<CFoodRef> line =
            food.eSource == EFoodSource::Usda ? AdoptedLine(food.nNumber) : std::nullopt;
        // A USDA favourite is shown as its personal line, and that line may be a favourite itself,
        // so the list is searched before adding.
        if (std::find(list.begin(), list.end(), line.value_or(food)) == list.end())
            list.push_back(line.value_or(food));
    }
    for (const CFoodRef& food : m_recents) {
        // IsFavourite also catches a personal food whose USDA original is a favourite, since the
        // loop above has already listed it.
        if (!IsFavourite(food))
            list.push_back(food);
    }
    return list;
}
