// SPDX-License-Identifier: MIT
#pragma once

#include "core/DayArchive.h"
#include "core/PersonalFoodFile.h"
#include "settings/ScopedEnvironment.h"
#include "settings/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

// A data folder of the test's own: the diary in "diary", the personal list "userfood.txt",
// opened as the program's list.
class CExchangeTest : public testing::Test {
protected:
    // A fixture derived from this one must call this before its own set-up, since the two path
    // strings are empty until UseFolder fills them.
    void SetUp() override { UseFolder(m_folder.Path()); }
    // The list belongs to the program, not to the fixture, so it is closed here, while the folder
    // it was opened from still exists; members are destroyed only after TearDown.
    void TearDown() override { PersonalFoods().Close(); }

    // A test may call this again to move the program to a second folder. Snapshot keeps walking
    // m_folder, the first one.
    void UseFolder(const std::filesystem::path& folder) {
        m_diaryEnv.Set((folder / "diary").c_str());
        m_foodsEnv.Set((folder / "userfood.txt").c_str());
        m_strList = (folder / "userfood.txt").string();
        m_strDiary = (folder / "diary").string();
        PersonalFoods().Open(m_strList);
    }

    void WriteList(const std::string& bytes) {
        WriteBytes(m_strList, bytes);
        PersonalFoods().Open(m_strList);
    }

    std::string DayPath(const std::string& date) const { return m_strDiary + "/" + date + ".mw4"; }

    // The set-up makes no diary folder, so it is created with the first day written.
    void WriteDay(const std::string& date, const std::array<CMeal, MEAL_COUNT>& meals) const {
        std::filesystem::create_directories(m_strDiary);
        const auto bytes = WriteDayArchive(meals);
        WriteBytes(DayPath(date), std::string(bytes->begin(), bytes->end()));
    }

    static std::array<CMeal, MEAL_COUNT>
    Meals(std::initializer_list<std::pair<int, CFood>> entries) {
        std::array<CMeal, MEAL_COUNT> meals;
        // The number is the meal's index from 0 and is not checked against MEAL_COUNT.
        for (const auto& [meal, food] : entries)
            meals[meal].Add(food);
        return meals;
    }

    std::array<CMeal, MEAL_COUNT> ReadDay(const std::string& date) const {
        const std::string bytes = ReadBytes(DayPath(date));
        // The day must exist and be readable, because the result is dereferenced at once.
        return *ReadDayArchive({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    }

    // Every file of the data folder and its bytes.
    std::map<std::string, std::string> Snapshot() const {
        // Full paths are the keys, so comparing two snapshots also shows files created or removed,
        // but not empty folders.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.Path())) {
            if (entry.is_regular_file())
                files[entry.path().string()] = ReadBytes(entry.path().string());
        }
        return files;
    }

    CTempFolder m_folder;
    ScopedEnvironment m_diaryEnv{"MEALWISE_DIARY"};
    ScopedEnvironment m_foodsEnv{"MEALWISE_FOODS"};
    std::string m_strList;
    std::string m_strDiary;
};
