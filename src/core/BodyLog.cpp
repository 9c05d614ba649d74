// SPDX-License-Identifier: MIT
#include "core/BodyLog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// A line of the log holds five fields split by tabs: date, kind, value, activity and minutes. The
// value stays empty for exercise, the last two for the other kinds.
constexpr char FIELD_SEPARATOR = '\t';
constexpr size_t FIELD_COUNT = 5;
// Indexed by the number of EBodyKind in both directions, so the order must be that of the
// enumerators; a kind's name is also what stands in the file.
constexpr std::array<const char*, 4> KIND_NAMES = {"weight", "fat", "water", "exercise"};
constexpr int ACTIVITY_LAST = 9;

// Empty fields are kept, so n tabs give n + 1 fields and an empty line gives one. The fields are
// views into the line and must not outlive it.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t tab = line.find(FIELD_SEPARATOR); tab != std::string_view::npos;
         tab = line.find(FIELD_SEPARATOR, start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// Setting bit 0x20 folds ASCII capitals to small letters. It would also pair some signs, such as
// '@' and '`', but b is a word of small letters here, and only 'K' and 'k' turn into 'k'. The
// sizes are compared first so that b is not read past its end.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x | 0x20) == (y | 0x20);
           });
}

// Digits only: with no decimals allowed, ParseDecimal refuses a point as well as a sign. Nine
// digits at most keep the result within 32 bits.
std::optional<int64_t> WholeNumber(std::string_view text) {
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    return ParseDecimal(text, 0);
}

// Hundredths written with two decimals, tenths with one.
std::string FormatScaled(int64_t value, int decimals) {
    const int64_t scale = decimals == 2 ? 100 : 10;
    char text[32];
    // The remainder is padded with zeros to the number of decimals: 15005 hundredths become
    // "150.05", where a plain number would give "150.5". The value must not be negative, as the
    // remainder would then carry a sign of its own.
    std::snprintf(text, sizeof text, "%lld.%0*lld", static_cast<long long>(value / scale), decimals,
                  static_cast<long long>(value % scale));
    return text;
}

bool IsReadable(const CBodyEntry& entry) {
    return CheckBodyEntry(entry) == EBodyError::None;
}

} // namespace

// A weight is kept in the unit it was entered in and converted only when the other one is asked
// for, so no rounding builds up in the stored value.
double CBodyWeight::Kilograms() const {
    const double value = nHundredths / 100.0;
    return eUnit == EWeightUnit::Kilograms ? value : value * KILOGRAMS_PER_POUND;
}

double CBodyWeight::Pounds() const {
    const double value = nHundredths / 100.0;
    return eUnit == EWeightUnit::Pounds ? value : value / KILOGRAMS_PER_POUND;
}

// Pounds are rounded half up in whole numbers: 15049 gives 150 and 15050 gives 151. Kilograms have
// to pass through floating point first.
int32_t CBodyWeight::WholePounds() const {
    if (eUnit == EWeightUnit::Pounds)
        return (nHundredths + 50) / 100;
    return static_cast<int32_t>(std::floor(Pounds() + 0.5));
}

// Sets no kind, unlike the three functions after it, and so relies on a new CBodyEntry being a
// weight.
CBodyEntry WeightEntry(const CDiaryDate& date, const CBodyWeight& weight) {
    CBodyEntry entry;
    entry.date = date;
    entry.weight = weight;
    return entry;
}

CBodyEntry FatEntry(const CDiaryDate& date, int32_t tenths) {
    CBodyEntry entry;
    entry.date = date;
    entry.eKind = EBodyKind::Fat;
    entry.nFatTenths = tenths;
    return entry;
}

CBodyEntry WaterEntry(const CDiaryDate& date, int32_t ml) {
    CBodyEntry entry;
    entry.date = date;
    entry.eKind = EBodyKind::Water;
    entry.nWaterMl = ml;
    return entry;
}

CBodyEntry ExerciseEntry(const CDiaryDate& date, int activity, int minutes) {
    CBodyEntry entry;
    entry.date = date;
    entry.eKind = EBodyKind::Exercise;
    entry.nActivity = activity;
    entry.nMinutes = minutes;
    return entry;
}

// The kind is used as an index unchecked, so it must be one of the four enumerators.
const char* BodyKindName(EBodyKind kind) {
    return KIND_NAMES[static_cast<size_t>(kind)];
}

std::optional<EBodyKind> ParseBodyKind(std::string_view text) {
    for (size_t k = 0; k < KIND_NAMES.size(); ++k) {
        if (EqualsIgnoringCase(text, KIND_NAMES[k]))
            return static_cast<EBodyKind>(k);
    }
    return std::nullopt;
}

const char* WeightUnitName(EWeightUnit unit) {
    return unit == EWeightUnit::Kilograms ? "kg" : "lb";
}

// Reads the number as an integer scaled by the decimals, without floating point: with two decimals
// "70.5" gives 7050, ".5" gives 50 and "5." gives 500. Further decimals are refused, not rounded.
std::optional<int64_t> ParseDecimal(std::string_view text, int decimals) {
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // A lone point has no digits on either side and is refused. Nine whole digits plus the one or
    // two decimals used here stay far within 64 bits.
    if ((whole.empty() && fraction.empty()) || whole.size() > 9 ||
        fraction.size() > static_cast<size_t>(decimals) ||
        (point != std::string_view::npos && decimals == 0))
        return std::nullopt;
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Also catches signs, blanks and a second point, which ends up in the fraction.
    if (!digits(whole) || !digits(fraction))
        return std::nullopt;
    int64_t value = 0;
    for (const char c : whole)
        value = value * 10 + (c - '0');
    // Missing decimals count as zeros, so that "70.5" and "70.50" give the same value.
    for (int d = 0; d < decimals; ++d)
        value = value * 10 + (static_cast<size_t>(d) < fraction.size() ? fraction[d] - '0' : 0);
    return value;
}

std::optional<CBodyWeight> ParseBodyWeight(std::string_view text, EWeightUnit defaultUnit) {
    EWeightUnit unit = defaultUnit;
    // Text of two characters or fewer cannot hold both a digit and a unit, so a lone "kg" keeps
    // its letters and fails as a number.
    if (text.size() > 2) {
        const std::string_view suffix = text.substr(text.size() - 2);
        // The suffix was taken before the loop and does not move when the text is shortened, so
        // one unit at most comes off: "70kglb" leaves "70kg", which is refused.
        for (const EWeightUnit candidate : {EWeightUnit::Pounds, EWeightUnit::Kilograms}) {
            if (EqualsIgnoringCase(suffix, WeightUnitName(candidate))) {
                unit = candidate;
                text.remove_suffix(2);
            }
        }
    }
    const std::optional<int64_t> hundredths = ParseDecimal(text, 2);
    if (!hundredths)
        return std::nullopt;
    return CBodyWeight{static_cast<int32_t>(*hundredths), unit};
}

// For the log's own lines, where the unit must be written, so that a stored weight never depends
// on a default. The pounds passed on are always replaced by the unit found.
std::optional<CBodyWeight> ParseWrittenBodyWeight(std::string_view text) {
    const bool unit = text.size() > 2 && (EqualsIgnoringCase(text.substr(text.size() - 2), "lb") ||
                                          EqualsIgnoringCase(text.substr(text.size() - 2), "kg"));
    return unit ? ParseBodyWeight(text, EWeightUnit::Pounds) : std::nullopt;
}

// No blank goes between number and unit, because ParseBodyWeight would leave it on the number and
// refuse the text.
std::string FormatBodyWeight(const CBodyWeight& weight) {
    return FormatScaled(weight.nHundredths, 2) + WeightUnitName(weight.eUnit);
}

// "22.5" gives 225 and "22" gives 220, while "22.55" has a decimal too many and gives nothing.
std::optional<int32_t> ParseFatTenths(std::string_view text) {
    const std::optional<int64_t> tenths = ParseDecimal(text, 1);
    return tenths ? std::optional<int32_t>(static_cast<int32_t>(*tenths)) : std::nullopt;
}

std::string FormatFatTenths(int32_t tenths) {
    return FormatScaled(tenths, 1);
}

// The one place where ranges are checked, for entries from any source. Only the fields of the
// entry's own kind are looked at, and the first problem found is returned, the date's before all
// others.
EBodyError CheckBodyEntry(const CBodyEntry& entry) {
    if (!IsValidDate(entry.date.nYear, entry.date.nMonth, entry.date.nDay))
        return EBodyError::Date;
    switch (entry.eKind) {
    case EBodyKind::Weight: {
        // The limits are in pounds, so a weight in kilograms is converted before it is compared.
        const double pounds = entry.weight.Pounds();
        return pounds >= BODY_WEIGHT_MIN_LB && pounds <= BODY_WEIGHT_MAX_LB ? EBodyError::None
                                                                            : EBodyError::Weight;
    }
    case EBodyKind::Fat:
        return entry.nFatTenths >= BODY_FAT_MIN_TENTHS && entry.nFatTenths <= BODY_FAT_MAX_TENTHS
                   ? EBodyError::None
                   : EBodyError::Fat;
    case EBodyKind::Water:
        return entry.nWaterMl >= 0 && entry.nWaterMl <= BODY_WATER_MAX_ML ? EBodyError::None
                                                                          : EBodyError::Water;
    case EBodyKind::Exercise:
        if (entry.nActivity < 0 || entry.nActivity > ACTIVITY_LAST)
            return EBodyError::Activity;
        return entry.nMinutes >= BODY_MINUTES_MIN && entry.nMinutes <= BODY_MINUTES_MAX
                   ? EBodyError::None
                   : EBodyError::Minutes;
    }
    // Reached only when the kind is none of the enumerators.
    return EBodyError::Kind;
}

// Fields past the value may be missing on hand-written weight, fat and water lines; a field
// that does not belong to the kind makes the line unreadable rather than silently dropped.
std::optional<CBodyEntry> ParseBodyLine(std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line);
    // Three fields are the least for any kind; exercise needs all five, which the check of its
    // activity and minutes below enforces.
    if (fields.size() < 3 || fields.size() > FIELD_COUNT)
        return std::nullopt;
    // A field past the end reads as empty, so a missing field and an empty one are treated alike.
    const auto field = [&fields](size_t k) {
        return k < fields.size() ? fields[k] : std::string_view();
    };
    CBodyEntry entry;
    const std::optional<CDiaryDate> date = ParseIsoDate(fields[0]);
    const std::optional<EBodyKind> kind = ParseBodyKind(fields[1]);
    if (!date || !kind)
        return std::nullopt;
    entry.date = *date;
    entry.eKind = *kind;
    if (*kind == EBodyKind::Exercise) {
        const std::optional<int64_t> activity = WholeNumber(field(3));
        const std::optional<int64_t> minutes = WholeNumber(field(4));
        if (!field(2).empty() || !activity || !minutes)
            return std::nullopt;
        // Large numbers are cut to one above the limit, which makes the narrowing harmless and
        // still leaves them out of range: activity 12 becomes 10, and CheckBodyEntry refuses it.
        entry.nActivity = static_cast<int>(std::min<int64_t>(*activity, ACTIVITY_LAST + 1));
        entry.nMinutes = static_cast<int>(std::min<int64_t>(*minutes, BODY_MINUTES_MAX + 1));
    } else {
        if (!field(3).empty() || !field(4).empty())
            return std::nullopt;
        if (*kind == EBodyKind::Weight) {
            const std::optional<CBodyWeight> weight = ParseWrittenBodyWeight(fields[2]);
            if (!weight)
                return std::nullopt;
            entry.weight = *weight;
        } else if (*kind == EBodyKind::Fat) {
            const std::optional<int32_t> tenths = ParseFatTenths(fields[2]);
            if (!tenths)
                return std::nullopt;
            entry.nFatTenths = *tenths;
        } else {
            const std::optional<int64_t> ml = WholeNumber(fields[2]);
            if (!ml)
                return std::nullopt;
            entry.nWaterMl = static_cast<int32_t>(std::min<int64_t>(*ml, BODY_WATER_MAX_ML + 1));
        }
    }
    // A well-formed line with a value out of range counts as unreadable too; CBodyLog then keeps
    // its text but shows no entry for it.
    if (!IsReadable(entry))
        return std::nullopt;
    return entry;
}

// Writes all five fields whatever the kind, so a weight line ends in two tabs. ParseBodyLine reads
// the result back.
std::string FormatBodyLine(const CBodyEntry& entry) {
    std::string value;
    std::string activity;
    std::string minutes;
    switch (entry.eKind) {
    case EBodyKind::Weight:
        value = FormatBodyWeight(entry.weight);
        break;
    case EBodyKind::Fat:
        value = FormatFatTenths(entry.nFatTenths);
        break;
    case EBodyKind::Water:
        value = std::to_string(entry.nWaterMl);
        break;
    case EBodyKind::Exercise:
        activity = std::to_string(entry.nActivity);
        minutes = std::to_string(entry.nMinutes);
        break;
    }
    return FormatIsoDate(entry.date) + FIELD_SEPARATOR + BodyKindName(entry.eKind) +
           FIELD_SEPARATOR + value + FIELD_SEPARATOR + activity + FIELD_SEPARATOR + minutes;
}

// Splits the file into lines that each keep their text and their own line end, so GetBytes gives
// back the same bytes, including lines that could not be read and a mix of line ends.
CBodyLog::CBodyLog(std::string_view bytes) {
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t newline = bytes.find('\n', start);
        const size_t end = newline == std::string_view::npos ? bytes.size() : newline;
        CLine line;
        line.strText = std::string(bytes.substr(start, end - start));
        // A last line without a newline keeps an empty end. A '\r' belongs to the end only when
        // '\n' follows it; otherwise it stays in the text.
        if (newline != std::string_view::npos) {
            line.strEnd = "\n";
            if (!line.strText.empty() && line.strText.back() == '\r') {
                line.strText.pop_back();
                line.strEnd = "\r\n";
            }
        }
        // Nothing is added for the empty rest after a final newline: "a\n" is one line, not two.
        start = newline == std::string_view::npos ? bytes.size() : newline + 1;
        // The header counts only as the very first line. The same text further down is parsed like
        // any other line.
        if (m_lines.empty() && line.strText == BODY_LOG_HEADER)
            m_bHeader = true;
        else
            line.entry = ParseBodyLine(line.strText);
        m_lines.push_back(std::move(line));
    }
}

std::string CBodyLog::GetBytes() const {
    std::string bytes;
    for (const CLine& line : m_lines)
        bytes += line.strText + line.strEnd;
    return bytes;
}

std::vector<CBodyEntry> CBodyLog::GetEntries() const {
    std::vector<CBodyEntry> entries;
    for (const CLine& line : m_lines) {
        if (line.entry)
            entries.push_back(*line.entry);
    }
    // The sort is stable, so entries of one date stay in the order of the file.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CBodyEntry& a, const CBodyEntry& b) { return a.date < b.date; });
    return entries;
}

// Entries come in file order, the order in which Remove counts its index among those of one kind.
std::vector<CBodyEntry> CBodyLog::GetDay(const CDiaryDate& date) const {
    std::vector<CBodyEntry> entries;
    for (const CLine& line : m_lines) {
        if (line.entry && line.entry->date == date)
            entries.push_back(*line.entry);
    }
    return entries;
}

std::vector<size_t> CBodyLog::GetUnreadableLines() const {
    std::vector<size_t> numbers;
    // Numbers count from 1 and include the header, as a text editor shows them: the line right
    // after the header is 2.
    for (size_t k = m_bHeader ? 1 : 0; k < m_lines.size(); ++k) {
        const CLine& line = m_lines[k];
        // Blank lines hold nothing to lose.
        if (!line.entry && !line.strText.empty())
            numbers.push_back(k + 1);
    }
    return numbers;
}

// After the last entry of the date or before it, so the file stays sorted; past the lines that
// cannot be read only when no entry is later.
size_t CBodyLog::InsertionPoint(const CDiaryDate& date) const {
    size_t at = m_bHeader ? 1 : 0;
    // Runs to the end instead of stopping at the first later date, because a file edited by hand
    // may be out of order; the last entry on or before the date decides.
    for (size_t k = at; k < m_lines.size(); ++k) {
        if (m_lines[k].entry && !(date < m_lines[k].entry->date))
            at = k + 1;
    }
    // Still at the start, so no entry is on or before the date. The new one goes right before the
    // first entry or, in a log without entries, after all lines.
    if (at == (m_bHeader ? 1u : 0u)) {
        for (size_t k = at; k < m_lines.size(); ++k) {
            if (m_lines[k].entry)
                return k;
        }
        return m_lines.size();
    }
    return at;
}

// Adding the header moves every line down by one, so it has to happen before a position in m_lines
// is worked out.
void CBodyLog::EnsureHeader() {
    if (m_bHeader)
        return;
    m_lines.insert(m_lines.begin(), CLine{std::string(BODY_LOG_HEADER), "\n", std::nullopt});
    m_bHeader = true;
}

void CBodyLog::Insert(size_t at, const CBodyEntry& entry) {
    // The line before a new last line needs its own end.
    if (at > 0 && m_lines[at - 1].strEnd.empty())
        m_lines[at - 1].strEnd = "\n";
    // A new line ends in "\n", while the lines around it keep the ends they had.
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
                   CLine{FormatBodyLine(entry), "\n", entry});
}

// Weight, fat and water have one value per date, so a new one replaces the old; exercise is always
// added. The entry should pass CheckBodyEntry beforehand, as a line out of range is not read back
// at the next load.
void CBodyLog::Put(const CBodyEntry& entry) {
    EnsureHeader();
    if (entry.eKind != EBodyKind::Exercise) {
        for (size_t k = 0; k < m_lines.size(); ++k) {
            const std::optional<CBodyEntry>& old = m_lines[k].entry;
            if (old && old->date == entry.date && old->eKind == entry.eKind) {
                // Only text and entry change: the line keeps its place and its line end.
                m_lines[k].strText = FormatBodyLine(entry);
                m_lines[k].entry = entry;
                // Lines of the same date and kind written by hand go, so one value is left.
                while (Remove(entry.date, entry.eKind, 1)) {
                }
                // The loop above passes index 1 because index 0 is the line just rewritten, the
                // first of its date and kind. Lines may have been erased by now, so the search
                // must not go on.
                return;
            }
        }
    }
    Insert(InsertionPoint(entry.date), entry);
}

// The index counts from 0 among the entries of this date and kind, in file order. Only the first
// match is erased, so the indices of the later ones drop by one.
bool CBodyLog::Remove(const CDiaryDate& date, EBodyKind kind, size_t index) {
    size_t seen = 0;
    for (size_t k = 0; k < m_lines.size(); ++k) {
        const std::optional<CBodyEntry>& entry = m_lines[k].entry;
        // The order of the tests matters: seen goes up only for a line of the right date and kind,
        // since the tests before it cut the expression short.
        if (!entry || entry->date != date || entry->eKind != kind || seen++ != index)
            continue;
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(k));
        return true;
    }
    // With fewer matches than the index asks for, the log is unchanged; Put relies on this result
    // to end its clean-up loop.
    return false;
}
