// SPDX-License-Identifier: MIT
#pragma once

#include <QValidator>

class QLineEdit;

// Keeps a line edit from scrolling: input that would not fit in the visible field is refused,
// so typing stops when the field is full.
class CFieldWidthValidator : public QValidator {
    Q_OBJECT

public:
    explicit CFieldWidthValidator(QLineEdit* edit);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* m_pEdit;
};
