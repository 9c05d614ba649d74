// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A personal food list of `lines` generated lines in a temporary folder, deleted at exit.
std::string MakePersonalFoodFile(int lines);
// A private temporary folder for files written by a benchmark.
std::string ScratchFolder();
// The path of an empty profile in the scratch folder: defaults for every setting.
std::string ScratchProfile();
