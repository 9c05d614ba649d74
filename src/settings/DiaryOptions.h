#pragma once

class CProfileStore;

// How the program treats the diary's days, in section "Options" of the profile.

// "Start with Today": 1 opens today's diary day at start-up instead of a new day. A profile that
// does not exist yet, that of a new user, starts with today.
bool IsStartWithToday(const CProfileStore& profile);
bool SetStartWithToday(CProfileStore& profile, bool on);

// "Save Diary Days Automatically": 1, the default, saves a diary day with changes when its window
// moves to another date, closes or the program ends; 0 asks instead, as for any other day.
bool IsSaveDiaryDaysAutomatically(const CProfileStore& profile);
bool SetSaveDiaryDaysAutomatically(CProfileStore& profile, bool on);
