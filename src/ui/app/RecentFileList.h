// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

class CProfileStore;

constexpr int RECENT_FILE_COUNT = 4;

// The four day files used last, most recent first, kept in the profile's recent file keys. Every
// change is written at once, so a crash loses nothing.
class CRecentFileList {
public:
    explicit CRecentFileList(CProfileStore& store) : m_store(store) {}

    // Empty keys are skipped, so the list never has gaps.
    void ReadList();

    int GetCount() const { return static_cast<int>(m_files.size()); }
    const std::string& GetAt(int index) const { return m_files[index]; }

    // Moves `path` to the top, adding it if new; the oldest entry falls off a full list.
    void Add(const std::string& path);
    void Remove(int index);

private:
    void WriteList();

    CProfileStore& m_store;
    std::vector<std::string> m_files;
};
