// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The day view's controls by id, in creation order, which is also the tab order.
enum ViewControlId {
    IDC_MEAL_SELECTOR = 2,
    IDC_GROUP_SELECTOR = 3,
    IDC_MEAL_LIST = 4,
    IDC_FOOD_LIST = 5,
    IDC_DELETE = 57,
    IDC_SEARCH = 60,
    IDC_EAT = 56,
    IDC_AMOUNT = 110,
    IDC_AMOUNT_OK = 58,
    IDC_GLOBAL = 118,
    IDC_LOCAL = 119,
    IDC_NORMAL = 116,
    IDC_REVERSE = 117,
    IDC_SORT_UP = 114,
    IDC_SORT_DOWN = 115,
};

constexpr uint16_t IDS_NOT_ENOUGH_MEMORY_LIST = 20044;
constexpr uint16_t IDS_PER_100_GRAMS = 20047;
constexpr uint16_t IDS_ONE_UNIT = 20050; // "1 unit", the amount label of a food just eaten
constexpr uint16_t IDS_UNITS = 20052;    // " units", after a portion count
constexpr uint16_t IDS_NO_ENTRY_FOUND = 20055;
constexpr uint16_t IDS_NO_PERSONAL_FOODS = 20056;
constexpr uint16_t IDS_NO_FOOD_IN_FILE = 20057;
constexpr uint16_t IDS_MEAL_EMPTY = 20058;
constexpr uint16_t IDS_CLIPBOARD_EMPTY = 20059;
constexpr uint16_t IDS_SEARCH_PROMPT = 20207;
constexpr uint16_t IDS_SORT_ASCENDING_TITLE = 20208;
constexpr uint16_t IDS_SORT_DESCENDING_TITLE = 20209;
constexpr uint16_t IDS_FIND_HIGHEST_TITLE = 20210;
constexpr uint16_t IDS_FIND_LOWEST_TITLE = 20211;
constexpr uint16_t IDS_EAT_BUTTON = 20204;
constexpr uint16_t IDS_DELETE_BUTTON = 20205;
constexpr uint16_t IDS_AMOUNT_OK_BUTTON = 20206;
constexpr uint16_t IDS_GLOBAL_BUTTON = 20900;
constexpr uint16_t IDS_LOCAL_BUTTON = 20901;
constexpr uint16_t IDS_NORMAL_BUTTON = 20902;
constexpr uint16_t IDS_REVERSE_BUTTON = 20903;
constexpr uint16_t IDS_OUNCES_SUFFIX = 20904;  // " oz.", after 1 to 8 in the ounce menu
constexpr uint16_t IDS_GRAMS_SUFFIX = 20905;   // " g", after the grams in the gram menu
constexpr uint16_t IDS_SORT_NO_MEMORY = 20906; // %1 is the number of lines
constexpr uint16_t IDS_SORT_UP_TIP = 20907;
constexpr uint16_t IDS_SORT_DOWN_TIP = 20908;

// Accessible names of the controls that show no text of their own.
constexpr uint16_t IDS_MEAL_SELECTOR_NAME = 26700;
constexpr uint16_t IDS_GROUP_SELECTOR_NAME = 26701;
constexpr uint16_t IDS_MEAL_LIST_NAME = 26702;
constexpr uint16_t IDS_FOOD_LIST_NAME = 26703;
constexpr uint16_t IDS_SEARCH_FIELD_NAME = 26704;
constexpr uint16_t IDS_AMOUNT_FIELD_NAME = 26705;
constexpr uint16_t IDS_DAY_VIEW_NAME = 26706;
