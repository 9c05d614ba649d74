// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DayArgument.h"
#include "cli/DayJson.h"
#include "cli/FileOutput.h"
#include "core/DayEditor.h"
#include "core/DayFile.h"
#include "core/Random.h"
#include "menugen/MenuGenerator.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace {

// The range the menu options dialog accepts.
constexpr int MIN_MENU_CALORIES = 800;
constexpr int MAX_MENU_CALORIES = 3000;

// Without a seed the source starts as the program's does, from the clock.
void SeedProgramRandom(const std::optional<std::string>& seed) {
    if (seed) {
        // Any 32-bit value is accepted, so the cast loses nothing; a fixed seed makes the
        // generator's random source start from the same state on each run.
        ProgramRandom().Seed(static_cast<uint32_t>(WholeNumber(*seed, "--seed", 0, UINT32_MAX)));
        return;
    }
    const auto sinceStart = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // The millisecond count is cut to its low 32 bits, which wrap about every 49.7 days; as a seed
    // it needs to vary, not to measure time.
    ProgramRandom().Seed(
        StartupSeed(static_cast<uint32_t>(sinceStart.count()), std::time(nullptr)));
}

} // namespace

void RunMenuCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(1, 1);
    const CDayArgument day = ResolveDayArgument(line.At(0));
    const std::optional<std::string> calories = line.Value("--calories");
    const auto option = static_cast<int16_t>(
        calories ? WholeNumber(*calories, "--calories", MIN_MENU_CALORIES, MAX_MENU_CALORIES) : 0);
    SeedProgramRandom(line.Value("--seed"));

    // The generated day replaces the old one, but a file that is not a day is refused rather
    // than overwritten.
    const CFileLock lock = LockDayArgument(day);
    CPlnDoc doc = LoadDayArgument(day, CMissingDay::Empty);
    CDayEditor editor(doc);
    const CMenuTarget target = GenerateMenu(option, editor);
    SaveDayArgument(day, doc, line.Has("--in-place"));

    if (!line.Has("--json")) {
        out << "A " << target.nCalories << "-calorie menu of menu calorie class " << target.nClass
            << " in " << day.strPath << ": " << doc.GetEntryCount() << " foods, "
            << doc.GetDayNutrients()[NUTRIENT_ENERGY] << " Cal\n";
        return;
    }
    CJsonWriter json;
    json.BeginObject().Key("target").Value(int64_t{target.nCalories});
    json.Key("class").Value(int64_t{target.nClass}).Key("day");
    WriteDayJson(json, doc);
    out << json.EndObject().Text();
}
