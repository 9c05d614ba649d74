// SPDX-License-Identifier: MIT
// The floor the program's start-up and memory are measured against: a bare Qt main window with
// a menu, a tool bar, a status bar and one MDI child, quitting after its child's first paint.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

class CPaintedChild : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_bPainted) {
            m_bPainted = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    bool m_bPainted = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow frame;
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    frame.addToolBar(QStringLiteral("Standard"))->addAction(QStringLiteral("New"));
    frame.statusBar()->showMessage(QStringLiteral("Ready"));
    QMdiSubWindow* child = area->addSubWindow(new CPaintedChild);
    // As the program shows its frame: without a window manager a window asked to show maximised
    // keeps its first size, and the floor would paint less than half the program's pixels.
    frame.setGeometry(frame.screen()->availableGeometry());
    frame.showMaximized();
    child->showMaximized();
    return app.exec();
}
