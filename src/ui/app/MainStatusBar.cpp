// SPDX-License-Identifier: MIT
#include "ui/app/MainStatusBar.h"

#include "ui/command/CommandIds.h"
#include "ui/qt/QtStrings.h"

#include <QLabel>

namespace {

// Builds the status bar as a row of labels indexed by pane number: a message pane that stretches
// and fixed indicators to its right. Callers read and write the panes through that index, which
// must lie from 0 to PANE_COUNT - 1. An indicator's lit state is held only as its label's enabled
// flag.
constexpr std::array<const char16_t*, CMainStatusBar::PANE_COUNT> PANE_NAMES{
    u"messagePane", u"capsPane", u"numPane", u"scrollPane"};

// An indicator keeps the width of its own name whatever text it is given later.
QLabel* MakeIndicator(const QString& name, QWidget* parent) {
    auto* label = new QLabel(name, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Measured after the frame style is set, so the hint includes the frame.
    label->setMinimumWidth(label->sizeHint().width() + label->fontMetrics().averageCharWidth());
    label->setEnabled(false);
    return label;
}

} // namespace

CMainStatusBar::CMainStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("statusBar"));
    m_panes[PANE_MESSAGE] = new QLabel(this);
    addWidget(m_panes[PANE_MESSAGE], 1);
    for (int pane = PANE_CAPS; pane < PANE_COUNT; ++pane) {
        // The indicator strings need consecutive ids in pane order: PANE_CAPS + 1 loads
        // IDS_INDICATOR_CAPS + 1.
        m_panes[pane] = MakeIndicator(LoadString(IDS_INDICATOR_CAPS + pane - PANE_CAPS), this);
        addPermanentWidget(m_panes[pane]);
    }
    for (int pane = 0; pane < PANE_COUNT; ++pane) {
        m_panes[pane]->setObjectName(QString::fromUtf16(PANE_NAMES[pane]));
        // Markup in a message is shown literally.
        m_panes[pane]->setTextFormat(Qt::PlainText);
    }
    ShowIdleMessage();
}

QString CMainStatusBar::GetPaneText(int pane) const {
    return m_panes[pane]->text();
}

void CMainStatusBar::SetPaneText(int pane, const QString& text) {
    m_panes[pane]->setText(text);
}

bool CMainStatusBar::IsIndicatorLit(int pane) const {
    return m_panes[pane]->isEnabled();
}

// Dims or undims the label; its text stays.
void CMainStatusBar::SetIndicatorLit(int pane, bool lit) {
    m_panes[pane]->setEnabled(lit);
}

void CMainStatusBar::ShowIdleMessage() {
    SetPaneText(PANE_MESSAGE, LoadString(IDS_IDLE_MESSAGE));
}
