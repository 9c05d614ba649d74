// SPDX-License-Identifier: MIT
#include "ui/app/PlnApp.h"

#include "core/DayFile.h"
#include "core/PersonalFoodFile.h"
#include "core/PlnDoc.h"
#include "core/Random.h"
#include "core/SafeWrite.h"
#include "core/Strings.h"
#include "settings/DiaryFolder.h"
#include "settings/PersonalFoodPath.h"
#include "settings/ProfileStore.h"
#include "ui/app/ChildFrame.h"
#include "ui/app/CommandActions.h"
#include "ui/app/DocTemplate.h"
#include "ui/app/MainFrame.h"
#include "ui/app/RecentFileList.h"
#include "ui/app/SingleInstance.h"
#include "ui/calendar/GoToDateDlg.h"
#include "ui/command/CommandIds.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/SplashDlg.h"
#include "ui/app/HelpContext.h"
#include "ui/app/HelpController.h"
#include "ui/help/HelpTopics.h"
#include "ui/qt/FileDialog.h"
#include "ui/qt/Icons.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"
#include "ui/trends/TrendsWindow.h"
#include "ui/view/ViewPrinter.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QPalette>
#include <QScreen>

#include <chrono>
#include <ctime>

namespace {

// On Linux only these whole arguments are the shell's form: a path may well begin with "/e".
bool IsShellForm(const QStringList& arguments) {
    return !arguments.isEmpty() &&
           (arguments.first() == QStringLiteral("-e") || arguments.first() == QStringLiteral("-E"));
}

std::string FileSystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromFileSystemPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// As mealwise-cli takes them: an existing path wins, then a date names its diary day.
QString DayPathOf(const QString& argument) {
    if (QFileInfo::exists(argument))
        return argument;
    // An argument that is neither an existing path nor a date comes back unchanged, and
    // OpenDocumentFile then treats it as a path.
    const std::optional<CDiaryDate> date = ParseDayWord(ToUtf8(argument), LocalToday());
    return date ? FromFileSystemPath(DiaryDayPath(*date)) : argument;
}

bool IsStartWithToday() {
    // 1 opens today's diary day at start-up instead of a new day.
    return Profile().Get(EProfileInt::StartWithToday) != 0;
}

bool IsSaveDiaryDaysAutomatically() {
    return Profile().Get(EProfileInt::SaveDiaryDaysAutomatically) != 0;
}

// The shell form gives an empty list even when more arguments follow it.
QStringList FilesOf(const QStringList& arguments) {
    QStringList files;
    if (!IsShellForm(arguments)) {
        for (const QString& argument : arguments)
            files.append(DayPathOf(argument));
    }
    return files;
}

// The steady clock counts from system start on Linux; only the low 16 bits matter to the seed.
uint32_t MillisecondsSinceStart() {
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count wraps after 2^32 ms, about 49.7 days.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

QString CanonicalOrAbsolute(const QString& path) {
    const QFileInfo info(path);
    // Qt gives an empty canonical path for a file that does not exist, hence the fallback to the
    // absolute path.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// One file may have many paths (links, hard links, another spelling): where both exist it is
// the same file when device and inode are; a day without its file yet goes by its path.
bool IsSameDayFile(const QString& one, const QString& other) {
    const CFileStamp first = ReadFileStamp(FileSystemPath(one));
    const CFileStamp second = ReadFileStamp(FileSystemPath(other));
    if (first.bExists && second.bExists)
        return first.nDevice == second.nDevice && first.nInode == second.nInode;
    // When just one of the two exists they count as different. Two missing files are compared by
    // path, so a day window whose file was deleted is still found.
    return !first.bExists && !second.bExists &&
           CanonicalOrAbsolute(one) == CanonicalOrAbsolute(other);
}

} // namespace

// The recent-file list is still empty here, and the frame and the document template do not exist
// until InitInstance makes them.
CPlnApp::CPlnApp(int& argc, char** argv)
    : QApplication(argc, argv), m_pRecentFiles(std::make_unique<CRecentFileList>(Profile())),
      m_pHelp(std::make_unique<CHelpController>()) {
    setWindowIcon(LoadIcon(QStringLiteral("mealwise")));
}

// Defined here because the header only declares the owned classes, and unique_ptr needs them
// complete to delete them.
CPlnApp::~CPlnApp() = default;

void CPlnApp::CloseSingleInstance() {
    m_pSingleInstance.reset();
}

// Dates and relative paths are resolved in this process, because the receiving one may run in
// another folder. An empty list is handed over too: the running program then opens nothing but
// still comes forward.
bool CPlnApp::HandOverToRunningProgram(const QStringList& arguments) {
    QStringList files;
    for (const QString& file : FilesOf(arguments))
        files.append(QFileInfo(file).absoluteFilePath());
    m_pSingleInstance = std::make_unique<CSingleInstance>();
    // Connected before listening starts, so that no handed-over files are missed.
    connect(m_pSingleInstance.get(), &CSingleInstance::filesReceived, this,
            &CPlnApp::OpenHandedOverFiles);
    return m_pSingleInstance->HandOverOrListen(files);
}

void CPlnApp::InitInstance(const QStringList& arguments) {
    m_pMainFrame.reset();
    // A new user's first day belongs in the diary; an existing profile keeps its choice.
    const bool newProfile = !QFileInfo::exists(FromFileSystemPath(Profile().GetPath()));
    if (newProfile)
        Profile().Set(EProfileInt::StartWithToday, 1);
    const CPersonalFoodPlace foods = FindPersonalFoodList();
    PersonalFoods().Open(foods.strPath);
    ProgramRandom().Seed(StartupSeed(MillisecondsSinceStart(), std::time(nullptr)));
    SetDialogColours();
    LoadStdProfileSettings();
    m_pDocTemplate = std::make_unique<CDocTemplate>(GetString(IDS_DOCUMENT_TYPE));

    m_pMainFrame = std::make_unique<CMainFrame>(*this);
    m_pMainFrame->ShowRecentFiles(*m_pRecentFiles);
    ShowDiaryOptions();
    // Without a window manager a maximised window keeps its first size, so it starts at the
    // screen's size.
    m_pMainFrame->setGeometry(m_pMainFrame->screen()->availableGeometry());
    m_pMainFrame->showMaximized();
    m_pMainFrame->WaitForSettledGeometry();
    ShowSplash(arguments);
    ProcessCommandLine(arguments, newProfile);
    if (foods.bFromCurrentFolder)
        m_pMainFrame->ShowStartupMessage(FromUtf8(PersonalFoodMovedMessage(foods)));
}

CSplashDlg* CPlnApp::GetSplash() const {
    return m_pSplash;
}

// Only for a start without a file, before the first day opens; it removes itself. The first key
// removes it and must still reach the frame, so the frame keeps the keyboard.
void CPlnApp::ShowSplash(const QStringList& arguments) {
    if (!arguments.isEmpty() || m_pMainFrame->isMinimized())
        return;
    m_pSplash = ShowStartupSplash(m_pMainFrame.get());
    m_pMainFrame->activateWindow();
}

// Dialogs and message boxes take the colours of buttons, as the platform's dialogs of old did.
void CPlnApp::SetDialogColours() {
    // Starting from the application's palette, which the class-specific call below leaves alone,
    // makes a repeated call give the same result. Only QDialog and classes derived from it are
    // affected.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    QApplication::setPalette(palette, "QDialog");
}

void CPlnApp::LoadStdProfileSettings() {
    m_pRecentFiles->ReadList();
    m_nPreviewPages = Profile().Get(EProfileInt::PreviewPages);
}

void CPlnApp::ProcessCommandLine(const QStringList& arguments, bool newProfile) {
    if (arguments.isEmpty()) {
        // Also when the new profile could not be written.
        if (newProfile || IsStartWithToday())
            OpenDiaryDay(LocalToday());
        else
            NewDocument();
        return;
    }
    for (const QString& file : FilesOf(arguments))
        OpenDocumentFile(file);
}

// The new day has a title but no path, so FindDayWindow passes it by. It enters the recent files
// only when its window signals a path.
CChildFrame* CPlnApp::NewDocument() {
    auto doc = std::make_unique<CPlnDoc>();
    doc->SetTitle(m_pDocTemplate->NextNewTitle());
    auto* child = new CChildFrame(std::move(doc), *m_pDocTemplate);
    connect(child, &CChildFrame::pathNamed, this, &CPlnApp::AddToRecentFileList);
    m_pMainFrame->AddDayWindow(child);
    return child;
}

// A diary day without a file yet opens empty and unmodified, so that closing it leaves nothing
// behind; it is neither read nor listed among the recent files.
CChildFrame* CPlnApp::OpenDocumentFile(const QString& path) {
    // Made absolute so that the path kept in the window does not depend on the current folder.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const bool exists = QFileInfo::exists(absolute);
    // Looked up before loading, so that one file does not get two windows with separate edits.
    if (CChildFrame* open = FindDayWindow(absolute)) {
        m_pMainFrame->GetMdiArea().setActiveSubWindow(open);
        if (exists)
            AddToRecentFileList(absolute);
        return open;
    }
    auto doc = std::make_unique<CPlnDoc>();
    // Only a path that stands for a diary day may be missing. Any other missing path goes on to
    // LoadDayFile and its error message.
    if (!exists && DiaryDateOfPath(FileSystemPath(absolute)))
        return AddOpenedDay(std::move(doc), absolute);
    // Loaded before a window is made, so a failure leaves no empty window behind; the document is
    // freed on return.
    const CDayFileResult result = LoadDayFile(FileSystemPath(absolute), *doc);
    if (!result.bOk) {
        CMessageBox::Show(m_pMainFrame.get(), FromUtf8(result.strMessage));
        return nullptr;
    }
    CChildFrame* child = AddOpenedDay(std::move(doc), absolute);
    // The stamp is the one the load returned; reading it afresh could pick up a later change to
    // the file.
    child->SetFileStamp(result.stamp);
    AddToRecentFileList(absolute);
    return child;
}

// Shared by days read from a file and diary days that have none yet. Path and title are set before
// the window is built on the document.
CChildFrame* CPlnApp::AddOpenedDay(std::unique_ptr<CPlnDoc> doc, const QString& path) {
    doc->SetPathName(FileSystemPath(path));
    doc->SetTitle(ToUtf8(DayWindowTitle(path)));
    auto* child = new CChildFrame(std::move(doc), *m_pDocTemplate);
    connect(child, &CChildFrame::pathNamed, this, &CPlnApp::AddToRecentFileList);
    // A saved day clears its mark: the chart shows it as saved.
    connect(child, &CChildFrame::modifiedChanged, this, [this, child] {
        // m_pTrends is read when the signal arrives, so a Trends window opened after this day is
        // reached too, and one closed since is null.
        if (m_pTrends && m_pTrends->isVisible() && !child->isWindowModified())
            m_pTrends->Reload();
    });
    m_pMainFrame->AddDayWindow(child);
    return child;
}

// The active diary window moves to the date, as a page of a diary is turned: the new day's
// window takes its place and it closes, saved on the way.
CChildFrame* CPlnApp::OpenDiaryDay(const CDiaryDate& date) {
    const QString path = FromFileSystemPath(DiaryDayPath(date));
    CChildFrame* active = m_pMainFrame->GetActiveDayWindow();
    if (!active || !active->IsDiaryDay() || FindDayWindow(path))
        return OpenDocumentFile(path);
    if (!active->SaveBeforeLeaving())
        return nullptr;
    const QRect place = active->geometry();
    CChildFrame* child = OpenDocumentFile(path);
    if (!child)
        return nullptr;
    if (!child->isMaximized() && !child->isMinimized())
        child->setGeometry(place);
    active->CloseConfirmed();
    return child;
}

CDiaryDate CPlnApp::NeighbourDate(int step) const {
    const CChildFrame* active = m_pMainFrame->GetActiveDayWindow();
    const std::optional<CDiaryDate> date =
        active ? DiaryDateOfPath(FileSystemPath(active->GetPathName())) : std::nullopt;
    // With the diary day of 10 March active, step -1 gives 9 March. Without an active window, or
    // with a day outside the diary, step 1 gives tomorrow and step 0 today.
    return AddDays(date.value_or(LocalToday()), step);
}

void CPlnApp::OnGoToDate() {
    if (const std::optional<CDiaryDate> date =
            RunGoToDateDialog(m_pMainFrame.get(), NeighbourDate(0)))
        OpenDiaryDay(*date);
}

void CPlnApp::OnStartWithToday() {
    Profile().Set(EProfileInt::StartWithToday, IsStartWithToday() ? 0 : 1);
    ShowDiaryOptions();
}

void CPlnApp::OnSaveDiaryDaysAutomatically() {
    Profile().Set(EProfileInt::SaveDiaryDaysAutomatically, IsSaveDiaryDaysAutomatically() ? 0 : 1);
    ShowDiaryOptions();
}

// The check marks show what the profile holds, also when it cannot be written.
void CPlnApp::ShowDiaryOptions() {
    CCommandActions& actions = m_pMainFrame->GetActions();
    for (const auto& [command, on] :
         {std::pair{ID_START_WITH_TODAY, IsStartWithToday()},
          std::pair{ID_SAVE_DIARY_DAYS_AUTOMATICALLY, IsSaveDiaryDaysAutomatically()}}) {
        actions.Get(command)->setCheckable(true);
        actions.Get(command)->setChecked(on);
    }
}

CTrendsWindow* CPlnApp::GetTrendsWindow() const {
    return m_pTrends;
}

void CPlnApp::ShowTrends() {
    if (!m_pTrends) {
        m_pTrends = new CTrendsWindow(m_pMainFrame.get());
        // Closing deletes the window, which clears the QPointer, so the next call makes a new one.
        m_pTrends->setAttribute(Qt::WA_DeleteOnClose);
        // Connected only on creation; connecting at every call would open the day several times
        // for one signal.
        connect(m_pTrends, &CTrendsWindow::dayOpened, this,
                [this](const QDate& date) { OpenDiaryDay(FromQDate(date)); });
    } else {
        m_pTrends->Reload();
    }
    m_pTrends->show();
    m_pTrends->raise();
    m_pTrends->activateWindow();
}

void CPlnApp::OpenHandedOverFiles(const QStringList& files) {
    for (const QString& file : files)
        OpenDocumentFile(file);
    // Only the minimised flag is cleared, so a frame that was maximised before it was minimised
    // comes back maximised.
    m_pMainFrame->setWindowState((m_pMainFrame->windowState() & ~Qt::WindowMinimized) |
                                 Qt::WindowActive);
    m_pMainFrame->raise();
    m_pMainFrame->activateWindow();
}

CChildFrame* CPlnApp::FindDayWindow(const QString& path) const {
    for (CChildFrame* child : m_pMainFrame->GetDayWindows()) {
        if (!child->GetPathName().isEmpty() && IsSameDayFile(child->GetPathName(), path))
            return child;
    }
    return nullptr;
}

bool CPlnApp::HasCommand(int id) const {
    if (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST)
        return id - ID_FILE_MRU_FIRST < m_pRecentFiles->GetCount();
    switch (id) {
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_DIARY_TODAY:
    case ID_DIARY_PREVIOUS_DAY:
    case ID_DIARY_NEXT_DAY:
    case ID_DIARY_GO_TO_DATE:
    case ID_START_WITH_TODAY:
    case ID_SAVE_DIARY_DAYS_AUTOMATICALLY:
    case ID_TRENDS:
    case ID_FILE_PRINT_SETUP:
    case ID_APP_EXIT:
    case ID_APP_ABOUT:
    case ID_HELP_INDEX:
    case ID_DEFAULT_HELP:
    case ID_HELP_USING:
    case ID_HELP:
    case ID_CONTEXT_HELP:
        return true;
    default:
        return false;
    }
}

void CPlnApp::OnCommand(int id) {
    if (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST) {
        OpenRecentFile(id - ID_FILE_MRU_FIRST);
        return;
    }
    switch (id) {
    case ID_FILE_NEW:
        NewDocument();
        break;
    case ID_FILE_OPEN:
        OnFileOpen();
        break;
    case ID_DIARY_TODAY:
        OpenDiaryDay(LocalToday());
        break;
    case ID_DIARY_PREVIOUS_DAY:
        OpenDiaryDay(NeighbourDate(-1));
        break;
    case ID_DIARY_NEXT_DAY:
        OpenDiaryDay(NeighbourDate(1));
        break;
    case ID_DIARY_GO_TO_DATE:
        OnGoToDate();
        break;
    case ID_START_WITH_TODAY:
        OnStartWithToday();
        break;
    case ID_SAVE_DIARY_DAYS_AUTOMATICALLY:
        OnSaveDiaryDaysAutomatically();
        break;
    case ID_TRENDS:
        ShowTrends();
        break;
    case ID_FILE_PRINT_SETUP:
        CViewPrinter(m_pMainFrame.get()).PrintSetup();
        break;
    case ID_APP_EXIT:
        m_pMainFrame->close();
        break;
    case ID_APP_ABOUT:
        RunAboutDialog(m_pMainFrame.get());
        break;
    default:
        OnHelpCommand(id);
        break;
    }
}

void CPlnApp::OnHelpCommand(int id) {
    switch (id) {
    case ID_HELP_INDEX:
    case ID_DEFAULT_HELP:
        m_pHelp->ShowPage(HelpIndexPage());
        break;
    case ID_HELP_USING:
        m_pHelp->ShowPage(UsingHelpPage());
        break;
    case ID_HELP:
        m_pHelp->ShowPage(CurrentHelpPage(m_pMainFrame.get()));
        break;
    case ID_CONTEXT_HELP:
        m_pHelp->EnterContextMode();
        break;
    default:
        break;
    }
}

void CPlnApp::OnFileOpen() {
    const QString path =
        CFileDialog::GetOpenFileName(m_pMainFrame.get(), FromUtf8(m_pDocTemplate->GetFilter()));
    // The path is empty when the dialog was cancelled.
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

// A file that no longer opens leaves the list.
void CPlnApp::OpenRecentFile(int index) {
    // The path is copied out first, because a successful open moves the entry to the top and the
    // index then names another file. The index is used again only after a failure. A diary day
    // whose file is gone opens empty, so it stays listed.
    const QString path = FromFileSystemPath(m_pRecentFiles->GetAt(index));
    if (!OpenDocumentFile(path)) {
        m_pRecentFiles->Remove(index);
        m_pMainFrame->ShowRecentFiles(*m_pRecentFiles);
    }
}

// Reached from OpenDocumentFile and from the pathNamed signal of day windows.
void CPlnApp::AddToRecentFileList(const QString& path) {
    m_pRecentFiles->Add(FileSystemPath(path));
    m_pMainFrame->ShowRecentFiles(*m_pRecentFiles);
}
