#include "sdk/save/VelmoraSaveManager.h"

#include "framework/files/Disk.h"
#include "framework/files/FileManager.h"
#include "framework/localization/LocalizationManager.h"

namespace {

const std::string kSaveName = "GameSave";
const std::string kBackupName = "GameSave_old";

std::string TwinPath(const std::string& name) { return FileManager::PersistentDataPath() + "/" + name + ".wtf"; }

std::shared_ptr<VelmoraGameSaveContainer> Read(const std::string& name) {
    auto save = FileManager::Instance().GetJSONObject<VelmoraGameSaveContainer>(name + ".json", false, true);
    if (!save || save->IsWhole()) return save;
    Debug::LogError(Format("Cannot read {0}.json: its progress, coins or best score are missing", name));
    return nullptr;
}

/// A file that can't be read may be sound all the same, under another pass phrase for one.
void SetAside(const std::string& name) {
    if (!Disk::Exists(TwinPath(name))) return;
    std::string target;
    for (int number = 1; target.empty() || Disk::Exists(target); ++number) {
        target = TwinPath(Format("{0}.unreadable{1}", name, number));
    }
    Disk::Move(TwinPath(name), target);
    Debug::LogWarning("A save that cannot be read was kept as " + target);
}

}  // namespace

VelmoraGameSaveContainer& VelmoraSaveManager::GameSaveContainer() {
    if (!_gameSaveContainer) Load();
    return *_gameSaveContainer;
}

void VelmoraSaveManager::Load() {
    _gameSaveContainer = Read(kSaveName);
    if (_gameSaveContainer) return;

    _gameSaveContainer = Read(kBackupName);
    if (_gameSaveContainer) {
        const bool restored = Debug::Guard([] { Disk::Copy(TwinPath(kBackupName), TwinPath(kSaveName)); });
        _files = restored ? Files::Sound : Files::OnlyBackupSound;
        return;
    }
    _files = Files::Unreadable;
    ResetSave();
}

void VelmoraSaveManager::SaveToDisk() {
    if (!_gameSaveContainer) return;
    Debug::Guard([this] {
        if (_files == Files::Sound) BackUp();
        if (_files == Files::Unreadable) {
            SetAside(kSaveName);
            SetAside(kBackupName);
        }
        FileManager::Instance().SaveJSONObject(kSaveName + ".json", *_gameSaveContainer);
        _files = Files::Sound;
    });
}

void VelmoraSaveManager::BackUp() const {
    try {
        if (Disk::Exists(TwinPath(kSaveName))) Disk::Copy(TwinPath(kSaveName), TwinPath(kBackupName));
    } catch (const std::system_error&) {
        Debug::LogWarning("Exception raised on GameSave Copy");
    }
}

void VelmoraSaveManager::ResetSave() {
    // Reset in place, since callers hold references to the container.
    if (!_gameSaveContainer) _gameSaveContainer = std::make_shared<VelmoraGameSaveContainer>();
    const int64_t stamp = _gameSaveContainer->Stamp;
    *_gameSaveContainer = {.Stamp = stamp == -1 ? 0 : stamp,
                           .CurrencyAmount = kStartingCoins,
                           .GameSave = std::make_shared<GameProgressData>()};
    NoteLocale();
    SaveToDisk();
}

void VelmoraSaveManager::NoteLocale() {
    VelmoraGameSaveContainer& save = GameSaveContainer();
    save.LanguageCode = LocalizationManager::Instance().LanguageCodeSuffix();
    save.TimeZone = static_cast<float>(DateTime::UtcNow().UtcOffset().TotalHours());
}

void VelmoraSaveManager::UpdateGameSave(const VelmoraGameSaveContainer& gameSave) {
    if (!gameSave.IsWhole()) return Debug::LogError("The backend's save is incomplete, and was ignored");
    VelmoraGameSaveContainer& save = GameSaveContainer();
    save.HighScore = gameSave.HighScore;
    save.CurrencyAmount = gameSave.CurrencyAmount;
    save.GameSave = gameSave.GameSave;
    save.PlayerValue = gameSave.PlayerValue;
    save.AchievementsProgression = gameSave.AchievementsProgression;
    save.LastRatedVersion = gameSave.LastRatedVersion;
    save.Stamp = gameSave.Stamp;
    save.EnabledNotifications = gameSave.EnabledNotifications;
    save.AllowedToDebug = gameSave.AllowedToDebug;
    SaveToDisk();
}
