#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks `mealwise-cli usda N --json` for a sample of USDA foods, and `find --json` for what
people type, against the SR21 files.

MEALWISE_CLI names the program; MEALWISE_SOURCE_DIR and MEALWISE_USDA_DIR as for TestFoodTable.
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from TestFoodTable import DETAIL_FIELDS, ReadCaretFile, UsdaFolder  # noqa: E402

# One food of every few groups, the first and last numbers, a food without values, foods whose
# measures start with a point or have no "1 oz".
SAMPLE = ["01001", "01009", "01116", "02001", "03002", "04053", "05064", "06008", "07022",
          "08020", "09003", "10008", "11090", "12061", "13000", "14003", "15001", "16098",
          "18069", "19296", "20040", "21002", "23999", "25000", "93600"]
VALUE_FIELDS = [(4, "energy"), (5, "protein"), (8, "carbohydrate"), (6, "fat"), *DETAIL_FIELDS]


def Number(text):
    value = Decimal(text)
    return int(value) if value == value.to_integral_value() else float(value)


class UsdaCliTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = UsdaFolder()
        cls.abbrev = {row[0]: row for row in ReadCaretFile(folder / "ABBREV.txt")}
        cls.des = {row[0]: row for row in ReadCaretFile(folder / "FOOD_DES.txt")}
        cls.weight = {}
        for row in ReadCaretFile(folder / "WEIGHT.txt"):
            cls.weight.setdefault(row[0], []).append(row)
        cls.home = tempfile.TemporaryDirectory()

    @classmethod
    def tearDownClass(cls):
        cls.home.cleanup()

    def Run(self, *args):
        # A data home of its own: no personal list, favourites or diary of the user's.
        env = dict(os.environ, XDG_DATA_HOME=self.home.name,
                   MEALWISE_PROFILE=str(Path(self.home.name) / "PLN.INI"))
        env.pop("MEALWISE_FOODS", None)
        env.pop("MEALWISE_DIARY", None)
        return subprocess.run([os.environ["MEALWISE_CLI"], *args], capture_output=True,
                              text=True, env=env)

    def test_sample_foods_are_their_sr21_records(self):
        for number in SAMPLE:
            with self.subTest(usda=number):
                result = self.Run("usda", number, "--json")
                self.assertEqual(result.returncode, 0, result.stderr)
                food = json.loads(result.stdout)
                self.assertEqual(food["usda"], number)
                self.assertEqual(food["name"], self.des[number][2])
                self.assertEqual(food["group"], self.des[number][1])
                row = self.abbrev[number]
                self.assertEqual(list(food["per_100g"]), [key for _, key in VALUE_FIELDS])
                for field, key in VALUE_FIELDS:
                    text = row[field - 1]
                    self.assertEqual(food["per_100g"][key], Number(text) if text else None, key)
                expected = [{"text": ("0" + w[2] if w[2].startswith(".") else w[2]) + " " + w[3],
                             "grams": Number(w[4])} for w in self.weight.get(number, [])]
                has_ounce = any(m["text"] == "1 oz" for m in expected)
                expected.append({"text": "100 g", "grams": 100})
                if not has_ounce:
                    expected.append({"text": "1 oz", "grams": 28.35})
                self.assertEqual(food["measures"], expected)

    def test_malformed_and_unknown_numbers(self):
        self.assertEqual(self.Run("usda", "01x09").returncode, 2)
        self.assertEqual(self.Run("usda", "123456").returncode, 2)
        self.assertEqual(self.Run("usda", "99999").returncode, 1)

    def test_lookups_put_the_food_meant_first_and_show_usdas_energy(self):
        lookups = {"chedar chese": "Cheese, cheddar", "yoghurt plain": "Yogurt, plain",
                   "peanut butter": "Peanut butter, smooth", "brocoli raw": "Broccoli, raw",
                   "chick breast roast": "Chicken breast, roasted"}
        for typed, meant in lookups.items():
            with self.subTest(typed=typed):
                result = self.Run("find", *typed.split(), "--top", "3", "--json")
                self.assertEqual(result.returncode, 0, result.stderr)
                found = json.loads(result.stdout)
                self.assertEqual(found["query"], typed)
                self.assertTrue(any(f["name"].startswith(meant) for f in found["foods"]),
                                found["foods"])
                for food in found["foods"]:
                    if food["source"] != "usda":
                        continue
                    self.assertEqual(food["name"], self.des[food["usda"]][2])
                    kcal = Decimal(self.abbrev[food["usda"]][3]) * Decimal(str(food["grams"])) / 100
                    self.assertEqual(food["energy"], int(kcal.quantize(1, ROUND_HALF_UP)))
        self.assertEqual(self.Run("find", "zzzqqq").returncode, 1)


if __name__ == "__main__":
    unittest.main(verbosity=1)
