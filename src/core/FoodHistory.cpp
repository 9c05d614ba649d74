// SPDX-License-Identifier: MIT
#include "core/FoodHistory.h"

#include "core/DayFile.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodWrite.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

namespace {

// Gathers recent foods by walking day documents backwards, and reads and edits the favourites file
// line by line. Reading splits the bytes into lines and keeps the references that parse; toggling
// works on the raw lines instead, so text that does not parse survives the rewrite. No favourites
// are cached here: a read or toggle starts from the bytes the file holds then, and a failed read
// or write comes back as message text.
constexpr std::string_view FAVOURITES_NAME = "favourites.txt";

// Numbers past the end of the personal list and removed lines fail, so a day that still holds such
// a food does not bring it back.
bool IsListedFood(uint16_t food) {
    return food < BUILTIN_FOOD_COUNT + PersonalFoods().GetCount() && !IsRemovedFood(food);
}

CFoodRef RefOfFood(uint16_t food) {
    return {food < BUILTIN_FOOD_COUNT ? EFoodSource::Builtin : EFoodSource::Personal, food};
}

// Lines with their line ends, as the file holds them.
std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        // Without a further line feed `find` gives npos and the minimum picks the last byte:
        // "a\nb" splits into "a\n" and "b". No line comes out empty, which ToggleFavourite relies
        // on when it looks at the last byte.
        const size_t end = std::min(bytes.find('\n'), bytes.size() - 1);
        lines.emplace_back(bytes.substr(0, end + 1));
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace

// Asks for day 0, 1, 2 and so on until `count` foods are found or `day` returns null; a null ends
// the walk, so it cannot stand for a gap between days.
std::vector<CFoodRef> RecentFoods(const std::function<const CPlnDoc*(size_t)>& day, size_t count) {
    std::vector<CFoodRef> recent;
    std::set<uint16_t> seen;
    for (size_t d = 0; recent.size() < count; ++d) {
        const CPlnDoc* doc = day(d);
        if (!doc)
            break;
        for (int m = MEAL_COUNT - 1; m >= 0 && recent.size() < count; --m) {
            const std::vector<CFood>& entries = doc->GetMeal(m).GetEntries();
            for (auto it = entries.rbegin(); it != entries.rend() && recent.size() < count; ++it) {
                if (IsListedFood(it->m_nFood) && seen.insert(it->m_nFood).second)
                    recent.push_back(RefOfFood(it->m_nFood));
            }
        }
    }
    return recent;
}

std::string FavouritesPath(const std::string& personalListPath) {
    return (std::filesystem::path(personalListPath).parent_path() / FAVOURITES_NAME).string();
}

std::vector<CFoodRef> ParseFavourites(std::string_view bytes) {
    std::vector<CFoodRef> foods;
    for (const std::string& line : SplitLines(bytes)) {
        const std::optional<CFoodRef> food = ParseFoodRef(WithoutLineEnd(line));
        // A repeated food keeps its first place.
        if (food && std::find(foods.begin(), foods.end(), *food) == foods.end())
            foods.push_back(*food);
    }
    return foods;
}

CFavouritesRead ReadFavourites(const std::string& path) {
    CFavouritesRead result;
    const CPersonalFoodRead read = ReadPersonalFoodBytes(path);
    if (!read.bOk) {
        result.strMessage = PersonalFoodReadMessage(read, path);
        return result;
    }
    result.bOk = true;
    result.foods = ParseFavourites(read.strBytes);
    return result;
}

CFavouriteToggle ToggleFavourite(const std::string& path, const CFoodRef& food) {
    CFavouriteToggle toggle;
    const CPersonalFoodRead read = ReadPersonalFoodBytes(path);
    if (!read.bOk) {
        toggle.strMessage = PersonalFoodReadMessage(read, path);
        return toggle;
    }
    std::vector<std::string> lines = SplitLines(read.strBytes);
    const size_t before = lines.size();
    // Compares the parsed foods, so duplicates of the food go together; a line that does not parse
    // gives nullopt, which equals no food.
    std::erase_if(lines, [&](const std::string& line) {
        return ParseFoodRef(WithoutLineEnd(line)) == food;
    });
    // No line removed means the food was not a favourite yet, so it is added.
    toggle.bFavourite = lines.size() == before;
    if (toggle.bFavourite) {
        // An unterminated last line is ended first, or the new reference would run into it.
        if (!lines.empty() && lines.back().back() != '\n')
            lines.back() += '\n';
        lines.push_back(FoodRefText(food) + "\n");
    }
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const CWriteResult write = ReplaceFileChecked(
        path, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, read.stamp);
    // After a failed write the flag goes back to the state that was read.
    if (!write.Ok()) {
        toggle.bFavourite = !toggle.bFavourite;
        toggle.strMessage = WriteFailureMessage(write, path);
    }
    return toggle;
}
