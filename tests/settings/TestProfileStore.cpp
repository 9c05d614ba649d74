#include "core/Nutrients.h"

#include <gtest/gtest.h>

TEST(Nutrients, Placeholder) { EXPECT_EQ(CNutrients().FatPercent(), 0); }
