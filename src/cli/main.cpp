// mealwise-cli: the program's core for scripts and batch work, without a display.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "core/PersonalFoodFile.h"

#include <iostream>

namespace {

constexpr int EXIT_BAD_INPUT = 1;
constexpr int EXIT_MISUSE = 2;

struct CSubcommand {
    const char* pszName;
    const char* pszUsage;
    const char* pszHelp;
    void (*pRun)(const std::vector<std::string>&, std::ostream&);
};

const CSubcommand SUBCOMMANDS[] = {
    {"food", "food NUMBER [GRAMS] [--json]",
     "The name, nutrients, portions, pyramid servings and menu amounts of a food.\n"
     "GRAMS 0 or none means one portion. JSON keys: food, grams, name, nutrients\n"
     "[weight, energy, protein, carbohydrate, fat], portions, servings [6 groups],\n"
     "menu_amounts [class 0, 1, 2, 3].",
     RunFoodCommand},
    {"group", "group GROUP [--json]",
     "The foods of food group 0 to 29, as list lines \"number;name\".\n"
     "JSON keys: group, name, lines.",
     RunGroupCommand},
    {"search", "search PATTERN [--json]",
     "Every food whose name holds PATTERN, ignoring case; a leading ! lists the foods\n"
     "whose names do not hold it, a leading space finds the start of a word.\n"
     "Exit status 1 when nothing matches. JSON keys: lines.",
     RunSearchCommand},
    {"show", "show FILE.mw4 [--json | --csv]",
     "The meals of a day with every entry's nutrients, the meal totals and the day's\n"
     "totals. --csv writes one row per entry for a spreadsheet. JSON keys: meals\n"
     "[meal, name, entries [food, grams, name, nutrients], totals, fat_percent], day\n"
     "[totals, fat_percent, protein_percent, carbohydrate_percent]. A total too large\n"
     "to count shows 2147483647 after \">\", and saturated [nutrient names] next to\n"
     "its totals lists it. Control characters in names show as U+FFFD, but in JSON.",
     RunShowCommand},
    {"add", "add FILE.mw4 MEAL FOOD [GRAMS] [--in-place] [--json]",
     "Appends FOOD to meal 0 to 5 (breakfast, morning snack, lunch, afternoon snack,\n"
     "dinner, evening snack) of the day, creating the file when it does not exist.\n"
     "Without GRAMS the entry is one portion; GRAMS lies between 1 and 10000.\n"
     "In a folder that takes no new file --in-place writes over the day directly.\n"
     "JSON keys: meal, food, grams, name, entries.",
     RunAddCommand},
    {"menu", "menu [--calories N] [--seed S] FILE.mw4 [--in-place] [--json]",
     "Fills the day with a generated well-balanced menu of about N calories, N from\n"
     "800 to 3000, replacing what the day held and creating the file when it does not\n"
     "exist; without --calories the target is a random 1400 to 1599. --seed S, 0 to\n"
     "4294967295, starts the random source from state S, so the same seed and target\n"
     "give the same day. --in-place as for add. JSON keys: target, class, day [as\n"
     "show --json].",
     RunMenuCommand},
    {"intake", "intake AGE WEIGHT ACTIVITY CONDITION [--json]",
     "The recommended daily intake for an age of 20 to 65 years, an ideal weight of\n"
     "100 to 300 lb, an activity level of 1 (sedentary) to 10 (strenuous) and a\n"
     "condition 0 male, 1 female, 2 pregnant, 3 lactating (first 6 months), 4\n"
     "lactating (second 6 months). JSON keys: nutrients [1, energy, protein,\n"
     "minimum carbohydrate, maximum fat].",
     RunIntakeCommand},
    {"weight", "weight HEIGHT SEX AGEGROUP [--json]",
     "The desirable weight for a height of 57 to 80 inches, SEX male or female and\n"
     "AGEGROUP 19-34 or over34. JSON keys: height_text, weight_text.",
     RunWeightCommand},
    {"print", "print FILE.mw4 -o OUT.pdf [--nutrients FLAGS] [--json]",
     "The printed nutritional analysis of the day as a PDF: Letter pages at 300 dpi\n"
     "with a printable area of 8 by 10.5 inches, in the analysis font of the profile\n"
     "(\"Printer Font\"; its height 0 means that of the default font, 10-point DejaVu\n"
     "Sans). FLAGS picks the nutrient columns as \"Print nutrients\" does: character\n"
     "1 to 5 is 1 for weight, energy, protein, carbohydrate and total fat; the default\n"
     "is the profile's, else all five. The PDF replaces OUT.pdf only once it is whole;\n"
     "an OUT.pdf that is the day itself is refused (status 2), as is a device or pipe.\n"
     "JSON keys: day, output, pages, nutrients [selected indices].",
     RunPrintCommand},
    {"report", "report DAY.mw4 [DAY.mw4 ...] [-o OUT.pdf] [--json | --csv]",
     "One row a day, in the order given: weight, energy, protein, carbohydrate and\n"
     "total fat, the calorie shares, percent of each reference intake of the profile\n"
     "(marked below, within, above or far above the preferred range) and the six\n"
     "pyramid servings with the fat term; then the average, lowest and highest of\n"
     "each column. -o also writes the table as landscape PDF pages. A day that cannot\n"
     "be read is named on standard error and left out, and the status is then 1.\n"
     "A total too large to count shows \">\" before it; JSON keys: days [day, values,\n"
     "saturated (only then), intake_marks], average, lowest, highest.",
     RunReportCommand},
    {"personal", "personal list [--json] | add ... | edit FOOD ... | remove FOOD | recipe ...",
     "The personal food list, userfood.txt; FOOD is a food number, 643 + line.\n"
     "  personal list [--json]\n"
     "  personal add NAME PORTION ENERGY PROTEIN CARB FAT [GROUP] [KEY=VALUE...]\n"
     "  personal edit FOOD NAME PORTION ENERGY PROTEIN CARB FAT [GROUP] [KEY=VALUE...]\n"
     "  personal remove FOOD\n"
     "  personal recipe DAY.mw4 MEAL NAME [--servings N]\n"
     "list shows every food but the removed ones; JSON keys: foods [food, name,\n"
     "nutrients, group, details]. add appends a line, edit rewrites the food's line in\n"
     "place, keeping detail fields not given (KEY= drops one), and remove puts a line\n"
     "\"(removed)\" in its place, so no other food changes its number. The numbers lie\n"
     "between 0 and 32767, GROUP is the pyramid group 1 to 6 or 0 for none, and the\n"
     "name holds no double quote, in a line of at most 197 characters. recipe appends\n"
     "meal 0 to 5 of the day as the food NAME [recipe]: its totals divided by N\n"
     "servings (1 without --servings), in the pyramid group with most of its servings.\n"
     "Each prints the food number it wrote; other lines stay byte for byte.",
     RunPersonalCommand},
};

void PrintOverview(std::ostream& out) {
    out << "Usage: mealwise-cli SUBCOMMAND [ARGUMENTS] [--json]\n\n";
    for (const CSubcommand& sub : SUBCOMMANDS)
        out << "  " << sub.pszUsage << "\n";
    out << "\n'mealwise-cli SUBCOMMAND --help' tells more. Personal foods are read from\n"
           "userfood.txt in the current folder. Exit status: 0 done, 1 bad input, 2 misuse.\n";
}

const CSubcommand* Find(const std::string& name) {
    for (const CSubcommand& sub : SUBCOMMANDS) {
        if (name == sub.pszName)
            return &sub;
    }
    return nullptr;
}

int Run(const CSubcommand& sub, const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help") {
            std::cout << "Usage: mealwise-cli " << sub.pszUsage << "\n\n" << sub.pszHelp << "\n";
            return 0;
        }
    }
    try {
        sub.pRun(args, std::cout);
        return 0;
    } catch (const CUsageError& error) {
        std::cerr << "mealwise-cli " << sub.pszName << ": " << error.what() << "\n"
                  << "Usage: mealwise-cli " << sub.pszUsage << "\n";
        return EXIT_MISUSE;
    } catch (const CInputError& error) {
        std::cerr << "mealwise-cli " << sub.pszName << ": " << error.what() << "\n";
        return EXIT_BAD_INPUT;
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintOverview(std::cerr);
        return EXIT_MISUSE;
    }
    if (args[0] == "--help" || args[0] == "help") {
        PrintOverview(std::cout);
        return 0;
    }
    const CSubcommand* sub = Find(args[0]);
    if (!sub) {
        std::cerr << "mealwise-cli: unknown subcommand " << args[0] << "\n\n";
        PrintOverview(std::cerr);
        return EXIT_MISUSE;
    }
    PersonalFoods().Open("userfood.txt");
    return Run(*sub, std::vector<std::string>(args.begin() + 1, args.end()));
}
