// SPDX-License-Identifier: MIT
// Any bytes as PLN.INI: reads never fail, and a write keeps what it does not change and reads
// back as written.
#include "settings/ProfileStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// One profile in a private folder for the whole run, removed when the run ends.
class CScratchProfile {
public:
    CScratchProfile() {
        char folder[] = "/tmp/mealwise-fuzz-XXXXXX";
        if (!mkdtemp(folder))
            std::abort();
        m_strFolder = folder;
    }
    ~CScratchProfile() { std::filesystem::remove_all(m_strFolder); }
    std::string Path() const { return m_strFolder + "/PLN.INI"; }

private:
    std::string m_strFolder;
};

std::string ProfilePath() {
    static const CScratchProfile profile;
    return profile.Path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = ProfilePath();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    CProfileStore store(path);
    const int16_t before = store.Get(EProfileInt::FatWarningPercent);
    const std::string face = store.Get(EProfileString::PrinterFontFaceName);
    if (face.size() > PROFILE_STRING_MAX)
        std::abort();
    store.Find(IntakeFromKey(0));
    if (store.Set(EProfileInt::CaloricNeedAge, 41)) {
        if (store.Get(EProfileInt::CaloricNeedAge) != 41)
            std::abort();
        if (store.Get(EProfileInt::FatWarningPercent) != before)
            std::abort();
    }
    return 0;
}
