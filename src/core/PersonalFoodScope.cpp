// SPDX-License-Identifier: MIT
#include "core/PersonalFoodScope.h"

// Raises the list's scope depth while it lives, so the list must outlive it.
CPersonalFoodScope::CPersonalFoodScope(CPersonalFoodFile& list) : m_pList(&list) {
    m_pList->BeginScope();
}

CPersonalFoodScope::~CPersonalFoodScope() {
    m_pList->EndScope();
}
