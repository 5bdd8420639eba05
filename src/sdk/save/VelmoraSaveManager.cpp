/*
 * Loads the saved game on first use, keeps it in one shared container, and writes it back with a
 * backup beside it. GameSaveContainer triggers Load, which tries the main file, then the backup,
 * then a new save built from whatever figures Salvage can still find. The result of that search
 * stays in _files, and SaveToDisk reads it to decide which files may be overwritten and which must
 * first be set aside. ResetSave and UpdateGameSave change the container in place and then go
 * through SaveToDisk.
 */
#include "sdk/save/VelmoraSaveManager.h"

#include <filesystem>

#include "engine/json/JsonValue.h"
#include "framework/files/Disk.h"
#include "framework/files/FileManager.h"
#include "framework/localization/LocalizationManager.h"

namespace {

/// The name that the file manager takes, and the encrypted twin that it keeps on disk.
struct SaveFile {
    const char* Name;
    const char* Twin;

    // Twin brings its own leading slash, because it is joined to the folder without a separator.
    std::string Path() const { return FileManager::PersistentDataPath() + Twin; }
};

constexpr SaveFile kSave{"GameSave.json", "/GameSave.wtf"};
constexpr SaveFile kBackup{"GameSave_old.json", "/GameSave_old.wtf"};

// A file that parses but is not whole gives null as well, so Load treats it like an unreadable one
// and turns to the next source.
std::shared_ptr<VelmoraGameSaveContainer> Read(const SaveFile& file) {
    auto save = FileManager::Instance().GetJSONObject<VelmoraGameSaveContainer>(file.Name, false, true);
    if (!save || save->IsWhole()) return save;
    Debug::LogError(Format("Cannot read {0}: its progress, coins or best score are missing", file.Name));
    return nullptr;
}

/// A file that can't be read may be sound all the same, under another pass phrase for one.
void SetAside(const SaveFile& file) {
    if (const auto kept = Disk::SetAside(file.Path()))
        Debug::LogWarning("A save that cannot be read was kept as " + *kept);
}

/// What a save too damaged to play on from may still tell, when it reads as JSON at all.
VelmoraSaveManager::Figures FiguresOf(const SaveFile& file) {
    try {
        const JsonValue json = JsonValue::Parse(FileManager::Instance().GetTextFile(file.Name, false));
        const JsonReader root = json.Reader();
        if (!root.IsObject()) return {};
        // Only a whole number of zero or more counts: 350 gives 350 and 0 gives 0, while -5, a
        // text or a missing key gives nothing.
        const auto figure = [&](std::string_view key) -> std::optional<int64_t> {
            const std::optional<JsonReader> member = root.Find(key);
            if (!member || !member->IsInteger() || member->AsInteger() < 0) return std::nullopt;
            return member->AsInteger();
        };
        // Stays empty when the file has no such array, which differs from an array with no
        // entries: that one gives an empty list. Elements that are not strings are skipped.
        std::optional<std::vector<std::string>> credited;
        if (const std::optional<JsonReader> orders = root.Find("creditedOrders"); orders && orders->IsArray()) {
            credited.emplace();
            orders->ForEachElement([&](JsonReader order) {
                if (order.IsString()) credited->push_back(order.AsString());
            });
        }
        return {.Coins = figure("currencyAmount"), .HighScore = figure("highScore"), .CreditedOrders = credited};
    } catch (const std::exception&) {
        // A file that does not parse counts as one without figures, so Salvage moves on to the
        // other.
        return {};
    }
}

/// The figures of the newest file that has any.
VelmoraSaveManager::Figures Salvage() {
    std::vector<SaveFile> files{kSave, kBackup};
    const auto written = [](const SaveFile& file) {
        std::error_code missing;
        // On an error this overload returns the earliest possible time instead of throwing, so a
        // missing file sorts last.
        return std::filesystem::last_write_time(file.Path(), missing);
    };
    // Newest first. The sort is stable, so with equal times the main file stays ahead of the
    // backup.
    std::ranges::stable_sort(files, std::ranges::greater(), written);
    for (const SaveFile& file : files) {
        const VelmoraSaveManager::Figures figures = FiguresOf(file);
        if (!figures.Coins && !figures.HighScore) continue;
        Debug::LogWarning(Format("A new save keeps the coins and best score of {0}", file.Name));
        return figures;
    }
    // Nothing that could be read: whatever the order book has credited is credited again.
    return {.CreditedOrders = std::vector<std::string>()};
}

}  // namespace

VelmoraGameSaveContainer& VelmoraSaveManager::GameSaveContainer() {
    if (!_gameSaveContainer) Load();
    return *_gameSaveContainer;
}

void VelmoraSaveManager::Load() {
    _gameSaveContainer = Read(kSave);
    if (_gameSaveContainer) return;

    _gameSaveContainer = Read(kBackup);
    if (_gameSaveContainer) {
        // If the bad main file can't be moved or the copy fails, the state must say that only the
        // backup is sound. Otherwise the next SaveToDisk would copy the bad main file over it.
        const bool restored = Debug::Guard([] {
            SetAside(kSave);
            Disk::Copy(kBackup.Path(), kSave.Path());
        });
        _files = restored ? Files::Sound : Files::OnlyBackupSound;
        return;
    }
    // Set before Reset, which saves at once: SaveToDisk then sets both unreadable files aside
    // before it writes the new one.
    _files = Files::Unreadable;
    Reset(Salvage());
}

bool VelmoraSaveManager::SaveToDisk() {
    if (!_gameSaveContainer) return false;
    const bool saved = Debug::Guard([this] {
        // The main file may replace the backup only while it is known to be good.
        if (_files == Files::Sound) BackUp();
        // A main file that is still there is the one that could not be read.
        if (_files != Files::Sound) SetAside(kSave);
        if (_files == Files::Unreadable) SetAside(kBackup);
        FileManager::Instance().SaveJSONObject(kSave.Name, *_gameSaveContainer);
        // Reached only when nothing above threw. After a failure the old state stands, and the
        // next call goes through the same steps again.
        _files = Files::Sound;
    });
    if (!saved) {
        // The flag stays false when there is no listener or the player could not be told, so the
        // next failure tries again.
        if (!_toldUnsaved && TellUnsaved) _toldUnsaved = TellUnsaved();
        return false;
    }
    _toldUnsaved = false;
    if (Written) Written(*_gameSaveContainer);
    return true;
}

void VelmoraSaveManager::BackUp() const {
    try {
        // A failed copy is only logged, so that a backup that can't be made does not stop the save
        // itself.
        if (Disk::Exists(kSave.Path())) Disk::Copy(kSave.Path(), kBackup.Path());
    } catch (const std::system_error&) {
        Debug::LogWarning("Exception raised on GameSave Copy");
    }
}

void VelmoraSaveManager::ResetSave() {
    Reset({.CreditedOrders = _gameSaveContainer ? _gameSaveContainer->CreditedOrders : std::nullopt});
}

void VelmoraSaveManager::Reset(const Figures& kept) {
    // Reset in place, since callers hold references to the container.
    if (!_gameSaveContainer) _gameSaveContainer = std::make_shared<VelmoraGameSaveContainer>();
    // A stamp of -1 starts again at 0, and another one, say 7, is kept. Fields not named in the
    // assignment return to their defaults. With 350 salvaged coins and no best score, the new save
    // has 350 coins and a score of 0; with neither, it has kStartingCoins and 0.
    const int64_t stamp = _gameSaveContainer->Stamp;
    *_gameSaveContainer = {.Stamp = stamp == -1 ? 0 : stamp,
                           .HighScore = kept.HighScore.value_or(0),
                           .CurrencyAmount = kept.Coins.value_or(kStartingCoins),
                           .GameSave = std::make_shared<GameProgressData>(),
                           .CreditedOrders = kept.CreditedOrders};
    NoteLocale();
    SaveToDisk();
}

void VelmoraSaveManager::NoteLocale() {
    VelmoraGameSaveContainer& save = GameSaveContainer();
    save.LanguageCode = LocalizationManager::Instance().LanguageCodeSuffix();
    save.TimeZone = static_cast<float>(DateTime::UtcNow().UtcOffset().TotalHours());
}

void VelmoraSaveManager::UpdateGameSave(const VelmoraGameSaveContainer& gameSave) {
    // Checked before the first assignment, so a partial save never mixes with the local one.
    if (!gameSave.IsWhole()) return Debug::LogError("The backend's save is incomplete, and was ignored");
    // RDCStamp, NotifId, LanguageCode, TimeZone and CreditedOrders keep their local values. A
    // field added to the container stays local too, unless it is copied here.
    VelmoraGameSaveContainer& save = GameSaveContainer();
    save.HighScore = gameSave.HighScore;
    save.CurrencyAmount = gameSave.CurrencyAmount;
    // Progress() now leads to the object that came with the argument, so fetch it again rather
    // than keep an earlier reference.
    save.GameSave = gameSave.GameSave;
    save.PlayerValue = gameSave.PlayerValue;
    save.AchievementsProgression = gameSave.AchievementsProgression;
    save.LastRatedVersion = gameSave.LastRatedVersion;
    save.Stamp = gameSave.Stamp;
    save.EnabledNotifications = gameSave.EnabledNotifications;
    save.AllowedToDebug = gameSave.AllowedToDebug;
    SaveToDisk();
}
