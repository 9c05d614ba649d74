// SPDX-License-Identifier: MIT
#include "ui/app/CommandChain.h"
#include "ui/command/CommandTarget.h"

#include <QTest>

#include <set>
#include <string>

namespace {

// A link that handles some commands, enables some of those, and logs what it runs.
class CFakeTarget : public CCommandTarget {
public:
    CFakeTarget(std::string name, std::set<int> handled, std::set<int> disabled, std::string& log)
        : m_strName(std::move(name)), m_handled(std::move(handled)),
          m_disabled(std::move(disabled)), m_log(log) {}

    bool HasCommand(int id) const override { return m_handled.count(id) != 0; }
    bool IsCommandEnabled(int id) const override { return m_disabled.count(id) == 0; }
    void OnCommand(int id) override { m_log += m_strName + ':' + std::to_string(id) + ' '; }

private:
    std::string m_strName;
    std::set<int> m_handled;
    std::set<int> m_disabled;
    std::string& m_log;
};

} // namespace

class TestCommandChain : public QObject {
    Q_OBJECT

private slots:
    void FirstHandlerRunsTheCommandAndDecidesItsState();
};

void TestCommandChain::FirstHandlerRunsTheCommandAndDecidesItsState() {
    std::string log;
    CFakeTarget view("view", {1, 5}, {5}, log);
    CFakeTarget doc("doc", {1, 2}, {}, log);
    CFakeTarget frame("frame", {2, 3, 5}, {}, log);
    CFakeTarget app("app", {3, 4}, {4}, log);
    const CCommandChain chain{&view, &doc, &frame, &app};

    for (int id : {1, 2, 3, 4, 5, 6})
        chain.Route(id);
    // A disabled handler still runs a command sent to it; nobody runs one without a handler.
    QCOMPARE(QString::fromStdString(log), QStringLiteral("view:1 doc:2 frame:3 app:4 view:5 "));
    QVERIFY(chain.IsEnabled(1));
    QVERIFY(!chain.IsEnabled(4));
    // The view's disabled 5 is not rescued by the frame's enabled handler further down.
    QVERIFY(!chain.IsEnabled(5));
    QVERIFY(!chain.IsEnabled(6));
    QVERIFY(!chain.Route(6));

    // Without a day the view and document links are missing.
    log.clear();
    const CCommandChain noDay{nullptr, nullptr, &frame, &app};
    QCOMPARE(noDay.FindHandler(1), nullptr);
    QCOMPARE(noDay.FindHandler(5), &frame);
    QVERIFY(noDay.IsEnabled(5));
    noDay.Route(2);
    QCOMPARE(QString::fromStdString(log), QStringLiteral("frame:2 "));
}

QTEST_APPLESS_MAIN(TestCommandChain)
#include "TestCommandChain.moc"
