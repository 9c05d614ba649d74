// SPDX-License-Identifier: MIT
#pragma once

#include "ui/app/CommandChain.h"
#include "ui/command/CommandTarget.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <vector>

class CChildFrame;
class CCommandActions;
class CBodyLogWindow;
class CDetailsWindow;
class CFindFoodWindow;
class CMainStatusBar;
struct CMenuPopup;
class CPlnApp;
class CRecentFileList;
class CSettledGeometry;
class QMdiArea;
class QMenu;
class QStyle;
class QToolBar;

// The main window: menus, tool bar and status bar around the area that holds the day windows.
// It routes every command of its actions through the active day's view and document, itself and
// the application, and keeps the actions' enabled states in step with that chain.
class CMainFrame : public QMainWindow, public CCommandTarget {
    Q_OBJECT

public:
    explicit CMainFrame(CPlnApp& app);
    ~CMainFrame() override;

    // Shows a new day window (maximised when it is the only one or the active one is) and runs
    // its view's initial update, which waits while the shown frame's size is still settling.
    void AddDayWindow(CChildFrame* child);
    // Right after the frame is shown maximised.
    void WaitForSettledGeometry();
    // A message for the status bar once the days of the start have been initialised, which
    // write their own messages there.
    void ShowStartupMessage(const QString& text);
    QList<CChildFrame*> GetDayWindows() const;
    CChildFrame* GetActiveDayWindow() const;
    // Saves the diary days that save themselves and asks about the other modified days, then
    // closes them all; false, with every day still open, when the user cancels or a save fails.
    bool CloseAllDays();

    CCommandChain GetCommandChain();
    void UpdateCommandStates();
    void ShowRecentFiles(const CRecentFileList& files);
    // The status messages the day view sends straight to the frame: caloric equivalence and
    // menu generation.
    void ShowStatusMessage(int id);

    CCommandActions& GetActions() const { return *m_pActions; }
    CMainStatusBar& GetStatusBar() const { return *m_pStatusBar; }
    QMdiArea& GetMdiArea() const { return *m_pMdiArea; }
    QToolBar& GetToolBar() const { return *m_pToolBar; }
    // The Nutrient Details window once it has been asked for, else null.
    CDetailsWindow* GetDetailsWindow() const { return m_pDetailsWindow; }
    // The Find Food window once it has been asked for, else null.
    CFindFoodWindow* GetFindFoodWindow() const { return m_pFindFoodWindow; }

    bool HasCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool SaveOrDiscardAll(const QList<CChildFrame*>& days);
    QMenu* CreateMenu(const CMenuPopup& popup);
    void CreateMenus();
    void CreateToolBar();
    const std::vector<QMenu*>& MenuSet(bool withDay);
    void ShowMenus(const std::vector<QMenu*>& menus);
    void UpdateFrameState();
    void UpdateFrameTitle();
    void UpdateWindowList();
    void UpdateKeyIndicators();
    void ArrangeIcons();
    void ShowCaloricEquivalence();
    void EditPersonalFoods();
    void ShowMenuGeneration();
    void CascadeDays();
    void RunPendingInitialUpdates();
    void ShowPendingStartupMessage();
    void ShowDetailsWindow();
    void ShowFindFoodWindow();
    void ShowBodyLogWindow();
    void ToggleWeightUnit();
    void FollowActiveDay();
    bool IsAcceleratorFor(QObject* watched, const QEvent* event) const;

    CPlnApp& m_app;
    CCommandActions* m_pActions;
    QMdiArea* m_pMdiArea;
    CMainStatusBar* m_pStatusBar;
    QToolBar* m_pToolBar = nullptr;
    std::vector<QMenu*> m_noDayMenus;
    std::vector<QMenu*> m_dayMenus;
    const std::vector<QMenu*>* m_pShownMenus = nullptr;
    QMenu* m_pWindowMenu = nullptr;
    // Lets disabled menu items take the highlight, so that their prompts show.
    QStyle* m_pMenuStyle = nullptr;
    QList<QAction*> m_windowListActions;
    QString m_strTitle;
    CSettledGeometry* m_pSettledGeometry;
    QList<QPointer<CChildFrame>> m_pendingDays;
    QString m_strStartupMessage;
    CDetailsWindow* m_pDetailsWindow = nullptr;
    CFindFoodWindow* m_pFindFoodWindow = nullptr;
    CBodyLogWindow* m_pBodyLogWindow = nullptr;
};
