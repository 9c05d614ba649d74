#include "ui/app/PlnApp.h"

#include "core/DayFile.h"
#include "core/PersonalFoodFile.h"
#include "core/PlnDoc.h"
#include "core/Random.h"
#include "core/Strings.h"
#include "settings/ProfileStore.h"
#include "ui/app/ChildFrame.h"
#include "ui/app/CommandIds.h"
#include "ui/app/DocTemplate.h"
#include "ui/app/MainFrame.h"
#include "ui/app/RecentFileList.h"
#include "ui/app/SingleInstance.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/SplashDlg.h"
#include "ui/help/HelpContext.h"
#include "ui/help/HelpController.h"
#include "ui/help/HelpTopics.h"
#include "ui/qt/FileDialog.h"
#include "ui/qt/Icons.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"
#include "ui/view/ViewPrinter.h"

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

QStringList FilesOf(const QStringList& arguments) {
    return IsShellForm(arguments) ? QStringList() : arguments;
}

// The steady clock counts from system start on Linux; only the low 16 bits matter to the seed.
uint32_t MillisecondsSinceStart() {
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

std::string FileSystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString CanonicalOrAbsolute(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

CPlnApp::CPlnApp(int& argc, char** argv)
    : QApplication(argc, argv), m_pRecentFiles(std::make_unique<CRecentFileList>(Profile())),
      m_pHelp(std::make_unique<CHelpController>()) {
    setWindowIcon(LoadIcon(QStringLiteral("mealwise")));
}

CPlnApp::~CPlnApp() = default;

bool CPlnApp::HandOverToRunningProgram(const QStringList& arguments) {
    QStringList files;
    for (const QString& file : FilesOf(arguments))
        files.append(QFileInfo(file).absoluteFilePath());
    m_pSingleInstance = std::make_unique<CSingleInstance>();
    if (m_pSingleInstance->HandOver(files))
        return true;
    connect(m_pSingleInstance.get(), &CSingleInstance::filesReceived, this,
            &CPlnApp::OpenHandedOverFiles);
    m_pSingleInstance->Listen();
    return false;
}

void CPlnApp::InitInstance(const QStringList& arguments) {
    m_pMainFrame.reset();
    PersonalFoods().Open("userfood.txt");
    ProgramRandom().Seed(StartupSeed(MillisecondsSinceStart(), std::time(nullptr)));
    SetDialogColours();
    LoadStdProfileSettings();
    m_pDocTemplate = std::make_unique<CDocTemplate>(GetString(IDS_DOCUMENT_TYPE));

    m_pMainFrame = std::make_unique<CMainFrame>(*this);
    m_pMainFrame->ShowRecentFiles(*m_pRecentFiles);
    // Without a window manager a maximised window keeps its first size, so it starts at the
    // screen's size.
    m_pMainFrame->setGeometry(m_pMainFrame->screen()->availableGeometry());
    m_pMainFrame->showMaximized();
    ShowSplash(arguments);
    ProcessCommandLine(arguments);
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
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    QApplication::setPalette(palette, "QDialog");
}

void CPlnApp::LoadStdProfileSettings() {
    m_pRecentFiles->ReadList();
    m_nPreviewPages = Profile().GetProfileInt("Settings", "PreviewPages", 0);
}

void CPlnApp::ProcessCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        NewDocument();
        return;
    }
    for (const QString& file : FilesOf(arguments))
        OpenDocumentFile(file);
}

CChildFrame* CPlnApp::NewDocument() {
    auto doc = std::make_unique<CPlnDoc>();
    doc->SetTitle(m_pDocTemplate->NextNewTitle());
    auto* child = new CChildFrame(std::move(doc), *m_pDocTemplate);
    connect(child, &CChildFrame::pathNamed, this, &CPlnApp::AddToRecentFileList);
    m_pMainFrame->AddDayWindow(child);
    return child;
}

CChildFrame* CPlnApp::OpenDocumentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (CChildFrame* open = FindDayWindow(absolute)) {
        m_pMainFrame->GetMdiArea().setActiveSubWindow(open);
        AddToRecentFileList(absolute);
        return open;
    }
    auto doc = std::make_unique<CPlnDoc>();
    const CDayFileResult result = LoadDayFile(FileSystemPath(absolute), *doc);
    if (!result.bOk) {
        CMessageBox::Show(m_pMainFrame.get(), FromUtf8(result.strMessage));
        return nullptr;
    }
    doc->SetPathName(FileSystemPath(absolute));
    doc->SetTitle(ToUtf8(QFileInfo(absolute).fileName()));
    auto* child = new CChildFrame(std::move(doc), *m_pDocTemplate);
    child->SetFileStamp(result.stamp);
    connect(child, &CChildFrame::pathNamed, this, &CPlnApp::AddToRecentFileList);
    m_pMainFrame->AddDayWindow(child);
    AddToRecentFileList(absolute);
    return child;
}

void CPlnApp::OpenHandedOverFiles(const QStringList& files) {
    for (const QString& file : files)
        OpenDocumentFile(file);
    m_pMainFrame->setWindowState((m_pMainFrame->windowState() & ~Qt::WindowMinimized) |
                                 Qt::WindowActive);
    m_pMainFrame->raise();
    m_pMainFrame->activateWindow();
}

CChildFrame* CPlnApp::FindDayWindow(const QString& path) const {
    const QString wanted = CanonicalOrAbsolute(path);
    for (CChildFrame* child : m_pMainFrame->GetDayWindows()) {
        if (!child->GetPathName().isEmpty() && CanonicalOrAbsolute(child->GetPathName()) == wanted)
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
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

// A file that no longer opens leaves the list.
void CPlnApp::OpenRecentFile(int index) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(m_pRecentFiles->GetAt(index)));
    if (!OpenDocumentFile(path)) {
        m_pRecentFiles->Remove(index);
        m_pMainFrame->ShowRecentFiles(*m_pRecentFiles);
    }
}

void CPlnApp::AddToRecentFileList(const QString& path) {
    m_pRecentFiles->Add(FileSystemPath(path));
    m_pMainFrame->ShowRecentFiles(*m_pRecentFiles);
}
