// SPDX-License-Identifier: MIT
// mealwise-cli: the program's core for scripts and batch work, without a display.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "core/PersonalFoodFile.h"
#include "core/PrintableText.h"
#include "core/Strings.h"
#include "settings/PersonalFoodPath.h"
#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"

#include <iostream>

namespace {

// Parses a command line in two stages and runs one subcommand from a table. main reads the
// program's own options, finds the subcommand, opens the personal food list and passes the
// remaining arguments to Run. Run parses them against the options that the table row declares,
// settles the energy unit and calls the row's function with standard output. The functions report
// failure by throwing, and Run turns the exception type into an exit status. The same rows also
// supply the usage lines and help texts, so parsing and help stay in step.
constexpr int EXIT_BAD_INPUT = 1;
// Given when the command line itself is wrong: no subcommand, an unknown one, or a CUsageError
// from a subcommand. A CInputError gives 1 instead, so a script can tell a wrong call from wrong
// data.
constexpr int EXIT_MISUSE = 2;

// Looked up only for --version, where it is passed to VersionText beside the command's name.
constexpr uint16_t IDS_PROGRAM_NAME = 2; // "Mealwise Calorie Counter"

// Options more than one subcommand takes.
const CDeclaredOption JSON{{"--json"}, "", "Writes the result as JSON."};
// The three parts are the option's names, the name of its value and its help line. An empty value
// name makes Usage show the option alone, as [--csv]. These shared options are copied into
// SUBCOMMANDS when the table is built, so they must stay above it: objects in one source file are
// initialized in the order they are defined.
const CDeclaredOption CSV{{"--csv"}, "", "Writes comma-separated values for a spreadsheet."};
// The value name is only what the usage shows, as [--paper SIZE]. The accepted sizes appear here
// just as help text, so a new size needs this line changed as well as the code that reads the
// value.
const CDeclaredOption PAPER{{"--paper"}, "SIZE", "letter (the default) or a4."};
// Taken by food, show, print and report. The help text is shared, so it has to stay true for all
// four of them.
const CDeclaredOption DETAILS{
    {"--details"}, "", "Adds fibre, sodium, vitamins, minerals and the other detail values."};
// The unit of the energies a subcommand shows, over the profile's choice.
const CDeclaredOption ENERGY{
    {"--energy"}, "UNIT", "kcal or kj: the unit energies are shown in; the profile's without it."};
// Taken by add and menu, the two subcommands here that write a single day's file.
const CDeclaredOption IN_PLACE{
    {"--in-place"}, "", "Writes over the day directly where its folder takes no new file."};

// A subcommand: its name, its arguments as the usage shows them, what it does and the options
// it takes, besides -h and --help, which every subcommand takes.
struct CSubcommand {
    // Compared exactly and with case by Find, so "Food" is not found. Names must be unique, since
    // the first match wins, and "help" cannot be used because main answers that word before it
    // searches the table.
    const char* pszName;
    // Shown in the usage line only. It does not limit how many arguments are accepted; the
    // function checks that itself, as RunWeightCommand does with ExpectCount(3, 3). A change in
    // one needs the same change in the other.
    const char* pszArguments;
    // Lines are broken by hand with \n, as PrintHelp writes the text unwrapped. The last line
    // carries no line break, because PrintHelp adds the blank line that follows.
    const char* pszHelp;
    // Both the list the parser accepts and the list the help shows. The help option is left out
    // here and appended to a copy where it is needed, so adding it to a row would declare it
    // twice.
    std::vector<CDeclaredOption> options;
    // Returns nothing, and Run gives status 0 after a normal return. A function that has to end
    // with status 1 or 2 must therefore throw CInputError or CUsageError, even if it has already
    // written output.
    void (*pRun)(const CCommandLine&, std::ostream&);
};

// The row order is the order in which PrintOverview lists the subcommands. A new subcommand needs
// only a row here and its function: lookup, option parsing, usage and help all read the row.
// Limits written in the help texts are plain words, so they must be changed together with the
// constants that enforce them, such as the 20 to 65 years of intake.
const CSubcommand SUBCOMMANDS[] = {
    {"food",
     "NUMBER [GRAMS]",
     "The name, nutrients, portions, pyramid servings and menu amounts of a food.\n"
     "GRAMS 0 or none means one portion. --details adds fibre, sodium, vitamins,\n"
     "minerals and more (\"unknown\" where the data has no value). JSON keys: food,\n"
     "grams, name, nutrients [weight, energy, protein, carbohydrate, fat], portions,\n"
     "servings [6 groups], menu_amounts [class 0, 1, 2, 3], details {key: amount or\n"
     "null}.",
     {DETAILS, ENERGY, JSON},
     RunFoodCommand},
    {"group",
     "GROUP",
     "The foods of food group 0 to 29, as list lines \"number;name\".\n"
     "JSON keys: group, name, lines.",
     {JSON},
     RunGroupCommand},
    {"search",
     "PATTERN",
     "Every food whose name holds PATTERN, ignoring case; a leading ! lists the foods\n"
     "whose names do not hold it, a leading space finds the start of a word.\n"
     "Exit status 1 when nothing matches. JSON keys: lines.",
     {JSON},
     RunSearchCommand},
    {"show",
     "DAY",
     "The meals of a day with every entry's nutrients, the meal totals and the day's\n"
     "totals. --csv writes one row per entry for a spreadsheet. --details adds the\n"
     "values beyond the five (a total says \"at least\" where some entries' values\n"
     "are unknown). A total too large to count shows 2147483647 after \">\", and\n"
     "saturated [nutrient names] next to its totals lists it. Control characters in\n"
     "names show as U+FFFD, but in JSON. JSON keys: meals [meal, name, entries [food,\n"
     "grams, name, nutrients, details], totals, fat_percent, details,\n"
     "details_unknown], day [totals, fat_percent, protein_percent,\n"
     "carbohydrate_percent, details, details_unknown].",
     {DETAILS, ENERGY, JSON, CSV},
     RunShowCommand},
    {"add",
     "DAY MEAL FOOD|usda:NUMBER [AMOUNT]",
     "Appends FOOD to meal 0 to 5 (breakfast, morning snack, lunch, afternoon snack,\n"
     "dinner, evening snack) of the day, creating the file when it does not exist.\n"
     "Without AMOUNT the entry is one portion. AMOUNT is grams (150, 150g), portions\n"
     "(1.5, 1,5, 1 1/2, 1/2, 2u), the portion's own word (2 cups, 2 medium), ounces\n"
     "(3oz) or, for a portion that is a volume, millilitres (250ml), from 1 to 10000 g.\n"
     "usda:NUMBER eats a USDA food by one of its measures (--measure TEXT as 'usda'\n"
     "lists them, else the first): it becomes a personal food line \"NAME [MEASURE]\"\n"
     "with a field usda=NUMBER:SEQ, or the same line is used again while it is\n"
     "unchanged; a bare AMOUNT is then a count of the measure (2, 1.5, 1/2).\n"
     "In a folder that takes no new file --in-place writes over the day directly.\n"
     "JSON keys: meal, food, grams, name, entries.",
     {{{"--measure"}, "TEXT", "The measure a USDA food is eaten by: \"1 cup, diced\"."},
      IN_PLACE,
      JSON},
     RunAddCommand},
    {"menu",
     "DAY",
     "Fills the day with a generated well-balanced menu of about N calories, N from\n"
     "800 to 3000, replacing what the day held and creating the file when it does not\n"
     "exist; without --calories the target is a random 1400 to 1599. --seed S, 0 to\n"
     "4294967295, starts the random source from state S, so the same seed and target\n"
     "give the same day. --in-place as for add. JSON keys: target, class, day [as\n"
     "show --json].",
     {{{"--calories"}, "N", "The menu's calorie target, 800 to 3000."},
      {{"--seed"}, "S", "Starts the random source from state S, 0 to 4294967295."},
      IN_PLACE,
      JSON},
     RunMenuCommand},
    {"intake",
     "AGE WEIGHT ACTIVITY CONDITION",
     "The recommended daily intake for an age of 20 to 65 years, an ideal weight of\n"
     "100 to 300 lb, an activity level of 1 (sedentary) to 10 (strenuous) and a\n"
     "condition 0 male, 1 female, 2 pregnant, 3 lactating (first 6 months), 4\n"
     "lactating (second 6 months). JSON keys: energy, protein, carbohydrate\n"
     "(minimum), fat (maximum).",
     {ENERGY, JSON},
     RunIntakeCommand},
    {"weight",
     "HEIGHT SEX AGEGROUP",
     "The desirable weight for a height of 57 to 80 inches, SEX male or female and\n"
     "AGEGROUP 19-34 or over34. JSON keys: low_lb, high_lb, low_kg, high_kg,\n"
     "height_in, height_cm, text.",
     {JSON},
     RunWeightCommand},
    {"print",
     "DAY",
     "The printed nutritional analysis of the day as a PDF: Letter or A4 pages at\n"
     "300 dpi less a quarter inch on every side, in the analysis font of the profile\n"
     "(\"Printer Font\"; its height 0 means that of the default font, 10-point DejaVu\n"
     "Sans). FLAGS picks the nutrient columns as \"Print nutrients\" does: character\n"
     "1 to 5 is 1 for weight, energy, protein, carbohydrate and total fat; the default\n"
     "is the profile's, else all five. The PDF replaces OUT.pdf only once it is whole;\n"
     "with -o - it goes to standard output and nothing else does. An OUT.pdf that is\n"
     "the day itself is refused (status 2), as is a device or pipe. --details adds a\n"
     "page of the day's fibre, sodium, vitamins and minerals with their Daily Value\n"
     "percentages.\n"
     "JSON keys: day, output, pages, nutrients [selected indices].",
     {{{"-o", "--output"}, "OUT.pdf", "Where the PDF goes; - for standard output."},
      {{"--nutrients"}, "FLAGS", "The nutrient columns, as \"Print nutrients\" holds them."},
      PAPER,
      DETAILS,
      JSON},
     RunPrintCommand},
    {"rank",
     "KEY",
     "The built-in and personal foods richest in one value, highest first, ties in\n"
     "food-number order; foods whose value is unknown are left out, and per 100 kcal\n"
     "so are foods without energy. KEY is one of the detail keys (fiber_g, sodium_mg,\n"
     "vitamin_c_mg, ...; 'rank x' lists them). Default per 100 g and the top 20.\n"
     "JSON keys: key, per, foods [food, name, value].",
     {{{"--per"}, "BASIS", "100g (the default), 100kcal or portion."},
      {{"--top"}, "N", "How many foods to list; 20 without it."},
      JSON},
     RunRankCommand},
    {"report",
     "[DAY ...]",
     "One row a day, in the order given or of every date of the range (--last N: the\n"
     "N days ending today, N from 1 to 3660): weight, energy, protein, carbohydrate and\n"
     "total fat, the calorie shares, percent of each reference intake of the profile\n"
     "(marked below, within, above or far above the preferred range) and the six\n"
     "pyramid servings with the fat term; then the average, lowest and highest of\n"
     "each column. -o also writes the table as landscape PDF pages, and for a range a\n"
     "page with the chart of the daily energy. A day that cannot be read is named on\n"
     "standard error and left out, and the status is then 1; when none can be read,\n"
     "nothing is reported. A diary day without a file is listed as missing and left\n"
     "out of the summary; when no day is there the summary rows are left out and the\n"
     "status is 1. A diary day's name is its date. A total too large to count shows\n"
     "\">\" before it. JSON keys: days [day, values, saturated (only then),\n"
     "intake_marks, details, details_unknown | day, missing], average, lowest,\n"
     "highest, details_average, details_lowest, details_highest. --details adds each\n"
     "day's fibre, sodium, vitamins and minerals as columns, and to the PDF pages of\n"
     "them; a total marked >= lacks some entries' values.",
     {{{"-o", "--output"}, "OUT.pdf", "Also writes the table as PDF; - for standard output."},
      {{"--from"}, "DATE", "The first diary day of the range."},
      {{"--to"}, "DATE", "The last diary day of the range."},
      {{"--last"}, "N", "The N diary days ending today."},
      PAPER,
      DETAILS,
      JSON,
      CSV},
     RunReportCommand},
    {"find",
     "WORDS...",
     "Every food of the built-in table, the personal list and the USDA table whose\n"
     "name has words starting with each of WORDS, in any order, ignoring case and\n"
     "accents; a word of four letters or more also finds names one typing error\n"
     "away, and spelling variants (yoghurt, yogurt) find each other. Best first:\n"
     "favourites (favourites.txt beside the personal list), foods eaten lately in\n"
     "the diary, fewer typing errors, names of fewer words, built-in and personal\n"
     "before USDA foods, then by number. A USDA food eaten before is listed as its\n"
     "personal line. Each line shows a food's first measure (a built-in or personal\n"
     "food's portion) with its grams and energy. Exit status 1 when nothing matches.\n"
     "JSON keys: query, foods [source, food, usda, name, measure, grams, energy].",
     {{{"--source"}, "SOURCE", "all (the default), builtin, personal or usda."},
      {{"--top"}, "N", "How many foods to list; 20 without it."},
      JSON},
     RunFindCommand},
    {"usda",
     "NUMBER",
     "A food of the USDA table (SR21) by its number: its long description, its food\n"
     "group, its values per 100 g (\"unknown\" where USDA has none) and its measures\n"
     "with their grams, as WEIGHT lists them, then 100 g and 1 oz. JSON keys: usda,\n"
     "name, group, per_100g {energy, protein, carbohydrate, fat, detail keys: amount\n"
     "or null}, measures [text, grams].",
     {JSON},
     RunUsdaCommand},
    {"personal",
     "list | add NAME ... | edit FOOD NAME ... | remove FOOD | recipe DAY MEAL NAME",
     "The personal food list, userfood.txt; FOOD is a food number, 643 + line.\n"
     "  personal list [--json]\n"
     "  personal add NAME PORTION ENERGY PROTEIN CARB FAT [GROUP] [KEY=VALUE...]\n"
     "  personal edit FOOD NAME PORTION ENERGY PROTEIN CARB FAT [GROUP] [KEY=VALUE...]\n"
     "  personal remove FOOD\n"
     "  personal recipe DAY MEAL NAME [--servings N]\n"
     "list shows every food but the removed ones; JSON keys: foods [food, name,\n"
     "nutrients, group, details]. add appends a line, edit rewrites the food's line in\n"
     "place, keeping detail fields not given (KEY= drops one), and remove puts a line\n"
     "\"(removed)\" in its place, so no other food changes its number. The numbers lie\n"
     "between 0 and 32767, GROUP is the pyramid group 1 to 6 or 0 for none, and the\n"
     "name holds no double quote; the name and numbers take at most 197 characters,\n"
     "detail fields lengthen the line, and a line of any length is read. recipe appends\n"
     "meal 0 to 5 of the day as the food NAME [recipe]: its totals divided by N\n"
     "servings (1 without --servings), in the pyramid group with most of its servings.\n"
     "Each prints the food number it wrote; other lines stay byte for byte.",
     {{{"--servings"}, "N", "The servings a recipe makes; 1 without it."}, JSON},
     RunPersonalCommand},
    {"body",
     "weigh ... | water ... | exercise ... | remove ... | goal ... | show",
     "The body log, body.tsv in the diary folder: weight, body fat, water and exercise.\n"
     "  body weigh [DATE] WEIGHT[kg|lb] [--fat PCT]\n"
     "  body water [DATE] ML\n"
     "  body exercise [DATE] ACTIVITY MINUTES\n"
     "  body remove DATE KIND [INDEX]\n"
     "  body goal WEIGHT[kg|lb] PACE | none\n"
     "  body show [--from DATE --to DATE | --last N] [--json | --csv]\n"
     "DATE is YYYY-MM-DD, today or yesterday; without it, today. A weight without a unit\n"
     "is in the unit of Options, Weights in Kilograms (pounds by default); it lies within\n"
     "20 to 700 lb with at most two decimals. Body fat is 1 to 75 %, water 0 to 20000 ml\n"
     "a day (a new value replaces the day's), ACTIVITY one of the ten by its number 0 to\n"
     "9 or its name in any case (quoted: \"running fast\"), MINUTES 1 to 1440; a day has\n"
     "one weight, body fat and water and any number of exercise entries. remove takes\n"
     "KIND weight, fat, water or exercise, and INDEX the day's exercise entry from 1.\n"
     "goal stores the goal weight and the pace a week: 0.25, 0.5, 0.75 or 1 kg, or 0.5,\n"
     "1, 1.5 or 2 lb. Each change prints what it wrote; JSON keys: date, kind, value,\n"
     "unit (activity for exercise). show lists every day of the range (--last 30 by\n"
     "default): weight, trend, body fat, water, exercise and the energy burned, then the\n"
     "goal. The trend starts at the first weight logged and moves each day a tenth of\n"
     "the way to that day's weight. JSON keys: unit, days [date, weight, trend, fat,\n"
     "water_ml, exercise [activity, minutes, kcal], burned], goal {weight,\n"
     "pace_per_week, rate_per_week, energy, reach_date, projected_date} or null.",
     {{{"--fat"}, "PCT", "Also logs the day's body fat, 1 to 75 %."},
      {{"--from"}, "DATE", "The first day shown."},
      {{"--to"}, "DATE", "The last day shown."},
      {{"--last"}, "N", "The N days ending today; 30 without a range."},
      JSON,
      CSV},
     RunBodyCommand},
    {"export",
     "",
     "Writes the diary's days (every day file, or those of --from/--to or --last) as\n"
     "JSON (the default) or CSV, to standard output or to -o FILE. --format json:\n"
     "{version: 1, days [date, entries [meal, food, name, grams], totals], personal\n"
     "[the personal list's lines], body [the body log's lines]}, which import reads\n"
     "back whole. --format entries: one row per eaten entry (date, meal, food, name,\n"
     "grams, weight, energy, protein, carbohydrate, fat and the detail keys).\n"
     "--format days: one row per day with its totals. With kJ the energy column is\n"
     "energy_kj. A day that cannot be read is named on standard error and left out,\n"
     "and the status is then 1.",
     {{{"--from"}, "DATE", "The first diary day of the range."},
      {{"--to"}, "DATE", "The last diary day of the range."},
      {{"--last"}, "N", "The N diary days ending today."},
      {{"--format"}, "FORMAT", "entries, days or json (the default)."},
      {{"-o", "--output"}, "FILE", "Where the export goes; - or none for standard output."},
      ENERGY},
     RunExportCommand},
    {"import",
     "FILE",
     "Reads what export writes, or a CSV of another tracker whose header names its\n"
     "columns in any order and case: date, meal, food or name, grams or amount, and\n"
     "optionally energy (or energy_kj), protein, carbohydrate and fat. A row's food is\n"
     "its number or its exact name, with or without the bracketed portion; its meal\n"
     "0 to 5, a meal's name, or breakfast, lunch, dinner or snack. A food that is not\n"
     "known becomes a personal food from the row's values; a row without them is not\n"
     "imported. Prints what would change, then writes it: days new, days that would\n"
     "change, personal foods to add and rows not imported with the reason. When a day\n"
     "holds other entries --add appends to it, --replace replaces it and --skip\n"
     "keeps it; without one of them nothing is written and the status is 1.\n"
     "JSON keys: days_new, days_changed, foods_added, rows_skipped [row, why].",
     {{{"--dry-run"}, "", "Prints what would change and writes nothing."},
      {{"--replace"}, "", "Replaces the days that hold other entries."},
      {{"--add"}, "", "Adds the rows to the days that hold other entries."},
      {{"--skip"}, "", "Leaves the days that hold other entries as they are."},
      JSON},
     RunImportCommand},
    {"backup",
     "-o FILE",
     "Writes one zip archive of every file the program keeps for the user: the\n"
     "profile, the personal food list, the body log and the diary's days, byte for\n"
     "byte, with manifest.json {program, version, created, files [path, size,\n"
     "sha256]}. The archive replaces FILE only once it is whole.\n"
     "JSON keys: output, files.",
     {{{"-o", "--output"}, "FILE", "Where the backup goes."}, JSON},
     RunBackupCommand},
    {"restore",
     "FILE",
     "Checks a backup against its manifest (a damaged archive, or one without it, is\n"
     "refused), prints the files that are new and those that differ from the ones\n"
     "now kept, and writes the new ones. --replace also writes over those that\n"
     "differ, --skip keeps them; with neither, a file that differs makes it write\n"
     "nothing and exit 1. JSON keys: files_new, files_changed.",
     {{{"--dry-run"}, "", "Prints what would change and writes nothing."},
      {{"--replace"}, "", "Writes over the files that differ."},
      {{"--skip"}, "", "Keeps the files that differ."},
      JSON},
     RunRestoreCommand},
};

// "show FILE.mw4 [--json] [--csv]": the options as the table declares them.
std::string Usage(const CSubcommand& sub) {
    // For food this gives "food NUMBER [GRAMS] [--details] [--energy UNIT] [--json]", with the
    // options in the order of the row.
    std::string usage = std::string(sub.pszName) + " " + sub.pszArguments;
    for (const CDeclaredOption& option : sub.options) {
        // Only the first name is shown, so an option declared as -o and --output appears as [-o
        // OUT.pdf]; the other name is left to the option list of the full help. Every declared
        // option needs at least one name, since front() on an empty list is undefined.
        usage += " [" + option.names.front();
        if (!option.strValueName.empty())
            usage += " " + option.strValueName;
        usage += "]";
    }
    return usage;
}

// The caller picks the stream. Help that was asked for goes to standard output, while the same
// text after a wrong call goes to standard error, so that a script capturing the output does not
// take it for a result.
void PrintOverview(std::ostream& out) {
    out << "Usage: mealwise-cli [-h | --help | --version]\n"
           "       mealwise-cli SUBCOMMAND [ARGUMENTS] [OPTIONS]\n\n";
    // Prints one line for each subcommand. The longer help text is held back for SUBCOMMAND
    // --help, to keep this list short.
    for (const CSubcommand& sub : SUBCOMMANDS)
        out << "  " << Usage(sub) << "\n";
    // The path of the personal food list is asked for while printing, so the text names the place
    // that applies in this run's environment and not just the rule for finding it.
    out << "\nDAY is a day file FILE.mw4, - for standard input, or a date YYYY-MM-DD, today\n"
           "or yesterday for that day of the diary: YYYY-MM-DD.mw4 in $MEALWISE_DIARY, else in\n"
           "$XDG_DATA_HOME/mealwise/diary, else in ~/.local/share/mealwise/diary. An existing\n"
           "file of the name wins. A diary day without a file is an empty day.\n"
           "\n'mealwise-cli SUBCOMMAND --help' tells more. Options take their values as\n"
           "--option VALUE or --option=VALUE, and -- ends the options. Personal foods are read\n"
           "from "
        << DefaultPersonalFoodPath() << " ($MEALWISE_FOODS, else $XDG_DATA_HOME/mealwise/\n"
        << "userfood.txt, else ~/.local/share/mealwise/userfood.txt).\n"
        << "Exit status: 0 done, 1 bad input, 2 misuse.\n";
}

// The pointer leads into the static table, so it stays valid for the whole run and must not be
// deleted. Null means that no row has the name, which main reports as misuse.
const CSubcommand* Find(const std::string& name) {
    for (const CSubcommand& sub : SUBCOMMANDS) {
        if (name == sub.pszName)
            return &sub;
    }
    return nullptr;
}

// The energy unit of the run: --energy, else "Options" "Kilojoules" of the profile.
void SetEnergyUnit(const CCommandLine& line) {
    // The profile's unit is loaded first and stands when --energy is absent. This runs for every
    // subcommand, also for those that do not declare the option, so they follow the profile too.
    ProgramState().LoadEnergyUnit(Profile());
    const std::optional<std::string> unit = line.Value("--energy");
    if (!unit)
        return;
    // The spelling must match exactly: "kJ" or "KJ" is refused. The exception is thrown inside
    // Run's try block before the subcommand starts, so a wrong unit ends with status 2 and the
    // usage line, and nothing has been computed or written by then.
    if (*unit != "kcal" && *unit != "kj")
        throw CUsageError("--energy takes kcal or kj, not " + *unit);
    // Stored in the shared program state and not handed on as an argument. Code that shows
    // energies, such as RunIntakeCommand, reads it from there.
    ProgramState().SetEnergyUnit(*unit == "kj" ? EEnergyUnit::Kilojoules : EEnergyUnit::Calories);
}

// Puts together the usage line, the row's help text and the option list. The help option is added
// to a copy, so it appears in the list below but not in the usage line, which Usage builds from
// the row itself.
void PrintHelp(const CSubcommand& sub) {
    std::vector<CDeclaredOption> options = sub.options;
    options.push_back(HelpOption());
    std::cout << "Usage: mealwise-cli " << Usage(sub) << "\n\n"
              << sub.pszHelp << "\n\nOptions:\n"
              << OptionHelpText(options);
}

// Returns the exit status of the whole program: 0 after help or a normal return, 2 for CUsageError
// and 1 for CInputError. It expects the arguments without the subcommand's name and the personal
// food list already opened.
int Run(const CSubcommand& sub, const std::vector<std::string>& args) {
    // A copy, because the table is constant and the help option must be known to the parser as
    // well.
    std::vector<CDeclaredOption> options = sub.options;
    options.push_back(HelpOption());
    CParsedArguments parsed = ParseArguments(args, options);
    // Help is answered before the arguments are checked, so "weight --help" prints its text
    // although weight demands three arguments.
    if (parsed.Has("--help")) {
        PrintHelp(sub);
        return 0;
    }
    try {
        // Moves the parsed arguments out, so parsed must not be read after this line. It stands
        // inside the try block so that a usage or input error thrown while the line is built also
        // becomes a message and a status.
        const CCommandLine line(std::move(parsed));
        // Has to come before the call below, because the subcommand formats energies in whatever
        // unit is set at that moment.
        SetEnergyUnit(line);
        sub.pRun(line, std::cout);
        return 0;
    } catch (const CUsageError& error) {
        // Messages can repeat text the user typed, as Choice in the intake and weight commands
        // does, so they pass through PrintableText before they reach the terminal. The usage line
        // is added only here, where the form of the call was wrong.
        std::cerr << "mealwise-cli " << sub.pszName << ": " << PrintableText(error.what()) << "\n"
                  << "Usage: mealwise-cli " << Usage(sub) << "\n";
        return EXIT_MISUSE;
    } catch (const CInputError& error) {
        // No usage line follows, as the call was well formed and only a value or a file was not
        // acceptable.
        std::cerr << "mealwise-cli " << sub.pszName << ": " << PrintableText(error.what()) << "\n";
        return EXIT_BAD_INPUT;
    }
}

} // namespace

// Options before the subcommand are the program's own; everything after its name is its own.
int main(int argc, char** argv) {
    // Parsing stops taking options at the first argument. For "food 12 --json" the arguments are
    // "food", "12" and "--json", and --json is left for Run, which knows the options of food.
    // Without this mode the parser would meet --json here, where only help and version are
    // declared.
    const CParsedArguments line =
        ParseArguments(std::vector<std::string>(argv + 1, argv + argc),
                       {HelpOption(), VersionOption()}, COptionsAfterArguments::Arguments);
    // Version and help are answered first, before any error is reported and before the personal
    // food list is looked for, so they do not depend on the user's files.
    if (line.Has("--version")) {
        std::cout << VersionText("mealwise-cli", std::string(GetString(IDS_PROGRAM_NAME))) << "\n";
        return 0;
    }
    // The bare word works like the option. The check for an empty list comes first because
    // arguments[0] may only be read when there is one.
    if (line.Has("--help") || (!line.arguments.empty() && line.arguments[0] == "help")) {
        PrintOverview(std::cout);
        return 0;
    }
    // Two cases share the overview and status 2: an option that could not be parsed, which gets
    // its message first, and a call without a subcommand, which gets the overview alone.
    if (!line.strError.empty() || line.arguments.empty()) {
        if (!line.strError.empty())
            std::cerr << "mealwise-cli: " << PrintableText(line.strError) << "\n\n";
        PrintOverview(std::cerr);
        return EXIT_MISUSE;
    }
    // At least one argument is certain here, since the empty list was turned away above.
    const CSubcommand* sub = Find(line.arguments[0]);
    if (!sub) {
        // The word comes straight from the command line and may hold control characters, so it is
        // made printable before it is echoed.
        std::cerr << "mealwise-cli: unknown subcommand " << PrintableText(line.arguments[0])
                  << "\n\n";
        PrintOverview(std::cerr);
        return EXIT_MISUSE;
    }
    // Looked up only once the subcommand is known, so a mistyped name ends the run before the food
    // list is touched. A request for a subcommand's own help still passes through here, as Run is
    // the one that recognizes it.
    const CPersonalFoodPlace foods = FindPersonalFoodList();
    // The notice goes to standard error and the run continues. On standard output it would end up
    // inside the JSON, CSV or PDF that a subcommand may write there.
    if (foods.bFromCurrentFolder)
        std::cerr << "mealwise-cli: " << PrintableText(PersonalFoodMovedMessage(foods)) << "\n";
    // The list is shared through PersonalFoods() and not passed to Run, so it must be opened
    // before any subcommand starts.
    PersonalFoods().Open(foods.strPath);
    // Drops the subcommand's name: "food", "12", "--json" becomes "12", "--json", so positions
    // count from 0 at the first real argument, as in line.Number(0, "AGE", ...). With the name
    // alone the range is empty, and Run gets an empty list.
    return Run(*sub, std::vector<std::string>(line.arguments.begin() + 1, line.arguments.end()));
}
