// SPDX-License-Identifier: MIT
#pragma once

#include "core/BodyLogFile.h"
#include "settings/BodySettings.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// Body Log: one date's weight, body fat, water and exercise, and the goal with its pace. Every
// change is written to the log (or, for the goal, the profile) at once, and Undo takes back the
// window's changes one by one, putting back the log's previous bytes.
class CBodyLogWindow : public QWidget {
    Q_OBJECT

public:
    explicit CBodyLogWindow(QWidget* parent = nullptr);

    // The date shown: the active diary day's, or today.
    void SetDate(const CDiaryDate& date);
    CDiaryDate GetDate() const;
    // Takes back the last change of this window; false when there is none or it cannot be.
    bool Undo();
    bool CanUndo() const { return !m_undo.empty(); }

private:
    // What Undo puts back: the log as it was read before a change and the stamp the change
    // left, or the goal as it was.
    struct CUndoStep {
        std::optional<CBodyLogRead> logBefore;
        CFileStamp logAfter;
        std::optional<CBodyGoal> goalBefore;
    };

    void Reload();
    void ShowDay();
    void ShowGoal();
    bool Change(const std::function<EBodyError(CBodyLog&)>& change);
    void Refuse(const QString& message, QLineEdit* field);
    void OnWeightEdited();
    void OnFatEdited();
    void OnWaterEdited();
    void AddWater(int ml);
    void OnAddExercise();
    void OnRemoveExercise();
    void OnGoalEdited();
    void UpdateUndoButton();
    EWeightUnit Unit() const;

    QDateEdit* m_pDateEdit;
    QLineEdit* m_pWeightField;
    QLabel* m_pWeightUnit;
    QLineEdit* m_pFatField;
    QLineEdit* m_pWaterField;
    QListWidget* m_pExerciseList;
    QComboBox* m_pActivityCombo;
    QSpinBox* m_pMinutesField;
    QLabel* m_pBurnedLabel;
    QLabel* m_pTrendLabel;
    QLineEdit* m_pGoalWeightField;
    QLabel* m_pGoalUnit;
    QComboBox* m_pPaceCombo;
    QLabel* m_pGoalLabel;
    QPushButton* m_pUndoButton;

    int m_nShownPace = -1; // the pace the combo showed of the stored goal
    std::string m_strPath;
    CBodyLog m_log;
    std::string m_strUnreadableShown; // the last message about unreadable lines, shown once
    std::vector<CUndoStep> m_undo;
};
