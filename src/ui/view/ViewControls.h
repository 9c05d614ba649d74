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

constexpr uint16_t IDS_UNITS = 20052; // " units", after a portion count
constexpr uint16_t IDS_EAT_BUTTON = 20204;
constexpr uint16_t IDS_DELETE_BUTTON = 20205;
constexpr uint16_t IDS_AMOUNT_OK_BUTTON = 20206;
constexpr uint16_t IDS_GLOBAL_BUTTON = 20900;
constexpr uint16_t IDS_LOCAL_BUTTON = 20901;
constexpr uint16_t IDS_NORMAL_BUTTON = 20902;
constexpr uint16_t IDS_REVERSE_BUTTON = 20903;
