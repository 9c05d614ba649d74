#include "ui/view/PlnView.h"

#include "core/PlnDoc.h"

CPlnView::CPlnView(CPlnDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc) {}

CPlnView::~CPlnView() = default;

void CPlnView::OnInitialUpdate() {}

bool CPlnView::HasCommand(int) const {
    return false;
}

bool CPlnView::IsCommandEnabled(int) const {
    return false;
}

void CPlnView::OnCommand(int) {}
