#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that `mealwise-cli food N G --json` gives every built-in food's detail values as its
USDA source computes them, and null exactly where the source has no value.

MEALWISE_CLI names the program; MEALWISE_SOURCE_DIR and MEALWISE_USDA_DIR as for TestFoodTable.
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest
from decimal import Decimal
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from TestFoodTable import DETAIL_FIELDS, DETAILS_CSV, ReadCaretFile, UsdaFolder  # noqa: E402

import csv  # noqa: E402

GRAMS = 150


def SourceParts(source):
    if "*" not in source:
        return [(source[5:], Decimal(1))]
    return [(part[5:10], Decimal(part[11:])) for part in source.split("+")]


class FoodDetailsCliTest(unittest.TestCase):
    def test_every_food_gives_its_sources_values(self):
        usda = {}
        for row in ReadCaretFile(UsdaFolder() / "ABBREV.txt"):
            usda[row[0]] = [Decimal(row[f - 1]) if row[f - 1] else None for f, _ in DETAIL_FIELDS]
        rows = list(csv.DictReader(DETAILS_CSV.read_text(encoding="utf-8").splitlines()))
        self.assertEqual(len(rows), 643)
        # A folder of its own, so that no personal food list is read.
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        for row in rows:
            number = int(row["number"])
            result = subprocess.run([os.environ["MEALWISE_CLI"], "food", str(number), str(GRAMS),
                                     "--json"], check=True, capture_output=True, text=True,
                                    cwd=folder.name)
            details = json.loads(result.stdout)["details"]
            self.assertEqual(list(details), [key for _, key in DETAIL_FIELDS])
            parts = SourceParts(row["details_source"])
            for i, (_, key) in enumerate(DETAIL_FIELDS):
                values = [usda[ndb][i] for ndb, _ in parts]
                with self.subTest(food=number, key=key):
                    if None in values:
                        self.assertIsNone(details[key])
                        continue
                    expected = float(sum(s * v for (_, s), v in zip(parts, values))) * GRAMS / 100
                    self.assertIsNotNone(details[key])
                    error = abs(details[key] - expected)
                    self.assertTrue(error < 0.01 or error < 0.005 * abs(expected),
                                    f"{details[key]} for {expected}")


if __name__ == "__main__":
    unittest.main(verbosity=1)
