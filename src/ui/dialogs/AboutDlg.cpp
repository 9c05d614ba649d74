// SPDX-License-Identifier: MIT
#include "ui/dialogs/AboutDlg.h"

#include "core/Strings.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/dialogs/IconButton.h"
#include "ui/qt/QtStrings.h"

#include <QFrame>
#include <QLabel>

#include <string>

namespace {

QFrame* BlackLine() {
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(1);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    line->setPalette(palette);
    return line;
}

// "%1 KB Free" of a byte count, in full however large; "Unavailable" without one.
QString KilobytesText(uint16_t format, const std::optional<uint64_t>& bytes) {
    if (!bytes)
        return LoadString(IDS_DISK_UNAVAILABLE);
    return FromUtf8(FormatString(format, {std::to_string(*bytes >> 10)}));
}

} // namespace

// The texts beside the icon start at 57 units rather than 54, clear of its shadow, and the
// labels of the system values are wider in the dialog font than the template allows, so the
// values start at 135 units instead of 127.
CAboutDlg::CAboutDlg(QWidget* owner, const CSystemInfo& info)
    : CTemplateDialog(IDD, LoadString(IDS_ABOUT_CAPTION), QSize(261, 99), owner) {
    auto* icon = new CIconButton(this);
    icon->setObjectName(QStringLiteral("iconButton"));
    // The picture is the program's icon, named for assistive technology by the product it shows.
    icon->setAccessibleName(LoadString(IDS_ABOUT_PRODUCT));
    icon->move(FromUnits(QPoint(6, 6)));
    AddText(LoadString(IDS_ABOUT_PRODUCT), QRect(57, 6, 158, 8), Qt::AlignLeft,
            QStringLiteral("productText"));
    AddText(LoadString(IDS_ABOUT_VERSION), QRect(57, 16, 150, 10), Qt::AlignLeft,
            QStringLiteral("versionText"));
    AddText(LoadString(IDS_ABOUT_COPYRIGHT), QRect(57, 26, 164, 8), Qt::AlignLeft,
            QStringLiteral("copyrightText"));
    AddText(LoadString(IDS_ABOUT_DATA), QRect(57, 36, 164, 8), Qt::AlignLeft,
            QStringLiteral("dataText"));
    Place(BlackLine(), QRect(55, 50, 200, 1), QString());

    AddText(LoadString(IDS_ABOUT_MEMORY_LABEL), QRect(55, 59, 63, 8));
    AddText(KilobytesText(IDS_MEMORY_FREE, info.nFreeMemoryBytes), QRect(135, 59, 120, 8),
            Qt::AlignLeft, QStringLiteral("memoryText"));
    AddText(LoadString(IDS_ABOUT_COPROCESSOR_LABEL), QRect(55, 67, 64, 8));
    AddText(LoadString(info.bCoprocessor ? IDS_COPROCESSOR : IDS_NO_COPROCESSOR),
            QRect(135, 67, 120, 8), Qt::AlignLeft, QStringLiteral("coprocessorText"));
    AddText(LoadString(IDS_ABOUT_DISK_LABEL), QRect(55, 75, 70, 8));
    AddText(KilobytesText(IDS_DISK_FREE, info.nFreeDiskBytes), QRect(135, 75, 120, 8),
            Qt::AlignLeft, QStringLiteral("diskText"));
    AddOkButton(QRect(215, 6, 40, 14));
}
