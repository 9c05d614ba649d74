// SPDX-License-Identifier: MIT
#include "ui/app/RecentFileList.h"

#include "settings/ProfileStore.h"

#include <algorithm>

void CRecentFileList::ReadList() {
    m_files.clear();
    for (int i = 0; i < RECENT_FILE_COUNT; ++i) {
        std::string path = m_store.Get(RecentFileKey(i));
        if (!path.empty() && std::find(m_files.begin(), m_files.end(), path) == m_files.end())
            m_files.push_back(std::move(path));
    }
}

void CRecentFileList::Add(const std::string& path) {
    // Erasing first keeps a path single: adding c to a, b, c gives c, a, b. The argument must not
    // refer into the list itself.
    std::erase(m_files, path);
    m_files.insert(m_files.begin(), path);
    if (GetCount() > RECENT_FILE_COUNT)
        m_files.resize(RECENT_FILE_COUNT);
    WriteList();
}

void CRecentFileList::Remove(int index) {
    m_files.erase(m_files.begin() + index);
    WriteList();
}

// Keys past the end are written empty, so that an entry removed here does not come back at the
// next start.
void CRecentFileList::WriteList() {
    std::vector<CProfileSetting> settings;
    for (int i = 0; i < RECENT_FILE_COUNT; ++i)
        settings.push_back({RecentFileKey(i), i < GetCount() ? m_files[i] : ""});
    m_store.Set(settings);
}
