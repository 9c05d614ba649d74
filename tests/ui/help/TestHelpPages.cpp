// SPDX-License-Identifier: MIT
#include "ui/command/CommandIds.h"
#include "ui/command/Commands.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/CaloricExpenditureDlg.h"
#include "ui/dialogs/CaloricNeedDlg.h"
#include "ui/dialogs/DesirableWeightDlg.h"
#include "ui/dialogs/FatWarningDlg.h"
#include "ui/dialogs/IntakePreferenceDlg.h"
#include "ui/dialogs/MenuOptionsDlg.h"
#include "ui/dialogs/MouseOptionDlg.h"
#include "ui/dialogs/SplashDlg.h"
#include "ui/help/HelpTopics.h"
#include "ui/view/ViewControls.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QUrl>

// The help pages as the help window finds them in the resource: every page the table names is
// there, and nothing a page links to or shows is missing.
class TestHelpPages : public QObject {
    Q_OBJECT

private slots:
    void EverySubjectHasAPage();
    void PagesOfTheTableExist();
    void LinksAndPicturesOfEveryPageResolve();
    void IndexLeadsToEveryPage();
};

namespace {

// The URL form of the folder that QFile and QDir know as ":/help/". References are resolved as
// URLs against it, then turned back into paths for reading.
const QString ROOT = QStringLiteral("qrc:/help/");

// A missing page and an empty one both come back as an empty string, and the callers treat either
// as no page.
QString ReadPage(const QString& name) {
    QFile file(QStringLiteral(":/help/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList AllPages() {
    return QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
}

// The values of `attribute` in the page's tags, as written: attribute="value".
QStringList AttributeValues(const QString& html, const QString& attribute) {
    // The leading space keeps a short name from matching the tail of a longer one, such as "id" in
    // data-id.
    const QString opening = QLatin1Char(' ') + attribute + QStringLiteral("=\"");
    QStringList values;
    // In <a href="x.html"> the opening text is found at 2 and is 7 long, so the value starts at 9,
    // ends before the quote at 15 and reads x.html. The next search starts from the value, past
    // the match, so the loop moves on each time.
    for (qsizetype at = html.indexOf(opening); at >= 0; at = html.indexOf(opening, at)) {
        at += opening.size();
        const qsizetype end = html.indexOf(QLatin1Char('"'), at);
        // A value without its closing quote ends the scan; those found before it are kept.
        if (end < 0)
            break;
        values.append(html.mid(at, end - at));
    }
    return values;
}

// HTML lets a link's target be marked by either attribute, so both count.
bool HasAnchor(const QString& html, const QString& anchor) {
    return AttributeValues(html, QStringLiteral("name")).contains(anchor) ||
           AttributeValues(html, QStringLiteral("id")).contains(anchor);
}

// Empty when `reference`, seen from `page`, leads to a page of the resource and an anchor in
// it; otherwise what is wrong.
QString ProblemOfLink(const QString& page, const QString& reference) {
    // Resolves as a browser would: "#eat" seen from day-view.html becomes
    // qrc:/help/day-view.html#eat, and a full web address keeps its own scheme and is rejected
    // below.
    const QUrl url = QUrl(ROOT + page).resolved(QUrl(reference));
    if (url.scheme() != QStringLiteral("qrc"))
        return reference + QStringLiteral(" leaves the help");
    // Cuts "/help/day-view.html" down to "day-view.html". For a path outside the folder the cut
    // yields a meaningless name, which is why the next condition tests the prefix as well as the
    // text.
    const QString html = ReadPage(url.path().mid(QStringLiteral("/help/").size()));
    if (!url.path().startsWith(QStringLiteral("/help/")) || html.isEmpty())
        return reference + QStringLiteral(" names no page");
    if (url.hasFragment() && !HasAnchor(html, url.fragment()))
        return reference + QStringLiteral(" names no place in its page");
    return QString();
}

// A colon before the URL's path gives the resource path, as in ":/help/" plus the file name. The
// image is really decoded, so a damaged picture is reported like a missing one.
QString ProblemOfPicture(const QString& page, const QString& source) {
    const QUrl url = QUrl(ROOT + page).resolved(QUrl(source));
    if (url.scheme() != QStringLiteral("qrc") || QImage(QLatin1Char(':') + url.path()).isNull())
        return source + QStringLiteral(" shows no picture");
    return QString();
}

QStringList LinkedPages(const QString& page) {
    QStringList pages;
    for (const QString& reference : AttributeValues(ReadPage(page), QStringLiteral("href"))) {
        // path() leaves out the fragment, so a link to day-view.html#eat counts as one to
        // day-view.html. Repeated links stay in the list.
        const QString path = QUrl(ROOT + page).resolved(QUrl(reference)).path();
        pages.append(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    }
    return pages;
}

} // namespace

// Whatever the user can point at or run has a page of its own, not just the index.
void TestHelpPages::EverySubjectHasAPage() {
    QStringList missing;
    // Collects each gap instead of stopping at the first, so one run names all that is missing.
    const auto require = [&missing](HelpSubject subject, int id, const char* what) {
        if (FindHelpPage(subject, id).isEmpty())
            missing << QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(id);
    };
    std::vector<int> commands = AllCommands();
    commands.push_back(ID_DEFAULT_HELP);
    for (int command : commands)
        require(HelpSubject::Command, command, "command");
    // This list and the one of controls are written out by hand: a new dialog or control is
    // checked only once its id is added here.
    for (int dialog : {CAboutDlg::IDD, CSplashDlg::IDD, CDesirableWeightDlg::IDD,
                       CCaloricNeedDlg::IDD, CFatWarningDlg::IDD, CIntakePreferenceDlg::IDD,
                       CMouseOptionDlg::IDD, CMenuOptionsDlg::IDD, CCaloricExpenditureDlg::IDD})
        require(HelpSubject::Dialog, dialog, "dialog");
    for (int control : {IDC_MEAL_SELECTOR, IDC_GROUP_SELECTOR, IDC_MEAL_LIST, IDC_FOOD_LIST,
                        IDC_DELETE, IDC_SEARCH, IDC_EAT, IDC_AMOUNT, IDC_AMOUNT_OK, IDC_GLOBAL,
                        IDC_LOCAL, IDC_NORMAL, IDC_REVERSE, IDC_SORT_UP, IDC_SORT_DOWN})
        require(HelpSubject::ViewControl, control, "control");
    // Counts through the ids, so they must stay consecutive, and one placed after HELP_FILE_DIALOG
    // would go unchecked.
    for (int window = HELP_MAIN_WINDOW; window <= HELP_FILE_DIALOG; ++window)
        require(HelpSubject::Window, window, "window");
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
}

void TestHelpPages::PagesOfTheTableExist() {
    QStringList problems;
    for (const CHelpTopic& topic : HelpTopics()) {
        // The length is passed along because the text is a view and need not end in a null
        // character.
        const QString page =
            QString::fromLatin1(topic.page.data(), static_cast<qsizetype>(topic.page.size()));
        // With an empty page name the entry resolves against the help folder itself, and any
        // anchor it carries is checked too.
        const QString problem = ProblemOfLink(QString(), page);
        if (!problem.isEmpty())
            problems << problem;
    }
    for (const QString& page : {HelpIndexPage(), UsingHelpPage()}) {
        if (ReadPage(page).isEmpty())
            problems << page;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestHelpPages::LinksAndPicturesOfEveryPageResolve() {
    const QStringList pages = AllPages();
    // Were the help resource not built in, the list would be empty and the loop below would pass
    // without checking anything.
    QVERIFY(pages.size() > 10);
    QStringList problems;
    for (const QString& page : pages) {
        const QString html = ReadPage(page);
        const auto note = [&problems, &page](const QString& problem) {
            if (!problem.isEmpty())
                problems << page + QStringLiteral(": ") + problem;
        };
        const qsizetype title = html.indexOf(QStringLiteral("<title>"));
        // 7 is the length of the opening tag, so a closing tag right behind it means an empty
        // title. A missing closing tag gives -1 and fails as well.
        if (title < 0 || html.indexOf(QStringLiteral("</title>")) <= title + 7)
            note(QStringLiteral("no title"));
        for (const QString& reference : AttributeValues(html, QStringLiteral("href")))
            note(ProblemOfLink(page, reference));
        for (const QString& source : AttributeValues(html, QStringLiteral("src")))
            note(ProblemOfPicture(page, source));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

// Only links in the index itself count, not pages reached through another page. The index need not
// link to itself.
void TestHelpPages::IndexLeadsToEveryPage() {
    const QStringList pages = LinkedPages(HelpIndexPage());
    const QSet<QString> linked(pages.begin(), pages.end());
    QStringList unlinked;
    for (const QString& page : AllPages()) {
        if (page != HelpIndexPage() && !linked.contains(page))
            unlinked << page;
    }
    QVERIFY2(unlinked.isEmpty(), qPrintable(unlinked.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestHelpPages)
#include "TestHelpPages.moc"
