// SPDX-License-Identifier: MIT
#include "ui/app/ChildFrame.h"

#include "core/DayFile.h"
#include "core/FrameworkStrings.h"
#include "core/PlnDoc.h"
#include "core/Strings.h"
#include "settings/DiaryFolder.h"
#include "settings/ProfileStore.h"
#include "ui/app/DocTemplate.h"
#include "ui/command/CommandIds.h"
#include "ui/qt/FileDialog.h"
#include "ui/qt/Icons.h"
#include "ui/qt/LongDate.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/WaitCursor.h"
#include "ui/view/PlnView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>

// Runs the window of one open day: it holds the document, shows it in a scrolling view, and
// decides when and how it is written to disk. Save and SaveAs both go through SaveTo, which
// repeats the write for as long as AskAgain gets the user's consent to a changed condition.
// Leaving or closing the day first passes through SaveBeforeLeaving or SaveBeforeClosing, where
// diary days can save themselves without a question. Edits arrive as the day's dayChanged signal
// and update the modified mark, and other parts of the program hear of saves, closing and mark
// changes through signals.
QString DayWindowTitle(const QString& path) {
    if (const std::optional<CDiaryDate> date =
            DiaryDateOfPath(QFile::encodeName(path).toStdString()))
        return LongDateText(*date);
    return QFileInfo(path).fileName();
}

CChildFrame::CChildFrame(std::unique_ptr<CPlnDoc> doc, const CDocTemplate& docTemplate)
    : m_pDoc(std::move(doc)), m_day(*m_pDoc), m_pView(new CPlnView(m_day)),
      m_docTemplate(docTemplate) {
    setObjectName(QStringLiteral("dayWindow"));
    // close() then also destroys the window, and the document it owns goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(LoadIcon(QStringLiteral("day")));
    // A window smaller than the day's layout scrolls to every control instead of cutting them.
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("dayScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // Not a control of its own: Tab goes from the day's last control to its first, as before.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(m_pView);
    setWidget(scroller);
    connect(&m_day, &CEditedDay::dayChanged, this, &CChildFrame::UpdateModifiedMark);
    UpdateTitle();
}

// The view refers to the day to its end, so it must go first.
CChildFrame::~CChildFrame() {
    // Deletes the scroll area and with it the view inside. Left to the base class destructor, the
    // view would outlive m_day and the document, because members are destroyed before the base
    // class.
    delete widget();
}

QString CChildFrame::GetPathName() const {
    // Paths are kept in the file system's encoding and titles in UTF-8, so each needs its own
    // conversion.
    return QFile::decodeName(QByteArray::fromStdString(m_pDoc->GetPathName()));
}

QString CChildFrame::GetTitle() const {
    return FromUtf8(m_pDoc->GetTitle());
}

// True means the caller may go on: nothing was changed, the save worked, or the user chose to drop
// the changes. Cancel, or a save that failed or was called off, gives false.
bool CChildFrame::MaybeSave() {
    if (!m_pDoc->IsModified())
        return true;
    const QString prompt = FromUtf8(FormatString(IDS_SAVE_CHANGES, {m_pDoc->GetTitle()}));
    switch (CMessageBox::Show(
        this, prompt, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Save();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool CChildFrame::IsDiaryDay() const {
    return DiaryDateOfPath(m_pDoc->GetPathName()).has_value();
}

bool CChildFrame::SavesItself() const {
    // The setting is read from the profile at each call, so a change to it applies to windows
    // already open.
    return IsDiaryDay() && Profile().Get(EProfileInt::SaveDiaryDaysAutomatically) != 0;
}

bool CChildFrame::SaveBeforeLeaving() {
    if (!m_pDoc->IsModified())
        return true;
    // When a day that saves itself cannot be written, the result is false without a further
    // question, so the user stays on the day with the edits intact.
    return SavesItself() ? Save() : MaybeSave();
}

bool CChildFrame::SaveBeforeClosing() {
    // Unlike SaveBeforeLeaving, a failed automatic save falls through to MaybeSave, whose No still
    // lets the window close. Without that, a day that cannot be written could not be closed at
    // all.
    if (m_pDoc->IsModified() && SavesItself() && Save())
        return true;
    return MaybeSave();
}

bool CChildFrame::Save() {
    // A day without a path has never been given a file, so the user must name one first.
    if (m_pDoc->GetPathName().empty())
        return SaveAs();
    // The stamp lets the write notice that the file was changed by someone else.
    return SaveTo(GetPathName(), m_stamp);
}

bool CChildFrame::SaveAs() {
    const QString extension = FromUtf8(m_docTemplate.GetDefaultExtension());
    const QString suggested =
        m_pDoc->GetPathName().empty() ? GetTitle() + extension : GetPathName();
    QString path =
        CFileDialog::GetSaveFileName(this, suggested, FromUtf8(m_docTemplate.GetFilter()));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += extension;
    path = QFileInfo(path).absoluteFilePath();
    // The file dialog has asked before it named an existing file.
    if (!SaveTo(path, std::nullopt))
        return false;
    // The document takes the new path and title only after the write succeeded, so a failed or
    // cancelled save leaves it tied to its former file.
    m_pDoc->SetPathName(QFile::encodeName(path).toStdString());
    m_pDoc->SetTitle(ToUtf8(DayWindowTitle(path)));
    UpdateTitle();
    return true;
}

// A failed save reports why and leaves the modified mark as it was. A day changed on disk by
// another program and a folder that only allows writing in place are saved on the user's word.
// A diary day's folder is made by its first save.
bool CChildFrame::SaveTo(const QString& path, std::optional<CFileStamp> expected) {
    std::string message;
    const bool isDiaryDay = DiaryDateOfPath(QFile::encodeName(path).toStdString()).has_value();
    // Only a diary day needs the folder made. If that fails, the reason is shown and no write is
    // tried.
    if (isDiaryDay && !MakeDiaryFolder(message)) {
        CMessageBox::Show(this, FromUtf8(message));
        return false;
    }
    CWriteOptions options;
    options.bPrivate = isDiaryDay;
    CDayFileResult result;
    // Each answer stays in `options` or `expected` for the next pass, so a user who agrees to
    // overwrite a changed file and is then asked about writing in place does not lose the first
    // consent.
    for (;;) {
        {
            // Another writer may hold the day for up to FileLockWait().
            const CWaitCursor waiting;
            // The inner block ends the wait cursor before AskAgain opens a message box.
            result = SaveDayFileChecked(QFile::encodeName(path).toStdString(), *m_pDoc, expected,
                                        options);
        }
        if (result.bOk)
            break;
        if (!AskAgain(result.strMessage, result.eWrite, options, expected))
            return false;
    }
    // The next Save() expects this stamp; with the old one it would take this window's own write
    // for another program's change.
    m_stamp = result.stamp;
    m_day.GetEditor().MarkSaved();
    emit pathNamed(path);
    return true;
}

// Returns true when the write is worth repeating, after changing the argument that stood in its
// way. Both questions have No as the default button, so pressing Enter overwrites nothing.
bool CChildFrame::AskAgain(const std::string& message, EWriteError error, CWriteOptions& options,
                           std::optional<CFileStamp>& expected) {
    const QString text = FromUtf8(message);
    switch (error) {
    case EWriteError::Changed:
        if (CMessageBox::Show(this, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                              QMessageBox::No) != QMessageBox::Yes)
            return false;
        // Without an expected stamp the next try no longer compares the file with the one this
        // window knew.
        expected.reset();
        return true;
    case EWriteError::NeedsInPlace:
        if (CMessageBox::Show(this, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
            QMessageBox::Yes)
            return false;
        options.bInPlaceAllowed = true;
        return true;
    default:
        // Other errors have no remedy to offer, so the message is only shown and the save ends.
        CMessageBox::Show(this, text);
        return false;
    }
}

void CChildFrame::CloseConfirmed() {
    // Makes closeEvent skip its question, for a caller that has already settled what happens to
    // the changes.
    m_bCloseConfirmed = true;
    close();
}

bool CChildFrame::HasCommand(int id) const {
    return id == ID_FILE_CLOSE || id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS;
}

void CChildFrame::OnCommand(int id) {
    switch (id) {
    case ID_FILE_CLOSE:
        close();
        break;
    case ID_FILE_SAVE:
        Save();
        break;
    case ID_FILE_SAVE_AS:
        SaveAs();
        break;
    default:
        break;
    }
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (!m_bCloseConfirmed && !SaveBeforeClosing()) {
        // Ignoring the event keeps the window open, with the day still unsaved.
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    // The base class may still refuse to close. The confirmation is then dropped, so that a later
    // close asks about changes made in the meantime.
    if (event->isAccepted())
        emit dayClosed();
    else
        m_bCloseConfirmed = false;
}

void CChildFrame::UpdateTitle() {
    // Qt shows the "[*]" placeholder as the modified mark while the window is flagged modified,
    // and hides it otherwise.
    setWindowTitle(GetTitle() + QStringLiteral("[*]"));
    UpdateModifiedMark();
}

void CChildFrame::UpdateModifiedMark() {
    // dayChanged can come with every edit; this check lets modifiedChanged go out only when the
    // state really flips.
    if (isWindowModified() == m_pDoc->IsModified())
        return;
    setWindowModified(m_pDoc->IsModified());
    emit modifiedChanged();
}
