// SPDX-License-Identifier: MIT
#include "ui/personal/PersonalFoodDlg.h"

#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodWrite.h"
#include "core/PyramidServings.h"
#include "ui/personal/PersonalStrings.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Edits one personal food in a form and hands its fields back once they pass validation. The
// constructor fills the widgets from the given fields, and GetFields reads them back, both for the
// check in accept and for the result of AskPersonalFood. The details are a list in the data but
// one line of text in the form, joined here with commas and split again by DetailsOf.
QString DetailsText(const std::vector<std::string>& details) {
    QStringList parts;
    for (const std::string& detail : details)
        parts << FromUtf8(detail);
    return parts.join(QStringLiteral(", "));
}

// Blanks around each field are the user's typing, not part of the field.
std::vector<std::string> DetailsOf(const QString& text) {
    std::vector<std::string> details;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QString detail = part.trimmed();
        // SkipEmptyParts drops only parts with no characters at all; a part of blanks becomes
        // empty through trimming and is dropped here. "raw, , sliced" gives "raw" and "sliced".
        if (!detail.isEmpty())
            details.push_back(ToUtf8(detail));
    }
    return details;
}

} // namespace

// The last initializer reads the text out of m_pDetails, so the header must go on declaring
// m_pDetails before m_strShownDetails. The field widgets start without a parent; the form layout
// gives them to the dialog as their rows are added.
CPersonalFoodDlg::CPersonalFoodDlg(const QString& title, const CPersonalFoodFields& fields,
                                   QWidget* owner)
    : QDialog(owner), m_pName(new QLineEdit(FromUtf8(fields.m_strName))),
      m_pGroup(new QComboBox), m_pDetails(new QLineEdit(DetailsText(fields.m_details))),
      m_shownDetails(fields.m_details), m_strShownDetails(m_pDetails->text()) {
    setWindowTitle(title);
    setObjectName(QStringLiteral("personalFoodDialog"));
    setMinimumWidth(420);
    auto* form = new QFormLayout(this);
    m_pName->setObjectName(QStringLiteral("name"));
    m_pName->setMaxLength(static_cast<int>(PERSONAL_LINE_MAX_LENGTH));
    form->addRow(LoadString(IDS_PERSONAL_NAME_LABEL), m_pName);
    for (int i = 0; i < NUTRIENT_COUNT; ++i) {
        m_values[i] = new QSpinBox;
        m_values[i]->setObjectName(QStringLiteral("value%1").arg(i));
        // The range comes before the value: a new spin box ends at 99 and would cut a value of 250
        // down to that.
        m_values[i]->setRange(0, PERSONAL_VALUE_MAX);
        m_values[i]->setValue(fields.m_values[i]);
        // The label strings have to be numbered in the order of the nutrients.
        form->addRow(LoadString(static_cast<uint16_t>(IDS_PERSONAL_VALUE_LABEL_FIRST + i)),
                     m_values[i]);
    }
    m_pGroup->setObjectName(QStringLiteral("group"));
    // "No group" takes index 0, so the combo box index is the group number itself: the pyramid
    // group g of the loop below is stored as g + 1.
    m_pGroup->addItem(LoadString(IDS_PERSONAL_NO_GROUP));
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        m_pGroup->addItem(LoadString(static_cast<uint16_t>(IDS_PYRAMID_GROUP + g)));
    m_pGroup->setCurrentIndex(fields.m_nGroup);
    form->addRow(LoadString(IDS_PERSONAL_GROUP_LABEL), m_pGroup);
    m_pDetails->setObjectName(QStringLiteral("details"));
    m_pDetails->setPlaceholderText(LoadString(IDS_PERSONAL_DETAILS_HINT));
    form->addRow(LoadString(IDS_PERSONAL_DETAILS_LABEL), m_pDetails);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

CPersonalFoodFields CPersonalFoodDlg::GetFields() const {
    CPersonalFoodFields fields;
    fields.m_strName = ToUtf8(m_pName->text());
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        fields.m_values[i] = m_values[i]->value();
    fields.m_nGroup = m_pGroup->currentIndex();
    // Joining and splitting is not always reversible: a single detail "salt, iodised" would come
    // back as two. While the text is still the one first shown, the original list is returned
    // instead.
    fields.m_details = m_pDetails->text() == m_strShownDetails ? m_shownDetails
                                                                : DetailsOf(m_pDetails->text());
    return fields;
}

// Replaces QDialog's slot, so OK passes through the check. Returning without calling the base
// keeps the dialog open with everything typed.
void CPersonalFoodDlg::accept() {
    if (const EPersonalFoodError error = ValidatePersonalFood(GetFields());
        error != EPersonalFoodError::None) {
        // Only a DetailFormat error points to the details; for every other error the name gets the
        // focus.
        CMessageBox::Show(this, FromUtf8(PersonalFoodErrorMessage(error)));
        (error == EPersonalFoodError::DetailFormat ? m_pDetails : m_pName)->setFocus();
        return;
    }
    QDialog::accept();
}

std::optional<CPersonalFoodFields> AskPersonalFood(QWidget* owner, const QString& title,
                                                   const CPersonalFoodFields& fields) {
    CPersonalFoodDlg dialog(title, fields, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog is hidden by now but its widgets live until this function returns, so the fields
    // can still be read.
    return dialog.GetFields();
}
