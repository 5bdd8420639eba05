#pragma once

#include <functional>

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

    /// The previous file becomes the backup. A failure is logged and leaves the last good files. Says whether the
    /// save reached the disk: false also when it may have, as after a rename whose folder could not be flushed.
    bool SaveToDisk();
    /// Keeps only the stamp, and the orders credited, which a reset must not give again.
    void ResetSave();
    /// Takes over a save from the backend, all but what belongs to this device.
    void UpdateGameSave(const VelmoraGameSaveContainer& gameSave);
    /// Writes the current language and time zone into the save.
    void NoteLocale();

    /// Hears each write that reached the disk, with what it wrote.
    std::function<void(const VelmoraGameSaveContainer&)> Written;
    /// Tells the player that progress can't be saved until space is freed, once until a write succeeds again. Says
    /// whether the player could be told now; if not, the next failed write tries again.
    std::function<bool()> TellUnsaved;

    /// What a new save keeps of one that could not be read.
    struct Figures {
        std::optional<int64_t> Coins;
        std::optional<int64_t> HighScore;
        /// Nothing when the file did not say: as when a file too damaged to read at all leaves nothing, a new save
        /// records none.
        std::optional<std::vector<std::string>> CreditedOrders;
    };

private:
    /// What the files on disk are worth.
    enum class Files { Sound, OnlyBackupSound, Unreadable };

    void Load();
    void BackUp() const;
    void Reset(const Figures& kept);

    std::shared_ptr<VelmoraGameSaveContainer> _gameSaveContainer;
    Files _files = Files::Sound;
    bool _toldUnsaved = false;
};
