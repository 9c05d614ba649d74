// SPDX-License-Identifier: MIT
#pragma once

#include "core/DiaryDate.h"
#include "ui/command/CommandTarget.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>

#include <memory>

class CChildFrame;
class CDocTemplate;
class CHelpController;
class CMainFrame;
class CPlnDoc;
class CRecentFileList;
class CSingleInstance;
class CSplashDlg;
class CTrendsWindow;

// The program: starts up, owns the main frame, the day document type and the recent-file list,
// and is the last link of the command chain (New, Open, the recent files, Exit, About and help).
class CPlnApp : public QApplication, public CCommandTarget {
    Q_OBJECT

public:
    CPlnApp(int& argc, char** argv);
    ~CPlnApp() override;

    // When another start of the program runs, hands it the files of the command line and
    // returns true: this start should end. Otherwise listens for later starts.
    bool HandOverToRunningProgram(const QStringList& arguments);
    // Stops listening for later starts and removes the socket they would find, for a quit that
    // leaves the rest of the teardown to the operating system.
    void CloseSingleInstance();
    // Everything from seeding the random source to opening the command line's days; the
    // arguments are the command line without the program name. Calling it again starts afresh
    // with a new frame, as tests do.
    void InitInstance(const QStringList& arguments);

    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    const CRecentFileList& GetRecentFiles() const { return *m_pRecentFiles; }
    int GetPreviewPages() const { return m_nPreviewPages; }
    CHelpController& GetHelp() const { return *m_pHelp; }
    // The start-up splash while it is shown, else null.
    CSplashDlg* GetSplash() const;

    CChildFrame* NewDocument();
    // Opens a day file in a new window, or brings forward the window that has it already; null,
    // after a message, when the file cannot be read.
    CChildFrame* OpenDocumentFile(const QString& path);
    // Files another start handed over: each opens as a day and the frame comes forward.
    void OpenHandedOverFiles(const QStringList& files);
    // The diary's day of `date`: its window brought forward, else the active diary window moved
    // to it (saved or asked on the way; null when it stays), else a new window with its file or a
    // new empty day that gets its file only when it is saved.
    CChildFrame* OpenDiaryDay(const CDiaryDate& date);
    // The Trends window while it exists, else null.
    CTrendsWindow* GetTrendsWindow() const;

    bool HasCommand(int id) const override;
    void OnCommand(int id) override;

private:
    void SetDialogColours();
    void LoadStdProfileSettings();
    void ShowSplash(const QStringList& arguments);
    void ProcessCommandLine(const QStringList& arguments, bool newProfile);
    void OnHelpCommand(int id);
    void OnFileOpen();
    void OpenRecentFile(int index);
    void AddToRecentFileList(const QString& path);
    CChildFrame* FindDayWindow(const QString& path) const;
    CChildFrame* AddOpenedDay(std::unique_ptr<CPlnDoc> doc, const QString& path);
    // The date next to the active diary day, or to today without one.
    CDiaryDate NeighbourDate(int step) const;
    void OnGoToDate();
    void OnStartWithToday();
    void OnSaveDiaryDaysAutomatically();
    void ShowDiaryOptions();
    void ShowTrends();

    std::unique_ptr<CSingleInstance> m_pSingleInstance;
    std::unique_ptr<CRecentFileList> m_pRecentFiles;
    std::unique_ptr<CDocTemplate> m_pDocTemplate;
    // Before the frame, whose commands ask it whether context help takes them.
    std::unique_ptr<CHelpController> m_pHelp;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    QPointer<CSplashDlg> m_pSplash;
    QPointer<CTrendsWindow> m_pTrends;
    int m_nPreviewPages = 0;
};
