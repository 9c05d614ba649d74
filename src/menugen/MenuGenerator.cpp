// SPDX-License-Identifier: MIT
#include "menugen/MenuGenerator.h"

#include "core/Foods.h"
#include "core/PlnDoc.h"
#include "menugen/MenuPools.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// Composes a day's menu by random draws from numbered food pools until the day's energy comes
// close to a calorie target. The three main meals are built first, each by its own recipe and
// measured against its share of the target, then the snacks, and last single foods chosen by the
// pyramid group the day lacks most. The host holds the day and its totals, and the generator reads
// them back after each addition, so every choice depends on what was added before. Foods go to the
// host's selected meal, which must therefore be set first.
constexpr int32_t RANDOM_TARGET_BASE = 1400;
constexpr int RANDOM_TARGET_SPAN = 200;
// The day is done once it is no more than this many kcal below the target.
constexpr int32_t CLOSE_ENOUGH = 10;
// A food this small is added whole even when it overshoots the target.
constexpr int32_t SMALL_FOOD_CALORIES = 20;

// The values index MEAL_SHARE and the host's meals. Main meals are even and snacks odd, which the
// final meal selection in Run() relies on.
enum Meal {
    BREAKFAST = 0,
    MORNING_SNACK = 1,
    LUNCH = 2,
    AFTERNOON_SNACK = 3,
    DINNER = 4,
    EVENING_SNACK = 5
};

// Percent of the target each meal is built to.
constexpr std::array<int32_t, MEAL_COUNT> MEAL_SHARE = {20, 3, 30, 3, 40, 4};

// Lives for one generated day and keeps only references to the host and the random source, so both
// must outlive it.
class CMenuGenerator {
public:
    CMenuGenerator(CMenuHost& host, const CRandomSource& random) : m_host(host), m_random(random) {}

    CMenuTarget Run(int16_t option);

private:
    // Entry r mod n of a list as written, so an entry listed twice is twice as likely. The
    // source promises 0 to RANDOM_MAX; the unsigned modulo keeps a stray value inside the list.
    size_t Pick(size_t count) { return static_cast<unsigned>(m_random()) % count; }
    int PickOne(std::initializer_list<int> pools) { return pools.begin()[Pick(pools.size())]; }

    // Read afresh from the host each time. It can be negative, since a small food may overshoot
    // the target.
    int32_t Remaining() const { return m_nTarget - m_host.GetDayTotals()[NUTRIENT_ENERGY]; }
    CPyramidServings DayServings() const;

    void AddFromPool(int pool);
    void AddOneOf(std::initializer_list<int> pools) { AddFromPool(PickOne(pools)); }
    bool MealBelow(int32_t percent) const;
    int NeededGroup() const;
    bool FruitNeeded() const { return ::FruitNeeded(DayServings()); }

    void BuildMeal(int meal, void (CMenuGenerator::*recipe)());
    void Breakfast();
    void Lunch();
    void Dinner();
    void Snack();
    void FillStep();

    CMenuHost& m_host;
    const CRandomSource& m_random;
    int32_t m_nTarget = 0;
    int m_nClass = 0;
    // The kcal the meal being built aims for, set by BuildMeal() and read by MealBelow().
    int32_t m_nQuota = 0;
    // Fill steps taken so far for each group, indexed by PyramidGroup.
    std::array<int, PYRAMID_BREAD + 1> m_nFillCount = {};
};

CMenuTarget CMenuGenerator::Run(int16_t option) {
    m_nTarget =
        option > 0 ? option : RANDOM_TARGET_BASE + static_cast<int32_t>(Pick(RANDOM_TARGET_SPAN));
    m_host.ShowGenerationStatus();
    m_nClass = MenuCalorieClass(m_nTarget);
    m_host.ClearDay();

    // The order matters: NeededGroup() and Remaining() judge the whole day so far, so lunch and
    // dinner react to the meals before them.
    BuildMeal(BREAKFAST, &CMenuGenerator::Breakfast);
    BuildMeal(LUNCH, &CMenuGenerator::Lunch);
    BuildMeal(DINNER, &CMenuGenerator::Dinner);
    for (int snack : {AFTERNOON_SNACK, EVENING_SNACK, MORNING_SNACK}) {
        if (Remaining() <= CLOSE_ENOUGH)
            break;
        BuildMeal(snack, &CMenuGenerator::Snack);
    }

    // Every fill food has energy and is cut to fit, so each step lowers R; a table that broke
    // that promise would otherwise loop for ever.
    while (Remaining() > CLOSE_ENOUGH) {
        const int32_t before = Remaining();
        FillStep();
        if (Remaining() >= before)
            break;
    }

    // Leaves breakfast, lunch or dinner selected: 0, 1 or 2 doubled is 0, 2 or 4.
    m_host.SelectMeal(static_cast<int>(Pick(3)) * 2);
    return {m_nTarget, m_nClass};
}

CPyramidServings CMenuGenerator::DayServings() const {
    CPyramidServings day;
    for (int meal = 0; meal < MEAL_COUNT; ++meal)
        day += m_host.GetMeal(meal).GetServings();
    return day;
}

// Adds nothing once the target is reached or when the pool is empty, so recipes may call it
// without checking. The early return also keeps Pick() from dividing by zero.
void CMenuGenerator::AddFromPool(int pool) {
    const int32_t remaining = Remaining();
    const auto foods = GetMenuPool(pool);
    if (remaining <= 0 || foods.empty())
        return;
    const uint16_t food = foods[Pick(foods.size())];
    m_host.AddFood(food, FitMenuAmount(food, m_nClass, remaining));
}

bool CMenuGenerator::MealBelow(int32_t percent) const {
    // With a target of 2000 breakfast's quota is 400, so MealBelow(50) holds up to 199 kcal and
    // fails at 200.
    return m_host.GetCurrentMealTotals()[NUTRIENT_ENERGY] < percent * m_nQuota / 100;
}

int CMenuGenerator::NeededGroup() const {
    return ::NeededGroup(DayServings(), m_host.GetDayTotals()[NUTRIENT_FAT]);
}

void CMenuGenerator::BuildMeal(int meal, void (CMenuGenerator::*recipe)()) {
    // Set before the recipe runs, because its MealBelow() tests measure against it. Integer
    // division drops the fraction: 3 percent of 1450 is 43.
    m_nQuota = MEAL_SHARE[meal] * m_nTarget / 100;
    m_host.SelectMeal(meal);
    (this->*recipe)();
}

void CMenuGenerator::Breakfast() {
    const int dish = PickOne({33, 25, 71, 1, 76, 31, 15});
    AddFromPool(dish);
    // Cold cereal gets milk; the other dishes get yogurt or cheese.
    if (dish == 25)
        AddFromPool(66);
    else
        AddOneOf({125, 17, 27});
    if (dish == 33 || dish == 25)
        AddFromPool(8);
    // Bacon joins only eggs, and only while the meal is under half its quota.
    if (dish == 33 && MealBelow(50))
        AddFromPool(0);
    if (m_nClass == 0) // below 1400 kcal the fruit is always a tangelo
        AddFromPool(45);
    else if (MealBelow(70))
        AddOneOf({23, 55, 7, 42, 7});
    if (MealBelow(50))
        AddOneOf({9, 106});
    AddOneOf({109, 24});
}

void CMenuGenerator::Lunch() {
    const int c = m_nClass;
    // Larger classes swap in other pools at the same positions. Below class 2 pool 95 stands twice
    // among the eleven, so it comes up in 2 of 11 draws.
    const int dish = PickOne({c >= 2 ? 94 : 95, c == 3 ? 50 : (c == 2 ? 49 : 51), c >= 2 ? 5 : 20,
                              c >= 2 ? 38 : 39, c == 0 ? 11 : 10, c == 0 ? 61 : 58, 82, 48,
                              c == 3 ? 89 : 95, 65, 105});
    AddFromPool(dish);
    if (MealBelow(30))
        AddFromPool(102);
    // The burgers and sandwiches bring their own bread; the class-3 cheeseburger, pool 50, is
    // not among them.
    const bool hasBread = dish == 94 || dish == 95 || dish == 49 || dish == 51;
    if (MealBelow(70) && !hasBread)
        AddOneOf({8, 30});
    if (MealBelow(80))
        AddOneOf({92, 119});
    if (MealBelow(80))
        AddOneOf({41, 88, c >= 2 ? 81 : 7, c >= 2 ? 70 : 41, c >= 2 ? 13 : 41, c >= 2 ? 53 : 52});
    // Milk replaces the usual drink only when the day lacks it most and the meal has room.
    if (NeededGroup() == PYRAMID_MILK && MealBelow(90))
        AddFromPool(66);
    else
        AddOneOf({109, 24, c == 3 ? 101 : 123});
}

void CMenuGenerator::Dinner() {
    const int c = m_nClass;
    // Fixed before dinner's foods are added, so it depends on the energy left after lunch. Testing
    // it at the end would give soda less often.
    const int drink = c >= 2 && Remaining() > CLOSE_ENOUGH ? 101 : 123;
    AddOneOf({5, 36, 57, 60, 20, c >= 2 ? 6 : 4, 122, 56, 85, 100, 113, 84, 19, 32, 99, 98, 114,
              111, 59});
    AddOneOf({90, 77, 104, 91});
    if (MealBelow(40))
        AddFromPool(102);
    if (MealBelow(50) && Remaining() > CLOSE_ENOUGH)
        AddFromPool(30);
    AddOneOf({115, 110});
    if (MealBelow(60) && Remaining() > CLOSE_ENOUGH) {
        // Only a lack of bread or vegetables adds a food here; for the other groups this step is
        // skipped.
        const int k = NeededGroup();
        if (k == PYRAMID_BREAD)
            AddFromPool(72);
        else if (k == PYRAMID_VEGETABLE)
            AddOneOf({86, 112});
    }
    if (MealBelow(80) && Remaining() > CLOSE_ENOUGH) {
        // Asked again rather than taken from k, as the foods just added may have changed the
        // servings.
        if (FruitNeeded())
            AddFromPool(41);
        else
            AddOneOf(
                {7, 88, c == 3 ? 81 : 41, c >= 2 ? 70 : 41, c == 0 ? 41 : 13, c == 0 ? 45 : 52});
    }
    AddOneOf({109, 24, drink});
}

// A lack of bread comes first. After that FruitNeeded() outranks milk, meat and vegetables, even
// when k names one of them.
void CMenuGenerator::Snack() {
    const int k = NeededGroup();
    if (k == PYRAMID_BREAD)
        AddOneOf({83, 28});
    else if (k == PYRAMID_FRUIT || FruitNeeded())
        AddOneOf({55, 41});
    else if (k == PYRAMID_MILK)
        AddOneOf({17, 66, 22});
    else if (k == PYRAMID_MEAT)
        AddFromPool(73);
    else if (k == PYRAMID_VEGETABLE)
        AddOneOf({120, 118});
}

// The group the day lacks most picks the meal from its own cycle and the pool that tops it up.
void CMenuGenerator::FillStep() {
    const int k = NeededGroup();
    // Each group counts its own turns, so its additions rotate over the meals however the groups
    // alternate.
    const int turn = m_nFillCount[k]++;
    int meal = 0;
    int pool = 0;
    switch (k) {
    case PYRAMID_MILK:
        // The first milk step goes to lunch from pool 67, the second to the morning snack from
        // pool 126, and the fifth starts again at lunch.
        meal = std::array{LUNCH, MORNING_SNACK, DINNER, AFTERNOON_SNACK}[turn % 4];
        pool = meal == MORNING_SNACK || meal == AFTERNOON_SNACK ? 126 : 67;
        break;
    case PYRAMID_MEAT:
        meal = std::array{DINNER, LUNCH}[turn % 2];
        pool = 35;
        break;
    case PYRAMID_VEGETABLE:
        meal = std::array{LUNCH, DINNER}[turn % 2];
        pool = 117;
        break;
    case PYRAMID_FRUIT:
        meal = std::array{MORNING_SNACK, AFTERNOON_SNACK, EVENING_SNACK, DINNER, LUNCH}[turn % 5];
        pool = 44;
        break;
    // Bread, the one group left, as NeededGroup() never answers with fats and sweets.
    default:
        meal = std::array{EVENING_SNACK, AFTERNOON_SNACK, MORNING_SNACK}[turn % 3];
        pool = 47;
        break;
    }
    m_host.SelectMeal(meal);
    AddFromPool(pool);
}

} // namespace

// Counts the limits reached: 2100 passes 1400 and 2000, giving class 2.
int MenuCalorieClass(int32_t target) {
    // Each class begins at its limit: 1400 is class 1, 1399 class 0.
    constexpr int32_t limits[] = {1400, 2000, 2400};
    int menuClass = 0;
    for (int32_t limit : limits) {
        if (target >= limit)
            ++menuClass;
    }
    return menuClass;
}

// The tests run in order and the first that holds decides, so moving one changes the menus. Bread
// counts at half weight: with bread 6, vegetables 2, milk 1, meat 1, fruit 1.5 and fats 2, h is 3,
// the first three tests fail, and fats at half weight equal milk, so milk is the answer.
int NeededGroup(const CPyramidServings& day, int32_t dayFat) {
    const CPyramidServings s = WithFatServings(day, dayFat);
    const float h = s[PYRAMID_BREAD] * 0.5f;
    const float fats = s[PYRAMID_FATS_SWEETS];
    const float milk = s[PYRAMID_MILK];
    const float meat = s[PYRAMID_MEAT];
    const float vegetable = s[PYRAMID_VEGETABLE];
    const float fruit = s[PYRAMID_FRUIT];
    // Ties count, so an empty day, with all servings at 0, asks for bread.
    if (h <= fruit || vegetable >= h || milk >= h || meat >= h)
        return PYRAMID_BREAD;
    if (milk >= vegetable)
        return PYRAMID_VEGETABLE;
    if (meat >= fruit)
        return PYRAMID_FRUIT;
    if (fats * 0.5f >= milk)
        return PYRAMID_MILK;
    if (fats * 0.5f >= meat)
        return PYRAMID_MEAT;
    if (fruit * 2 <= h)
        return PYRAMID_FRUIT;
    if (milk * 2 <= vegetable)
        return PYRAMID_MILK;
    return vegetable * 2 > h ? PYRAMID_BREAD : PYRAMID_VEGETABLE;
}

// If 200 g hold 300 kcal and 90 kcal are left, the result is 200 * 90 / 300 = 60 g. Past the early
// return the energy is above 20, so the division is never by zero, and the cut stays below the
// full amount.
uint16_t FitMenuAmount(uint16_t food, int menuClass, int32_t remaining) {
    const int32_t grams = GetMenuAmount(food, menuClass);
    const int32_t energy = GetFoodNutrients(food, static_cast<uint16_t>(grams))[NUTRIENT_ENERGY];
    if (energy <= remaining || energy <= SMALL_FOOD_CALORIES)
        return static_cast<uint16_t>(grams);
    // The product stays below 2^31 for every real food; 64 bits keep a hostile caller defined.
    const int64_t cut = int64_t{grams} * remaining / energy;
    return static_cast<uint16_t>(std::max<int64_t>(cut, 1));
}

// Equal servings count as a need, so this is true for an empty day.
bool FruitNeeded(const CPyramidServings& day) {
    return day[PYRAMID_MEAT] >= day[PYRAMID_FRUIT] || day[PYRAMID_FRUIT] == 0.0f;
}

// A new generator for each call starts the fill counts at zero.
CMenuTarget GenerateMenu(int16_t option, CMenuHost& host, const CRandomSource& random) {
    return CMenuGenerator(host, random).Run(option);
}
