// SPDX-License-Identifier: MIT
#pragma once

#include "core/PersonalFoodEdit.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QSpinBox;

// The fields of one personal food, for adding it or editing it; OK is taken only for fields
// the list can hold, else the refusal is shown and the dialog stays open.
class CPersonalFoodDlg : public QDialog {
    Q_OBJECT
public:
    CPersonalFoodDlg(const QString& title, const CPersonalFoodFields& fields, QWidget* owner);

    CPersonalFoodFields GetFields() const;
    void accept() override;

private:
    QLineEdit* m_pName;
    std::array<QSpinBox*, NUTRIENT_COUNT> m_values{};
    QComboBox* m_pGroup;
    QLineEdit* m_pDetails;
    // Details the user leaves as shown are written back exactly as they were read.
    std::vector<std::string> m_shownDetails;
    QString m_strShownDetails;
};

// Runs the dialog; the fields the user gave, or nothing after Cancel.
std::optional<CPersonalFoodFields> AskPersonalFood(QWidget* owner, const QString& title,
                                                   const CPersonalFoodFields& fields);
