// SPDX-License-Identifier: MIT
#pragma once

#include "core/PersonalFoodFile.h"

// Held around one operation that reads personal foods (a list fill, a search, a sort, a totals
// recompute): every lookup inside it reads the same version of the file, which is checked for a
// change once instead of once per lookup. Scopes may nest.
class CPersonalFoodScope {
public:
    explicit CPersonalFoodScope(CPersonalFoodFile& list = PersonalFoods());
    ~CPersonalFoodScope();
    CPersonalFoodScope(const CPersonalFoodScope&) = delete;
    CPersonalFoodScope& operator=(const CPersonalFoodScope&) = delete;

private:
    CPersonalFoodFile* m_pList;
};
