#pragma once

#include "core/Meal.h"

// The meal that Copy Meal and Cut Meal fill and Paste Meal reads: one for the whole program,
// shared by every open day and holding entries of its own, never those of a day. It lives in
// memory only and its entries go when the program ends.
CMeal& MealClipboard();

// Replaces the clipboard's entries by copies of the meal's.
void CopyToMealClipboard(const CMeal& meal);

// Inserts copies of the clipboard's entries, in their order, in front of entry `index` of the
// meal; the clipboard keeps its own, so the same meal can be pasted again.
void PasteMealClipboard(CMeal& meal, int index);
