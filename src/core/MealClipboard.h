// SPDX-License-Identifier: MIT
#pragma once

#include "core/Meal.h"

// The meal that Copy Meal and Cut Meal fill and Paste Meal reads: one for the whole program,
// shared by every open day and holding entries of its own, never those of a day. It lives in
// memory only and its entries go when the program ends.
CMeal& MealClipboard();
