#pragma once

#include "ui/app/CommandTarget.h"

#include <QWidget>

class CPlnDoc;

// The window in which the user works on one day: meal selector and meal list on the left, food
// group selector (or search field) and food list on the right, buttons and the amount field
// between them, and the analysis panel across the bottom. The child frame owns the document and
// creates one view for it.
class CPlnView : public QWidget, public CCommandTarget {
    Q_OBJECT

public:
    explicit CPlnView(CPlnDoc& doc, QWidget* parent = nullptr);
    ~CPlnView() override;

    // Once, after the child window has been shown (maximised, for the first day of the run).
    void OnInitialUpdate();
    CPlnDoc& GetDocument() const { return m_doc; }

    bool HasCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;

signals:
    // After every change that marks the day modified.
    void documentModified();
    // Something the enabling of commands depends on has changed.
    void commandStatesChanged();
    // A status message for the main frame (the caloric equivalence or menu generation text),
    // delivered straight to it rather than through the routing chain.
    void frameMessage(int id);

private:
    CPlnDoc& m_doc;
};
