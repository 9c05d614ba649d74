// SPDX-License-Identifier: MIT
#pragma once

#include "core/SafeWrite.h"
#include "ui/command/CommandTarget.h"
#include "ui/events/EditedDay.h"

#include <QMdiSubWindow>

#include <memory>
#include <optional>

class CDocTemplate;
class QString;
class CPlnDoc;
class CPlnView;

// A day's title: its date in the user's long form for a day of the diary, else its file name.
QString DayWindowTitle(const QString& path);

// The window of one day: it owns the day's document and its editor and shows them in a day view.
// It is the document's link of the command chain (Close, Save, Save As).
class CChildFrame : public QMdiSubWindow, public CCommandTarget {
    Q_OBJECT

public:
    CChildFrame(std::unique_ptr<CPlnDoc> doc, const CDocTemplate& docTemplate);
    ~CChildFrame() override;

    CPlnDoc& GetDocument() const { return *m_pDoc; }
    // The day's editor and the signal of its changes.
    CEditedDay& GetDay() { return m_day; }
    CPlnView& GetView() const { return *m_pView; }
    // The file the day was loaded from or saved to, empty for a new day.
    QString GetPathName() const;
    QString GetTitle() const;

    // Asks "Save Changes to ...?" for a modified day: false when the user cancels or the save
    // fails, so the day must stay open.
    bool MaybeSave();
    // A day of the diary has its place, so with automatic saving on it is saved without asking.
    bool IsDiaryDay() const;
    bool SavesItself() const;
    // Before the window moves to another date: saves a diary day that saves itself, else asks as
    // MaybeSave. False keeps the window on its day.
    bool SaveBeforeLeaving();
    // Before the window closes: as SaveBeforeLeaving, but a day whose own save failed is asked
    // about, so that it can still be closed without its changes.
    bool SaveBeforeClosing();
    bool Save();
    bool SaveAs();
    // Closes without asking: the caller has asked already.
    void CloseConfirmed();
    // The file as the day was read from it, so that Save notices another program's change.
    void SetFileStamp(const CFileStamp& stamp) { m_stamp = stamp; }

    bool HasCommand(int id) const override;
    void OnCommand(int id) override;

signals:
    // The day was saved to this file: for the recent-file list.
    void pathNamed(const QString& path);
    // The window has closed and left the MDI area; it is deleted later.
    void dayClosed();
    // The day's modified mark was set or cleared.
    void modifiedChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool SaveTo(const QString& path, std::optional<CFileStamp> expected);
    bool AskAgain(const std::string& message, EWriteError error, CWriteOptions& options,
                  std::optional<CFileStamp>& expected);
    void UpdateTitle();
    void UpdateModifiedMark();

    std::unique_ptr<CPlnDoc> m_pDoc;
    CEditedDay m_day;
    CPlnView* m_pView;
    const CDocTemplate& m_docTemplate;
    bool m_bCloseConfirmed = false;
    std::optional<CFileStamp> m_stamp;
};
