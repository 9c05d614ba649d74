// SPDX-License-Identifier: MIT
#include "core/PersonalFoodEdit.h"

#include "core/PersonalFoodFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

namespace {

// Portion, energy, protein, carbohydrate, fat and group come before the details.
constexpr size_t NUMBER_FIELD_COUNT = 6;

bool HasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // A plain char may be signed, where a UTF-8 byte such as 0xC3 would be negative and count
        // as below 0x20. The cast lets accented letters through.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// A comma is allowed in a name, since readers look for the closing quote before they split at
// commas.
EPersonalFoodError CheckName(std::string_view name) {
    if (name.empty())
        return EPersonalFoodError::NameEmpty;
    if (name.find('"') != std::string_view::npos)
        return EPersonalFoodError::NameQuote;
    if (HasControl(name))
        return EPersonalFoodError::NameControl;
    // Removal is recognised by the name alone, so a live food called this would answer every later
    // change with AlreadyRemoved.
    if (name == REMOVED_PERSONAL_FOOD_NAME)
        return EPersonalFoodError::NameReserved;
    return EPersonalFoodError::None;
}

// A comma would split the field in two when the line is read back. No '=' is asked for here: six
// numbers always stand before the details, so such a token is not taken for one of them.
bool IsValidDetail(std::string_view detail) {
    return !detail.empty() && detail.find_first_of(",\"") == std::string_view::npos &&
           !HasControl(detail);
}

// The key as the reader takes it: blanks around it do not make another key.
std::string_view DetailKey(std::string_view detail) {
    // Without '=' the whole text is the key, because substr accepts npos as its length. The result
    // is a view into `detail` and lasts only as long as that string.
    std::string_view key = detail.substr(0, detail.find('='));
    const size_t start = key.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    return key.substr(start, key.find_last_not_of(" \t") - start + 1);
}

// Keys are compared trimmed, so "iron_mg=1" and " iron_mg =2" clash. Values play no part.
bool HasDuplicateKey(const std::vector<std::string>& details) {
    for (size_t i = 0; i < details.size(); ++i) {
        for (size_t k = i + 1; k < details.size(); ++k) {
            if (DetailKey(details[i]) == DetailKey(details[k]))
                return true;
        }
    }
    return false;
}

// Digits with an optional point, as the reader takes a detail value.
std::optional<double> DetailNumber(std::string_view detail) {
    const size_t equals = detail.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string_view text = detail.substr(equals + 1);
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    text = text.substr(start, text.find_last_not_of(" \t") - start + 1);
    // from_chars by itself would accept a minus sign, "inf" and "nan"; this test keeps them out.
    if (text.find_first_not_of("0123456789.") != std::string_view::npos)
        return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // "1.2.3" passes the character test, but from_chars stops at the second point, so `end` falls
    // short of the text's end and the field is no number.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The comma-separated tokens after the name's closing quote, empty ones skipped as the reader
// skips them.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    if (line.empty())
        return tokens;
    // Drops the opening quote without looking at it, so that the next quote found is the closing
    // one. A name that never closes gives no tokens.
    line.remove_prefix(1);
    const size_t quote = line.find('"');
    if (quote == std::string_view::npos)
        return tokens;
    std::string_view rest = line.substr(quote + 1);
    while (!rest.empty()) {
        // The min turns "no comma left" into the length of the rest, so the last token is taken
        // whole. For `,100,,5` the tokens are "100" and "5".
        const size_t comma = std::min(rest.find(','), rest.size());
        if (comma > 0)
            tokens.push_back(rest.substr(0, comma));
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return tokens;
}

} // namespace

// Checks run in a fixed order and the first failure is returned, so the duplicate test sees only
// details that are already well formed.
EPersonalFoodError ValidatePersonalFood(const CPersonalFoodFields& fields) {
    if (const EPersonalFoodError name = CheckName(fields.m_strName);
        name != EPersonalFoodError::None)
        return name;
    for (int i = 0; i < NUTRIENT_COUNT; ++i) {
        if (fields.m_values[i] < 0 || fields.m_values[i] > PERSONAL_VALUE_MAX)
            return EPersonalFoodError::ValueRange;
    }
    if (fields.m_nGroup < 0 || fields.m_nGroup > PYRAMID_GROUP_COUNT)
        return EPersonalFoodError::GroupRange;
    if (!std::all_of(fields.m_details.begin(), fields.m_details.end(),
                     [](const std::string& d) { return IsValidDetail(d); }))
        return EPersonalFoodError::DetailFormat;
    if (HasDuplicateKey(fields.m_details))
        return EPersonalFoodError::DetailDuplicate;
    // The limit holds for the name and its numbers; detail fields may lengthen the line.
    CPersonalFoodFields counted = fields;
    counted.m_details.clear();
    // The size is in bytes, not characters. Six one-digit numbers with their commas take 12 bytes
    // and the quotes 2, which leaves 183 bytes for the name.
    if (FormatPersonalFoodLine(counted).size() > PERSONAL_LINE_MAX_LENGTH)
        return EPersonalFoodError::LineTooLong;
    return EPersonalFoodError::None;
}

// Nothing is checked or escaped here, so fields must pass ValidatePersonalFood first. The numbers
// follow the nutrient index, which gives, for example, `"Soup",250,120,5,15,4,0,fiber_g=2`.
std::string FormatPersonalFoodLine(const CPersonalFoodFields& fields) {
    std::string line = "\"" + fields.m_strName + "\"";
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        line += "," + std::to_string(fields.m_values[i]);
    line += "," + std::to_string(fields.m_nGroup);
    for (const std::string& detail : fields.m_details)
        line += "," + detail;
    return line;
}

bool IsRemovedPersonalFood(const CPersonalFoodEntry& entry) {
    return IsRemovedPersonalFoodName(entry.m_strName);
}

bool IsRemovedPersonalFoodName(std::string_view name) {
    return name == REMOVED_PERSONAL_FOOD_NAME;
}

std::vector<std::string> PersonalFoodDetails(std::string_view line) {
    const std::vector<std::string_view> tokens = Tokens(line);
    if (tokens.size() <= NUMBER_FIELD_COUNT)
        return {};
    // The tokens are copied into strings, so the result stays valid after the line they came from
    // is replaced.
    return {tokens.begin() + NUMBER_FIELD_COUNT, tokens.end()};
}

std::vector<std::string> ScalePersonalFoodDetails(const std::vector<std::string>& details,
                                                  int32_t oldPortion, int32_t newPortion) {
    // This also keeps the division below from meeting a zero portion. Equal portions return the
    // fields untouched, without reformatting them.
    if (oldPortion <= 0 || newPortion <= 0 || oldPortion == newPortion)
        return details;
    std::vector<std::string> scaled;
    for (const std::string& detail : details) {
        const std::optional<double> value = DetailNumber(detail);
        // Both tests are needed: a field may hold a number and still not be a nutrient amount, and
        // then it must not change with the portion.
        if (!value || !FindDetailKey(DetailKey(detail))) {
            scaled.push_back(detail);
            continue;
        }
        char amount[32];
        // With 3 per 100 g and a new portion of 250 g this is 3 * 250 / 100 = 7.5. The product is
        // a double, so the portions do not divide as integers.
        std::snprintf(amount, sizeof amount, "%.6g", *value * newPortion / oldPortion);
        scaled.push_back(std::string(DetailKey(detail)) + "=" + amount);
    }
    return scaled;
}

// The given fields are applied one after another to the merged list, so when two of them share a
// key the later one wins.
std::vector<std::string> MergePersonalFoodDetails(const std::vector<std::string>& old,
                                                  const std::vector<std::string>& given) {
    std::vector<std::string> merged = old;
    for (const std::string& detail : given) {
        // The view points into `given`, not into `merged`, so it stays valid while fields are
        // erased below.
        const std::string_view key = DetailKey(detail);
        // "fiber_g=" has 8 characters and its key 7: one character beyond the key means that no
        // value follows.
        const bool drop = detail.size() == key.size() + 1;
        const auto same = [key](const std::string& d) { return DetailKey(d) == key; };
        const auto found = std::find_if(merged.begin(), merged.end(), same);
        // Dropping a key that is not there changes nothing; for a new key the erase finds nothing
        // and the field goes to the end.
        if (drop || found == merged.end()) {
            std::erase_if(merged, same);
            if (!drop)
                merged.push_back(detail);
            continue;
        }
        // Every field of the key goes: the first takes the new value, the others are dropped.
        *found = detail;
        // The search for further fields starts just after the one kept. Old a=1, b=2, a=3 with a=5
        // given becomes a=5, b=2.
        const std::ptrdiff_t kept = found - merged.begin();
        merged.erase(std::remove_if(merged.begin() + kept + 1, merged.end(), same), merged.end());
    }
    return merged;
}

namespace {

// The first line of non-empty `bytes` with its line end; the last line may have none.
std::string_view FirstLineWithEnd(std::string_view bytes) {
    // With no '\n' the min gives the last index, and adding 1 takes the whole text. For "ab\ncd"
    // it is 2 + 1, the three bytes "ab\n".
    return bytes.substr(0, std::min(bytes.find('\n'), bytes.size() - 1) + 1);
}

std::string_view WithoutLineEnd(std::string_view line) {
    // At most one line end goes. A lone '\r' with no '\n' after it stays part of the line.
    if (line.ends_with('\n'))
        line.remove_suffix(line.ends_with("\r\n") ? 2 : 1);
    return line;
}

} // namespace

// Each call on non-empty bytes takes at least one, so a loop until they are empty ends. The
// returned view points into the caller's buffer.
std::string_view TakePersonalLine(std::string_view& bytes) {
    const std::string_view line = FirstLineWithEnd(bytes);
    bytes.remove_prefix(line.size());
    return WithoutLineEnd(line);
}

// A final line end opens no further line: "a\nb\n" gives two lines. Joined again, the lines are
// exactly the input.
CPersonalFoodText::CPersonalFoodText(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::string_view line = FirstLineWithEnd(bytes);
        m_lines.emplace_back(line);
        bytes.remove_prefix(line.size());
    }
}

// `line` must be below GetLineCount. The view points into the stored line, so do not use it after
// Append or Replace.
std::string_view CPersonalFoodText::GetLine(size_t line) const {
    return WithoutLineEnd(m_lines[line]);
}

std::string CPersonalFoodText::GetBytes() const {
    std::string bytes;
    for (const std::string& line : m_lines)
        bytes += line;
    return bytes;
}

std::string_view CPersonalFoodText::LineEnd() const {
    return !m_lines.empty() && m_lines.front().ends_with("\r\n") ? "\r\n" : "\n";
}

EPersonalFoodError CPersonalFoodText::Append(std::string_view line, uint16_t& index) {
    // Tested before anything is changed, so a full list keeps its bytes and `index` is not
    // written.
    if (m_lines.size() >= PERSONAL_FOOD_MAX_COUNT)
        return EPersonalFoodError::ListFull;
    const std::string_view end = LineEnd();
    // Without this the new food would run on in the same line as the last one.
    if (!m_lines.empty() && !m_lines.back().ends_with('\n'))
        m_lines.back() += end;
    m_lines.push_back(std::string(line) + std::string(end));
    index = static_cast<uint16_t>(m_lines.size() - 1);
    return EPersonalFoodError::None;
}

void CPersonalFoodText::Replace(size_t line, std::string_view text) {
    std::string& old = m_lines[line];
    // The length of the old line end: 2, 1 or 0. "ab\r\n" has 4 bytes and GetLine returns 2 of
    // them, so the last 2 are carried over.
    const size_t endLength = old.size() - GetLine(line).size();
    old = std::string(text) + old.substr(old.size() - endLength);
}

// Every error returns before the text is touched, and `entry` is written only on success.
EPersonalFoodError ApplyPersonalFoodChange(CPersonalFoodText& text,
                                           const CPersonalFoodChange& change, uint16_t& entry) {
    using EKind = CPersonalFoodChange::EKind;
    if (change.eKind == EKind::Add) {
        const EPersonalFoodError error = ValidatePersonalFood(change.fields);
        return error != EPersonalFoodError::None
                   ? error
                   : text.Append(FormatPersonalFoodLine(change.fields), entry);
    }
    if (change.nEntry >= text.GetLineCount())
        return EPersonalFoodError::NoSuchFood;
    if (IsRemovedPersonalFood(ParsePersonalFoodLine(text.GetLine(change.nEntry))))
        return EPersonalFoodError::AlreadyRemoved;
    // The line for a removal, with neither numbers nor details; an edit overwrites it below. The
    // line is replaced rather than erased, so that later entries keep their index.
    std::string line = "\"" + std::string(REMOVED_PERSONAL_FOOD_NAME) + "\"";
    if (change.eKind == EKind::Edit) {
        CPersonalFoodFields fields = change.fields;
        if (change.bKeepDetails) {
            const std::string_view old = text.GetLine(change.nEntry);
            std::vector<std::string> kept = PersonalFoodDetails(old);
            // Scaling comes before the merge because only the kept details are per old portion.
            // Given ones are taken as they are and must not be scaled.
            if (change.bScaleDetails)
                kept = ScalePersonalFoodDetails(
                    kept, ParsePersonalFoodLine(old).m_values[NUTRIENT_WEIGHT],
                    fields.m_values[NUTRIENT_WEIGHT]);
            fields.m_details = MergePersonalFoodDetails(kept, fields.m_details);
        }
        // Validation sees the merged details, so a fault in a field kept from the old line stops
        // the edit too.
        if (const EPersonalFoodError error = ValidatePersonalFood(fields);
            error != EPersonalFoodError::None)
            return error;
        line = FormatPersonalFoodLine(fields);
    }
    text.Replace(change.nEntry, line);
    entry = change.nEntry;
    return EPersonalFoodError::None;
}

// `best` is the group number, one above its index, with 0 for none yet. The strict comparison
// keeps the earlier group: servings 2, 3, 3 give group 2.
int RecipeGroup(const CPyramidServings& servings) {
    int best = 0;
    for (int group = 0; group < PYRAMID_GROUP_COUNT; ++group) {
        if (servings[group] > 0 && (best == 0 || servings[group] > servings[best - 1]))
            best = group + 1;
    }
    return best;
}

namespace {

// Six significant digits, as the values are written everywhere else.
std::vector<std::string> RecipeDetailFields(const CDetailTotals& details, int32_t servings) {
    std::vector<std::string> fields;
    // An empty total counts as complete with a sum of 0, so without this return every detail would
    // be written as 0.
    if (details.GetEntryCount() == 0)
        return fields;
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        if (!details.IsComplete(d))
            continue;
        char amount[32];
        std::snprintf(amount, sizeof amount, "%.6g", details.Get(d) / servings);
        fields.push_back(std::string(GetDetailInfo(d).pszKey) + "=" + amount);
    }
    return fields;
}

} // namespace

CRecipe MakeRecipe(std::string_view name, const CNutrients& totals,
                   const CPyramidServings& mealServings, int32_t servings,
                   const CDetailTotals* details) {
    CRecipe recipe;
    if (totals[NUTRIENT_WEIGHT] <= 0) {
        recipe.eError = EPersonalFoodError::EmptyMeal;
        return recipe;
    }
    // No more servings than grams keeps the portion weight at 1 or above after the integer
    // division. A weight of 0 would be read back as the default portion.
    if (servings < 1 || servings > totals[NUTRIENT_WEIGHT]) {
        recipe.eError = EPersonalFoodError::ServingsRange;
        return recipe;
    }
    recipe.fields.m_strName = std::string(name) + std::string(RECIPE_NAME_SUFFIX);
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        recipe.fields.m_values[i] = totals[i] / servings;
    recipe.fields.m_nGroup = RecipeGroup(mealServings);
    if (details)
        recipe.fields.m_details = RecipeDetailFields(*details, servings);
    // Runs before the general validation, which would report the same number as ValueRange. 70000
    // kcal in 2 servings is 35000 and too large; 3 servings give 23333 and pass.
    for (int i = 0; i < NUTRIENT_COUNT; ++i) {
        if (recipe.fields.m_values[i] > PERSONAL_VALUE_MAX)
            recipe.eError = EPersonalFoodError::RecipeTooLarge;
    }
    // The name is checked with its suffix, which therefore counts towards the line length. On an
    // error from here or the loop above, the fields stay filled in.
    if (recipe.eError == EPersonalFoodError::None)
        recipe.eError = ValidatePersonalFood(recipe.fields);
    return recipe;
}
