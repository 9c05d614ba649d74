// SPDX-License-Identifier: MIT
#include "ui/help/HelpWindow.h"

#include "core/Strings.h"
#include "ui/help/HelpStrings.h"
#include "ui/help/HelpTopics.h"
#include "ui/qt/QtStrings.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace {

// Shows the HTML pages kept in the program's resources in a QTextBrowser with a small tool bar.
// ShowPage turns a page name into a URL under this root and makes it the browser's source; GetPage
// goes the other way. The browser keeps the history: its signals switch Back and Forward on and
// off, and its sourceChanged signal renews the window title. The browser must exist before
// CreateToolBar, which connects the actions to it.
const QString HELP_ROOT = QStringLiteral("qrc:/help/");

// QFile takes resource paths as ":/", where a QUrl needs "qrc:/" as in HELP_ROOT. If the sheet
// can't be opened the result is empty and the pages show in Qt's default style.
QString StyleSheet() {
    QFile file(QStringLiteral(":/help/help.css"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QMainWindow(parent), m_pBrowser(new QTextBrowser) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowFlag(Qt::Window);
    // Help left open must not keep the program running once the main frame has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_pBrowser->setObjectName(QStringLiteral("helpBrowser"));
    m_pBrowser->setOpenExternalLinks(false);
    // Set before the first page is loaded: the document applies its default style sheet while it
    // parses HTML, not to text it already holds.
    m_pBrowser->document()->setDefaultStyleSheet(StyleSheet());
    setCentralWidget(m_pBrowser);
    CreateToolBar();
    connect(m_pBrowser, &QTextBrowser::sourceChanged, this, &CHelpWindow::UpdateTitle);
    PlaceOnScreen();
    // No page has been loaded yet, so no signal has set a title; this gives the window the plain
    // one.
    UpdateTitle();
}

void CHelpWindow::CreateToolBar() {
    QToolBar* bar = addToolBar(QString());
    bar->setObjectName(QStringLiteral("helpToolBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Otherwise a right click would bring up QMainWindow's own menu, with which the bar can be
    // hidden.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    const auto add = [bar](uint16_t text, const QKeySequence& key, const QString& name) {
        QAction* action = bar->addAction(LoadString(text));
        action->setShortcut(key);
        bar->widgetForAction(action)->setObjectName(name);
        return action;
    };
    m_pBackAction = add(IDS_HELP_BACK, QKeySequence::Back, QStringLiteral("backButton"));
    m_pForwardAction =
        add(IDS_HELP_FORWARD, QKeySequence::Forward, QStringLiteral("forwardButton"));
    QAction* index = add(IDS_HELP_INDEX, QKeySequence(), QStringLiteral("indexButton"));
    // There is no history yet; from here on the browser's two availability signals decide.
    m_pBackAction->setEnabled(false);
    m_pForwardAction->setEnabled(false);
    connect(m_pBackAction, &QAction::triggered, m_pBrowser, &QTextBrowser::backward);
    connect(m_pForwardAction, &QAction::triggered, m_pBrowser, &QTextBrowser::forward);
    connect(index, &QAction::triggered, this, [this] { ShowPage(HelpIndexPage()); });
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, m_pBackAction, &QAction::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, m_pForwardAction, &QAction::setEnabled);

    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    // A shortcut works only once its action belongs to a widget, and this one is not on the tool
    // bar.
    addAction(close);
}

// Beside the main frame's day rather than over it: the right part of the screen, as tall as it.
void CHelpWindow::PlaceOnScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Nine twentieths of the screen, but at least 480 pixels, or the full width of a narrower
    // screen: 1920 gives 864, 1000 gives 480 rather than 450, and 400 gives 400.
    const int width = std::max(screen.width() * 9 / 20, std::min(screen.width(), 480));
    const int height = screen.height() * 17 / 20;
    // QRect::right() is the last pixel inside, hence the 1. On a 1920 by 1080 screen at the origin
    // the window starts at 1919 + 1 - 864 = 1056 and 54, and is 918 high.
    setGeometry(screen.right() + 1 - width, screen.top() + screen.height() / 20, width, height);
}

void CHelpWindow::ShowPage(const QString& page) {
    m_pBrowser->setSource(PageUrl(page));
}

QString CHelpWindow::GetPage() const {
    const QString url = m_pBrowser->source().toString();
    // A source outside the root is returned whole; before the first page the result is empty.
    return url.startsWith(HELP_ROOT) ? url.mid(HELP_ROOT.size()) : url;
}

QUrl CHelpWindow::PageUrl(const QString& page) {
    return QUrl(HELP_ROOT + page);
}

void CHelpWindow::UpdateTitle() {
    const QString page = m_pBrowser->documentTitle();
    setWindowTitle(page.isEmpty() ? LoadString(IDS_HELP_TITLE)
                                  : FromUtf8(FormatString(IDS_HELP_PAGE_TITLE, {ToUtf8(page)})));
}
