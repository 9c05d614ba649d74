// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Texts of the tool and preference dialogs, in resources/strings/dialogs.tsv.
constexpr uint16_t IDS_DIALOG_OK = 22000;
constexpr uint16_t IDS_SPIN_STEP_UP = 22001;
constexpr uint16_t IDS_SPIN_STEP_DOWN = 22002;

// The blocks from here to the expenditure texts each start at a multiple of ten. A new text can
// take an unused number at the end of its block, such as 22019 here; the intake block is full up
// to 22059.
constexpr uint16_t IDS_WEIGHT_CAPTION = 22010;
constexpr uint16_t IDS_WEIGHT_HEIGHT_LABEL = 22011;
constexpr uint16_t IDS_WEIGHT_SEX_LABEL = 22012;
constexpr uint16_t IDS_WEIGHT_MALE = 22013;
constexpr uint16_t IDS_WEIGHT_FEMALE = 22014;
constexpr uint16_t IDS_WEIGHT_AGE_LABEL = 22015;
constexpr uint16_t IDS_WEIGHT_YOUNG = 22016;
constexpr uint16_t IDS_WEIGHT_OLDER = 22017;
constexpr uint16_t IDS_WEIGHT_RANGE_LABEL = 22018;

constexpr uint16_t IDS_NEED_CAPTION = 22020;
constexpr uint16_t IDS_NEED_AGE_LABEL = 22021;
constexpr uint16_t IDS_NEED_WEIGHT_LABEL = 22022;
constexpr uint16_t IDS_NEED_POUNDS = 22023;
constexpr uint16_t IDS_NEED_KILOGRAMS = 22024;
constexpr uint16_t IDS_NEED_ACTIVITY_LABEL = 22025;
constexpr uint16_t IDS_NEED_ACTIVITY_SCALE = 22026;
// The condition is added to this id, so the texts fill 22027 to 22031 and the next id is 22032. A
// sixth condition would show the results text instead.
constexpr uint16_t IDS_NEED_CONDITION = 22027; // plus the condition 0-4
constexpr uint16_t IDS_NEED_RESULTS = 22032;
// Four consecutive texts: fat is 22033 + 3 = 22036, just below IDS_NEED_CALORIES.
constexpr uint16_t IDS_NEED_RESULT_LABEL = 22033; // plus 0 energy to 3 fat
constexpr uint16_t IDS_NEED_CALORIES = 22037;
// Also the unit of the protein, carbohydrate and fat rows in the intake preference dialog, so a
// new wording shows there too.
constexpr uint16_t IDS_NEED_GRAMS = 22038;

constexpr uint16_t IDS_FAT_CAPTION = 22040;
constexpr uint16_t IDS_FAT_LINE1 = 22041;
constexpr uint16_t IDS_FAT_LINE2 = 22042;
constexpr uint16_t IDS_FAT_PERCENT = 22043;

constexpr uint16_t IDS_INTAKE_CAPTION = 22050;
constexpr uint16_t IDS_INTAKE_HEADING = 22051;
// CreateRow adds the row index, which takes 22052 to 22055.
constexpr uint16_t IDS_INTAKE_ROW_NAME = 22052; // plus the row 0 energy to 3 fat
constexpr uint16_t IDS_INTAKE_FROM = 22056;
constexpr uint16_t IDS_INTAKE_TO = 22057;
constexpr uint16_t IDS_INTAKE_KCAL = 22058;
constexpr uint16_t IDS_INTAKE_USE_RDA = 22059;

constexpr uint16_t IDS_MOUSE_CAPTION = 22060;
constexpr uint16_t IDS_MOUSE_LINE1 = 22061;
constexpr uint16_t IDS_MOUSE_LINE2 = 22062;
constexpr uint16_t IDS_MOUSE_LEFT = 22063;
constexpr uint16_t IDS_MOUSE_RIGHT = 22064;
// AddModeList adds the mode, so 22065 to 22068 must stay in mode order: the position in the list
// is the value that gets stored.
constexpr uint16_t IDS_MOUSE_MODE = 22065; // plus the mode 0-3

constexpr uint16_t IDS_MENU_CAPTION = 22070;
constexpr uint16_t IDS_MENU_LINE1 = 22071;
constexpr uint16_t IDS_MENU_LINE2 = 22072;
constexpr uint16_t IDS_MENU_LINE3 = 22073;

constexpr uint16_t IDS_ABOUT_MEMORY_LABEL = 22080;
constexpr uint16_t IDS_ABOUT_COPROCESSOR_LABEL = 22081;
constexpr uint16_t IDS_ABOUT_DISK_LABEL = 22082;
constexpr uint16_t IDS_SPLASH_NOTICE = 22083; // six lines
// Counts the consecutive texts from IDS_SPLASH_NOTICE on. Six end at 22083 + 5 = 22088; eight
// would run into IDS_EXPENDITURE_CAPTION.
constexpr int SPLASH_NOTICE_LINES = 6;

constexpr uint16_t IDS_EXPENDITURE_CAPTION = 22090;
constexpr uint16_t IDS_EXPENDITURE_ACTIVITY_LABEL = 22091;
constexpr uint16_t IDS_EXPENDITURE_WEIGHT_LABEL = 22092;
constexpr uint16_t IDS_EXPENDITURE_NOTE1 = 22093;
constexpr uint16_t IDS_EXPENDITURE_NOTE2 = 22094;

// The about box's texts in the program's own table.
constexpr uint16_t IDS_DISK_UNAVAILABLE = 18;
constexpr uint16_t IDS_DISK_FREE = 19;
constexpr uint16_t IDS_NO_COPROCESSOR = 20;
constexpr uint16_t IDS_COPROCESSOR = 21;
constexpr uint16_t IDS_MEMORY_FREE = 22;
constexpr uint16_t IDS_ABOUT_PRODUCT = 400;
constexpr uint16_t IDS_ABOUT_CAPTION = 401;
constexpr uint16_t IDS_ABOUT_DATA = 402;
constexpr uint16_t IDS_ABOUT_VERSION = 403;
constexpr uint16_t IDS_ABOUT_COPYRIGHT = 404;
