#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Regenerates resources/foods.csv, resources/nutrients.csv and resources/usda.csv from
tools/foods-curation.txt and the USDA SR21 files.

Usage: build-foods.py USDA_DIR [CURATION] [OUTPUT] [DETAILS_OUTPUT] [USDA_OUTPUT]

The rules this applies (household measures, pyramid servings, menu amounts) are written down
in tools/foods-rules.md; the curation file says, food by food, what they are applied to.
"""
import csv
import io
import re
import sys
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction
from pathlib import Path

HEADER = ("number,name,portion_g,energy_x10,protein_x100,carbohydrate_x100,fat_x100,"
          "serv_fats_sweets,serv_milk,serv_meat,serv_vegetable,serv_fruit,serv_bread,"
          "menu_class0,menu_class1,menu_class23,source")
# The values beyond the five, each with its ABBREV.txt field (1-based) and its key.
DETAIL_FIELDS = (
    (3, "water_g"), (9, "fiber_g"), (10, "sugars_g"), (11, "calcium_mg"), (12, "iron_mg"),
    (13, "magnesium_mg"), (14, "phosphorus_mg"), (15, "potassium_mg"), (16, "sodium_mg"),
    (17, "zinc_mg"), (18, "copper_mg"), (19, "manganese_mg"), (20, "selenium_ug"),
    (21, "vitamin_c_mg"), (22, "thiamin_mg"), (23, "riboflavin_mg"), (24, "niacin_mg"),
    (25, "pantothenic_acid_mg"), (26, "vitamin_b6_mg"), (30, "folate_dfe_ug"), (31, "choline_mg"),
    (32, "vitamin_b12_ug"), (34, "vitamin_a_rae_ug"), (41, "vitamin_e_mg"), (42, "vitamin_k_ug"),
    (43, "saturated_fat_g"), (44, "monounsaturated_fat_g"), (45, "polyunsaturated_fat_g"),
    (46, "cholesterol_mg"))
DETAILS_HEADER = "number," + ",".join(key for _, key in DETAIL_FIELDS) + ",details_source"
PYRAMID_GROUPS = ("sweets", "milk", "meat", "veg", "fruit", "bread")
# The whole USDA table: the long description, the five values' sources as ABBREV.txt writes them
# (energy, protein, carbohydrate and fat per 100 g; blank where USDA has none), the details, and
# every household measure as "seq:grams:text", separated by "|".
USDA_HEADER = ("usda,group,pyramid,name,energy_kcal,protein_g,carbohydrate_g,fat_g,"
               + ",".join(key for _, key in DETAIL_FIELDS) + ",measures")
# ABBREV.txt fields (1-based) of energy, protein, carbohydrate and fat.
USDA_VALUE_FIELDS = (4, 5, 8, 6)
# Pyramid group 1 to 6 (PYRAMID_GROUPS order) of each SR21 food group; others count in none.
USDA_PYRAMID = {"0100": 2, "0400": 1, "1900": 1, "0500": 3, "0700": 3, "1000": 3, "1200": 3,
                "1300": 3, "1500": 3, "1600": 3, "1700": 3, "0900": 5, "1100": 4, "0800": 6,
                "1800": 6, "2000": 6}
# Butter and cream are milk products that count as fats and sweets.
USDA_FAT_DAIRY = re.compile(r"(Butter|Cream)\b")
FOOD_COUNT = 643
# Shares of a composed dish are written with three decimals, so the CSV alone recomputes it.
SHARE_PLACES = Decimal("0.001")


class CurationError(Exception):
    pass


def RoundHalfUp(value):
    return int(Decimal(value).quantize(Decimal(1), rounding=ROUND_HALF_UP))


def ReadCaretFile(path):
    """SR21 text files: fields split by '^', text wrapped in '~', Latin-1, CR LF."""
    with open(path, encoding="latin-1", newline="") as file:
        for line in file:
            line = line.rstrip("\r\n")
            if line:
                yield [field.strip("~") for field in line.split("^")]


class Usda:
    def __init__(self, folder):
        folder = Path(folder)
        self.nutrients = {}
        self.details = {}
        self.measures = {}
        for row in ReadCaretFile(folder / "ABBREV.txt"):
            # Energy kcal, protein, carbohydrate and fat per 100 g; a blank value is 0.
            self.nutrients[row[0]] = tuple(Decimal(row[i] or "0") for i in (3, 4, 7, 5))
            # Here a blank value is unknown (None), never 0.
            self.details[row[0]] = tuple(Decimal(row[f - 1]) if row[f - 1] else None
                                         for f, _ in DETAIL_FIELDS)
            for grams, text in ((row[46], row[47]), (row[48], row[49])):
                if grams and text:
                    amount, unit = SplitMeasure(text)
                    self.AddMeasure(row[0], amount, unit, Decimal(grams))
        for row in ReadCaretFile(folder / "WEIGHT.txt"):
            self.AddMeasure(row[0], Fraction(row[2]), NormalUnit(row[3]), Decimal(row[4]))

    def AddMeasure(self, ndb, amount, unit, grams):
        self.measures.setdefault(ndb, {}).setdefault(unit, (amount, grams))

    def Nutrients(self, ndb):
        if ndb not in self.nutrients:
            raise CurationError(f"no USDA food {ndb}")
        return self.nutrients[ndb]

    def Details(self, ndb):
        self.Nutrients(ndb)
        return self.details[ndb]

    def Grams(self, ndb, measure):
        """Weight of a measure like '2 slice' or '1 cup, chopped' of food ndb, or 'N g'."""
        amount, unit = SplitMeasure(measure)
        if unit == "g":
            return Decimal(amount.numerator) / Decimal(amount.denominator)
        known = self.measures.get(ndb, {})
        if unit not in known:
            raise CurationError(f"food {ndb} has no measure '{unit}'; it has: "
                                + "; ".join(f"{a} {u}" for u, (a, _) in known.items()))
        base, grams = known[unit]
        scale = amount / base
        return grams * Decimal(scale.numerator) / Decimal(scale.denominator)


def NormalUnit(text):
    return " ".join(text.lower().split())


def SplitMeasure(text):
    """'1/2 cup' -> (1/2, 'cup'); '.5 cup' -> (1/2, 'cup'); '1 cup, diced' -> (1, 'cup, diced')."""
    head, _, rest = text.strip().partition(" ")
    try:
        amount = Fraction(head)
    except ValueError as error:
        raise CurationError(f"measure '{text}' does not start with an amount") from error
    return amount, NormalUnit(rest)


def ParseIngredients(text):
    """'sr21:18069 2 slice + sr21:16098 2 tbsp' -> [('18069', '2 slice'), ('16098', '2 tbsp')]."""
    items = []
    for part in text.split("+"):
        part = part.strip()
        ref, _, measure = part.partition(" ")
        if not ref.startswith("sr21:") or len(ref) != 10:
            raise CurationError(f"'{part}' does not name a USDA food as sr21:NNNNN")
        items.append((ref[5:], measure.strip()))
    return items


def Shares(weights):
    """Weight shares rounded to SHARE_PLACES that add up to exactly 1."""
    total = sum(weights)
    shares = [(w / total).quantize(SHARE_PLACES, rounding=ROUND_HALF_UP) for w in weights]
    largest = max(range(len(shares)), key=lambda i: weights[i])
    shares[largest] += Decimal(1) - sum(shares)
    return shares


def MixNutrients(usda, parts):
    """Per-100 g values of a mixture of (ndb, share): kcal x10, then protein, carb, fat x100."""
    sums = [Decimal(0)] * 4
    for ndb, share in parts:
        for i, value in enumerate(usda.Nutrients(ndb)):
            sums[i] += share * value
    return [RoundHalfUp(sums[0] * 10)] + [RoundHalfUp(v * 100) for v in sums[1:]]


def MixDetails(usda, parts):
    """Exact per-100 g detail values of a mixture of (ndb, share); unknown where any part's is."""
    values = []
    for i in range(len(DETAIL_FIELDS)):
        known = [usda.Details(ndb)[i] for ndb, _ in parts]
        if None in known:
            values.append("")
        else:
            total = sum(share * value for (_, share), value in zip(parts, known))
            values.append(format(total.normalize(), "f"))
    return values


def SourceParts(source):
    """'sr21:01079' or 'sr21:18069*0.610+sr21:16398*0.390' -> [(ndb, share)]."""
    if "*" not in source:
        return [(source[5:], Decimal(1))]
    return [(part[5:10], Decimal(part[11:])) for part in source.split("+")]


def ParseServings(text, portion):
    """'meat 1.2, bread 2' -> grams per serving of each pyramid group (0: not in that group)."""
    grams = [0] * len(PYRAMID_GROUPS)
    if text.strip() == "none":
        return grams
    for item in text.split(","):
        group, _, count = item.strip().partition(" ")
        if group not in PYRAMID_GROUPS:
            raise CurationError(f"unknown pyramid group '{group}'")
        count = Decimal(count)
        if count <= 0:
            raise CurationError(f"'{item.strip()}': a serving count is positive")
        grams[PYRAMID_GROUPS.index(group)] = max(1, RoundHalfUp(portion / count))
    return grams


def MenuAmounts(portion):
    """Suggested grams for the menu calorie classes 0, 1 and 2-3; see tools/foods-rules.md."""
    if portion >= 100:
        return [RoundHalfUp(Decimal(portion) / 2), RoundHalfUp(Decimal(portion) * 3 / 4), portion]
    if portion >= 40:
        return [portion, portion, RoundHalfUp(Decimal(portion) * 3 / 2)]
    return [portion, portion, 2 * portion]


def ParseNumbers(text, count):
    values = [int(v) for v in text.replace(" ", "").split(",")]
    if len(values) != count:
        raise CurationError(f"expected {count} numbers in '{text}'")
    return values


def ParseDetailsSource(extra):
    """A given row's 'details sr21:NNNNN': the USDA food it is, for the values beyond the five."""
    if len(extra) != 1 or not re.fullmatch(r"details sr21:\d{5}", extra[0]):
        raise CurationError("a given row ends with 'details sr21:NNNNN'")
    return extra[0][len("details "):]


def BuildRow(usda, fields):
    """The foods.csv row of a curation line and the source of its detail values."""
    number, name, source = int(fields[0]), fields[1], fields[2]
    if source == "given":
        nutrients = ParseNumbers(fields[3], 5)
        details_source = ParseDetailsSource(fields[6:])
        usda.Details(details_source[5:])
        return [number, name, *nutrients, *ParseNumbers(fields[4], 6),
                *ParseNumbers(fields[5], 3), "given"], details_source
    portion_text, servings_text = fields[3], fields[4]
    ingredients = ParseIngredients(source)
    if len(ingredients) == 1 and not ingredients[0][1]:
        ndb = ingredients[0][0]
        values = MixNutrients(usda, [(ndb, Decimal(1))])
        portion = RoundHalfUp(usda.Grams(ndb, portion_text))
        written_source = f"sr21:{ndb}"
    else:
        weights = [usda.Grams(ndb, measure) for ndb, measure in ingredients]
        shares = Shares(weights)
        values = MixNutrients(usda, [(ndb, s) for (ndb, _), s in zip(ingredients, shares)])
        divisor = 1
        if portion_text != "recipe":
            if not portion_text.startswith("recipe/"):
                raise CurationError("a composed dish's portion is 'recipe' or 'recipe/N'")
            divisor = int(portion_text[len("recipe/"):])
        portion = RoundHalfUp(sum(weights) / divisor)
        written_source = "+".join(f"sr21:{ndb}*{s}" for (ndb, _), s in zip(ingredients, shares))
    portion = max(1, portion)
    servings = ParseServings(servings_text, portion)
    menu = MenuAmounts(portion)
    extras = fields[5:]
    if extras and extras[0].startswith("menu "):
        menu = ParseNumbers(extras.pop(0)[len("menu "):], 3)
    details_source = SwapSource(written_source, SaltedDetails(extras))
    return [number, name, portion, *values, *servings, *menu, written_source], details_source


def SaltedDetails(fields):
    """'details sr21:16398 -> sr21:16098': the detail values of one ingredient taken from another
    record (the salted one of a food people buy salted); the five values keep their source."""
    swaps = {}
    for extra in fields:
        match = re.fullmatch(r"details sr21:(\d{5}) -> sr21:(\d{5})", extra)
        if not match:
            raise CurationError(f"unknown field '{extra}'")
        swaps[match.group(1)] = match.group(2)
    return swaps


def SwapSource(source, swaps):
    """The written source with each swapped ingredient's number replaced."""
    for old, new in swaps.items():
        if f"sr21:{old}" not in source:
            raise CurationError(f"sr21:{old} is not an ingredient of this food")
        source = source.replace(f"sr21:{old}", f"sr21:{new}")
    return source


def UsdaMeasureText(amount, description):
    """WEIGHT's Amount as written, with a leading 0 before a point, then its description."""
    return ("0" + amount if amount.startswith(".") else amount) + " " + description


def BuildUsda(usda_dir):
    """The text of usda.csv: every SR21 food in number order."""
    folder = Path(usda_dir)
    abbrev = {row[0]: row for row in ReadCaretFile(folder / "ABBREV.txt")}
    measures = {}
    for row in ReadCaretFile(folder / "WEIGHT.txt"):
        measures.setdefault(row[0], []).append((row[1], row[4], UsdaMeasureText(row[2], row[3])))
    out = io.StringIO()
    out.write(USDA_HEADER + "\n")
    writer = csv.writer(out, lineterminator="\n")
    for food in sorted(ReadCaretFile(folder / "FOOD_DES.txt"), key=lambda row: row[0]):
        ndb, group, name = food[0], food[1], food[2]
        values = abbrev[ndb]
        pyramid = USDA_PYRAMID.get(group, 0)
        if group == "0100" and USDA_FAT_DAIRY.match(name):
            pyramid = 1
        listed = measures.get(ndb, [])
        texts = {text for _, _, text in listed}
        listed = listed + [("100g", "100", "100 g")]
        if "1 oz" not in texts:
            listed.append(("1oz", "28.35", "1 oz"))
        if any("|" in text for _, _, text in listed):
            raise SystemExit(f"USDA food {ndb}: a measure holds '|'")
        writer.writerow([ndb, group, pyramid, name,
                         *(values[f - 1] for f in USDA_VALUE_FIELDS),
                         *(values[f - 1] for f, _ in DETAIL_FIELDS),
                         "|".join(":".join(m) for m in listed)])
    return out.getvalue()


def ReadCuration(path):
    with open(path, encoding="utf-8") as file:
        for line_no, line in enumerate(file, 1):
            line = line.strip()
            if line and not line.startswith("#"):
                yield line_no, [field.strip() for field in line.split("|")]


def Build(usda_dir, curation_path):
    """The text of foods.csv and of nutrients.csv."""
    usda = Usda(usda_dir)
    rows = {}
    details = {}
    names = set()
    for line_no, fields in ReadCuration(curation_path):
        try:
            row, details_source = BuildRow(usda, fields)
        except (CurationError, ValueError, IndexError) as error:
            raise SystemExit(f"{curation_path}:{line_no}: {error}") from error
        if row[0] in rows or row[1] in names:
            raise SystemExit(f"{curation_path}:{line_no}: food {row[0]} or its name repeats")
        rows[row[0]] = row
        details[row[0]] = [row[0], *MixDetails(usda, SourceParts(details_source)), details_source]
        names.add(row[1])
    missing = [n for n in range(FOOD_COUNT) if n not in rows]
    if missing:
        print(f"warning: {len(missing)} foods not curated yet, first {missing[0]}", file=sys.stderr)
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    out.write(HEADER + "\n")
    for number in sorted(rows):
        writer.writerow(rows[number])
    details_out = io.StringIO()
    details_out.write(DETAILS_HEADER + "\n")
    details_writer = csv.writer(details_out, lineterminator="\n")
    for number in sorted(details):
        details_writer.writerow(details[number])
    return out.getvalue(), details_out.getvalue()


def main(argv):
    if len(argv) < 2 or len(argv) > 6:
        raise SystemExit(__doc__)
    tools = Path(__file__).resolve().parent
    curation = argv[2] if len(argv) > 2 else tools / "foods-curation.txt"
    output = argv[3] if len(argv) > 3 else tools.parent / "resources" / "foods.csv"
    details_output = argv[4] if len(argv) > 4 else tools.parent / "resources" / "nutrients.csv"
    usda_output = argv[5] if len(argv) > 5 else tools.parent / "resources" / "usda.csv"
    text, details_text = Build(argv[1], curation)
    Path(output).write_bytes(text.encode("utf-8"))
    Path(details_output).write_bytes(details_text.encode("utf-8"))
    Path(usda_output).write_bytes(BuildUsda(argv[1]).encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv)
