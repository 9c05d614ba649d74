// SPDX-License-Identifier: MIT
#include "ui/view/FieldWidthValidator.h"

#include <QLineEdit>
#include <QStyle>

namespace {

// Qt keeps this many pixels free on each side of a line edit's text, and one for the cursor.
constexpr int LINE_EDIT_TEXT_MARGIN = 2;
constexpr int CURSOR_WIDTH = 1;

} // namespace

CFieldWidthValidator::CFieldWidthValidator(QLineEdit* edit) : QValidator(edit), m_pEdit(edit) {}

QValidator::State CFieldWidthValidator::validate(QString& input, int&) const {
    const QMargins margins = m_pEdit->textMargins();
    const int frame =
        m_pEdit->hasFrame() ? m_pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const int room = m_pEdit->contentsRect().width() - 2 * frame - margins.left() -
                     margins.right() - 2 * LINE_EDIT_TEXT_MARGIN - CURSOR_WIDTH;
    return m_pEdit->fontMetrics().horizontalAdvance(input) <= room ? Acceptable : Invalid;
}
