// SPDX-License-Identifier: MIT
#include "BenchSupport.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

const char* const WORDS[] = {"Soup", "Stew", "Bar", "Salad", "Pie", "Roll", "Shake", "Wrap"};

class CScratch {
public:
    CScratch() {
        char folder[] = "/tmp/mealwise-bench-XXXXXX";
        if (!mkdtemp(folder))
            std::abort();
        m_strFolder = folder;
    }
    ~CScratch() { std::filesystem::remove_all(m_strFolder); }
    const std::string& Folder() const { return m_strFolder; }

private:
    std::string m_strFolder;
};

} // namespace

std::string ScratchFolder() {
    static const CScratch scratch;
    return scratch.Folder();
}

std::string MakePersonalFoodFile(int lines) {
    const std::string path = ScratchFolder() + "/userfood-" + std::to_string(lines) + ".txt";
    std::ofstream file(path, std::ios::binary);
    for (int k = 0; k < lines; ++k) {
        file << "\"" << WORDS[k % 8] << " number " << k << " [1 serving]\"," << 100 + k % 300 << ","
             << k % 500 << "," << k % 30 << "," << k % 80 << "," << k % 40 << "," << k % 7 << "\n";
    }
    file.close();
    // A list the user wrote a while ago: one just written is re-read at every check, because its
    // time stamp may not yet show a further change.
    const auto written = std::filesystem::last_write_time(path);
    std::filesystem::last_write_time(path, written - std::chrono::seconds(60));
    return path;
}

std::string ScratchProfile() {
    return ScratchFolder() + "/PLN.INI";
}
