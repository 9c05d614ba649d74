#pragma once

#include "core/Nutrients.h"

#include <functional>

class CProfileStore;

// The reference intakes of the stored "Caloric Need" age, ideal weight and activity and the
// "Recommended Weight" condition. While age or ideal weight reads 0 (never confirmed),
// `askCaloricNeed` runs the dialog that stores them and the store is read again; it is called
// again after a cancel, so it must eventually store both.
CNutrients GetRecommendedIntake(const CProfileStore& store,
                                const std::function<void()>& askCaloricNeed);
