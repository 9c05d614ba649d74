// SPDX-License-Identifier: MIT
#include "ui/dialogs/MouseOptionDlg.h"

#include "settings/ProfileStore.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/qt/QtStrings.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Lets the user choose one of four modes for the left and for the right mouse button. AddModeList
// builds one list, loads the stored mode into m_modes and records later choices there. OnOK copies
// m_modes to the profile and the program state without looking at the lists, so AddModeList must
// have run for a button before its mode is written.
constexpr int MODE_COUNT = 4;

} // namespace

// The first line of the explanation is wider in the dialog font than the template's 195 units.
CMouseOptionDlg::CMouseOptionDlg(QWidget* owner)
    : CTemplateDialog(IDD, LoadString(IDS_MOUSE_CAPTION), QSize(225, 120), owner) {
    AddText(LoadString(IDS_MOUSE_LINE1), QRect(12, 7, 164, 8));
    AddText(LoadString(IDS_MOUSE_LINE2), QRect(12, 18, 164, 8));
    QLabel* left = AddText(LoadString(IDS_MOUSE_LEFT), QRect(11, 36, 62, 8));
    left->setBuddy(
        AddModeList(MOUSE_BUTTON_LEFT, QRect(97, 34, 83, 48), QStringLiteral("leftCombo")));
    QLabel* right = AddText(LoadString(IDS_MOUSE_RIGHT), QRect(11, 65, 67, 8));
    right->setBuddy(
        AddModeList(MOUSE_BUTTON_RIGHT, QRect(97, 63, 83, 48), QStringLiteral("rightCombo")));
    AddOkButton(QRect(87, 92, 50, 14));
}

QComboBox* CMouseOptionDlg::AddModeList(int button, const QRect& units, const QString& name) {
    auto* list = Place(new QComboBox, units, name);
    for (int mode = 0; mode < MODE_COUNT; ++mode)
        list->addItem(LoadString(IDS_MOUSE_MODE + mode));
    // The 48 units given are far more than a closed combo box needs, so only the width is kept and
    // the height comes from the size hint.
    list->resize(list->width(), list->sizeHint().height());
    m_modes[button] = Profile().Get(MouseModeKey(button));
    const bool listed = m_modes[button] >= 0 && m_modes[button] < MODE_COUNT;
    // Index -1 leaves the box blank, as for a stored mode of 7.
    list->setCurrentIndex(listed ? m_modes[button] : -1);
    // The signal activated is sent for a user's choice and not for setCurrentIndex, so showing the
    // stored mode cannot change it.
    connect(list, &QComboBox::activated, this,
            [this, button](int index) { m_modes[button] = static_cast<int16_t>(index); });
    return list;
}

void CMouseOptionDlg::OnOK() {
    for (int button = 0; button < MOUSE_BUTTON_COUNT; ++button) {
        Profile().Set(MouseModeKey(button), m_modes[button]);
        ProgramState().SetMouseButtonMode(button, m_modes[button]);
    }
    accept();
}
