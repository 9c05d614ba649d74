// SPDX-License-Identifier: MIT
// mealwise-cli personal: the personal food list read and changed through the program's rules.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DayArgument.h"
#include "cli/Output.h"
#include "core/DayFile.h"
#include "core/FoodDetails.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodScope.h"
#include "core/PersonalFoodWrite.h"
#include "core/PlnDoc.h"
#include "core/Strings.h"

namespace {

// Lists and changes the personal food list. Listing walks the file's lines one by one and hands
// those still in use to a text or JSON visitor. Adding, editing, removing and making a recipe each
// build one change and pass it to Write, which reports failure or prints the resulting number.
// Outside, a food is known by the built-in count plus its zero-based line index; inside a change
// only the index is used, so the offset is added or taken off at that border.
constexpr int LAST_PERSONAL_FOOD = BUILTIN_FOOD_COUNT + PERSONAL_FOOD_MAX_COUNT - 1;
constexpr size_t FIRST_VALUE_ARG = 1; // after NAME
const char* const VALUE_NAMES[NUTRIENT_COUNT] = {"PORTION", "ENERGY", "PROTEIN", "CARB", "FAT"};

struct CListedFood {
    uint16_t nFood;
    CPersonalFoodEntry entry;
    std::vector<std::string> details;
};

std::string ListPath() {
    return PersonalFoods().GetPath();
}

CPersonalFoodRead ReadListBytes() {
    CPersonalFoodRead read = ReadPersonalFoodBytes(ListPath());
    // Failure to read ends the command before anything is listed.
    if (!read.bOk)
        throw CInputError(PersonalFoodReadMessage(read, ListPath()));
    return read;
}

// Every line but the removed ones, with the food number it has in a day, one at a time: a list
// of 60 000 lines is never held parsed as a whole.
template <typename F> void ForEachListedFood(F&& visit) {
    const CPersonalFoodRead read = ReadListBytes();
    // This view and the lines cut from it point into read.strBytes, so read has to outlive the
    // loop.
    std::string_view bytes = read.strBytes;
    for (size_t k = 0; k < PERSONAL_FOOD_MAX_COUNT && !bytes.empty(); ++k) {
        const std::string_view line = TakePersonalLine(bytes);
        CPersonalFoodEntry entry = ParsePersonalFoodLine(line);
        if (!IsRemovedPersonalFood(entry))
            visit(CListedFood{static_cast<uint16_t>(BUILTIN_FOOD_COUNT + k), std::move(entry),
                              PersonalFoodDetails(line)});
    }
}

void ListText(std::ostream& out) {
    ForEachListedFood([&out](const CListedFood& food) {
        out << food.nFood << ";" << PrintableText(food.entry.m_strName) << "\n  "
            << NutrientText(food.entry.m_values) << ", group " << food.entry.m_nGroup;
        for (const std::string& detail : food.details)
            out << ", " << PrintableText(detail);
        out << "\n";
    });
}

void ListJson(std::ostream& out) {
    // The writer is given the output stream itself, so the foods need not be gathered before they
    // are written.
    CJsonWriter json(out);
    json.BeginObject().Key("foods").BeginArray();
    ForEachListedFood([&json](const CListedFood& food) {
        json.BeginObject().Key("food").Value(int64_t{food.nFood});
        json.Key("name").Value(food.entry.m_strName).Key("nutrients");
        WriteNutrientArray(json, food.entry.m_values);
        json.Key("group").Value(int64_t{food.entry.m_nGroup}).Key("details").BeginArray();
        for (const std::string& detail : food.details)
            json.Value(detail);
        json.EndArray().EndObject();
    });
    json.EndArray().EndObject().Finish();
}

// The action is argument 0; its own arguments follow from 1.
void RunList(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(1, 1);
    if (line.Has("--json"))
        ListJson(out);
    else
        ListText(out);
}

// NAME PORTION ENERGY PROTEIN CARB FAT [GROUP] [KEY=VALUE...] from argument `first` on.
CPersonalFoodFields FieldsAt(const CCommandLine& line, size_t first) {
    // With five nutrients, add (first = 1) needs 7 arguments counting the action, and edit (first
    // = 2) needs 8, because FOOD comes before NAME.
    if (line.Count() < first + FIRST_VALUE_ARG + NUTRIENT_COUNT)
        throw CUsageError("NAME and five numbers are needed");
    CPersonalFoodFields fields;
    fields.m_strName = line.At(first);
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        fields.m_values[i] =
            line.Number(first + FIRST_VALUE_ARG + i, VALUE_NAMES[i], 0, PERSONAL_VALUE_MAX);
    size_t next = first + FIRST_VALUE_ARG + NUTRIENT_COUNT;
    // The group is told from a detail by its lack of '=', so it can stand only right after FAT.
    // The position moves on only when a group was taken; otherwise this argument is read as the
    // first detail.
    if (next < line.Count() && line.At(next).find('=') == std::string::npos)
        fields.m_nGroup = line.Number(next++, "GROUP", 0, PYRAMID_GROUP_COUNT);
    for (; next < line.Count(); ++next) {
        const std::string& detail = line.At(next);
        // An argument without '=' is caught first, which also keeps front() from being called on
        // an empty string. A leading '=' would mean an empty key; an empty value such as "KEY="
        // passes here.
        if (detail.find('=') == std::string::npos || detail.front() == '=')
            throw CUsageError("expected KEY=VALUE, not " + detail);
        fields.m_details.push_back(detail);
    }
    return fields;
}

uint16_t EntryAt(const CCommandLine& line, size_t index) {
    // The range begins at the first personal number, so the subtraction cannot go below zero:
    // BUILTIN_FOOD_COUNT gives index 0, and the last number gives PERSONAL_FOOD_MAX_COUNT - 1.
    return static_cast<uint16_t>(
        line.Number(index, "FOOD", BUILTIN_FOOD_COUNT, LAST_PERSONAL_FOOD) - BUILTIN_FOOD_COUNT);
}

// Writes the change and prints the food number of the line written.
void Write(const CPersonalFoodChange& change, std::ostream& out) {
    const CPersonalFoodWriteResult result = WritePersonalFoodChange(ListPath(), change, {});
    if (!result.Ok())
        throw CInputError(PersonalFoodWriteMessage(result, ListPath()));
    out << BUILTIN_FOOD_COUNT + result.nEntry << "\n";
}

// No separate count check is needed: FieldsAt demands the minimum and reads each further argument
// as a group or detail.
void RunAdd(const CCommandLine& line, std::ostream& out) {
    Write({CPersonalFoodChange::EKind::Add, 0, FieldsAt(line, 1)}, out);
}

// Detail fields not given on the line are kept as they are when the list is written, scaled to
// a changed portion.
void RunEdit(const CCommandLine& line, std::ostream& out) {
    // The 2 stands for the action and FOOD. There is no upper limit, as any number of details may
    // follow.
    line.ExpectCount(2 + FIRST_VALUE_ARG + NUTRIENT_COUNT, SIZE_MAX);
    CPersonalFoodChange change{CPersonalFoodChange::EKind::Edit, EntryAt(line, 1), FieldsAt(line, 2)};
    // Only a duplicate detail is refused at this point. Another error does not stop the edit here;
    // the change goes on to Write, which checks the outcome of the writing.
    if (const EPersonalFoodError error = ValidatePersonalFood(change.fields);
        error == EPersonalFoodError::DetailDuplicate)
        throw CInputError(PersonalFoodErrorMessage(error));
    change.bKeepDetails = true;
    change.bScaleDetails = true;
    Write(change, out);
}

void RunRemove(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(2, 2);
    Write({CPersonalFoodChange::EKind::Remove, EntryAt(line, 1), {}}, out);
}

void RunRecipe(const CCommandLine& line, std::ostream& out) {
    // The four are the action, the day, the meal and the new food's name.
    line.ExpectCount(4, 4);
    const CPlnDoc doc = LoadDayArgument(ResolveDayArgument(line.At(1)));
    // Meals are counted from 0 on the command line, so the last one is MEAL_COUNT - 1.
    const CMeal& meal = doc.GetMeal(line.Number(2, "MEAL", 0, MEAL_COUNT - 1));
    const std::optional<std::string> servings = line.Value("--servings");
    const CPersonalFoodScope scope;
    const CDetailTotals details = GetMealDetails(meal);
    const CRecipe recipe = MakeRecipe(
        line.At(3), meal.GetNutrients(), meal.GetServings(),
        servings ? static_cast<int32_t>(WholeNumber(*servings, "--servings", 1, PERSONAL_VALUE_MAX))
                 : 1,
        &details);
    // The error is checked before the recipe's fields are used, so a recipe that could not be made
    // never reaches the list.
    if (recipe.eError != EPersonalFoodError::None)
        throw CInputError(PersonalFoodErrorMessage(recipe.eError));
    Write({CPersonalFoodChange::EKind::Add, 0, recipe.fields}, out);
}

} // namespace

void RunPersonalCommand(const CCommandLine& line, std::ostream& out) {
    if (line.Count() == 0)
        throw CUsageError("list, add, edit, remove or recipe is needed");
    const std::string& action = line.At(0);
    // Options that belong to one action are refused with the others rather than silently ignored.
    // This comes before the dispatch, so an unknown action with --json gets this message first.
    if (line.Has("--json") && action != "list")
        throw CUsageError("--json goes with personal list");
    if (line.Has("--servings") && action != "recipe")
        throw CUsageError("--servings goes with personal recipe");
    if (action == "list")
        RunList(line, out);
    else if (action == "add")
        RunAdd(line, out);
    else if (action == "edit")
        RunEdit(line, out);
    else if (action == "remove")
        RunRemove(line, out);
    else if (action == "recipe")
        RunRecipe(line, out);
    else
        throw CUsageError("unknown action " + action);
}
