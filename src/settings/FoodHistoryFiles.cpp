// SPDX-License-Identifier: MIT
#include "settings/FoodHistoryFiles.h"

#include "core/CatalogueFood.h"
#include "core/DayFile.h"
#include "core/FoodHistory.h"
#include "core/PersonalFoodFile.h"
#include "settings/DiaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

// The diary's day files, newest date first.
std::vector<std::string> DiaryDaysNewestFirst() {
    std::vector<std::pair<CDiaryDate, std::string>> days;
    std::error_code error;
    // With an error code passed, a diary folder that cannot be opened gives an empty list instead
    // of an exception.
    for (const auto& item : std::filesystem::directory_iterator(DefaultDiaryFolder(), error)) {
        const std::string path = item.path().string();
        if (const std::optional<CDiaryDate> date = DiaryDateOfPath(path))
            days.emplace_back(*date, path);
    }
    // The operands are swapped to sort in descending order.
    std::sort(days.begin(), days.end(),
              [](const auto& a, const auto& b) { return b.first < a.first; });
    std::vector<std::string> paths;
    for (auto& day : days)
        paths.push_back(std::move(day.second));
    return paths;
}

} // namespace

std::string FavouritesFilePath() {
    return FavouritesPath(PersonalFoods().GetPath());
}

std::vector<CFoodRef> LoadRecentFoods() {
    const std::vector<std::string> paths = DiaryDaysNewestFirst();
    // Counts files, not days delivered: it also moves past unreadable files, so the index the
    // callback is given cannot serve in its place. If the second of three files fails to load, the
    // second request gets the third file.
    size_t next = 0;
    // One document is reused for each day, so a returned pointer shows that day only until the
    // next request loads over it.
    CPlnDoc doc;
    return RecentFoods([&](size_t) -> const CPlnDoc* {
        while (next < paths.size()) {
            if (LoadDayFile(paths[next++], doc).bOk)
                return &doc;
        }
        return nullptr;
    });
}

void PrepareFoodFinder(CFoodFinder& finder, std::string& message) {
    finder.SetPersonalFoods(PersonalCandidates());
    const CFavouritesRead favourites = ReadFavourites(FavouritesFilePath());
    message = favourites.strMessage;
    // Set even when there is a message, with whatever foods the read returned.
    finder.SetFavourites(favourites.foods);
    finder.SetRecents(LoadRecentFoods());
}
