// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class CDetailsChartWidget;
class CPlnView;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// Nutrient Details: a window of its own beside the days, not modal. Its first tab shows the values
// beyond the five for the selected entry, the current meal and the whole day of the active day
// window, and follows that day as it changes; the second ranks the foods by one value and eats
// the chosen one into the day's current meal.
class CDetailsWindow : public QWidget {
    Q_OBJECT

public:
    explicit CDetailsWindow(QWidget* parent = nullptr);

    // The view of the active day, or none; the window follows it until it goes.
    void SetView(CPlnView* view);
    CPlnView* GetView() const { return m_pView; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateValuesTab();
    QWidget* CreateRankingTab();
    void ForgetView();
    void Refresh();
    void RefreshValues();
    void RefreshTitle();
    void FillRanking();
    void UpdateEatButton();
    void EatSelectedFood();

    QPointer<CPlnView> m_pView;
    std::vector<QMetaObject::Connection> m_viewConnections;
    QTabWidget* m_tabs = nullptr;
    CDetailsChartWidget* m_chart = nullptr;
    QLabel* m_noDayLabel = nullptr;
    QLabel* m_entryLabel = nullptr;
    QComboBox* m_rankValueCombo = nullptr;
    QButtonGroup* m_rankBasisGroup = nullptr;
    QTreeWidget* m_rankList = nullptr;
    QPushButton* m_eatButton = nullptr;
};
