#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks resources/foods.csv and resources/nutrients.csv against the rules of the built-in food table and the USDA files.

Paths come from the environment: MEALWISE_FOODS_CSV, MEALWISE_SOURCE_DIR (for the builder, the
curation file and tools/fetch-usda), MEALWISE_USDA_DIR (the SR21 files; when unset they are
fetched into MEALWISE_USDA_CACHE).
"""
import csv
import os
import re
import subprocess
import sys
import tempfile
import unittest
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction
from pathlib import Path

SOURCE_DIR = Path(os.environ.get("MEALWISE_SOURCE_DIR", Path(__file__).resolve().parents[2]))
FOODS_CSV = Path(os.environ.get("MEALWISE_FOODS_CSV", SOURCE_DIR / "resources" / "foods.csv"))
DETAILS_CSV = SOURCE_DIR / "resources" / "nutrients.csv"
USDA_CSV = SOURCE_DIR / "resources" / "usda.csv"
# Foods people buy salted whose five values come from an unsalted record: their values beyond the
# five come from the salted one (food: unsalted record, salted record, sodium mg per 100 g).
SALTED = {
    497: ("12085", "12585", "640"),
    498: ("12135", "12635", "669"),
    501: ("12037", "12537", "410"),
    502: ("16398", "16098", "594.42"),
    503: ("16390", "16090", "813"),
    504: ("16398", "16098", "459"),
    505: ("12152", "12652", "405"),
}
# (ABBREV.txt field, key) of the values beyond the five, in the column order of nutrients.csv.
DETAIL_FIELDS = (
    (3, "water_g"), (9, "fiber_g"), (10, "sugars_g"), (11, "calcium_mg"), (12, "iron_mg"),
    (13, "magnesium_mg"), (14, "phosphorus_mg"), (15, "potassium_mg"), (16, "sodium_mg"),
    (17, "zinc_mg"), (18, "copper_mg"), (19, "manganese_mg"), (20, "selenium_ug"),
    (21, "vitamin_c_mg"), (22, "thiamin_mg"), (23, "riboflavin_mg"), (24, "niacin_mg"),
    (25, "pantothenic_acid_mg"), (26, "vitamin_b6_mg"), (30, "folate_dfe_ug"), (31, "choline_mg"),
    (32, "vitamin_b12_ug"), (34, "vitamin_a_rae_ug"), (41, "vitamin_e_mg"), (42, "vitamin_k_ug"),
    (43, "saturated_fat_g"), (44, "monounsaturated_fat_g"), (45, "polyunsaturated_fat_g"),
    (46, "cholesterol_mg"))

HEADER = ("number,name,portion_g,energy_x10,protein_x100,carbohydrate_x100,fat_x100,"
          "serv_fats_sweets,serv_milk,serv_meat,serv_vegetable,serv_fruit,serv_bread,"
          "menu_class0,menu_class1,menu_class23,source")
SERVING_COLUMNS = ("serv_fats_sweets", "serv_milk", "serv_meat", "serv_vegetable",
                   "serv_fruit", "serv_bread")
MENU_COLUMNS = ("menu_class0", "menu_class1", "menu_class23")

GIVEN_ROWS = [
    '0,Milk [1 cup],244,614,329,466,334,0,244,0,0,0,0,195,195,244,given',
    '1,"Milk, lactose reduced, 1% fat, fortified w/ calcium [1 cup]",247,418,329,478,106,0,247,0,0,0,0,198,198,247,given',
    '2,"Milk, dry, reconstituted [1 cup]",245,333,326,485,7,0,245,0,0,0,0,123,196,245,given',
    '8,Cream [1 fl oz],30,1304,296,430,1150,0,120,0,0,0,0,30,30,30,given',
    '46,"Egg, whole, ckd [1 large]",50,1544,1253,112,1057,0,0,120,0,0,0,50,50,100,given',
    '178,"Frankfurter, w/ chili, on bun [1]",152,2249,806,2013,1268,0,0,285,0,0,152,89,152,152,given',
    '300,Stewed rice (arroz quisado) [1 cup],170,2256,396,3462,753,0,0,0,0,0,85,85,85,85,given',
    '400,"Cookie, sesame [1 cookie]",5,4570,610,7090,1690,175,0,0,0,0,200,10,10,20,given',
    '443,"Apple, dried, ckd [1 cup]",255,570,22,1532,7,0,0,0,0,128,0,128,128,255,given',
    '506,"Artichoke, ckd [1 medium]",125,708,223,988,339,0,0,0,120,0,0,63,63,125,given',
    '578,"Butter, regular, salted [1 tbsp]",14,7168,85,6,8111,0,0,0,0,0,0,14,14,28,given',
    '642,"Wine, table, dry [1 wine glass]",100,700,20,140,0,0,0,0,0,0,0,50,50,100,given',
]

FISH = ("anchov|bass|bluefish|catfish|cod|flounder|sole|grouper|haddock|halibut|herring|mackerel|"
        "perch|pike|pollock|roughy|rockfish|salmon|sardine|snapper|swordfish|trout|tuna|whiting")
SHELLFISH = "clam|crab|crayfish|lobster|oyster|scallop|shrimp"
FRUITS = ("apple|apricot|banana|blueberr|cantaloupe|cherr|fruit|grape|honeydew|kiwi|mango|"
          "mandarin|nectarine|orange|peach|pear|pineapple|plum|prune|raisin|tangerine|juice|"
          "strawberr|watermelon|raspberr|date|waldorf")
VEGETABLES = ("artichoke|asparagus|bean|beet|broccoli|brussels|cabbage|carrot|cauliflower|collard|"
              "corn|eggplant|celery|kale|mushroom|mustard greens|okra|onion|cucumber|lettuce|"
              "parsnip|peas|pumpkin|spinach|squash|zucchini|chard|pepper|radish|rutabaga|tomato|"
              "turnip|vegetable|water chestnut")

# (first food, count, words one of which every name in the group holds)
FOOD_GROUPS = [
    (0, 19, "milk|yogurt|cream|buttermilk|eggnog"),
    (19, 26, "ice cream|cheese|pudding|custard|sherbet"),
    (45, 8, "egg|omelet"),
    (53, 11, "beef"),
    (64, 13, "pork|ham|bacon"),
    (77, 10, "lamb|veal|rabbit|bison|elk|venison"),
    (87, 28, "chicken|turkey|duck|game hen|pheasant"),
    (115, 6, "liver|heart|kidney|tongue"),
    (121, 9, "frankfurter|bologna|salami|sausage|kielbasa|lunch meat"),
    (130, 43, FISH + "|" + SHELLFISH),
    (173, 16, "sandwich|burger|pizza|hot dog|frankfurter"),
    (189, 52, "beef|steak|pork|chicken|turkey|lamb|liver|tuna|crab|fish|shrimp|clam|salmon|"
              "frankfurter|corn dog|meat|chili con carne|chef salad|taco salad|pot roast|"
              "shepherd"),
    (241, 36, "bean|vegetable|salad|slaw|corn|spinach|eggplant|falafel|hummus|chili|potato|"
              "ratatouille|tomato|onion|broccoli|squash|pepper|peas|succotash|egg roll"),
    (277, 29, "burrito|chimichanga|sandwich|enchilada|taco|rice|spaghetti|lasagna|macaroni|"
              "tortellini|noodle|pasta|tostada|nachos|quesadilla"),
    (306, 13, "soup|broth|chowder"),
    (319, 34, "bread|bagel|biscuit|roll|muffin|croissant|cornbread|pita|flour|french toast"),
    (353, 12, "cake"),
    (365, 27, "pie|pastry|doughnut|cruller|cream puff|eclair|strudel|turnover"),
    (392, 20, "cookie|brownie|cracker|pancake|popcorn|rice cake|waffle"),
    (412, 15, "cream of wheat|grits|bulgur|macaroni|couscous|noodles|oatmeal|rice|spaghetti"),
    (427, 16, "bran|flakes|cereal|granola|wheat|muesli|puffed"),
    (443, 43, FRUITS),
    (486, 20, "bean|chickpea|lentil|peas, split|tofu|almond|cashew|nut|pecan|walnut|seed|"
              "peanut|pistachio"),
    (506, 53, VEGETABLES),
    (559, 11, "potato|french fries|hash browns"),
    (570, 8, "pickle|olive|catsup|mustard|horseradish"),
    (578, 15, "butter|margarine|oil|shortening|mayonnaise|dressing|sour cream"),
    (593, 20, "sugar|honey|jam|jelly|syrup|molasses|chocolate|caramel|gumdrop|candy|"
              "marshmallow|fudge|gelatin|ice pop"),
    (613, 20, "coffee|tea|water|cola|soda|punch|ginger ale|lemonade"),
    (633, 10, "beer|wine|gin|whiskey|daiquiri|pina colada"),
]

# Menu pools: (pool, food numbers, words of the pool's kind, one of which every name holds)
MENU_POOLS = [
    (0, [76], "bacon"),
    (1, [320, 321], "bagel"),
    (4, [57, 59, 60, 61, 62], "beef"),
    (5, [220, 221, 209, 190, 191, 192, 193, 194, 195, 196, 197, 198, 305],
     "beef|steak|pot roast|chili con carne"),
    (6, [55, 56, 57, 59, 60, 61, 62], "beef"),
    (7, [454], "grape"),
    (8, [323, 324, 325, 326, 327, 328, 331, 332, 334, 335, 336, 337], "^bread"),
    (9, [351, 348, 352, 339], "roll|croissant|danish|muffin"),
    (10, [277, 278], "burrito"),
    (11, [278], "burrito, pork and bean"),
    (13, [353, 354, 356, 357, 358, 359, 360, 361, 365, 367, 369, 370],
     "cake|cream puff|danish|eclair|pie|strudel"),
    (15, [418, 419, 420], "oatmeal"),
    (17, [26, 28], "^cheese"),
    (19, [88, 89, 91, 92, 94, 95, 96, 98, 99, 101, 102, 103, 105], "^chicken"),
    (20, [200, 201, 202, 203, 204, 205, 206, 207, 208], "chicken|turkey"),
    (22, [16], "milk, chocolate"),
    (23, [459, 469], "mandarin|tangelo"),
    (24, [615, 617, 613, 614, 616], "^coffee"),
    (25, [427, 429, 431, 432, 433, 435, 438, 439, 440, 441, 442],
     "flakes|cereal|granola|puffed|bran|shredded wheat"),
    (27, [31], "cottage, lowfat"),
    (28, [402, 403, 404, 405, 406], "^crackers"),
    (30, [347, 350, 351, 348], "^roll"),
    (31, [371, 374, 375], "doughnut|fritter"),
    (32, [112, 113], "duck|game hen"),
    (33, [46, 47, 49, 50, 51], "^egg|^omelet"),
    (35, [133, 135, 137, 138, 140, 142, 143, 144, 146, 147, 148, 150, 151, 152, 153, 154, 157,
          158, 159, 160, 161, 162, 163], FISH),
    (36, [228, 226, 210, 211, 212], SHELLFISH + "|tuna|fish|salmon"),
    (38, [121, 178], "^frankfurter"),
    (39, [121], "frankfurter, chicken"),
    (41, [454, 469], "grape|tangelo|mandarin"),
    (42, [469], "tangelo|mandarin"),
    (44, [459, 469], "mandarin|tangelo"),
    (45, [469], "tangelo|mandarin"),
    (47, [343, 320], "english muffin|bagel"),
    (48, [74, 75], "^ham"),
    (49, [173, 174, 176, 177], "burger"),
    (50, [173], "cheeseburger, quarter-pound"),
    (51, [174, 175, 176], "burger"),
    (52, [22, 19], "^ice cream"),
    (53, [19, 21, 22], "^ice cream"),
    (55, [470, 471, 472, 473, 475, 476, 478], "juice"),
    (56, [77, 78, 79], "^lamb"),
    (57, [217], "lamb stew"),
    (58, [287, 288], "lasagna"),
    (59, [218, 115, 116, 117], "liver"),
    (60, [169, 170, 171], SHELLFISH),
    (61, [216, 219], "salad"),
    (65, [302, 283, 284], "taco|enchilada|tostada"),
    (66, [0], "^milk"),
    (67, [0, 7, 26], "^milk|^yogurt|^cheese"),
    (70, [454, 469], "grape|tangelo|mandarin"),
    (71, [341, 342, 343, 344, 345, 346], "muffin"),
    (72, [417], "noodles, egg"),
    (73, [503], "^peanuts"),
    (76, [407, 411], "pancake|waffle"),
    (77, [415], "^macaroni"),
    (81, [377, 379, 382, 386, 388], "^pie"),
    (82, [179, 181], "^pizza"),
    (83, [408, 409, 410], "popcorn|rice cake"),
    (84, [64, 65, 66, 67, 68, 69, 70, 71, 72], "^pork"),
    (85, [223, 224, 199, 214], "pork"),
    (86, [563, 564, 565, 566, 567, 568, 569], "potato"),
    (88, [42], "pudding"),
    (89, [49, 50], "omelet"),
    (90, [421, 422, 423], "^rice"),
    (91, [285, 298, 300], "rice"),
    (92, [216, 485, 484], "salad"),
    (94, [37, 281, 502, 182, 183, 184, 185, 186, 188, 189], "sandwich"),
    (95, [37, 281, 502, 182, 183, 184, 185, 186, 189], "sandwich"),
    (98, [168], "crayfish"),
    (99, [172], "shrimp"),
    (100, [229, 230, 231, 235, 236, 237, 238],
     "beef|chicken|pork|shrimp|sausage|turkey|lamb|shepherd"),
    (101, [623, 626, 627, 629, 631, 632], "soda|cola|punch|ginger ale|lemonade"),
    (102, [48, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 317, 318], "soup|chowder"),
    (104, [424, 299], "spaghetti|macaroni|noodle|pasta"),
    (105, [289, 290, 299], "spaghetti|macaroni|noodle|pasta|lasagna"),
    (106, [390, 391], "strudel|turnover"),
    (109, [618, 619, 620, 621], "^tea"),
    (110, [269, 270], "tomato"),
    (111, [108, 109, 110, 107], "^turkey"),
    (112, [556], "turnip greens"),
    (113, [80, 81, 82], "^veal"),
    (114, [239, 240], "stew"),
    (115, [273, 276, 274, 275, 506, 507, 508, 510, 511, 512, 513, 514, 515, 516, 520, 521, 522,
           523, 524, 525, 527, 528, 529, 530, 531, 534, 535, 536, 537, 538, 539, 540, 541, 542,
           545, 548, 550, 551, 553, 556], "ckd|canned|baked|stir-fried"),
    (117, [256], "salad, tossed green"),
    (118, [557], "water chestnuts"),
    (119, [514], "broccoli"),
    (120, [519], "carrot, raw"),
    (122, [86], "venison"),
    (123, [622], "carbonated water"),
    (125, [7], "yogurt, plain"),
    (126, [5, 6], "frozen yogurt"),
]
FILL_POOLS = (35, 44, 47, 67, 117, 126)
FOODS_IN_NO_GROUP = 52


def RoundHalfUp(value):
    return int(value.quantize(Decimal(1), rounding=ROUND_HALF_UP))


def ReadCaretFile(path):
    with open(path, encoding="latin-1", newline="") as file:
        for line in file:
            line = line.rstrip("\r\n")
            if line:
                yield [field.strip("~") for field in line.split("^")]


def UsdaFolder():
    folder = os.environ.get("MEALWISE_USDA_DIR")
    if folder:
        return Path(folder)
    cache = os.environ.get("MEALWISE_USDA_CACHE", Path(tempfile.gettempdir()) / "mealwise-usda")
    fetched = subprocess.run([str(SOURCE_DIR / "tools" / "fetch-usda"), str(cache)],
                             check=True, capture_output=True, text=True)
    return Path(fetched.stdout.strip().splitlines()[-1])


def BracketAmount(name):
    """'Apricots, raw [3 apricots]' -> 3; '[1 1/2 fl oz]' -> 3/2; '[1]' -> 1."""
    inside = name[name.rindex("[") + 1:-1].split()
    amount = Fraction(0)
    for word in inside:
        try:
            amount += Fraction(word)
        except ValueError:
            break
    return amount or Fraction(1)


class FoodTableTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        text = FOODS_CSV.read_text(encoding="utf-8")
        cls.lines = text.splitlines()
        cls.rows = list(csv.DictReader(text.splitlines()))
        cls.byNumber = {int(row["number"]): row for row in cls.rows}

    def Name(self, number):
        return self.byNumber[number]["name"].lower()

    def Ints(self, row, columns):
        return [int(row[c]) for c in columns]

    def test_header_and_every_number_once_in_order(self):
        self.assertEqual(self.lines[0], HEADER)
        self.assertEqual([int(r["number"]) for r in self.rows], list(range(643)))

    def test_given_rows_stand_unchanged(self):
        for line in GIVEN_ROWS:
            self.assertIn(line, self.lines)
        given = [r["number"] for r in self.rows if r["source"] == "given"]
        self.assertEqual(len(given), len(GIVEN_ROWS))

    def test_groups_are_contiguous_runs_of_foods_named_for_the_group(self):
        expected_first = 0
        for first, count, words in FOOD_GROUPS:
            self.assertEqual(first, expected_first)
            expected_first += count
            for number in range(first, first + count):
                with self.subTest(food=number, name=self.byNumber[number]["name"]):
                    self.assertRegex(self.Name(number), words)
        self.assertEqual(expected_first, 643)

    def test_pool_foods_are_of_the_pools_kind(self):
        for pool, foods, words in MENU_POOLS:
            for number in foods:
                with self.subTest(pool=pool, food=number, name=self.byNumber[number]["name"]):
                    self.assertRegex(self.Name(number), words)

    def test_fill_pool_foods_always_bring_energy(self):
        pools = {pool: foods for pool, foods, _ in MENU_POOLS}
        for pool in FILL_POOLS:
            for number in pools[pool]:
                row = self.byNumber[number]
                for grams in self.Ints(row, MENU_COLUMNS):
                    with self.subTest(pool=pool, food=number, grams=grams):
                        # The program's energy of g grams: column 1 times g, divided by 1000.
                        self.assertGreater(int(row["energy_x10"]) * grams // 1000, 0)

    def test_names_are_unique_generic_and_end_with_a_portion(self):
        names = [r["name"] for r in self.rows]
        self.assertEqual(len(names), len(set(names)))
        for name in names:
            with self.subTest(name=name):
                self.assertRegex(name, r" \[[^\[\]]+\]$")
                # USDA spells makers and restaurants in capitals; a generic name has none.
                self.assertNotRegex(name, r"\b[A-Z]{3,}\b")

    def test_portions_and_menu_amounts_are_never_zero(self):
        for row in self.rows:
            with self.subTest(food=row["number"]):
                self.assertGreater(int(row["portion_g"]), 0)
                self.assertNotIn(0, self.Ints(row, MENU_COLUMNS))

    def test_fifty_two_foods_count_in_no_pyramid_group(self):
        none = [r for r in self.rows if not any(self.Ints(r, SERVING_COLUMNS))]
        self.assertEqual(len(none), FOODS_IN_NO_GROUP)
        fats = FOOD_GROUPS[26]
        for number in range(fats[0], fats[0] + fats[1]):
            self.assertFalse(any(self.Ints(self.byNumber[number], SERVING_COLUMNS)))


class UsdaMatchTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = UsdaFolder()
        cls.nutrients = {}
        cls.details = {}
        cls.measures = {}
        for row in ReadCaretFile(folder / "ABBREV.txt"):
            cls.nutrients[row[0]] = [Decimal(row[i] or "0") for i in (3, 4, 7, 5)]
            cls.details[row[0]] = [Decimal(row[f - 1]) if row[f - 1] else None
                                   for f, _ in DETAIL_FIELDS]
            for grams in (row[46], row[48]):
                if grams:
                    cls.measures.setdefault(row[0], []).append((Fraction(1), Decimal(grams)))
        for row in ReadCaretFile(folder / "WEIGHT.txt"):
            cls.measures.setdefault(row[0], []).append((Fraction(row[2]), Decimal(row[4])))
        cls.rows = list(csv.DictReader(FOODS_CSV.read_text(encoding="utf-8").splitlines()))
        details_text = DETAILS_CSV.read_text(encoding="utf-8")
        cls.details_header = details_text.splitlines()[0]
        cls.detail_rows = list(csv.DictReader(details_text.splitlines()))

    def Parts(self, source):
        if re.fullmatch(r"sr21:\d{5}", source):
            return [(source[5:], Decimal(1))]
        self.assertRegex(source, r"^sr21:\d{5}\*[01]\.\d{3}(\+sr21:\d{5}\*[01]\.\d{3})+$")
        parts = [(p[5:10], Decimal(p[11:])) for p in source.split("+")]
        self.assertEqual(sum(share for _, share in parts), Decimal(1))
        return parts

    def test_every_usda_row_matches_the_usda_file(self):
        for row in (r for r in self.rows if r["source"] != "given"):
            with self.subTest(food=row["number"], source=row["source"]):
                parts = self.Parts(row["source"])
                sums = [Decimal(0)] * 4
                for ndb, share in parts:
                    self.assertIn(ndb, self.nutrients)
                    for i, value in enumerate(self.nutrients[ndb]):
                        sums[i] += share * value
                expected = [RoundHalfUp(sums[0] * 10)] + [RoundHalfUp(v * 100) for v in sums[1:]]
                actual = [int(row[c]) for c in
                          ("energy_x10", "protein_x100", "carbohydrate_x100", "fat_x100")]
                self.assertEqual(actual, expected)

    def test_single_food_portions_are_usda_household_measures(self):
        for row in (r for r in self.rows if re.fullmatch(r"sr21:\d{5}", r["source"])):
            with self.subTest(food=row["number"], name=row["name"]):
                amount = BracketAmount(row["name"])
                weights = set()
                for base, grams in self.measures.get(row["source"][5:], []):
                    scaled = grams * amount.numerator / amount.denominator / base.numerator
                    weights.add(RoundHalfUp(grams))
                    weights.add(RoundHalfUp(scaled * base.denominator))
                self.assertIn(int(row["portion_g"]), weights)

    def test_details_have_a_row_per_food_from_the_foods_source(self):
        keys = [key for _, key in DETAIL_FIELDS]
        self.assertEqual(self.details_header, ",".join(["number", *keys, "details_source"]))
        self.assertEqual([int(r["number"]) for r in self.detail_rows], list(range(643)))
        for food, details in zip(self.rows, self.detail_rows):
            with self.subTest(food=food["number"]):
                if food["source"] == "given":
                    self.assertRegex(details["details_source"], r"^sr21:\d{5}$")
                elif int(food["number"]) in SALTED:
                    unsalted, salted, sodium = SALTED[int(food["number"])]
                    self.assertIn(f"sr21:{unsalted}", food["source"])
                    self.assertEqual(details["details_source"],
                                     food["source"].replace(unsalted, salted))
                    self.assertEqual(details["sodium_mg"], sodium)
                else:
                    self.assertEqual(details["details_source"], food["source"])

    def test_detail_values_are_the_sources_and_unknown_where_usda_has_none(self):
        for row in self.detail_rows:
            with self.subTest(food=row["number"], source=row["details_source"]):
                parts = self.Parts(row["details_source"])
                for i, (_, key) in enumerate(DETAIL_FIELDS):
                    values = [self.details[ndb][i] for ndb, _ in parts]
                    if None in values:
                        self.assertEqual(row[key], "", key)
                    else:
                        expected = sum(share * v for (_, share), v in zip(parts, values))
                        self.assertEqual(Decimal(row[key]), expected, key)

    def test_builder_reproduces_the_committed_tables(self):
        with tempfile.TemporaryDirectory() as folder:
            out = Path(folder) / "foods.csv"
            details = Path(folder) / "nutrients.csv"
            usda = Path(folder) / "usda.csv"
            subprocess.run([sys.executable, str(SOURCE_DIR / "tools" / "build-foods.py"),
                            str(UsdaFolder()), str(SOURCE_DIR / "tools" / "foods-curation.txt"),
                            str(out), str(details), str(usda)], check=True)
            self.assertEqual(out.read_bytes(), FOODS_CSV.read_bytes())
            self.assertEqual(details.read_bytes(), DETAILS_CSV.read_bytes())
            self.assertEqual(usda.read_bytes(), USDA_CSV.read_bytes())


if __name__ == "__main__":
    unittest.main(verbosity=1)
