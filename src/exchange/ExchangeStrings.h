// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Texts of export, import, backup and restore (resources/strings/exchange.tsv).
constexpr uint16_t IDS_IMPORT_NOT_UTF8 = 27800;
constexpr uint16_t IDS_IMPORT_NO_COLUMN = 27801; // %1 the column
constexpr uint16_t IDS_IMPORT_UNKNOWN_FORMAT = 27802;
constexpr uint16_t IDS_IMPORT_BAD_JSON = 27803;   // %1 what is wrong
constexpr uint16_t IDS_IMPORT_OPEN_QUOTE = 27804; // %1 the row
constexpr uint16_t IDS_IMPORT_DAY_TOTALS = 27805;
constexpr uint16_t IDS_ROW_BAD_DATE = 27810;
constexpr uint16_t IDS_ROW_BAD_MEAL = 27811;
constexpr uint16_t IDS_ROW_NO_FOOD = 27812;
constexpr uint16_t IDS_ROW_BAD_GRAMS = 27813;
constexpr uint16_t IDS_ROW_DAY_UNREADABLE = 27815; // %1 the date, %2 the reason
constexpr uint16_t IDS_ROW_REMOVED_FOOD = 27816;
constexpr uint16_t IDS_ROW_BAD_VALUES = 27817;
constexpr uint16_t IDS_ROW_BAD_NEW_FOOD = 27818; // %1 the refusal
constexpr uint16_t IDS_ROW_SHORT = 27819;
constexpr uint16_t IDS_PREVIEW_DAYS_NEW = 27820;     // %1 the dates
constexpr uint16_t IDS_PREVIEW_DAYS_CHANGED = 27821; // %1 the dates
constexpr uint16_t IDS_PREVIEW_FOODS_ADDED = 27822;  // %1 the names
constexpr uint16_t IDS_PREVIEW_ROWS_SKIPPED = 27823; // %1 the count
constexpr uint16_t IDS_PREVIEW_ROW = 27824;          // %1 the row, %2 why
constexpr uint16_t IDS_PREVIEW_NOTHING = 27825;
constexpr uint16_t IDS_IMPORT_ASK_CHANGED = 27826;
constexpr uint16_t IDS_IMPORT_FAILED = 27827; // %1 the failure
constexpr uint16_t IDS_IMPORT_CANCELLED = 27828;
constexpr uint16_t IDS_UNDO_FAILED = 27829; // %1 the path, %2 the reason
constexpr uint16_t IDS_IMPORT_LIST_CHANGED = 27830;
constexpr uint16_t IDS_EXPORT_DAY_UNREADABLE = 27831; // %1 the date, %2 the reason
constexpr uint16_t IDS_PREVIEW_BODY_CHANGED = 27832;
constexpr uint16_t IDS_BACKUP_DAMAGED = 27840;       // %1 why
constexpr uint16_t IDS_BACKUP_NO_MANIFEST = 27841;
constexpr uint16_t IDS_BACKUP_FOREIGN_FILE = 27842;  // %1 the name
constexpr uint16_t IDS_BACKUP_FILE_MISMATCH = 27843; // %1 the name
constexpr uint16_t IDS_BACKUP_READ_FAILED = 27844;   // %1 the path
constexpr uint16_t IDS_RESTORE_FILES_NEW = 27845;    // %1 the names
constexpr uint16_t IDS_RESTORE_FILES_CHANGED = 27846;
constexpr uint16_t IDS_RESTORE_FILES_SAME = 27847; // %1 the count
constexpr uint16_t IDS_RESTORE_CANCELLED = 27848;
constexpr uint16_t IDS_RESTORE_FAILED = 27849; // %1 the failure
constexpr uint16_t IDS_RESTORE_ASK_CHANGED = 27850;
