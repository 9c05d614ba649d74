// SPDX-License-Identifier: MIT
// The second yardstick of start-up and memory: a plain Qt program, with no logic of the
// program's, that puts the same first screen up as the program does with a 300-entry day: the
// menus' texts from the string tables, the tool bar's images, a status bar, the meal's lines and
// the first food group's names in two lists, and the analysis panel's texts. It reads what it
// shows from the resource folder the way any Qt program would, and quits after its first paint.
// Usage: bench_samescreen RESOURCE_FOLDER.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextStream>
#include <QVBoxLayout>
#include <QTimer>
#include <QToolBar>

#include <array>
#include <vector>

namespace {

// Menu popups as string numbers: the title, then the items; 0 is a separator.
const std::vector<std::vector<int>> MENUS{
    {21500, 26320, 26321, 26322, 26323, 0, 21510, 21511, 21512, 21513, 21514, 0, 21515, 21516, 0,
     21517, 0, 21518},
    {21501, 26200, 26201, 0, 21520, 21521, 21522, 21523, 0, 26921},
    {21502, 21530, 21531, 0, 26650, 26325, 0, 26920},
    {21503, 21540, 21541, 21542, 0, 21543, 21544, 21545, 0, 21546, 26720, 26723, 0, 21547, 21548,
     26726, 0, 21549, 21550, 0, 21551, 0, 26324},
    {21504, 21560, 21561, 21562},
    {21505, 21570, 21571, 0, 21572},
};
constexpr int MEAL_TITLE = 700;
constexpr int FIRST_GROUP_TITLE = 706;
constexpr int FIRST_GROUP_SIZE = 19;
constexpr std::array<int, 6> PANEL_HEADINGS{770, 771, 772, 773, 774, 775};
constexpr std::array<int, 5> PANEL_ROWS{1000, 1001, 1002, 1003, 1004};
constexpr std::array<int, 3> BUTTONS{20205, 20204, 20206};
constexpr std::array<int, 3> STATUS_KEYS{59137, 59138, 59139};
// The 300-entry day puts food k * 7 mod 643 in meal k mod 6; breakfast holds every sixth.
constexpr int DAY_ENTRIES = 300;
constexpr int MEALS = 6;
constexpr int FOOD_STEP = 7;

QHash<int, QString> ReadStrings(const QString& folder) {
    QHash<int, QString> strings;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.tsv")})) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            bool number = false;
            const int id = line.left(tab).toInt(&number);
            if (tab > 0 && number)
                strings.insert(id, line.mid(tab + 1));
        }
    }
    return strings;
}

// The name column of the food table: the second cell, quoted when it holds a comma.
QStringList ReadFoodNames(const QString& path) {
    QStringList names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return names;
    QTextStream in(&file);
    in.readLine();
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype start = line.indexOf(QLatin1Char(',')) + 1;
        if (line.at(start) == QLatin1Char('"'))
            names << line.mid(start + 1, line.indexOf(QLatin1Char('"'), start + 1) - start - 1);
        else
            names << line.mid(start, line.indexOf(QLatin1Char(','), start) - start);
    }
    return names;
}

class CPanel : public QWidget {
public:
    explicit CPanel(const QHash<int, QString>& strings) : m_strings(strings) {
        setFixedHeight(110);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(192, 192, 192));
        const int column = width() / static_cast<int>(PANEL_HEADINGS.size());
        for (size_t c = 0; c < PANEL_HEADINGS.size(); ++c) {
            const int x = static_cast<int>(c) * column;
            painter.drawText(x + 8, 14, m_strings.value(PANEL_HEADINGS[c]));
            painter.drawRect(x + 8, 20, column - 16, 80);
            for (size_t r = 0; r < PANEL_ROWS.size(); ++r) {
                const QString text = c == 0 ? m_strings.value(PANEL_ROWS[r])
                                            : QString::number((r + 1) * 1234 * c);
                painter.drawText(x + 12, 34 + static_cast<int>(r) * 14, text);
            }
        }
        if (!m_bPainted) {
            m_bPainted = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    const QHash<int, QString>& m_strings;
    bool m_bPainted = false;
};

QWidget* MakeDay(const QHash<int, QString>& strings, const QStringList& foods) {
    auto* day = new QWidget;
    auto* grid = new QGridLayout(day);
    auto* meal = new QComboBox;
    meal->addItem(strings.value(MEAL_TITLE));
    auto* group = new QComboBox;
    group->addItem(strings.value(FIRST_GROUP_TITLE));
    auto* lines = new QListWidget;
    for (int k = 0; k < DAY_ENTRIES; k += MEALS)
        lines->addItem(QStringLiteral("- ") + foods.value(k * FOOD_STEP % foods.size()));
    auto* names = new QListWidget;
    for (int k = 0; k < FIRST_GROUP_SIZE; ++k)
        names->addItem(QStringLiteral("- ") + foods.value(k));
    auto* middle = new QVBoxLayout;
    middle->addWidget(new QPushButton(strings.value(BUTTONS[0])));
    middle->addStretch(1);
    middle->addWidget(new QLineEdit);
    middle->addWidget(new QPushButton(strings.value(BUTTONS[2])));
    auto* right = new QVBoxLayout;
    right->addWidget(new QPushButton(strings.value(BUTTONS[1])));
    right->addStretch(1);
    grid->addWidget(meal, 0, 0);
    grid->addWidget(group, 0, 2);
    grid->addWidget(lines, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(names, 1, 2);
    grid->addLayout(right, 1, 3);
    grid->addWidget(new CPanel(strings), 2, 0, 1, 4);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    return day;
}

void AddMenus(QMainWindow& frame, const QHash<int, QString>& strings) {
    for (const std::vector<int>& popup : MENUS) {
        QMenu* menu = frame.menuBar()->addMenu(strings.value(popup.front()));
        for (size_t k = 1; k < popup.size(); ++k) {
            if (popup[k] == 0)
                menu->addSeparator();
            else
                menu->addAction(strings.value(popup[k]));
        }
    }
}

void AddToolBar(QMainWindow& frame, const QString& folder) {
    QToolBar* bar = frame.addToolBar(QString());
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.xpm")}))
        bar->addAction(QIcon(QPixmap(folder + QLatin1Char('/') + name)), name);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString resources = QString::fromLocal8Bit(argv[1]);
    const QHash<int, QString> strings = ReadStrings(resources + QStringLiteral("/strings"));
    const QStringList foods = ReadFoodNames(resources + QStringLiteral("/foods.csv"));
    QMainWindow frame;
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    AddMenus(frame, strings);
    AddToolBar(frame, resources + QStringLiteral("/images/toolbar"));
    for (int key : STATUS_KEYS)
        frame.statusBar()->addPermanentWidget(new QLabel(strings.value(key)));
    QMdiSubWindow* child = area->addSubWindow(MakeDay(strings, foods));
    // As the program and the bare window show their frames, so that all three paint one area.
    frame.setGeometry(frame.screen()->availableGeometry());
    frame.showMaximized();
    child->showMaximized();
    return app.exec();
}
