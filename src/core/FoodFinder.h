// SPDX-License-Identifier: MIT
#pragma once

#include "core/SearchText.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The search over every food source at once: the built-in foods, the personal list and the USDA
// table. Each typed word must match the start of a word of a name, in any order, ignoring case
// and accents; a word of four letters or more also matches within one typing error, and a word
// that starts with one spelling of a variant pair also tries the other.

enum class EFoodSource { Builtin, Personal, Usda };

// A food of any source: its food number (built-in and personal) or its USDA number.
struct CFoodRef {
    EFoodSource eSource = EFoodSource::Builtin;
    uint32_t nNumber = 0;

    auto operator<=>(const CFoodRef&) const = default;
};

// "builtin:12", "personal:650", "usda:01009", as favourites.txt holds them.
std::string FoodRefText(const CFoodRef& food);
std::optional<CFoodRef> ParseFoodRef(std::string_view text);
std::string_view FoodSourceName(EFoodSource source); // "builtin", "personal", "usda"
std::optional<EFoodSource> ParseFoodSource(std::string_view name);

struct CPersonalCandidate {
    uint16_t nFood = 0;
    std::string strName;
    std::optional<uint32_t> usda; // the USDA food the line was adopted from
};

class CFoodFinder {
public:
    CFoodFinder();

    // The personal foods beside the compiled ones; removed lines are not among them.
    void SetPersonalFoods(std::vector<CPersonalCandidate> foods);
    void SetFavourites(std::vector<CFoodRef> favourites);
    // Foods eaten lately, newest first.
    void SetRecents(std::vector<CFoodRef> recents);

    // A personal food adopted from a USDA food is a favourite when that food is one.
    bool IsFavourite(const CFoodRef& food) const;
    const std::vector<CFoodRef>& GetFavourites() const { return m_favourites; }

    // The matches of the typed text, best first, at most `limit`, only of `source` when given:
    // favourites, then foods eaten lately, then fewer typing errors, names of fewer words,
    // built-in and personal before USDA foods, and then the lower number. A USDA food adopted
    // into the personal list is listed as its personal line only. A text without words finds
    // nothing.
    std::vector<CFoodRef> Find(std::string_view text, size_t limit,
                               std::optional<EFoodSource> source = std::nullopt);
    // What an empty field lists: the favourites in their order (an adopted USDA food as its
    // personal line), then the recent foods that are no favourites, newest first.
    std::vector<CFoodRef> Suggestions() const;

private:
    struct CTypedWord {
        std::string strText;
        std::vector<std::string> variants; // the word in its other spellings
    };
    struct CPersonal {
        CPersonalCandidate food;
        std::vector<std::string> words;
    };
    struct CHit {
        CFoodRef food;
        int nTier; // 0 favourite, 1 eaten lately, 2 any other
        int nTypos;
        int nWords;
    };

    void MatchCompiled(const std::vector<CTypedWord>& typed);
    void CollectCompiled(size_t wordCount, std::vector<CHit>& hits) const;
    void CollectPersonal(const std::vector<CTypedWord>& typed, std::vector<CHit>& hits) const;
    CHit MakeHit(const CFoodRef& food, int typos, int words) const;
    CFoodRef CompiledRef(size_t entry) const;
    // The first personal line adopted from that USDA food.
    std::optional<CFoodRef> AdoptedLine(uint32_t usda) const;

    std::vector<CPersonal> m_personal;
    std::set<uint32_t> m_adoptedUsda;
    std::vector<CFoodRef> m_favourites;
    std::set<CFoodRef> m_favouriteSet;
    std::vector<CFoodRef> m_recents;
    std::set<CFoodRef> m_recentSet;
    // Per compiled entry, while a search runs: bit j set when typed word j matched, exactly.
    std::vector<uint32_t> m_matched;
    std::vector<uint32_t> m_exact;
    std::vector<uint32_t> m_touched;
};
