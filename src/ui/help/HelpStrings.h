// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Texts of the help window, in resources/strings/help.tsv.
constexpr uint16_t IDS_HELP_TITLE = 24000;
constexpr uint16_t IDS_HELP_PAGE_TITLE = 24001; // with the page's title
constexpr uint16_t IDS_HELP_BACK = 24002;
constexpr uint16_t IDS_HELP_FORWARD = 24003;
constexpr uint16_t IDS_HELP_INDEX = 24004;
