#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DayJson.h"
#include "core/DayFile.h"
#include "core/Random.h"
#include "menugen/MenuGenerator.h"
#include "menugen/PlnDocMenuHost.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <optional>
#include <sys/stat.h>

namespace {

// The range the menu options dialog accepts.
constexpr int MIN_MENU_CALORIES = 800;
constexpr int MAX_MENU_CALORIES = 3000;

struct CMenuArguments {
    std::vector<std::string> rest; // everything but the two options that take a value
    std::optional<std::string> calories;
    std::optional<std::string> seed;
};

CMenuArguments SplitValueOptions(const std::vector<std::string>& args) {
    CMenuArguments split;
    for (size_t i = 0; i < args.size(); ++i) {
        std::optional<std::string>* value = args[i] == "--calories" ? &split.calories
                                            : args[i] == "--seed"   ? &split.seed
                                                                    : nullptr;
        if (!value) {
            split.rest.push_back(args[i]);
            continue;
        }
        if (i + 1 == args.size())
            throw CUsageError(args[i] + " needs a value");
        if (value->has_value())
            throw CUsageError(args[i] + " given twice");
        *value = args[++i];
    }
    return split;
}

int64_t WholeNumber(const std::string& text, const char* what, int64_t min, int64_t max) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw CInputError(std::string(what) + " must be a whole number: " + text);
    if (value < min || value > max)
        throw CInputError(std::string(what) + " must lie between " + std::to_string(min) + " and " +
                          std::to_string(max) + ": " + text);
    return value;
}

// Without a seed the source starts as the program's does, from the clock.
void SeedProgramRandom(const std::optional<std::string>& seed) {
    if (seed) {
        ProgramRandom().Seed(static_cast<uint32_t>(WholeNumber(*seed, "--seed", 0, UINT32_MAX)));
        return;
    }
    const auto sinceStart = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    ProgramRandom().Seed(
        StartupSeed(static_cast<uint32_t>(sinceStart.count()), std::time(nullptr)));
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// The generated day replaces the old one, but a file that is not a day is refused rather than
// overwritten.
CPlnDoc LoadOrNewDay(const std::string& path) {
    CPlnDoc doc;
    if (!FileExists(path))
        return doc;
    const CDayFileResult loaded = LoadDayFile(path, doc);
    if (!loaded.bOk)
        throw CInputError(loaded.strMessage);
    return doc;
}

} // namespace

void RunMenuCommand(const std::vector<std::string>& args, std::ostream& out) {
    const CMenuArguments split = SplitValueOptions(args);
    const CCommandLine line(split.rest, {"--json"});
    line.ExpectCount(1, 1);
    const std::string& path = line.At(0);
    const auto option =
        static_cast<int16_t>(split.calories ? WholeNumber(*split.calories, "--calories",
                                                          MIN_MENU_CALORIES, MAX_MENU_CALORIES)
                                            : 0);
    SeedProgramRandom(split.seed);

    CPlnDoc doc = LoadOrNewDay(path);
    CPlnDocMenuHost host(doc);
    const CMenuTarget target = GenerateMenu(option, host);
    const CDayFileResult saved = SaveDayFile(path, doc);
    if (!saved.bOk)
        throw CInputError(saved.strMessage);

    if (!line.Has("--json")) {
        out << "A " << target.nCalories << "-calorie menu of menu calorie class " << target.nClass
            << " in " << path << ": " << doc.GetEntryCount() << " foods, "
            << doc.GetDayNutrients()[NUTRIENT_ENERGY] << " Cal\n";
        return;
    }
    CJsonWriter json;
    json.BeginObject().Key("target").Value(int64_t{target.nCalories});
    json.Key("class").Value(int64_t{target.nClass}).Key("day");
    WriteDayJson(json, doc);
    out << json.EndObject().Text();
}
