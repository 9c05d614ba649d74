/*
 * Reads and writes two on/off options in one section of the profile. Nothing is kept here: each
 * call goes to the store, any nonzero number reads as on, and a write stores 1 or 0 and returns
 * whether the store took it.
 */
#include "settings/DiaryOptions.h"

#include "settings/ProfileStore.h"

namespace {

constexpr const char* OPTIONS_SECTION = "Options";
constexpr const char* START_WITH_TODAY_KEY = "Start with Today";
constexpr const char* SAVE_DIARY_DAYS_KEY = "Save Diary Days Automatically";

} // namespace

bool IsStartWithToday(const CProfileStore& profile) {
    return profile.GetProfileInt(OPTIONS_SECTION, START_WITH_TODAY_KEY, 0) != 0;
}

bool SetStartWithToday(CProfileStore& profile, bool on) {
    return profile.WriteProfileInt(OPTIONS_SECTION, START_WITH_TODAY_KEY, on ? 1 : 0);
}

bool IsSaveDiaryDaysAutomatically(const CProfileStore& profile) {
    // Default 1 makes a missing or empty entry read as on.
    return profile.GetProfileInt(OPTIONS_SECTION, SAVE_DIARY_DAYS_KEY, 1) != 0;
}

bool SetSaveDiaryDaysAutomatically(CProfileStore& profile, bool on) {
    return profile.WriteProfileInt(OPTIONS_SECTION, SAVE_DIARY_DAYS_KEY, on ? 1 : 0);
}
