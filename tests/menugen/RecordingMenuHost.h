// SPDX-License-Identifier: MIT
#pragma once

#include "core/DayEditor.h"
#include "core/Foods.h"
#include "core/Random.h"
#include "menugen/MenuGenerator.h"

#include <cstdint>
#include <vector>

// The program's generator from a seed, or a script of numbers followed by zeros; counts what
// it hands out so tests can check when the generator draws.
class CTestRandom {
public:
    explicit CTestRandom(uint32_t seed) : m_random(seed) {}
    explicit CTestRandom(std::vector<int> script)
        : m_script(std::move(script)), m_bScripted(true) {}

    int Next() {
        if (m_bScripted)
            m_nLast = m_nDraws < static_cast<int>(m_script.size()) ? m_script[m_nDraws] : 0;
        else
            m_nLast = m_random.Next();
        ++m_nDraws;
        return m_nLast;
    }
    CRandomSource Source() {
        return [this] { return Next(); };
    }

    int m_nDraws = 0;
    int m_nLast = 0;

private:
    CRandom m_random;
    std::vector<int> m_script;
    bool m_bScripted = false;
};

struct CMenuEvent {
    enum Kind { STATUS, CLEAR, SELECT, ADD } kind;
    int nMeal = 0;
    uint16_t nFood = 0;
    uint16_t nGrams = 0;
    int nDraws = 0;         // numbers drawn before this call
    int32_t nDayEnergy = 0; // the day's energy before this call, as the generator reads it
    int nNeededGroup = 0;   // NeededGroup of the day before an ADD
};

// A day editor that logs every call, and can read as holding `m_nExtraEnergy` more kcal than
// its entries give, so a test can start the generator close to its target.
class CRecordingMenuHost : public CDayEditor {
public:
    CRecordingMenuHost(CPlnDoc& doc, const CTestRandom& random)
        : CDayEditor(doc), m_doc(doc), m_random(random) {}

    void SelectMeal(int meal) override {
        Log(CMenuEvent::SELECT, meal);
        CDayEditor::SelectMeal(meal);
    }
    void AddFood(uint16_t food, uint16_t grams) override {
        CMenuEvent& event = Log(CMenuEvent::ADD, GetCurrentMeal());
        event.nFood = food;
        event.nGrams = grams;
        event.nNeededGroup = NeededGroup(m_doc.GetDayServings(), GetDayTotals()[NUTRIENT_FAT]);
        CDayEditor::AddFood(food, grams);
    }
    void ClearDay() override {
        Log(CMenuEvent::CLEAR, GetCurrentMeal());
        CDayEditor::ClearDay();
    }
    void ShowGenerationStatus() override { Log(CMenuEvent::STATUS, GetCurrentMeal()); }

    CNutrients GetDayTotals() const override {
        CNutrients totals = CDayEditor::GetDayTotals();
        totals[NUTRIENT_ENERGY] += m_nExtraEnergy;
        return totals;
    }

    int32_t m_nExtraEnergy = 0;
    std::vector<CMenuEvent> m_events;

private:
    CMenuEvent& Log(CMenuEvent::Kind kind, int meal) {
        CMenuEvent event{kind};
        event.nMeal = meal;
        event.nDraws = m_random.m_nDraws;
        event.nDayEnergy = GetDayTotals()[NUTRIENT_ENERGY];
        return m_events.emplace_back(event);
    }

    CPlnDoc& m_doc;
    const CTestRandom& m_random;
};

// One generated day with its log.
struct CMenuRun {
    explicit CMenuRun(uint32_t seed) : random(seed) {}
    explicit CMenuRun(std::vector<int> script) : random(std::move(script)) {}

    CMenuTarget Generate(int16_t option) {
        target = GenerateMenu(option, host, random.Source());
        return target;
    }
    int32_t Remaining() const { return target.nCalories - host.GetDayTotals()[NUTRIENT_ENERGY]; }

    CPlnDoc doc;
    CTestRandom random;
    CRecordingMenuHost host{doc, random};
    CMenuTarget target;
};
