// SPDX-License-Identifier: MIT
#include "ui/personal/PersonalFoodWriter.h"

#include "core/PersonalFoodFile.h"
#include "ui/events/ProgramSignals.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"

#include <QApplication>

// Carries one change into the personal food file, trying again for as long as the user agrees to
// write over a changed file. Any other failure is shown and ends the attempt with no result.
// `declined` is written only when the user says no, so the caller has to set it to false
// beforehand.
std::optional<uint16_t> WritePersonalFoodAsking(QWidget* owner, const CPersonalFoodChange& change,
                                                std::optional<CFileStamp>& expected,
                                                bool* declined) {
    const std::string path = PersonalFoods().GetPath();
    for (;;) {
        // Another writer may hold the list's lock for a while.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const CPersonalFoodWriteResult result = WritePersonalFoodChange(path, change, expected);
        // Restored before any message appears, so the user doesn't answer a question under a wait
        // cursor.
        QApplication::restoreOverrideCursor();
        const QString message = FromUtf8(PersonalFoodWriteMessage(result, path));
        if (result.Ok()) {
            expected = result.write.stamp;
            // The list is read again before the signal goes out, so that receivers find the new
            // foods in it.
            ReloadPersonalFoods();
            emit ProgramSignals().personalListChanged();
            return result.nEntry;
        }
        if (result.write.eError != EWriteError::Changed) {
            CMessageBox::Show(owner, message);
            return std::nullopt;
        }
        if (CMessageBox::Show(owner, message, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes) {
            if (declined)
                *declined = true;
            return std::nullopt;
        }
        // Without a stamp the next pass no longer insists on the file read earlier.
        expected.reset();
    }
}
