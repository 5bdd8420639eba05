#pragma once

#include "engine/core/Services.h"
#include "sdk/save/VelmoraGameSaveContainer.h"

/// Owns the saved game, its file and the backup of that.
class VelmoraSaveManager {
public:
    static constexpr int64_t kStartingCoins = 2000;

    static VelmoraSaveManager& Instance() { return Services::Get<VelmoraSaveManager>(); }

    /// On first use: the save, else its backup, else a new one.
    VelmoraGameSaveContainer& GameSaveContainer();
    GameProgressData& Progress() { return *GameSaveContainer().GameSave; }

    /// The previous file becomes the backup. A failure is logged and leaves the last good files.
    void SaveToDisk();
    /// Keeps only the stamp.
    void ResetSave();
    /// Takes over a save from the backend, all but what belongs to this device.
    void UpdateGameSave(const VelmoraGameSaveContainer& gameSave);
    /// Writes the current language and time zone into the save.
    void NoteLocale();

    /// What a new save keeps of one that could not be read.
    struct Figures {
        std::optional<int64_t> Coins;
        std::optional<int64_t> HighScore;
    };

private:
    /// What the files on disk are worth.
    enum class Files { Sound, OnlyBackupSound, Unreadable };

    void Load();
    void BackUp() const;
    void Reset(const Figures& kept);

    std::shared_ptr<VelmoraGameSaveContainer> _gameSaveContainer;
    Files _files = Files::Sound;
};
