// SPDX-License-Identifier: MIT
// Developer tool: saves the whole X screen as a PNG, to look at the program under Xvfb:
//   xvfb-run -a -s "-screen 0 1024x768x24" sh -c 'mealwise & sleep 3; mealwise-screenshot out.png'
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: mealwise-screenshot OUT.png\n", stderr);
        return 2;
    }
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
